/*
 * Runs the evening plan: up to four picks are gathered from a table of options, applied together
 * on confirmation, and followed by the night summary and the round statistics. While picking,
 * progress lives in the option sliders and effects in the Plan_ sums; confirmation copies the
 * sliders into the schedule_ fields, resolves full options and redraws the bars from the fields.
 * Option visibility is read back from the scene into one string, which is saved with the fields
 * and applied again in Start. Many parts are reached by child index, so the scene layout must
 * match the code.
 */
#include "game/core/PlanWindowsManager.h"

#include <algorithm>
#include <vector>

#include "game/SceneHelpers.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/RoundManager.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/JiajuFunctionManager.h"
#include "game/phone/PhoneManager.h"
#include "game/town/NPC_Manager.h"

namespace {

using engine::GameObject;

// What a pick adds to the pending sums.
struct Sums {
    // A value that a row leaves out stays 0, so the rows of kOptions name just what they change.
    int a3 = 0, a4 = 0, b1 = 0, b2 = 0, b5 = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
};

// What FinishBool does with an option at 100: Chain hides it and shows its successor, Favour hides
// it and applies an effect string, Reset empties the bar, and LateSnack empties it and counts
// consecutive rounds. None belongs to options without a bar, for which FinishBool is not called.
enum class Full { None, Chain, Favour, Reset, LateSnack };

// One row feeds picking, the bar, saving and completion, so an option's numbers can be changed
// here alone. The member pointer ties the row to its own progress field in the manager.
struct PlanOption {
    const char* name;
    float step;  // 0: the option has no progress bar
    Sums sums;
    // May be null for options without a bar, since Pick reads it only when step is above 0.
    const char* refusal;
    Full full;
    const char* next;  // Chain: the option shown next; Favour: the effect string
    int icon;          // pick-icon template 1..4
    float PlanWindowsManager::*progress;
};

using P = PlanWindowsManager;
constexpr const char* kFull = "进度已达上限";
// The row order is fixed: the Plan methods pass row numbers to Pick, while the FinishBool methods
// look rows up by name. A step of 5 fills a bar in 20 picks, 12.5 in 8, and 100 in a single one,
// which limits Plan4_3 and Plan4_4 to one pick an evening.
const PlanOption kOptions[] = {
    {"Plan1_1", 5, {.a3 = -1, .b1 = 10}, kFull, Full::Chain, "Plan1_2", 1, &P::schedule_1_1},
    {"Plan1_2", 5, {.a3 = -1, .b1 = 15}, kFull, Full::Chain, "Plan1_3", 1, &P::schedule_1_2},
    {"Plan1_3", 5, {.a3 = -1, .b1 = 20}, kFull, Full::Chain, "Plan1_4", 1, &P::schedule_1_3},
    {"Plan1_4", 0, {.a3 = -1, .b1 = 25}, nullptr, Full::None, nullptr, 1, &P::schedule_1_4},
    {"Plan1_5", 5, {.a3 = -1, .b5 = 10}, kFull, Full::Chain, "Plan1_6", 1, &P::schedule_1_5},
    {"Plan1_6", 5, {.a3 = -1, .b5 = 15}, kFull, Full::Chain, "Plan1_7", 1, &P::schedule_1_6},
    {"Plan1_7", 5, {.a3 = -1, .b5 = 20}, kFull, Full::Chain, "Plan1_8", 1, &P::schedule_1_7},
    {"Plan1_8", 0, {.a3 = -1, .b5 = 25}, nullptr, Full::None, nullptr, 1, &P::schedule_1_8},
    {"Plan1_9", 5, {.a3 = -1, .b2 = 10}, kFull, Full::Chain, "Plan1_10", 1, &P::schedule_1_9},
    {"Plan1_10", 5, {.a3 = -1, .b2 = 15}, kFull, Full::Chain, "Plan1_11", 1, &P::schedule_1_10},
    {"Plan1_11", 5, {.a3 = -1, .b2 = 20}, kFull, Full::Chain, "Plan1_12", 1, &P::schedule_1_11},
    {"Plan1_12", 0, {.a3 = -1, .b2 = 25}, nullptr, Full::None, nullptr, 1, &P::schedule_1_12},
    {"Plan2_1", 12.5f, {.a3 = -1}, kFull, Full::Favour, "XiaohuaF:5;", 2, &P::schedule_2_1},
    {"Plan2_2", 12.5f, {.a3 = -1}, kFull, Full::Favour, "AiweiF:5;", 2, &P::schedule_2_2},
    {"Plan2_3", 5, {.a3 = -1, .c1 = 5}, kFull, Full::Reset, nullptr, 2, &P::schedule_2_3},
    {"Plan2_4", 12.5f, {.a3 = -1}, kFull, Full::Favour, "HetongxueF:5;", 2, &P::schedule_2_4},
    {"Plan3_1", 0, {.a3 = -1, .a4 = 1, .c3 = 10}, nullptr, Full::None, nullptr, 4, &P::schedule_3_1},
    {"Plan3_2", 0, {.a3 = -1, .c2 = 10}, nullptr, Full::None, nullptr, 4, &P::schedule_3_2},
    {"Plan4_1", 0, {.a4 = 1}, nullptr, Full::None, nullptr, 4, &P::schedule_4_1},
    {"Plan4_2", 0, {.a3 = -1, .a4 = 3}, nullptr, Full::None, nullptr, 4, &P::schedule_4_2},
    {"Plan4_3",
     100,
     {.a3 = -2, .a4 = 5},
     "吃一碗已经非常饱了",
     Full::LateSnack,
     nullptr,
     4,
     &P::schedule_4_3},
    {"Plan4_4", 100, {.c4 = 20}, "重复了", Full::Reset, nullptr, 4, &P::schedule_4_4},
};
constexpr int kOptionCount = static_cast<int>(std::size(kOptions));

// Compares the text of the names, not their addresses, and returns -1 when none matches.
// FinishBool uses the result directly as an index, so the name passed in must exist in the table.
int IndexOf(const char* name) {
    for (int i = 0; i < kOptionCount; ++i)
        if (std::string_view(kOptions[i].name) == name) return i;
    return -1;
}

// Options hidden when the scene creates the window.
const char* const kHiddenAtCreation[] = {"Plan1_2", "Plan1_3", "Plan2_1", "Plan2_2", "Plan2_4"};

// Night-summary rows: label before the value, then an optional suffix.
using IconFn = std::string (*)();
// Each instantiation is a plain function that fits IconFn. The manager is therefore asked for its
// icon when a row is shown, not while the static label table is being built.
template <std::string ValueManager::*Member>
std::string VM() {
    return ValueManager::Instance()->*Member;
}
template <std::string BackPackManager::*Member>
std::string BP() {
    return BackPackManager::Instance()->*Member;
}
// Gain texts end in a plus sign and loss texts do not, because the number brings its own minus: 5
// gives "现金 +5" and -5 gives "现金 -5".
struct Win10Label {
    const char* key;
    const char* gain;  // null: no gain entry
    const char* loss;  // null: no loss entry
    IconFn icon;
    const char* suffix = "";
};
using V = ValueManager;
// Keys are compared whole, so A2, A2Max and A2E are separate entries and their order does not
// matter as long as no key repeats.
const Win10Label kWin10Labels[] = {
    {"A1", "现金 +", "现金 ", VM<&V::A1Value_Icon>},
    {"A2", "体力 +", "体力 ", VM<&V::A2Value_Icon>},
    {"A3", "健康 +", "健康 ", VM<&V::A3Value_Icon>},
    {"A4", "心情 +", "心情 ", VM<&V::A4Value_Icon>},
    {"A2Max", "体力上限 +", "体力上限 ", VM<&V::A2Value_Icon>},
    {"A2家具", "家具影响,体力 +", nullptr, VM<&V::A2Value_Icon>},
    {"A3家具", "家具效果,健康 +", nullptr, VM<&V::A3Value_Icon>},
    {"A4家具", "家具效果,心情 +", nullptr, VM<&V::A4Value_Icon>},
    {"B1", "美术 +", "美术 ", VM<&V::B1Value_Icon>},
    {"B2", "行政 +", "行政 ", VM<&V::B2Value_Icon>},
    {"B5", "农才 +", "农才 ", VM<&V::B5Value_Icon>},
    {"C1", "名声 +", "名声 ", VM<&V::C1Value_Icon>},
    {"C2", "体质 +", "体质 ", VM<&V::C2Value_Icon>},
    {"C3", "脑力 +", "脑力 ", VM<&V::C3Value_Icon>},
    {"C4", "魅力 +", "魅力 ", VM<&V::C4Value_Icon>},
    {"G1", "应季蔬菜 +", "应季蔬菜 ", BP<&BackPackManager::Goods1_Icon>},
    {"G2", "应季水果 +", "应季水果 ", BP<&BackPackManager::Goods2_Icon>},
    {"G3", "粮食作物 +", "粮食作物 ", BP<&BackPackManager::Goods3_Icon>},
    {"MechanicalLevel", "农业器械等级 +", "农业器械等级 ", VM<&V::MechanicalLevel_Icon>},
    {"StaffOrderTime", "员工订单进度 +", "员工订单进度 ", VM<&V::StaffOrderTime_Icon>, "天"},
    {"WorkstationFame", "工作室名声 +", "工作室名声 ", VM<&V::WorkstationFame_Icon>},
    {"WorkstationAbilityNum", "员工能力 +", "员工能力 ", VM<&V::WorkstationAbilityNum_Icon>},
    {"Score", "作品评分 +", "作品评分 ", VM<&V::Score_Icon>},
    {"NextMonthFixedCharges", "月固定支出 +", "月固定支出 ", VM<&V::NextMonthFixedCharges_Icon>},
    {"LimitBackpackQuantity", "仓库容量 +", "仓库容量 ", VM<&V::LimitBackpackQuantity_Icon>},
    {"AiweiF", "艾薇好感度 +", nullptr, VM<&V::likability_Icon>},
    {"XiaohuaF", "小花好感度 +", nullptr, VM<&V::likability_Icon>},
    {"HetongxueF", "何同学好感度 +", nullptr, VM<&V::likability_Icon>},
    {"A2E", nullptr, "心情过低,体力 ", VM<&V::A2Value_Icon>},
    {"A3E", nullptr, "心情过低,健康 ", VM<&V::A3Value_Icon>},
    {"A2高温天气", nullptr, "高温天气,体力 ", VM<&V::A2Value_Icon>},
};
constexpr engine::Color kGainColour{0.599f, 0.546f, 0.456f, 1};
constexpr engine::Color kLossColour{0.909f, 0.909f, 0.909f, 0.2f};

// Sleep lines: after an evening of picks, and after going to bed early.
struct SleepLine {
    const char* text;
    std::string Ui_Manager::*picture;
};
const SleepLine kLateLines[] = {
    {"也不知道为啥,就是得熬一会才能睡得着", &Ui_Manager::win10_图2},
    {"夜晚思绪多,辗转反侧不能寐", &Ui_Manager::win10_图3},
    {"有的人,白天总是睁不开眼睛,半夜开趴体", &Ui_Manager::win10_图4},
    {"你就是熬夜冠军!", &Ui_Manager::win10_图5},
};
const SleepLine kEarlyLines[] = {
    {"晴空下的夜晚，享受着自然的宁静", &Ui_Manager::win10_图1},
    {"早睡早起,成为一名自律的人", &Ui_Manager::win10_图1},
    {"今天就到此为止吧,睡个好觉~", &Ui_Manager::win10_图1},
};

// Round statistics rows and the per-round increments they show.
struct StatRow {
    const char* row;
    int ValueManager::*value;
};
// The names must equal the child names under 自动布局1, because ShowRoundStatistics finds each row by
// name.
const StatRow kStatRows[] = {
    {"体质", &V::体质回合增量}, {"脑力", &V::脑力回合增量},         {"魅力", &V::魅力回合增量},
    {"名声", &V::名声回合增量}, {"美术", &V::美术回合增量},         {"行政", &V::行政回合增量},
    {"农才", &V::农才回合增量}, {"体力上限", &V::体力上限回合增量},
};
// Zeroed by the statistics' next button, in this order.
int ValueManager::*const kRoundIncrements[] = {&V::体质回合增量, &V::脑力回合增量, &V::魅力回合增量,
                                               &V::名声回合增量, &V::美术回合增量, &V::行政回合增量,
                                               &V::农才回合增量, &V::现金回合增量, &V::体力上限回合增量};

// Returns null for a null object, too few children or a child without a Text, so callers can pass
// a FindChild result straight in and test only the final pointer.
engine::Text* ChildText(GameObject* o, int index) {
    if (!o || o->transform().childCount() <= index) return nullptr;
    return o->transform().GetChild(index)->gameObject()->GetComponent<engine::Text>();
}
// Does nothing when the object is null or has no child at that index.
void ShowChild(GameObject* o, int index, bool on) {
    if (o && o->transform().childCount() > index) o->transform().GetChild(index)->gameObject()->SetActive(on);
}

}  // namespace

