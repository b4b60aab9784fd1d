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
    bool isUI = false;                // a user-interface element, else a 2-D collider
    Collider2D* collider = nullptr;   // set for collider hits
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

    // Any UI element under the current pointer position lies on `layer`.
    static bool IsPointerOverLayer(std::string_view layer);
    static bool IsPointerOverUILayer() { return IsPointerOverLayer("UI"); }
    // Any UI element under the current pointer position.
    static bool IsPointerOverGameObject();

    // Pointer press: the topmost UI element under the point takes it; its innermost Button or Toggle
    // (itself or the nearest ancestor) is clicked when interactable. Elements below never see it.
    // Returns whether something was clicked.
    static bool RoutePress(Vector2 screen);

    // Frame loop use: routes this frame's pointer press.
    static void ProcessFrame();
};

}  // namespace engine
