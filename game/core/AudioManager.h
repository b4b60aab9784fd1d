#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"

// Background music playlist, the place ambiences, one-shot effects on two players and the
// wedding-music switch. The two toggle states are saved.
class AudioManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<AudioManager> _instance;
    static AudioManager* Instance() { return engine::FindOrCreateInstance(_instance, "AudioManager"); }

    using SourceRef = engine::Ref<engine::AudioSource>;

    // Settings toggles and their saved states.
    engine::Ref<engine::Toggle> 背景音乐开关;
    engine::Ref<engine::Toggle> 音效开关;
    bool 背景音乐开关状态 = true;
    bool 音效开关状态 = true;

    SourceRef 全局背景音播放器;   // music
    SourceRef 全局背景音播放器2;  // wedding music
    std::vector<std::shared_ptr<const engine::AudioClip>> 全局背景音列表;
    // Playlist position: -1 means nothing played yet.
    int 当前播放第几首 = -1;
    int 之前播放第几首 = -1;
    SourceRef 播放器2;  // second effect player
    SourceRef 集市背景音, 一级房子家背景音, 旧宅背景音, 学校背景音;

    void Start() override;
    void Update() override;

    // Loads "---- Audio/" + clipName into the first effect player and plays it.
    void 播放按钮音效(const std::string& clipName);
    // The same on the second effect player.
    void 播放按钮音效2(const std::string& clipName);
    // Applies the two settings toggles.
    void 声音开关控制();
    // One step of the rotating playlist.
    void 全局背景音轮流播放();
    // Fades the music out and switches to the wedding player.
    void 开始婚礼音乐切换协程();
    // Timed fade of the music player's volume, advanced once per frame.
    void FadeVolume(float startVolume, float endVolume, float duration);

    std::string SaveTypeName() const override { return "AudioManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override {
        f.Field("背景音乐开关状态", 背景音乐开关状态);
        f.Field("音效开关状态", 音效开关状态);
    }

private:
    struct Fade {
        bool running = false;
        float start = 0, end = 0, duration = 0, elapsed = 0;
        int64_t steppedFrame = -1;  // one step per frame
    };
    Fade fade_;
    bool weddingWaitsForFade_ = false;
    bool playlistWarned_ = false;
    bool playerWarned_ = false;

    void PlayOn(engine::AudioSource* source, const std::string& clipName);
    void StepFade();
    void AfterWeddingFade();
    void FollowPlayer(engine::AudioSource* ambience, float loudness);
};
