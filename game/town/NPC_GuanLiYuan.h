#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The administrator at the government centre: takes errand 21; shares the first meeting with the front desk.
class NPC_GuanLiYuan : public engine::Component {
public:

    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
