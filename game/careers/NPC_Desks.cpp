// The three desks of the civil-service job at the government centre.
#include <algorithm>

#include "game/careers/ComputerPanelManager.h"
#include "game/careers/NPC_Shengzhicheng.h"
#include "game/careers/NPC_VacantPositions.h"
#include "game/careers/NPC_YourPositions.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/DialogManager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "game/SceneHelpers.h"
#include "game/town/TownKit.h"

namespace {

void Toast(const std::string& text) { GlobalPromptManagger::Instance()->CreateGlobalPrompt(text); }
// Promotion passes this function uncalled to Require, so employment is read when the condition is
// tested, not when the option is built.
bool Employed() { return ComputerPanelManager::Instance()->判断你是否已入职的变量 == 1; }
constexpr const char* kAlreadyHired = "你已经入职了,去【你的岗位】上班吧";

}  // namespace

// ---- Vacant post ----

void NPC_VacantPositions::Awake() { _instance = this; }

// The desks read the pointer themselves: an interface element over them does not block the press.
void NPC_VacantPositions::Update() {
    NPC_Manager::Instance()->PointTouchTest(activationDistance, gameObject(), {"NPC_空闲岗位"},
                                            [this] { 入职的函数(); });
}

// Works as a gate with three exits: an employed player gets a toast, one without a passed
// interview gets a dialogue row, and otherwise the row's callback puts the hiring button into the
// window. Hiring itself is left to the 入职 dialogue tree.
void NPC_VacantPositions::入职的函数() {
    // The desk stays until the next round's placement: a second hiring in that round is refused.
    if (Employed()) {
        Toast(kAlreadyHired);
        return;
    }
    if (ComputerPanelManager::Instance()->判断是否面试成功 != 1) {
        DialogManager::Instance()->Play(1053001_row);
        return;
    }
    DialogManager::Instance()->Play(1055001_row, [] {
        NPC_Manager* npcs = NPC_Manager::Instance();
        npcs->NPC_Collider2D_SetFalse();
        npcs->WINDOWS_2_Active_ButtonHide();
        npc::FillButton("button1", {.title = "现在入职",
                                    .outcomes = {[] {
                                        // Employment is tested again at the press, since the check
                                        // at the top of the method ran before the dialogue row and
                                        // may be out of date by now.
                                        if (Employed()) {
                                            Toast(kAlreadyHired);
                                            return;
                                        }
                                        DialogueSystemManagerNew::StartTree(
                                            DialogueSystemManagerNew::Instance()->全局对话Controller.get(), "入职");
                                    }}});
    });
}

// ---- Own desk ----

void NPC_YourPositions::Awake() { _instance = this; }

void NPC_YourPositions::Update() {
    NPC_Manager::Instance()->PointTouchTest(activationDistance, gameObject(), {"NPC_你的岗位"},
                                            [this] { 你的岗位函数(); });
}

// Each full 200 points of administration take one off the stamina cost, held between 10 and 40.
// Integer division drops the rest: 199 still costs 40, 1000 costs 35, and from 6000 on the cost
// stays at 10.
int NPC_YourPositions::WorkCost(int administration) { return std::clamp(40 - administration / 200, 10, 40); }

