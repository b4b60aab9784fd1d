/*
 * Plays named effects, applies the two sound toggles, fits ambience volume to the player's
 * distance, cycles the background playlist and switches to the wedding music. Update handles
 * distance, fade and playlist in that order on each frame. The wedding switch runs through the
 * same fade: when it ends, the playlist's source is disabled, which also halts the cycling, and a
 * second source starts after a delay. The playlist position and the fade record carry the state
 * from one frame to the next.
 */
#include "game/core/AudioManager.h"

#include <algorithm>

#include "game/core/A2_SceneObjectManager.h"

namespace {
const std::string kEffectPath = "---- Audio/";

engine::AudioSource* SourceOf(engine::GameObject* o) { return o ? o->GetComponent<engine::AudioSource>() : nullptr; }

void SetMute(engine::AudioSource* s, bool mute) {
    if (s) s->mute = mute;
}

// The player of the world-state store, without creating a store where there is none (the menu).
engine::GameObject* ScenePlayer() {
    A2_SceneObjectManager* store = A2_SceneObjectManager::_instance.get();
    // The static handle can still be empty while a store exists in the scene, hence the search.
    if (!store) store = engine::FindObjectOfType<A2_SceneObjectManager>(true);
    return store ? store->Player.get() : nullptr;
}
}  // namespace

void AudioManager::Start() {
    // Set both toggles before applying them: applying after the first one alone would read the
    // second toggle's scene value and overwrite its saved state.
    if (auto* t = 背景音乐开关.get()) t->SetIsOnWithoutNotify(背景音乐开关状态);
    if (auto* t = 音效开关.get()) t->SetIsOnWithoutNotify(音效开关状态);
    声音开关控制();
}

void AudioManager::Update() {
    FollowPlayer(集市背景音.get(), 0.8f);
    FollowPlayer(一级房子家背景音.get(), 0.5f);
    StepFade();
    全局背景音轮流播放();
}

void AudioManager::FollowPlayer(engine::AudioSource* ambience, float loudness) {
    if (!ambience || !ambience->gameObject()->activeInHierarchy()) return;
    engine::GameObject* player = ScenePlayer();
    if (!player) {
        // playerWarned_ is shared with 声音开关控制, so whichever method warns first silences the other.
        if (!playerWarned_) engine::Log::Warning("AudioManager: 没有玩家,环境音音量不变");
        playerWarned_ = true;
        return;
    }
    const float d = engine::Vector3::Distance(ambience->transform().position(), player->transform().position());
    // Volume drops in a straight line by 1 per 50 units of distance. With loudness 0.8, a distance
    // of 10 gives 0.6, and from 40 on the result is clamped to 0.
    ambience->volume = std::clamp(loudness - d / 50, 0.0f, 1.0f);
}

// Replaces the source's clip, so a new effect takes over from one still playing on the same
// source. A disabled or missing source drops the request before anything is loaded.
void AudioManager::PlayOn(engine::AudioSource* source, const std::string& clipName) {
    if (!source || !source->isActiveAndEnabled()) return;
    auto clip = engine::Resources::LoadClip(kEffectPath + clipName);
    if (!clip) return;  // the resource lookup has logged it
    source->clip = std::move(clip);
    source->Play();
}

void AudioManager::播放按钮音效(const std::string& clipName) { PlayOn(GetComponent<engine::AudioSource>(), clipName); }

// Uses a second source, so this sound does not cut off one started by 播放按钮音效.
void AudioManager::播放按钮音效2(const std::string& clipName) { PlayOn(播放器2.get(), clipName); }

void AudioManager::声音开关控制() {
    // The toggle decides where one exists; without it the stored state stays in force.
    if (auto* t = 背景音乐开关.get()) 背景音乐开关状态 = t->isOn();
    const bool musicOn = 背景音乐开关状态;
    // The playlist source is only muted, so it keeps its place and the cycling goes on. The
    // ambience objects are deactivated instead, which also makes FollowPlayer skip them.
    SetMute(全局背景音播放器.get(), !musicOn);
    for (const SourceRef& s : {集市背景音, 一级房子家背景音, 旧宅背景音, 学校背景音})
        if (s) s->gameObject()->SetActive(musicOn);

    if (auto* t = 音效开关.get()) 音效开关状态 = t->isOn();
    const bool effectsOn = 音效开关状态;
    SetMute(GetComponent<engine::AudioSource>(), !effectsOn);
    // This source and the player's are found by child position, first child here and second child
    // there, so reordering either hierarchy changes what gets muted.
    if (transform().childCount() > 0) SetMute(SourceOf(transform().GetChild(0)->gameObject()), !effectsOn);
    // The menu has no player at all: nothing to mute there, and nothing to tell.
    engine::GameObject* player = ScenePlayer();
    if (player && player->transform().childCount() > 1)
        SetMute(SourceOf(player->transform().GetChild(1)->gameObject()), !effectsOn);
    else if (player && !playerWarned_) {
        engine::Log::Warning("AudioManager: 没有玩家的音源,跳过");
        playerWarned_ = true;
    }
}

