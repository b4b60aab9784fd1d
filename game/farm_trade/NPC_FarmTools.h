#pragma once
#include "engine/Engine.h"

// The farm-tools sign: tells which tools the player works with.
class NPC_FarmTools : public engine::Component {
public:
    static inline engine::Ref<NPC_FarmTools> _instance;
    static NPC_FarmTools* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_FarmTools"); }

    float activationDistance = 4;

    void Update() override;
    void OnTouch();
};
