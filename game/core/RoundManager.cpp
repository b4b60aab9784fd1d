/*
 * Runs the change from one round to the next as a chain of timed steps. NextRound starts the
 * animation and queues RoundStartStep and CalendarStep for the same moment, 0.5 s later.
 * CalendarStep moves the date, runs the per-round updates, then queues DateDisplay after 0.4 s and
 * RoundClose after 0.6 s, which saves and starts story checks. State lives in the managers'
 * singletons, so the order of calls decides whether a manager sees the old round or the new one.
 * An ending that starts between steps stops the later ones, except the date label.
 */
#include "game/core/RoundManager.h"

#include "game/SceneHelpers.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/PlayerControl.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/core/save_manager.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/CommodityManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/farm_trade/PlantingManager.h"
#include "game/phone/PhoneManager.h"
#include "game/platform/AD_Manager.h"
#include "game/story/DialogManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/story/Outcome_Manager.h"
#include "game/story/WIN6_And_Relation_Manager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

constexpr float kHomeStartX = -7.33f;
constexpr float kHomeFacingScaleX = 3;
constexpr DialogRow kLeaseReminderRow = 1036001_row;

// An ending took over the screen: nothing of the round close may run over it.
bool EndingStarted() {
    // Read afresh at each step, because an ending can begin while a timer is still waiting.
    return Outcome_Manager::Instance()->是否已开始结局;
}

void PlayRow(DialogRow row) { DialogManager::Instance()->Play(row); }

}  // namespace

void RoundManager::Trace(std::string_view step) {
    if (traceHook) traceHook(step);
}

void RoundManager::DeclareSavedFields(engine::SaveFields& f) {
    f.Field("Round", Round);
    f.Field("Day", Day);
    f.Field("Mon", Mon);
    f.Field("Year", Year);
}

// A round is three days long, so round 1 is day 1 and round 10 is day 28. Round 11 gives 31, shown
// as 1 month and 1 day. Since n is always one more than a multiple of 3, the remainder by 30 is
// never 0 and the text never shows a day 0.
std::string RoundManager::DayCountText() const {
    const int n = Round * 3 - 2;
    if (n < 30) return "回县城生活的第" + std::to_string(n) + "天";
    return "回县城生活的第" + std::to_string(n / 30) + "个月" + std::to_string(n % 30) + "天";
}

void RoundManager::UpdateDateText() {
    if (YearText) YearText->text = std::to_string(Year) + "年";
    if (MonAndDayText) MonAndDayText->text = std::to_string(Mon) + "月" + std::to_string(Day) + "日";
}

// Fills the labels from the current fields, so they are right before the first round change. Each
// label is optional and skipped when unset.
void RoundManager::Start() {
    if (RoundText) RoundText->text = "回合 " + std::to_string(Round);
    UpdateDateText();
    if (Animation_第几天) Animation_第几天->text = DayCountText();
    if (Animation_日期) Animation_日期->text = std::to_string(Mon) + "月" + std::to_string(Day) + "日";
}

// Once an ending has taken the screen the game is over: no round ends and none begins, whatever
// button or timer asks for it.
bool RoundManager::RefusedOverEnding(std::string_view step) {
    if (!EndingStarted()) return false;
    engine::Log::Info("结局已开始, 不再进行回合步骤: " + std::string(step));
    return true;
}

void RoundManager::NextRound() {
    // Checked here and again in the two queued steps: passing now says nothing about half a second
    // later.
    if (RefusedOverEnding("NextRound")) return;
    Trace("RoundManager.NextRound");
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    if (engine::GameObject* anim = store->NextRoundAnimation.get()) {
        anim->SetActive(true);
        if (auto* clip = anim->GetComponent<engine::Animation>()) clip->Play();
    } else
        engine::Log::Warning("RoundManager: NextRoundAnimation 未设置");
    // Ends a walk in progress, since RoundStartStep is about to put the player back at the home
    // position.
    PlayerControl::Instance()->isMoving = false;
    // Equal delays run in starting order: the round start still sees the ending round's counters.
    game::Later(this, 0.5f, [this] { RoundStartStep(); });
    game::Later(this, 0.5f, [this] { CalendarStep(); });
}

