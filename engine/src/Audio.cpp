/*
 * Looks up sounds and sprites in two manifests and models playback as a countdown plus a history
 * of what was played. Loaded clips and sprites are cached by path and shared, and merging or
 * resetting a manifest empties the matching cache. AudioSource takes the clip length from the
 * loaded clip, and all sources write to the same history.
 */
#include "engine/Audio.h"

#include <cmath>
#include <map>

#include "Manifest.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {
detail::Manifest& sounds() {
    static detail::Manifest m("manifests/sounds.json");
    return m;
}
detail::Manifest& sprites() {
    static detail::Manifest m("manifests/sprites.json");
    return m;
}
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& clipCache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> c;
    return c;
}
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& spriteCache() {
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> c;
    return c;
}
std::vector<AudioSource::PlayRecord>& history() {
    static std::vector<AudioSource::PlayRecord> h;
    return h;
}
}  // namespace

std::shared_ptr<const AudioClip> Resources::LoadClip(std::string_view path) {
    if (auto it = clipCache().find(path); it != clipCache().end()) return it->second;
    // A failed lookup is not cached, so it warns again next time and a later merge can still
    // supply the path.
    const float* len = sounds().Find(path);
    if (!len) {
        Log::Warning("音频资源不存在: " + std::string(path));
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(AudioClip{std::string(path), *len});
    clipCache().emplace(std::string(path), clip);
    return clip;
}

std::shared_ptr<const Sprite> Resources::LoadSprite(std::string_view path) {
    if (auto it = spriteCache().find(path); it != spriteCache().end()) return it->second;
    if (!sprites().Find(path)) {
        Log::Warning("图片资源不存在: " + std::string(path));
        return nullptr;
    }
    auto sprite = std::make_shared<const Sprite>(Sprite{std::string(path)});
    spriteCache().emplace(std::string(path), sprite);
    return sprite;
}

bool Resources::HasClip(std::string_view path) { return sounds().Find(path) != nullptr; }
bool Resources::HasSprite(std::string_view path) { return sprites().Find(path) != nullptr; }
bool Resources::MergeSoundManifest(std::string_view json, std::string_view source) {
    // Without this, cached clips would keep lengths from before the merge. Clips already handed
    // out live on through their shared_ptr with the old length.
    clipCache().clear();
    return sounds().Merge(json, source);
}
bool Resources::MergeSpriteManifest(std::string_view json, std::string_view source) {
    spriteCache().clear();
    return sprites().Merge(json, source);
}
void Resources::Reset() {
    sounds().Reset();
    sprites().Reset();
    clipCache().clear();
    spriteCache().clear();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("音源未启用，无法播放: " + (gameObject() ? gameObject()->name : std::string()));
        return;
    }
    if (!clip) {
        // Playing with no clip ends the current playback and adds nothing to the history.
        playing_ = false;
        return;
    }
    // The sign of pitch is ignored: length 3 at pitch -1.5 lasts 2. Pitch 0 would divide by zero,
    // so the plain length is used.
    const float p = std::fabs(pitch);
    remaining_ = p > 0 ? clip->length / p : clip->length;
    playing_ = remaining_ > 0 || loop;
    history().push_back({clip->name, volume, mute, false});
}

void AudioSource::Stop() {
    playing_ = false;
    remaining_ = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("PlayOneShot: 音频为空");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("音源未启用，无法播放: " + (gameObject() ? gameObject()->name : std::string()));
        return;
    }
    // A one-shot is only recorded, with the volumes multiplied (0.5 and 0.5 give 0.25); playing_
    // and remaining_ still describe the main clip.
    history().push_back({oneShot->name, volume * volumeScale, mute, true});
}

void AudioSource::Update() {
    // A looping source stays playing until Stop, or until loop is switched off and the countdown
    // resumes.
    if (!playing_ || loop) return;
    remaining_ -= Time::unscaledDeltaTime();
    if (remaining_ <= 0) {
        remaining_ = 0;
        playing_ = false;
    }
}

const std::vector<AudioSource::PlayRecord>& AudioSource::History() { return history(); }
void AudioSource::ClearHistory() { history().clear(); }

}  // namespace engine
