#pragma once
#include "engine/Engine.h"

// The promotion desk of the government centre: takes an application every five rounds.
class NPC_Shengzhicheng : public engine::Component {
public:
    static inline engine::Ref<NPC_Shengzhicheng> _instance;
    static NPC_Shengzhicheng* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Shengzhicheng"); }

    float activationDistance = 3.5f;

    void Awake() override;
    void Update() override;
    void 申请升职();
};