void RoundManager::RoundStartStep() {
    if (RefusedOverEnding("RoundStartStep")) return;
    Trace("RoundManager.RoundStartStep");
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    if (engine::GameObject* player = store->Player.get()) {
        engine::Transform& t = player->transform();
        engine::Vector3 p = t.position();
        // Only x changes; y and z keep the values the player had.
        p.x = kHomeStartX;
        t.setPosition(p);
        t.localScale.x = kHomeFacingScaleX;
    } else {
        engine::Log::Warning("RoundManager: Player 未设置");
    }

    Trace("WIN6_And_Relation_Manager.ResetNpcTimes");
    // From here to the end of the step Round and the date still hold the ending round's values,
    // because CalendarStep has not run yet.
    WIN6_And_Relation_Manager::Instance()->ResetNpcTimes();
    Trace("EventAndStoryManager.RandomDialogOnRoundStart");
    EventAndStoryManager::Instance()->RandomDialogOnRoundStart();

    ComputerPanelManager* computer = ComputerPanelManager::Instance();
    Trace("ComputerPanelManager.RandomCreateOrder");
    computer->RandomCreateOrder();
    Trace("ComputerPanelManager.UpdateOrderTime");
    computer->UpdateOrderTime();

    UiWorkingRoomManager* studio = UiWorkingRoomManager::Instance();
    studio->是否生成应聘人才信息 = 1;
    Trace("UiWorkingRoomManager.RandomCreateTalentinfo");
    studio->RandomCreateTalentinfo(10);
    Trace("UiWorkingRoomManager.WorkstationEveryDayeUpdate");
    studio->WorkstationEveryDayeUpdate();
    // The studio board is updated before its window opens, and both happen only while the rent
    // flag is 1.
    if (studio->BoolRentUIWorkingRoom == 1) {
        Trace("UiWorkingRoomManager.更新工作室每日看板的函数");
        studio->更新工作室每日看板的函数();
        Trace("Ui_Manager.Show_WINDOWS_21");
        Ui_Manager::Instance()->Show_WINDOWS_21();
    }

    Trace("PhoneManager.随机刷新商品_纵向");
    PhoneManager::Instance()->随机刷新商品_纵向();
    Trace("CommodityManager.判断临时商人商品是否显示的函数");
    CommodityManager::Instance()->判断临时商人商品是否显示的函数();
    Trace("BackPackManager.刷新废品的函数");
    BackPackManager::Instance()->刷新废品的函数();
    Trace("ComputerPanelManager.判断是否旷工的函数");
    computer->判断是否旷工的函数();
    // Task 39 is for an employed player whose clock-ins are below the month's requirement. The
    // test has to stay in this step: the month-end calls in CalendarStep come later and work on
    // the same employment data.
    if (computer->判断你是否已入职的变量 == 1 &&
        computer->本月已上班打卡次数 < computer->本月需上班打卡次数) {
        Trace("TaskManager.创建任务(39)");
        TaskManager::Instance()->创建任务("39");
    }
}

