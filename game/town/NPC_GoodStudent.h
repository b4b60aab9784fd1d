#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// A model student who can be mocked once a round.
class NPC_GoodStudent : public engine::Component {
public:
    static inline engine::Ref<NPC_GoodStudent> _instance;
    static NPC_GoodStudent* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_GoodStudent"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