void AudioManager::全局背景音轮流播放() {
    engine::AudioSource* music = 全局背景音播放器.get();
    if (!music || !music->isActiveAndEnabled() || music->isPlaying()) return;

    const int count = static_cast<int>(全局背景音列表.size());
    const int c = 当前播放第几首;
    // -1 is a valid start value: the step below turns it into track 0.
    if (count == 0 || c < -1) {
        if (!playlistWarned_)
            engine::Log::Warning("AudioManager: 背景音乐列表为空或起始序号无效 (" + std::to_string(c) + ")");
        playlistWarned_ = true;
        return;
    }

    // Advanced before the checks below, so a track that is missing or refused is passed over on
    // the next call. With three tracks the index runs 0, 1, 2, and then 3 wraps to 0.
    当前播放第几首 = c + 1;
    if (c + 1 >= count) {
        当前播放第几首 = 0;
        if (之前播放第几首 == 0) return;  // a one-track list is not repeated
        music->volume = 0.8f;
        music->pitch = 0.55f;
    } else {
        if (c + 1 == 之前播放第几首) return;
        // Track 1 gets pitch 0.65, while track 0 gets 0.55 both on the first start and after a
        // wrap. Later tracks keep the volume and pitch the source already has.
        if (c == 0) {
            music->volume = 0.8f;
            music->pitch = 0.65f;
        } else if (c == -1) {
            music->volume = 0.8f;
            music->pitch = 0.55f;
        }
    }
    const auto& track = 全局背景音列表[static_cast<size_t>(当前播放第几首)];
    if (!track) {
        engine::Log::Warning("AudioManager: 背景音乐列表第" + std::to_string(当前播放第几首) + "首缺失");
        return;
    }
    music->clip = track;
    music->Play();
    之前播放第几首 = 当前播放第几首;
}

void AudioManager::开始婚礼音乐切换协程() {
    // Set before the fade starts, because StepFade reads it at the moment the fade ends.
    weddingWaitsForFade_ = true;
    FadeVolume(1, 0, 2);
}

void AudioManager::FadeVolume(float startVolume, float endVolume, float duration) {
    // The last value, -1, matches no real frame number, so the immediate step below is not taken
    // for a repeat.
    fade_ = {true, startVolume, endVolume, duration, 0, -1};
    if (auto* music = 全局背景音播放器.get()) music->volume = startVolume;
    StepFade();  // the first step runs inside the call, as a started routine's would
}

void AudioManager::StepFade() {
    // One step per frame: a fade started earlier in the same frame has already stepped, and Update
    // must not advance it again.
    if (!fade_.running || fade_.steppedFrame == engine::Time::frameCount()) return;
    fade_.steppedFrame = engine::Time::frameCount();
    engine::AudioSource* music = 全局背景音播放器.get();
    // A zero duration never enters this branch, which avoids the division and goes straight to the
    // end volume. For the wedding fade, 1 to 0 over 2 seconds, an elapsed time of 0.5 gives 0.75.
    if (fade_.elapsed < fade_.duration) {
        const float t = std::clamp(fade_.elapsed / fade_.duration, 0.0f, 1.0f);
        if (music) music->volume = fade_.start + t * (fade_.end - fade_.start);
        fade_.elapsed += engine::Time::deltaTime();
        return;
    }
    if (music) music->volume = fade_.end;
    fade_.running = false;
    // Cleared as it is used, so that a later ordinary fade does not start the wedding music again.
    if (weddingWaitsForFade_) {
        weddingWaitsForFade_ = false;
        AfterWeddingFade();
    }
}

void AudioManager::AfterWeddingFade() {
    if (auto* music = 全局背景音播放器.get()) {
        music->volume = 0;
        music->setEnabled(false);  // also stops the playlist step
    }
    // Leaves a second of silence between the faded playlist and the wedding music.
    Invoke(
        [this] {
            engine::AudioSource* wedding = 全局背景音播放器2.get();
            if (!wedding) {
                engine::Log::Warning("AudioManager: 缺少婚礼音乐播放器");
                return;
            }
            wedding->setEnabled(true);
            // Enabling the source may already have started it, and a further Play would begin the
            // clip again.
            if (wedding->clip && !wedding->isPlaying()) wedding->Play();
        },
        1.0);
}
