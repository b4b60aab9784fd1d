// The civil-service exam site of the home computer: practice, mock exams, registration, the
// written exam's score and the interview's settlement.
#include <algorithm>
#include <cmath>

#include "game/SceneHelpers.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/RoundManager.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/core/save_manager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogManager.h"
#include "game/story/DialogueSystemManagerNew.h"

namespace {

// Labels are scene references that may be unset; a missing one is skipped so the game logic around
// it still runs.
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
void Toast(const std::string& text) { GlobalPromptManagger::Instance()->CreateGlobalPrompt(text); }
std::string Num(int n) { return std::to_string(n); }

DialogueSystemManagerNew* Trees() { return DialogueSystemManagerNew::Instance(); }

// Without a save_manager the step still completes in memory; only the write to data1 is skipped
// and logged.
void SaveAutosave() {
    if (save_manager* saver = save_manager::Instance())
        saver->es3存档("data1");
    else
        engine::Log::Error("ComputerPanelManager: save_manager 未注册, data1 未存档");
}

bool Employed() { return ComputerPanelManager::Instance()->判断你是否已入职的变量 != 0; }

// Month and day carry no leading zeros. NewsOncePerDay compares this text with 新闻时间 for exact
// equality, so both have to keep the same format.
std::string Today() {
    const RoundManager* r = RoundManager::Instance();
    return Num(r->Year) + "年" + Num(r->Mon) + "月" + Num(r->Day) + "日";
}

}  // namespace

// A news kind of the exam goes out once a day, and never to a civil servant. The phone files the
// record a moment after the call, so what was sent but not filed yet counts too.
void ComputerPanelManager::NewsOncePerDay(int kind, const std::string& title) {
    if (Employed()) return;
    PhoneManager* phone = PhoneManager::Instance();
    const std::string today = Today();
    // The title has to equal the one filed for this kind. If they differ, only newsSent_ holds a
    // repeat back, and that list is not saved.
    for (const 新闻信息数据& n : phone->新闻信息DataListT)
        if (n.新闻标题 == title && n.新闻时间 == today) return;
    const std::string sent = title + "|" + today;
    if (std::find(newsSent_.begin(), newsSent_.end(), sent) != newsSent_.end()) return;
    newsSent_.push_back(sent);
    phone->CreateNews(kind);
}

namespace {

constexpr const char* kTips[8] = {
    "考公的路上或许会遇到许多挑战，但每一个努力的日子都是在为成功积累力量。相信自己，坚持下去！",
    "公务员考试是一条通往理想的道路，只要你付出了努力，时间会给予你最好的回报。",
    "科学的复习计划和稳步的进展是成功的关键。每一天的小进步，都会让你离目标更近一步。",
    "考公路上有许多与你一样努力奋斗的人，互相鼓励，共同前进，你的努力不会孤立无援。",
    "再坚持一下，胜利就在不远的前方。保持耐心与毅力，你一定会看到梦想成真的那一刻！",
    "备考过程中或许会感到疲惫，但每一天的努力都在为你未来的成功添砖加瓦，继续加油！",
    "每一个备考的夜晚，都是你为未来打拼的足迹。尽管艰辛，但一切都是为了更好的未来。",
    "心中的梦想是你最强的动力源泉，脚下的每一步努力都会让你离梦想更近一步。",
};

// Answer factor, health and mood of one online practice, answers 1 (best) to 5.
struct PracticeAnswer {
    float factor;
    int health, mood;
};
constexpr PracticeAnswer kPractice[5] = {{1.3f, -1, -2}, {1.2f, -1, -2}, {1.0f, -1, -3}, {0.8f, -2, -3}, {0.7f, -2, -4}};
constexpr float kMockFactor[5] = {1.5f, 1.3f, 1.0f, 0.8f, 0.6f};

// One tier of the mock exam, by the mastered count.
struct MockTier {
    int from;  // mastered questions at least
    DialogRow row;
    int drawMin, drawMax;  // both included
    int k;
    int stamina, health, mood;
    bool administration;
};
// Ordered from the highest threshold down, because 模拟考试结果 takes the first row the mastered count
// reaches. With the 300 row first, a count of 6000 would get the lowest tier. Below 300 no row
// matches.
constexpr MockTier kMockTiers[] = {
    {6000, 1033001_row, 100, 149, 2, -35, -1, -1, true},
    {3000, 1032001_row, 160, 199, 10, -25, -2, -2, true},
    {1000, 1031001_row, 120, 159, 3, -25, -3, -3, false},
    {300, 1030001_row, 100, 139, 3, -25, -4, -3, false},
};

// Indexed by 做题熟练度, 0 to 5. Raising 做题熟练度上限 above 5 needs more rows here and a wider range check
// in 做题结果.
constexpr DialogRow kProficiencyRows[6] = {1022001_row, 1023001_row, 1024001_row,
                                           1025001_row, 1026001_row, 1027001_row};

// An unset or unknown choice gives 0, and since 面试成绩结算 multiplies the two factors, one such value
// brings the whole interview mark to 0.
float PostureFactor(int v) {
    switch (v) {
        case 1: return 1.0f;
        case 2: return 0.9f;
        case 3: return 0.8f;
        default: return 0.0f;
    }
}

}  // namespace

