#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// 小红 passing through: the bubble pops, nothing more.
class NPC_Xiaohong : public engine::Component {
public:
    static inline engine::Ref<NPC_Xiaohong> _instance;
    static NPC_Xiaohong* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Xiaohong"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
