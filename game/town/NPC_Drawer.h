#pragma once
#include "engine/Engine.h"

// The medicine drawer gives one pill a round from the stock bought at the hospital.
class NPC_Drawer : public engine::Component {
public:
    static inline engine::Ref<NPC_Drawer> _instance;
    static NPC_Drawer* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Drawer"); }

    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
