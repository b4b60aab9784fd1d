/*
 * Drives the in-game computer: the player's own design projects, the sale of finished works, the
 * commercial order board, equipment bonuses and the membership display of the exam site. Saved
 * fields hold the state and labels mirror it, but list items also serve as storage: sales figures
 * are read back from their labels. Start rebuilds the screens from the restored fields, and button
 * handlers then change fields first and widgets after. New list items are clones of a template
 * that are filled a moment later through Later, so the delayed callbacks check that their item
 * still exists.
 */
#include "game/careers/ComputerPanelManager.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "game/SceneHelpers.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

using engine::GameObject;

// These strings are shown to the player, stored in the save and compared to choose rules, so
// rewording one would stop existing projects and orders from matching their size.
constexpr const char* kSmall = "小型项目";
constexpr const char* kMedium = "中型项目";
constexpr const char* kLarge = "大型项目";
// Work items are stacked under the list by hand, this far apart.
constexpr float kWorkItemStep = 150;

// A missing label is skipped silently, so the logic keeps working when a panel lacks one of its
// texts.
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
void SetPressable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}

void Toast(const std::string& text) { GlobalPromptManagger::Instance()->CreateGlobalPrompt(text); }

void PlayRow(DialogRow row, const std::string& mark = "") { DialogManager::Instance()->Play(row, nullptr, mark); }

// The value window waits for the dialogue's end event, so changes applied before the call are
// presented after the dialogue instead of on top of it.
void OpenValueWindowAtDialogEnd() {
    DialogManager::Instance()->DialogR_EndEvent.Subscribe([] { Ui_Manager::Instance()->Show_WINDOWS_2_Return(); });
}

// The callback runs after the calling method has returned. Whatever it needs must be captured by
// value or as a Ref, because locals are gone and the list item may have been destroyed.
void Later(ComputerPanelManager* owner, std::function<void()> fn) { game::Later(owner, 0.01f, std::move(fn)); }

// Searches the item's whole subtree by name, so the label may sit at any depth. Null means that
// either the object or its Text component is absent.
engine::Text* LabelOf(GameObject* item, const std::string& name) {
    GameObject* o = PhoneManager::FindDeepChild(item, name);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}
void SetLabel(GameObject* item, const std::string& name, const std::string& text) {
    if (engine::Text* t = LabelOf(item, name)) t->text = text;
}
// A missing label and a text that is not a number both read as 0, so callers cannot tell them
// apart from a real zero.
int ReadLabel(GameObject* item, const std::string& name) {
    engine::Text* t = LabelOf(item, name);
    if (!t) return 0;
    return engine::ParseInt(t->text).value_or(0);
}
std::string ReadText(GameObject* item, const std::string& name) {
    engine::Text* t = LabelOf(item, name);
    return t ? t->text : std::string();
}

// Progress target, art gate and price hint of a size; null for an unknown size.
struct ProjectSize {
    const char* name;
    int target;
    // Least art value needed to start a project of this size; reaching it exactly is enough, and 0
    // admits everyone.
    int artGate;
    const char* priceHint;
};
// The target doubles with each size. At the basic 6 points per drawing pass, a small project takes
// 4 passes (6, 12, 18, then capped at 20), a medium one 7 and a large one 14.
constexpr ProjectSize kSizes[] = {
    {kSmall, 20, 0, "输入作品价格 (建议5~9)"},
    {kMedium, 40, 1000, "输入作品价格 (建议15~25)"},
    {kLarge, 80, 3000, "输入作品价格 (建议40~60)"},
};
// The match is exact. The result points into the constant table, so callers may keep it without
// owning it.
const ProjectSize* SizeOf(const std::string& name) {
    for (const auto& s : kSizes)
        if (name == s.name) return &s;
    return nullptr;
}

// Numbers are written bare, without units or captions, because ReadWorkItem parses the same labels
// back into a record. Both functions must use the same child names.
void FillWorkItem(GameObject* item, const PersonalUiWorkData& d) {
    SetLabel(item, "NameText", d.ProjectName);
    SetLabel(item, "ClassText", d.ProjectClass);
    SetLabel(item, "ScoreNum", std::to_string(d.ProjectScore));
    SetLabel(item, "LikesNum", std::to_string(d.ProjectLikes));
    SetLabel(item, "AlreadyCountedLikesNum", std::to_string(d.ProjectAlreadyLikes));
    SetLabel(item, "PriceNum", std::to_string(d.ProjectPrice));
    SetLabel(item, "SaleNum", std::to_string(d.ProjectSellNum));
    SetLabel(item, "AlreadyCountedSaleNum", std::to_string(d.ProjectAlreadySellNum));
    SetLabel(item, "IncomeNum", std::to_string(d.ProjectIncome));
}

PersonalUiWorkData ReadWorkItem(GameObject* item) {
    PersonalUiWorkData d;
    d.ProjectName = ReadText(item, "NameText");
    d.ProjectClass = ReadText(item, "ClassText");
    d.ProjectScore = ReadLabel(item, "ScoreNum");
    d.ProjectLikes = ReadLabel(item, "LikesNum");
    d.ProjectAlreadyLikes = ReadLabel(item, "AlreadyCountedLikesNum");
    d.ProjectPrice = ReadLabel(item, "PriceNum");
    d.ProjectSellNum = ReadLabel(item, "SaleNum");
    d.ProjectAlreadySellNum = ReadLabel(item, "AlreadyCountedSaleNum");
    d.ProjectIncome = ReadLabel(item, "IncomeNum");
    return d;
}

// A copy of the list's first child (its template), placed `step` below the one before it; the
// newest goes below the others. `what` names the list in the log when it has no template.
GameObject* CloneListItem(GameObject* list, float step, const char* what) {
    // An empty list has no template to copy. The null result tells callers to stop, as further
    // attempts would fail the same way.
    if (!list || list->children().empty()) {
        engine::Log::Error(std::string("ComputerPanelManager: ") + what);
        return nullptr;
    }
    // The template must remain the first child, since each copy and its position are derived from
    // it.
    GameObject* tpl = list->children().front().get();
    GameObject* item = engine::Instantiate(tpl, list);
    auto p = tpl->transform().anchoredPosition();
    // The child count already includes the template and the new clone, hence the 2. The first
    // clone gets offset 0 and lands on the template's own place; the third, with 4 children
    // present, lands 2 steps lower, 300 for works.
    p.y -= step * static_cast<float>(list->children().size() - 2);
    item->transform().setAnchoredPosition(p);
    return item;
}

GameObject* CloneWorkItem(GameObject* list) { return CloneListItem(list, kWorkItemStep, "作品列表缺少作品模板"); }

}  // namespace

