/*
 * Maps objects to screen points through the main camera, and tests screen points against the
 * screen edges and the event system's raycast.
 */
#include "app/WorldQuery.h"

namespace host {

using engine::Camera;
using engine::Collider2D;
using engine::GameObject;
using engine::Vector2;

bool HasEnabledCollider(const GameObject& object) {
    for (Collider2D* c : object.GetComponents<Collider2D>())
        if (c->isLive()) return true;
    return false;
}

std::optional<Vector2> WorldToScreen(engine::Vector3 world) {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    const auto s = cam->WorldToScreenPoint(world);
    return Vector2{s.x, s.y};
}

std::optional<Vector2> TouchPoint(const GameObject& object) {
    engine::Vector3 at = object.transform().position();
    // The first live collider sets x and y, while z stays the transform's; bounds from 2 to 6 give
    // 4.
    for (Collider2D* c : object.GetComponents<Collider2D>())
        if (c->isLive()) {
            const auto b = c->bounds();
            at.x = (b.xMin + b.xMax) / 2;
            at.y = (b.yMin + b.yMax) / 2;
            break;
        }
    return WorldToScreen(at);
}

// Both edges count as inside: with width 1920 and margin 10, x passes from 10 to 1910.
bool OnScreen(Vector2 p, float margin) {
    return p.x >= margin && p.y >= margin && p.x <= static_cast<float>(engine::Screen::width()) - margin &&
           p.y <= static_cast<float>(engine::Screen::height()) - margin;
}

bool NothingAt(Vector2 screen) { return engine::EventSystem::RaycastAll(screen).empty(); }

}  // namespace host
