#pragma once
#include "engine/Engine.h"

// The home door opens the town map; only when it is the first thing under the pointer.
class NPC_Door : public engine::Component {
public:
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