void RoundManager::CalendarStep() {
    // A bankruptcy at this round's month end still lets the rest of this step run.
    if (RefusedOverEnding("CalendarStep")) return;
    Trace("RoundManager.CalendarStep");
    ComputerPanelManager* computer = ComputerPanelManager::Instance();
    UiWorkingRoomManager* studio = UiWorkingRoomManager::Instance();
    ValueManager* values = ValueManager::Instance();

    // Raised before everything below, so the calls in this step that read Round, such as 生成想法, get
    // the new round's number.
    Round += 1;
    if (RoundText) RoundText->text = "回合" + std::to_string(Round);
    Day += 3;
    // Every month has 30 days. From day 28 the sum is 31, which becomes day 1 of the next month;
    // subtracting 30 instead of setting 1 keeps any days left over.
    if (Day > 30) {
        Trace("RoundManager.MonthEnd");
        Day -= 30;
        Mon += 1;
        Trace("ComputerPanelManager.公务员发薪函数");
        computer->公务员发薪函数();
        Trace("ValueManager.SettlementNextMonthFixedCharges");
        // The charges are settled before AllStaffFirstSalaryToSecond and
        // UpdateNextMonthFixedCharges run, so the settlement works on the figures as they stood
        // before those two calls.
        values->SettlementNextMonthFixedCharges();
        Trace("UiWorkingRoomManager.AllStaffFirstSalaryToSecond");
        studio->AllStaffFirstSalaryToSecond();
        Trace("ValueManager.UpdateNextMonthFixedCharges");
        values->UpdateNextMonthFixedCharges();
        Trace("ComputerPanelManager.公务员每月上班打卡次数重置");
        computer->公务员每月上班打卡次数重置();
        // Nested in the month end because only a month change can end the year: month 13 becomes
        // month 1 and the yearly absence count starts again.
        if (Mon > 12) {
            Trace("RoundManager.YearEnd");
            Mon -= 12;
            Year += 1;
            computer->今年累积旷工次数 = 0;
        }
    }
    Trace("RoundManager.UpdateDateText");
    UpdateDateText();
    // Counts down one per round and stops at 0. It comes before the two plug-in calls below, so
    // they see the time already reduced.
    if (computer->设计师必备高效插件生效时间 > 0) computer->设计师必备高效插件生效时间 -= 1;
    Trace("PhoneManager.拼多多已购买物品到货");
    PhoneManager::Instance()->拼多多已购买物品到货();
    Trace("UiWorkingRoomManager.设计师高效插件生效更新员工工作能力和订单目标进度降低");
    studio->设计师高效插件生效更新员工工作能力和订单目标进度降低();
    Trace("ComputerPanelManager.更新设计插件生效期间的参数");
    computer->更新设计插件生效期间的参数();
    Trace("EventAndStoryManager.回合开始时判断何同学事件8是否执行");
    EventAndStoryManager::Instance()->回合开始时判断何同学事件8是否执行();
    Trace("RoundManager.回合数相关变量集中更新");
    回合数相关变量集中更新();
    Trace("ComputerPanelManager.考公万事屋界面每日更新内容");
    computer->考公万事屋界面每日更新内容();

    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    Trace("A2_SceneObjectManager.重置npc位置key避免存档初始化出问题的函数");
    store->重置npc位置key避免存档初始化出问题的函数();
    Trace("A2_SceneObjectManager.BoolNPCActiveOrChangePositionVoid");
    store->BoolNPCActiveOrChangePositionVoid();

    CommodityManager* commodity = CommodityManager::Instance();
    // The flag is raised just before the price update, so that call finds it set whatever its
    // value was.
    commodity->是否更新商品价格 = 1;
    Trace("CommodityManager.更新商品价格");
    commodity->更新商品价格();

    WIN6_And_Relation_Manager* relation = WIN6_And_Relation_Manager::Instance();
    Trace("WIN6_And_Relation_Manager.NPC好感度特殊效果");
    relation->NPC好感度特殊效果();
    Trace("WIN6_And_Relation_Manager.RandomNpcBoolBusyVoid");
    relation->RandomNpcBoolBusyVoid();

    EventAndStoryManager* story = EventAndStoryManager::Instance();
    Trace("EventAndStoryManager.PutOnRandomEvent");
    story->PutOnRandomEvent();
    Trace("EventAndStoryManager.ChangeWeather");
    story->ChangeWeather();

    Trace("RoundManager.租期每日更新");
    // Goes before the task pass below. A task requested here gets its record only after about 0.31
    // s, so that pass does not take a round from it and it starts with its full lifetime.
    租期每日更新();

    TaskManager* tasks = TaskManager::Instance();
    Trace("TaskManager.检测所有任务是否超时与时间文本更新");
    tasks->检测所有任务是否超时与时间文本更新();
    Trace("TaskManager.生成想法");
    tasks->生成想法();

    Trace("RoundManager.AllCropSelfGrowth");
    AllCropSelfGrowth();

    // Illness first: a new illness lowers the stamina maximum before the refill.
    Trace("ValueManager.判断并生效得病和心情不好的状态");
    values->判断并生效得病和心情不好的状态();
    Trace("ValueManager.ResetValue(A2)");
    values->ResetValue("A2");

    // The day count changes at once, while the date label on the same animation waits for
    // DateDisplay.
    if (Animation_第几天) Animation_第几天->text = DayCountText();

    game::Later(this, 0.4f, [this] { DateDisplay(); });
    // The 0.6 s wait matters for the save: tasks requested in this step or in RoundStartStep need
    // 0.3 s plus 0.01 s to get their records. A shorter delay could save the game without them.
    game::Later(this, 0.6f, [this] { RoundClose(); });
}

