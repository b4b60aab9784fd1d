#pragma once
#include "engine/Engine.h"

// The car dealer: a greeting by the player's cash, then three cars at prices fixed when they
// are offered (30 % off once the football uncle has granted his discount).
class NPC_4sShop : public engine::Component {
public:
    static inline engine::Ref<NPC_4sShop> _instance;
    static NPC_4sShop* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_4sShop"); }
    float activationDistance = 4.5f;
    int 一级车价格 = 0, 二级车价格 = 0, 三级车价格 = 0;

    static constexpr int kBasePrices[3] = {40000, 150000, 300000};

    void Update() override;
    void OnTouch();
    void 买车按钮();
    // The car price of base `base` with the discount flag `discount` (0 or 1).
    static int CarPrice(int base, int discount);
};
