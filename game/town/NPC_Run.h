#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The running track: a walk, a jog and a 3000-metre run; better shoes make the runs cheaper and
// more rewarding. A run can bring on dizziness, and running on through it can sprain an ankle.
class NPC_Run : public engine::Component {
public:
    static inline engine::Ref<NPC_Run> _instance;
    static NPC_Run* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Run"); }

    static constexpr const char* kDizzyText = "跑着跑着，你感觉状态有点下降了，有轻微头晕症状";

    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
    void ModerateRuningRandomEvent();
    void Runing3000RandomEvent();
};