// Builds each key from the option name without its first four characters, so Plan1_1 is stored as
// schedule_1_1. Renaming an option therefore changes its key, and progress saved under the old one
// would no longer be found.
void PlanWindowsManager::DeclareSavedFields(engine::SaveFields& f) {
    for (const PlanOption& o : kOptions) {
        const std::string key = std::string("schedule_") + (o.name + 4);
        f.Field(key, this->*o.progress);
    }
    f.Field("用于判断哪条熬夜选项激活", 用于判断哪条熬夜选项激活);
}

// ---- Lifecycle ----

void PlanWindowsManager::Awake() {
    // Sets the starting visibility only; Start runs afterwards and lets the saved option states
    // override it.
    game::SetShown(WINDOWS_9_Plan, false);
    for (const char* name : kHiddenAtCreation)
        if (GameObject* o = PhoneManager::Instance()->FindDeepChild(PlanOptionsParent.get(), name))
            o->SetActive(false);
    game::SetShown(Tabs1_Options, true);
    game::SetShown(Tabs2_Options, false);
    game::SetShown(Tabs3_Options, false);
    game::SetShown(Tabs4_Options, false);
}

void PlanWindowsManager::Start() {
    // The button of the open tab is the one that cannot be pressed, the same rule that ShowTab
    // keeps.
    if (Btn_Tabs1) Btn_Tabs1->interactable = false;
    game::SetShown(Tabs1_Options, true);
    初始化熬夜选项();
}

