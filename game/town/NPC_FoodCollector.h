#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The fruit-and-vegetable buyer: buys produce; during random event 14 he pays more and says so.
class NPC_FoodCollector : public engine::Component {
public:
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
    void ShowFoodCollectorShopUI();
    // The buyer's steps after the introduction and on every later touch.
    void 收购();
};
