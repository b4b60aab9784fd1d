#pragma once
#include "engine/Engine.h"

// The studio's rest corner: a cup of tea once a round.
class NPC_Rest : public engine::Component {
public:
    static inline engine::Ref<NPC_Rest> _instance;
    static NPC_Rest* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Rest"); }

    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
