/*
 * Checks the chance happenings of a running main scene by scripting the random draws and then
 * looking at counters, news items, talk rows, chats, weather objects and money. A test sets the
 * gates it is about (round, month, story flags, counters, cash), queues its draws and runs the
 * draw step, which lowers the counters before it decides what to announce. The managers are
 * singletons, and the random script and the captured log are shared too, so what one table case
 * leaves behind reaches the next unless the loop resets it. Some results come later on the scene
 * clock, so tests step time before they look.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/GameFixture.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/DataManager.h"
#include "game/core/RoundManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/phone/PhoneManager.h"
#include "game/story/DialogManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

using Story = EventAndStoryManager;

// The main scene of a continued game past every scripted story event, at `round`, so that only
// the chance happenings play.
class RandomEventsTest : public GameFixture {
protected:
    // Both pointers are fetched in SetUp after the main scene has loaded, so nothing may use them
    // before that.
    Story* story = nullptr;
    DialogManager* dm = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        engine::Log::ClearCapture();
        LoadMainScene(true);
        story = Story::Instance();
        dm = DialogManager::Instance();
        story->PlotStartJuder = true;
        story->事件判定器是否已初始化 = 1;
        for (bool Story::*flag : {&Story::event1Judger, &Story::event2Judger, &Story::event5Judger, &Story::event6Judger,
                                  &Story::event9Judger, &Story::event10Judger, &Story::event11Judger,
                                  &Story::event12Judger, &Story::event13Judger, &Story::event14Judger,
                                  &Story::event17Judger})
            story->*flag = true;
        // Round 11 passes the round gates of the partner talk, the vegetable prices and the
        // mother's gift, so a test has to move the calendar only when the gate itself is its
        // subject.
        At(11, 8);
        ValueManager::Instance()->currentA1Value = 10000;  // no money gift unless a test asks
        Frames(1);
        Seconds(0.5);
        // Emptied after the scene has had its first frame and half a second, so each test starts
        // with no queued draws and ScriptedLeft counts only its own.
        engine::Random::ClearScript();
    }
    void TearDown() override {
        engine::Random::ClearScript();
        GameFixture::TearDown();
    }
    // Writes the two calendar fields directly. No round-change step runs, so counters and daily
    // state stay as the test left them.
    static void At(int round, int month) {
        RoundManager::Instance()->Round = round;
        RoundManager::Instance()->Mon = month;
    }
    // One draw step as the calendar step runs it, with the given draws.
    void DrawStep(std::initializer_list<double> draws) {
        engine::Random::Script(draws);
        // The order matters: PutOnRandomEvent lowers the counters and may set new ones, and
        // ChangeWeather then shows the weather for the result. A storm counter of 2 falls to 1 and
        // brings the rain in the same step, while a storm announced in this step stands at 2 and
        // leaves the sky fair.
        story->PutOnRandomEvent();
        story->ChangeWeather();
    }
    bool TalkOpen() const { return dm->TalkWindow()->activeSelf(); }
    // The chain whose first line the talk window shows, 0 when closed, -1 for another line.
    int Showing(std::initializer_list<int> heads) const {
        if (!TalkOpen()) return 0;
        // The window holds the text after markup rewriting, so the table cell goes through the
        // same rewriting before the comparison. The match is by text, so the first id in the list
        // wins if two rows read alike.
        for (int id : heads)
            if (const DialogManager::Row* r = dm->FindRow(id);
                r && DialogManager::RewriteMarkup(r->cells[2]) == dm->WINDOWS1_DialogText->text)
                return id;
        return -1;
    }
    void ReadToEnd() {
        // The limit of 30 turns keeps a window that never closes from hanging the test; the
        // caller's own checks then fail instead.
        for (int i = 0; i < 30 && TalkOpen(); ++i) {
            Seconds(5);
            dm->Next->Press();
        }
    }
    // News items take their kind a moment after they are made.
    int NewsOf(int kind) {
        Seconds(0.05);
        const NewsKind* k = PhoneManager::新闻种类(kind);
        // An ASSERT macro cannot be used in a function that returns a value, so the failure is
        // recorded here and the null kind is left by the early return.
        EXPECT_NE(k, nullptr) << kind;
        if (!k) return 0;
        int count = 0;
        engine::GameObject* list = PhoneManager::Instance()->NewsLists.get();
        // Counts every item of the kind still in the list, including those from earlier steps. A
        // caller that runs several steps has to compare the count before and after.
        for (int i = 0; i < list->transform().childCount(); ++i)
            if (list->transform().GetChild(i)->gameObject()->tag == k->tag) ++count;
        return count;
    }
    // Counts since the last ClearCapture, so table loops clear the log before each case.
    static int Chats(const std::string& script) { return engine::Log::CountContaining("剧本对话: " + script); }
    // Gives -1 when there is no record for the id, which a caller must rule out before comparing
    // progress.
    static int AchievementProgress(int id) {
        for (const auto& r : DataManager::Instance()->gameData.成就数据listT)
            if (r.成就ID == id) return r.成就进度;
        return -1;
    }
};

TEST_F(RandomEventsTest, RoundStartTalkPlaysItsChainAndItsEffectAtTheEnd) {
    struct Case {
        int draw;
        int row;  // 0: nothing
        int health, mood;
    };
    // For draw 8 the chain starting at row 65 plays and both values go from 80 to 79; for draw 9
    // they end at 81 and 82. Draws 10, 15 and 39 open no talk and change nothing.
    const Case cases[] = {
        {1, 61, 0, 0},         {2, 63, 0, 0},        {3, 67, 0, 0},         {4, 69, 0, 0},  {5, 71, 0, 0},
        {6, 73, 0, 0},         {7, 75, 0, 0},        {8, 65, -1, -1},       {9, 9999975, 1, 2},
        {10, 0, 0, 0},         {11, 9999977, 0, -2}, {12, 9999979, 0, -1},  {13, 9999982, 0, 0},
        {14, 9999987, 0, 0},   {15, 0, 0, 0},        {39, 0, 0, 0},
    };
    ValueManager* v = ValueManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        // Set again for each case, because the effect of the case before has already moved both
        // values.
        v->currentA3Value = 80;  // well clear of the low-health and low-mood rules
        v->currentA4Value = 80;
        engine::Random::Script({static_cast<double>(c.draw)});
        story->RandomDialogOnRoundStart();
        // The talk is due between 1.4 and 1.6 seconds after the call: the window is still closed
        // at the first check and, if the draw has a chain, open at the second.
        Seconds(1.4);
        EXPECT_FALSE(TalkOpen());
        EXPECT_EQ(engine::Random::ScriptedLeft(), 1u);  // drawn only when the talk is due
        Seconds(0.2);
        // Showing gives 0 for a closed window, so the same comparison covers the draws that bring
        // nothing.
        EXPECT_EQ(Showing({61, 63, 65, 67, 69, 71, 73, 75, 9999975, 9999977, 9999979, 9999982, 9999987}), c.row);
        EXPECT_EQ(v->currentA4Value, 80);  // nothing before the talk is read
        ReadToEnd();
        EXPECT_EQ(v->currentA3Value, 80 + c.health);
        EXPECT_EQ(v->currentA4Value, 80 + c.mood);
        Ui_Manager::Instance()->Close_WINDOWS_2_Return();
    }
}

TEST_F(RandomEventsTest, RoundStartTalkWaitsForNoOneWhenTheTalkWindowIsOpen) {
    engine::Random::Script({1});
    story->RandomDialogOnRoundStart();
    // Any other talk would do here. It only has to occupy the window before the delayed talk falls
    // due.
    dm->Play(1017001_row);
    Seconds(2);
    EXPECT_EQ(Showing({1017001, 61}), 1017001);
    EXPECT_EQ(engine::Random::ScriptedLeft(), 1u);  // no draw, no talk this round
    // Closing the window and waiting three more seconds shows that the talk was dropped, not put
    // off until the window is free.
    ReadToEnd();
    Seconds(3);
    EXPECT_FALSE(TalkOpen());
}

TEST_F(RandomEventsTest, BeforeStoryEventSixTheDrawStepOnlyCountsDown) {
    story->event6Judger = false;
    story->RandomEvent1Time = 2;
    story->RandomEvent10Time = 1;
    story->RandomEvent13Time = 0;
    story->老哥还款倒计时 = 3;
    // No cash would open the mother's gift as well, so four draws left over prove that even her
    // draw is not made before this story event.
    ValueManager::Instance()->currentA1Value = 0;
    DrawStep({6, 1, 1, 10});
    EXPECT_EQ(engine::Random::ScriptedLeft(), 4u);  // nothing drawn
    EXPECT_EQ(story->RandomEvent1Time, 1);
    EXPECT_EQ(story->RandomEvent13Time, -1);  // below zero too
    EXPECT_EQ(story->RandomEvent10Time, 1);   // the partner talk's state never counts down
    EXPECT_EQ(story->老哥还款倒计时, 2);
    EXPECT_EQ(NewsOf(14) + NewsOf(3) + NewsOf(13), 0);
}

// Each news happening: the draw that announces it, and whether a counter still at `before` when
// the step begins (it counts down first) lets it be announced again.
TEST_F(RandomEventsTest, NewsHappeningsAndTheirGates) {
    struct Case {
        const char* name;
        int Story::*counter;
        int before;
        // The first draw picks among heat, water, power, fuel, pleasant weather and storm (1 to
        // 6), the second among hirings, snacks and the gift sale (1 to 4), and a third draw of 1
        // is the design contest. In these cases 9, 9 and 6 are the draws that announce nothing.
        double first, second, third;
        int round, month;
        bool announced;
        // The news kind to count, and the counter's value after the step, whether it was set
        // afresh or only counted down.
        int news, value;
    };
    // Two kinds of gate show up here. The water cut may return once its counter reaches zero: 1
    // falls to 0, it is announced and the counter becomes 2. Pleasant weather needs a value below
    // zero: 1 falls to 0 and is refused, 0 falls to -1 and is announced, which sets it to 1.
    const Case cases[] = {
        {"heat", &Story::RandomEvent3Time, 1, 1, 9, 6, 5, 8, true, 5, 1},  // no cooldown
        {"heat out of season", &Story::RandomEvent3Time, 0, 1, 9, 6, 5, 11, false, 5, -1},
        {"heat too early", &Story::RandomEvent3Time, 0, 1, 9, 6, 4, 6, false, 5, -1},
        {"heat in month 10", &Story::RandomEvent3Time, 0, 1, 9, 6, 5, 10, true, 5, 1},
        {"water cut again at zero", &Story::RandomEvent4Time, 1, 2, 9, 6, 11, 8, true, 6, 2},
        {"water cut in force", &Story::RandomEvent4Time, 2, 2, 9, 6, 11, 8, false, 6, 1},
        {"power cut", &Story::RandomEvent7Time, 1, 3, 9, 6, 11, 8, true, 9, 2},
        {"fuel price", &Story::RandomEvent9Time, 1, 4, 9, 6, 11, 8, true, 11, 3},
        {"fuel price in force", &Story::RandomEvent9Time, 2, 4, 9, 6, 11, 8, false, 11, 1},
        {"pleasant weather", &Story::RandomEvent11Time, 0, 5, 9, 6, 11, 8, true, 12, 1},
        {"pleasant weather needs below zero", &Story::RandomEvent11Time, 1, 5, 9, 6, 11, 8, false, 12, 0},
        {"storm", &Story::RandomEvent13Time, 1, 6, 9, 6, 11, 8, true, 14, 2},
        {"storm in force", &Story::RandomEvent13Time, 2, 6, 9, 6, 11, 8, false, 14, 1},
        {"ad-shop hiring", &Story::RandomEvent1Time, 0, 9, 1, 6, 3, 8, true, 3, 2},
        {"ad-shop hiring needs below zero", &Story::RandomEvent1Time, 1, 9, 1, 6, 11, 8, false, 3, 0},
        {"ad-shop hiring too early", &Story::RandomEvent1Time, 0, 9, 1, 6, 2, 8, false, 3, -1},
        {"site hiring", &Story::RandomEvent2Time, 1, 9, 2, 6, 14, 8, true, 4, 2},
        {"site hiring too early", &Story::RandomEvent2Time, 1, 9, 2, 6, 13, 8, false, 4, 0},
        {"new snacks", &Story::RandomEvent5Time, 0, 9, 3, 6, 11, 8, true, 7, 2},
        {"new snacks needs below zero", &Story::RandomEvent5Time, 1, 9, 3, 6, 11, 8, false, 7, 0},
        {"gift sale", &Story::RandomEvent8Time, 0, 9, 4, 6, 11, 8, true, 10, 1},
        {"gift sale needs below zero", &Story::RandomEvent8Time, 1, 9, 4, 6, 11, 8, false, 10, 0},
        {"design contest", &Story::RandomEvent12Time, 1, 9, 9, 1, 11, 8, true, 13, 3},
        {"design contest in force", &Story::RandomEvent12Time, 2, 9, 9, 1, 11, 8, false, 13, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        At(c.round, c.month);
        story->*c.counter = c.before;
        const int newsBefore = NewsOf(c.news);
        DrawStep({c.first, c.second, c.third});
        // All three draws are used even when the happening is refused, so the gates are applied
        // after drawing. The cash set in SetUp keeps the gift from asking for a fourth.
        EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
        EXPECT_EQ(story->*c.counter, c.value);
        EXPECT_EQ(NewsOf(c.news) - newsBefore, c.announced ? 1 : 0);
        // Ends the happening, so that one still in force, such as a storm, cannot block a later
        // case.
        story->*c.counter = 0;
    }
}

TEST_F(RandomEventsTest, NoPleasantWeatherWhileAStormIsInForce) {
    // Far enough below zero for its own gate to be open, so only the storm can be the reason for
    // the refusal.
    story->RandomEvent11Time = -5;
    story->RandomEvent13Time = 2;  // 1 after the count-down: the storm of this round
    DrawStep({5, 9, 6});
    EXPECT_EQ(NewsOf(12), 0);
    EXPECT_EQ(story->RandomEvent11Time, -6);
}

TEST_F(RandomEventsTest, NoStormAnnouncedInTheWrittenExamRound) {
    // The two steps use the same draws and differ only in this value: with 2 the storm counter
    // just falls from 0 to -1, with 3 the storm is announced and the counter becomes 2.
    ComputerPanelManager::Instance()->考公报名持续时间和笔试回合数 = 2;
    DrawStep({6, 9, 6});
    EXPECT_EQ(story->RandomEvent13Time, -1);
    ComputerPanelManager::Instance()->考公报名持续时间和笔试回合数 = 3;
    DrawStep({6, 9, 6});
    EXPECT_EQ(story->RandomEvent13Time, 2);
}

TEST_F(RandomEventsTest, HeatCanBeAnnouncedTwoRoundsInARow) {
    At(6, 7);
    DrawStep({1, 9, 6});
    At(7, 7);
    DrawStep({1, 9, 6});
    // The first announcement sets the counter to 1, the next step lowers it to 0, and that is
    // already low enough to announce heat again.
    EXPECT_EQ(story->RandomEvent3Time, 1);
    EXPECT_EQ(NewsOf(5), 2);
}

// Announced in one round, the storm is in force through the next and gone in the one after.
TEST_F(RandomEventsTest, StormShowsTheRainTheRoundAfterItsNewsAndClearsAfterThat) {
    auto stormView = [this] {
        return story->雨天滤镜->activeSelf() && story->雨天滤镜_地图UI面板->activeSelf() &&
               story->家_窗户_大暴雨天气->activeSelf() && story->工作室_大暴雨天气->activeSelf() &&
               !story->家_窗户_正常->activeSelf();
    };
    // Not simply the opposite of stormView: each asks for all five objects, so a scene that has
    // switched only some of them fails both.
    auto fairView = [this] {
        return !story->雨天滤镜->activeSelf() && !story->雨天滤镜_地图UI面板->activeSelf() &&
               !story->家_窗户_大暴雨天气->activeSelf() && !story->工作室_大暴雨天气->activeSelf() &&
               story->家_窗户_正常->activeSelf();
    };
    const engine::Color grey{0.8f, 0.8f, 0.8f, 1};
    ASSERT_TRUE(fairView());

    DrawStep({6, 9, 6});
    EXPECT_EQ(NewsOf(14), 1);
    EXPECT_TRUE(fairView());
    Seconds(2);
    EXPECT_FALSE(TalkOpen());

    // The counter goes from 2 to 1. The rain is there at once, while the talk about it opens
    // roughly a second later, closed at 0.9 seconds and open at 1.1.
    DrawStep({9, 9, 6});
    EXPECT_EQ(story->RandomEvent13Time, 1);
    EXPECT_TRUE(stormView());
    EXPECT_EQ(story->工作室_天空->color, grey);
    EXPECT_EQ(story->工作室_背景->color, grey);
    Seconds(0.9);
    EXPECT_FALSE(TalkOpen());
    Seconds(0.2);
    EXPECT_EQ(Showing({1017001}), 1017001);
    ReadToEnd();

    // The counter reaches 0, which restores the window, the filters and both studio colours, and
    // no talk follows.
    DrawStep({9, 9, 6});
    EXPECT_TRUE(fairView());
    EXPECT_EQ(story->工作室_天空->color, engine::Color::White());
    EXPECT_EQ(story->工作室_背景->color, engine::Color::White());
    Seconds(2);
    EXPECT_FALSE(TalkOpen());
}

TEST_F(RandomEventsTest, StormTalkIsSkippedWhileTheTalkWindowIsOpenButTheRainStays) {
    story->RandomEvent13Time = 2;
    DrawStep({9, 9, 6});
    // Started after the step but before the storm talk is due, so the window is taken when its
    // moment comes.
    dm->Play(61_row);
    Seconds(1.5);
    EXPECT_EQ(Showing({61, 1017001}), 61);
    ReadToEnd();
    Seconds(2);
    EXPECT_FALSE(TalkOpen());
    EXPECT_TRUE(story->雨天滤镜->activeSelf());
}

TEST_F(RandomEventsTest, PartnerTalkByRoundStateAndRelationship) {
    struct Case {
        int round;
        double draw;
        int state, relation;
        const char* chat;  // nullptr: none
    };
    // State 0 with draw 7 starts the first talk in rounds 8 and 11 but not in 7, 10, 13, 16 or 19.
    // From state 1, draw 8 starts the second talk, whose script depends on the relation value: 0
    // and 1 each have one, 2 has none.
    const Case cases[] = {
        {8, 7, 0, 0, "相亲对话"},           {11, 7, 0, 0, "相亲对话"},        {7, 7, 0, 0, nullptr},
        {10, 7, 0, 0, nullptr},             {13, 7, 0, 0, nullptr},           {16, 7, 0, 0, nullptr},
        {19, 7, 0, 0, nullptr},             {11, 8, 0, 0, nullptr},           {11, 7, 1, 0, nullptr},
        {11, 8, 1, 0, "催对象对话.单身"},   {11, 8, 1, 1, "催对象对话.恋爱"}, {11, 8, 1, 2, nullptr},
        {12, 8, 1, 0, "催对象对话.单身"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.round) + "/" + std::to_string(c.state));
        engine::Log::ClearCapture();
        At(c.round, 8);
        story->RandomEvent10Time = c.state;
        WIN6_And_Relation_Manager::Instance()->PlayerCurrentRelationStatus = c.relation;
        DrawStep({c.draw, 9, 6});
        int started = 0;
        // Adding up all three scripts shows that no other chat started beside the expected one.
        for (const char* chat : {"相亲对话", "催对象对话.单身", "催对象对话.恋爱"}) started += Chats(chat);
        EXPECT_EQ(started, c.chat ? 1 : 0);
        if (c.chat) {
            EXPECT_EQ(Chats(c.chat), 1);
        }
        // The first talk moves it to 1 once its chat has started; nothing else moves it.
        if (!c.chat || std::string(c.chat) != "相亲对话") {
            EXPECT_EQ(story->RandomEvent10Time, c.state);
        }
    }
}

TEST_F(RandomEventsTest, VegetablePriceTalkNeedsTheOldHomeOnTheMapAndBothStoryEvents) {
    struct Case {
        int round;
        bool hometown, event2, event6;
        bool happens;
    };
    const Case cases[] = {
        {11, true, true, true, true},  {8, true, true, true, true},    {7, true, true, true, false},
        {13, true, true, true, false}, {11, false, true, true, false}, {11, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.round);
        engine::Log::ClearCapture();
        At(c.round, 8);
        story->RandomEvent14Time = -3;
        story->event2Judger = c.event2;
        story->event6Judger = c.event6;
        MapsSwitchManager::Instance()->Btn_Hometown->SetActive(c.hometown);
        DrawStep({9, 9, 2});
        // The counter starts at -3. A refused case only counts it down to -4, while the happening
        // sets it to 1.
        EXPECT_EQ(story->RandomEvent14Time, c.happens ? 1 : -4);
        EXPECT_EQ(Chats("菜价对话"), c.happens ? 1 : 0);
    }
}

TEST_F(RandomEventsTest, MotherMoneyGatesAndAmount) {
    struct Case {
        const char* name;
        int cash, round, counter14;
        std::vector<double> draws;  // the three draws, then the gift's and the amount's
        int amount;                 // 0: no gift
        size_t left;
    };
    // The draws left tell how far the step got: 2 means a gate refused before any gift draw, 1
    // means the chance was drawn and failed, 0 means the amount was drawn too. An amount draw of 3
    // gives 300. For the vegetable prices the counter falls from 2 to 1 and is still in force,
    // which blocks the gift.
    const Case cases[] = {
        {"gift", 2999, 11, 0, {9, 9, 6, 10, 3}, 300, 0},
        {"largest gift", 2999, 11, 0, {9, 9, 6, 10, 7}, 700, 0},
        {"nine in ten nothing", 2999, 11, 0, {9, 9, 6, 9, 5}, 0, 1},
        {"enough cash", 3000, 11, 0, {9, 9, 6, 10, 5}, 0, 2},
        {"too early", 2999, 7, 0, {9, 9, 6, 10, 5}, 0, 2},
        {"round 12", 2999, 12, 0, {9, 9, 6, 10, 5}, 0, 2},
        {"round 19", 2999, 19, 0, {9, 9, 6, 10, 5}, 0, 2},
        {"vegetable prices up", 2999, 11, 2, {9, 9, 6, 10, 5}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::ClearCapture();
        // A case without a gift leaves one or two draws queued, which would shift the draws of the
        // next case.
        engine::Random::ClearScript();
        for (double d : c.draws) engine::Random::PushScripted(d);
        At(c.round, 8);
        ValueManager::Instance()->currentA1Value = c.cash;
        story->RandomEvent14Time = c.counter14;
        story->motherRandomMoney = 0;
        story->上次发补贴回合数 = 0;
        story->PutOnRandomEvent();
        EXPECT_EQ(engine::Random::ScriptedLeft(), c.left);
        EXPECT_EQ(story->motherRandomMoney, c.amount);
        EXPECT_EQ(Chats("老妈给钱对话"), c.amount ? 1 : 0);
        // The round of the gift is stored when her chat starts, before any money is paid.
        EXPECT_EQ(story->上次发补贴回合数, c.amount ? c.round : 0);
        if (!c.amount) continue;
        // Her chat pays it when the player has answered.
        ASSERT_TRUE(story->剧本结果("老妈给钱"));
        // Until this result ran, only motherRandomMoney held the amount. For the first case the
        // cash goes from 2999 to 3299.
        EXPECT_EQ(ValueManager::Instance()->currentA1Value, c.cash + c.amount);
        Ui_Manager::Instance()->Close_WINDOWS_2_Return();
    }
}

// The achievement reads "10回合内再次收到老妈的补贴": a gift at most 10 rounds after the previous
// one counts, the very first gift has no previous one and does not.
TEST_F(RandomEventsTest, MotherMoneyAgainWithinTenRoundsAdvancesAchievementTwo) {
    ValueManager::Instance()->currentA1Value = 0;
    const int start = AchievementProgress(2);
    ASSERT_GE(start, 0);
    auto gift = [this](int round) {
        At(round, 8);
        engine::Random::Script({9, 9, 6, 10, 5});
        // The chat is never answered here, so the gift is not paid out and cash stays at 0, which
        // keeps the cash gate open for the next gift.
        story->PutOnRandomEvent();
        EXPECT_EQ(story->上次发补贴回合数, round);
    };
    gift(8);  // the first gift: round 8 is within 10 rounds of "round 0", yet nothing came before
    EXPECT_EQ(AchievementProgress(2), start);
    gift(18);  // 10 rounds later
    EXPECT_EQ(AchievementProgress(2), start + 1);
    gift(29);  // 11 rounds later
    EXPECT_EQ(AchievementProgress(2), start + 1);
    // Two rounds after the gift of round 29. That gift did not count itself, yet it became the
    // previous one that this gift is measured against.
    gift(31);
    EXPECT_EQ(AchievementProgress(2), start + 2);
}

}  // namespace
