/*
 * Drives dialogue trees through their windows and checks how they hand over to the table-driven
 * talk window and back. StartTree puts a key into the tree's entry variable, the matching node
 * opens a window, and taps or option presses carry the tree on until its end node closes the
 * windows. A chain node pauses the tree while the talk window plays table rows, and the chain's
 * end event resumes it. The method and field that the test tree calls write to two globals, which
 * SetUp clears before each test.
 */
#include <string>
#include <vector>

#include "game/scenes/Layout.h"
#include "story/StoryFixture.h"

namespace {

// Targets of the fixture bindings; static because the shared bindings outlive a test.
std::vector<int> gAnswers;
int gFlag = 0;

// Both options call the same method, with 1 or 2, and meet again at t5, so the recorded argument
// tells which branch ran. The path then sets the flag, plays the chain at table row 1, shows a
// line without a speaker and ends.
const char* kTree = R"({
  "entryVariable": "对话key",
  "entries": {"测试": "t1"},
  "nodes": [
    {"id": "t1", "type": "line", "speaker": "销售", "text": "来看车？", "window": "win1", "next": "t2"},
    {"id": "t2", "type": "choice", "text": "选哪个？", "window": "win14",
     "options": [{"text": "电动车", "next": "t3"}, {"text": "小轿车", "next": "t4"}]},
    {"id": "t3", "type": "call", "method": "测试_回答", "arg": 1, "next": "t5"},
    {"id": "t4", "type": "call", "method": "测试_回答", "arg": 2, "next": "t5"},
    {"id": "t5", "type": "set", "field": "测试_标记", "value": 1, "next": "t6"},
    {"id": "t6", "type": "chain", "row": 1, "next": "t7"},
    {"id": "t7", "type": "line", "speaker": "", "text": "成交。", "window": "win16", "next": "t8"},
    {"id": "t8", "type": "end"}
  ]
})";

class DialogueSystemManagerNewTest : public StoryFixture {
protected:
    DialogueSystemManagerNew* trees = nullptr;
    Ui_Manager* ui = nullptr;
    void SetUp() override {
        StoryFixture::SetUp();
        // The globals keep their values between tests, so they are cleared before anything can
        // write to them.
        gAnswers.clear();
        gFlag = 0;
        auto& shared = engine::TreeBindings::Shared();
        shared.AddMethodInt("测试_回答", [](int v) { gAnswers.push_back(v); });
        shared.AddField("测试_标记", gFlag);
        UseTable("R,小花,链里的一句,1,2,,,,\nR.END,不显示,,2,0,,,,\n");
        trees = DialogueSystemManagerNew::Instance();
        ui = Ui_Manager::Instance();
        Frames(1);  // trees load at the first frame
    }
    // The order is window 1, window 14, window 16; the expected lists below rely on it.
    std::vector<bool> Shown() const {
        return {ui->WINDOWS_1_new->activeSelf(), ui->WINDOWS_14_new->activeSelf(), ui->WINDOWS_16->activeSelf()};
    }
    // Waiting first makes the press move the tree on. A press during typing would only complete
    // the line.
    void Tap(DialogueSystemManagerNew::TreeWindowParts& parts) {
        Settle();
        parts.next->Press();
    }
};

TEST_F(DialogueSystemManagerNewTest, EveryControllerHoldsItsTree) {
    for (const auto& f : DialogueSystemManagerNew::TreeFiles()) {
        SCOPED_TRACE(f.path);
        // The table of tree files stores pointers to members, so one loop reaches the controllers
        // without naming them.
        ASSERT_TRUE(trees->*f.controller);
        EXPECT_TRUE((trees->*f.controller)->hasTree());
        EXPECT_EQ((trees->*f.controller)->gameObject()->name, f.name);
    }
    EXPECT_FALSE(engine::Log::Contains("对话树加载失败"));
}

TEST_F(DialogueSystemManagerNewTest, WindowSwitchShowsExactlyOneOrLeavesThemAlone) {
    struct Case {
        const char* value;
        std::vector<bool> shown;
    } cases[] = {
        {"win16", {false, false, true}},
        {"win1", {true, false, false}},
        {"win14", {false, true, false}},
        {"win2", {false, true, false}},
        {"", {false, true, false}},
    };
    // The cases build on each other: win2 and the empty name match no window, so window 14 from
    // the case before stays open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        trees->切换对话窗(c.value);
        EXPECT_EQ(Shown(), c.shown);
    }
    // With two windows open by hand, an unknown name must not close either of them.
    ui->WINDOWS_1_new->SetActive(true);
    trees->切换对话窗("win3");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
}

