#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// A girl who lives at the net bar: mostly a line, now and then a talk.
class NPC_InternetAddictedGirl : public engine::Component {
public:
    static inline engine::Ref<NPC_InternetAddictedGirl> _instance;
    static NPC_InternetAddictedGirl* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_InternetAddictedGirl"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
