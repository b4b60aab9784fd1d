#pragma once
#include "engine/Engine.h"

// The home computer opens the computer panel, unless the power is out.
class NPC_Computer : public engine::Component {
public:
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
