#pragma once
#include <vector>

#include "engine/GameObject.h"

namespace engine {

// Axis-aligned world rectangle.
struct Rect2D {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    bool Overlaps(const Rect2D& o) const { return xMin < o.xMax && o.xMin < xMax && yMin < o.yMax && o.yMin < yMax; }
};

// A 2-D collider; switched on and off through Component::setEnabled.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vector2 offset;
    virtual Rect2D bounds() const = 0;
    bool OverlapPoint(Vector2 world) const;
    // Enabled and on an active object.
    bool isLive() const { return isActiveAndEnabled(); }
};

// Box of `size` around `offset`, both in local units, placed by the object's position and lossy scale.
class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
public:
    Vector2 size{1, 1};
    Rect2D bounds() const override;
};

// Mix into a component to hear about trigger areas: reports go to every receiver on both objects of
// a pair of overlapping colliders when at least one of the two is a trigger.
class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
};

class Physics2D {
public:
    // The first live collider containing the point (topmost by z: smallest z first), or null.
    static Collider2D* OverlapPoint(Vector2 world);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 world);

    // Frame loop use: compares this frame's overlapping pairs with the last frame's.
    static void StepTriggers();
    static void Reset();
};

}  // namespace engine
