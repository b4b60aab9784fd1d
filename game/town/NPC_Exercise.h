#pragma once
#include "engine/Engine.h"

// The exercise bike at home: a moderate and an endurance workout, once a round each.
class NPC_Exercise : public engine::Component {
public:
    static inline engine::Ref<NPC_Exercise> _instance;
    static NPC_Exercise* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Exercise"); }

    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