// Each binding looks the manager up when it is called instead of keeping a pointer, so a tree
// reaches the instance current at that moment. The strings are the names the trees use: renaming a
// member here is harmless, changing its string breaks the tree that refers to it.
void ComputerPanelManager::RegisterTreeBindings(engine::TreeBindings& b) {
    auto pc = [] { return ComputerPanelManager::Instance(); };
    b.AddMethodInt("做题结果", [pc](int a) { pc()->做题结果(a); });
    b.AddMethodInt("模拟考试结果", [pc](int a) { pc()->模拟考试结果(a); });
    // b is captured by reference because this helper runs only within this method; the getter and
    // setter are kept by the bindings, so they copy pc and the member pointer.
    auto field = [&b, pc](const char* name, int ComputerPanelManager::*member) {
        b.AddIntField(
            name, [pc, member] { return pc()->*member; }, [pc, member](int v) { pc()->*member = v; });
    };
    field("判断是否已考试的变量", &ComputerPanelManager::判断是否已考试的变量);
    field("判断是否已面试", &ComputerPanelManager::判断是否已面试);
    field("面试坐姿", &ComputerPanelManager::面试坐姿);
    field("面试进门细节", &ComputerPanelManager::面试进门细节);
    field("面试出成绩时间", &ComputerPanelManager::面试出成绩时间);
    field("面试时间", &ComputerPanelManager::面试时间);
    // The job's trees: hiring and the work days.
    field("判断你是否已入职的变量", &ComputerPanelManager::判断你是否已入职的变量);
    field("职称级别", &ComputerPanelManager::职称级别);
    // This counter lives on A2_SceneObjectManager, not on this class. 申请升职结果 waits until it is -1.
    b.AddIntField(
        "展示升职气泡的回合计数", [] { return A2_SceneObjectManager::Instance()->展示升职气泡的回合计数; },
        [](int v) { A2_SceneObjectManager::Instance()->展示升职气泡的回合计数 = v; });
    b.AddMethod("更新福利待遇显示的函数", [pc] { pc()->更新福利待遇显示的函数(); });
    b.AddMethodString("上班属性变更", [](const std::string& effect) {
        ValueManager::Instance()->属性变更整合封装函数("WIN2", effect);
        Ui_Manager::Instance()->Show_WINDOWS_2_Return();
    });
}

// Computes what would be forgotten, without deducting it. Each 考公题视频模拟辅助资料 in effect keeps 90% of
// the loss: 1000 mastered at a coefficient of 0.25 gives 250, and two aids make it 250 x 0.81 =
// 202.5, cut to 202.
void ComputerPanelManager::RefreshForgetAmount() {
    const float share = 自遗忘题量系数 * static_cast<float>(已掌握题量);
    自遗忘题量 = engine::TruncToInt(std::pow(0.9, 考公题视频模拟辅助资料生效数量) * static_cast<double>(share));
}

// The cost grows by 10 with each practice counted: 15 at none, 25 after one, 35 after two.
void ComputerPanelManager::RefreshPracticeCost() {
    在线做题体力消耗 = 每日在线做题次数 * 10 + 15;
    SetText(在线做题体力消耗文本, "(" + Num(在线做题体力消耗) + "体力,递增)");
}

