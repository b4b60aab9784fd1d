#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The badminton court: strangers, and 小花 or 艾薇 once their favour is up.
class NPC_Yumaoqiu : public engine::Component {
public:
    static inline engine::Ref<NPC_Yumaoqiu> _instance;
    static NPC_Yumaoqiu* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Yumaoqiu"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
    void 生成按钮函数();
};
