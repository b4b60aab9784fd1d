#pragma once
#include "engine/Engine.h"

// The convenience store's manager: cashier or promoter for the day; takes errand "17".
class NPC_StorePartTime : public engine::Component {
public:
    static inline engine::Ref<NPC_StorePartTime> _instance;
    static NPC_StorePartTime* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_StorePartTime"); }

    float activationDistance = 3.5f;
    int 促销员收益 = 0;  // the promoter wage of the window last filled

    void Update() override;
    void OnTouch();
    void 生成按钮(int 按钮索引);
};