void ComputerPanelManager::考公万事屋界面每日更新内容() {
    SetText(小贴士文本, kTips[engine::Random::Range(1, 9) - 1]);
    RefreshPracticeCost();
    // The deduction uses the amount worked out earlier, the one the player was shown, so it has to
    // come before the new coefficient is drawn and RefreshForgetAmount replaces it. The flag is
    // cleared so that one request deducts once.
    if (是否扣除自遗忘题量) {
        是否扣除自遗忘题量 = false;
        已掌握题量 = std::max(0, 已掌握题量 - 自遗忘题量);
    }
    自遗忘题量系数 = engine::Random::Range(0.25f, 0.3f);
    RefreshForgetAmount();
    // Proficiency drops a level only if no practice or mock exam set the keep flag since the last
    // update. Clearing the flag before this call would cost a level every time.
    做题熟练度更新_模块函数("-");
    用于判断熟练度是否保持的值 = 0;
    每日在线做题次数 = 0;
    每日模拟考试次数 = 0;
    // Runs before the score steps, since an opening registration hides the query button and resets
    // its hint, while 出考公成绩 and 面试成绩结算 may then show their own result there.
    考公万事屋面板数据更新的函数();
    if (是否已出考公成绩 == 0) {
        是否已出考公成绩 = 1;
        出考公成绩();
    }
    // The interview settlement reads 笔试成绩, so it follows the written result. It sets 入职时间 to 2,
    // and the contact step below acts at 1, so a pass and the contact message do not fall in the
    // same update.
    面试成绩结算();
    入职负责人微信联系();
    是否已出考公成绩 = 0;
}

// Redraws the labels without the forgetting, the new coefficient or the counter resets of the
// daily update; repeating those on a load would charge the player twice for one round.
void ComputerPanelManager::考公万事屋界面显示刷新() {
    SetText(小贴士文本, kTips[engine::Random::Range(1, 9) - 1]);
    SetText(在线做题体力消耗文本, "(" + Num(在线做题体力消耗) + "体力,递增)");
    考公万事屋面板数据更新的函数();
}

// Moves one level at a time and stays between 0 and 做题熟练度上限. Any other argument changes nothing.
void ComputerPanelManager::做题熟练度更新_模块函数(const std::string& 加或减) {
    if (加或减 == "+") {
        if (做题熟练度 < 做题熟练度上限) ++做题熟练度;
    } else if (加或减 == "-") {
        if (做题熟练度 > 0 && 用于判断熟练度是否保持的值 == 0) --做题熟练度;
    }
}

void ComputerPanelManager::考公万事屋面板数据更新的函数() {
    SetText(已掌握题量文本, Num(已掌握题量));
    SetText(自遗忘题量文本, Num(自遗忘题量));
    SetText(在线做题次数文本, " ");
    SetText(在线做题体力消耗文本, "(" + Num(在线做题体力消耗) + "体力,递增)");
    SetText(模拟考试次数文本, "今日" + Num(每日模拟考试次数) + "/" + Num(每日模拟考试次数上限) + "次");
    更新面板报名信息和报名按钮功能();
}

