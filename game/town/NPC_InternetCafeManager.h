#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The net bar's manager: two part-time jobs and an hour online once a round.
class NPC_InternetCafeManager : public engine::Component {
public:
    static inline engine::Ref<NPC_InternetCafeManager> _instance;
    static NPC_InternetCafeManager* Instance() {
        return engine::FindOrCreateInstance(_instance, "NPC_InternetCafeManager");
    }

    static constexpr DialogRow kIntroRow = 3001001_row;
    static constexpr DialogRow kGreetingRow = 3002001_row;

    float activationDistance = 3.5f;
    int 兼职陪玩收入 = 0;  // the companion job's wage of the window last filled

    void Update() override;
    void OnTouch();
    void 生成按钮();
};
