/*
 * Exercises NPC_Manager inside the loaded main scene, in two groups: touching a person near the
 * player, and filling and pressing the options window. In the touch tests a press is injected at a
 * person's screen position, one frame runs, and the person's own Update passes its handler to the
 * manager, whose calls are then counted. The window tests fill numbered buttons through the
 * manager, read back their labels and flags, and press them once they react. The fixture places
 * the player at x = 0 with walking switched off, so distances are simply the people's offsets.
 * Window state carries over between the rows of a table, so the order of rows and fills matters.
 */
#include "core/GameFixture.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/PlayerControl.h"
#include "game/scenes/Layout.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_Manager.h"

namespace {

using engine::GameObject;

// A person standing on the framework: counts the touches its handler gets.
class TestPerson : public engine::Component {
public:
    enum class Test { Standard, FirstHit, Point };
    Test test = Test::Standard;
    float activationDistance = 3.5f;
    std::string answersTo = "TestPerson";
    int touches = 0;
    // Asks the manager anew each frame, so a press is noticed only in a frame that runs after it
    // was injected. The handler captures this and only bumps the counter, which lets a test tell
    // one touch from two.
    void Update() override {
        auto handler = [this] { ++touches; };
        NPC_Manager* npc = NPC_Manager::Instance();
        switch (test) {
            case Test::Standard: npc->检测射线点击气泡(activationDistance, gameObject(), answersTo, handler); break;
            case Test::FirstHit: npc->FirstHitTouchTest(activationDistance, gameObject(), answersTo, handler); break;
            // This variant takes a list of names; the matching one is put second, so a check of
            // the first entry alone would miss it.
            case Test::Point: npc->PointTouchTest(activationDistance, gameObject(), {"Other", answersTo}, handler); break;
        }
    }
};

class NpcManagerTest : public GameFixture {
protected:
    // The singletons are read only after the scene is loaded and one frame has run. The asserts
    // fix the starting state, a present player and a closed window; if one fails, GoogleTest skips
    // the test body.
    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        Frames(1);
        npc = NPC_Manager::Instance();
        store = A2_SceneObjectManager::Instance();
        player = store->Player.get();
        ASSERT_NE(player, nullptr);
        ASSERT_FALSE(store->WINDOWS_2->activeSelf());
        PlacePlayer(0);
    }
    // Changes only x, keeping the height and depth the scene gave the player.
    void PlacePlayer(float x) {
        engine::Vector3 p = player->transform().position();
        p.x = x;
        player->transform().setPosition(p);
        // Presses in these tests are for the people, not for walking.
        player->GetComponent<PlayerControl>()->setEnabled(false);
    }
    // A person at distance dx to the right of the player, in the current place.
    TestPerson* Spawn(float dx, bool bubble = true, const std::string& name = "TestPerson") {
        // With the player at x = 0, dx is also the person's x: 1 stands to the right, -1.5 to the
        // left. Callers run a frame after spawning and before pressing.
        GameObject* o = GameObject::Create(name, MapsSwitchManager::Instance()->Home.get());
        o->tag = "NPC";
        o->transform().setPosition(player->transform().position() + engine::Vector3{dx, 0, 0});
        o->AddComponent<engine::BoxCollider2D>()->size = {1, 2};
        if (bubble) {
            auto* anim = GameObject::Create("TakingBubble", o)->AddComponent<engine::Animation>();
            anim->clip = "TakingBubble";
            // Without automatic play, playCount counts only the plays that a touch sets off.
            anim->playAutomatically = false;
        }
        return o->AddComponent<TestPerson>();
    }
    static int Bubbles(TestPerson* p) {
        // Gives 0 both for a bubble that never played and for a person without one, so it can't
        // tell the two apart.
        GameObject* b = p->gameObject()->FindChild("TakingBubble");
        return b ? b->GetComponent<engine::Animation>()->playCount() : 0;
    }
    // The press point is computed from the object's current position, so move the object first.
    // The frame afterwards lets the person's Update see the press.
    void PressOn(GameObject* o) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(o->transform().position());
        engine::Input::InjectPress({s.x, s.y});
        Frames(1);
    }
    // Button numbers start at 1 and the tests use them up to 4.
    GameObject* Button(int i) const { return npc->OptionButton(i); }
    static std::string TextOf(GameObject* b, const char* path) { return b->FindChild(path)->GetComponent<engine::Text>()->text; }
    // Reads the object's own flag, not its parents', so a label can count as shown inside a hidden
    // group. The path must exist, because the found child is used unchecked.
    static bool Shown(GameObject* b, const char* path) { return b->FindChild(path)->activeSelf(); }
    // Fills a button with no cost and no gain. The default weights "1;" always lead to the first
    // outcome, if there is one.
    void Fill(const std::string& key, NPC_Manager::ConditionList conditions = {}, NPC_Manager::OutcomeList outcomes = {},
              std::string weights = "1;") {
        npc->通用NPC生成按钮函数("标题", key, "", "", weights, std::move(conditions), std::move(outcomes));
    }
    // Presses an option once its inert period is over.
    void PressOption(int i) {
        // Just past the 0.4 seconds during which a freshly filled option refuses presses; pressing
        // sooner makes Press return false.
        Seconds(0.45);
        ASSERT_TRUE(Button(i)->GetComponent<engine::Button>()->Press());
    }

    // Borrowed pointers into the loaded scene, fetched again in each SetUp and never deleted here.
    NPC_Manager* npc = nullptr;
    A2_SceneObjectManager* store = nullptr;
    GameObject* player = nullptr;
};

