/*
 * Runs DialogueTreeController on small JSON trees and checks what it shows, calls, writes and
 * reports. Bindings connect node names to plain members of the fixture, and a scripted presenter
 * takes the place of the dialogue window. The presenter answers from inside the show call, so
 * unless a test holds back lines or chains, a whole tree has finished by the time Start returns.
 * Tests that look at a tree halfway switch the automatic answers off and push it on by hand. The
 * later tests load faulty text and check which entries survive and what is logged.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/Fixture.h"

using namespace engine;

namespace {

// Records what a tree shows; answers lines and choices from a script.
class ScriptedPresenter : public TreePresenter {
public:
    // A line is kept as window|speaker:text and a choice as window|?prompt[option][option], so one
    // string comparison covers the window too.
    std::vector<std::string> shown;
    std::vector<int> choices;  // answers, in order
    // When false, a line stays on screen and the tree waits until the test calls Continue.
    bool autoContinue = true;
    void ShowLine(DialogueTreeController& c, const Line& line) override {
        // Recorded before continuing, because Continue runs the tree on and may show the next step
        // before it returns.
        shown.push_back(line.window + "|" + line.speaker + ":" + line.text);
        if (autoContinue) c.Continue();
    }
    void ShowChoices(DialogueTreeController& c, const Line& prompt, const std::vector<std::string>& options) override {
        std::string s = prompt.window + "|?" + prompt.text;
        for (const auto& o : options) s += "[" + o + "]";
        shown.push_back(s);
        // With no answers left the choice stays open, which lets a test inspect the waiting state.
        if (!choices.empty()) {
            const int pick = choices.front();
            // The answer is removed before Choose, which may reach another choice within the same
            // call and would otherwise read this one again.
            choices.erase(choices.begin());
            c.Choose(pick);
        }
    }
};

// Entry buy shows a line and then three options. The first checks for 100 cash and goes through
// pay, owner, chain 29 and three more calls, or to poor; the second checks mood and sets flag and
// speed; the third ends. Entry loop circles between l1 and l2 until cash is -1. Nodes without
// their own window use win1.
const char* kShop = R"({
  "entryVariable": "key",
  "variables": {"key": "", "mood": "good"},
  "window": "win1",
  "entries": {"buy": "b1", "loop": "l1"},
  "nodes": [
    {"id": "b1", "type": "line", "speaker": "店主", "text": "要什么？", "next": "b2"},
    {"id": "b2", "type": "choice", "text": "选一个", "window": "win16",
     "options": [{"text": "车", "next": "b3"}, {"text": "房", "next": "b5"}, {"text": "走", "next": "end"}]},
    {"id": "b3", "type": "branch", "field": "cash", "op": ">=", "value": 100, "then": "b4", "else": "poor"},
    {"id": "b4", "type": "call", "method": "pay", "arg": 100, "next": "b4s"},
    {"id": "b4s", "type": "set", "field": "owner", "value": "车主", "next": "b4c"},
    {"id": "b4c", "type": "chain", "row": 29, "next": "b4f"},
    {"id": "b4f", "type": "call", "method": "rate", "arg": 2, "next": "b4n"},
    {"id": "b4n", "type": "call", "method": "note", "arg": "买了车", "next": "b4d"},
    {"id": "b4d", "type": "call", "method": "done", "next": "end"},
    {"id": "b5", "type": "branch", "variable": "mood", "value": "good", "then": "b6", "else": "end"},
    {"id": "b6", "type": "set", "field": "flag", "value": true, "next": "b7"},
    {"id": "b7", "type": "set", "field": "speed", "value": 1, "next": "end"},
    {"id": "poor", "type": "line", "text": "钱不够", "window": "win14", "next": "end"},
    {"id": "l1", "type": "call", "method": "done", "next": "l2"},
    {"id": "l2", "type": "branch", "field": "cash", "value": -1, "then": "end", "else": "l1"},
    {"id": "end", "type": "end"}
  ]
})";

class DialogueTreeTest : public EngineTest {
protected:
    TreeBindings bindings;
    ScriptedPresenter presenter;
    std::vector<std::string> calls;
    std::vector<int> chains;
    // Enough for the price of 100 with 50 left over.
    int cash = 150;
    std::string owner;
    bool flag = false;
    float speed = 0;
    // When set, the chain player keeps the done callback in chainDone, so the test decides when
    // the chain finishes.
    bool holdChains = false;
    std::function<void()> chainDone;
    DialogueTreeController* c = nullptr;
    std::vector<std::string> reports;

    // Bindings are filled before the tree is loaded because loading already checks method and
    // field names against them.
    void SetUp() override {
        EngineTest::SetUp();
        bindings.AddMethodInt("pay", [this](int v) {
            cash -= v;
            calls.push_back("pay " + std::to_string(v));
        });
        // The tree gives a whole number, 2, for a float parameter. The cast keeps the recorded
        // text at "rate 2" without decimals.
        bindings.AddMethodFloat("rate", [this](float v) { calls.push_back("rate " + std::to_string(static_cast<int>(v))); });
        bindings.AddMethodString("note", [this](const std::string& s) { calls.push_back("note " + s); });
        bindings.AddMethod("done", [this] { calls.push_back("done"); });
        // Fields are bound to the fixture's own variables, so a test that assigns cash changes
        // what the next branch sees, and a set node changes what the test reads.
        bindings.AddField("cash", cash);
        bindings.AddField("owner", owner);
        bindings.AddField("flag", flag);
        bindings.AddField("speed", speed);
        bindings.SetChainPlayer([this](int row, std::function<void()> done) {
            chains.push_back(row);
            if (holdChains)
                chainDone = std::move(done);
            else
                done();
        });
        c = GameObject::Create("Trees")->AddComponent<DialogueTreeController>();
        c->SetPresenter(&presenter);
        c->onTreeStart.AddListener([this](const std::string& k) { reports.push_back("start " + k); });
        // The flag tells a tree that reached an end node, " ok", from one that was stopped before,
        // " cut".
        c->onTreeEnd.AddListener(
            [this](const std::string& k, bool reached) { reports.push_back("end " + k + (reached ? " ok" : " cut")); });
        ASSERT_TRUE(c->LoadTreeText(kShop, "trees/shop.json", &bindings));
    }
    // The tree picks its entry from the variable named by entryVariable, so key has to be set
    // before the start.
    void Start(const std::string& key) {
        c->SetVariable("key", key);
        c->StartDialogue();
    }
};

// Option 0 with 150 cash passes the check for 100, so the tree pays, sets the owner, plays chain
// 29 and makes the remaining calls in node order. One run covers int, float, string and
// argument-free methods.
TEST_F(DialogueTreeTest, AKeyedTreeRunsLinesChoiceCallsAndFieldWrites) {
    presenter.choices = {0};
    Start("buy");
    EXPECT_EQ(presenter.shown, (std::vector<std::string>{"win1|店主:要什么？", "win16|?选一个[车][房][走]"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"pay 100", "rate 2", "note 买了车", "done"}));
    EXPECT_EQ(cash, 50);
    EXPECT_EQ(owner, "车主");
    EXPECT_EQ(chains, (std::vector<int>{29}));
    EXPECT_FALSE(c->isRunning());
    EXPECT_EQ(reports, (std::vector<std::string>{"start buy", "end buy ok"}));
}

TEST_F(DialogueTreeTest, BranchesFollowBoundValuesAndVariables) {
    // Cash 50 fails the check for 100 and ends in the poor line. With option 1 cash is not looked
    // at and mood decides: good sets flag and speed, bad goes straight to the end. Neither shows
    // anything more, so the choice remains the last thing shown.
    struct Case {
        int cash;
        std::string mood;
        int choice;
        std::string lastShown;
        bool flag;
    } cases[] = {
        {50, "good", 0, "win14|:钱不够", false},
        {500, "good", 1, "win16|?选一个[车][房][走]", true},
        {500, "bad", 1, "win16|?选一个[车][房][走]", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.cash);
        // Field writes outlast a run, so each case sets its values again.
        cash = k.cash;
        flag = false;
        speed = 0;
        presenter.shown.clear();
        presenter.choices = {k.choice};
        c->SetVariable("mood", k.mood);
        Start("buy");
        EXPECT_EQ(presenter.shown.back(), k.lastShown);
        EXPECT_EQ(flag, k.flag);
        // The node holds the whole number 1 and the field is a float, so this also covers that
        // conversion.
        EXPECT_EQ(speed, k.flag ? 1.0f : 0.0f);
        EXPECT_FALSE(c->isRunning());
    }
}

// Steps through buy by hand, with stops at the line, at the choice and at the chain.
TEST_F(DialogueTreeTest, TheTreeWaitsForThePlayerAndForTheChain) {
    presenter.autoContinue = false;
    holdChains = true;
    Start("buy");
    EXPECT_TRUE(c->waitingForLine());
    c->Choose(0);  // not a choice: ignored
    c->Continue();
    ASSERT_TRUE(c->waitingForChoice());
    c->Choose(7);  // out of range: logged, still waiting
    EXPECT_TRUE(c->waitingForChoice());
    EXPECT_TRUE(Log::Contains("选项超出范围"));
    c->Choose(0);
    EXPECT_EQ(chains, (std::vector<int>{29}));
    EXPECT_TRUE(c->isRunning());
    // The payment comes before the chain node, while rate, note and done come after it and must
    // wait for the chain to report back.
    EXPECT_EQ(calls, (std::vector<std::string>{"pay 100"}));
    chainDone();
    EXPECT_EQ(calls.back(), "done");
    EXPECT_FALSE(c->isRunning());
    chainDone();  // a late second report changes nothing
    // One start and one end; a second end report would make it three.
    EXPECT_EQ(reports.size(), 2u);
}

// The start is reported even though no entry matches, so a listener still gets a start and end
// pair, with the end marked as cut.
TEST_F(DialogueTreeTest, UnknownKeyIsLoggedAndEndsAtOnce) {
    Start("nothing");
    EXPECT_FALSE(c->isRunning());
    EXPECT_EQ(reports, (std::vector<std::string>{"start nothing", "end nothing cut"}));
    EXPECT_TRUE(Log::Contains("trees/shop.json key=nothing"));
    EXPECT_TRUE(presenter.shown.empty());
}

// The old run must be reported as cut before the new one reports its start, so listeners never see
// two runs open at once.
TEST_F(DialogueTreeTest, StartingABusyControllerRestartsWithTheNewKey) {
    presenter.autoContinue = false;
    Start("buy");
    ASSERT_TRUE(c->waitingForLine());
    // Changed between the two starts: with 0 cash, option 0 now leads to the poor line, which
    // proves the second run went its own way.
    cash = 0;
    presenter.autoContinue = true;
    presenter.choices = {0};
    Start("buy");
    EXPECT_EQ(reports, (std::vector<std::string>{"start buy", "end buy cut", "start buy", "end buy ok"}));
    EXPECT_TRUE(Log::Contains("重新开始"));
    EXPECT_EQ(presenter.shown.back(), "win14|:钱不够");
}

// The entry loads because l2 has a way to the end, but cash is 150 and never becomes -1. No node
// on the circle waits for the player, so the controller itself has to break off.
TEST_F(DialogueTreeTest, ATreeThatNeverWaitsIsStoppedNotHung) {
    Start("loop");
    EXPECT_FALSE(c->isRunning());
    EXPECT_TRUE(Log::Contains("陷入循环"));
    EXPECT_EQ(reports.back(), "end loop cut");
}

// The listener sits on the end report: while the first controller is finishing, it starts a second
// one that uses the same presenter and bindings.
TEST_F(DialogueTreeTest, AStartHandlerMayStartAnotherTree) {
    auto* other = GameObject::Create("Other")->AddComponent<DialogueTreeController>();
    ASSERT_TRUE(other->LoadTreeText(kShop, "trees/shop.json", &bindings));
    other->SetPresenter(&presenter);
    c->onTreeEnd.AddListener([&](const std::string&, bool) {
        other->SetVariable("key", "buy");
        presenter.choices = {2};
        other->StartDialogue();
    });
    Start("nothing");
    EXPECT_FALSE(other->isRunning());
    // The unknown key shows nothing, so both entries, the line and the choice, come from the
    // second controller. Option 2 then goes straight to the end.
    EXPECT_EQ(presenter.shown.size(), 2u);
}

// With nobody to show the first line, the tree must end instead of waiting for an answer that
// cannot come.
TEST_F(DialogueTreeTest, NoPresenterEndsTheTreeWithALogLine) {
    c->SetPresenter(nullptr);
    Start("buy");
    EXPECT_FALSE(c->isRunning());
    EXPECT_TRUE(Log::Contains("没有显示界面"));
}

// A faulty node rejects the entries that reach it, named with the file, the entry and the node;
// the file's other entries still load and run.
TEST_F(DialogueTreeTest, AFaultyNodeRejectsOnlyItsEntryAndNamesFileEntryAndNode) {
    // The shared start of each file: entry ok with its two good nodes, and entry k pointing at a
    // node a that each case supplies. The list is left open here and closed when the text is
    // loaded.
    const std::string head =
        R"({"entryVariable":"key","entries":{"k":"a","ok":"ok1"},"nodes":[)"
        R"({"id":"ok1","type":"line","text":"还在","next":"ok2"},{"id":"ok2","type":"end"},)";
    // Each row holds one fault and the message that must name it. One option and six options lie
    // just outside the limit of 2 to 5. In the row with nodes a, b and c, b can still reach the
    // end but c only leads back to itself, so c is the node named. The last row has no node a at
    // all.
    struct Case {
        std::string nodes;
        std::string expected;
    } cases[] = {
        {R"({"id":"a","type":"call","method":"fly","next":"e"},{"id":"e","type":"end"})", "入口 k 节点 a: 未注册的方法 fly"},
        {R"({"id":"a","type":"set","field":"ghost","value":1,"next":"e"},{"id":"e","type":"end"})",
         "入口 k 节点 a: 未注册的字段 ghost"},
        {R"({"id":"a","type":"call","method":"pay","arg":"x","next":"e"},{"id":"e","type":"end"})",
         "入口 k 节点 a: 方法 pay 的参数应为 int"},
        {R"({"id":"a","type":"call","method":"pay","next":"e"},{"id":"e","type":"end"})", "入口 k 节点 a: 方法 pay 需要 int"},
        {R"({"id":"a","type":"call","method":"done","arg":1,"next":"e"},{"id":"e","type":"end"})",
         "入口 k 节点 a: 方法 done 不带参数"},
        {R"({"id":"a","type":"set","field":"flag","value":1,"next":"e"},{"id":"e","type":"end"})",
         "入口 k 节点 a: 字段 flag 是 bool"},
        {R"({"id":"a","type":"line","text":"hi","next":"zz"},{"id":"e","type":"end"})", "入口 k 节点 a: 指向不存在的节点 zz"},
        {R"({"id":"a","type":"choice","options":[{"text":"x","next":"e"}]},{"id":"e","type":"end"})",
         "入口 k 节点 a: 选项数必须是2到5个"},
        {R"({"id":"a","type":"choice","options":[{"text":"1","next":"e"},{"text":"2","next":"e"},{"text":"3","next":"e"},
            {"text":"4","next":"e"},{"text":"5","next":"e"},{"text":"6","next":"e"}]},{"id":"e","type":"end"})",
         "入口 k 节点 a: 选项数必须是2到5个"},
        {R"({"id":"a","type":"line","text":"x","next":"b"},{"id":"b","type":"line","text":"y","next":"a"},{"id":"e","type":"end"})",
         "入口 k 节点 a: 从这里走不到结束节点"},
        {R"({"id":"a","type":"line","text":"x","next":"b"},{"id":"b","type":"branch","variable":"key","value":"1","then":"e","else":"c"},
            {"id":"c","type":"line","text":"trap","next":"c"},{"id":"e","type":"end"})",
         "入口 k 节点 c: 从这里走不到结束节点"},
        {R"({"id":"a","type":"dance","next":"e"},{"id":"e","type":"end"})", "入口 k 节点 a: 未知的节点类型"},
        {R"({"id":"a","type":"end"},{"id":"a","type":"end"})", "入口 k 节点 a: id 重复"},
        {R"({"id":"a","type":"branch","variable":"key","op":">","value":"1","then":"e","else":"e"},{"id":"e","type":"end"})",
         "入口 k 节点 a: 变量只能用 == 或 !="},
        {R"({"id":"e","type":"end"})", "入口 k 节点 a: 指向不存在的节点"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.expected);
        // The count of one error below is for this row alone, so earlier log lines have to go
        // first.
        Log::ClearCapture();
        auto* t = GameObject::Create("T")->AddComponent<DialogueTreeController>();
        t->SetPresenter(&presenter);
        // Loading succeeds even though entry k is rejected; only text that cannot be read as a
        // tree makes it return false.
        ASSERT_TRUE(t->LoadTreeText(head + k.nodes + "]}", "trees/bad.json", &bindings));
        EXPECT_EQ(Log::ErrorCount(), 1);
        EXPECT_TRUE(Log::Contains("对话树条目未加载: trees/bad.json " + k.expected)) << Log::Lines().back().text;
        EXPECT_FALSE(t->HasEntry("k"));
        ASSERT_TRUE(t->HasEntry("ok"));
        presenter.shown.clear();
        t->SetVariable("key", "ok");
        t->StartDialogue();
        // This node has neither window nor speaker, so both parts are empty.
        EXPECT_EQ(presenter.shown, std::vector<std::string>{"|:还在"});
        EXPECT_FALSE(t->isRunning());
        // The rejected entry ends at once, with its own log line.
        t->SetVariable("key", "k");
        t->StartDialogue();
        EXPECT_FALSE(t->isRunning());
        EXPECT_TRUE(Log::Contains("对话树入口加载时有误, 已结束: trees/bad.json key=k"));
    }
}

// Node z is on no path from k, so k still loads, and the message names the node without an entry.
// A node with no id is named by its zero-based place in the list, here #2 for the third.
TEST_F(DialogueTreeTest, AFaultyNodeNoEntryReachesIsStillReported) {
    Log::ClearCapture();
    const char* text = R"({"entryVariable":"key","entries":{"k":"a"},"nodes":[
        {"id":"a","type":"end"},
        {"id":"z","type":"call","method":"fly","next":"a"},
        {"type":"end"}]})";
    ASSERT_TRUE(c->LoadTreeText(text, "trees/bad.json", &bindings));
    EXPECT_TRUE(c->HasEntry("k"));
    EXPECT_EQ(c->tree()->faults,
              (std::vector<std::string>{"trees/bad.json 节点 z: 未注册的方法 fly", "trees/bad.json 节点 #2: 缺少 id"}));
    EXPECT_EQ(Log::ErrorCount(), 2);
}

// Unlike a faulty node, text that is cut short or whose top level is an array gives no tree at
// all, and loading returns false.
TEST_F(DialogueTreeTest, ABrokenOrMissingFileDoesNotLoad) {
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {{"{\"nodes\": [", "trees/bad.json: JSON解析失败"},
                 {"[]", "trees/bad.json: 顶层不是对象"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.expected);
        Log::ClearCapture();
        EXPECT_FALSE(c->LoadTreeText(k.text, "trees/bad.json", &bindings));
        EXPECT_TRUE(Log::Contains(k.expected));
    }
    EXPECT_FALSE(c->LoadTree("trees/does-not-exist.json", &bindings));
    // SetUp had loaded the shop tree into this controller; after the failed loads it is no longer
    // there, so even the valid key buy finds nothing to run.
    Start("buy");  // no tree: ends at once
    EXPECT_FALSE(c->isRunning());
    EXPECT_TRUE(utf8::EndsWith(reports.back(), " cut"));
    EXPECT_TRUE(Log::Contains("对话树控制器没有加载树: Trees"));
}

}  // namespace