// Derives the registration phase from the cooldown C and the countdown D. Up to 4, C is still
// waiting; at 5 registration opens; above 5 the phase follows D until it reaches 0. Neither
// counter is advanced here, only set when a phase starts. The method also runs after each practice
// and mock exam, so it must bear repeating: the first-time flags and NewsOncePerDay keep tasks and
// news from being issued again.
void ComputerPanelManager::更新面板报名信息和报名按钮功能() {
    int& C = 考公报名冷却回合数;
    int& D = 考公报名持续时间和笔试回合数;
    const int R = 判断是否已报名的变量;
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // This text is fixed with D as it was on entry, whereas the lambda below reads D when called.
    // That is why the C == 5 branch, which changes D, builds its own registered text.
    const std::string examStartsIn = "<color=red>" + Num(D - 1) + "回合</color>后开始考试";
    auto open = [&] { return "现在<color=red>可报名</color>线下笔试,<color=red>" + Num(D - 1) + "回合</color>后结束报名"; };

    if (C <= 4) {
        SetText(报名考公时间文本, "<color=red>" + Num(5 - C) + "回合</color>后可报名线下笔试");
        报考按钮_模块函数("未到时间");
        return;
    }
    if (store->是否首次报名考试 == 0) {
        store->是否首次报名考试 = 1;
        TaskManager::Instance()->创建任务("11");
    }
    // Opening round: D = 3 gives the player two rounds to register, which both texts show as D -
    // 1.
    if (C == 5) {
        D = 3;
        SetText(成绩查询提示文本, "本轮考试成绩还无法查询成绩");
        game::SetShown(成绩查询按钮, false);
        if (R == 1) SetText(报名考公时间文本, "<color=red>" + Num(D - 1) + "回合</color>后开始考试");
        if (R == 0) SetText(报名考公时间文本, open());
        报考按钮_模块函数("报名时间");
        NewsOncePerDay(18, "公务员考试-报名正式开始");
        return;
    }
    bool cycleOver = false;
    if (R == 1) {
        SetText(报名考公时间文本, examStartsIn);
        // Exam day for a registered player. The early return leaves the button's listener as it
        // was and keeps the cycle from being closed.
        if (D == 1) {
            SetText(报名考公时间文本, "考公线下笔试<color=red>正在进行中</color>,请广大考生准时前往【高级中学-教室】进行考试");
            NewsOncePerDay(15, "全国公务员考试,笔试今天正式开始");
            if (store->是否首次前往考场 == 0) {
                store->是否首次前往考场 = 1;
                TaskManager::Instance()->创建任务("12");
            }
            return;
        }
        cycleOver = D <= 0;
    } else if (R == 0) {
        SetText(报名考公时间文本, open());
        报考按钮_模块函数("报名时间");
        // An unregistered player can no longer sign up on exam day, so the listener set just above
        // is replaced by the refusal.
        if (D == 1) {
            SetText(报名考公时间文本, "考公线下笔试<color=red>正在进行中</color>");
            报考按钮_模块函数("未到时间");
            return;
        }
        cycleOver = D <= 0;
    }
    if (!cycleOver) return;
    // Starts the next cooldown: with C at -2 the waiting branch shows 5 - (-2) = 7 rounds, the
    // number in the text below. Change the two together.
    C = -2;
    SetText(报名考公时间文本, "本次线下笔试已经结束,<color=red>7回合</color>后可进行下一次考试报名");
    报考按钮_模块函数("未到时间");
}

void ComputerPanelManager::报考按钮_模块函数(const std::string& 模式) {
    // An unknown mode leaves before the listeners are touched, so the button keeps its present
    // action.
    if (模式 != "未到时间" && 模式 != "报名时间") return;
    if (!考公报名按钮) {
        engine::Log::Warning("ComputerPanelManager: 缺少 考公报名按钮");
        return;
    }
    // The panel update calls this again and again. Without removing the old listener, one click
    // would run every action added so far.
    考公报名按钮->onClick.RemoveAllListeners();
    if (模式 == "未到时间") {
        考公报名按钮->onClick.AddListener([] { Toast("似乎还没到报名时间"); });
        return;
    }
    考公报名按钮->onClick.AddListener([] {
        ComputerPanelManager* pc = ComputerPanelManager::Instance();
        // The visit counts for task 11 before any refusal below, so a player who may not register
        // still advances it.
        TaskManager::Instance()->修改任务数据并检测是否完成任务("11", 1);
        if (pc->判断你是否已入职的变量 != 0) {
            Toast("你已经是公务员了呢");
            return;
        }
        if (pc->判断是否已报名的变量 != 0) {
            Toast("你已经报过名了,记得到时前往【高级中学-教室】进行考试哦");
            return;
        }
        // 辞退结算工资 sets the countdown to 10 on dismissal; 0 means no ban is running.
        if (pc->辞退计时 >= 1 && pc->辞退计时 <= 10) {
            Toast("被辞退的10回合内不得再参与公务员考试呢");
            return;
        }
        DialogManager::Instance()->Play(1045001_row);
        // Marks and progress flags of the previous attempt are cleared, or the score panel would
        // go on showing the old result during the new one.
        pc->总成绩 = pc->笔试成绩 = pc->面试成绩 = 0;
        pc->判断是否已考试的变量 = pc->判断是否已面试 = pc->判断是否面试成功 = 0;
        SetText(pc->报名考公时间文本, "<color=red>" + Num(pc->考公报名持续时间和笔试回合数 - 1) + "回合</color>后开始考试");
        pc->判断是否已报名的变量 = 1;
    });
}

