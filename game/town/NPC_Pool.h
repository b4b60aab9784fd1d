#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The pool at the old home: wash the clothes once a round.
class NPC_Pool : public engine::Component {
public:
    static inline engine::Ref<NPC_Pool> _instance;
    static NPC_Pool* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Pool"); }
    float activationDistance = 3.5f;
    void 水池正常交互();
    void Update() override;
    void OnTouch();
};
