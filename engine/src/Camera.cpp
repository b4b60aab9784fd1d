/*
 * Converts points between world, viewport and screen space for an orthographic camera, with the
 * viewport as the step between the other two. Camera position and orthographicSize define the
 * visible area; rotation plays no part. The screen size is one static shared by all cameras, and
 * it sets both aspect and pixel scale.
 */
#include "engine/Camera.h"

#include "engine/Scene.h"

namespace engine {
namespace {
struct ScreenState {
    int w = 1920, h = 1080;
};
ScreenState& scr() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() { return scr().w; }
int Screen::height() { return scr().h; }
void Screen::SetSize(int width, int height) {
    // Sizes of zero or below are ignored, since aspect and ScreenToViewportPoint divide by them.
    if (width <= 0 || height <= 0) return;
    scr() = {width, height};
}
void Screen::Reset() { scr() = ScreenState{}; }

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : FindObjectsOfType<Camera>()) {
        if (!c->enabled()) continue;
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    // With no enabled camera tagged MainCamera, the first enabled one serves; null if there is
    // none.
    return first;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 c = transform().position();
    // orthographicSize is half the visible height. With size 5, a point 5 above the camera gives y
    // = 5 / 10 + 0.5 = 1, the top edge.
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {(world.x - c.x) / (2 * halfW) + 0.5f, (world.y - c.y) / (2 * halfH) + 0.5f, world.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Vector3 c = transform().position();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {c.x + (v.x - 0.5f) * 2 * halfW, c.y + (v.y - 0.5f) * 2 * halfH, c.z + v.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace engine
