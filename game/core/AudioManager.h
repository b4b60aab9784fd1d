#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"

// Background music playlist, the place ambiences, one-shot effects on two players and the
// wedding-music switch. The two toggle states are saved.
class AudioManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<AudioManager> _instance;
    static AudioManager* Instance() { return engine::FindOrCreateInstance(_instance, "AudioManager"); }

    // Settings toggles and their saved states.
    engine::Ref<engine::Toggle> 背景音乐开关;
    engine::Ref<engine::Toggle> 音效开关;
    bool 背景音乐开关状态 = true;
    bool 音效开关状态 = true;

    // Playlist position: -1 means nothing played yet.
    int 当前播放第几首 = -1;
    int 之前播放第几首 = -1;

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
};
