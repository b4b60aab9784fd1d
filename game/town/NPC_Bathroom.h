#pragma once
#include "engine/Engine.h"

// The bathroom at home: a shower and a wash, once a round each; the booster shower lifts the mood more.
class NPC_Bathroom : public engine::Component {
public:
    static inline engine::Ref<NPC_Bathroom> _instance;
    static NPC_Bathroom* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Bathroom"); }

    float activationDistance = 4.0f;

    void Update() override;
    void OnTouch();
};
