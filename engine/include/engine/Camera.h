#pragma once
#include "engine/GameObject.h"

namespace engine {

// Screen size in pixels; 1920x1080 unless the host or a test sets another.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    static void Reset();
};

// Orthographic camera looking down +z at its own x/y. Viewport (0,0) is the bottom-left corner,
// (1,1) the top-right; screen points are viewport points times the screen size.
class Camera : public Cloneable<Camera> {
public:
    float orthographicSize = 5;  // half the visible height in world units
    bool orthographic = true;

    float aspect() const;  // screen width / height
    // The camera tagged "MainCamera" among active, enabled ones; else the first active, enabled one.
    static Camera* main();

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
};

}  // namespace engine