void PlanWindowsManager::Update() {
    // Runs every frame, so the panel stays open from the fourth pick until the count is reset on
    // confirmation.
    if (SelectedPlanNum == 4) game::SetShown(ConfirmPanel, true);
}

// ---- Picking ----

void PlanWindowsManager::SetBar(int option, float value) {
    // Expects the bar as the option's third child and the percentage label as the bar's fourth. It
    // changes only what is displayed; the schedule_ field is left alone.
    GameObject* o = PhoneManager::Instance()->FindDeepChild(PlanOptionsParent.get(), kOptions[option].name);
    if (!o || o->transform().childCount() < 3) {
        engine::Log::Error(std::string("PlanWindowsManager: 缺少选项进度条 ") + kOptions[option].name);
        return;
    }
    // The slider is also the working copy of the progress: Pick reads it back to decide whether
    // the option is full.
    GameObject* bar = o->transform().GetChild(2)->gameObject();
    if (auto* slider = bar->GetComponent<engine::Slider>()) slider->setValue(value);
    if (engine::Text* label = ChildText(bar, 3)) label->text = "进度: " + engine::FormatFloat(value) + "%";
}

// Handles one press on an option: it advances the bar if there is one, adds an icon and adds the
// row's effects to the pending sums. Nothing reaches the player's values until
// ConfirmPlanOwnHandler runs.
void PlanWindowsManager::Pick(int option) {
    const PlanOption& o = kOptions[option];
    // With four picks already made, further presses are ignored without a message.
    if (SelectedPlanNum > 3) return;
    if (o.step > 0) {
        GameObject* obj = PhoneManager::Instance()->FindDeepChild(PlanOptionsParent.get(), o.name);
        engine::Slider* slider = nullptr;
        if (obj && obj->transform().childCount() >= 3)
            slider = obj->transform().GetChild(2)->gameObject()->GetComponent<engine::Slider>();
        // Leaving here, or at the refusal below, happens before the counter moves, so a failed
        // pick costs none of the four.
        if (!slider) {
            engine::Log::Error(std::string("PlanWindowsManager: 缺少选项进度条 ") + o.name);
            return;
        }
        if (!(slider->value() < 100)) {
            GlobalPromptManagger::Instance()->CreateGlobalPrompt(o.refusal);
            return;
        }
        // The cap keeps a bar from passing 100, which FinishBool tests for exactly: 95 + 5 and
        // 87.5 + 12.5 both end at 100.
        SetBar(option, std::min(slider->value() + o.step, 100.0f));
    }
    ++SelectedPlanNum;
    GameObject* const templates[] = {SelectedIconTemplate_1.get(), SelectedIconTemplate_2.get(),
                                     SelectedIconTemplate_3.get(), SelectedIconTemplate_4.get()};
    // The icon number starts at 1 and the array at 0. A missing template is only logged by
    // CreateSelectedIcon, and the pick still counts.
    CreateSelectedIcon(templates[o.icon - 1]);
    // The sums add up over the evening. Plan1_1 twice, then Plan4_2 and Plan3_1, gives A3 -4, A4
    // 4, B1 20 and C3 10.
    Plan_A3Change += o.sums.a3;
    Plan_A4Change += o.sums.a4;
    Plan_B1Change += o.sums.b1;
    Plan_B2Change += o.sums.b2;
    Plan_B5Change += o.sums.b5;
    Plan_C3Change += o.sums.c3;
    Plan_C4Change += o.sums.c4;
    Plan_C2Change += o.sums.c2;
    Plan_C1Change += o.sums.c1;
}

