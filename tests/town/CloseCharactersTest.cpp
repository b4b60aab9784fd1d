// 小花, 艾薇 and 何同学 at their nine places, touched through the pointer as the player touches
// them: which row of a place runs, the ad shop's talks over the rounds, what a window over them
// does, the favourability over their heads.
#include <functional>
#include <string>
#include <vector>

#include "game/SceneHelpers.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/RoundManager.h"
#include "game/scenes/Layout.h"
#include "town/CloseCharactersFixture.h"

namespace {

using engine::GameObject;

// What one touch should lead to, in a form a table row can hold. The kind picks the branch in
// TheFirstRowThatAppliesRuns, and a kind with no use for the row or the text leaves that field at
// its default.
struct Expect {
    // The kind has no default, so an Expect should come from one of the builders below, which fill
    // the fields by position.
    enum Kind { Chain, Tree, Panel, Event, Toast, Nothing } kind;
    int row = 0;              // Chain
    const char* what = "";    // Tree: its key; Event: the judger it sets; Toast: the text
};
// Keeps just the id of the row. The test turns it back into a row with DialogRow::FromData before
// comparing.
Expect ChainOf(DialogRow r) { return {Expect::Chain, r.id}; }
// The 0 fills the unused row so that the key lands in the third field. EventSets and ToastOf do
// the same.
Expect TreeOf(const char* key) { return {Expect::Tree, 0, key}; }
Expect PanelOpens() { return {Expect::Panel}; }
Expect EventSets(const char* judger) { return {Expect::Event, 0, judger}; }
Expect ToastOf(const char* text) { return {Expect::Toast, 0, text}; }
Expect NothingHappens() { return {Expect::Nothing}; }

// Adds nothing to the fixture. It gives these tests their own suite name and is the type that the
// setup functions below take.
class CloseCharactersTest : public CloseCharactersFixture {};

// One row of the table: a starting state, the object to touch and the outcome expected. The name
// also becomes part of the test's name.
struct PlaceCase {
    const char* name;
    const char* object;
    // Runs after the fixture's SetUp and before the touch. An empty lambda keeps the fixture's
    // fresh state, in which nobody has been met.
    std::function<void(CloseCharactersTest&)> setup;
    Expect expect;
    // Handed to TouchAsPlayer as the player's sideways distance from the character. The default 1
    // is within reach, 0 puts the player on the same spot, and 4.3 and 3.7 are the two cases that
    // must get no answer.
    float dx = 1;
};
// gtest prints a parameter through this operator when a case fails, so the report gives the case
// name instead of raw bytes. It has to stay in the namespace of PlaceCase to be found.
std::ostream& operator<<(std::ostream& os, const PlaceCase& c) { return os << c.name; }

// The fixture already brings gtest's Test base, so just the parameter interface is added. Deriving
// from TestWithParam as well would give the class two Test bases.
class PlaceRowsTest : public CloseCharactersTest, public ::testing::WithParamInterface<PlaceCase> {};

// The state each case starts from: everyone met, every first talk had, nothing open.
void Met(CloseCharactersTest& t) {
    A2_SceneObjectManager* s = A2_SceneObjectManager::Instance();
    // A talk count of 1 means the first meeting is over, so the first-meeting rows no longer apply
    // and the later rows can be reached.
    s->XiaohuaTalkingTimes = s->xiaoHua_market_TakingTimes = s->xiaoHua_Hospital_TakingTimes = 1;
    s->AiweiTalkingTimes = s->何同学TalkingTimes = 1;
    s->何同学网咖首次对话 = s->何同学集市首次对话 = true;
    EventAndStoryManager* e = EventAndStoryManager::Instance();
    // Four rounds before the Round set below. The ad shop cases change it to 5 for a meeting in
    // this same round, or to 4 for one in the round before.
    e->AiweiTalkingFirstRound = 1;
    // For these judgers 1 means already done. A case puts one back to 0 to make that card or talk
    // due again. The later numbered events differ: there 1 means open and 2 means played.
    e->Event_Xiaohua_2_Judger = e->Event_Aiwei_修电脑_Judger = 1;
    e->Event_Aiwei_体育场首次对话_Judger = e->Event_Aiwei_政务中心首次对话_Judger = 1;
    e->Event_Hetongxue_1_Judger = 1;
    RoundManager::Instance()->Round = 5;
    (void)t;
}
// Builds a setup that runs Met first and the case's own changes second, so the case's values win.
// The inner lambda keeps a copy of the changes, because the table outlives this call.
std::function<void(CloseCharactersTest&)> MetAnd(std::function<void(ValueManager&, EventAndStoryManager&, A2_SceneObjectManager&)> more) {
    return [more](CloseCharactersTest& t) {
        Met(t);
        // The managers are looked up when the test runs. The table itself is built at program
        // start, before the fixture has set anything up, so they must not be fetched while it is
        // being filled.
        more(*ValueManager::Instance(), *EventAndStoryManager::Instance(), *A2_SceneObjectManager::Instance());
    };
}
using V = ValueManager;
using E = EventAndStoryManager;
using S = A2_SceneObjectManager;

TEST_P(PlaceRowsTest, TheFirstRowThatAppliesRuns) {
    const PlaceCase& c = GetParam();
    // The state has to be complete before the touch, since the touch decides which row applies.
    c.setup(*this);
    TouchAsPlayer(c.object, c.dx);
    switch (c.expect.kind) {
        case Expect::Chain:
            // Line() is added to the message, so a failure also tells what was on show instead of
            // the expected row.
            EXPECT_TRUE(Showing(DialogRow::FromData(c.expect.row))) << Line();
            // A talk from the dialogue rows and a dialogue tree are separate ways to answer. This
            // makes sure that the touch did not start both.
            EXPECT_EQ(RunningTree(), "");
            break;
        case Expect::Tree:
            EXPECT_EQ(RunningTree(), c.expect.what);
            break;
        case Expect::Panel: {
            EXPECT_TRUE(PanelOpen());
            const std::string object = c.object;
            // Works out the expected name from the start of the object's name: rfind with position
            // 0 matches at the very beginning or not at all. NPC_Aiwei_Stadium gives 艾薇, and a
            // name with neither prefix falls through to 何同学. An object for a fourth character
            // would need its own branch here.
            const char* who = object.rfind("NPC_XiaoHua", 0) == 0 ? "小花" : object.rfind("NPC_Aiwei", 0) == 0 ? "艾薇" : "何同学";
            // Ends the test if the text is missing, because the next line reads through it.
            ASSERT_TRUE(relations->NpcNameText);
            EXPECT_EQ(relations->NpcNameText->text, who);
            EXPECT_EQ(RunningTree(), "");
            EXPECT_FALSE(TalkOpen());
            break;
        }
        case Expect::Event:
            // The judger is read by its name. The case must start it at 0, otherwise this would
            // pass without the touch having done anything.
            EXPECT_EQ(Field(c.expect.what), 1);
            EXPECT_EQ(RunningTree(), "");
            EXPECT_FALSE(PanelOpen());
            break;
        case Expect::Toast:
            EXPECT_TRUE(ToastShown(c.expect.what));
            EXPECT_FALSE(PanelOpen());
            break;
        case Expect::Nothing:
            EXPECT_EQ(RunningTree(), "");
            EXPECT_FALSE(PanelOpen());
            EXPECT_FALSE(TalkOpen());
            break;
    }
}

// Many rows come in pairs around a limit: at 55 小花's event 5 starts, at 54 the panel opens. Others
// meet two conditions at once to fix the order. In HomeFavourCardBeforeEvent5 the favourability of
// 60 is enough for event 5, which is open, yet the owed card must win. In NetBarEvent5 event 4 is
// set to 2, already played, so that event 5 gets its turn.
const PlaceCase kPlaceCases[] = {
    // 小花 at home town.
    {"HomeFirstMeeting", "NPC_XiaoHua_Hometown", [](auto&) {}, ChainOf(4001001_row)},
    {"HomeFavourCardBeforeEvent5", "NPC_XiaoHua_Hometown",
     MetAnd([](V& v, E& e, S&) { v.XiaohuaFavorability = 60, e.Event_Xiaohua_2_Judger = 0, e.Event_Xiaohua_5_Judger = 1; }),
     EventSets("Event_Xiaohua_2_Judger")},
    {"HomeEvent5At55", "NPC_XiaoHua_Hometown",
     MetAnd([](V& v, E& e, S&) { v.XiaohuaFavorability = 55, e.Event_Xiaohua_5_Judger = 1; }), TreeOf("小花情感事件5")},
    {"HomePanelAt54", "NPC_XiaoHua_Hometown",
     MetAnd([](V& v, E& e, S&) { v.XiaohuaFavorability = 54, e.Event_Xiaohua_5_Judger = 1; }), PanelOpens()},
    {"HomePanelWhenEvent5Played", "NPC_XiaoHua_Hometown",
     MetAnd([](V& v, E& e, S&) { v.XiaohuaFavorability = 70, e.Event_Xiaohua_5_Judger = 2; }), PanelOpens()},
    {"HomeTooFar", "NPC_XiaoHua_Hometown", [](auto&) {}, NothingHappens(), 4.3f},
    // 小花 at the market and the hospital.
    {"MarketFirstMeeting", "NPC_XiaoHua_market", [](auto&) {}, ChainOf(4019001_row)},
    {"MarketWithThePlayerRightThere", "NPC_XiaoHua_market", [](auto&) {}, ChainOf(4019001_row), 0},
    {"MarketFavourCard", "NPC_XiaoHua_market",
     MetAnd([](V& v, E& e, S&) { v.XiaohuaFavorability = 25, e.Event_Xiaohua_2_Judger = 0; }),
     EventSets("Event_Xiaohua_2_Judger")},
    {"MarketPanel", "NPC_XiaoHua_market", MetAnd([](V& v, E&, S&) { v.XiaohuaFavorability = 60; }), PanelOpens()},
    {"HospitalFirstMeeting", "NPC_XiaoHua_hospital", [](auto&) {}, ChainOf(4018001_row)},
    {"HospitalFavourCard", "NPC_XiaoHua_hospital",
     MetAnd([](V& v, E& e, S&) { v.XiaohuaFavorability = 30, e.Event_Xiaohua_2_Judger = 0; }),
     EventSets("Event_Xiaohua_2_Judger")},
    {"HospitalPanelAt24", "NPC_XiaoHua_hospital",
     MetAnd([](V& v, E& e, S&) { v.XiaohuaFavorability = 24, e.Event_Xiaohua_2_Judger = 0; }), PanelOpens()},
    // 艾薇 at the ad shop.
    {"AdShopComputerCardFirst", "NPC_Aiwei_adShop",
     MetAnd([](V& v, E& e, S&) { v.AiweiFavorability = 45, e.Event_Aiwei_修电脑_Judger = 0, e.Event_Aiwei_4_Judger = 1; }),
     EventSets("Event_Aiwei_修电脑_Judger")},
    {"AdShopEvent4", "NPC_Aiwei_adShop",
     MetAnd([](V& v, E& e, S&) { v.AiweiFavorability = 45, e.Event_Aiwei_4_Judger = 1, e.Event_Aiwei_7_Judger = 1; }),
     TreeOf("艾薇情感事件4")},
    {"AdShopEvent7", "NPC_Aiwei_adShop",
     MetAnd([](V& v, E& e, S&) { v.AiweiFavorability = 80, e.Event_Aiwei_4_Judger = 2, e.Event_Aiwei_7_Judger = 1; }),
     TreeOf("艾薇情感事件7")},
    {"AdShopFirstMeeting", "NPC_Aiwei_adShop", [](auto&) {}, ChainOf(2001001_row)},
    {"AdShopSameRound", "NPC_Aiwei_adShop", MetAnd([](V&, E& e, S&) { e.AiweiTalkingFirstRound = 5; }),
     ChainOf(2002001_row)},
    {"AdShopNextRound", "NPC_Aiwei_adShop", MetAnd([](V&, E& e, S&) { e.AiweiTalkingFirstRound = 4; }),
     ChainOf(2004001_row)},
    {"AdShopNextRoundSecondTime", "NPC_Aiwei_adShop",
     MetAnd([](V&, E& e, S& s) { e.AiweiTalkingFirstRound = 4, s._3RoundDialogJustShow1TimesIndex = 1; }),
     ChainOf(2003001_row)},
    // 艾薇 at the stadium and the government centre.
    {"StadiumStranger", "NPC_Aiwei_Stadium", [](auto&) {}, ToastOf("你们不认识，她好像不想跟陌生人说话")},
    {"StadiumFirstTalk", "NPC_Aiwei_Stadium", MetAnd([](V&, E& e, S&) { e.Event_Aiwei_体育场首次对话_Judger = 0; }),
     TreeOf("艾薇体育场首次对话")},
    {"StadiumEvent5", "NPC_Aiwei_Stadium",
     MetAnd([](V& v, E& e, S&) { v.AiweiFavorability = 65, e.Event_Aiwei_5_Judger = 1; }), TreeOf("艾薇情感事件5")},
    {"StadiumPanelAt64", "NPC_Aiwei_Stadium",
     MetAnd([](V& v, E& e, S&) { v.AiweiFavorability = 64, e.Event_Aiwei_5_Judger = 1; }), PanelOpens()},
    {"GovernmentFirstTalkNeedsNoMeeting", "NPC_Aiwei_governmentCenter", [](auto&) {}, TreeOf("艾薇政务中心首次对话")},
    {"GovernmentWithThePlayerRightThere", "NPC_Aiwei_governmentCenter", [](auto&) {}, TreeOf("艾薇政务中心首次对话"), 0},
    {"GovernmentEvent3BeforeEvent6", "NPC_Aiwei_governmentCenter",
     MetAnd([](V& v, E& e, S&) { v.AiweiFavorability = 60, e.Event_Aiwei_3_Judger = 1, e.Event_Aiwei_6_Judger = 1; }),
     TreeOf("艾薇情感事件3")},
    {"GovernmentEvent6", "NPC_Aiwei_governmentCenter",
     MetAnd([](V& v, E& e, S&) { v.AiweiFavorability = 55, e.Event_Aiwei_3_Judger = 2, e.Event_Aiwei_6_Judger = 1; }),
     TreeOf("艾薇情感事件6")},
    {"GovernmentPanel", "NPC_Aiwei_governmentCenter",
     MetAnd([](V& v, E& e, S&) { v.AiweiFavorability = 54, e.Event_Aiwei_6_Judger = 1; }), PanelOpens()},
    // 何同学 at school.
    {"SchoolFirstMeeting", "NPC_何同学", [](auto&) {}, TreeOf("何同学首次交互")},
    {"SchoolPanelAt9", "NPC_何同学", MetAnd([](V& v, E& e, S&) { v.HetongxueFavorability = 9, e.Event_Hetongxue_1_Judger = 0; }),
     PanelOpens()},
    {"SchoolEvent1At10", "NPC_何同学",
     MetAnd([](V& v, E& e, S&) { v.HetongxueFavorability = 10, e.Event_Hetongxue_1_Judger = 0; }), TreeOf("何同学剧情事件1")},
    {"SchoolPanelAfterEvent1", "NPC_何同学", MetAnd([](V& v, E&, S&) { v.HetongxueFavorability = 50; }), PanelOpens()},
    {"SchoolTooFar", "NPC_何同学", [](auto&) {}, NothingHappens(), 3.7f},
    {"SchoolWithThePlayerRightThere", "NPC_何同学", [](auto&) {}, TreeOf("何同学首次交互"), 0},
    // 何同学 at the internet café.
    {"NetBarFirstTalk", "NPC_何同学_网吧", MetAnd([](V&, E&, S& s) { s.何同学网咖首次对话 = false; }),
     TreeOf("何同学首次交互_网吧")},
    {"NetBarEvent4", "NPC_何同学_网吧",
     MetAnd([](V& v, E& e, S&) { v.HetongxueFavorability = 40, e.Event_Hetongxue_4_Judger = 1, e.Event_Hetongxue_5_Judger = 1; }),
     TreeOf("何同学剧情事件4")},
    {"NetBarEvent5", "NPC_何同学_网吧",
     MetAnd([](V& v, E& e, S&) { v.HetongxueFavorability = 40, e.Event_Hetongxue_4_Judger = 2, e.Event_Hetongxue_5_Judger = 1; }),
     TreeOf("何同学剧情事件5")},
    {"NetBarEvent9", "NPC_何同学_网吧",
     MetAnd([](V& v, E& e, S&) { v.HetongxueFavorability = 65, e.Event_Hetongxue_9_Judger = 1; }), TreeOf("何同学剧情事件9")},
    {"NetBarPanelAt64", "NPC_何同学_网吧",
     MetAnd([](V& v, E& e, S&) { v.HetongxueFavorability = 64, e.Event_Hetongxue_9_Judger = 1; }), PanelOpens()},
    // 何同学 at the market.
    {"MarketFirstTalk", "NPC_何同学_集市", MetAnd([](V&, E&, S& s) { s.何同学集市首次对话 = false; }),
     TreeOf("何同学首次交互_集市")},
    {"MarketEvent2", "NPC_何同学_集市",
     MetAnd([](V& v, E& e, S&) { v.HetongxueFavorability = 25, e.Event_Hetongxue_2_Judger = 1, e.Event_Hetongxue_3_Judger = 1; }),
     TreeOf("何同学剧情事件2")},
    {"MarketEvent3", "NPC_何同学_集市",
     MetAnd([](V& v, E& e, S&) { v.HetongxueFavorability = 25, e.Event_Hetongxue_2_Judger = 2, e.Event_Hetongxue_3_Judger = 1; }),
     TreeOf("何同学剧情事件3")},
    {"MarketEvent10", "NPC_何同学_集市",
     MetAnd([](V& v, E& e, S&) { v.HetongxueFavorability = 80, e.Event_Hetongxue_10_Judger = 1; }), TreeOf("何同学剧情事件10")},
    {"MarketPanelAt79", "NPC_何同学_集市",
     MetAnd([](V& v, E& e, S&) { v.HetongxueFavorability = 79, e.Event_Hetongxue_10_Judger = 1; }), PanelOpens()},
};
// Each case is named after its name field, so gtest needs those names to be unique in the table
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Places, PlaceRowsTest, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first talks lead where they should: 小花's market and hospital talks into the panel, her
// home-town talk into her name on every plate; a later touch opens the panel at once.
TEST_F(CloseCharactersTest, XiaohuaFirstMeetingsEndAsTheyShould) {
    TouchAsPlayer("NPC_XiaoHua_market");
    // The market talk counts as had from the touch itself, while its lines are still on screen.
    // The home-town talk below counts when it ends.
    EXPECT_EQ(store->xiaoHua_market_TakingTimes, 1);
    EXPECT_FALSE(PanelOpen());
    // The panel follows the last line of the talk, so the chain has to be read through before it
    // can be expected.
    ReadChain();
    EXPECT_TRUE(PanelOpen());
    // Clears what the first touch left open. Without it the next check could pass on the old
    // panel.
    Settle();
    TouchAsPlayer("NPC_XiaoHua_market");
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(TalkOpen());
    Settle();

    // Still empty after the market talk, so that talk does not reveal her name. The hospital plate
    // is read because the talk takes place elsewhere, which shows that the name reaches other
    // places too.
    EXPECT_EQ(store->小花_医院_名字文本->text, "");
    TouchAsPlayer("NPC_XiaoHua_Hometown");
    EXPECT_EQ(store->XiaohuaTalkingTimes, 0);  // set when the talk ends
    ReadChain();
    EXPECT_EQ(store->XiaohuaTalkingTimes, 1);
    EXPECT_EQ(store->小花_医院_名字文本->text, "小花");
    EXPECT_FALSE(PanelOpen());
}

// At 60 with her favour still owed and event 5 open: the favour first, event 5 on the next touch.
TEST_F(CloseCharactersTest, XiaohuaFavourCardComesBeforeEvent5) {
    Met(*this);
    // These lines must follow Met, which marks the favour as done. With 60 and event 5 open, both
    // the card and the event could run on the first touch.
    values->XiaohuaFavorability = 60;
    story->Event_Xiaohua_2_Judger = 0;
    story->Event_Xiaohua_5_Judger = 1;
    // The task is taken before the touch so that the card has something to complete.
    TakeTask("998001");
    TouchAsPlayer("NPC_XiaoHua_Hometown");
    EXPECT_EQ(story->Event_Xiaohua_2_Judger, 1);
    EXPECT_EQ(TaskProgress("998001"), -1);  // done
    EXPECT_EQ(RunningTree(), "");
    Settle();
    TouchAsPlayer("NPC_XiaoHua_Hometown");
    EXPECT_EQ(RunningTree(), "小花情感事件5");
}

// 艾薇 at the ad shop over the rounds: the first meeting, the same round's short talk, the next
// round's talk once, then the usual one; the last two end in the job and the panel together.
TEST_F(CloseCharactersTest, AiweiAdShopTalksOverTheRounds) {
    RoundManager* rounds = RoundManager::Instance();
    rounds->Round = 3;
    // The path through the table: the meeting in round 3 is stored as the first round. Round 4 is
    // the one right after it, so 2004001 runs, once. The second touch of round 4 and the touch in
    // round 5 both get 2003001.
    struct Step {
        int round;
        DialogRow row;
        bool jobAndPanel;
    } steps[] = {
        {3, 2001001_row, false}, {3, 2002001_row, false}, {4, 2004001_row, true},
        {4, 2003001_row, true},  {5, 2003001_row, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.row.id);
        rounds->Round = s.round;
        // Set just before the touch and cleared right after it, so the scripted number serves this
        // touch and no later draw.
        engine::Random::Script({2});  // no welcome this time
        TouchAsPlayer("NPC_Aiwei_adShop");
        engine::Random::ClearScript();
        EXPECT_TRUE(Showing(s.row)) << Line();
        ReadChain();
        // Checked after the chain has been read, since the job options and the panel belong to the
        // end of the talk. Both stay closed for the first two steps.
        EXPECT_EQ(PanelOpen(), s.jobAndPanel);
        EXPECT_EQ(OptionsOpen(), s.jobAndPanel);
        Settle();
    }
    // Still 3 after touches in rounds 4 and 5: later talks must not move the first round, or the
    // talk of the round after it could come up again.
    EXPECT_EQ(story->AiweiTalkingFirstRound, 3);
    EXPECT_EQ(store->AiweiTalkingTimes, 1);
    EXPECT_EQ(store->_3RoundDialogJustShow1TimesIndex, 1);
    EXPECT_EQ(store->艾薇_体育场_名字文本->text, "艾薇");
}

// A stranger at the stadium: 艾薇 turns away and the player stops where they are.
TEST_F(CloseCharactersTest, AiweiStrangerAtTheStadiumStopsThePlayer) {
    // Met is not called, so 艾薇 has not been met yet.
    TouchAsPlayer("NPC_Aiwei_Stadium", 2);
    EXPECT_TRUE(ToastShown("你们不认识，她好像不想跟陌生人说话"));
    EXPECT_EQ(RunningTree(), "");
    // Being turned away does not use up the first stadium talk. It is still to come once she knows
    // the player.
    EXPECT_EQ(story->Event_Aiwei_体育场首次对话_Judger, 0);
}

// A window over 何同学 keeps the touch from him; over 小花 it does not.
TEST_F(CloseCharactersTest, AWindowOverHetongxueBlocksHisTouchButNotXiaohuas) {
    struct Case {
        const char* object;
        bool reaches;
    } cases[] = {{"NPC_何同学", false}, {"NPC_XiaoHua_Hometown", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        GameObject* o = Obj(c.object);
        StandBy(o);
        // Taken after StandBy, so that the cover is placed from where the character is on screen
        // when the tap comes.
        const engine::Vector2 s = ScreenOf(o);
        // Screen points count from a corner and the panel from the middle, hence the shift by 960
        // and 540. A character at screen point (1000, 600) gets the cover at (40, 60).
        GameObject* cover =
            game::layout::Panel(GameObject::Find("Canvas"), "Cover", {s.x - 960, s.y - 540}, {120, 120});
        Frames(1);
        Tap(o);
        // Either kind of answer counts, because 何同学 replies with a dialogue tree and 小花 with a
        // talk from the rows.
        const bool reached = !RunningTree().empty() || TalkOpen();
        EXPECT_EQ(reached, c.reaches);
        engine::Destroy(cover);
        Settle();
        // Stops his tree in case the touch did get through, so that it cannot count as an answer
        // in the next case.
        trees->何同学对话Controller->Stop();
        Frames(1);
    }
    // Without the window he answers.
    TouchAsPlayer("NPC_何同学");
    // Shows that he was in reach and ready to talk, so it was the cover that held back the earlier
    // touch.
    EXPECT_EQ(RunningTree(), "何同学首次交互");
}

// The favourability over each head follows the value every frame.
TEST_F(CloseCharactersTest, FavourabilityOverTheirHeads) {
    struct Case {
        const char* object;
        // A pointer to member, so that one loop can write each character's own value through
        // values->*.
        int ValueManager::*value;
    } cases[] = {{"NPC_XiaoHua_hospital", &ValueManager::XiaohuaFavorability},
                 {"NPC_Aiwei_governmentCenter", &ValueManager::AiweiFavorability},
                 {"NPC_何同学_网吧", &ValueManager::HetongxueFavorability}};
    for (const Case& c : cases) {
        GameObject* o = Obj(c.object);
        StandBy(o);
        values->*c.value = 37;
        Frames(1);
        EXPECT_EQ(o->FindChild("好感度文本")->GetComponent<engine::Text>()->text, "37") << c.object;
        // A second value is needed: a label filled once and never refreshed would pass with 37
        // alone.
        values->*c.value = 38;
        Frames(1);
        EXPECT_EQ(o->FindChild("好感度文本")->GetComponent<engine::Text>()->text, "38") << c.object;
    }
}

}  // namespace
