#include "game/core/CoreBuilder.h"

#include "game/core/RoundManager.h"
#include "game/scenes/Layout.h"

namespace game::core {

namespace {

// --- Round and calendar -------------------------------------------------------------------
// The round clock with its date labels (top left of the main screen) and the full-screen
// next-round overlay holding the date and the day count shown while it plays.
void BuildRoundObjects(SceneContext& ctx) {
    auto* rm = engine::GameObject::Create("RoundManager")->AddComponent<RoundManager>();

    engine::GameObject* dateBar = layout::Panel(ctx.canvas, "DateBar", {-760, 480}, {360, 100});
    rm->RoundText = layout::Label(dateBar, "RoundText", "", {-110, 0}, {140, 60});
    rm->YearText = layout::Label(dateBar, "YearText", "", {20, 20}, {120, 40});
    rm->MonAndDayText = layout::Label(dateBar, "MonAndDayText", "", {20, -20}, {120, 40});

    // Hidden until NextRound shows it; the animation hides it again when it has played.
    engine::GameObject* overlay =
        layout::Panel(ctx.canvas, "NextRoundAnimation", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight}, false);
    rm->Animation_日期 = layout::Label(overlay, "Animation_日期", "", {0, 60}, {600, 100});
    rm->Animation_第几天 = layout::Label(overlay, "Animation_第几天", "", {0, -60}, {800, 80});
}

}  // namespace

void BuildMainScene(SceneContext& ctx) {
    BuildRoundObjects(ctx);
}

}  // namespace game::core

namespace game::core {

void BuildMenuScene(SceneContext& /*ctx*/) {}
void BuildSaveManager(SceneContext& /*ctx*/) {}

}  // namespace game::core