// The string keys tie a value to the save, independently of the variable names. A changed key
// would no longer find the value that older saves hold under the old one.
void ComputerPanelManager::DeclareSavedFields(engine::SaveFields& f) {
    // Design side.
    f.Field("是否个人项目进行中", 是否个人项目进行中);
    f.Field("个人项目名称", 个人项目名称);
    f.Field("个人项目类型", 个人项目类型);
    f.Field("Score", Score);
    f.Field("Scheduled", Scheduled);
    f.Field("targetSchedule", targetSchedule);
    f.Field("画图消耗体力", 画图消耗体力);
    f.Field("改图消耗体力", 改图消耗体力);
    f.Field("LikesToC1Rate", LikesToC1Rate);
    f.Field("B1ToScore", B1ToScore);
    f.Field("设计通鉴生效数量", 设计通鉴生效数量);
    f.Field("设计通鉴效率", 设计通鉴效率);
    f.Field("电脑级别", 电脑级别);
    f.Field("手绘板级别", 手绘板级别);
    f.Field("专业设计真彩显示器是否生效", 专业设计真彩显示器是否生效);
    f.Field("专业设计真彩显示器影响系数", 专业设计真彩显示器影响系数);
    f.Field("设计师必备高效插件是否生效", 设计师必备高效插件是否生效);
    f.Field("设计师必备高效插件生效时间", 设计师必备高效插件生效时间);
    f.Field("设计师必备高效插件影响效果_体力消耗降低", 设计师必备高效插件影响效果_体力消耗降低);
    f.Field("设计师必备高效插件影响效果_进度加速", 设计师必备高效插件影响效果_进度加速);
    f.Field("设计师必备高效插件影响效果_评分提高系数", 设计师必备高效插件影响效果_评分提高系数);
    f.Field("工作室员工工作能力受插件影响系数", 工作室员工工作能力受插件影响系数);
    f.Field("工作室员工订单进度受插件影响值", 工作室员工订单进度受插件影响值);
    f.Field("All_Income", All_Income);
    // This list and the order list below are the sources from which Start recreates the visible
    // items, which are not saved themselves.
    f.Field("PersonalUiWorkDataListT", PersonalUiWorkDataListT);
    f.Field("订单数据存储ListT", 订单数据存储ListT);
    f.Field("ActiveOrderIndex", ActiveOrderIndex);
    f.Field("OrderedIndex", OrderedIndex);
    f.Field("OrderCurrentScore", OrderCurrentScore);
    f.Field("OrderTargetScore", OrderTargetScore);
    f.Field("OrderSchedule", OrderSchedule);
    f.Field("targetOrderSchedule", targetOrderSchedule);
    f.Field("OrderTime", OrderTime);
    f.Field("OrderTargetTime", OrderTargetTime);
    f.Field("_OrderTargetTime", _OrderTargetTime);
    f.Field("_OrderTargetScore", _OrderTargetScore);
    f.Field("result_OrderIncome", result_OrderIncome);
    // Saved so that numbering goes on rising after a load. Order records are looked up by number,
    // so a restart from zero could give two open orders the same one.
    f.Field("OrderNameNum", OrderNameNum);
    f.Field("已接订单编号", 已接订单编号);
    f.Field("已接订单报酬", 已接订单报酬);
    f.Field("已接订单类型", 已接订单类型);
    f.Field("玩游戏体力消耗", 玩游戏体力消耗);
    // Exam site.
    f.Field("会员持续时间", 会员持续时间);
    f.Field("考公万事屋会员影响系数", 考公万事屋会员影响系数);
    f.Field("每日模拟考试次数上限", 每日模拟考试次数上限);
    f.Field("每日模拟考试次数", 每日模拟考试次数);
    f.Field("已掌握题量", 已掌握题量);
    f.Field("自遗忘题量", 自遗忘题量);
    f.Field("自遗忘题量系数", 自遗忘题量系数);
    f.Field("是否扣除自遗忘题量", 是否扣除自遗忘题量);
    f.Field("每日在线做题次数", 每日在线做题次数);
    f.Field("在线做题体力消耗", 在线做题体力消耗);
    f.Field("每日在线做题次数上限", 每日在线做题次数上限);
    f.Field("做题熟练度", 做题熟练度);
    f.Field("做题熟练度上限", 做题熟练度上限);
    f.Field("用于判断熟练度是否保持的值", 用于判断熟练度是否保持的值);
    f.Field("一本通生效数量", 一本通生效数量);
    f.Field("考公题视频模拟辅助资料生效数量", 考公题视频模拟辅助资料生效数量);
    f.Field("乒乓球路人指导的考公学习法", 乒乓球路人指导的考公学习法);
    f.Field("考公报名冷却回合数", 考公报名冷却回合数);
    f.Field("考公报名持续时间和笔试回合数", 考公报名持续时间和笔试回合数);
    f.Field("判断是否已报名的变量", 判断是否已报名的变量);
    f.Field("判断是否已考试的变量", 判断是否已考试的变量);
    f.Field("出成绩时间", 出成绩时间);
    f.Field("是否已生成出成绩通知", 是否已生成出成绩通知);
    f.Field("是否已出考公成绩", 是否已出考公成绩);
    f.Field("考完试时已掌握题量", 考完试时已掌握题量);
    f.Field("笔试成绩", 笔试成绩);
    f.Field("面试时间", 面试时间);
    f.Field("面试坐姿", 面试坐姿);
    f.Field("面试进门细节", 面试进门细节);
    f.Field("判断是否已面试", 判断是否已面试);
    f.Field("面试出成绩时间", 面试出成绩时间);
    f.Field("面试成绩", 面试成绩);
    f.Field("总成绩", 总成绩);
    f.Field("判断是否面试成功", 判断是否面试成功);
    f.Field("入职时间", 入职时间);
    f.Field("是否通知前往考试", 是否通知前往考试);
    // Civil-service job.
    f.Field("判断你是否已入职的变量", 判断你是否已入职的变量);
    f.Field("今天是否已上班", 今天是否已上班);
    f.Field("本月已上班打卡次数", 本月已上班打卡次数);
    f.Field("本月需上班打卡次数", 本月需上班打卡次数);
    f.Field("请假次数", 请假次数);
    f.Field("连续旷工次数", 连续旷工次数);
    f.Field("今年累积旷工次数", 今年累积旷工次数);
    f.Field("职称级别", 职称级别);
    f.Field("是否升职", 是否升职);
    f.Field("公务员职称", 公务员职称);
    f.Field("公务员月薪", 公务员月薪);
    f.Field("绩效月薪", 绩效月薪);
    f.Field("住房补贴", 住房补贴);
    f.Field("购房优惠百分比", 购房优惠百分比);
    f.Field("当前升职称通过率", 当前升职称通过率);
    f.Field("是否提交升职申请", 是否提交升职申请);
    f.Field("辞退计时", 辞退计时);
    f.Field("是否被辞退过", 是否被辞退过);
    f.Field("林婉静是否入职", 林婉静是否入职);
}

// Publishes the instance and sets the base rates: both are divisors, 30 likes for one point of
// fame and 90 points of art for one point of score.
void ComputerPanelManager::Awake() {
    _instance = this;
    LikesToC1Rate = 30;
    B1ToScore = 90;
    game::SetShown(考公万事屋面板, false);
    做题熟练度上限 = 5;
    RegisterTreeBindings(engine::TreeBindings::Shared());
}

// Brings every widget in line with the restored fields. Panels are first put into their closed
// state, and running projects and orders then reopen the ones they need.
void ComputerPanelManager::Start() {
    // Covers a restored score that has reached the unlock threshold while the order board is still
    // locked. It is the same rule as in AddScoreAndInspire, but without the dialogue and the task
    // update.
    if (Score >= 500 && ActiveOrderIndex == 0) ActiveOrderIndex = 1;
    if (判断你是否已入职的变量 == 1 && 本月已上班打卡次数 < 本月需上班打卡次数) TaskManager::Instance()->创建任务("39");
    // The save is restored by now; the round's own exam steps ran before it was written.
    考公万事屋界面显示刷新();
    SetText(All_IncomeText, std::to_string(All_Income));
    game::SetShown(Ui_Manager::Instance()->WINDOWS_11_Computer, false);
    // The coefficient follows from the flag, so the saved number is replaced here. The plug-in's
    // coefficient is likewise recomputed by 更新设计插件生效期间的参数 further down.
    专业设计真彩显示器影响系数 = 专业设计真彩显示器是否生效 == 1 ? 1.1f : 1.0f;
    设计师必备高效插件影响效果_评分提高系数 = 设计师必备高效插件是否生效 == 1 ? 1.15f : 1.0f;
    设计通鉴效率 = 0.02f;
    // Hiding the template keeps it off the screen and also out of UpdateSaleAndIncome, which skips
    // inactive items.
    if (MyCreationAutolayout && !MyCreationAutolayout->children().empty())
        MyCreationAutolayout->children().front()->SetActive(false);
    // Must run before the order block below, which shows Panel_OrderUiWork again when an order is
    // in progress.
    for (const auto* panel : {&Panel_OrderUiWork, &Panel_Design_OrderProject, &Panel_Design, &考公万事屋面板,
                              &Panel_WeTeam, &我的作品面板, &成绩显示面板})
        game::SetShown(*panel, false);
    CreatePersonalUiWorkDataLooK();
    更新设计插件生效期间的参数();
    if (是否个人项目进行中 == 1) {
        SetText(ProjectNameText, 个人项目名称);
        SetText(ProjectNameText2, 个人项目名称);
        SetText(ProjectClassText, 个人项目类型);
        SetText(ScoreText, std::to_string(Score));
        SetText(ScheduleText, std::to_string(Scheduled) + "/" + std::to_string(targetSchedule));
        if (ScheduleSlider) {
            // The range is set before the value, so the restored progress is not applied against
            // the slider's previous maximum.
            ScheduleSlider->maxValue = static_cast<float>(targetSchedule);
            ScheduleSlider->setValue(static_cast<float>(Scheduled));
        }
        game::SetShown(Panel_NewProject, false);
        game::SetShown(Panel_UiWork, true);
        // The project was finished but not yet uploaded: offer the upload button in place of
        // drawing, as ShowProgressPictures does during play.
        if (Scheduled >= targetSchedule) {
            game::SetShown(Btn_Upload, true);
            game::SetShown(Btn_Painting, false);
        }
    }
    // Same restoration for a commercial order. All figures come from saved fields, as the order's
    // record left the board list when it was taken.
    if (OrderedIndex == 1) {
        game::SetShown(Panel_NullOrder, false);
        game::SetShown(Panel_OrderUiWork, true);
        SetText(OrderProjectNameText, 已接订单编号);
        SetText(OrderProjectNameText2, 已接订单编号);
        SetText(OrderProjectClassText, 已接订单类型);
        SetText(OrderCurrentScoreText, std::to_string(OrderCurrentScore));
        SetText(OrderTargetScoreText, std::to_string(OrderTargetScore));
        SetText(OrderScheduleText, std::to_string(OrderSchedule) + "/" + std::to_string(targetOrderSchedule));
        if (OrderScheduleSlider) {
            OrderScheduleSlider->maxValue = static_cast<float>(targetOrderSchedule);
            OrderScheduleSlider->setValue(static_cast<float>(OrderSchedule));
        }
        SetText(OrderGetText, std::to_string(已接订单报酬));
        SetText(OrderTimeText, std::to_string(OrderTime) + "/" + std::to_string(OrderTargetTime) + "回合");
        if (OrderSchedule >= targetOrderSchedule) {
            game::SetShown(Btn_OrderUpload, true);
            game::SetShown(Btn_OrderPainting, false);
        }
    }
    遍历并初始化设计角订单();
}

