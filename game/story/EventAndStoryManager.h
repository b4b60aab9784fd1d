#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The story director: the opening plot, one story event at the start of the early rounds, the
// father's debt, the brother's loan, 何同学's good news; also the random events and the weather.
class EventAndStoryManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<EventAndStoryManager> _instance;
    static EventAndStoryManager* Instance() { return engine::FindOrCreateInstance(_instance, "EventAndStoryManager"); }

    // ---- Saved ----
    int 事件判定器是否已初始化 = 0;  // 1 once the opening plot reached its snapshot
    bool PlotStartJuder = false;
    bool event1Judger = false, event2Judger = false, event3Judger = false, event4Judger = false,
         event5Judger = false, event6Judger = false, event7Judger = false, event8Judger = false,
         event9Judger = false, event10Judger = false, event11Judger = false, event12Judger = false,
         event13Judger = false, event14Judger = false, event15Judger = false, event16Judger = false,
         event17Judger = false;
    int RandomEvent1Time = 0, RandomEvent2Time = 0, RandomEvent3Time = 0,  // 3: heat wave
        RandomEvent4Time = 0, RandomEvent5Time = 0, RandomEvent6Time = 0,
        RandomEvent7Time = 0,  // power cut
        RandomEvent8Time = 0,
        RandomEvent9Time = 0,  // taxi prices up
        RandomEvent10Time = 0,
        RandomEvent11Time = 0,  // comfortable weather
        RandomEvent12Time = 0,
        RandomEvent13Time = 0,  // rainstorm
        RandomEvent14Time = 0;
    int 老哥还款倒计时 = 0;  // 5 when lent, one less each round; pays back at 1, then 999999
    int Event_Xiaohua_1_Judger = 0, Event_Xiaohua_2_Judger = 0, Event_Xiaohua_3_Judger = 0,
        Event_Xiaohua_4_Judger = 0, Event_Xiaohua_5_Judger = 0, Event_Xiaohua_6_Judger = 0,
        Event_Xiaohua_7_Judger = 0;
    int Event_Aiwei_1_Judger = 0, Event_Aiwei_2_Judger = 0, Event_Aiwei_3_Judger = 0, Event_Aiwei_3后续_Judger = 0,
        Event_Aiwei_4_Judger = 0, Event_Aiwei_5_Judger = 0, Event_Aiwei_6_Judger = 0, Event_Aiwei_7_Judger = 0,
        Event_Aiwei_8_Judger = 0, Event_Aiwei_6_Judger_分支 = 0, Event_Aiwei_体育场首次对话_Judger = 0,
        Event_Aiwei_政务中心首次对话_Judger = 0, Event_Aiwei_修电脑_Judger = 0;
    int Event_Hetongxue_1_Judger = 0, Event_Hetongxue_2_Judger = 0, Event_Hetongxue_3_Judger = 0,
        Event_Hetongxue_4_Judger = 0, Event_Hetongxue_5_Judger = 0, Event_Hetongxue_8_Judger = 0,
        Event_Hetongxue_9_Judger = 0, Event_Hetongxue_9_1_Judger = 0, Event_Hetongxue_10_Judger = 0;
    int event2BoolReply = 0, event6BoolReply = 0, event12BoolReply = 0;  // 1 while a message waits
    int motherRandomMoney = 0;  // the mother's last money gift
    bool event_FirstTimesArriveNetBar = false;
    int 照护爷爷次数 = 0;
    int AiweiTalkingFirstRound = 0, InAiWeiWorkingTimes = 0;
    int GameCompetitionStartRoundIndex = 0, GameCompetitionIndex = 0;
    int 上次发补贴回合数 = 0;

    // ---- Scene ----
    engine::Ref<engine::GameObject> PlotStart;  // the intro story object
    // The weather view: shown while a storm is in force (RandomEvent13Time 1).
    engine::Ref<engine::GameObject> 雨天滤镜, 雨天滤镜_地图UI面板, 家_窗户_正常, 家_窗户_大暴雨天气, 工作室_大暴雨天气;
    engine::Ref<engine::SpriteRenderer> 工作室_天空, 工作室_背景;

    // Seconds into the intro at which the new-game snapshot is written.
    static constexpr float kPlotSnapshotSeconds = 28;
    // Growth factors of the career choice: all three a little, or one of them more.
    static constexpr float kUndecidedGrowth = 0.15f;
    static constexpr float kChosenGrowth = 0.3f;
    static constexpr int kBrotherLoan = 1000;
    static constexpr int kBrotherRepayment = 2000;
    static constexpr int kLoanCountdown = 5;
    static constexpr int kLoanSettled = 999999;

    void Awake() override;
    void Start() override;

    void PlotStartVoid();
    void 判断事件是否执行();
    void Event1();
    void Event2();
    void Event4();
    void Event5();
    void Event6();
    void Event7();
    void Event8();
    void Event9();
    void Event10();
    void Event11();
    void Event12();
    void Event13();
    void Event14();
    void Event15();
    void Event16();
    void Event17();
    void Event_FirstTimesArriveNetBar();
    void BoolStartGameCompetition();
    void 任务27事件结果();
    void 老哥借钱事件结果();
    void 回合开始时判断何同学事件8是否执行();

    // A short talk of the player's own 1.5 s into the round, drawn one in 39 each.
    void RandomDialogOnRoundStart();
    // The round's draw step: counts every happening down, then (after story event 6) draws the
    // town's news, the mother's talks and her money gift.
    void PutOnRandomEvent();
    void ChangeWeather();
    // The mother's talk about finding a partner; the first one moves RandomEvent10Time to 1.
    void RandomDialogInRoundStart10();
    // Vegetable buyers in town: prices up for the round, and the mother complains about it.
    void FruitAndVegetableBuyersBuyAtAHighPrice();
    // The mother sends 300 to 700; her chat pays it through the outcome "老妈给钱".
    void MotherRandomMoneyVoid();
    // Rounds without the mother's talks, and (also round 12) without her money.
    static bool 母亲对话回合(int round);
    static bool 母亲补贴回合(int round);
    // ---- NPC event cards ----
    // The NPC events resource under assets/, read afresh at every use.
    std::string NpcEventsResource = "story/NpcEvents.xml";
    // Opens the event card of that key: title, picture, text, then its chain in the card, a chat
    // on the close button, or its result list on the close button. No card for an unknown key.
    void NpcEvents(const std::string& NpcEventKey);
    // Applies the result list of an NPC event, entry by entry; a malformed entry is logged and skipped.
    void NpcEventValueChange(const std::string& _NpcEventKey, const std::string& resultValueChangeKey);
    // The chat persons an event may continue with.
    static constexpr const char* kNpcEventChatPersons[] = {"小花", "艾薇", "何同学"};

    // ---- Scripted phone chats ----
    // A story event starts its chat by script name ("卖地对话", "职业走向对话", ...); a script ends
    // in one of the outcomes below, named by key ("Event2", "Event10.拒绝", "任务27.车", ...).
    // A script that is read with the phone open opens it on its friend's chat itself. False when
    // the chat could not start: nothing then waits for a reply, and the event stays unfinished.
    // The random happenings start theirs the same way: "相亲对话", "催对象对话.单身",
    // "催对象对话.恋爱", "菜价对话", "老妈给钱对话" (pays motherRandomMoney).
    bool 开始剧本对话(const std::string& 剧本名);
    // Every script name 开始剧本对话 knows.
    static std::vector<std::string> 剧本列表();
    // Queues one line in a friend's chat ("老妈面板", "老哥面板", "前同事阿华面板", "何同学面板"),
    // spoken by "对方" or "你". "第一句" shows it without waiting; otherwise it waits the reading
    // time of the line before. 是否屏蔽关闭按钮 keeps the phone's back buttons covered after it.
    void 微信对话整合函数(const std::string& 对话面板, const std::string& 当前谁说话, bool 是否屏蔽关闭按钮,
                          const std::string& 说话内容, const std::string& 是否第一句);
    // Queues one reply button ("Button1" ... "Button4") of a chat panel with its label and press.
    void 整合激活微信按钮函数(engine::GameObject* 消息面板, const std::string& buttonName,
                              const std::string& buttonText, std::function<void()> callback);
    // The brother's two loan buttons, at once.
    void 老哥借钱事件重新生成选项();
    // Applies the outcome. False when it refused (lending without the cash: a toast, and the
    // chat offers its choices again) or when the key is unknown (logged).
    bool 剧本结果(const std::string& 结果);
    // Every outcome key, in table order.
    static std::vector<std::string> 剧本结果列表();
    // The debt-solved chat's branch for the cash it starts with.
    static std::string 任务27分支(int 现金);
    // The career choice's rates as the reply buttons show them (15, 30).
    static int 走向百分比(float 系数);

    std::string SaveTypeName() const override { return "EventAndStoryManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override;

private:
    bool task27Running_ = false;  // between the start of the debt outcome and its chat's end
    bool loanPending_ = false;    // the repayment waits for the talk window
    void Later(float seconds, std::function<void()> fn);
    void PlayRow(DialogRow row, std::function<void()> atEnd = nullptr);
    void DrawLoanRepayment();
    void WaitForTalkWindowThenDraw();
};
