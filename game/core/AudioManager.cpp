#include "game/core/AudioManager.h"

void AudioManager::播放按钮音效(const std::string&) { engine::NotBuiltYet("AudioManager.播放按钮音效"); }
void AudioManager::播放按钮音效2(const std::string&) { engine::NotBuiltYet("AudioManager.播放按钮音效2"); }
void AudioManager::声音开关控制() { engine::NotBuiltYet("AudioManager.声音开关控制"); }
void AudioManager::全局背景音轮流播放() { engine::NotBuiltYet("AudioManager.全局背景音轮流播放"); }
void AudioManager::开始婚礼音乐切换协程() { engine::NotBuiltYet("AudioManager.开始婚礼音乐切换协程"); }
void AudioManager::FadeVolume(float, float, float) { engine::NotBuiltYet("AudioManager.FadeVolume"); }