// Membership benefits are derived anew on each call from the remaining rounds, so no other code
// has to undo them when the membership runs out: the mock-exam limit falls from 2 to 1 and the
// factor from 1.2 to 1.
void ComputerPanelManager::Update() {
    const bool vip = 会员持续时间 > 0;
    每日模拟考试次数上限 = vip ? 2 : 1;
    考公万事屋会员影响系数 = vip ? 1.2f : 1.0f;
    SetText(会员名, vip ? "<color=red>VIP会员1688" : "普通会员168");
    if (会员头像) 会员头像->sprite = vip ? vip头像 : 普通头像;
    if (会员剩余时间展示) 会员剩余时间展示->SetActive(vip);
    // The countdown label is addressed as the first child of the badge, so the child order there
    // matters.
    if (vip && 会员剩余时间展示 && 会员剩余时间展示->transform().childCount() > 0)
        if (auto* t = 会员剩余时间展示->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>())
            t->text = "期限:" + std::to_string(会员持续时间) + "回合";
    应用升职();
}

// ---- New project ----

void ComputerPanelManager::Btn_InputProjectName_Next() {
    // First step of the new-project dialog: without a name the player stays on the name panel,
    // otherwise the size choice opens.
    if (!inputedText || inputedText->text.empty()) {
        Toast("请输入作品编号");
        return;
    }
    game::SetShown(InputNamePanel, false);
    game::SetShown(SelectProjectCalssPanel, true);
}

void ComputerPanelManager::Btn_SelectClass(const std::string& Class) {
    // The name is checked again because it is read from the input field only now, when the size is
    // chosen.
    const std::string name = inputedText ? inputedText->text : std::string();
    if (name.empty()) {
        Toast("请输入项目名称");
        return;
    }
    SetText(ProjectNameText, name);
    SetText(ProjectNameText2, name);
    SetText(ProjectClassText, Class);
    Score = 0;
    SetText(ScoreText, "0");
    Scheduled = 0;

    const ProjectSize* size = SizeOf(Class);
    if (!size) {
        engine::Log::Error("ComputerPanelManager.Btn_SelectClass: 未知的项目类型 " + Class);
        return;
    }
    // An art value equal to the gate passes: exactly 1000 is enough for a medium project, 999 is
    // not.
    if (ValueManager::Instance()->currentB1Value < size->artGate) {
        Toast("美术需要大于" + std::to_string(size->artGate));
        return;
    }
    // The saved name and type are written only after the size and art checks have passed, so a
    // refused choice does not replace them.
    个人项目名称 = name;
    个人项目类型 = Class;
    game::SetShown(SelectProjectClass, false);
    game::SetShown(Panel_NewProject, false);
    game::SetShown(Btn_NewProject, true);
    game::SetShown(Panel_UiWork, true);
    targetSchedule = size->target;
    SetText(PricePlaceholderText, size->priceHint);
    // Clears the price typed for the previous work, so it cannot be submitted again by accident
    // for this one.
    if (PriceInputedText) PriceInputedText->text.clear();

    SetText(ScheduleText, "0/" + std::to_string(targetSchedule));
    if (ScheduleSlider) {
        ScheduleSlider->maxValue = static_cast<float>(targetSchedule);
        ScheduleSlider->setValue(0);
    }
    // Makes Start and 打开UI设计面板 bring the player back to this project instead of the new-project
    // panel.
    是否个人项目进行中 = 1;
    // ShowProgressPictures only ever shows these pictures, so a new project has to hide the ones
    // left by the last.
    game::SetShown(个人作品_登录页进度可视化, false);
    game::SetShown(个人作品_首页进度可视化, false);
    game::SetShown(个人作品_个人中心进度可视化, false);
    game::SetShown(Btn_Painting, true);
    game::SetShown(Btn_Upload, false);
}

// ---- Drawing and revising ----

int ComputerPanelManager::ScoreGain(int r, const std::string& projectClass) const {
    const int art = ValueManager::Instance()->currentB1Value;
    // Integer division, so art adds only whole points: 899 gives 9 and 900 gives 10. A rate of 0
    // or less skips the bonus, which also avoids dividing by zero.
    const int base = r + (B1ToScore > 0 ? art / B1ToScore : 0);
    float v = static_cast<float>(base);
    // Each active guide adds its rate to one shared factor instead of compounding: 5 guides at
    // 0.02 give 1.1.
    if (设计通鉴生效数量 != 0) v = (设计通鉴效率 * static_cast<float>(设计通鉴生效数量) + 1.0f) * v;
    v = 专业设计真彩显示器影响系数 * v;
    v = 设计师必备高效插件影响效果_评分提高系数 * v;
    // Truncation happens before the size factor and again after it. A base of 70 with only the
    // plug-in's 1.15 gives 80.5, cut to 80; a medium project then yields 120 and a large one 240.
    const int a = engine::TruncToInt(v);
    if (projectClass == kMedium) return engine::TruncToInt(static_cast<float>(a) * 1.5f);
    if (projectClass == kLarge) return engine::TruncToInt(static_cast<float>(a) * 3.0f);
    return a;
}

// One picture appears per quarter of the target: for 40 these are 10, 20 and 30. The conditions
// are independent, so a pass that crosses two marks reveals both pictures.
void ComputerPanelManager::ShowProgressPictures() {
    const int q = targetSchedule / 4;
    if (Scheduled >= q) game::SetShown(个人作品_登录页进度可视化, true);
    if (Scheduled >= 2 * q) game::SetShown(个人作品_首页进度可视化, true);
    if (Scheduled >= 3 * q) game::SetShown(个人作品_个人中心进度可视化, true);
    if (Scheduled >= targetSchedule) {
        game::SetShown(Btn_Painting, false);
        game::SetShown(Btn_Upload, true);
    }
}

