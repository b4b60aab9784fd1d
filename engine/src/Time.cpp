/*
 * Holds the process-wide game clock, which stands still until Advance moves it by one frame.
 * Scaled and unscaled time run side by side.
 */
#include "engine/Time.h"

namespace engine {
namespace {
struct TimeState {
    float dt = 0, unscaledDt = 0, scale = 1;
    double time = 0, unscaled = 0;
    int64_t frames = 0;
    int targetFps = -1;
};
TimeState& ts() {
    static TimeState s;
    return s;
}
}  // namespace

float Time::deltaTime() { return ts().dt; }
float Time::unscaledDeltaTime() { return ts().unscaledDt; }
double Time::time() { return ts().time; }
double Time::unscaledTime() { return ts().unscaled; }
float Time::timeScale() { return ts().scale; }
// A negative scale counts as 0, which pauses scaled time. The new scale takes effect at the next
// Advance.
void Time::setTimeScale(float scale) { ts().scale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return ts().frames; }
int Time::targetFrameRate() { return ts().targetFps; }
void Time::setTargetFrameRate(int fps) { ts().targetFps = fps; }
void Time::Advance(float unscaledDt) {
    auto& s = ts();
    s.unscaledDt = unscaledDt;
    // At scale 2, a frame of 0.5 adds 1.0 to time and 0.5 to unscaled.
    s.dt = unscaledDt * s.scale;
    s.time += s.dt;
    s.unscaled += unscaledDt;
    ++s.frames;
}
void Time::Reset() { ts() = TimeState{}; }

}  // namespace engine
