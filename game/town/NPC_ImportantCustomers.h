#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The ad shop's big client: help him if your art is good enough.
class NPC_ImportantCustomers : public engine::Component {
public:
    static inline engine::Ref<NPC_ImportantCustomers> _instance;
    static NPC_ImportantCustomers* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_ImportantCustomers"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();

};