// Shared second half of drawing and revising: adds the score, charges the cost and picks the
// feedback. Callers check the player's energy beforehand, as nothing here refuses the action.
void ComputerPanelManager::AddScoreAndInspire(int drawMin, int drawMax, int cost, const char* inspiredText,
                                              const DialogRow rows[3]) {
    ValueManager* values = ValueManager::Instance();
    // The integer Range excludes its upper bound, so 1 is added to make drawMax reachable.
    const int gain = ScoreGain(engine::Random::Range(drawMin, drawMax + 1), ProjectClassText ? ProjectClassText->text : 个人项目类型);
    // Saturating, so a very long run of revisions stops at the integer limit instead of wrapping
    // to a negative score.
    Score = engine::SaturatingAdd(Score, gain);
    values->WIN2_ValueShow("Score", gain);
    SetText(ScoreText, std::to_string(Score));
    if (Score > 99999) AchievementManagement::Instance()->修改成就进度并检查是否达成成就(21, 1);

    // One of the five entries is 2, so about one pass in five is inspired. That branch costs one
    // point less of A4 and gives 20 instead of 10 for B1.
    if (A1_ScriptManager::Instance()->在传入的参数中随机一个("1;1;1;1;2;") == 2) {
        Ui_Manager* ui = Ui_Manager::Instance();
        ui->Show_WINDOWS_14();
        if (ui->WIN14_Image) ui->WIN14_Image->sprite = ui->个人作品_画图按钮_结果图片;
        SetText(ui->WIN14_Text, inspiredText);
        if (ui->WIN14_CloseBtn) {
            // The window is reused, so earlier listeners are dropped; otherwise every inspired
            // pass would add another handler to the same button.
            ui->WIN14_CloseBtn->onClick.RemoveAllListeners();
            ui->WIN14_CloseBtn->onClick.AddListener([] { Ui_Manager::Instance()->Show_WINDOWS_2_Return(); });
        }
        // The minus sign comes from negating the cost: 14 becomes "A2:-14;".
        values->属性变更整合封装函数("WIN2", "A2:" + std::to_string(-cost) + ";A3:-2;A4:-2;B1:20;");
    } else {
        PlayRow(rows[engine::Random::Range(1, 4) - 1]);
        values->属性变更整合封装函数("WIN2", "A2:" + std::to_string(-cost) + ";A3:-2;A4:-3;B1:10;");
        OpenValueWindowAtDialogEnd();
    }

    // The index doubles as a guard, so the dialogue and the progress of task 7 are triggered by
    // the first crossing of 500 only.
    if (Score >= 500 && ActiveOrderIndex == 0) {
        ActiveOrderIndex = 1;
        PlayRow(77_row);
        TaskManager::Instance()->修改任务数据并检测是否完成任务("7", 1);
    }
}

void ComputerPanelManager::Btn_Painting_Click() {
    // Energy equal to the cost is enough. The check comes before any change, so a refused click
    // leaves progress and tasks alone.
    if (ValueManager::Instance()->currentA2Value < 画图消耗体力) {
        Toast("没体力了");
        return;
    }
    TaskManager* tasks = TaskManager::Instance();
    tasks->修改任务数据并检测是否完成任务("6", 1);
    tasks->修改任务数据并检测是否完成任务("999035", 1);

    // A pass adds 6, or 8 with computer level 1, plus 2 while the plug-in runs. The cap trims the
    // last pass: steps of 8 towards 20 give 8, 16, 20.
    Scheduled += (电脑级别 == 1 ? 8 : 6) + 设计师必备高效插件影响效果_进度加速;
    if (Scheduled > targetSchedule) Scheduled = targetSchedule;
    SetText(ScheduleText, std::to_string(Scheduled) + "/" + std::to_string(targetSchedule));
    if (ScheduleSlider) ScheduleSlider->setValue(static_cast<float>(Scheduled));
    ShowProgressPictures();

    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // The stored flag lets this happen once. The task is created before AddScoreAndInspire because
    // the same click may already reach 500 points and advance task 7.
    if (Scheduled > 15 && store->首次个人作品进度满了 == 0) {
        store->首次个人作品进度满了 = 1;
        tasks->创建任务("7");
    }
    static constexpr DialogRow kRows[3] = {20043_row, 20045_row, 21045_row};
    AddScoreAndInspire(50, 99, 画图消耗体力,
                       "你在使用电脑绘制设计图时,灵感大发,快速完成绘图\n<color=red>(心情消耗降低1,美术额外提高了)",
                       kRows);
}

// Revising leaves progress alone, so it stays possible on a finished project and trades energy for
// score. Its roll of 90 to 179 is well above the 50 to 99 of a drawing pass.
void ComputerPanelManager::Btn_Revise_Click() {
    if (ValueManager::Instance()->currentA2Value < 改图消耗体力) {
        Toast("没体力了");
        return;
    }
    static constexpr DialogRow kRows[3] = {20047_row, 20049_row, 21049_row};
    AddScoreAndInspire(90, 179, 改图消耗体力,
                       "你在修改设计图时,灵感大发,快速完成了改图任务\n<color=red>(心情消耗降低1,美术额外提高了)",
                       kRows);
}

// ---- Upload ----

void ComputerPanelManager::SetPricePlaceholder() {
    if (const ProjectSize* size = SizeOf(ProjectClassText ? ProjectClassText->text : 个人项目类型))
        SetText(PricePlaceholderText, size->priceHint);
}

void ComputerPanelManager::Btn_Upload_Click() {
    SetPricePlaceholder();
    const std::string typed = PriceInputedText ? PriceInputedText->text : std::string();
    // Trimming makes an input of only spaces count as empty, so it gets the request for a price
    // and not the message about whole numbers.
    if (engine::utf8::Trim(typed).empty()) {
        Toast("请输入价格");
        return;
    }
    const std::optional<int> price = engine::ParseInt(typed);
    if (!price) {
        Toast("价格只能填整数");
        return;
    }
    // Zero is refused together with negative prices.
    if (*price <= 0) {
        Toast("价格不能为负数");
        return;
    }
    if (*price > kMaxWorkPrice) {
        Toast("价格不能超过" + std::to_string(kMaxWorkPrice));
        return;
    }

    // While event 12 is running, the usual dialogue is replaced by a one-in-four chance of a 1000
    // prize; in the other cases the upload passes without dialogue.
    if (EventAndStoryManager::Instance()->RandomEvent12Time <= 0) {
        PlayRow(engine::Random::Range(1, 3) == 1 ? 20051_row : 21051_row);
    } else if (engine::Random::Range(1, 5) == 1) {
        // Subscribed before the row is played, so the handler is already in place whenever the
        // dialogue ends.
        DialogManager::Instance()->DialogR_EndEvent.Subscribe([] {
            ValueManager::Instance()->ChangeValue("WIN2", "A1设计征集奖金", 1000);
            Ui_Manager::Instance()->Show_WINDOWS_2_Return();
        });
        PlayRow(21053_row, "概率事件");
    }

    if (inputedText) inputedText->text.clear();
    // Takes the name and size from the project labels, so clearing the input field just before
    // does not affect the new record.
    NewCreationData();
    game::SetShown(UploadPricePanel, false);
    game::SetShown(Panel_UiWork, false);
    game::SetShown(Panel_NewProject, true);
    是否个人项目进行中 = 0;
}

// Only the running flag and the typed name are dropped. Score and progress keep their old values
// until Btn_SelectClass resets them for the next project.
void ComputerPanelManager::DelectProject() {
    是否个人项目进行中 = 0;
    if (inputedText) inputedText->text.clear();
}

void ComputerPanelManager::AddPersonalUiWorkData(const std::string& name, const std::string& cls, int score,
                                                 int likes, int alreadyLikes, int price, int sellNum,
                                                 int alreadySellNum, int income) {
    PersonalUiWorkDataListT.push_back({name, cls, score, likes, alreadyLikes, price, sellNum, alreadySellNum, income});
}

// Adds an uploaded project to the list of works. The snapshot is taken at once, while showing,
// filling and recording the item happen in delayed callbacks.
void ComputerPanelManager::NewCreationData() {
    GameObject* item = CloneWorkItem(MyCreationAutolayout.get());
    if (!item) return;
    engine::Ref<GameObject> ref = item;
    Later(this, [ref] { game::SetShown(ref, true); });
    // The labels as they stand now: the next project may rename them before the fill runs.
    PersonalUiWorkData d;
    d.ProjectName = ProjectNameText ? ProjectNameText->text : 个人项目名称;
    d.ProjectClass = ProjectClassText ? ProjectClassText->text : 个人项目类型;
    d.ProjectScore = Score;
    d.ProjectPrice = PriceInputedText ? engine::ParseInt(PriceInputedText->text).value_or(0) : 0;
    Later(this, [this, ref, d] {
        if (!ref) return;
        FillWorkItem(ref.get(), d);
        // The record is read back from the item instead of copied from d, so the saved list holds
        // what the labels show, just as UpdateSaleAndIncome will later rebuild it.
        const PersonalUiWorkData r = ReadWorkItem(ref.get());
        AddPersonalUiWorkData(r.ProjectName, r.ProjectClass, r.ProjectScore, r.ProjectLikes, r.ProjectAlreadyLikes,
                              r.ProjectPrice, r.ProjectSellNum, r.ProjectAlreadySellNum, r.ProjectIncome);
    });
}

