#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// An older man who plays football: after fifteen games he offers one that brings a car discount.
class NPC_TemperamentUncle : public engine::Component {
public:
    static inline engine::Ref<NPC_TemperamentUncle> _instance;
    static NPC_TemperamentUncle* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_TemperamentUncle"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
    void 生成选项按钮();
    void 气质大叔给你买车打折按钮生成();
};
