#pragma once
#include "engine/Engine.h"

// The player's own desk at the government centre, there while employed: the daily clock-in and
// the work rules.
class NPC_YourPositions : public engine::Component {
public:
    static inline engine::Ref<NPC_YourPositions> _instance;
    static NPC_YourPositions* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_YourPositions"); }

    float activationDistance = 3.5f;

    void Awake() override;
    void Update() override;
    void 你的岗位函数();
    void 正常上班();
    // Stamina one work day costs at this administration: 40 - B2 / 200, within 10 .. 40.
    static int WorkCost(int administration);
};