// From here to Plan4_4 each method passes its row in kOptions: Plan1_1 to Plan1_12 are rows 0 to
// 11, Plan2_1 to Plan2_4 rows 12 to 15, Plan3_1 and Plan3_2 rows 16 and 17, and Plan4_1 to Plan4_4
// rows 18 to 21.
void PlanWindowsManager::Plan1_1() {
    Pick(0);
}
void PlanWindowsManager::Plan1_2() {
    Pick(1);
}
void PlanWindowsManager::Plan1_3() {
    Pick(2);
}
void PlanWindowsManager::Plan1_4() {
    Pick(3);
}
void PlanWindowsManager::Plan1_5() {
    Pick(4);
}
void PlanWindowsManager::Plan1_6() {
    Pick(5);
}
void PlanWindowsManager::Plan1_7() {
    Pick(6);
}
void PlanWindowsManager::Plan1_8() {
    Pick(7);
}
void PlanWindowsManager::Plan1_9() {
    Pick(8);
}
void PlanWindowsManager::Plan1_10() {
    Pick(9);
}
void PlanWindowsManager::Plan1_11() {
    Pick(10);
}
void PlanWindowsManager::Plan1_12() {
    Pick(11);
}
void PlanWindowsManager::Plan2_1() {
    Pick(12);
}
void PlanWindowsManager::Plan2_2() {
    Pick(13);
}
void PlanWindowsManager::Plan2_3() {
    Pick(14);
}
void PlanWindowsManager::Plan2_4() {
    Pick(15);
}
void PlanWindowsManager::Plan3_1() {
    Pick(16);
}
void PlanWindowsManager::Plan3_2() {
    Pick(17);
}
void PlanWindowsManager::Plan4_1() {
    Pick(18);
}
void PlanWindowsManager::Plan4_2() {
    Pick(19);
}
void PlanWindowsManager::Plan4_3() {
    Pick(20);
}
void PlanWindowsManager::Plan4_4() {
    Pick(21);
}