void ComputerPanelManager::CreatePersonalUiWorkDataLooK() {
    for (const PersonalUiWorkData& d : PersonalUiWorkDataListT) {
        GameObject* item = CloneWorkItem(MyCreationAutolayout.get());
        if (!item) return;
        engine::Ref<GameObject> ref = item;
        // The record is captured by value: the saved list may be cleared or may grow before the
        // callback runs, and a reference into it would then dangle.
        Later(this, [ref, d] {
            if (!ref) return;
            ref->SetActive(true);
            FillWorkItem(ref.get(), d);
        });
    }
}

// ---- Per-round sales ----

void ComputerPanelManager::UpdateSaleAndIncome() {
    // A list with fewer than two children holds at most the template, so there is nothing to sell
    // and the saved list is left as it is.
    if (!MyCreationAutolayout || MyCreationAutolayout->children().size() < 2) return;
    ValueManager* values = ValueManager::Instance();
    // The saved list is rebuilt from the item labels in the loop below, so for this step the
    // visible items are the authority.
    PersonalUiWorkDataListT.clear();
    int64_t likesTotal = 0, fameTotal = 0, unitsTotal = 0, amountTotal = 0;
    // Keeps the fame division below from dividing by zero if the rate is unset.
    const int rate = LikesToC1Rate > 0 ? LikesToC1Rate : 1;

    for (const auto& child : MyCreationAutolayout->children()) {
        GameObject* item = child.get();
        // Passes over the hidden template. An inactive item also gets no new record.
        if (!item->activeSelf()) continue;
        const int S = ReadLabel(item, "ScoreNum");
        const int P = ReadLabel(item, "PriceNum");
        const std::string cls = ReadText(item, "ClassText");
        int L = ReadLabel(item, "LikesNum");
        int N = ReadLabel(item, "SaleNum");

        SetLabel(item, "AlreadyCountedLikesNum", std::to_string(L));
        const int oldL = L;
        // Likes grow only while below an eighth of the score. For 8000 points that is 1000, with
        // 34 to 50 likes gained per call. Scores under 160 gain none, because the division yields
        // 0 even for d = 20.
        if (L < S / 8) {
            const int d = engine::Random::Range(20, 30);
            L += S / (8 * d);
        }
        SetLabel(item, "LikesNum", std::to_string(L));
        likesTotal += L - oldL;

        // Counts how many multiples of the rate were crossed. With a rate of 30, going from 55 to
        // 95 likes gives 3 - 1 = 2 points, so likes below a full multiple carry over to later
        // rounds.
        const int g = L / rate - oldL / rate;
        if (g >= 1) {
            values->currentC1Value += g;
            // The value was changed directly, so its display has to be refreshed by hand.
            values->UpdateValueText();
            fameTotal += g;
            values->名声回合增量 += g;
        }

        // Both terms fall from 1 towards 0 as the score rises. They lift the sale threshold from 1
        // towards 4 and the unit multiplier from 1 towards 11, with shrinking returns for very
        // high scores.
        const double f = std::exp(-8.517e-6 * S);
        const double h = std::exp(-2.0517e-5 * S);
        // A higher price widens the random draw and makes a sale less likely. Larger works
        // tolerate more: prices of 8, 24 and 60 for the three sizes all give a cap of 2.
        float cap = static_cast<float>(P) * 0.25f;
        if (cls == kMedium) cap = static_cast<float>(P) / 12.0f;
        if (cls == kLarge) cap = static_cast<float>(P) / 30.0f;
        const float x = engine::Random::Range(0.0f, cap);
        // The work's total earning potential. With art 6000 and score 2000 it is 3000, so at a
        // price of 10 sales stop once 300 units are sold.
        const float worth = (1.0f + static_cast<float>(values->currentB1Value) / 12000.0f) * static_cast<float>(S);
        // Computed in 64 bits, since price times units can exceed the range of int.
        const int64_t revenue = static_cast<int64_t>(P) * N;
        // Both conditions must hold: the price draw succeeds and past revenue is still below the
        // potential. A price of 4 on a small work gives a cap of 1, which the threshold always
        // meets.
        if ((1.0 - f) * 3.0 + 1.0 >= x && static_cast<double>(worth) > static_cast<double>(revenue)) {
            SetLabel(item, "AlreadyCountedSaleNum", std::to_string(N));
            // The 1 is added because the upper bound is exclusive, so the configured daily maximum
            // can be drawn.
            const int k = engine::Random::Range(minEveryDaySaleNum, maxEveryDaySaleNum + 1);
            const int sold = engine::TruncToInt(((1.0 - h) * 10.0 + 1.0) * k);
            N = engine::SaturatingAdd(N, sold);
            SetLabel(item, "SaleNum", std::to_string(N));
            // Income is recomputed from the total units, not accumulated, and clamped to int
            // because ReadWorkItem parses it as one.
            SetLabel(item, "IncomeNum",
                     std::to_string(engine::SaturateToInt(static_cast<double>(static_cast<int64_t>(P) * N))));
            const int64_t earned = static_cast<int64_t>(P) * sold;
            // The sum is formed in 64 bits and then clamped, so the withdrawable balance stops at
            // the int limit instead of overflowing.
            All_Income = engine::SaturateToInt(static_cast<double>(static_cast<int64_t>(All_Income) + earned));
            amountTotal += earned;
            unitsTotal += sold;
        }
        SetText(All_IncomeText, std::to_string(All_Income));
        // Comes after all label updates of this item, because the new record is taken from the
        // labels.
        const PersonalUiWorkData r = ReadWorkItem(item);
        AddPersonalUiWorkData(r.ProjectName, r.ProjectClass, r.ProjectScore, r.ProjectLikes, r.ProjectAlreadyLikes,
                              r.ProjectPrice, r.ProjectSellNum, r.ProjectAlreadySellNum, r.ProjectIncome);
    }

    Ui_Manager* ui = Ui_Manager::Instance();
    const bool any = likesTotal != 0 || fameTotal != 0 || unitsTotal != 0 || amountTotal != 0;
    // The report opens only if something changed and it is not open already; its texts are
    // refreshed below in either case.
    if (any && !(ui->WINDOWS_20 && ui->WINDOWS_20->activeSelf())) ui->Show_WINDOWS_20();
    GameObject* report = ui->WINDOWS_20.get();
    if (report && report->transform().childCount() > 0 && report->transform().GetChild(0)->childCount() > 0) {
        // The lines are found by position: the first child of the report's first child holds them
        // in the order likes, fame, units, amount.
        engine::Transform* box = report->transform().GetChild(0)->GetChild(0);
        const std::string texts[4] = {"收到点赞:" + std::to_string(likesTotal), "获得名声:" + std::to_string(fameTotal),
                                      "售出数量:" + std::to_string(unitsTotal),
                                      "总销售额:" + std::to_string(amountTotal)};
        for (int i = 0; i < 4 && i < box->childCount(); ++i)
            if (auto* t = box->GetChild(i)->gameObject()->GetComponent<engine::Text>()) t->text = texts[i];
    }
}

// Pays out the balance times the given factor, with the fraction cut off. The whole balance is
// cleared whatever the factor is: 1001 at 0.5 pays 500 and leaves 0.
void ComputerPanelManager::All_IncomeWithdraw(float 提现倍数) {
    const float t = static_cast<float>(All_Income) * 提现倍数;
    if (t == 0) {
        PlayRow(20069_row);
        return;
    }
    Toast("提现成功");
    PlayRow(t < 1000 ? 20063_row : t < 3000 ? 20065_row : 20067_row);
    ValueManager::Instance()->属性变更整合封装函数("WIN2", "A1:" + std::to_string(engine::TruncToInt(t)) + ";");
    All_Income = 0;
    SetText(All_IncomeText, "0");
}

// ---- Window tabs ----

