/*
 * Runs the story from round to round. Start opens the plot or goes home, sets the weather and
 * looks in kRoundEvents for an event due in the current round. Events play dialogue rows or open
 * chats, and a chat's result is applied by 剧本结果, which finds its key in Outcomes() and changes
 * flags, values and tasks. PutOnRandomEvent counts the timers down and then draws news and family
 * talks, while NpcEvents fills event cards from XML. Delayed steps go through Later, which drops
 * them once an ending has begun, and progress is kept by the fields named in DeclareSavedFields.
 */
#include "game/story/EventAndStoryManager.h"

#include <memory>
#include <optional>

#include "engine/Numerics.h"
#include "engine/Xml.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AudioManager.h"
#include "game/core/DataManager.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/RoundManager.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/core/save_manager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogManager.h"
#include "game/story/Outcome_Manager.h"
#include "game/story/WIN6_And_Relation_Manager.h"
#include "game/town/MapsSwitchManager.h"

using Self = EventAndStoryManager;

namespace {

void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// A talk window that does not exist counts as closed, so code that waits for it to close cannot
// wait forever on a missing window.
bool TalkWindowOpen() {
    engine::GameObject* w = DialogManager::Instance()->TalkWindow();
    return w && w->activeSelf();
}

void Tasks(const std::vector<const char*>& ids) {
    for (const char* id : ids) TaskManager::Instance()->创建任务(id);
}

void MusicOn(bool on) {
    AudioManager* audio = AudioManager::Instance();
    audio->背景音乐开关状态 = on;
    // The toggle is set without notifying its listeners; the sound state is applied once, by the
    // call below.
    if (audio->背景音乐开关) audio->背景音乐开关->SetIsOnWithoutNotify(on);
    audio->声音开关控制();
}

// The story events by round; rounds without a row have none.
struct RoundEvent {
    // One row ties a round to the method that starts its event and to the flag that says the event
    // is finished. The flag is tested by 判断事件是否执行 but set elsewhere, mostly by 剧本结果.
    int round;
    void (Self::*event)();
    bool Self::*flag;
};
const RoundEvent kRoundEvents[] = {
    {1, &Self::Event1, &Self::event1Judger},   {2, &Self::Event9, &Self::event9Judger},
    {3, &Self::Event12, &Self::event12Judger}, {4, &Self::Event6, &Self::event6Judger},
    {5, &Self::Event10, &Self::event10Judger}, {6, &Self::Event11, &Self::event11Judger},
    {7, &Self::Event5, &Self::event5Judger},   {8, &Self::Event14, &Self::event14Judger},
    {10, &Self::Event13, &Self::event13Judger}, {15, &Self::Event17, &Self::event17Judger},
};

// What each chat outcome changes, in this order: flags set, the reply state, the growth factors,
// the tasks, the row played (its end creates the end tasks, applies the end effect and shows it),
// then anything particular.
struct ChatOutcome {
    const char* key = "";
    std::vector<bool Self::*> flags = {};
    int Self::*reply = nullptr;  // set to 2 (answered)
    // Each listed factor is assigned growthValue, not multiplied by it, so applying the same
    // outcome twice gives the same factor as once.
    std::vector<float ValueManager::*> growth = {};
    float growthValue = 0;
    std::vector<const char*> tasks = {};
    // Without a row there is no talk to end, so tasksAtEnd and effectAtEnd take effect only in
    // outcomes that have one. An outcome without a row does its work in the other fields or in
    // `extra`.
    std::optional<DialogRow> row = std::nullopt;
    std::vector<const char*> tasksAtEnd = {};
    const char* effectAtEnd = nullptr;
    // 剧本结果 runs this before it touches the flags, reply, growth or tasks, so a refusal must be
    // decided before `extra` itself changes a value.
    bool (*extra)(Self&) = nullptr;  // false refuses the outcome before anything changed
};

constexpr float ValueManager::*kB1 = &ValueManager::确定走向_B1属性影响系数;
constexpr float ValueManager::*kB2 = &ValueManager::确定走向_B2属性影响系数;
constexpr float ValueManager::*kB5 = &ValueManager::确定走向_B5属性影响系数;

const std::vector<ChatOutcome>& Outcomes() {
    // The table is static and const because 剧本结果 hands a reference to one of its rows to an end
    // callback that runs much later. A table built anew for each call would leave that reference
    // dangling.
    static const std::vector<ChatOutcome> table = {
        {.key = "Event2", .flags = {&Self::event1Judger, &Self::event2Judger}, .reply = &Self::event2BoolReply,
         .tasks = {"0"}, .row = 1127001_row,
         .extra = [](Self&) {
             MapsSwitchManager* maps = MapsSwitchManager::Instance();
             maps->判断旧宅地图是否激活的值 = 1;
             maps->旧宅地图激活();
             return true;
         }},
        {.key = "Event9.A", .flags = {&Self::event9Judger}, .row = 1013001_row, .tasksAtEnd = {"6"}},
        {.key = "Event9.B", .flags = {&Self::event9Judger}, .row = 1013001_row, .tasksAtEnd = {"6", "34"}},
        {.key = "Event12", .flags = {&Self::event12Judger}, .reply = &Self::event12BoolReply, .tasks = {"9", "31"},
         .row = 5012001_row,
         .extra = [](Self&) {
             MapsSwitchManager* maps = MapsSwitchManager::Instance();
             maps->政务中心激活();
             maps->高中地图激活();
             return true;
         }},
        {.key = "Event6", .flags = {&Self::event6Judger}, .reply = &Self::event6BoolReply, .row = 81_row,
         .extra = [](Self& s) {
             ValueManager::Instance()->ChangeValue("WIN2", "A1", s.motherRandomMoney);
             Ui_Manager::Instance()->Show_WINDOWS_2_Return();
             return true;
         }},
        {.key = "Event10.同意", .flags = {&Self::event10Judger}, .row = 1016001_row, .effectAtEnd = "A2:-30;C1:10;A4:15;",
         .extra = [](Self& s) {
             s.照护爷爷次数 += 1;
             return true;
         }},
        {.key = "Event10.拒绝", .flags = {&Self::event10Judger}, .row = 1015001_row, .effectAtEnd = "C1:-50;"},
        {.key = "Event11.借", .flags = {&Self::event11Judger},
         .extra = [](Self& s) {
             ValueManager* values = ValueManager::Instance();
             // Too little money refuses the loan before a change is made: event11Judger stays
             // false, so the question still counts as open. Having exactly kBrotherLoan is enough.
             if (values->currentA1Value < Self::kBrotherLoan) {
                 GlobalPromptManagger::Instance()->CreateGlobalPrompt("你好像没有那么多钱");
                 return false;
             }
             values->ChangeValue("WIN2", "A1", -Self::kBrotherLoan);
             // PutOnRandomEvent lowers this by one each time it runs, and 老哥借钱事件结果 acts when it
             // stands at exactly 1.
             s.老哥还款倒计时 = Self::kLoanCountdown;
             return true;
         }},
        {.key = "Event11.不借", .flags = {&Self::event11Judger}},
        {.key = "Event14.要", .flags = {&Self::event14Judger}, .tasks = {"26"}, .row = 1213001_row},
        {.key = "Event14.不要", .flags = {&Self::event14Judger}, .row = 1214001_row},
        {.key = "Event13.不定", .flags = {&Self::event13Judger}, .growth = {kB1, kB2, kB5},
         .growthValue = 1 + Self::kUndecidedGrowth, .row = 1209001_row},
        {.key = "Event13.设计", .flags = {&Self::event13Judger}, .growth = {kB1}, .growthValue = 1 + Self::kChosenGrowth,
         .row = 1210001_row},
        {.key = "Event13.考公", .flags = {&Self::event13Judger}, .growth = {kB2}, .growthValue = 1 + Self::kChosenGrowth,
         .row = 1211001_row},
        {.key = "Event13.种地", .flags = {&Self::event13Judger}, .growth = {kB5}, .growthValue = 1 + Self::kChosenGrowth,
         .row = 1212001_row},
        {.key = "Event17", .flags = {&Self::event17Judger}, .tasks = {"27"}, .row = 1215001_row},
        {.key = "任务27.车", .row = 1216001_row,
         .extra = [](Self&) {
             A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
             store->任务27奖励事件是否触发 = true;
             // Only a missing car is raised to level 1; a car already at level 2 keeps its level.
             if (store->车子等级 <= 0) store->车子等级 = 1;
             MapsSwitchManager::Instance()->载具级别 = 3;
             return true;
         }},
        {.key = "任务27.两万", .row = 1217001_row,
         .extra = [](Self&) {
             A2_SceneObjectManager::Instance()->任务27奖励事件是否触发 = true;
             ValueManager::Instance()->属性变更整合封装函数("WIN2", "A1:20000");
             return true;
         }},
        {.key = "任务27.无",
         .extra = [](Self&) {
             A2_SceneObjectManager::Instance()->任务27奖励事件是否触发 = true;
             return true;
         }},
        {.key = "老妈给钱",
         .extra = [](Self& s) {
             ValueManager::Instance()->ChangeValue("WIN2", "A1", s.motherRandomMoney);
             Ui_Manager::Instance()->Show_WINDOWS_2_Return();
             return true;
         }},
        {.key = "何同学事件8",
         .extra = [](Self& s) {
             // This value ends the good-news event: 回合开始时判断何同学事件8是否执行 goes on only while it is 0.
             s.Event_Hetongxue_10_Judger = 1;
             ValueManager::Instance()->属性变更整合封装函数("WIN2", "HetongxueF:1;");
             return true;
         }},
    };
    return table;
}

}  // namespace