// Only checks and opens the dialogue tree. The gain and the stamina charge follow when the tree
// calls 做题结果 with the chosen answer.
void ComputerPanelManager::在线做题按钮() {
    if (Employed()) {
        Toast("你已经是一名公务员了,不需要做题了");
        return;
    }
    if (ValueManager::Instance()->currentA2Value < 在线做题体力消耗) {
        Toast("太累了,不想肝题了");
        return;
    }
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    if (store->是否首次在线做题 == 0) {
        store->是否首次在线做题 = 1;
        TaskManager::Instance()->修改任务数据并检测是否完成任务("10", 1);
    }
    DialogueSystemManagerNew::StartTree(Trees()->全局对话Controller.get(), "在线做题");
}

// Settles one practice. An answer outside 1 to 5 yields no questions and costs nothing, yet the
// attempt is still counted and proficiency still rises.
void ComputerPanelManager::做题结果(int 答案) {
    // The upper bound is exclusive: 60 to 79.
    const int r = engine::Random::Range(60, 80);
    if (答案 >= 1 && 答案 <= 5) {
        const PracticeAnswer& a = kPractice[答案 - 1];
        const float m = 考公万事屋会员影响系数;
        const float books = 1.0f + 0.03f * static_cast<float>(一本通生效数量);
        const float base = static_cast<float>(r + 3 * 做题熟练度);
        const float tips = 1.0f + 0.05f * static_cast<float>(乒乓球路人指导的考公学习法);
        const float x = ((books * base) * tips);
        // With r = 70 and proficiency 2 the base is 76; without books, tips or membership, answer
        // 1 gives 76 x 1.3 = 98.8, cut to 98. Each book adds 3% and each level of tips 5%.
        const int gain = engine::TruncToInt((m * x) * a.factor);
        已掌握题量 = engine::SaturatingAdd(已掌握题量, gain);
        ValueManager* values = ValueManager::Instance();
        values->WIN2_ValueShow("已掌握题量", gain);
        // Charged before the count goes up, so the player pays the price that was on display; the
        // dearer one applies from the next practice.
        values->ChangeValue("WIN2", "A2", -在线做题体力消耗);
        values->ChangeValue("WIN2", "A3", a.health);
        values->ChangeValue("WIN2", "A4", a.mood);
        Ui_Manager::Instance()->Show_WINDOWS_2_Return();
    }
    每日在线做题次数 += 1;
    RefreshForgetAmount();
    RefreshPracticeCost();
    考公万事屋面板数据更新的函数();
    用于判断熟练度是否保持的值 = 1;
    // Raised before the dialogue is picked, so the row played below matches the new level: going
    // from 0 to 1 plays the second row.
    做题熟练度更新_模块函数("+");
    SaveAutosave();
    if (做题熟练度 >= 0 && 做题熟练度 <= 5)
        DialogManager::Instance()->Play(kProficiencyRows[做题熟练度]);
    else
        DialogManager::Instance()->Showdialogrow_R();
}

void ComputerPanelManager::模拟考试按钮() {
    if (Employed()) {
        Toast("你已经是一名公务员了,不需要再模拟考试了");
        return;
    }
    if (ValueManager::Instance()->currentA2Value < 25) {
        Toast("太疲惫了,这个状态模拟考试效果一定不佳吧");
        return;
    }
    if (每日模拟考试次数 >= 每日模拟考试次数上限) {
        DialogManager::Instance()->Play(1028001_row);
        return;
    }
    // The same 300 is the lowest threshold in kMockTiers, so the tree opens only when a tier
    // exists for the result.
    if (已掌握题量 >= 300)
        DialogueSystemManagerNew::StartTree(Trees()->全局对话Controller.get(), "模拟考试");
    else
        DialogManager::Instance()->Play(1029001_row);
}

