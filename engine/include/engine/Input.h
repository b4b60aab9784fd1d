#pragma once
#include "engine/Math.h"

namespace engine {

// The primary pointer, in screen coordinates of the 1920x1080 reference screen (origin bottom-left,
// y up). The host (or a test) injects what the player did; the frame loop applies it at the start of
// the next frame and clears the per-frame flags at its end.
class Input {
public:
    // Pointer went down this frame (button 0 is the primary pointer; other buttons never press).
    static bool GetMouseButtonDown(int button);
    // Pointer is held this frame.
    static bool GetMouseButton(int button);
    // Pointer was released this frame.
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();

    // A tap at `screen`: down (and held) in the next frame, released in the frame after.
    static void InjectPress(Vector2 screen);
    // Moves the pointer from the next frame on, without pressing.
    static void InjectPointerPosition(Vector2 screen);

    // Frame loop use.
    static void BeginFrame();
    static void EndFrame();
    static void Reset();
};

}  // namespace engine