TEST_F(DialogueSystemManagerNewTest, ATreeStartedByKeyRunsToTheEndAndClosesItsWindow) {
    engine::DialogueTreeController* c = trees->全局对话Controller.get();
    ASSERT_TRUE(c->LoadTreeText(kTree, "trees/test.json"));
    std::vector<std::string> ended;
    // The listener gets the key and a flag for a proper end, so a finished run is recorded as "测试
    // ok" and an interrupted one as "测试 cut".
    c->onTreeEnd.AddListener([&](const std::string& k, bool ok) { ended.push_back(k + (ok ? " ok" : " cut")); });

    DialogueSystemManagerNew::StartTree(c, "测试");
    EXPECT_EQ(c->GetVariable("对话key"), "测试");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(trees->win1Parts.nameText->text, "销售");
    EXPECT_EQ(trees->win1Parts.line->text, "来看车？");

    // The first tap while typing only reveals the line.
    trees->win1Parts.next->Press();
    EXPECT_TRUE(c->waitingForLine());
    Tap(trees->win1Parts);
    ASSERT_TRUE(c->waitingForChoice());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    auto& options = trees->win14Parts.options;
    EXPECT_TRUE(options[0]->gameObject()->activeSelf());
    EXPECT_TRUE(options[1]->gameObject()->activeSelf());
    EXPECT_FALSE(options[2]->gameObject()->activeSelf());
    EXPECT_EQ(game::layout::ButtonLabel(options[1].get())->text, "小轿车");

    options[1]->Press();
    // The second option leads to t4 with argument 2. The call and the set node need no input, so
    // this one press carries the tree as far as the chain.
    EXPECT_EQ(gAnswers, (std::vector<int>{2}));
    EXPECT_EQ(gFlag, 1);
    EXPECT_FALSE(options[1]->gameObject()->activeSelf());
    // The chain plays in the talk window; the tree waits for its end row.
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(Line(), "链里的一句");
    // Reaching the R.END row raises the end event, and that moves the tree on to t7 in window 16.
    ReadToEnd();
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    // t7 has an empty speaker, which hides the name plate.
    EXPECT_FALSE(trees->win16Parts.namePlate->activeSelf());
    Tap(trees->win16Parts);
    Tap(trees->win16Parts);
    EXPECT_FALSE(c->isRunning());
    EXPECT_EQ(ended, (std::vector<std::string>{"测试 ok"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(DialogueSystemManagerNewTest, AnUnknownKeyEndsAtOnceWithItsWindowsClosed) {
    // Opened beforehand to show that a failed start also clears a window left over from earlier.
    ui->WINDOWS_1_new->SetActive(true);
    DialogueSystemManagerNew::StartTree(trees->小花对话Controller.get(), "没有这个key");
    EXPECT_FALSE(trees->小花对话Controller->isRunning());
    EXPECT_TRUE(engine::Log::Contains("没有这个key"));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

// A purchase-style starter hands its charge to StartTree: it runs at the tree's chain end when
// the tree starts, and never at a later, unrelated chain when the tree could not start.
TEST_F(DialogueSystemManagerNewTest, AChargeRunsAtTheTreesChainOnlyWhenTheTreeStarts) {
    engine::DialogueTreeController* c = trees->全局对话Controller.get();
    ASSERT_TRUE(c->LoadTreeText(kTree, "trees/test.json"));
    int charged = 0;
    struct Case {
        const char* key;
        bool starts;
    } cases[] = {{"没有这个key", false}, {"测试", true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.key);
        // Reset for each key, so the later check sees only the charges of this case.
        charged = 0;
        EXPECT_EQ(DialogueSystemManagerNew::StartTree(c, k.key, [&] { ++charged; }), k.starts);
        if (k.starts) {
            Tap(trees->win1Parts);
            trees->win14Parts.options[0]->Press();
            ReadToEnd();
            EXPECT_EQ(charged, 1);
            Tap(trees->win16Parts);
        }
        EXPECT_FALSE(c->isRunning());
        // An unrelated chain later: the charge does not run (again).
        Play(1);
        ReadToEnd();
        // The unknown key must give 0 here. Had the charge been subscribed before the start was
        // known to succeed, this unrelated chain would have run it.
        EXPECT_EQ(charged, k.starts ? 1 : 0);
        EXPECT_FALSE(dm->DialogR_EndEvent.HasHandlers());
    }
    // A missing controller starts nothing and subscribes nothing either.
    EXPECT_FALSE(DialogueSystemManagerNew::StartTree(nullptr, "测试", [&] { ++charged; }));
    EXPECT_FALSE(dm->DialogR_EndEvent.HasHandlers());
}

}  // namespace
