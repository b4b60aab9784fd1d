#pragma once
#include "engine/Engine.h"

// The machinery post at the big farmland: two upgrades of the farm machinery.
class NPC_MechanicalLevelUp : public engine::Component {
public:
    static inline engine::Ref<NPC_MechanicalLevelUp> _instance;
    static NPC_MechanicalLevelUp* Instance() {
        return engine::FindOrCreateInstance(_instance, "NPC_MechanicalLevelUp");
    }

    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
