#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

struct AudioClip {
    std::string name;  // resource path
    float length = 0;  // seconds
};

struct Sprite {
    std::string name;  // resource path
};

// Resources by path from the manifests assets/manifests/sounds.json and sprites.json.
// A missing resource is logged and yields null.
class Resources {
public:
    static std::shared_ptr<const AudioClip> LoadClip(std::string_view path);
    static std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
    static bool HasClip(std::string_view path);
    static bool HasSprite(std::string_view path);
    // Adds entries from manifest texts (same formats as the asset files).
    static bool MergeSoundManifest(std::string_view json, std::string_view source);
    static bool MergeSpriteManifest(std::string_view json, std::string_view source);
    static void Reset();
};

// Plays clips; a play runs for the clip length divided by the pitch, in wall time.
class AudioSource : public Cloneable<AudioSource> {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool loop = false;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // A fire-and-forget play of `clip` over whatever plays; does not change isPlaying.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    void Update() override;

    // Every clip started since the last reset, in order (what the host shows as sound).
    struct PlayRecord {
        std::string clip;
        float volume;
        bool muted;
        bool oneShot;
    };
    static const std::vector<PlayRecord>& History();
    static void ClearHistory();

private:
    bool playing_ = false;
    float remaining_ = 0;
};

}  // namespace engine
