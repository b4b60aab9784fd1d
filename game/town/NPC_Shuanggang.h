#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The parallel bars at school: sit and rest once a round.
class NPC_Shuanggang : public engine::Component {
public:
    static inline engine::Ref<NPC_Shuanggang> _instance;
    static NPC_Shuanggang* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Shuanggang"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();

};