void NPC_YourPositions::你的岗位函数() {
    ComputerPanelManager* pc = ComputerPanelManager::Instance();
    // The cost and both attendance counts are read once and captured by value, so the label, the
    // conditions and the later charge use the same numbers while the window is open.
    const int c = WorkCost(ValueManager::Instance()->currentB2Value);
    const int d = pc->本月已上班打卡次数;
    const int q = pc->本月需上班打卡次数;
    // The outcome may run after this method has returned, so it holds a Ref and tests it before
    // calling 正常上班 instead of relying on a bare this.
    engine::Ref<NPC_YourPositions> self(this);

    npc::Option work{
        .title = "日常上班\n(" + std::to_string(d) + "/" + std::to_string(q) + "回合)",
        .cost = "体力:-" + std::to_string(c) + ";健康:-3;心情:-5;",
        .gain = "已上班回合数+1 行政++++:;",
        .conditions = {npc::Require([] { return ComputerPanelManager::Instance()->今天是否已上班 == 0; }, "已经下班了呢"),
                       npc::Require([d, q] { return d < q; }, "这个月的班已经上够了,你也该放松放松了"),
                       npc::StaminaAtLeast(c, "你有点累,没状态上班了")},
        .outcomes = {[self, c] {
            ComputerPanelManager* pc = ComputerPanelManager::Instance();
            TaskManager::Instance()->修改任务数据并检测是否完成任务("39", 1);
            NPC_Manager::Instance()->CloseWindow2();
            // The shift is counted and the day marked before the roll, so a good, a bad and an
            // ordinary shift all use up the attendance. The mark also makes the option's first
            // condition refuse a second shift.
            pc->本月已上班打卡次数 += 1;
            pc->今天是否已上班 = 1;
            // Only the stamina part of the displayed price is charged here: a cost of 35 gives
            // "A2:-35;". For an ordinary shift, 正常上班 applies the health and mood losses.
            ValueManager::Instance()->属性变更整合封装函数("WIN2", "A2:-" + std::to_string(c) + ";");
            // The draw runs from 1 to 100: 1 to 40 is an ordinary shift, 41 to 70 the smooth one
            // and 71 to 100 the bad one, so 40, 30 and 30 percent.
            const int n = engine::Random::Range(1, 101);
            DialogueSystemManagerNew* trees = DialogueSystemManagerNew::Instance();
            if (n <= 40) {
                if (self) self->正常上班();
            } else if (n <= 70) {
                DialogueSystemManagerNew::StartTree(trees->政务中心工作对话树Controller.get(), "工作特别顺利");
            } else {
                DialogueSystemManagerNew::StartTree(trees->政务中心工作对话树Controller.get(), "工作诸事不顺");
            }
        }},
    };
    // This option has nothing to refuse: its condition is constantly true and the refusal action
    // is empty.
    npc::Option rules{
        .title = "单位规定",
        .cost = "点击查看详细:;",
        .gain = ":;",
        .conditions = {npc::Condition{[] { return true; }, [] {}}},
        .outcomes = {[] {
            NPC_Manager::Instance()->CloseWindow2();
            Ui_Manager* ui = Ui_Manager::Instance();
            game::SetShown(ui->WINDOWS_15_单位规定, true);
            ui->BoolActiveNPCcollider();
        }},
    };
    npc::ShowOptions({work, rules});
}

// The 100 points of B2 feed back into WorkCost. Two ordinary shifts add 200 points and so make
// later shifts one stamina cheaper, until the floor of 10 is reached.
void NPC_YourPositions::正常上班() {
    ValueManager::Instance()->属性变更整合封装函数("WIN2", "B2:100;A3:-3;A4:-5;");
    static constexpr DialogRow kRows[3] = {1056001_row, 1057001_row, 1058001_row};
    DialogManager::Instance()->Play(kRows[engine::Random::Range(1, 4) - 1],
                                    [] { Ui_Manager::Instance()->Show_WINDOWS_2_Return(); });
}

// ---- Promotion desk ----

void NPC_Shengzhicheng::Awake() { _instance = this; }

void NPC_Shengzhicheng::Update() {
    NPC_Manager::Instance()->检测射线点击气泡(activationDistance, gameObject(), "NPC_升职称", [this] { 申请升职(); });
}

void NPC_Shengzhicheng::申请升职() {
    ComputerPanelManager* pc = ComputerPanelManager::Instance();
    // The rate is recalculated before the button is filled, because the label below copies the
    // number into its text and does not follow later changes.
    pc->计算升职通过率();
    // The task advances when the desk is opened, whether or not an application can be submitted.
    TaskManager::Instance()->修改任务数据并检测是否完成任务("40", 1);
    npc::FillButton(
        "button1",
        {.title = "提交升职申请\n(每5回合可申请一次)",
         .cost = "当前通过率 " + std::to_string(pc->当前升职称通过率) + "%:;",
         .gain = "通过率受行政、魅力、声望影响:;",
         // Only a civil servant has a title to be promoted in.
         .conditions = {npc::Require(Employed, "你还没有入职呢,考上公务员再来吧"),
                        npc::Require([] { return ComputerPanelManager::Instance()->职称级别 < 3; }, "已经达到最高职称级别"),
                        npc::Require([] { return ComputerPanelManager::Instance()->是否提交升职申请 == 0; },
                                     "你已经提交过申请了,将在1-2回合出结果")},
         .outcomes = {[] {
             // Submitting only raises the flag; no result is drawn and the title stays as it is.
             // The flag is what the last condition tests, so a second application is refused until
             // it is cleared.
             ComputerPanelManager::Instance()->是否提交升职申请 = 1;
             DialogManager::Instance()->Play(1220001_row);
         }}});
}