void PlanWindowsManager::CreateSelectedIcon(GameObject* iconTemplate) {
    if (!iconTemplate || !SelectedIcon) {
        engine::Log::Error("PlanWindowsManager.CreateSelectedIcon: 缺少图标模板或容器");
        return;
    }
    GameObject* icon = engine::Instantiate(iconTemplate, SelectedIcon.get());
    icon->SetActive(true);
    // UnsubscribeAll_Plan clears the evening's icons by this name, so the two strings must stay
    // the same.
    icon->tag = "SelectedIcon";
}

// ---- Tabs ----

void PlanWindowsManager::ShowTab(int tab) {
    // The tab number starts at 0. Exactly one list is shown, and its button is disabled while the
    // other three can be pressed; buttons that are not set are skipped.
    engine::Ref<engine::Button>* buttons[] = {&Btn_Tabs1, &Btn_Tabs2, &Btn_Tabs3, &Btn_Tabs4};
    engine::Ref<GameObject>* lists[] = {&Tabs1_Options, &Tabs2_Options, &Tabs3_Options, &Tabs4_Options};
    for (int i = 0; i < 4; ++i) {
        if (*buttons[i]) (*buttons[i])->interactable = i != tab;
        game::SetShown(*lists[i], i == tab);
    }
}

void PlanWindowsManager::BtnInteractableControl_1() {
    ShowTab(0);
}
void PlanWindowsManager::BtnInteractableControl_2() {
    ShowTab(1);
}
void PlanWindowsManager::BtnInteractableControl_3() {
    ShowTab(2);
}
void PlanWindowsManager::BtnInteractableControl_4() {
    ShowTab(3);
}

// ---- Option state ----

void PlanWindowsManager::初始化熬夜选项() {
    // The bars are filled from the saved fields first, because Pick continues from the slider's
    // value and not from the field.
    for (int i = 0; i < kOptionCount; ++i)
        if (kOptions[i].step > 0) SetBar(i, this->*kOptions[i].progress);
    // The string holds name:state pairs, for example "Plan1_1:false;Plan1_2:true;", which hides
    // the first option and shows the second. Options it does not mention keep the visibility they
    // already have.
    for (const std::string& item : engine::utf8::SplitNonEmpty(用于判断哪条熬夜选项激活, ";")) {
        if (engine::utf8::Trim(item).empty()) continue;
        const auto parts = engine::utf8::Split(item, ":");
        const bool visible = parts.size() > 1 && parts[1] == "true";
        // The pair does not say which tab the option belongs to, so all four lists are searched
        // for the name.
        for (auto* list : {&Tabs1_Options, &Tabs2_Options, &Tabs3_Options, &Tabs4_Options}) {
            if (!*list) continue;
            for (const auto& child : (*list)->children())
                if (child->name == parts[0]) child->SetActive(visible);
        }
    }
}

void PlanWindowsManager::RebuildOptionState() {
    // Writes the string that 初始化熬夜选项 reads. It uses activeSelf, so options in a tab that is
    // currently hidden still record their own state.
    用于判断哪条熬夜选项激活.clear();
    for (auto* list : {&Tabs1_Options, &Tabs2_Options, &Tabs3_Options, &Tabs4_Options}) {
        if (!*list) continue;
        for (const auto& child : (*list)->children()) {
            // An object already marked as destroyed can still be in the child list and must not
            // enter the saved string.
            if (child->isDestroyed()) continue;
            用于判断哪条熬夜选项激活 += child->name + ":" + (child->activeSelf() ? "true" : "false") + ";";
        }
    }
}

// ---- Confirmation ----

