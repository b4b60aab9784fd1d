#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The table-tennis table: strangers who may teach a civil-service study method, and 何同学.
class NPC_Pingpangqiu : public engine::Component {
public:
    static inline engine::Ref<NPC_Pingpangqiu> _instance;
    static NPC_Pingpangqiu* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Pingpangqiu"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
    void 与路人打乒乓球();
    void 与何同学打乒乓球();
};
