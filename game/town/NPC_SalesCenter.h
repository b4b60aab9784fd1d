#pragma once
#include "engine/Engine.h"

// The housing sales office: a greeting by the player's cash, then three houses priced with the
// civil servant's housing allowance.
class NPC_SalesCenter : public engine::Component {
public:
    static inline engine::Ref<NPC_SalesCenter> _instance;
    static NPC_SalesCenter* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_SalesCenter"); }
    float activationDistance = 5.5f;
    float 平房价格 = 0, 复式结构住宅价格 = 0, 三层别墅价格 = 0;

    static constexpr float kBasePrices[3] = {150000, 300000, 500000};

    void Update() override;
    void OnTouch();
    void 买房按钮();
    // A house's price and the allowance's reduction for base `base` and allowance `p`, as the
    // whole numbers shown, tested and charged.
    static int HousePrice(float base, float p);
    static int HouseReduction(float base, float p);
};