// Each string is the key its field is saved under, so a key must stay the same for a value to be
// found again. A new progress field has to be named here as well, while task27Running_ and
// loanPending_ are not in the list and do not outlive the session.
void EventAndStoryManager::DeclareSavedFields(engine::SaveFields& f) {
    f.Field("事件判定器是否已初始化", 事件判定器是否已初始化);
    f.Field("PlotStartJuder", PlotStartJuder);
    bool* events[] = {&event1Judger,  &event2Judger,  &event3Judger,  &event4Judger,  &event5Judger,  &event6Judger,
                      &event7Judger,  &event8Judger,  &event9Judger,  &event10Judger, &event11Judger, &event12Judger,
                      &event13Judger, &event14Judger, &event15Judger, &event16Judger, &event17Judger};
    // The key is built from the position in the array, so the order above matters: i = 8 gives
    // \"event9Judger\" and must point at event9Judger. The loop bound has to grow together with
    // the array.
    for (int i = 0; i < 17; ++i) f.Field("event" + std::to_string(i + 1) + "Judger", *events[i]);
    int* randoms[] = {&RandomEvent1Time,  &RandomEvent2Time,  &RandomEvent3Time,  &RandomEvent4Time, &RandomEvent5Time,
                      &RandomEvent6Time,  &RandomEvent7Time,  &RandomEvent8Time,  &RandomEvent9Time, &RandomEvent10Time,
                      &RandomEvent11Time, &RandomEvent12Time, &RandomEvent13Time, &RandomEvent14Time};
    // The same rule holds for the timers: i = 9 writes RandomEvent10Time, which is a talk state
    // and not a countdown.
    for (int i = 0; i < 14; ++i) f.Field("RandomEvent" + std::to_string(i + 1) + "Time", *randoms[i]);
    f.Field("老哥还款倒计时", 老哥还款倒计时);
    int* xiaohua[] = {&Event_Xiaohua_1_Judger, &Event_Xiaohua_2_Judger, &Event_Xiaohua_3_Judger, &Event_Xiaohua_4_Judger,
                      &Event_Xiaohua_5_Judger, &Event_Xiaohua_6_Judger, &Event_Xiaohua_7_Judger};
    for (int i = 0; i < 7; ++i) f.Field("Event_Xiaohua_" + std::to_string(i + 1) + "_Judger", *xiaohua[i]);
    f.Field("Event_Aiwei_1_Judger", Event_Aiwei_1_Judger);
    f.Field("Event_Aiwei_2_Judger", Event_Aiwei_2_Judger);
    f.Field("Event_Aiwei_3_Judger", Event_Aiwei_3_Judger);
    f.Field("Event_Aiwei_3后续_Judger", Event_Aiwei_3后续_Judger);
    f.Field("Event_Aiwei_4_Judger", Event_Aiwei_4_Judger);
    f.Field("Event_Aiwei_5_Judger", Event_Aiwei_5_Judger);
    f.Field("Event_Aiwei_6_Judger", Event_Aiwei_6_Judger);
    f.Field("Event_Aiwei_7_Judger", Event_Aiwei_7_Judger);
    f.Field("Event_Aiwei_8_Judger", Event_Aiwei_8_Judger);
    f.Field("Event_Aiwei_6_Judger_分支", Event_Aiwei_6_Judger_分支);
    f.Field("Event_Aiwei_体育场首次对话_Judger", Event_Aiwei_体育场首次对话_Judger);
    f.Field("Event_Aiwei_政务中心首次对话_Judger", Event_Aiwei_政务中心首次对话_Judger);
    f.Field("Event_Aiwei_修电脑_Judger", Event_Aiwei_修电脑_Judger);
    f.Field("Event_Hetongxue_1_Judger", Event_Hetongxue_1_Judger);
    f.Field("Event_Hetongxue_2_Judger", Event_Hetongxue_2_Judger);
    f.Field("Event_Hetongxue_3_Judger", Event_Hetongxue_3_Judger);
    f.Field("Event_Hetongxue_4_Judger", Event_Hetongxue_4_Judger);
    f.Field("Event_Hetongxue_5_Judger", Event_Hetongxue_5_Judger);
    f.Field("Event_Hetongxue_8_Judger", Event_Hetongxue_8_Judger);
    f.Field("Event_Hetongxue_9_Judger", Event_Hetongxue_9_Judger);
    f.Field("Event_Hetongxue_9_1_Judger", Event_Hetongxue_9_1_Judger);
    f.Field("Event_Hetongxue_10_Judger", Event_Hetongxue_10_Judger);
    f.Field("event2BoolReply", event2BoolReply);
    f.Field("event6BoolReply", event6BoolReply);
    f.Field("event12BoolReply", event12BoolReply);
    f.Field("motherRandomMoney", motherRandomMoney);
    f.Field("event_FirstTimesArriveNetBar", event_FirstTimesArriveNetBar);
    f.Field("照护爷爷次数", 照护爷爷次数);
    f.Field("AiweiTalkingFirstRound", AiweiTalkingFirstRound);
    f.Field("InAiWeiWorkingTimes", InAiWeiWorkingTimes);
    f.Field("GameCompetitionStartRoundIndex", GameCompetitionStartRoundIndex);
    f.Field("GameCompetitionIndex", GameCompetitionIndex);
    f.Field("上次发补贴回合数", 上次发补贴回合数);
}

