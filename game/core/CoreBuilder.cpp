#include "game/core/CoreBuilder.h"

#include "game/core/A1_ScriptManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/GlobalPromptAutoDestroy.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/RoundManager.h"
#include "game/core/ValueManager.h"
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
    // Shown by NextRound for the length of its clip.
    engine::GameObject* overlay =
        layout::Panel(ctx.canvas, "NextRoundAnimation", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight}, false);
    auto* clip = overlay->AddComponent<engine::Animation>();
    clip->clip = "NextRoundAnimation";
    clip->playAutomatically = false;  // NextRound plays it
    rm->Animation_日期 = layout::Label(overlay, "Animation_日期", "", {0, 60}, {600, 100});
    rm->Animation_第几天 = layout::Label(overlay, "Animation_第几天", "", {0, -60}, {800, 80});
}

// --- Deferred execution ----------------------------------------------------------------------
// Placed in every scene: the first one registers and survives scene loads, later copies remove
// themselves. The queue's default wait is left at 0 (no Part sets it).
void BuildDelayedExecution() {
    engine::GameObject::Create("DelayedExecutionManager")->AddComponent<DelayedExecutionManager>();
}

// --- Toast prompt ------------------------------------------------------------------------------
// "GlobalPrompt" holds the inactive toast template; every toast is a clone appended under it, so
// newer toasts lie over older ones (all at the same spot above the screen centre).
void BuildGlobalPrompt(SceneContext& ctx) {
    engine::GameObject::Create("GlobalPromptManagger")->AddComponent<GlobalPromptManagger>();
    engine::GameObject* container = engine::GameObject::CreateUI(GlobalPromptManagger::kContainerName, ctx.canvas,
                                                                 {0, 200}, {900, 120});
    engine::GameObject* templ = layout::Panel(container, GlobalPromptManagger::kTemplateName, {0, 0}, {900, 120});
    templ->AddComponent<engine::CanvasGroup>();
    templ->AddComponent<GlobalPromptAutoDestroy>();
    layout::Label(templ, "Text", "", {0, 0}, {860, 100});
    templ->SetActive(false);
}

// --- Weighted pick -----------------------------------------------------------------------------
void BuildScriptManager() {
    auto* script = engine::GameObject::Create("A1_ScriptManager")->AddComponent<A1_ScriptManager>();
    script->调试模式 = false;
}

