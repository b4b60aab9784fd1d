#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The school's teaching office: takes errand 16; an introduction once, then a line.
class NPC_TeachingOffice : public engine::Component {
public:
    static inline engine::Ref<NPC_TeachingOffice> _instance;
    static NPC_TeachingOffice* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_TeachingOffice"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();

};