void ComputerPanelManager::打开UI设计面板() {
    // The chosen tab is made unpressable and the other pressable, so the button states also show
    // which page is open.
    SetPressable(设计界面按钮1, false);
    SetPressable(设计界面按钮2, true);
    game::SetShown(个人设计作品面板, true);
    game::SetShown(商业订单设计作品面板, false);
    if (是否个人项目进行中 == 1) {
        game::SetShown(Panel_NewProject, false);
        game::SetShown(Panel_UiWork, true);
    }
}

void ComputerPanelManager::Btn_ProjectType1Void() {
    SetPressable(Btn_ProjectType1, false);
    SetPressable(Btn_ProjectType2, true);
}

void ComputerPanelManager::Btn_ProjectType2Void() {
    SetPressable(Btn_ProjectType2, false);
    SetPressable(Btn_ProjectType1, true);
    // Progress may have changed while the other tab was open, so the order page is redrawn on
    // entry.
    打开做单界面();
}

// Clamps the progress before drawing, so the text and the slider cannot show more than the target.
void ComputerPanelManager::打开做单界面() {
    if (OrderSchedule > targetOrderSchedule) OrderSchedule = targetOrderSchedule;
    if (OrderScheduleSlider) {
        OrderScheduleSlider->maxValue = static_cast<float>(targetOrderSchedule);
        OrderScheduleSlider->setValue(static_cast<float>(OrderSchedule));
    }
    SetText(OrderScheduleText, std::to_string(OrderSchedule) + "/" + std::to_string(targetOrderSchedule));
}

// ---- Equipment ----

void ComputerPanelManager::更新设计界面的信息的函数() {
    // Tablet levels 0, 1 and 2 cost 20, 17 and 14, and 4 less while the plug-in runs. Any other
    // level keeps the previous costs. Call this after 更新设计插件生效期间的参数, which sets the reduction used
    // here.
    if (手绘板级别 >= 0 && 手绘板级别 <= 2) {
        const int cost = 20 - 3 * 手绘板级别 - 设计师必备高效插件影响效果_体力消耗降低;
        画图消耗体力 = cost;
        改图消耗体力 = cost;
    }
    auto label = [](int c) { return "体力-" + std::to_string(c) + " 健康-2\n心情-3 美术+\n"; };
    SetText(个人作品画图消耗体力文本, label(画图消耗体力));
    SetText(做单项目画图体力消耗文本, label(画图消耗体力));
    SetText(个人作品改图消耗体力文本, label(改图消耗体力));
    SetText(做单项目改图体力消耗文本, label(改图消耗体力));
}

// ---- Order board ----

namespace {

// Marks the items created here, so RandomCreateOrder can clear them without touching the template.
constexpr const char* kOrderTag = "UiOrder";
constexpr int kOrdersPerRound = 15;
constexpr float kOrderItemStep = 120;

// The zero is a fixed prefix, not padding: 7 becomes "订单: 07" and 12 becomes "订单: 012". The text
// serves as the key of the record.
std::string OrderNumberText(int n) { return "订单: 0" + std::to_string(n); }

GameObject* FindLabelObject(GameObject* item, const std::string& name) { return PhoneManager::FindDeepChild(item, name); }

}  // namespace

void ComputerPanelManager::Add订单数据存储(const std::string& _订单编号, const std::string& _项目类型, int _目标评分,
                                          int _交单时间, int _订单报酬) {
    订单数据存储ListT.push_back({_订单编号, _项目类型, _目标评分, _交单时间, _订单报酬});
}

// Removes the first record with this number and does nothing if there is none. Returning right
// after the erase avoids using the invalidated iterator.
void ComputerPanelManager::RemoveOrderRecord(const std::string& number) {
    for (auto it = 订单数据存储ListT.begin(); it != 订单数据存储ListT.end(); ++it)
        if (it->订单编号 == number) {
            订单数据存储ListT.erase(it);
            return;
        }
}

void ComputerPanelManager::ResetPhoneOrderVerticalScrollBarPosition() {
    if (verticalScrollBar) verticalScrollBar->value = 1;
}

// Connects both buttons of a board item to its order. The listeners hold their own copy, because
// the stored list shifts its elements whenever an order is removed or added.
void ComputerPanelManager::BindOrderItem(GameObject* item, const 订单数据存储& order) {
    engine::Ref<GameObject> ref = item;
    auto bind = [&](const char* name, void (ComputerPanelManager::*action)(GameObject*, const 订单数据存储&)) {
        GameObject* o = FindLabelObject(item, name);
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        if (!b) {
            engine::Log::Error(std::string("ComputerPanelManager: 订单条目缺少按钮 ") + name);
            return;
        }
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, [this, ref, order, action] {
            if (ref) (this->*action)(ref.get(), order);
        });
    };
    bind("Btn_PersonalOrder", &ComputerPanelManager::TakeOrder);
    bind("Btn_StaffOrder", &ComputerPanelManager::GiveOrderToStaff);
}

void ComputerPanelManager::GenerateOrder(GameObject* item) {
    // The step is 1 or 2, so numbers may skip but still only rise, which keeps them distinct as
    // keys.
    OrderNameNum += engine::Random::Range(1, 3);
    const std::string number = OrderNumberText(OrderNameNum);
    SetLabel(item, "OrderName", number);

    const float x = engine::Random::Range(0.0f, 1.0f);
    const auto art = static_cast<float>(ValueManager::Instance()->currentB1Value);
    float S = 0.2f, M = 0.4f;
    if (art < 10000) {
        // Art shifts the odds towards larger orders. At 0 they are 70% small, 25% medium and 5%
        // large; at 5000 about 45%, 32.5% and 22.5%. Towards 10000 they approach the fixed 20%,
        // 40% and 40% used from there on.
        M = art / 66666.0f + 0.25f;
        S = 1.0f - (art / 28570.0f + 0.05f) - M;
    }
    const char* size = x <= S ? kSmall : x <= S + M ? kMedium : kLarge;
    SetLabel(item, "OrderClass", size);

    // One factor from 0.80 to 1.19 scales both target and reward, so demanding orders tend to pay
    // better. At 0.9 a small order asks for 900 points and a reward roll of 1500 pays 1350.
    const float c = static_cast<float>(engine::Random::Range(80, 120)) / 100.0f;
    const int targets[3] = {engine::RoundToInt(c * 1000.0f), engine::RoundToInt(c * 2500.0f),
                            engine::RoundToInt(c * 4500.0f)};
    int rewards[3];
    rewards[0] = engine::RoundToInt(c * static_cast<float>(engine::Random::Range(1200, 1800)));
    rewards[1] = engine::RoundToInt(c * static_cast<float>(engine::Random::Range(2500, 5000)));
    rewards[2] = engine::RoundToInt(c * static_cast<float>(engine::Random::Range(6000, 9000)));
    // This compares pointers, not text. It works because size was assigned from these very
    // constants a few lines above; a string from elsewhere would need a real comparison.
    const int k = size == kSmall ? 0 : size == kMedium ? 1 : 2;
    _OrderTargetScore = targets[k];
    result_OrderIncome = rewards[k];
    // Small, medium and large orders allow 3, 4 and 5 rounds.
    _OrderTargetTime = 3 + k;
    SetLabel(item, "OrderTargetScore", std::to_string(_OrderTargetScore));
    SetLabel(item, "OrderGet", std::to_string(result_OrderIncome));
    SetLabel(item, "OrderTargetTime", std::to_string(_OrderTargetTime));

    // The record is stored first, because the binding below copies it from the end of the list.
    Add订单数据存储(number, size, _OrderTargetScore, _OrderTargetTime, result_OrderIncome);
    BindOrderItem(item, 订单数据存储ListT.back());
}

namespace {
GameObject* CloneOrderItem(GameObject* list) { return CloneListItem(list, kOrderItemStep, "订单列表缺少订单模板"); }

void ShowAndTag(const engine::Ref<GameObject>& ref) {
    if (!ref) return;
    ref->SetActive(true);
    ref->tag = kOrderTag;
}
}  // namespace

