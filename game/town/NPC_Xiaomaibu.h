#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The school's snack shop: one snack a round, shared with the convenience store's counter.
class NPC_Xiaomaibu : public engine::Component {
public:
    static inline engine::Ref<NPC_Xiaomaibu> _instance;
    static NPC_Xiaomaibu* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Xiaomaibu"); }
    float activationDistance = 6;

    void Update() override;
    void OnTouch();
    void 生成按钮的函数();
    void 零食中奖函数();
    void 零食过期函数();
};
