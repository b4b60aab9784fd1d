#pragma once
#include "engine/Engine.h"

// The storehouse post at the big farmland: two upgrades of the big storehouse.
class NPC_StoreHouseLevelUp : public engine::Component {
public:
    static inline engine::Ref<NPC_StoreHouseLevelUp> _instance;
    static NPC_StoreHouseLevelUp* Instance() {
        return engine::FindOrCreateInstance(_instance, "NPC_StoreHouseLevelUp");
    }

    float activationDistance = 4;

    void Update() override;
    void OnTouch();
};