// Runs a story step after a delay, with this component passed along as its owner. Whether an
// ending has begun is tested when the step comes due, not when it is asked for, because the ending
// may start during the wait. A caller gets no sign that a step was dropped, so state that must be
// reset should not depend on it.
void EventAndStoryManager::Later(float seconds, std::function<void()> fn) {
    DelayedExecutionManager* delayed = DelayedExecutionManager::Instance();
    if (!delayed) {
        engine::Log::Error("EventAndStoryManager: DelayedExecutionManager 未注册, 剧情步骤未执行");
        return;
    }
    // A story step that comes due over an ending is dropped: the ending has the screen for good.
    delayed->ExecuteWithDelay(seconds, [fn = std::move(fn)] {
        if (Outcome_Manager::Instance()->是否已开始结局) {
            engine::Log::Info("结局已开始, 剧情步骤不再执行");
            return;
        }
        fn();
    }, this);
}

void EventAndStoryManager::PlayRow(DialogRow row, std::function<void()> atEnd) {
    DialogManager::Instance()->Play(row, std::move(atEnd));
}

// ---- Creation, first frame, the opening plot ----------------------------------------------------

void EventAndStoryManager::Awake() {
    _instance = this;
    // Only a game that has not passed its opening starts with clean flags. PlotStartVoid sets the
    // marker to 1 before it saves, so a loaded game keeps the events it has finished.
    if (!A1_ScriptManager::Instance()->调试模式 && 事件判定器是否已初始化 == 0) {
        PlotStartJuder = false;
        for (bool Self::*flag :
             {&Self::event1Judger, &Self::event2Judger, &Self::event3Judger, &Self::event4Judger, &Self::event5Judger,
              &Self::event6Judger, &Self::event7Judger, &Self::event8Judger, &Self::event9Judger, &Self::event10Judger,
              &Self::event11Judger, &Self::event12Judger, &Self::event13Judger, &Self::event14Judger,
              &Self::event15Judger, &Self::event16Judger, &Self::event17Judger})
            this->*flag = false;
    }
    PhoneManager* phone = PhoneManager::Instance();
    // The panel shows whether the mother is already a phone friend; testing it keeps her from
    // being added a second time.
    if (!phone->ChatMessagePanel_Mother)
        phone->ChatFriend_mother = phone->AddNewFriend("老妈", "老妈好友列表消息绿点", phone->ChatFriendHeadImage_mother,
                                                       phone->ChatMessagePanel_Mother);
}

void EventAndStoryManager::Start() {
    PlotStartVoid();
    ChangeWeather();
    // The short delay lets the other components finish their first frame before an event opens a
    // talk or a chat.
    Later(0.2f, [this] { 判断事件是否执行(); });
}

void EventAndStoryManager::PlotStartVoid() {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    // Debug mode and a game whose plot has already started skip the opening and go straight home
    // with the fade animation.
    if (A1_ScriptManager::Instance()->调试模式 || PlotStartJuder) {
        SetShown(A2_SceneObjectManager::Instance()->PassAnimation_Out, true);
        maps->resetToHome();
        return;
    }
    MusicOn(false);
    // Marked at once and not at the end of the opening, so a second call takes the short way home
    // above.
    PlotStartJuder = true;
    SetShown(PlotStart, true);
    Ui_Manager::Instance()->BoolActiveNPCcollider();
    maps->resetToHome();
    Later(kPlotSnapshotSeconds, [this] {
        // Set before the two saves below, so that the snapshot describes a game past its opening:
        // with 0 in it, Awake would clear the event flags on loading. The opening picture is
        // hidden and the music restored first as well.
        事件判定器是否已初始化 = 1;
        SetShown(PlotStart, false);
        Ui_Manager::Instance()->BoolActiveNPCcollider();
        MusicOn(true);
        if (save_manager* saver = save_manager::Instance())
            saver->es3存档("data0");
        else
            engine::Log::Error("EventAndStoryManager: save_manager 未注册, data0 未存档");
        DataManager::Instance()->自写存档("0");
    });
}

