#pragma once
#include "engine/Engine.h"

// Spins its object at 100 degrees a second about the vertical axis.
class Rotate : public engine::Cloneable<Rotate> {
public:
    engine::Vector3 angle;  // degrees about x, y, z

    void Start() override;
    void Update() override;
};