// ---- Touch tests ---------------------------------------------------------------------------

TEST_F(NpcManagerTest, TouchWithinTheActivationDistanceOnlyAndBubbleAlways) {
    // The limit is inclusive: 3.5 against an activation distance of 3.5 still touches, 3.6 does
    // not. The bubble plays in every row, so it depends on neither the distance nor the name.
    struct Case {
        const char* name;
        float dx;
        const char* answersTo;
        int touches, bubbles;
    } cases[] = {
        {"exactly at the distance", 3.5f, "TestPerson", 1, 1},
        {"beyond it", 3.6f, "TestPerson", 0, 1},
        {"answers to another name", 1, "别人", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPerson* p = Spawn(c.dx);
        p->answersTo = c.answersTo;
        Frames(1);
        PressOn(p->gameObject());
        EXPECT_EQ(p->touches, c.touches);
        EXPECT_EQ(Bubbles(p), c.bubbles);
        // The next row spawns almost on the same spot, 3.6 after 3.5, so a person left standing
        // would overlap the new one.
        engine::Destroy(p->gameObject());
    }
}

// The tag stops the bubble as well as the handler, unlike a wrong name or too great a distance,
// which stop only the handler.
TEST_F(NpcManagerTest, PersonTaggedUiIsNotTouched) {
    TestPerson* p = Spawn(1);
    p->gameObject()->tag = "UI";
    Frames(1);
    PressOn(p->gameObject());
    EXPECT_EQ(p->touches, 0);
    EXPECT_EQ(Bubbles(p), 0);
}

TEST_F(NpcManagerTest, NothingIsTouchedThroughAnOpenWindowEvenWhenItAppearsLater) {
    TestPerson* p = Spawn(1);
    // Placed on the other side of the player so that the two one-unit-wide colliders don't overlap
    // and each press means one person.
    TestPerson* late = Spawn(-1.5f);
    // Switched off before any frame runs, so this person's first Update happens with the window
    // already open. Blocking must therefore not depend on the person having seen it open.
    late->gameObject()->SetActive(false);
    Fill("button1");
    ASSERT_TRUE(store->WINDOWS_2->activeSelf());
    late->gameObject()->SetActive(true);  // shows up while the window is open
    Frames(1);
    for (TestPerson* person : {p, late}) {
        PressOn(person->gameObject());
        EXPECT_EQ(person->touches, 0);
        EXPECT_EQ(Bubbles(person), 0);
    }
    npc->CloseWindow2();
    Frames(1);
    // The same person reacts once the window is closed, which shows that the earlier silence came
    // from the window and not from its setup.
    PressOn(late->gameObject());
    EXPECT_EQ(late->touches, 1);
}

TEST_F(NpcManagerTest, OnePressIsOneTouchEvenWithTwoColliders) {
    TestPerson* p = Spawn(1);
    // The smaller box lies inside the first one, so the pressed point hits both colliders of the
    // same person.
    p->gameObject()->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    Frames(1);
    PressOn(p->gameObject());
    EXPECT_EQ(p->touches, 1);
    EXPECT_EQ(Bubbles(p), 1);
}

// The bubble is optional: in all three touch tests the handler must still run when the child is
// absent.
TEST_F(NpcManagerTest, MissingBubbleIsSkippedInEveryTest) {
    for (auto test : {TestPerson::Test::Standard, TestPerson::Test::FirstHit, TestPerson::Test::Point}) {
        SCOPED_TRACE(static_cast<int>(test));
        TestPerson* p = Spawn(1, false);
        p->test = test;
        Frames(1);
        PressOn(p->gameObject());
        EXPECT_EQ(p->touches, 1);
        engine::Destroy(p->gameObject());
    }
}

TEST_F(NpcManagerTest, InterfaceOverThePersonBlocksOnlyTheFirstHitTest) {
    struct Case {
        TestPerson::Test test;
        int touches;
    } cases[] = {{TestPerson::Test::Standard, 1}, {TestPerson::Test::FirstHit, 0}, {TestPerson::Test::Point, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.test));
        TestPerson* p = Spawn(1);
        p->test = c.test;
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(p->transform().position());
        // The subtraction turns the person's screen position into the panel's offset, so a person
        // at (960, 540) gets a cover at (0, 0). The cover then lies over the very point that is
        // pressed.
        GameObject* cover = game::layout::Panel(GameObject::Find("Canvas"), "Cover", {s.x - 960, s.y - 540}, {100, 100});
        Frames(1);
        PressOn(p->gameObject());
        EXPECT_EQ(p->touches, c.touches);
        engine::Destroy(cover);
        engine::Destroy(p->gameObject());
    }
}

