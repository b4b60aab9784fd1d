#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Collider2D;
class Button;
class Toggle;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    bool isUI = false;               // a user-interface element, else a 2-D collider
    Collider2D* collider = nullptr;  // set for collider hits
    const std::string& layer() const { return gameObject->layer; }
};

struct PointerEventData {
    Vector2 position;
};

// Pointer hit tests. UI elements: active objects with a rect transform carrying an enabled
// raycast-target Image or Text, or a Button; the screen rectangle is centred on the object's
// position (the canvas root sits at the screen centre) with size sizeDelta x lossy scale. A
// CanvasGroup that does not block raycasts hides its subtree from the test.
class EventSystem {
public:
    // Every UI element under the point, topmost (drawn last) first, then every live 2-D collider under
    // the point converted to the world through the main camera (none without a camera).
    static std::vector<RaycastResult> RaycastAll(Vector2 screen);
    static void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results);
    static std::vector<RaycastResult> RaycastUI(Vector2 screen);

    // Any UI element under the current pointer position lies on `layer`. In the frame of a press,
    // the elements that lay under the pointer when the press was routed count too, so a window its
    // own button just closed still hides the world below it for the rest of that frame.
    static bool IsPointerOverLayer(std::string_view layer);
    static bool IsPointerOverUILayer() { return IsPointerOverLayer("UI"); }
    // Any UI element under the current pointer position (or under this frame's press, as above).
    static bool IsPointerOverGameObject();

    // The control a press at the point goes to: the innermost enabled Button or Toggle on the
    // topmost UI element under the point (itself or its nearest ancestor), or null. Whether the
    // control reacts is its own IsInteractable.
    static GameObject* ControlAt(Vector2 screen);
    // Pointer press: the topmost UI element under the point takes it; ControlAt's control is
    // clicked when interactable. Elements below never see it. Returns whether something was clicked.
    static bool RoutePress(Vector2 screen);

    // A control (ControlAt, interactable or not) took this frame's press; decided before any click
    // handler ran, so it holds even when the handler closed the control's window.
    static bool PressTakenByUI();
    // The pointer went down this frame and no control took the press: what world touches ask
    // instead of Input::GetMouseButtonDown. A plain image over the world does not take presses;
    // the hit query still lists it, for touches that want it to block.
    static bool PressReachesWorld();

    // What lay under this frame's press when it was routed, listed as RaycastAll lists it: worked
    // out once in that frame and read by every touch test instead of a query of its own. An entry
    // whose object has since been destroyed or deactivated, or whose collider has been switched off,
    // is left out. Empty in a frame without a press.
    static std::vector<RaycastResult> PressHits();

    // Frame loop use: routes this frame's pointer press; forgets it at the end of the frame.
    static void ProcessFrame();
    static void EndFrame();
};

}  // namespace engine
