#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// 王婶 of the neighbourhood: takes errand 15, otherwise gossips.
class NPC_WangShen : public engine::Component {
public:
    static inline engine::Ref<NPC_WangShen> _instance;
    static NPC_WangShen* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_WangShen"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
