#pragma once
#include "engine/Engine.h"

// Bobs its object up and down around where it started.
class RectPositionAutoUpDown : public engine::Cloneable<RectPositionAutoUpDown> {
public:
    float floatSpeed = 0;
    float floatHeight = 0;
    engine::Vector3 localStartPosition;

    void Start() override;
    void Update() override;
};
