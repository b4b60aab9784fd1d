/*
 * Tracks playing clips as countdowns, with lengths taken from one shared manifest that is loaded
 * on first use. Starting a clip stores its length, and Update takes the frame time off it.
 * Animator counts down silently, while Animation also counts its plays and raises onFinished.
 */
#include "engine/Animation.h"

#include "Manifest.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {
detail::Manifest& clips() {
    static detail::Manifest m("manifests/animations.json");
    return m;
}
}  // namespace

float AnimationClips::Length(std::string_view name) {
    if (const float* len = clips().Find(name)) return *len;
    Log::Warning("动画片段不存在: " + std::string(name));
    return 0;
}
bool AnimationClips::Has(std::string_view name) { return clips().Find(name) != nullptr; }
bool AnimationClips::MergeManifest(std::string_view json, std::string_view source) {
    return clips().Merge(json, source);
}
void AnimationClips::Reset() { clips().Reset(); }

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& clip) {
    current_ = clip;
    remaining_ = AnimationClips::Length(clip);
}

void Animator::Update() {
    if (remaining_ > 0) remaining_ -= Time::deltaTime();
}

bool Animation::Play() {
    if (clip.empty()) {
        Log::Warning("动画没有默认片段: " + (gameObject() ? gameObject()->name : std::string()));
        return false;
    }
    return Play(clip);
}

// An unknown clip has length 0, so this returns false, yet playing_ and playCount_ have changed by
// then and onFinished will not fire.
bool Animation::Play(const std::string& name) {
    playing_ = name;
    remaining_ = AnimationClips::Length(name);
    ++playCount_;
    return remaining_ > 0;
}

void Animation::OnEnable() {
    if (playAutomatically && !clip.empty()) Play();
}

void Animation::Update() {
    if (remaining_ <= 0) return;
    remaining_ -= Time::deltaTime();
    if (remaining_ <= 0) {
        // Zeroed before the event, so a handler that starts another clip keeps its new time.
        remaining_ = 0;
        onFinished.Invoke();
    }
}

}  // namespace engine