// ---- Story events by round ------------------------------------------------------------------

void EventAndStoryManager::判断事件是否执行() {
    // No story over an ending that has already taken the screen.
    if (Outcome_Manager::Instance()->是否已开始结局) return;
    const int round = RoundManager::Instance()->Round;
    // An event starts only if its round matches exactly and its flag is still false. Starting does
    // not set the flag, so an event whose chat is unanswered starts again if this check is
    // repeated in the same round; once the round has passed, it is no longer started from here.
    for (const RoundEvent& e : kRoundEvents)
        if (e.round == round && !(this->*e.flag)) (this->*e.event)();
}

void EventAndStoryManager::Event1() {
    // In debug mode the first event is skipped, and with it Event2, which is reached only through
    // the end of this row.
    if (A1_ScriptManager::Instance()->调试模式) return;
    Later(2, [this] {
        if (Outcome_Manager::Instance()->是否已开始结局) return;
        PlayRow(1001001_row, [this] { Event2(); });
    });
}

void EventAndStoryManager::Event2() {
    // The mother's message waits for a reply (the bed refuses the night) only once it is there.
    if (开始剧本对话("卖地对话")) event2BoolReply = 1;
}

void EventAndStoryManager::Event9() {
    // The chat opens only when the row's chain has ended, so that the talk and the phone do not
    // compete for the screen.
    PlayRow(1012001_row, [this] {
        开始剧本对话("前同事对话");
    });
}

void EventAndStoryManager::Event12() {
    Later(2, [this] {
        if (开始剧本对话("考公对话")) event12BoolReply = 1;
    });
}

void EventAndStoryManager::Event6() {
    Later(1.5f, [this] {
        if (开始剧本对话("老妈帮忙对话")) event6BoolReply = 1;
    });
}

void EventAndStoryManager::Event10() {
    Later(2, [this] { 开始剧本对话("爷爷对话"); });
}

void EventAndStoryManager::Event11() {
    Later(2, [this] { 开始剧本对话("老哥对话"); });
}

void EventAndStoryManager::Event5() {
    PlayRow(1008001_row, [this] {
        MapsSwitchManager::Instance()->写字楼是否解锁 = true;
        TaskManager::Instance()->创建任务("18");
        // This event has no chat outcome to finish it, so it sets its own flag. It does so at the
        // end of the chain, together with the unlock and the task, so the flag never stands
        // without them.
        event5Judger = true;
    });
}

void EventAndStoryManager::Event14() {
    Later(2, [this] {
        开始剧本对话("老爸的梦对话");
    });
}

void EventAndStoryManager::Event13() {
    Later(2, [this] {
        开始剧本对话("职业走向对话");
    });
}

void EventAndStoryManager::Event17() {
    Later(2, [this] {
        开始剧本对话("老爸欠债对话");
    });
}

// ---- One-shot events reached from elsewhere -----------------------------------------------------

void EventAndStoryManager::Event8() {
    DialogManager::Instance()->DialogR_EndEvent.AddListener([this] {
        event8Judger = true;
        PlayRow(100007_row);
        MapsSwitchManager* maps = MapsSwitchManager::Instance();
        SetShown(maps->Btn_BigFarmland, true);
        maps->大农田是否解锁 = true;
        TaskManager::Instance()->创建任务("5");
    });
}

void EventAndStoryManager::Event4() {
    // Reached from elsewhere and not through kRoundEvents, so the flag is set at once and does not
    // wait for a reply.
    event4Judger = true;
    PlayRow(1005001_row);
    SetShown(MapsSwitchManager::Instance()->Btn_NetBar, true);
}

void EventAndStoryManager::Event7() {
    event7Judger = true;
    PlayRow(85_row);
    SetShown(MapsSwitchManager::Instance()->Btn_BuildingSite, true);
}

void EventAndStoryManager::Event15() { event15Judger = true; }
void EventAndStoryManager::Event16() { event16Judger = true; }

void EventAndStoryManager::Event_FirstTimesArriveNetBar() {
    // The visit must already be counted when this is called: 1 means the player is there for the
    // first time, and 0 or 2 plays nothing.
    if (MapsSwitchManager::Instance()->GoToNetbarTimes == 1) PlayRow(1006001_row);
}

void EventAndStoryManager::BoolStartGameCompetition() {
    PhoneManager* phone = PhoneManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // The index is raised only after this block, so the sign-up news is swapped for news 2 on the
    // first call alone; later calls find 1 or more.
    if (GameCompetitionStartRoundIndex == 0) {
        store->DestroySceneObjectWithTagFromParent("线下赛报名新闻", phone->NewsLists.get());
        phone->CreateNews(2);
    }
    GameCompetitionStartRoundIndex += 1;
    if (GameCompetitionIndex == 0) store->DestroySceneObjectWithTagFromParent("线下赛开启新闻", phone->NewsLists.get());
}

// ---- The father's debt, the brother's loan, 何同学's good news ----------------------------------

std::string EventAndStoryManager::任务27分支(int 现金) {
    // The limits are inclusive and tested from the top: 50000 gives the car, 49999 and 25000 give
    // the twenty thousand, 24999 gives nothing. Swapping the first two lines would make the car
    // unreachable.
    if (现金 >= 50000) return "任务27.车";
    if (现金 >= 25000) return "任务27.两万";
    return "任务27.无";
}

void EventAndStoryManager::任务27事件结果() {
    // The store's flag says the result has been given, while task27Running_ covers the time
    // between the call and the chat's outcome. Both are needed, since the first is set only by the
    // outcome.
    if (A2_SceneObjectManager::Instance()->任务27奖励事件是否触发) return;
    // Task completion and the round-30 check can both arrive before the chat has ended.
    if (task27Running_) {
        engine::Log::Info("任务27结果已在进行中, 忽略重复调用");
        return;
    }
    // Set before the delay, so a second call during these two seconds is ignored too. 剧本结果 clears
    // it with any outcome whose key starts with 任务27.
    task27Running_ = true;
    Later(2, [this] {
        开始剧本对话("债务解决对话");
    });
}

