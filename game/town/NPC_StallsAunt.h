#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The aunt with a vegetable stall: takes errand 24; sells greens once a round.
class NPC_StallsAunt : public engine::Component {
public:
    static inline engine::Ref<NPC_StallsAunt> _instance;
    static NPC_StallsAunt* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_StallsAunt"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
