#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The building site's foreman: bricks for a day wage or by the piece, better paid while the site
// hires urgently (random event 2). A job can end in a strained shoulder or a short talk.
class NPC_MovingBricks : public engine::Component {
public:
    static inline engine::Ref<NPC_MovingBricks> _instance;
    static NPC_MovingBricks* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_MovingBricks"); }

    static constexpr DialogRow kIntroRow = 1140001_row;
    static constexpr DialogRow kGreetingRow1 = 20001_row;
    static constexpr DialogRow kGreetingRow2 = 20005_row;
    static constexpr DialogRow kDayWageTalkRow = 20085_row;
    static constexpr DialogRow kPieceRateTalkRow = 20087_row;
    static constexpr const char* kStrainText = "你在一次搬砖上楼的途中肩部肌肉拉伤了<color=red>（健康额外降低3）";

    float activationDistance = 4;
    int 日薪制收益 = 0;  // pays of the window last filled
    int 计件制收益 = 0;

    void Update() override;
    void OnTouch();
    void MovingBricksVoid();
    // The strain card; closing it pays `现金` with the strain's extra cost.
    void muscleStrain(int 现金);
};
