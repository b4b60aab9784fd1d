/*
 * Declares the refrigerator's component: Update passes the touch test a callback to OnTouch, which
 * puts the drink on offer.
 */
#pragma once
#include "engine/Engine.h"

// The refrigerator sells one cola a round.
class NPC_Refrigerator : public engine::Component {
public:
    static inline engine::Ref<NPC_Refrigerator> _instance;
    static NPC_Refrigerator* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Refrigerator"); }

    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
