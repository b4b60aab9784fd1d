#pragma once
#include <cstdint>

namespace engine {

// Scaled game time and unscaled wall time; both advanced by the frame runner (host or test).
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();  // wall-clock time since start, as the runner drives it
    static float timeScale();
    static void setTimeScale(float scale);
    static int64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);

    // Used by the frame runner only.
    static void Advance(float unscaledDt);
    static void Reset();
};

}  // namespace engine
