#pragma once
#include "engine/Engine.h"

// The grain buyer: a word, then the grain-buying shop.
class NPC_GrainBuyer : public engine::Component {
public:
    static inline engine::Ref<NPC_GrainBuyer> _instance;
    static NPC_GrainBuyer* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_GrainBuyer"); }

    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
