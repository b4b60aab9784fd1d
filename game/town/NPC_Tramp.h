#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// A tramp: mostly a line, now and then a talk; takes errand 23.
class NPC_Tramp : public engine::Component {
public:
    static inline engine::Ref<NPC_Tramp> _instance;
    static NPC_Tramp* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Tramp"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
