#pragma once
#include "engine/Engine.h"

// The vacant-post desk of the government centre, there while the player is not employed.
class NPC_VacantPositions : public engine::Component {
public:
    static inline engine::Ref<NPC_VacantPositions> _instance;
    static NPC_VacantPositions* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_VacantPositions"); }

    float activationDistance = 3.5f;

    void Awake() override;
    void Update() override;
    void 入职的函数();
};
