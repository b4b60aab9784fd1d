#pragma once
#include "engine/Engine.h"

// The gas stove at home: one of three dishes from the stock, once a round.
class NPC_Kitchen : public engine::Component {
public:
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