// ---- Options window ------------------------------------------------------------------------

struct RenderCase {
    const char* name;
    const char* cost;
    const char* gain;
    const char* stamina;  // nullptr: hidden
    const char* cash;
    const char* other;
    const char* reduce;
    const char* add;
    bool group;
};

TEST_F(NpcManagerTest, CostAndGainRendering) {
    // Items end with ";" and split at ":". Costs keep their sign, so 健康:-1 gives "健康-1 ", while
    // gains get a plus in front, so 健康:-3 gives "健康+-3 ". A missing or non-numeric value leaves
    // the bare key without a trailing blank, and an item without a colon is dropped. 体力 and 现金
    // must match exactly, so "现金 " lands in the reduce text, whereas 其他消耗 is also found inside a
    // longer key. The group shows exactly when one of its three labels does.
    const RenderCase cases[] = {
        {"stamina, health and mood", "体力:-8;健康:-1;心情:-2;", "", "体力-8", nullptr, nullptr, "健康-1 心情-2 ", "", true},
        {"other cost", "其他消耗:青菜-1;心情:-2;", "", nullptr, nullptr, "青菜-1", "心情-2 ", "", true},
        {"key without a value", "进入下一回合:;", "", nullptr, nullptr, nullptr, "进入下一回合", "", false},
        {"gain keys with blanks", "", "体力回满  :;心情:4;", nullptr, nullptr, nullptr, "", "体力回满  心情+4 ", false},
        {"gain without a number", "", "脑力:10;行政+:;", nullptr, nullptr, nullptr, "", "脑力+10 行政+", false},
        {"cash cost, stamina gain", "现金:-5;", "体力:8;心情:2;", nullptr, "现金-5", nullptr, "", "体力+8 心情+2 ", true},
        {"blanks and items without a colon", " ;;体力;  ;健康:-1", "魅力;;  ", nullptr, nullptr, nullptr, "健康-1 ", "",
         false},
        {"other cost as part of a key", "食材其他消耗费:猪肉-1;", "", nullptr, nullptr, "猪肉-1", "", "", true},
        {"keys are exact", "体力值:-3;现金 :-2;", "", nullptr, nullptr, nullptr, "体力值-3 现金 -2 ", "", false},
        {"non-numeric values", "心情:少许;", "名声:很多;", nullptr, nullptr, nullptr, "心情", "名声", false},
        {"negative gain and signed cost", "心情:+2;", "健康:-3;", nullptr, nullptr, nullptr, "心情+2 ", "健康+-3 ",
         false},
        {"several stamina items append", "体力:-1;体力:-2;", "", "体力-1体力-2", nullptr, nullptr, "", "", true},
    };
    for (const RenderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row refills the same button, so leftovers would be caught: the first row writes
        // 体力-8, and the second expects that label empty and hidden.
        npc->通用NPC生成按钮函数("今天的选项\n(0/1次)", "button1", c.cost, c.gain, "1;", {}, {});
        GameObject* b = Button(1);
        EXPECT_EQ(TextOf(b, "TitleText"), "今天的选项\n(0/1次)");
        EXPECT_EQ(Shown(b, "消耗"), c.group);
        const std::pair<const char*, const char*> labels[] = {
            {"消耗/体力消耗文本", c.stamina}, {"消耗/现金消耗文本", c.cash}, {"消耗/其他消耗文本", c.other}};
        for (const auto& [path, expected] : labels) {
            EXPECT_EQ(Shown(b, path), expected != nullptr) << path;
            EXPECT_EQ(TextOf(b, path), expected ? expected : "") << path;
        }
        EXPECT_EQ(TextOf(b, "ReduceText"), c.reduce);
        EXPECT_EQ(TextOf(b, "AddText"), c.add);
    }
}