void ComputerPanelManager::RandomCreateOrder() {
    if (OrderListAutoLayout) {
        // The old items are collected before any is destroyed, so the child list is not changed
        // while it is being walked.
        std::vector<GameObject*> old;
        for (const auto& child : OrderListAutoLayout->children())
            if (child->tag == kOrderTag) old.push_back(child.get());
        for (GameObject* item : old) {
            // The first child of an order item must be its number label, since that text selects
            // the saved record to remove. It is read before the item is destroyed.
            if (item->transform().childCount() > 0)
                if (auto* t = item->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>())
                    RemoveOrderRecord(t->text);
            engine::Destroy(item);
        }
    }
    for (int i = 0; i < kOrdersPerRound; ++i) {
        GameObject* item = CloneOrderItem(OrderListAutoLayout.get());
        if (!item) break;
        engine::Ref<GameObject> ref = item;
        Later(this, [ref] { ShowAndTag(ref); });
        // GenerateOrder runs later, when the clone can be filled, and only then does the order get
        // its saved record.
        Later(this, [this, ref] {
            if (ref) GenerateOrder(ref.get());
        });
    }
    ResetPhoneOrderVerticalScrollBarPosition();
}

// Recreates the board from saved orders. Unlike GenerateOrder it adds no records, since these
// orders are in the list already; each callback carries its own copy of the order.
void ComputerPanelManager::遍历并初始化设计角订单() {
    for (const 订单数据存储& order : 订单数据存储ListT) {
        GameObject* item = CloneOrderItem(OrderListAutoLayout.get());
        if (!item) return;
        engine::Ref<GameObject> ref = item;
        Later(this, [ref] { ShowAndTag(ref); });
        Later(this, [this, ref, order] {
            if (!ref) return;
            SetLabel(ref.get(), "OrderName", order.订单编号);
            SetLabel(ref.get(), "OrderClass", order.项目类型);
            SetLabel(ref.get(), "OrderTargetScore", std::to_string(order.目标评分));
            SetLabel(ref.get(), "OrderGet", std::to_string(order.订单报酬));
            SetLabel(ref.get(), "OrderTargetTime", std::to_string(order.交单时间));
            BindOrderItem(ref.get(), order);
        });
    }
}

void ComputerPanelManager::OpenOrderPanel() {
    // Debug mode unlocks the board permanently by setting the saved index; otherwise the player
    // must have reached the score threshold first.
    if (A1_ScriptManager::Instance()->调试模式) {
        ActiveOrderIndex = 1;
    } else if (ActiveOrderIndex != 1) {
        PlayRow(9_row);
        return;
    }
    game::SetShown(OrderPanel, true);
    TaskManager* tasks = TaskManager::Instance();
    tasks->修改任务数据并检测是否完成任务("999037", 1);
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // Task 8 is created on the first successful opening only, and TakeOrder advances it.
    if (store->是否首次打开设计角 == 0) {
        store->是否首次打开设计角 = 1;
        tasks->创建任务("8");
    }
}

void ComputerPanelManager::TakeOrder(GameObject* item, const 订单数据存储& order) {
    const int art = ValueManager::Instance()->currentB1Value;
    // The art refusal is remembered instead of returned at once, so a player who also holds an
    // order gets both messages.
    bool refused = false;
    if (order.项目类型 == kMedium && art < 1000) {
        Toast("中型商业订单需要美术达到1000");
        refused = true;
    } else if (order.项目类型 == kLarge && art < 3000) {
        Toast("大型商业订单需要美术达到3000");
        refused = true;
    }
    if (OrderedIndex != 0) {
        Toast("先完成之前接的订单吧");
        return;
    }
    if (refused) return;

    game::SetShown(Panel_NullOrder, false);
    game::SetShown(Panel_OrderUiWork, true);
    game::SetShown(订单进度登录页可视化展示, false);
    game::SetShown(订单进度首页可视化展示, false);
    game::SetShown(订单进度个人中心可视化展示, false);
    已接订单编号 = order.订单编号;
    已接订单类型 = order.项目类型;
    OrderSchedule = 0;
    SetText(OrderProjectNameText, order.订单编号);
    SetText(OrderProjectNameText2, order.订单编号);
    SetText(OrderProjectClassText, order.项目类型);
    OrderTargetScore = order.目标评分;
    SetText(OrderTargetScoreText, std::to_string(OrderTargetScore));
    const ProjectSize* size = SizeOf(order.项目类型);
    // An unknown size falls back to the smallest target, so the order can still be completed.
    targetOrderSchedule = size ? size->target : 20;
    SetText(OrderScheduleText, "0/" + std::to_string(targetOrderSchedule));
    if (OrderScheduleSlider) {
        OrderScheduleSlider->maxValue = static_cast<float>(targetOrderSchedule);
        OrderScheduleSlider->setValue(0);
    }
    SetText(OrderGetText, std::to_string(order.订单报酬));
    已接订单报酬 = order.订单报酬;
    OrderTargetTime = order.交单时间;
    // The elapsed time is shown but not reset here; Btn_CancelOrder, which ends every order, has
    // already set it and the score to 0.
    SetText(OrderTimeText, std::to_string(OrderTime) + "/" + std::to_string(OrderTargetTime) + "回合");

    // The order reference belongs to the listener on the item's button, so its last use comes
    // before the item is destroyed.
    RemoveOrderRecord(order.订单编号);
    engine::Destroy(item);
    OrderedIndex = 1;
    PlayRow(11_row);
    TaskManager::Instance()->修改任务数据并检测是否完成任务("8", 1);
}

void ComputerPanelManager::GiveOrderToStaff(GameObject* item, const 订单数据存储& order) {
    UiWorkingRoomManager* studio = UiWorkingRoomManager::Instance();
    // The first flag asks whether any desk has a worker, the second whether every desk has an
    // order. They choose between the messages for nobody to assign and everyone occupied.
    bool anyone = false, allBusy = true;
    for (const Workstation& d : studio->Workstations) {
        anyone = anyone || d._StateIndex == 1;
        allBusy = allBusy && d._OrderState == 1;
    }
    if (!anyone) {
        Toast(studio->BoolRentUIWorkingRoom == 0 ? "你还没有工作室,没有员工可以安排" : "没有员工可以安排");
        return;
    }
    // Entries left from an earlier opening would still act for their own order.
    studio->CloseOrderSelectStaff();
    engine::Ref<GameObject> itemRef(item);
    for (int k = 1; k <= UiWorkingRoomManager::kDesks; ++k) {
        // Desk numbers start at 1 and are used in the desk name, while the array starts at 0.
        const Workstation& d = studio->Workstations[static_cast<size_t>(k - 1)];
        if (d._StateIndex != 1 || d._OrderState != 0) continue;
        game::SetShown(studio->OrderSelectStaff_Panel, true);
        GameObject* entry = studio->添加员工选择条目(UiWorkingRoomManager::DeskName(k));
        if (!entry) continue;
        // The entry gets the order's figures as label text, copied from the board item under the
        // same child names.
        for (const char* name : {"OrderTargetTime", "OrderTargetScore", "OrderGet"})
            SetLabel(entry, name, ReadText(item, name));
        engine::Ref<GameObject> entryRef(entry);
        if (auto* b = PhoneManager::FindDeepChild(entry, "DoOrder"))
            if (auto* button = b->GetComponent<engine::Button>())
                button->onClick.AddListener(this, [this, itemRef, entryRef, order] {
                    if (!entryRef) return;
                    if (!itemRef) {
                        // The order left the board meanwhile: the entry goes with it.
                        Toast("这个订单已经不在接单平台上了");
                        engine::Destroy(entryRef.get());
                        return;
                    }
                    // A worker whose ability is below the target score does not take the order off
                    // the board; an ability equal to the target is enough.
                    if (ReadLabel(entryRef.get(), "AbilityNum") < order.目标评分) return;
                    RemoveOrderRecord(order.订单编号);
                    engine::Destroy(itemRef.get());
                });
    }
    if (allBusy) Toast("所有员工都已经安排有订单了");
}

// Order counterpart of ShowProgressPictures, with the same quarter marks. It only shows pictures,
// so TakeOrder and Btn_CancelOrder have to hide them.
void ComputerPanelManager::ShowOrderProgress() {
    SetText(OrderScheduleText, std::to_string(OrderSchedule) + "/" + std::to_string(targetOrderSchedule));
    if (OrderScheduleSlider) OrderScheduleSlider->setValue(static_cast<float>(OrderSchedule));
    const int q = targetOrderSchedule / 4;
    if (OrderSchedule >= q) game::SetShown(订单进度登录页可视化展示, true);
    if (OrderSchedule >= 2 * q) game::SetShown(订单进度首页可视化展示, true);
    if (OrderSchedule >= 3 * q) game::SetShown(订单进度个人中心可视化展示, true);
    if (OrderSchedule >= targetOrderSchedule) {
        game::SetShown(Btn_OrderPainting, false);
        game::SetShown(Btn_OrderUpload, true);
    }
}

