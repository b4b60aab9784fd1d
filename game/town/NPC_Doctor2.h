#pragma once
#include "engine/Engine.h"

// The hospital's second doctor sells packs of five pills of common medicine, taken at home.
class NPC_Doctor2 : public engine::Component {
public:
    static inline engine::Ref<NPC_Doctor2> _instance;
    static NPC_Doctor2* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Doctor2"); }

    float activationDistance = 3.5f;
    static constexpr int kPackPrice = 150;
    static constexpr int kPillsPerPack = 5;

    void Update() override;
    void OnTouch();
};
