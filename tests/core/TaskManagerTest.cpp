/*
 * Drives TaskManager through creating, advancing, timing out and reloading tasks, using small CSV
 * tables written in the tests. Each test loads the main scene, hands over a table and calls Awake,
 * then lets time run with Frames or Seconds, because creation is deferred. Results show in two
 * places: the records in 任务信息和回合数数据ListT and the rows under 任务行容器. A finished task leaves the list
 * at once while its row stays for some seconds, so the two are checked separately. Cash rewards
 * are read from ValueManager.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/core/RoundManager.h"
#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"

namespace {

using engine::GameObject;

// Columns are id, text, target, reward text, reward, rounds. The rows cover a target above 1 (20),
// a text that begins another text (21 and 22), 0 rounds for no time limit (23), a cash target
// without a reward field (27) and three ideas for the random draw.
const char* kTable =
    "13,体力不足点外卖,1,体力+10,A2:10;,3\n"
    "20,劈柴,3,现金+100,A1完成任务:100;,2\n"
    "21,去集市,1,现金+10,A1完成任务:10;,4\n"
    "22,去集市找何同学,1,现金+20,A1完成任务:20;,3\n"
    "23,永不过期,1,,,0\n"
    "27,帮家里凑钱还债,50000,还清欠债,,16\n"
    "999001,想法一,1,,,3\n"
    "999002,想法二,1,,,3\n"
    "999003,想法三,1,,,3\n";

class TaskManagerTest : public GameFixture {
protected:
    // Loads the scene with the test table; the first frame has not run yet.
    void Load(const std::string& table = kTable) {
        LoadMainScene();
        tm = TaskManager::Instance();
        ASSERT_NE(tm, nullptr);
        tm->任务信息csv文件 = table;
        // Called by hand after the field holds the test table, so that this table is the one in
        // use.
        tm->Awake();
    }
    // Runs the first frame as well. A test that has to put records in before that frame calls Load
    // instead.
    void Begin(const std::string& table = kTable) {
        Load(table);
        Frames(1);
    }
    // Returns the rows in container order, hidden and finished ones included. New rows come last,
    // so tests tell rows apart by index.
    std::vector<GameObject*> Rows() const {
        std::vector<GameObject*> out;
        engine::Transform& c = tm->任务行容器->transform();
        for (int i = 0; i < c.childCount(); ++i) out.push_back(c.GetChild(i)->gameObject());
        return out;
    }
    static std::string RowText(GameObject* row) {
        return row->FindChild("任务文本")->GetComponent<engine::Text>()->text;
    }
    static engine::Color RowColor(GameObject* row) {
        return row->FindChild("任务文本")->GetComponent<engine::Text>()->color;
    }
    static std::string RowRounds(GameObject* row) {
        return row->FindChild("剩余回合/Text")->GetComponent<engine::Text>()->text;
    }
    // Texts of the toasts showing now.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> out;
        GameObject* holder = GameObject::Find("GlobalPrompt");
        // A scene without the container counts as showing no toasts.
        if (!holder) return out;
        for (const auto& child : holder->children())
            if (child->activeSelf())
                for (auto* t : child->GetComponentsInChildren<engine::Text>()) out.push_back(t->text);
        return out;
    }
    // Counts records, not rows: a finished task gives 0 here while its green row is still on
    // screen.
    int Count(const std::string& id) const {
        int n = 0;
        for (const auto& r : tm->任务信息和回合数数据ListT) n += r.任务ID == id ? 1 : 0;
        return n;
    }
    // Requests a task and waits until its record and row exist; a check right after the bare
    // request would find neither.
    void Create(const std::string& id) {
        tm->创建任务(id);
        Seconds(0.4);
    }
    TaskManager* tm = nullptr;
};

TEST_F(TaskManagerTest, CreationWaitsAFractionOfASecondThenFillsTheRow) {
    Begin();
    tm->创建任务("20");
    // The two waits bracket the delay: nothing exists after 0.25 s, and both record and row are
    // there after 0.25 + 0.15 = 0.4 s.
    Seconds(0.25);
    EXPECT_EQ(Count("20"), 0);
    EXPECT_TRUE(Rows().empty());
    Seconds(0.15);
    ASSERT_EQ(Count("20"), 1);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(Rows()[0]->activeSelf());
    EXPECT_EQ(RowText(Rows()[0]), "劈柴 <color=yellow>（现金+100）</color>");
    EXPECT_EQ(RowRounds(Rows()[0]), "2");
    EXPECT_TRUE(tm->任务栏->activeSelf());
}

TEST_F(TaskManagerTest, DuplicateRequestsMakeOneTask) {
    struct Case {
        const char* name;
        // When false, the second request comes while the first is still waiting, so the record
        // list cannot yet reveal the duplicate.
        bool secondAfterFirstIsFilled;
    };
    for (const Case c : {Case{"same frame", false}, Case{"while active", true}}) {
        SCOPED_TRACE(c.name);
        Begin();
        tm->创建任务("13");
        if (c.secondAfterFirstIsFilled) Seconds(0.4);
        tm->创建任务("13");
        // In the same-frame case the third request, 0.1 s later, still falls within the delay of
        // the first.
        Seconds(0.1);
        tm->创建任务("13");
        // Long enough for the delay of each request to run out, so a late duplicate would show up.
        Seconds(1.0);
        EXPECT_EQ(Count("13"), 1);
        EXPECT_EQ(Rows().size(), 1u);
    }
}

TEST_F(TaskManagerTest, AnIdTheTableLacksMakesNoRow) {
    Begin();
    Create("404");
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(tm->任务信息和回合数数据ListT.empty());
    EXPECT_TRUE(engine::Log::Contains("404"));
}

TEST_F(TaskManagerTest, CompletesOnTheThirdStepTicksAndLeavesAfterFiveSeconds) {
    Begin();
    Create("20");
    const int cash = ValueManager::Instance()->currentA1Value;
    int extra = 0;
    tm->修改任务数据并检测是否完成任务("20", 1, [&] { ++extra; });
    tm->修改任务数据并检测是否完成任务("20", 1, [&] { ++extra; });
    EXPECT_EQ(Count("20"), 1);
    EXPECT_EQ(extra, 0);
    EXPECT_TRUE(Toasts().empty());
    // The target is 3. Two steps bring no callback and no toast; the third runs the callback,
    // removes the record and pays the 100 cash, all before the call returns.
    tm->修改任务数据并检测是否完成任务("20", 1, [&] { ++extra; });
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(Count("20"), 0);
    EXPECT_EQ(ValueManager::Instance()->currentA1Value, cash + 100);
    // The toast appears a moment after the call, so some frames must pass before it can be read.
    Frames(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"达成任务,获得任务奖励"});
    ASSERT_EQ(Rows().size(), 1u);
    GameObject* row = Rows()[0];
    EXPECT_EQ(RowColor(row), engine::Color::Green());
    EXPECT_EQ(row->transform().GetChild(0)->gameObject()->GetComponent<engine::Image>()->sprite,
              "完成任务打勾图标");
    // Further progress pays nothing: the record is gone.
    tm->修改任务数据并检测是否完成任务("20", 5, [&] { ++extra; });
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(ValueManager::Instance()->currentA1Value, cash + 100);
    // Stops just short of the five seconds; the next 0.4 s goes past them. The bar hides once its
    // last row is gone.
    Seconds(4.8);
    EXPECT_EQ(Rows().size(), 1u);
    Seconds(0.4);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(tm->任务栏->activeSelf());
}

TEST_F(TaskManagerTest, TimesOutAtTheKthRoundStart) {
    Begin();
    Create("20");  // 2 rounds
    Create("23");  // never times out
    // Each call takes one round off. Task 20 goes from 2 to 1 and is out on the second call, while
    // task 23 starts at 0 and stays there.
    tm->检测所有任务是否超时与时间文本更新();
    ASSERT_EQ(Count("20"), 1);
    EXPECT_EQ(RowRounds(Rows()[0]), "1");
    tm->检测所有任务是否超时与时间文本更新();
    EXPECT_EQ(Count("20"), 0);
    // A task that times out loses its row within the call, without the five seconds a finished one
    // gets.
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(RowText(Rows()[0]), "永不过期");
    for (int i = 0; i < 5; ++i) tm->检测所有任务是否超时与时间文本更新();
    EXPECT_EQ(Count("23"), 1);
    EXPECT_EQ(RowRounds(Rows()[0]), "0");
}

TEST_F(TaskManagerTest, TextsThatContainEachOtherStayApart) {
    Begin();
    Create("21");  // 去集市, 4 rounds
    Create("22");  // 去集市找何同学, 3 rounds
    const int cash = ValueManager::Instance()->currentA1Value;
    int paid21 = 0;
    // The text of 21 is also the start of the text of 22, so finding the row by a partial text
    // match could mark the wrong one.
    tm->修改任务数据并检测是否完成任务("21", 1, [&] { ++paid21; });
    EXPECT_EQ(paid21, 1);
    EXPECT_EQ(ValueManager::Instance()->currentA1Value, cash + 10);
    EXPECT_EQ(Count("21"), 0);
    ASSERT_EQ(Count("22"), 1);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(RowColor(rows[0]), engine::Color::Green());
    EXPECT_NE(RowColor(rows[1]), engine::Color::Green());

    // The countdown touches only each task's own row.
    Seconds(5.5);
    // The finished row of 21 is gone by now, so the new one lands behind 22. From 3 and 4 rounds,
    // two countdowns leave 1 and 2; the third removes 22.
    Create("21");
    tm->检测所有任务是否超时与时间文本更新();
    tm->检测所有任务是否超时与时间文本更新();
    rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(RowRounds(rows[0]), "1");  // 去集市找何同学
    EXPECT_EQ(RowRounds(rows[1]), "2");  // 去集市
    tm->检测所有任务是否超时与时间文本更新();
    EXPECT_EQ(Count("22"), 0);
    EXPECT_EQ(Count("21"), 1);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(RowText(Rows()[0]), "去集市 <color=yellow>（现金+10）</color>");
}

TEST_F(TaskManagerTest, CashTargetFollowsTheCash) {
    Begin();
    ValueManager::Instance()->currentA1Value = 1200;
    Create("27");
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(RowText(Rows()[0]), "帮家里凑钱还债(1200/50000) <color=yellow>（还清欠债）</color>");
    int outcome = 0;
    ValueManager::Instance()->currentA1Value = 3000;
    // For task 27 the number is the cash total, not a step: sending 3000 twice leaves 3000, not
    // 6000. The callback waits until a call reaches the target of 50000.
    tm->修改任务数据并检测是否完成任务("27", 3000, [&] { ++outcome; });
    tm->修改任务数据并检测是否完成任务("27", 3000, [&] { ++outcome; });
    EXPECT_EQ(tm->任务信息和回合数数据ListT.at(0).任务数量, 3000);
    EXPECT_EQ(RowText(Rows()[0]), "帮家里凑钱还债(3000/50000) <color=yellow>（还清欠债）</color>");
    tm->修改任务数据并检测是否完成任务("27", 50000, [&] { ++outcome; });
    EXPECT_EQ(outcome, 1);
    EXPECT_EQ(Count("27"), 0);
}

// Without a reward text the cash target shows its plain content, on creation and on every update.
TEST_F(TaskManagerTest, CashTargetWithoutRewardTextShowsNoProgress) {
    Begin("27,帮家里凑钱还债,50000,,,16\n");
    ValueManager::Instance()->currentA1Value = 1200;
    Create("27");
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(RowText(Rows()[0]), "帮家里凑钱还债");
    tm->修改任务数据并检测是否完成任务("27", 3000, nullptr);
    EXPECT_EQ(RowText(Rows()[0]), "帮家里凑钱还债");
}

TEST_F(TaskManagerTest, IdeaTaskFromRoundSix) {
    struct Case {
        const char* name;
        int round;
        bool tableHasIdeas;
        const char* expected;  // id created, or empty
    };
    // Used with round 9, where ideas are already allowed, so an empty result comes from the table
    // and not from the round.
    const std::string noIdeas = "13,体力不足点外卖,1,体力+10,A2:10;,3\n";
    for (const Case c : {Case{"round 5", 5, true, ""}, Case{"round 6", 6, true, "999002"},
                         Case{"no ideas in the table", 9, false, ""}}) {
        SCOPED_TRACE(c.name);
        Begin(c.tableHasIdeas ? kTable : noIdeas);
        RoundManager::Instance()->Round = c.round;
        // A draw of 2 stands for id 999000 + 2 = 999002.
        engine::Random::Script({2});
        tm->生成想法();
        Seconds(0.4);
        if (*c.expected) {
            EXPECT_EQ(Count(c.expected), 1);
        } else {
            EXPECT_TRUE(tm->任务信息和回合数数据ListT.empty());
        }
        // Drops a value that was not drawn, so that it cannot reach the next case.
        engine::Random::ClearScript();
    }
}

TEST_F(TaskManagerTest, IdeaDrawsOverTheWholeIdRange) {
    Begin();
    RoundManager::Instance()->Round = 6;
    // 1 and 3 are the two ends of the id range in kTable; the second 3 asks for an idea that is
    // still active.
    for (int k : {1, 3, 3}) {
        engine::Random::Script({static_cast<double>(k)});
        tm->生成想法();
        Seconds(0.4);
    }
    EXPECT_EQ(Count("999001"), 1);
    EXPECT_EQ(Count("999003"), 1);  // an idea already active is not created twice
}

TEST_F(TaskManagerTest, LoadRebuildsRowsFromTheSavedRecords) {
    Load();
    ValueManager::Instance()->currentA1Value = 700;
    // Must be set before the first frame, in which the rows start to be rebuilt. The arguments are
    // id, text, progress, target, rounds left, reward and reward text, so task 20 stands at 2 of 3
    // with one round to go.
    tm->任务信息和回合数数据ListT = {
        任务信息和回合数数据类("20", "劈柴", 2, 3, 1, "A1完成任务:100;", "现金+100"),
        任务信息和回合数数据类("27", "帮家里凑钱还债", 700, 50000, 9, "", "还清欠债"),
    };
    Frames(1);
    EXPECT_FALSE(tm->任务行模板->activeSelf());
    Seconds(0.05);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(tm->任务栏->activeSelf());
    EXPECT_EQ(RowText(rows[0]), "劈柴 <color=yellow>（现金+100）</color>");
    EXPECT_EQ(RowRounds(rows[0]), "1");
    EXPECT_EQ(RowText(rows[1]), "帮家里凑钱还债(700/50000) <color=yellow>（还清欠债）</color>");
    EXPECT_EQ(RowRounds(rows[1]), "9");
    // The saved progress counts: one more step completes the task on its own row.
    tm->修改任务数据并检测是否完成任务("20", 1, nullptr);
    EXPECT_EQ(Count("20"), 0);
    EXPECT_EQ(RowColor(Rows()[0]), engine::Color::Green());
    // The green row of 20 still stands first but has no record any more. The countdown must find
    // the row of 27 behind it and take it from 9 to 8.
    tm->检测所有任务是否超时与时间文本更新();
    EXPECT_EQ(RowRounds(Rows()[1]), "8");
}

TEST_F(TaskManagerTest, MalformedLinesAreSkippedAndCarriageReturnsTrimmed) {
    Begin("13,体力不足点外卖,1,体力+10,A2:10;,3\r\n30,坏行,三,,,2\n31,太短\n32,正常,2,,,2\r\n");
    EXPECT_TRUE(engine::Log::Contains("坏行"));
    EXPECT_TRUE(engine::Log::Contains("太短"));
    Create("30");
    Create("32");
    Create("13");
    EXPECT_EQ(Count("30"), 0);
    ASSERT_EQ(Count("32"), 1);
    ASSERT_EQ(Count("13"), 1);
    // 13 was created last, so back() is its record. Its rounds are the last field of the line,
    // where an untrimmed carriage return would stick.
    EXPECT_EQ(tm->任务信息和回合数数据ListT.back().任务奖励, "A2:10;");
    EXPECT_EQ(RowRounds(Rows().back()), "3");
}

TEST_F(TaskManagerTest, FoldButtonTogglesTheBar) {
    Begin();
    Create("13");
    ASSERT_TRUE(tm->任务栏->activeSelf());
    // Folding changes only what is shown; the second press brings the bar back without a new task.
    tm->点击收起展开任务栏();
    EXPECT_FALSE(tm->任务栏->activeSelf());
    tm->点击收起展开任务栏();
    EXPECT_TRUE(tm->任务栏->activeSelf());
}

}  // namespace