// A drawing or revising pass on the taken order: its score gain, shown on the order page.
void ComputerPanelManager::AddOrderScore(int drawMin, int drawMaxExclusive) {
    // Here the upper bound is passed on as exclusive, so a drawing pass with 50 and 100 rolls 50
    // to 99, the same range as for an own project.
    const int gain = ScoreGain(engine::Random::Range(drawMin, drawMaxExclusive),
                               OrderProjectClassText ? OrderProjectClassText->text : 已接订单类型);
    OrderCurrentScore = engine::SaturatingAdd(OrderCurrentScore, gain);
    ValueManager::Instance()->WIN2_ValueShow("Score", gain);
    SetText(OrderCurrentScoreText, std::to_string(OrderCurrentScore));
}

void ComputerPanelManager::Order_Btn_Painting_Click() {
    ValueManager* values = ValueManager::Instance();
    if (values->currentA2Value < 画图消耗体力) {
        Toast("没体力了");
        return;
    }
    // Drawing for an order also gives 10 for C3, which revising does not.
    values->属性变更整合封装函数("WIN2", "A2:" + std::to_string(-画图消耗体力) + ";A3:-2;A4:-3;B1:10;C3:10;");
    OrderSchedule += (电脑级别 == 1 ? 8 : 6) + 设计师必备高效插件影响效果_进度加速;
    if (OrderSchedule > targetOrderSchedule) OrderSchedule = targetOrderSchedule;
    ShowOrderProgress();
    AddOrderScore(50, 100);
    // Subscribed before the row starts, so the value window is sure to follow this dialogue.
    OpenValueWindowAtDialogEnd();
    PlayRow(engine::Random::Range(1, 3) == 1 ? 20053_row : 20055_row);
}

void ComputerPanelManager::Order_Btn_Revise_Click() {
    ValueManager* values = ValueManager::Instance();
    if (values->currentA2Value < 改图消耗体力) {
        Toast("没体力了");
        return;
    }
    values->属性变更整合封装函数("WIN2", "A2:" + std::to_string(-改图消耗体力) + ";A3:-2;A4:-3;B1:10;");
    AddOrderScore(90, 180);
    OpenValueWindowAtDialogEnd();
    PlayRow(engine::Random::Range(1, 3) == 1 ? 20059_row : 20061_row);
}

void ComputerPanelManager::Btn_OrderUpload_Click() {
    // Both score and progress must reach their targets; a high score on an unfinished drawing is
    // not accepted.
    if (!(OrderCurrentScore >= OrderTargetScore && OrderSchedule >= targetOrderSchedule)) {
        Toast("还没达到要求呢");
        return;
    }
    // The reward shown on the page is what gets paid; the saved amount steps in when the label is
    // missing or is not a number.
    const int reward = OrderGetText ? engine::ParseInt(OrderGetText->text).value_or(已接订单报酬) : 已接订单报酬;
    ValueManager::Instance()->ChangeValue("WIN2", "A1", reward);
    PlayRow(15_row);
    // Uses the cancel routine as the common reset. It zeroes the score and progress tested above,
    // so it has to come after the check and the payment.
    Btn_CancelOrder();
    OpenValueWindowAtDialogEnd();
    PlayRow(20057_row);
    game::SetShown(订单进度登录页可视化展示, false);
    game::SetShown(订单进度首页可视化展示, false);
    game::SetShown(订单进度个人中心可视化展示, false);
}

// Ends the current order for delivery, cancelling and expiry alike. It clears the score, progress
// and elapsed time that TakeOrder relies on finding at 0, and restores the buttons for the next
// order.
void ComputerPanelManager::Btn_CancelOrder() {
    OrderedIndex = 0;
    game::SetShown(Panel_NullOrder, true);
    game::SetShown(Panel_OrderUiWork, false);
    game::SetShown(CancelOrderConfirmPanel, false);
    OrderCurrentScore = 0;
    SetText(OrderCurrentScoreText, "0");
    OrderSchedule = 0;
    OrderTime = 0;
    game::SetShown(订单进度登录页可视化展示, false);
    game::SetShown(订单进度首页可视化展示, false);
    game::SetShown(订单进度个人中心可视化展示, false);
    game::SetShown(Btn_OrderPainting, true);
    game::SetShown(Btn_OrderUpload, false);
}

void ComputerPanelManager::UpdateOrderTime() {
    if (OrderedIndex != 1) return;
    // The order expires on the call after the limit is reached: with a limit of 3, three calls
    // count up to 3 and the fourth cancels it without a reward.
    if (OrderTime < OrderTargetTime) {
        ++OrderTime;
        SetText(OrderTimeText, std::to_string(OrderTime) + "/" + std::to_string(OrderTargetTime));
    } else {
        PlayRow(13_row);
        Btn_CancelOrder();
    }
}

// ---- Plug-in and game lobby ----

void ComputerPanelManager::更新设计插件生效期间的参数() {
    // The remaining rounds alone decide whether the plug-in is active; the flag and the three
    // effects are derived from them, so this must be called after the time changes.
    设计师必备高效插件是否生效 = 设计师必备高效插件生效时间 > 0 ? 1 : 0;
    GameObject* staffBadge = UiWorkingRoomManager::Instance()->高效插件_员工面板.get();
    // The text child is addressed by position, which is 1 on the two computer badges and 2 on the
    // staff badge. A badge with too few children is left unchanged.
    auto badgeText = [](GameObject* badge, int child, const std::string& text) {
        if (!badge || badge->transform().childCount() <= child) return;
        if (auto* t = badge->transform().GetChild(child)->gameObject()->GetComponent<engine::Text>()) t->text = text;
    };
    const bool on = 设计师必备高效插件是否生效 == 1;
    const std::string left = std::to_string(设计师必备高效插件生效时间);
    for (GameObject* badge : {高效插件_个人作品面板.get(), 高效插件_商单面板.get()}) {
        if (!badge) continue;
        badge->SetActive(on);
        if (on) badgeText(badge, 1, "插件生效中\n" + left + "回合后到期");
    }
    if (staffBadge) {
        staffBadge->SetActive(on);
        if (on) badgeText(staffBadge, 2, left + "\n回合");
    }
    // The lower energy cost reaches the drawing and revising costs only when 更新设计界面的信息的函数 is next
    // called.
    设计师必备高效插件影响效果_体力消耗降低 = on ? 4 : 0;
    设计师必备高效插件影响效果_进度加速 = on ? 2 : 0;
    设计师必备高效插件影响效果_评分提高系数 = on ? 1.15f : 1.0f;
}

void ComputerPanelManager::Btn_PlayGameClick() {
    ValueManager* values = ValueManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // The limit is fixed and does not follow the configured cost: 15 is enough to play, 14 is not.
    if (values->currentA2Value <= 14) {
        Toast("太累了,需要休息");
        return;
    }
    if (store->今日玩游戏次数 > 0) {
        Toast("今天已经玩了很久了");
        return;
    }
    // Set before the effects are applied, so further clicks are turned away by the check above
    // while the value stays positive.
    store->今日玩游戏次数 = 1;
    // The minus sign is part of the text, so the configured cost has to be a positive number.
    values->属性变更整合封装函数("WIN2", "A2:-" + std::to_string(玩游戏体力消耗) + ";A3:-2;A4:10;C3:10;");
    static constexpr DialogRow kRows[4] = {1_row, 3_row, 5_row, 7_row};
    PlayRow(kRows[engine::Random::Range(1, 5) - 1]);
    Ui_Manager::Instance()->Show_WINDOWS_2_Return();
}

void ComputerPanelManager::更新游戏大厅界面信息的函数() {
    // Only the energy figure is taken from the field. The other three repeat the literals in
    // Btn_PlayGameClick and must be changed along with them.
    SetText(玩游戏属性文本, "(体力-" + std::to_string(玩游戏体力消耗) + " 健康-2 心情+10 脑力10)");
}
