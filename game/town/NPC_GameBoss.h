#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// A gaming expert at the net bar: a match for a small stake once a round.
class NPC_GameBoss : public engine::Component {
public:
    static inline engine::Ref<NPC_GameBoss> _instance;
    static NPC_GameBoss* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_GameBoss"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