void PlanWindowsManager::ConfirmPlan() {
    NPC_Manager::Instance()->NPC_Collider2D_SetFalse();
    // The handler is added at each confirmation and removed again in UnsubscribeAll_Plan. Without
    // that removal, the second evening would apply its sums twice.
    ConfirmPlanEvent.AddListener(this, [this] { ConfirmPlanOwnHandler(); });
    ConfirmPlanEvent.Invoke();
    // Has to come before UnsubscribeAll_Plan, which zeroes the pick count that chooses the sleep
    // line.
    win10InformationShow();
    UnsubscribeAll_Plan();
    // Runs after the event, since FinishBool may just have hidden an option and shown its
    // successor.
    RebuildOptionState();
    if (GameObject* summary = A2_SceneObjectManager::Instance()->WINDOWS_10_NextRoundReturn.get()) {
        engine::Button* next = nullptr;
        if (summary->transform().childCount() > 1) {
            engine::Transform* bottom = summary->transform().GetChild(1);
            if (bottom->childCount() > 1)
                next = bottom->GetChild(1)->gameObject()->GetComponent<engine::Button>();
        }
        if (next) {
            // Clearing first keeps a single handler on the button, however many evenings have been
            // confirmed.
            next->onClick.RemoveAllListeners();
            next->onClick.AddListener(this, [this] { ShowRoundStatistics(); });
        } else {
            engine::Log::Error("PlanWindowsManager: 夜晚总结缺少下一步按钮");
        }
    }
    // A confirmed evening is over: the plan window and its confirm panel close, so the plan cannot
    // be applied a second time.
    game::SetShown(WINDOWS_9_Plan, false);
    game::SetShown(ConfirmPanel, false);
    Ui_Manager::Instance()->BoolActiveNPCcollider();
}

// Applies the evening in a fixed order: task progress and furniture effects, the summed changes,
// the sliders copied into the progress fields, and last the full options. The FinishBool calls
// judge the fields, so the copy has to come before them.
void PlanWindowsManager::ConfirmPlanOwnHandler() {
    TaskManager::Instance()->修改任务数据并检测是否完成任务("25", 1);
    JiajuFunctionManager::Instance()->家具功能生效_Home();
    // All nine sums go out in one string, zeros included. The evening traced in Pick begins
    // "A3:-4;A4:4;B1:20;B2:0;" and so on through C4.
    const std::string sums = "A3:" + std::to_string(Plan_A3Change) + ";A4:" + std::to_string(Plan_A4Change) +
                             ";B1:" + std::to_string(Plan_B1Change) + ";B2:" + std::to_string(Plan_B2Change) +
                             ";B5:" + std::to_string(Plan_B5Change) + ";C1:" + std::to_string(Plan_C1Change) +
                             ";C2:" + std::to_string(Plan_C2Change) + ";C3:" + std::to_string(Plan_C3Change) +
                             ";C4:" + std::to_string(Plan_C4Change) + ";";
    ValueManager::Instance()->属性变更整合封装函数("WIN10", sums);
    for (int i = 0; i < kOptionCount; ++i) {
        // Options without a bar have no slider to read, so their fields stay unchanged.
        if (kOptions[i].step <= 0) continue;
        GameObject* o = PhoneManager::Instance()->FindDeepChild(PlanOptionsParent.get(), kOptions[i].name);
        // If the option or its slider cannot be found, the field keeps the value from the previous
        // confirmation.
        if (!o || o->transform().childCount() < 3) continue;
        if (auto* slider = o->transform().GetChild(2)->gameObject()->GetComponent<engine::Slider>())
            this->*kOptions[i].progress = slider->value();
    }
    // Every option with a bar needs a call in this list; one left out would stay at 100 and be
    // refused from then on.
    FinishBool1_1();
    FinishBool1_2();
    FinishBool1_3();
    FinishBool1_5();
    FinishBool1_6();
    FinishBool1_7();
    FinishBool1_9();
    FinishBool1_10();
    FinishBool1_11();
    FinishBool2_1();
    FinishBool2_2();
    FinishBool2_3();
    FinishBool2_4();
    FinishBool4_3();
    FinishBool4_4();
}

