#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// A brick worker who asks a favour once a round: errand 19, 20 or 21.
class NPC_MovingBricksWorker : public engine::Component {
public:
    static inline engine::Ref<NPC_MovingBricksWorker> _instance;
    static NPC_MovingBricksWorker* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_MovingBricksWorker"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();

};
