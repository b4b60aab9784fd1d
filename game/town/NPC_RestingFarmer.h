#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// A farmer resting by the fields at the old home: a chat once a round.
class NPC_RestingFarmer : public engine::Component {
public:
    static inline engine::Ref<NPC_RestingFarmer> _instance;
    static NPC_RestingFarmer* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_RestingFarmer"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