// Filling button n shows it, hides those with higher numbers and leaves the lower ones alone.
// After 1, 2, 3, 4, filling 2 again leaves 1 and 2; after 1, filling 3 leaves 2 hidden.
TEST_F(NpcManagerTest, FillingAButtonHidesOnlyTheButtonsBelowIt) {
    struct Case {
        std::vector<std::string> fills;
        std::array<bool, 4> shown;
    } cases[] = {
        {{"button1"}, {true, false, false, false}},
        {{"button1", "button2"}, {true, true, false, false}},
        {{"button1", "button2", "button3", "button4"}, {true, true, true, true}},
        {{"button1", "button2", "button3", "button1"}, {true, false, false, false}},
        {{"button1", "button3"}, {true, false, true, false}},  // a gap stays a gap
        {{"button1", "button2", "button3", "button4", "button2"}, {true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fills.size());
        // Each row begins with button1, which hides buttons 2 to 4 and so clears what the previous
        // row left.
        for (const auto& key : c.fills) Fill(key);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Button(i + 1)->activeSelf(), c.shown[static_cast<size_t>(i)]) << i + 1;
    }
}

TEST_F(NpcManagerTest, OptionAndCloseButtonsAreInertForFourTenthsOfASecond) {
    int runs = 0;
    Fill("button1", {}, {[&] { ++runs; }});
    engine::Button* option = Button(1)->GetComponent<engine::Button>();
    std::vector<engine::Button*> closers{npc->WINDOWS_2_关闭按钮.get(), npc->WINDOWS_2_黑色渐变关闭按钮.get(),
                                         npc->WINDOWS_2_黑色渐变关闭按钮2.get()};
    EXPECT_FALSE(option->Press());
    for (auto* c : closers) EXPECT_FALSE(c->interactable);
    // The checks fall at 0, 0.35 and 0.45 seconds after the fill, on both sides of the 0.4 limit.
    // A refused press must not be kept for later, so runs is still 0 here and becomes 1 only with
    // the accepted press.
    Seconds(0.35);
    EXPECT_FALSE(option->Press());
    EXPECT_EQ(runs, 0);
    Seconds(0.1);
    for (auto* c : closers) EXPECT_TRUE(c->interactable);
    EXPECT_TRUE(option->Press());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(store->WINDOWS_2->activeSelf());
}

