#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The neighbour's child: a chat; now and then he gives you 50 and runs off for the round.
class NPC_LittleBoy : public engine::Component {
public:
    static inline engine::Ref<NPC_LittleBoy> _instance;
    static NPC_LittleBoy* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_LittleBoy"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();

};
