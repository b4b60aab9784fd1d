#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The government centre's part-time desk: file sorting and guiding for outsiders, helping the
// colleagues for a civil servant.
class NPC_GovernmentPartTime : public engine::Component {
public:
    static inline engine::Ref<NPC_GovernmentPartTime> _instance;
    static NPC_GovernmentPartTime* Instance() {
        return engine::FindOrCreateInstance(_instance, "NPC_GovernmentPartTime");
    }

    static constexpr DialogRow kIntroRow = 1126001_row;

    float activationDistance = 3.5f;
    int 整理文件收益 = 0;  // pays of the window last filled
    int 导办员收益 = 0;

    void Update() override;
    void OnTouch();
    void 整理文件兼职();
    void 导办员兼职();
    void 帮助同事();
};
