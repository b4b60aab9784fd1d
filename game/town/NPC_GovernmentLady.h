#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// An old lady at the government centre: help her; sometimes she gives a handmade flower basket.
class NPC_GovernmentLady : public engine::Component {
public:

    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();

};