void RoundManager::DateDisplay() {
    Trace("RoundManager.DateDisplay");
    if (Animation_日期) Animation_日期->text = std::to_string(Mon) + "月" + std::to_string(Day) + "日";
}

void RoundManager::RoundClose() {
    if (EndingStarted()) {
        // The ended game must not be saved as resumable nor get a story step on top of it.
        engine::Log::Info("结局已开始, 本回合不再存档");
        return;
    }
    Trace("RoundManager.RoundClose");
    Trace("AudioManager.播放按钮音效(打哈欠)");
    AudioManager::Instance()->播放按钮音效("打哈欠");

    Trace("save_manager.es3存档(data1)");
    // Stays false when there is no save manager or the save fails, and then the save index below
    // is left alone.
    bool autosaved = false;
    if (save_manager* saver = save_manager::Instance())
        autosaved = saver->es3存档("data1");
    else
        engine::Log::Error("RoundManager: save_manager 未注册, data1 未存档");

    Trace("DataManager.自写存档(0)");
    DataManager* data = DataManager::Instance();
    // The next start must not point at an autosave that never reached the disk.
    if (autosaved) data->gameData.es3存档索引 = 1;
    // The call stands first in the condition so that it runs even when the autosave failed. With
    // the operands swapped, a failed autosave would skip this save too.
    if (data->自写存档("0") && autosaved) engine::Log::Info("自写存档已保存,es3读档索引改为1");

    // The story check waits until after both saves, so what it starts is not part of them. The
    // ending is tested again because one may begin within the 0.2 s.
    game::Later(this, 0.2f, [this] {
        if (EndingStarted()) return;
        Trace("EventAndStoryManager.判断事件是否执行");
        EventAndStoryManager::Instance()->判断事件是否执行();
    });
    Trace("EventAndStoryManager.老哥借钱事件结果");
    EventAndStoryManager::Instance()->老哥借钱事件结果();
    Trace("WIN6_And_Relation_Manager.微信好友随机主动发微信消息给你");
    WIN6_And_Relation_Manager::Instance()->微信好友随机主动发微信消息给你();
    // Round was already raised in CalendarStep, so this fires at the close that moves the game
    // from round 29 to 30. Round only grows here, so the equality holds for one close per
    // playthrough.
    if (Round == 30) {
        game::Later(this, 5.0f, [this] {
            if (EndingStarted()) return;
            Trace("EventAndStoryManager.任务27事件结果");
            EventAndStoryManager::Instance()->任务27事件结果();
        });
    }
}