// Picks the tier at once but applies the gain and costs only when the tier's dialogue calls back.
// An unknown answer counts with a factor of 1.0.
void ComputerPanelManager::模拟考试结果(int 答案) {
    const float f = 答案 >= 1 && 答案 <= 5 ? kMockFactor[答案 - 1] : 1.0f;
    if (已掌握题量 < 300) return;
    const MockTier* tier = nullptr;
    for (const MockTier& t : kMockTiers)
        if (已掌握题量 >= t.from) {
            tier = &t;
            break;
        }
    if (!tier) return;
    const MockTier t = *tier;
    // The callback may run after this component is gone, so it holds a Ref and checks it; the tier
    // is copied by value for the same reason of lifetime.
    engine::Ref<ComputerPanelManager> self(this);
    DialogManager::Instance()->Play(t.row, [self, t, f] {
        if (!self) return;
        ComputerPanelManager* pc = self.get();
        const int r = engine::Random::Range(t.drawMin, t.drawMax + 1);
        // Example for 1000 mastered questions: a draw of 140 at proficiency 4 is 140 + 3 x 4 =
        // 152, and answer 2 makes it 197.6, cut to 197.
        const int gain = engine::TruncToInt(f * static_cast<float>(r + t.k * pc->做题熟练度));
        pc->已掌握题量 = engine::SaturatingAdd(pc->已掌握题量, gain);
        ValueManager* values = ValueManager::Instance();
        values->WIN2_ValueShow("已掌握题量", gain);
        values->ChangeValue("WIN2", "A2", t.stamina);
        values->ChangeValue("WIN2", "A3", t.health);
        values->ChangeValue("WIN2", "A4", t.mood);
        // Uses the mastered count with this gain already in it: 3400 adds 68.
        if (t.administration) values->ChangeValue("WIN2", "B2", pc->已掌握题量 / 50);
        Ui_Manager::Instance()->Show_WINDOWS_2_Return();
        pc->每日模拟考试次数 += 1;
        pc->考公万事屋面板数据更新的函数();
        pc->用于判断熟练度是否保持的值 = 1;
        pc->做题熟练度更新_模块函数("+");
    });
}

// Acts at two points of the 出成绩时间 countdown: at 3 it shows the waiting hint, at 1 it publishes the
// written mark. Other values do nothing.
void ComputerPanelManager::出考公成绩() {
    if (出成绩时间 == 3) {
        SetText(成绩查询提示文本, "已完成考试,成绩公布需要2回合左右,静静等待吧");
        return;
    }
    if (出成绩时间 != 1) return;
    TaskManager* tasks = TaskManager::Instance();
    tasks->修改任务数据并检测是否完成任务("32", 1);
    tasks->创建任务("33");
    if (是否已生成出成绩通知 == 0 && !Employed()) {
        PhoneManager::Instance()->CreateNews(16);
        是否已生成出成绩通知 = 1;
    }
    game::SetShown(成绩查询按钮, true);
    SetText(成绩查询提示文本, "现在可查询<color=red>笔试成绩");
    // Starts the interview countdown; 面试成绩结算 settles when it has come down to 3.
    面试时间 = 7;
    const int a = engine::Random::Range(0, 11);
    const int d = engine::Random::Range(25, 35);
    const int q = 已掌握题量 / d;
    // The mastered count is divided by 25 to 34, capped at 100 and lowered by 0 to 10. With 2400
    // questions, d = 30 and a = 5, that is 80 - 5 = 75, just the pass mark. A quotient below 21
    // gets a random 5 to 20 instead.
    笔试成绩 = q >= 21 ? std::min(q, 100) - a : engine::Random::Range(5, 21);
    判断是否已报名的变量 = 0;
    SaveAutosave();
}

