#pragma once
#include "engine/Engine.h"

// The bed ends the round: sleep at once, or open the bedtime plan first.
class NPC_Bed : public engine::Component {
public:
    static inline engine::Ref<NPC_Bed> _instance;
    static NPC_Bed* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Bed"); }

    float activationDistance = 4;

    void Update() override;
    void OnTouch();
};