// Renews the per-round state of several managers in one place: daily counters return to 0,
// countdowns lose one and the advertisement offers are drawn again. CalendarStep calls it once per
// round; a second call would shorten every countdown by an extra round.
void RoundManager::回合数相关变量集中更新() {
    A2_SceneObjectManager* s = A2_SceneObjectManager::Instance();
    CommodityManager* commodity = CommodityManager::Instance();
    ComputerPanelManager* computer = ComputerPanelManager::Instance();
    MapsSwitchManager* maps = MapsSwitchManager::Instance();

    // Lottery: the ticket bought in the ending round is drawn now.
    commodity->你本期中奖金额 = 0;
    Trace("CommodityManager.彩票开奖");
    // The prize was set to 0 first, so an amount from an earlier draw cannot be taken for this
    // one's result.
    commodity->彩票开奖();
    ItemAndShopManager* items = ItemAndShopManager::Instance();
    // Puts one ticket of each kind back in the shop after the draw. A name absent from the item
    // table is logged and the other tickets are still restocked.
    for (const char* ticket : {"50注彩票", "200注彩票", "1000注彩票", "10000注彩票"}) {
        if (物品和商品信息类* item = items->根据物品名字找到数据类中的数据(ticket))
            item->商店数量 = 1;
        else
            engine::Log::Warning(std::string("物品表中没有: ") + ticket);
    }

    maps->连续宅家次数 += 1;
    // The count is raised first, so the tenth round in a row is the first to report progress.
    // Every further round reports 1 again until the count is lowered elsewhere.
    if (maps->连续宅家次数 >= 10) {
        Trace("AchievementManagement.修改成就进度并检查是否达成成就(29)");
        AchievementManagement::Instance()->修改成就进度并检查是否达成成就(29, 1);
    }
    computer->是否扣除自遗忘题量 = true;

    s->一天内只靠打工赚到的钱 = 0;
    s->一天内拾取闪光次数 = 0;
    s->地摊阿姨每日交互次数 = 0;
    s->跑步机交互1次数 = 0;
    s->跑步机交互2次数 = 0;
    s->拼多多商品是否随机 = false;
    maps->打车次数 = 0;
    s->饿团喝奶茶次数 = 0;

    // Promotion bubble: while employed the count runs 0, -1 .. -4 and back to 0.
    s->展示升职气泡的回合计数 -= 1;
    // The step to -5 and the return to 0 happen in the same call, so -5 is not left standing while
    // employed and the cycle lasts five rounds.
    if (s->展示升职气泡的回合计数 == -5 && computer->判断你是否已入职的变量 == 1)
        s->展示升职气泡的回合计数 = 0;
    Trace("ComputerPanelManager.申请升职结果");
    computer->申请升职结果();

    s->每日工作室放松次数 = 0;
    s->Cookingtimes = 0;
    s->Colatimes = 0;
    s->BathTimes = 0;
    s->WashesTimes = 0;
    s->PoolCleanTimes = 0;
    s->BuySnacksTimes = 0;

    // A positive count falls to 0 and stays there, unlike the civil-service countdowns below.
    if (s->跑步崴脚 != 0) s->跑步崴脚 -= 1;

    s->撸猫次数 = 0;
    s->MedicineTimes = 0;
    s->与小花打羽毛球次数 = 0;
    s->与艾薇打羽毛球次数 = 0;
    s->单双杠交互次数 = 0;
    s->与何同学打球次数_共享 = 0;

    // Civil-service countdowns have no floor: their owners read below zero as expired.
    computer->每日在线做题次数 = 0;
    computer->面试时间 -= 1;
    // Tests the value just lowered: going from 4 to 3 already adds a cooldown round. The sum keeps
    // growing each round while the countdown stays at 3 or below, negative values included.
    if (computer->面试时间 <= 3) computer->考公报名冷却回合数 += 1;
    computer->考公报名持续时间和笔试回合数 -= 1;
    computer->出成绩时间 -= 1;
    computer->面试出成绩时间 -= 1;
    computer->入职时间 -= 1;
    computer->今天是否已上班 = 0;
    computer->辞退计时 -= 1;

    WIN6_And_Relation_Manager* relation = WIN6_And_Relation_Manager::Instance();
    relation->小花表白失败后冷却 -= 1;
    relation->艾薇表白失败后冷却 -= 1;
    relation->何同学死党成失败后冷却 -= 1;
    relation->林婉静表白失败后冷却 -= 1;
    // The price falls by 1000 a round until it is 100000 or less. From 101000 it stops at exactly
    // 100000, but from 100500 it ends at 99500.
    if (relation->何同学患难之交所需金钱 > 100000) relation->何同学患难之交所需金钱 -= 1000;

    s->旧宅农民聊天次数 = 0;
    s->写生学生交互次数 = 0;
    s->隔壁小孩交互次数 = 0;
    s->大客户交互次数 = 0;
    s->老奶奶交互次数 = 0;
    s->政务中心路人甲1交互次数 = 0;
    s->政务中心路人甲2交互次数 = 0;
    s->政务中心路人甲3交互次数 = 0;
    s->政务中心路人甲4交互次数 = 0;
    s->三好学生交互次数 = 0;
    s->游戏大佬交互次数 = 0;
    s->气质大叔可交互次数 = 0;
    s->取药年轻人是否可以交互 = 0;
    s->搬砖工人是否可以交互 = 0;
    s->便利店广告任务是否接取 = 0;
    s->网管每日交互次数 = 0;
    s->林婉静每日可交互次数 = 0;

    AD_Manager* ads = AD_Manager::Instance();
    ads->看回体力广告次数 = 0;
    ads->是否显示回体力广告按钮 = true;
    ads->拼多多看广告次数 = 0;
    // A draw of 7 to 9 leaves the flag as it was; this line only ever turns the button on.
    if (engine::Random::Range(1, 10) <= 6) ads->是否显示拼多多广告按钮 = true;  // 1..9: odds 6/9

    s->今日玩游戏次数 = 0;
    s->休闲椅交互次数 = 0;

    if (computer->会员持续时间 > 0) computer->会员持续时间 -= 1;

    // Each offer has its own draw from 1..10.
    ads->是否双倍收获作物 = engine::Random::Range(1, 11) <= 7 ? "是" : "否";
    // Drawn even when the first branch below ignores it. With no doctor's visit yet the offer is
    // certain; after that a draw of 1 to 3 out of 10 grants it.
    const int treatmentDraw = engine::Random::Range(1, 11);
    if (s->看医生次数 < 1)
        ads->是否免治疗费 = "是";
    else
        ads->是否免治疗费 = treatmentDraw <= 3 ? "是" : "否";
    ads->是否显示垃圾回收站广告按钮 = engine::Random::Range(1, 11) <= 9;
}

