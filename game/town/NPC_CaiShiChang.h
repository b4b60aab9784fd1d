#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The market's vegetable stall: the stall opens after the first talk.
class NPC_CaiShiChang : public engine::Component {
public:
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
    void 打开菜市();
};