void EventAndStoryManager::老哥借钱事件结果() {
    // Exactly 1 means the loan falls due now; 0 and negative values mean there is nothing to
    // collect. loanPending_ keeps a second call from starting another wait while the first is
    // still running.
    if (老哥还款倒计时 != 1 || loanPending_) return;
    loanPending_ = true;
    Later(1.1f, [this] { WaitForTalkWindowThenDraw(); });
}

// The repayment is never lost to a talk that happens to be open: it waits for the window.
void EventAndStoryManager::WaitForTalkWindowThenDraw() {
    if (TalkWindowOpen()) {
        // Looks again every half second. Going through Later also ends the waiting when an ending
        // begins.
        Later(0.5f, [this] { WaitForTalkWindowThenDraw(); });
        return;
    }
    DrawLoanRepayment();
}

void EventAndStoryManager::DrawLoanRepayment() {
    loanPending_ = false;
    const int draw = engine::Random::Range(1, 101);
    // The draw is from 1 to 100, as the upper bound of Range is left out. Draws 1 to 80 pay the
    // money back, and 81 to 100 do not, which gives an 80 percent chance.
    if (draw <= 80) {
        PlayRow(1018001_row, [this] {
            // The loan is settled when the talk ends, in the same step that pays the money. The
            // losing branch settles it as well, so he is not asked again.
            老哥还款倒计时 = kLoanSettled;
            ValueManager::Instance()->ChangeValue("WIN2", "A1", kBrotherRepayment);
            Ui_Manager::Instance()->Show_WINDOWS_2_Return();
        });
    } else {
        PlayRow(1019001_row, [this] { 老哥还款倒计时 = kLoanSettled; });
    }
}

void EventAndStoryManager::回合开始时判断何同学事件8是否执行() {
    Later(2, [this] {
        // The conditions are tested after the delay, so changes made at the start of the round are
        // already counted. Favorability must be at least 65, the earlier event must have reached
        // stage 1, and the news must not have been concluded.
        if (ValueManager::Instance()->HetongxueFavorability < 65 || Event_Hetongxue_8_Judger < 1 ||
            Event_Hetongxue_10_Judger != 0)
            return;
        // His news comes through his chat: until he is a phone friend the event waits, so it is
        // not marked as told without having been told.
        if (!PhoneManager::Instance()->ChatMessagePanel_Hetongxue) {
            engine::Log::Warning("何同学还不是好友, 他的喜讯等下一回合再说");
            return;
        }
        // The task is advanced only after the friend check above, so a round in which he cannot
        // write leaves no trace and the next round can try again.
        TaskManager::Instance()->修改任务数据并检测是否完成任务("996008", 1);
        Event_Hetongxue_8_Judger = 2;
        开始剧本对话("何同学喜讯对话");
    });
}

// ---- Chat outcomes ----------------------------------------------------------------------------

int EventAndStoryManager::走向百分比(float 系数) { return engine::RoundToInt(系数 * 100.0); }

// Lists the keys in table order, taken from the same table that 剧本结果 searches, so the two cannot
// drift apart.
std::vector<std::string> EventAndStoryManager::剧本结果列表() {
    std::vector<std::string> keys;
    for (const ChatOutcome& o : Outcomes()) keys.push_back(o.key);
    return keys;
}

// Applies the outcome with this key. The particular step runs first and may refuse, then flags,
// reply, growth and tasks are changed, and last the row is played with its end effects. False
// means an unknown key or a refusal, and in both cases the fields of the row have not been
// applied.
bool EventAndStoryManager::剧本结果(const std::string& 结果) {
    const ChatOutcome* found = nullptr;
    for (const ChatOutcome& o : Outcomes())
        if (结果 == o.key) found = &o;
    if (!found) {
        engine::Log::Error("EventAndStoryManager: 未知的对话结果 " + 结果);
        return false;
    }
    const ChatOutcome& o = *found;
    // Must stay ahead of the lines below: a refused loan would otherwise still mark the event as
    // done.
    if (o.extra && !o.extra(*this)) return false;
    for (bool Self::*flag : o.flags) this->*flag = true;
    if (o.reply) this->*o.reply = 2;
    ValueManager* values = ValueManager::Instance();
    for (float ValueManager::*g : o.growth) values->*g = o.growthValue;
    Tasks(o.tasks);
    // The debt chat has ended, so the guard in 任务27事件结果 is lifted. By now the outcome's own step
    // has set the store's flag, which blocks a further run from here on.
    if (结果.starts_with("任务27")) task27Running_ = false;
    if (!o.row) return true;
    std::function<void()> atEnd;
    // The callback is left empty when nothing is due at the end, so a plain row plays without one.
    if (!o.tasksAtEnd.empty() || o.effectAtEnd)
        atEnd = [&o] {
            Tasks(o.tasksAtEnd);
            if (o.effectAtEnd) {
                ValueManager::Instance()->属性变更整合封装函数("WIN2", o.effectAtEnd);
                Ui_Manager::Instance()->Show_WINDOWS_2_Return();
            }
        };
    PlayRow(*o.row, std::move(atEnd));
    return true;
}

// ---- Random events and weather ----------------------------------------------------------------

