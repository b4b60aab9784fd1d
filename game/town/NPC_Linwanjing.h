#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// 林婉静 at the government centre: a first meeting, then once a round a favour (errand 22, 23 or 24).
class NPC_Linwanjing : public engine::Component {
public:
    static inline engine::Ref<NPC_Linwanjing> _instance;
    static NPC_Linwanjing* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Linwanjing"); }
    float activationDistance = 4.5f;

    void Update() override;
    void OnTouch();

};