// Takes one round off each running lease. A lease at 0 is skipped, so neither count goes negative
// and an expired lease triggers nothing more.
void RoundManager::租期每日更新() {
    PlantingManager* planting = PlantingManager::Instance();
    if (planting->土地4租期回合数 > 0) {
        planting->土地4租期回合数 -= 1;
        if (planting->土地4租期回合数 == 3) {
            Trace("DialogManager.Showdialogrow_R(1036001)");
            PlayRow(kLeaseReminderRow);
        }
        Trace("PlantingManager.土地4月租到期自动退租");
        // Called in every round of a running lease, not just the last, with the lowered count
        // already stored. Going from 1 to 0 makes the final call, as the next round skips the
        // block.
        planting->土地4月租到期自动退租();
    }
    UiWorkingRoomManager* studio = UiWorkingRoomManager::Instance();
    if (studio->工作室租期 > 0) {
        studio->工作室租期 -= 1;
        // Tests the lowered count, so the reminder and task 43 come once, on the step from 6 to 5.
        // The step from 1 to 0 ends the lease, also once.
        if (studio->工作室租期 == 5) {
            Trace("DialogManager.Showdialogrow_R(1036001)");
            PlayRow(kLeaseReminderRow);
            Trace("TaskManager.创建任务(43)");
            TaskManager::Instance()->创建任务("43");
        } else if (studio->工作室租期 == 0) {
            Trace("UiWorkingRoomManager.工作室到期自动退租");
            studio->工作室到期自动退租();
        }
    }
}

// Lets the crops grow first and then looks for plots that need a reminder, so the scan reads the
// progress after this round's growth.
void RoundManager::AllCropSelfGrowth() {
    PlantingManager* planting = PlantingManager::Instance();
    Trace("PlantingManager.CropSelfGrowth");
    planting->CropSelfGrowth();
    TaskManager* tasks = TaskManager::Instance();
    // Flags gather the result over all plots, so several unfinished plots still give a single note
    // and task.
    bool reminderA = false, reminderB = false;
    for (const 土地和作物信息数据类& plot : planting->土地和作物信息数据类ListT) {
        // Progress 98 still counts as unfinished; from 99 on, or with a growth index other than 1,
        // the plot needs no reminder.
        if (plot.作物自成长索引 != 1 || plot.种植进度 > 98) continue;
        // This plot has its own task, 29, while all others share 28. A task already running keeps
        // its flag false, so its note is not sent again either.
        if (plot.土地游戏物体名称 == "NPC_Planting4") {
            if (!tasks->检测是否在进行指定任务("29")) reminderB = true;
        } else if (!tasks->检测是否在进行指定任务("28")) {
            reminderA = true;
        }
    }
    PhoneManager* phone = PhoneManager::Instance();
    if (reminderA) {
        Trace("PhoneManager.CreateNotes(1)");
        phone->CreateNotes(1);
        Trace("TaskManager.创建任务(28)");
        tasks->创建任务("28");
    }
    if (reminderB) {
        Trace("PhoneManager.CreateNotes(991)");
        phone->CreateNotes(991);
        Trace("TaskManager.创建任务(29)");
        tasks->创建任务("29");
    }
}