TEST_F(NpcManagerTest, PressClosesTheWindowBeforeTheConditionsRun) {
    // Starts as true so that the test also fails if the condition is never called.
    bool windowOpenDuringCheck = true;
    int outcome = 0;
    Fill("button1", {{[&] {
              windowOpenDuringCheck = store->WINDOWS_2->activeSelf();
              return true;
          },
          nullptr}},
         {[&] { ++outcome; }});
    PressOption(1);
    EXPECT_FALSE(windowOpenDuringCheck);
    EXPECT_EQ(outcome, 1);
    // SetUp left PlayerControl disabled, so finding it enabled shows that going through the window
    // gives the player control back.
    EXPECT_TRUE(player->GetComponent<PlayerControl>()->enabled());
}

TEST_F(NpcManagerTest, FirstFailingConditionStopsEverything) {
    std::vector<std::string> calls;
    // Builds a condition as a pair of check and refusal. Both lambdas copy the name, since they
    // outlive this call, but share calls by reference to record the order across conditions.
    auto cond = [&](std::string name, bool result) {
        return NPC_Manager::Condition{[&calls, name, result] {
                                          calls.push_back("check " + name);
                                          return result;
                                      },
                                      [&calls, name] { calls.push_back("refuse " + name); }};
    };
    struct Case {
        bool a, b;
        std::vector<std::string> expected;
    } cases[] = {
        {false, true, {"check A", "refuse A"}},
        {true, false, {"check A", "check B", "refuse B"}},
        {true, true, {"check A", "check B", "outcome"}},
    };
    // Called directly, without window or wait. Conditions run in list order: with A true and B
    // false the log is check A, check B, refuse B, and no outcome.
    for (const Case& c : cases) {
        calls.clear();
        npc->ExecuteConditions({cond("A", c.a), cond("B", c.b)}, [&] { calls.push_back("outcome"); });
        EXPECT_EQ(calls, c.expected);
    }
    calls.clear();
    // An empty list counts as passed and goes straight to the outcome.
    npc->ExecuteConditions({}, [&] { calls.push_back("outcome"); });
    EXPECT_EQ(calls, std::vector<std::string>{"outcome"});
    calls.clear();
    // A failing condition may have no refusal action; the outcome is still held back.
    npc->ExecuteConditions({{[] { return false; }, nullptr}}, [&] { calls.push_back("outcome"); });
    EXPECT_TRUE(calls.empty());
}

