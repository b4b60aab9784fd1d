#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The basketball court: games with strangers, and with 何同学 once his favour is up.
class NPC_Lanqiu : public engine::Component {
public:
    static inline engine::Ref<NPC_Lanqiu> _instance;
    static NPC_Lanqiu* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Lanqiu"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
    void 与路人打篮球();
    void 与何同学打篮球();
};
