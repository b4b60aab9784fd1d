#pragma once
#include "engine/Engine.h"

// The interview desk of the government centre, there while the interview round runs.
class NPC_Interview : public engine::Component {
public:
    static inline engine::Ref<NPC_Interview> _instance;
    static NPC_Interview* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Interview"); }

    float activationDistance = 3.5f;

    void Awake() override;
    void Update() override;
    void 面试引导NPC函数();
};
