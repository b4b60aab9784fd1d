#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/GameObject.h"

namespace engine {

// Clip lengths by name, from assets/manifests/animations.json. Unknown clip: logged, length 0.
class AnimationClips {
public:
    static float Length(std::string_view name);
    static bool Has(std::string_view name);
    // Adds or replaces entries from a manifest text (same format as the asset file).
    static bool MergeManifest(std::string_view json, std::string_view source);
    static void Reset();
};

// Animation controller: boolean flags and named clips playing for their length in game time.
class Animator : public Cloneable<Animator> {
public:
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void Play(const std::string& clip);
    bool IsPlaying(std::string_view clip) const { return remaining_ > 0 && current_ == clip; }
    bool IsPlaying() const { return remaining_ > 0; }
    const std::string& currentClip() const { return current_; }
    void Update() override;

private:
    std::map<std::string, bool, std::less<>> bools_;
    std::string current_;
    float remaining_ = 0;
};

// Legacy clip player with one default clip. With playAutomatically the default clip starts when the
// component becomes enabled on an active object. onFinished fires when a clip runs out.
class Animation : public Cloneable<Animation> {
public:
    std::string clip;  // default clip name
    bool playAutomatically = true;
    Event<> onFinished;

    bool Play();  // the default clip; false when there is none
    bool Play(const std::string& name);
    void Stop() { remaining_ = 0; }
    bool isPlaying() const { return remaining_ > 0; }
    bool IsPlaying(std::string_view name) const { return remaining_ > 0 && playing_ == name; }
    int playCount() const { return playCount_; }
    void OnEnable() override;
    void Update() override;

private:
    std::string playing_;
    float remaining_ = 0;
    int playCount_ = 0;
};

}  // namespace engine
