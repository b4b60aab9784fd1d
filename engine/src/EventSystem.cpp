/*
 * Finds what lies under a screen point and passes a left mouse press to the button or toggle
 * there. A walk over the loaded scenes collects UI elements in drawing order, which is then
 * reversed so the topmost comes first, with world colliders appended after them. ProcessFrame
 * stores the press in one shared record before it clicks anything, and the press queries read that
 * record, so it has to run ahead of them in a frame. EndFrame empties the record.
 */
#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"
#include "engine/UI.h"

namespace engine {
namespace {

// Image and Text opt in through raycastTarget, while an enabled Button counts without any graphic.
// A Toggle is not tested, so it is reached through a graphic on it or below it, from which
// ControlAbove climbs.
bool IsRaycastTarget(const GameObject& o) {
    if (auto* img = o.GetComponent<Image>(); img && img->enabled() && img->raycastTarget) return true;
    if (auto* txt = o.GetComponent<Text>(); txt && txt->enabled() && txt->raycastTarget) return true;
    if (auto* btn = o.GetComponent<Button>(); btn && btn->enabled()) return true;
    return false;
}

// Pre-order walk = drawing order: a parent under its children, earlier siblings under later ones.
void CollectDrawn(const GameObject& o, Vector2 p, std::vector<GameObject*>& out) {
    if (!o.activeSelf() || !o.IsAlive()) return;
    // Returning here drops the whole subtree, so a nested group that does block raycasts cannot
    // bring its children back.
    if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return;
    if (o.transform().isRect && IsRaycastTarget(o) && GetScreenRect(o.transform()).Contains(p))
        out.push_back(const_cast<GameObject*>(&o));
    // Children are walked even when the point misses the parent's rect, as a child may reach
    // outside it.
    for (const auto& child : o.children()) CollectDrawn(*child, p, out);
}

// What this frame's press landed on, recorded before any handler ran.
struct PressHit {
    // Held as a Ref because a handler may destroy the object before PressHits reads it back.
    Ref<GameObject> object;
    bool isUI = false;
    Ref<Collider2D> collider;
};
struct PressRecord {
    bool overUI = false;  // some UI element lay under it
    bool taken = false;   // a control took it
    std::vector<std::string> layers;
    std::vector<PressHit> hits;  // RaycastAll at the press
};
PressRecord& press() {
    static PressRecord r;
    return r;
}

bool PressedLayer(std::string_view layer) {
    if (!Input::GetMouseButtonDown(0)) return false;
    const auto& layers = press().layers;
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastUI(Vector2 screen) {
    std::vector<GameObject*> drawn;
    for (Scene* scene : Runtime::Get().LoadedScenes())
        for (const auto& root : scene->roots()) CollectDrawn(*root, screen, drawn);
    std::vector<RaycastResult> out;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) out.push_back({*it, true, nullptr});
    return out;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<RaycastResult> out = RaycastUI(screen);
    // Without a main camera the result holds UI hits alone. Since colliders come last,
    // front().isUI tells whether any UI was hit.
    if (Camera* cam = Camera::main()) {
        const Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        for (Collider2D* c : Physics2D::OverlapPointAll({w.x, w.y}))
            out.push_back({c->gameObject(), false, c});
    }
    return out;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
    results = RaycastAll(data.position);
}

bool EventSystem::IsPointerOverLayer(std::string_view layer) {
    if (PressedLayer(layer)) return true;
    const Vector3 m = Input::mousePosition();
    for (const auto& hit : RaycastUI({m.x, m.y}))
        if (hit.gameObject->layer == layer) return true;
    return false;
}

bool EventSystem::IsPointerOverGameObject() {
    if (Input::GetMouseButtonDown(0) && press().overUI) return true;
    const Vector3 m = Input::mousePosition();
    return !RaycastUI({m.x, m.y}).empty();
}

namespace {
// Climbs to the nearest enabled control, so a press on a Text inside a Button finds the Button.
// Disabled controls are passed over and the climb goes on.
GameObject* ControlAbove(GameObject* o) {
    for (; o; o = o->parent()) {
        if (auto* b = o->GetComponent<Button>(); b && b->enabled()) return o;
        if (auto* t = o->GetComponent<Toggle>(); t && t->enabled()) return o;
    }
    return nullptr;
}
bool Click(GameObject* control) {
    if (!control) return false;
    if (auto* b = control->GetComponent<Button>(); b && b->enabled()) return b->Press();
    if (auto* t = control->GetComponent<Toggle>(); t && t->enabled()) return t->Press();
    return false;
}
}  // namespace

GameObject* EventSystem::ControlAt(Vector2 screen) {
    const auto hits = RaycastUI(screen);
    // Just the topmost hit counts: a raycast target with no control on it or its ancestors still
    // covers a button drawn underneath.
    return hits.empty() ? nullptr : ControlAbove(hits.front().gameObject);
}

bool EventSystem::RoutePress(Vector2 screen) {
    return Click(ControlAt(screen));
}

bool EventSystem::PressTakenByUI() {
    return Input::GetMouseButtonDown(0) && press().taken;
}

// Differs from !IsPointerOverGameObject(): a press on UI that has no control is not taken, so it
// still reaches the world.
bool EventSystem::PressReachesWorld() {
    return Input::GetMouseButtonDown(0) && !press().taken;
}

std::vector<RaycastResult> EventSystem::PressHits() {
    std::vector<RaycastResult> out;
    if (!Input::GetMouseButtonDown(0)) return out;
    out.reserve(press().hits.size());
    for (const PressHit& hit : press().hits) {
        GameObject* o = hit.object.get();
        // Objects destroyed or hidden since the press are left out.
        if (!o || !o->activeInHierarchy()) continue;
        if (hit.isUI) {
            out.push_back({o, true, nullptr});
        } else if (Collider2D* c = hit.collider.get(); c && c->isLive()) {
            out.push_back({o, false, c});
        }
    }
    return out;
}

void EventSystem::ProcessFrame() {
    press() = PressRecord{};
    if (!Input::GetMouseButtonDown(0)) return;
    const Vector3 m = Input::mousePosition();
    // The one hit query of the press: touch tests read it through PressHits.
    const auto hits = RaycastAll({m.x, m.y});
    PressRecord& record = press();
    record.hits.reserve(hits.size());
    for (const auto& hit : hits) record.hits.push_back({hit.gameObject, hit.isUI, hit.collider});
    if (hits.empty() || !hits.front().isUI) return;
    // Recorded first: the click may close the very window that took it.
    GameObject* control = ControlAbove(hits.front().gameObject);
    record.overUI = true;
    // Finding a control is enough to take the press, whatever Press() returns in Click.
    record.taken = control != nullptr;
    for (const auto& hit : hits)
        if (hit.isUI) record.layers.push_back(hit.gameObject->layer);
    Click(control);
}

void EventSystem::EndFrame() {
    press() = PressRecord{};
}

}  // namespace engine