// The draw selects an entry, and that entry's number selects an outcome, counted from 1 among
// those present. With "1;1;2;", draw 2 reads the number 2 and runs B. With A and C present and B
// absent, "2;" runs C. Zero or a number beyond the present outcomes runs nothing.
TEST_F(NpcManagerTest, WeightedPickCountsOnlyPresentOutcomes) {
    std::string ran;
    auto mark = [&ran](std::string tag) { return [&ran, tag] { ran += tag; }; };
    struct Case {
        const char* name;
        const char* weights;
        std::vector<bool> present;  // outcomes A, B, C, ...
        int draw;                   // scripted index into the weight entries
        const char* expected;
    } cases[] = {
        {"one entry, one outcome", "1;", {true}, 0, "A"},
        {"number past the outcomes", "2;", {true}, 0, ""},
        {"absent middle outcome is not counted", "2;", {true, false, true}, 0, "C"},
        {"second entry of 1;1;2;", "1;1;2;", {true, true}, 1, "A"},
        {"third entry of 1;1;2;", "1;1;2;", {true, true}, 2, "B"},
        {"fourth of four", "1;2;3;4;", {true, true, true, true}, 3, "D"},
        {"entry with blanks", " 3 ;", {true, true, true}, 0, "C"},
        {"zero runs nothing", "0;", {true}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        // Absent outcomes are stored as empty actions, so they keep their place in the list but
        // must be passed over in the counting.
        NPC_Manager::OutcomeList outcomes;
        for (size_t i = 0; i < c.present.size(); ++i)
            outcomes.push_back(c.present[i] ? NPC_Manager::Action(mark(std::string(1, static_cast<char>('A' + i))))
                                            : NPC_Manager::Action());
        // Fixes the next draw so the row is repeatable; the script is cleared afterwards so that
        // it can't steer later draws.
        engine::Random::Script({static_cast<double>(c.draw)});
        npc->NPC事件结果权重和执行指定结果(c.weights, outcomes);
        EXPECT_EQ(ran, c.expected);
        engine::Random::ClearScript();
    }
}

TEST_F(NpcManagerTest, BadButtonKeyOrWeightsAreLoggedAndDoNothing) {
    int runs = 0;
    // Drops messages captured earlier, so the check below sees only what this call logs.
    engine::Log::ClearCapture();
    npc->通用NPC生成按钮函数("标题", "button5", "", "", "1;", {}, {[&] { ++runs; }});
    EXPECT_FALSE(store->WINDOWS_2->activeSelf());
    EXPECT_TRUE(engine::Log::Contains("无效的按钮"));
    // No entry at all, only empty entries, and an entry that isn't a number in digits: each must
    // log at least one error and run no outcome.
    for (const char* weights : {"", ";;", "一;"}) {
        SCOPED_TRACE(weights);
        engine::Log::ClearCapture();
        npc->NPC事件结果权重和执行指定结果(weights, {[&] { ++runs; }});
        EXPECT_GE(engine::Log::ErrorCount(), 1);
    }
    EXPECT_EQ(runs, 0);
}

TEST_F(NpcManagerTest, AdButtonRunsItsActionAndClosesWithoutTheOption) {
    int outcome = 0, ad = 0;
    npc->通用NPC生成按钮函数("标题", "button2", "", "", "1;", {}, {[&] { ++outcome; }}, "是", "看广告\n免费", [&] { ++ad; });
    // The ad button is found by its position among the option's children, and its caption by being
    // its own first child, so reordering either breaks this lookup.
    GameObject* adButton = Button(2)->transform().GetChild(NPC_Manager::kAdButtonIndex)->gameObject();
    ASSERT_TRUE(adButton->activeSelf());
    EXPECT_EQ(adButton->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()->text, "看广告\n免费");
    // Pressed right after the fill, without the wait that the option itself needs.
    ASSERT_TRUE(adButton->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(ad, 1);
    EXPECT_EQ(outcome, 0);
    EXPECT_FALSE(store->WINDOWS_2->activeSelf());
    // Checks the button's own flag: closing must switch the ad button off itself, not merely hide
    // it along with the window.
    EXPECT_FALSE(adButton->activeSelf());

    // Without "是" the ad button stays hidden.
    Fill("button2");
    EXPECT_FALSE(adButton->activeSelf());
}

// If a refill added its handler next to the old one, a single press would run both and first would
// be 1.
TEST_F(NpcManagerTest, RefillDropsTheOldHandlers) {
    int first = 0, second = 0;
    Fill("button1", {}, {[&] { ++first; }});
    Fill("button1", {}, {[&] { ++second; }});
    PressOption(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(NpcManagerTest, LowerCornersHideWhileABigWindowShows) {
    ASSERT_TRUE(store->Quanju_LeftDown);
    // The corners are compared only after a frame has run following each change of the window,
    // because they follow its state during the update.
    Frames(1);
    EXPECT_TRUE(store->Quanju_LeftDown->activeSelf());
    Fill("button1");
    Frames(1);
    EXPECT_FALSE(store->Quanju_LeftDown->activeSelf());
    EXPECT_FALSE(store->Quanju_RightDown->activeSelf());
    npc->CloseWindow2();
    Frames(1);
    EXPECT_TRUE(store->Quanju_RightDown->activeSelf());
}

TEST_F(NpcManagerTest, OlderPersonWindowClosesFromItsButton) {
    store->WINDOWS_2_NPC->SetActive(true);
    GameObject* close = store->WINDOWS_2_NPC_Button_Close.get();
    // A different caption is planted first, so the final check proves that closing writes the
    // standard one back.
    close->FindChild("Text (Legacy)")->GetComponent<engine::Text>()->text = "别的";
    ASSERT_TRUE(close->GetComponent<engine::Button>()->Press());
    EXPECT_FALSE(store->WINDOWS_2_NPC->activeSelf());
    EXPECT_EQ(close->FindChild("Text (Legacy)")->GetComponent<engine::Text>()->text, "啥也不干");
}

}  // namespace