// Settles the interview in the one round where it has been attended and the countdown stands at 3.
void ComputerPanelManager::面试成绩结算() {
    if (判断是否已面试 != 1 || 面试时间 != 3) return;
    SetText(成绩查询提示文本, "现在可查询<color=red>总成绩");
    if (!Employed()) PhoneManager::Instance()->CreateNews(17);
    const float e = PostureFactor(面试进门细节);
    const float s = PostureFactor(面试坐姿);
    // With B2 at 2500 and a written mark of 80 the base is 50 + 40 = 90. Factors of 1.0 and 0.8
    // make the interview mark 72, and the total 36 + 40 = 76 passes. Each half is rounded down on
    // its own, so marks of 75 and 75 total 74.
    const int base = std::clamp(ValueManager::Instance()->currentB2Value / 50 + 笔试成绩 / 2, 0, 100);
    面试成绩 = engine::TruncToInt(e * (s * static_cast<float>(base)));
    总成绩 = 面试成绩 / 2 + 笔试成绩 / 2;
    if (总成绩 >= 75) {
        判断是否面试成功 = 1;
        入职时间 = 2;
        TaskManager::Instance()->创建任务("37");
    }
    更新成绩显示面板();
    if (笔试成绩 >= 90 && 面试成绩 >= 90) AchievementManagement::Instance()->修改成就进度并检查是否达成成就(22, 1);
    SaveAutosave();
}

// Opening the result counts for task 33, and so does the call from 面试成绩结算. An interview mark of 0
// is shown as not yet announced.
void ComputerPanelManager::更新成绩显示面板() {
    TaskManager::Instance()->修改任务数据并检测是否完成任务("33", 1);
    SetText(笔试成绩文本, Num(笔试成绩));
    SetText(面试成绩文本, 面试成绩 == 0 ? "待公示" : Num(面试成绩));
    SetText(总成绩文本, 面试成绩 == 0 ? "待公示" : Num(总成绩));
    // Tested first because a failed written exam rules out the interview, whatever the interview
    // flags hold.
    if (笔试成绩 < 75) {
        SetText(成绩显示面板补充说明文本, "您的笔试成绩低于75分，没有获得面试机会，下期考试继续努力吧");
    } else if (判断是否已面试 == 0) {
        SetText(成绩显示面板补充说明文本,
                "您的笔试成绩满足面试要求但还未参加面试,记得参与面试哦,不要逾期了\n(从笔试成绩公示当天起算,2回合之后在政务中心开始面试)");
    } else if (判断是否已面试 == 1 && 面试出成绩时间 >= 1) {
        SetText(成绩显示面板补充说明文本, "以上是您的成绩,面试结果还未到公示日期,请等待公示后查看");
    } else if (判断是否已面试 == 1 && 面试出成绩时间 == 0) {
        SetText(成绩显示面板补充说明文本,
                判断是否面试成功 == 1
                    ? "恭喜,您在本轮公务员考试总成绩已通过录用线！1回合后系统将会通过微信安排负责人接引您入职"
                    : "很遗憾,您的面试成绩不理想,总成绩未达到录用线,下期考试继续努力吧");
    }
}

void ComputerPanelManager::入职负责人微信联系() {
    if (入职时间 != 1) return;
    TaskManager::Instance()->创建任务("38");
    PhoneManager* phone = PhoneManager::Instance();
    if (!phone->ChatFriend_入职负责人) {
        phone->ChatFriend_入职负责人 = phone->AddNewFriend("单位领导", "入职负责人好友列表消息绿点",
                                                           phone->ChatFriendHeadImage_入职负责人,
                                                           phone->ChatMessagePanel_入职负责人);
        // The friend object can be absent while the name is already in the list, so the list is
        // searched first to avoid a second entry.
        bool listed = false;
        for (const auto& f : phone->好友名称DataListT) listed = listed || f.好友名称 == "单位领导";
        if (!listed) phone->Add好友名称Data("单位领导");
    }
    phone->CreateChatMessage(
        phone->ChatFriend_入职负责人.get(), "入职负责人好友列表消息绿点", phone->ChatFriendHeadImage_入职负责人,
        phone->ChatMessagePanel_入职负责人.get(),
        "同志你好,你的公务员考试已经顺利通过,现可在政务中心办理入职,<color=red>限时1个月(10回合)内</color>,过期将视作放弃岗位,请悉知。\n（到达政务中心后，前往【空闲岗位】等待入职）");
}