namespace {

// The player's own thoughts when a round starts, by the draw in [1, 39]; draws without a row
// play nothing. The effect, when there is one, comes when the talk has been read.
struct RoundStartTalk {
    // The draw that selects this row. A value must appear only once in the table, because
    // RandomDialogOnRoundStart does not stop at the first match and would start two talks.
    int draw;
    DialogRow row;
    const char* effect;
};
// Thirteen of the 39 possible draws have a row, so a round opens with a thought about one time in
// three. Draw 10, for example, plays nothing, while draw 8 lowers A3 and A4 by 1 once the talk is
// over.
const RoundStartTalk kRoundStartTalks[] = {
    {1, 61_row, nullptr},        {2, 63_row, nullptr},         {3, 67_row, nullptr},
    {4, 69_row, nullptr},        {5, 71_row, nullptr},         {6, 73_row, nullptr},
    {7, 75_row, nullptr},        {8, 65_row, "A3:-1;A4:-1;"},  {9, 9999975_row, "A3:1;A4:2;"},
    {11, 9999977_row, "A4:-2;"}, {12, 9999979_row, "A4:-1;"},  {13, 9999982_row, nullptr},
    {14, 9999987_row, nullptr},
};
constexpr int kRoundStartDraws = 39;

// When a happening may be announced again: once its counter is back to zero, or only once it is
// below zero (one round later), or whenever it is drawn.
enum class Again { AtZero, BelowZero, Always };

// One news happening of the draw step: which of the three draws, on which value, the counter it
// sets (and tests), the news it announces, the value it sets and any further condition.
struct Happening {
    int drawStep;  // 1, 2 or 3
    int draw;
    // The counter serves as both timer and lock: Announce sets it to `value`, PutOnRandomEvent
    // lowers it on each run, and `again` tells how far it must fall before the same news may
    // return.
    int Self::*counter;
    int news;
    int value;
    Again again;
    bool (*also)(const Self&, int round, int month);
};
// Each pair of step and draw occurs once, so a draw announces one item at most and a run three. In
// step 1 the rows use 1 to 6, which leaves 7 and 8 free for the partner talk; in step 3 draw 2 is
// left for the vegetable buyers. A new row should keep clear of those.
const Happening kHappenings[] = {
    {1, 1, &Self::RandomEvent3Time, 5, 1, Again::Always,
     [](const Self&, int round, int month) { return month >= 6 && month <= 10 && round >= 5; }},
    {1, 2, &Self::RandomEvent4Time, 6, 2, Again::AtZero, nullptr},
    {1, 3, &Self::RandomEvent7Time, 9, 2, Again::AtZero, nullptr},
    {1, 4, &Self::RandomEvent9Time, 11, 3, Again::AtZero, nullptr},
    {1, 5, &Self::RandomEvent11Time, 12, 1, Again::BelowZero,
     [](const Self& s, int, int) { return s.RandomEvent13Time != 1; }},
    {1, 6, &Self::RandomEvent13Time, 14, 2, Again::AtZero,
     [](const Self&, int, int) { return ComputerPanelManager::Instance()->考公报名持续时间和笔试回合数 != 2; }},
    {2, 1, &Self::RandomEvent1Time, 3, 2, Again::BelowZero, [](const Self&, int round, int) { return round >= 3; }},
    {2, 2, &Self::RandomEvent2Time, 4, 2, Again::AtZero, [](const Self&, int round, int) { return round >= 14; }},
    {2, 3, &Self::RandomEvent5Time, 7, 2, Again::BelowZero, nullptr},
    {2, 4, &Self::RandomEvent8Time, 10, 1, Again::BelowZero, nullptr},
    {3, 1, &Self::RandomEvent12Time, 13, 3, Again::AtZero, nullptr},
};
// The draw ranges of the three draws, both ends included.
constexpr int kDrawTop[] = {14, 9, 6};

// Every counter that counts down at the draw step (all but the partner talk's state).
constexpr int Self::*kCountedDown[] = {
    &Self::RandomEvent1Time,  &Self::RandomEvent2Time,  &Self::RandomEvent3Time,  &Self::RandomEvent4Time,
    &Self::RandomEvent5Time,  &Self::RandomEvent6Time,  &Self::RandomEvent7Time,  &Self::RandomEvent8Time,
    &Self::RandomEvent9Time,  &Self::RandomEvent11Time, &Self::RandomEvent12Time, &Self::RandomEvent13Time,
    &Self::RandomEvent14Time,
};

// Announces the news if its counter and condition allow it. With value 2 and AtZero, the counter
// reads 1 at the next run, which refuses, and 0 at the one after, which allows. With value 1 and
// BelowZero it reads 0, which refuses, then -1, which allows. The counter is set only when the
// news really goes out.
bool Announce(Self& s, const Happening& h, int round, int month) {
    const int now = s.*h.counter;
    if (h.again == Again::AtZero && now > 0) return false;
    if (h.again == Again::BelowZero && now >= 0) return false;
    if (h.also && !h.also(s, round, month)) return false;
    PhoneManager::Instance()->CreateNews(h.news);
    s.*h.counter = h.value;
    return true;
}

constexpr engine::Color kStormTint{0.8f, 0.8f, 0.8f, 1};

// A renderer that is not set costs only its own tint and a warning that names it; the rest of the
// weather change goes on.
void Tint(const engine::Ref<engine::SpriteRenderer>& r, engine::Color c, const char* name) {
    if (r)
        r->color = c;
    else
        engine::Log::Warning(std::string("EventAndStoryManager: 天气对象未设置 ") + name);
}

}  // namespace

// Rounds in which the family may start a talk: from 8 on, without 10, 13, 16 and 19. So 9, 11 and
// 12 qualify, and so does every round from 20 on.
bool EventAndStoryManager::母亲对话回合(int round) {
    return round >= 8 && round != 10 && round != 13 && round != 16 && round != 19;
}

// The rounds for a gift of money are the talk rounds without 12.
bool EventAndStoryManager::母亲补贴回合(int round) { return 母亲对话回合(round) && round != 12; }

void EventAndStoryManager::RandomDialogOnRoundStart() {
    Later(1.5f, [this] {
        // Tested after the delay, just before playing, so that a thought does not replace a talk
        // that opened in the meantime.
        if (TalkWindowOpen()) return;
        const int draw = engine::Random::Range(1, kRoundStartDraws + 1);
        for (const RoundStartTalk& t : kRoundStartTalks) {
            if (t.draw != draw) continue;
            std::function<void()> atEnd;
            if (t.effect)
                atEnd = [effect = t.effect] {
                    ValueManager::Instance()->属性变更整合封装函数("WIN2", effect);
                    Ui_Manager::Instance()->Show_WINDOWS_2_Return();
                };
            PlayRow(t.row, std::move(atEnd));
        }
    });
}