// --- Attributes --------------------------------------------------------------------------------
// The attribute bar along the top of the main screen: a label per attribute, bars for stamina,
// health and mood, the next month's charges, the two low badges and the time-passing overlay.
// Starting values of a new game (no Part gives them): cash 2000, stamina 100 of 100 with a
// ceiling of 200, health and mood 100, skills 0, personal attributes 10, career factors 1,
// home rent 800 a month.
void BuildValueObjects(SceneContext& ctx) {
    auto* vm = engine::GameObject::Create("ValueManager")->AddComponent<ValueManager>();
    vm->currentA1Value = 2000;
    vm->currentA2Value = 100;
    vm->maxA2常规 = 100;
    vm->maxA2_MaxValue = 200;
    vm->maxA2Value = 100;
    vm->maxA2生病影响系数 = 1;
    vm->currentA3Value = 100;
    vm->currentA4Value = 100;
    vm->maxA4常规 = 100;
    vm->maxA4生病影响系数 = 1;
    vm->currentB1Value = vm->currentB2Value = vm->currentB5Value = 0;
    vm->currentC1Value = vm->currentC2Value = vm->currentC3Value = vm->currentC4Value = 10;
    vm->确定走向_B1属性影响系数 = vm->确定走向_B2属性影响系数 = vm->确定走向_B5属性影响系数 = 1;
    vm->房租 = 800;

    engine::GameObject* bar = layout::Panel(ctx.canvas, "AttributeBar", {200, 490}, {1480, 100});
    struct Entry {
        const char* name;
        engine::Ref<engine::Text> ValueManager::*label;
    };
    const Entry labels[] = {
        {"A1ValueText", &ValueManager::A1ValueText}, {"A2ValueText", &ValueManager::A2ValueText},
        {"A3ValueText", &ValueManager::A3ValueText}, {"A4ValueText", &ValueManager::A4ValueText},
        {"B1ValueText", &ValueManager::B1ValueText}, {"B2ValueText", &ValueManager::B2ValueText},
        {"B5ValueText", &ValueManager::B5ValueText}, {"C1ValueText", &ValueManager::C1ValueText},
        {"C2ValueText", &ValueManager::C2ValueText}, {"C3ValueText", &ValueManager::C3ValueText},
        {"C4ValueText", &ValueManager::C4ValueText}, {"NextMonthFixedChargesText", &ValueManager::NextMonthFixedChargesText},
    };
    const auto slots = layout::Row(static_cast<int>(std::size(labels)), {0, 15}, 120);
    for (size_t i = 0; i < std::size(labels); ++i)
        vm->*(labels[i].label) = layout::Label(bar, labels[i].name, "", slots[i], {116, 50});
    // Bars under the stamina, health and mood labels.
    struct BarEntry {
        const char* name;
        engine::Ref<engine::Slider> ValueManager::*bar;
        size_t slot;
    };
    const BarEntry bars[] = {{"A2Slider", &ValueManager::A2Slider, 1},
                             {"A3Slider", &ValueManager::A3Slider, 2},
                             {"A4Slider", &ValueManager::A4Slider, 3}};
    for (const BarEntry& b : bars) {
        engine::GameObject* o = engine::GameObject::CreateUI(b.name, bar, {slots[b.slot].x, -30}, {116, 16});
        auto* slider = o->AddComponent<engine::Slider>();
        slider->maxValue = 100;
        slider->interactable = false;
        vm->*(b.bar) = slider;
    }

    // Sprite names of the attribute and value-row icons.
    struct Icon {
        std::string ValueManager::*field;
        const char* sprite;
    };
    const Icon icons[] = {
        {&ValueManager::A1Value_Icon, "A1Value_Icon"},
        {&ValueManager::A2Value_Icon, "A2Value_Icon"},
        {&ValueManager::A3Value_Icon, "A3Value_Icon"},
        {&ValueManager::A4Value_Icon, "A4Value_Icon"},
        {&ValueManager::B1Value_Icon, "B1Value_Icon"},
        {&ValueManager::B2Value_Icon, "B2Value_Icon"},
        {&ValueManager::B5Value_Icon, "B5Value_Icon"},
        {&ValueManager::C1Value_Icon, "C1Value_Icon"},
        {&ValueManager::C2Value_Icon, "C2Value_Icon"},
        {&ValueManager::C3Value_Icon, "C3Value_Icon"},
        {&ValueManager::C4Value_Icon, "C4Value_Icon"},
        {&ValueManager::Score_Icon, "Score_Icon"},
        {&ValueManager::WorkstationFame_Icon, "WorkstationFame_Icon"},
        {&ValueManager::StaffOrderTime_Icon, "StaffOrderTime_Icon"},
        {&ValueManager::WorkstationAbilityNum_Icon, "WorkstationAbilityNum_Icon"},
        {&ValueManager::NextMonthFixedCharges_Icon, "NextMonthFixedCharges_Icon"},
        {&ValueManager::LimitBackpackQuantity_Icon, "LimitBackpackQuantity_Icon"},
        {&ValueManager::MechanicalLevel_Icon, "MechanicalLevel_Icon"},
        {&ValueManager::FarmToolsLevel_Icon, "FarmToolsLevel_Icon"},
        {&ValueManager::Fertilizer_Icon, "Fertilizer_Icon"},
        {&ValueManager::likability_Icon, "likability_Icon"},
        {&ValueManager::win2R_已掌握题量_Icon, "win2R_已掌握题量_Icon"},
        {&ValueManager::win2R_食材1_Icon, "win2R_食材1_Icon"},
        {&ValueManager::win2R_食材2_Icon, "win2R_食材2_Icon"},
        {&ValueManager::win2R_食材3_Icon, "win2R_食材3_Icon"},
    };
    for (const Icon& icon : icons) vm->*(icon.field) = icon.sprite;

    // Low badges below the bar; hidden until the first frame decides.
    engine::GameObject* healthBadge = layout::Panel(ctx.canvas, "健康过低提示", {-560, 380}, {360, 90}, false);
    layout::Label(healthBadge, "Text", "", {0, 0}, {340, 80});
    vm->健康过低提示 = healthBadge;
    engine::GameObject* moodBadge = layout::Panel(ctx.canvas, "心情过低提示", {-180, 380}, {360, 90}, false);
    layout::Label(moodBadge, "Text", "", {0, 0}, {340, 80});
    vm->心情过低提示 = moodBadge;

    // Full-screen overlay shown while time passes; it hides itself when its animation ends.
    vm->时间过度动画 =
        layout::Panel(ctx.canvas, "时间过度动画", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight}, false);
}

}  // namespace

void BuildMainScene(SceneContext& ctx) {
    BuildDelayedExecution();
    BuildScriptManager();
    BuildValueObjects(ctx);
    BuildRoundObjects(ctx);
    BuildGlobalPrompt(ctx);
}

}  // namespace game::core

namespace game::core {

void BuildMenuScene(SceneContext& /*ctx*/) { BuildDelayedExecution(); }
void BuildSaveManager(SceneContext& /*ctx*/) {}

}  // namespace game::core
