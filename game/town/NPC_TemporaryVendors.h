#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// A vendor passing through: only an introduction the first time, his goods from then on.
class NPC_TemporaryVendors : public engine::Component {
public:
    float activationDistance = 2.5f;

    void Update() override;
    void OnTouch();
    void 打开临时商人();
};
