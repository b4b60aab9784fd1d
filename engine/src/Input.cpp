/*
 * Turns injected pointer positions and presses into per-frame mouse state. Injected values wait in
 * one static state until BeginFrame applies them, and EndFrame clears the down and up flags. A
 * press stays held until the next BeginFrame releases it.
 */
#include "engine/Input.h"

#include <optional>

namespace engine {
namespace {
struct InputState {
    Vector2 position;
    std::optional<Vector2> pendingPress;
    std::optional<Vector2> pendingPosition;
    bool down = false, held = false, up = false;
    bool releaseNext = false;
};
InputState& st() {
    static InputState s;
    return s;
}
}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && st().down; }
bool Input::GetMouseButton(int button) { return button == 0 && st().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && st().up; }
Vector3 Input::mousePosition() { return {st().position.x, st().position.y, 0}; }

void Input::InjectPress(Vector2 screen) { st().pendingPress = screen; }
void Input::InjectPointerPosition(Vector2 screen) { st().pendingPosition = screen; }

void Input::BeginFrame() {
    auto& s = st();
    // The release runs before a new press is applied. If a press is waiting in the same frame, it
    // sets held back to true and up to false, so that frame reports down without up.
    if (s.releaseNext) {
        s.held = false;
        s.up = true;
        s.releaseNext = false;
    }
    if (s.pendingPosition) {
        s.position = *s.pendingPosition;
        s.pendingPosition.reset();
    }
    if (s.pendingPress) {
        s.position = *s.pendingPress;
        s.pendingPress.reset();
        s.down = true;
        s.held = true;
        s.up = false;
        s.releaseNext = true;
    }
}

void Input::EndFrame() {
    st().down = false;
    st().up = false;
}

void Input::Reset() { st() = InputState{}; }

}  // namespace engine