// One run is one step of all the timers. They are lowered before the draws, so a counter set below
// keeps its full value until the next run.
void EventAndStoryManager::PutOnRandomEvent() {
    for (int Self::*counter : kCountedDown) this->*counter -= 1;
    老哥还款倒计时 -= 1;
    // Timers and the loan count down from the first round, but news and talks are drawn only after
    // the mother's first help chat has been answered.
    if (!event6Judger) return;

    RoundManager* calendar = RoundManager::Instance();
    const int round = calendar->Round, month = calendar->Mon;
    for (int step = 1; step <= 3; ++step) {
        // The added 1 makes the top value possible, because Range leaves out its upper bound: step
        // 1 draws 1 to 14, step 2 draws 1 to 9 and step 3 draws 1 to 6.
        const int draw = engine::Random::Range(1, kDrawTop[step - 1] + 1);
        for (const Happening& h : kHappenings)
            if (h.drawStep == step && h.draw == draw) Announce(*this, h, round, month);
        // 7 asks for the first partner talk, 8 for a later one.
        const bool partnerTalk = (draw == 7 && RandomEvent10Time == 0) || (draw == 8 && RandomEvent10Time == 1);
        if (step == 1 && partnerTalk && 母亲对话回合(round)) RandomDialogInRoundStart10();
        if (step == 3 && draw == 2 && 母亲对话回合(round)) FruitAndVegetableBuyersBuyAtAHighPrice();
    }

    // The random draw comes last and is made only if the other conditions hold; 10 out of 1 to 10
    // is one chance in ten. RandomEvent14Time is 1 when the vegetable talk was started in this
    // same run, so the two do not come together.
    if (ValueManager::Instance()->currentA1Value < 3000 && 母亲补贴回合(round) && RandomEvent14Time != 1 &&
        engine::Random::Range(1, 11) == 10)
        MotherRandomMoneyVoid();
}

// RandomEvent10Time is a state, not a timer: 0 means the first partner talk is still to come, 1
// that it has been held. This is why kCountedDown leaves it out.
void EventAndStoryManager::RandomDialogInRoundStart10() {
    if (RandomEvent10Time == 0) {
        // The state moves on only if the chat really opened; otherwise the first talk can be drawn
        // again in a later round.
        if (开始剧本对话("相亲对话")) RandomEvent10Time = 1;
        return;
    }
    if (RandomEvent10Time != 1) return;
    // Only the relation states 0 and 1 have a talk; with any other value the draw passes without
    // one.
    const int status = WIN6_And_Relation_Manager::Instance()->PlayerCurrentRelationStatus;
    if (status == 0)
        开始剧本对话("催对象对话.单身");
    else if (status == 1)
        开始剧本对话("催对象对话.恋爱");
}

void EventAndStoryManager::FruitAndVegetableBuyersBuyAtAHighPrice() {
    engine::GameObject* hometown = MapsSwitchManager::Instance()->Btn_Hometown.get();
    // The buyers need the hometown to be on the map and events 2 and 6 to be finished.
    // RandomEvent14Time is set only after these tests, so a refused talk does not hold back the
    // mother's gift.
    if (!hometown || !hometown->activeSelf() || !event2Judger || !event6Judger) return;
    RandomEvent14Time = 1;
    开始剧本对话("菜价对话");
}

void EventAndStoryManager::MotherRandomMoneyVoid() {
    const int round = RoundManager::Instance()->Round;
    // The first gift has no earlier one to follow: only a gift again within 10 rounds counts.
    if (上次发补贴回合数 > 0 && round - 上次发补贴回合数 <= 10)
        AchievementManagement::Instance()->修改成就进度并检查是否达成成就(2, 1);
    // Stored after the comparison above, which needs the earlier round. With the last gift in
    // round 9, one in round 19 still counts for the achievement (a gap of 10), while one in round
    // 20 does not.
    上次发补贴回合数 = round;
    // Gives 300 to 700 in steps of 100, as the 8 is left out. The sum is only remembered here and
    // saved with the game; it is paid by the outcome 老妈给钱, so the amount named and the amount paid
    // stay the same.
    motherRandomMoney = 100 * engine::Random::Range(3, 8);
    开始剧本对话("老妈给钱对话");
}

void EventAndStoryManager::ChangeWeather() {
    // The storm news sets this counter to 2, so the storm is not there yet when it is announced.
    // The next run of PutOnRandomEvent makes it 1, which is the storm, and the one after makes it
    // 0, which is clear again.
    const bool storm = RandomEvent13Time == 1;
    // Every object is set in both cases, not just switched on for a storm, so calling this again
    // after the storm clears the filters and brings the normal window back.
    for (const engine::Ref<engine::GameObject>* o : {&雨天滤镜, &雨天滤镜_地图UI面板, &家_窗户_大暴雨天气, &工作室_大暴雨天气})
        SetShown(*o, storm);
    SetShown(家_窗户_正常, !storm);
    const engine::Color tint = storm ? kStormTint : engine::Color::White();
    Tint(工作室_天空, tint, "工作室_天空");
    Tint(工作室_背景, tint, "工作室_背景");
    if (!storm) return;
    Later(1, [this] {
        // The remark about the storm is dropped, not postponed, when another talk is open by then.
        if (!TalkWindowOpen()) PlayRow(1017001_row);
    });
}

// ---- NPC event cards ------------------------------------------------------------------------------

