#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// A student sketching the countryside: a chat once a round.
class NPC_SketchingStudent : public engine::Component {
public:
    static inline engine::Ref<NPC_SketchingStudent> _instance;
    static NPC_SketchingStudent* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_SketchingStudent"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