void PlanWindowsManager::FinishBool(int option) {
    const PlanOption& o = kOptions[option];
    float& progress = this->*o.progress;
    GameObject* obj = PhoneManager::Instance()->FindDeepChild(PlanOptionsParent.get(), o.name);
    // The visibility test keeps finished options from firing again. Chain and Favour leave
    // progress at 100 but hide the option, so on later evenings it stops here and its successor or
    // effect is not triggered twice.
    if (progress != 100 || !obj || !obj->activeSelf()) return;
    switch (o.full) {
        case Full::Chain:
            obj->SetActive(false);
            if (GameObject* next = PhoneManager::Instance()->FindDeepChild(PlanOptionsParent.get(), o.next))
                next->SetActive(true);
            break;
        case Full::Favour:
            obj->SetActive(false);
            // For Favour rows the next field holds an effect such as "XiaohuaF:5;", in the same
            // key:value form as the evening's sums.
            ValueManager::Instance()->属性变更整合封装函数("WIN10", o.next);
            break;
        case Full::Reset:
            // Only the field is cleared; UnsubscribeAll_Plan then redraws the bar from it, which
            // makes the option available again.
            progress = 0;
            break;
        case Full::LateSnack: {
            progress = 0;
            A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
            const int round = RoundManager::Instance()->Round;
            // The count begins at 0 after a gap. If the snack is taken in round 10 but not in
            // round 9, rounds 11 to 13 bring the count to 1, 2 and 3, and round 14 makes it 4,
            // which passes the test below on the fifth evening in a row.
            if (round == store->上次吃螺蛳粉回合数 + 1) {
                ++store->连续睡前吃螺蛳粉次数;
                if (store->连续睡前吃螺蛳粉次数 > 3)
                    AchievementManagement::Instance()->修改成就进度并检查是否达成成就(9, 1);
            } else {
                store->连续睡前吃螺蛳粉次数 = 0;
            }
            // Stored after the comparison, which needs the previous round's value.
            store->上次吃螺蛳粉回合数 = round;
            break;
        }
        case Full::None:
            break;
    }
}

// These methods find their row by name, so unlike the Plan methods they do not depend on the table
// order.
void PlanWindowsManager::FinishBool1_1() {
    FinishBool(IndexOf("Plan1_1"));
}
void PlanWindowsManager::FinishBool1_2() {
    FinishBool(IndexOf("Plan1_2"));
}
void PlanWindowsManager::FinishBool1_3() {
    FinishBool(IndexOf("Plan1_3"));
}
void PlanWindowsManager::FinishBool1_5() {
    FinishBool(IndexOf("Plan1_5"));
}
void PlanWindowsManager::FinishBool1_6() {
    FinishBool(IndexOf("Plan1_6"));
}
void PlanWindowsManager::FinishBool1_7() {
    FinishBool(IndexOf("Plan1_7"));
}
void PlanWindowsManager::FinishBool1_9() {
    FinishBool(IndexOf("Plan1_9"));
}
void PlanWindowsManager::FinishBool1_10() {
    FinishBool(IndexOf("Plan1_10"));
}
void PlanWindowsManager::FinishBool1_11() {
    FinishBool(IndexOf("Plan1_11"));
}
void PlanWindowsManager::FinishBool2_1() {
    FinishBool(IndexOf("Plan2_1"));
}
void PlanWindowsManager::FinishBool2_2() {
    FinishBool(IndexOf("Plan2_2"));
}
void PlanWindowsManager::FinishBool2_3() {
    FinishBool(IndexOf("Plan2_3"));
}
void PlanWindowsManager::FinishBool2_4() {
    FinishBool(IndexOf("Plan2_4"));
}
void PlanWindowsManager::FinishBool4_3() {
    FinishBool(IndexOf("Plan4_3"));
}
void PlanWindowsManager::FinishBool4_4() {
    FinishBool(IndexOf("Plan4_4"));
}

// Returns the window to an empty evening. It must follow the confirmation event, because the
// handler reads the sums and the sliders that are overwritten here.
void PlanWindowsManager::UnsubscribeAll_Plan() {
    SelectedPlanNum = 0;
    Plan_A3Change = Plan_A4Change = Plan_B1Change = Plan_B2Change = Plan_B5Change = 0;
    Plan_C3Change = Plan_C4Change = Plan_C2Change = Plan_C1Change = 0;
    // Redrawing from the fields carries resets over to the sliders: Plan4_4 goes from 100 back to
    // 0 and can be picked the next evening.
    for (int i = 0; i < kOptionCount; ++i)
        if (kOptions[i].step > 0) SetBar(i, this->*kOptions[i].progress);
    A2_SceneObjectManager::Instance()->DestroySceneObject("SelectedIcon");
    // Drops every listener of the event, not just the manager's own, so any other must be added
    // again before the next confirmation.
    ConfirmPlanEvent.RemoveAllListeners();
}

void PlanWindowsManager::win10InformationShow() {
    // An evening with at least one pick draws from the late lines, one without from the early
    // lines. The range bounds are written out by hand for four and three entries, so they have to
    // change along with the tables.
    const SleepLine& line = SelectedPlanNum != 0 ? kLateLines[engine::Random::Range(1, 5) - 1]
                                                 : kEarlyLines[engine::Random::Range(1, 4) - 1];
    Ui_Manager* ui = Ui_Manager::Instance();
    // Both references are optional, and the summary window opens even when the picture or the text
    // is not set.
    if (ui->win10_iamge) ui->win10_iamge->sprite = ui->*line.picture;
    if (ui->win10_Text) ui->win10_Text->text = line.text;
    game::SetShown(A2_SceneObjectManager::Instance()->WINDOWS_10_NextRoundReturn, true);
}