namespace {

// Cuts blanks and line breaks from both ends, as XML text often carries its indentation. For two
// spaces, \"12\" and a line break, b stops at 2 and e at 4, which leaves \"12\". Text made only of
// blanks gives an empty string.
std::string Trimmed(std::string s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

std::string TextOf(const engine::XmlElement& e) { return Trimmed(e.InnerText()); }

// The resource, parsed; null (and logged) when it is missing or unreadable.
std::unique_ptr<engine::XmlDocument> LoadNpcEvents(const std::string& path) {
    // The file is read and parsed again on each call, so the elements returned from it are usable
    // only while the caller holds the document.
    if (!engine::Assets::Exists(path)) {
        engine::Log::Error("NpcEvents.xml not found in Resources folder!");
        return nullptr;
    }
    const auto text = engine::Assets::LoadText(path);
    auto doc = std::make_unique<engine::XmlDocument>();
    if (!text || !doc->Parse(*text, "NpcEvents")) return nullptr;
    return doc;
}

engine::XmlElement EventNamed(const engine::XmlDocument& doc, const std::string& key) {
    engine::XmlElement e = doc.Root().Child(key);
    if (!e) engine::Log::Error("NpcEvents: 没有这个事件: " + key);
    return e;
}

// The chain's first row of an event; logged when it is missing or no integer.
std::optional<DialogRow> FirstRow(const engine::XmlElement& event, const std::string& key) {
    // An absent dialogIndex and one that is no number end the same way, as an empty result that
    // the caller has to test before it plays anything.
    const auto id = engine::ParseInt(TextOf(event.Child("dialogIndex")));
    if (!id) {
        engine::Log::Error("NpcEvents: 事件 " + key + " 的 dialogIndex 缺少或不是整数");
        return std::nullopt;
    }
    return DialogRow::FromData(*id);
}

// Returns which field holds the person's panel, not the panel itself. Null therefore means an
// unknown person, while a known person whose panel does not exist yet is found out only when the
// field is read.
engine::Ref<engine::GameObject> PhoneManager::*ChatPanelOf(const std::string& person) {
    if (person == "小花") return &PhoneManager::ChatMessagePanel_Xiaohua;
    if (person == "艾薇") return &PhoneManager::ChatMessagePanel_AiWei;
    if (person == "何同学") return &PhoneManager::ChatMessagePanel_Hetongxue;
    return nullptr;
}

// The two blockers are switched together; whoever turns them on must make sure they are turned off
// again, or the player cannot leave the chat.
void PhoneBlockers(bool on) {
    PhoneManager* phone = PhoneManager::Instance();
    SetShown(phone->Dialog_PhoneBackBtnInteraction, on);
    SetShown(phone->Dialog_ChatBackBtnInteraction, on);
}

// The close button of a card that goes on as a chat: the phone opens on the person's chat and the
// chain plays there, with the back buttons held until it ends.
void OpenEventChat(const std::string& person, DialogRow first) {
    Ui_Manager::Instance()->Show_WINDOWS_4_Phone();
    PhoneManager* phone = PhoneManager::Instance();
    SetShown(phone->ChatPanel, true);
    phone->closeAllChatMessagePanel();
    // The person must be one of the names ChatPanelOf knows, since its result is used here without
    // a test; NpcEvents checks the name before it attaches this handler.
    engine::GameObject* panel = (phone->*ChatPanelOf(person)).get();
    if (!panel) {
        engine::Log::Error("NpcEvents: 没有 " + person + " 的聊天面板");
        return;
    }
    panel->SetActive(true);
    phone->HideChatPanelBtn(panel);
    // Switched on only after the panel has been found. Turned on before the early return above,
    // the blockers would stay, because the chat whose end removes them would never start.
    PhoneBlockers(true);
    DialogManager::Instance()->PlayChat(person, first, [] { PhoneBlockers(false); });
}

}  // namespace

// Fills the card window from the event's XML. The child elements are handled in file order, and
// their names decide what happens: picture and text are set at once, while a chat or a direct end
// is only attached to the close button.
void EventAndStoryManager::NpcEvents(const std::string& NpcEventKey) {
    const auto doc = LoadNpcEvents(NpcEventsResource);
    if (!doc) return;
    const engine::XmlElement event = EventNamed(*doc, NpcEventKey);
    if (!event) return;
    Ui_Manager* ui = Ui_Manager::Instance();
    ui->Show_WINDOWS_14();
    if (const engine::XmlElement title = event.Child("title"); title && ui->WIN14_TitleText)
        ui->WIN14_TitleText->text = TextOf(title);
    engine::Button* close = ui->WIN14_CloseBtn.get();
    for (const engine::XmlElement& child : event.Children()) {
        const std::string name = child.name();
        if (name == "imageKey") {
            // A picture key that is not in the dictionary leaves the image as it is.
            const auto picture = ui->win14事件图片字典.find(TextOf(child));
            if (picture != ui->win14事件图片字典.end() && ui->WIN14_Image) ui->WIN14_Image->sprite = picture->second;
        } else if (name == "content") {
            if (ui->WIN14_Text) ui->WIN14_Text->text = TextOf(child);
        } else if (name == "useChatDialog") {
            const std::string person = TextOf(event.Child("ShowDialogrow_Chat_Key"));
            const auto first = FirstRow(event, NpcEventKey);
            // Checked while the card is built, so a wrong name in the file is logged at once and
            // the close button keeps its handlers.
            if (!ChatPanelOf(person)) {
                engine::Log::Error("NpcEvents: 事件 " + NpcEventKey + " 的聊天对象无效: " + person);
                continue;
            }
            if (!first || !close) continue;
            // The close button is shared by all cards, so the handler of an earlier card must go
            // first or its result would be applied again.
            close->onClick.RemoveAllListeners();
            // The name and row are copied into the handler, because the document they were read
            // from is gone by the time the button is pressed.
            close->onClick.AddListener([person, row = *first] { OpenEventChat(person, row); });
        } else if (name == "useWin14Dialog") {
            // This kind of dialogue starts right away inside the card, not when it is closed.
            if (const auto first = FirstRow(event, NpcEventKey)) DialogManager::Instance()->PlayCard(*first);
        } else if (name == "directEnd") {
            if (!close) continue;
            close->onClick.RemoveAllListeners();
            close->onClick.AddListener(this, [this, NpcEventKey] { NpcEventValueChange(NpcEventKey, "resultValueChange1"); });
        }
    }
}

// Applies one named result block of an event, such as resultValueChange1 from the close button.
// The event is looked up again by its key, so nothing from the card has to be kept between showing
// it and closing it.
void EventAndStoryManager::NpcEventValueChange(const std::string& _NpcEventKey, const std::string& resultValueChangeKey) {
    const auto doc = LoadNpcEvents(NpcEventsResource);
    if (!doc) return;
    const engine::XmlElement event = EventNamed(*doc, _NpcEventKey);
    if (!event) return;
    const engine::XmlElement results = event.Child(resultValueChangeKey);
    if (!results) {
        engine::Log::Error("NpcEvents: 事件 " + _NpcEventKey + " 没有结果 " + resultValueChangeKey);
        return;
    }
    const std::string window = TextOf(event.Child("valueChangeShowWindows"));
    for (const engine::XmlElement& entry : results.Children()) {
        const std::vector<engine::XmlElement> parts = entry.Children();
        // An entry is read by position: the first child is the value's key, the second its
        // whole-number change. With fewer than two children the amount stays empty, and parts[0]
        // below is then not touched.
        const auto amount = parts.size() >= 2 ? engine::ParseInt(TextOf(parts[1])) : std::nullopt;
        // A bad entry is logged and skipped on its own; the entries before and after it still take
        // effect.
        if (!amount || TextOf(parts[0]).empty()) {
            engine::Log::Error("NpcEvents: 事件 " + _NpcEventKey + " 的结果 " + resultValueChangeKey +
                               " 有一项不是“属性键 + 整数”, 跳过");
            continue;
        }
        ValueManager::Instance()->ChangeValue(window, TextOf(parts[0]), *amount);
        Ui_Manager::Instance()->Show_WINDOWS_2_Return();
    }
}