// ---- Night summary ----

void PlanWindowsManager::WIN10_ValueShow(const std::string& ValueIndex, int value) {
    // A value that did not change gets no row.
    if (value == 0) return;
    GameObject* rowTemplate = A2_SceneObjectManager::Instance()->WINDOWS_2_Return_ValueChangeShow.get();
    if (!rowTemplate || !WINDOWS_10_ValueShowPanel) {
        engine::Log::Error("PlanWindowsManager.WIN10_ValueShow: 缺少数值行模板或夜晚总结容器");
        return;
    }
    GameObject* row = engine::Instantiate(rowTemplate, WINDOWS_10_ValueShowPanel.get());
    row->SetActive(true);
    GameObject* labelObject = row->FindChild("Text (Legacy)");
    engine::Text* label = labelObject ? labelObject->GetComponent<engine::Text>() : nullptr;
    engine::Image* icon = nullptr;
    if (row->transform().childCount() > 1)
        icon = row->transform().GetChild(1)->gameObject()->GetComponent<engine::Image>();
    const bool gain = value > 0;
    if (gain) {
        // Gains move to the front, so the latest gain is shown first and losses come after the
        // gains.
        row->transform().SetAsFirstSibling();
    } else {
        row->transform().SetSiblingIndex(50);
    }
    if (label) label->color = gain ? kGainColour : kLossColour;
    for (const Win10Label& entry : kWin10Labels) {
        if (ValueIndex != entry.key) continue;
        const char* text = gain ? entry.gain : entry.loss;
        if (!text) return;
        if (icon) icon->sprite = entry.icon();
        // The suffix follows the number: StaffOrderTime with 3 becomes "员工订单进度 +3天".
        if (label) label->text = text + std::to_string(value) + entry.suffix;
        return;
    }
}

void PlanWindowsManager::clearValueChangeWIN10() {
    if (!WINDOWS_10_ValueShowPanel) return;
    // The rows are collected before any is destroyed, so the loop over the children does not
    // depend on whether Destroy changes that list.
    std::vector<GameObject*> rows;
    for (const auto& child : WINDOWS_10_ValueShowPanel->children())
        if (!child->isDestroyed()) rows.push_back(child.get());
    for (GameObject* r : rows) engine::Destroy(r);
}

// ---- Round statistics ----

void PlanWindowsManager::ShowRoundStatistics() {
    Ui_Manager* ui = Ui_Manager::Instance();
    // The window is opened first and filled afterwards. Each section below is skipped by itself if
    // its container is missing, so the others still get their numbers.
    ui->Show_WINDOWS_19();
    GameObject* window = ui->WINDOWS_19.get();
    if (!window) {
        engine::Log::Error("PlanWindowsManager: 缺少回合统计窗口 WINDOWS_19");
        return;
    }
    ValueManager* v = ValueManager::Instance();
    if (GameObject* gains = window->FindChild("自动布局1")) {
        for (const StatRow& s : kStatRows) {
            GameObject* row = gains->FindChild(s.row);
            const int value = v->*s.value;
            if (engine::Text* t = ChildText(row, 2)) t->text = std::to_string(value);
            // The row's second child appears only when the value changed in this round; the number
            // itself is written even when it is 0.
            ShowChild(row, 1, value != 0);
        }
    }
    if (GameObject* cash = window->FindChild("自动布局2")) {
        GameObject* earned = cash->FindChild("赚取现金");
        if (engine::Text* t = ChildText(earned, 1)) t->text = std::to_string(v->现金回合增量);
        ShowChild(earned, 2, v->现金回合增量 != 0);
        const int round = RoundManager::Instance()->Round;
        // Guards against division by zero in round 0. Integer division drops the remainder, so
        // 1000 earned by round 3 shows 333.
        const int average = round == 0 ? 0 : v->累积赚钱总量 / round;
        if (engine::Text* t = ChildText(cash->FindChild("平均每回合赚取现金"), 1))
            t->text = std::to_string(average);
        if (engine::Text* t = ChildText(cash->FindChild("累积赚取现金"), 1))
            t->text = std::to_string(v->累积赚钱总量);
    }
    if (GameObject* nextObject = window->FindChild("Btn_Next")) {
        if (auto* next = nextObject->GetComponent<engine::Button>()) {
            // The window can be opened every round, so old handlers are removed before a new one
            // is added.
            next->onClick.RemoveAllListeners();
            next->onClick.AddListener([] {
                ValueManager* values = ValueManager::Instance();
                // The increments are cleared on the button press, after the player has seen them.
                // 累积赚钱总量 is not in the list and keeps growing over the whole game.
                for (int ValueManager::*field : kRoundIncrements) values->*field = 0;
            });
        }
    }
}
