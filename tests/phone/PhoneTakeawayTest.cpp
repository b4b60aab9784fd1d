/*
 * Orders meals and milk tea from the phone's takeaway shop, reads the talk each order opens, and
 * checks cash, stats, counters, tasks and the cockroach achievement afterwards. Eat places an
 * order and hands over to ReadChain, which taps the talk away. NextRound clears the per-round
 * counters that would otherwise have the next order refused with a toast. A test therefore calls
 * NextRound between two meals and keeps enough cash for the price.
 */
#include "game/core/AchievementManagement.h"
#include "game/core/DataManager.h"
#include "game/core/TaskManager.h"
#include "game/story/DialogManager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "phone/PhoneShopFixture.h"

namespace {

class PhoneTakeawayTest : public PhoneShopFixture {
public:
    DialogManager* dm() { return DialogManager::Instance(); }
    bool TalkOpen() { return dm()->TalkWindow() && dm()->TalkWindow()->activeSelf(); }
    // The talk window shows the first line of chain `row`.
    bool Showing(int row) {
        // The window is compared with the row's third cell after RewriteMarkup. An unknown row, or
        // one with fewer than three cells, gives false.
        const DialogManager::Row* r = dm()->FindRow(row);
        return TalkOpen() && r && r->cells.size() > 2 &&
               dm()->WINDOWS1_DialogText->text == DialogManager::RewriteMarkup(r->cells[2]);
    }
    // Taps Next until the talk window closes; `draw` is the end-of-meal draw (1..100).
    void ReadChain(int draw = 50, int maxTaps = 20) {
        // The limit keeps a talk that never closes from hanging the test, and lets a caller stop
        // early with later lines still open.
        for (int i = 0; i < maxTaps && TalkOpen(); ++i) {
            Seconds(5);
            // The draw is queued just before the press on the chain's end row; queued earlier,
            // another random call could use it up.
            if (dm()->dialogIndex != 0 && dm()->FindRow(dm()->dialogIndex) &&
                dm()->FindRow(dm()->dialogIndex)->isEnd)
                engine::Random::Script({static_cast<double>(draw)});
            dm()->Next->Press();
        }
        Frames(1);
        // Drops a draw nobody took, so it cannot decide something in a later step.
        engine::Random::ClearScript();
    }
    engine::DialogueTreeController* Tree() { return DialogueSystemManagerNew::Instance()->全局对话Controller.get(); }
    int Achievement(int id) {
        for (const auto& r : DataManager::Instance()->gameData.成就数据listT)
            if (r.成就ID == id) return r.成就进度;
        // -1 means no such achievement, which is why the caller asserts a start of at least 0.
        return -1;
    }
    // A new round as far as the takeaway goes.
    void NextRound() {
        // Only the two per-round counts go back to 0. 点外卖次数 and 连续吃到蟑螂次数 run on across rounds, and
        // the stove and cockroach tests depend on that.
        world->Cookingtimes = 0;
        world->饿团喝奶茶次数 = 0;
        // A cockroach meal leaves its tree running; unless stopped, it would be taken for the next
        // meal's.
        if (Tree()->isRunning()) Tree()->Stop();
        Frames(1);
    }
    // Orders a meal and reads its talk to the end.
    void Eat(const std::string& meal, int draw = 50) {
        phone->饿团购买外卖(meal);
        ReadChain(draw);
        Frames(2);
    }
};

TEST_F(PhoneTakeawayTest, HomePageLabels) {
    饿团套餐* cheap = phone->套餐("经济套餐");
    ASSERT_NE(cheap, nullptr);
    cheap->价格 = 15;
    cheap->体力 = 12;
    cheap->心情 = 3;
    // Negative on purpose: the label must show 健康-4 with a single sign, while the positive 5 below
    // must read 健康+5.
    cheap->健康 = -4;
    phone->套餐("高级餐")->健康 = 5;
    phone->套餐("顶级大餐")->健康 = 9;
    phone->刷新饿团首页信息();
    EXPECT_EQ(cheap->价格文本->text, "15元");
    EXPECT_EQ(cheap->属性文本->text, "<color=red>体力+12 心情+3 健康-4</color>");
    const 饿团套餐* star = phone->套餐("网红套餐");
    EXPECT_EQ(star->属性文本->text,
              "<color=red>体力+" + std::to_string(star->体力) + " 心情+" + std::to_string(star->心情) + "</color>");
    EXPECT_NE(phone->套餐("高级餐")->属性文本->text.find(" 健康+5</color>"), std::string::npos);
    EXPECT_NE(phone->套餐("顶级大餐")->属性文本->text.find(" 健康+9体质+10 脑力+10 魅力+10</color>"), std::string::npos);
    const 饿团套餐* tea = phone->套餐("爆品奶茶");
    EXPECT_EQ(tea->属性文本->text, "<color=red>体力+" + std::to_string(tea->体力) + " 心情+" + std::to_string(tea->心情) +
                                     " 健康-" + std::to_string(std::abs(tea->健康)) + "</color>");
}

// A meal: paid, effects, counts, tasks, its talk; then refused for the rest of the round while
// the milk tea still can be bought, and the reverse.
TEST_F(PhoneTakeawayTest, OneMealAndOneMilkTeaPerRound) {
    TaskManager* tasks = TaskManager::Instance();
    tasks->创建任务("13");
    Seconds(1);
    ASSERT_TRUE(tasks->检测是否在进行指定任务("13"));
    const 饿团套餐& best = *phone->套餐("顶级大餐");
    // Cash equal to the price must be accepted and end at 0; the refusal test covers one less.
    values->currentA1Value = best.价格;  // exactly enough
    values->currentA2Value = 60;
    // Lowered by 20 and 30 to give the meal's gains room, since a value stopped at a maximum would
    // break the exact sums below.
    const int health = values->currentA3Value - 20, mood = values->currentA4Value - 30;
    values->currentA3Value = health;
    values->currentA4Value = mood;
    const int c2 = values->currentC2Value, c3 = values->currentC3Value, c4 = values->currentC4Value;
    phone->饿团购买外卖("顶级大餐");
    EXPECT_TRUE(Showing(1094001));
    EXPECT_EQ(values->currentA1Value, 0);
    EXPECT_GT(values->currentA2Value, 60);
    EXPECT_EQ(values->currentA3Value, health + best.健康);
    EXPECT_EQ(values->currentA4Value, mood + best.心情);
    EXPECT_EQ(values->currentC2Value, c2 + 10);
    EXPECT_EQ(values->currentC3Value, c3 + 10);
    EXPECT_EQ(values->currentC4Value, c4 + 10);
    EXPECT_EQ(world->Cookingtimes, 1);
    EXPECT_EQ(phone->点外卖次数, 1);
    EXPECT_TRUE(ValueManager::Instance()->时间过度动画->activeSelf());
    ReadChain();
    Seconds(5);
    EXPECT_FALSE(tasks->检测是否在进行指定任务("13"));

    // With plenty of cash, only the meal already eaten can explain the refusal.
    values->currentA1Value = 1000;
    phone->饿团购买外卖("经济餐");
    EXPECT_TRUE(ToastShown("已经吃过饭咯,还不饿"));
    EXPECT_EQ(values->currentA1Value, 1000);
    EXPECT_EQ(phone->点外卖次数, 1);

    const 饿团套餐& tea = *phone->套餐("爆品奶茶");
    phone->饿团购买奶茶("爆品奶茶");
    EXPECT_TRUE(Showing(1222001));
    EXPECT_EQ(values->currentA1Value, 1000 - tea.价格);
    EXPECT_EQ(world->饿团喝奶茶次数, 1);
    EXPECT_EQ(phone->点外卖次数, 1);  // not a meal
    ReadChain();
    phone->饿团购买奶茶("爆品奶茶");
    EXPECT_TRUE(ToastShown("喝太多容易胖"));
    EXPECT_EQ(values->currentA1Value, 1000 - tea.价格);

    // Next round, tea first; a meal still goes.
    NextRound();
    phone->饿团购买奶茶("爆品奶茶");
    ReadChain();
    phone->饿团购买外卖("网红餐");
    EXPECT_TRUE(Showing(1092001));
    EXPECT_EQ(phone->点外卖次数, 2);
}

TEST_F(PhoneTakeawayTest, RefusedWhenShortOfCashOrAfterCooking) {
    values->currentA1Value = phone->套餐("高级餐")->价格 - 1;
    phone->饿团购买外卖("高级餐");
    EXPECT_TRUE(ToastShown("好像差点钱"));
    EXPECT_EQ(world->Cookingtimes, 0);
    EXPECT_FALSE(TalkOpen());
    values->currentA1Value = phone->套餐("爆品奶茶")->价格 - 1;
    phone->饿团购买奶茶("爆品奶茶");
    EXPECT_TRUE(ToastShown("好像差点钱"));
    EXPECT_EQ(world->饿团喝奶茶次数, 0);

    values->currentA1Value = 1000;
    // Home cooking and takeaway share this counter, so one cooked meal blocks the order before any
    // cash is taken.
    world->Cookingtimes = 1;  // cooked at home
    phone->饿团购买外卖("经济餐");
    EXPECT_TRUE(ToastShown("已经吃过饭咯,还不饿"));
    EXPECT_EQ(values->currentA1Value, 1000);
}

// Cockroaches: two in a row advance the achievement once; a clean meal starts the count anew.
TEST_F(PhoneTakeawayTest, CockroachStreak) {
    struct Meal {
        int draw;
        int streak;
        int achievement;
    };
    const int start = Achievement(6);
    ASSERT_GE(start, 0);
    // The achievement column is the total gained since the start, not the gain per meal. Draw 1 is
    // a cockroach; 50 and 100 are clean. In the run 1, 1, 1 the streak goes 1, 2, 3 but the total
    // rises only at 2; after the clean 100, two more cockroaches bring it to 2.
    const std::vector<Meal> meals = {
        {1, 1, 0}, {50, 0, 0}, {1, 1, 0}, {1, 2, 1}, {1, 3, 1}, {100, 0, 1}, {1, 1, 1}, {1, 2, 2},
    };
    for (size_t i = 0; i < meals.size(); ++i) {
        SCOPED_TRACE(i);
        NextRound();
        values->currentA1Value = 1000;
        Eat("经济餐", meals[i].draw);
        EXPECT_EQ(world->连续吃到蟑螂次数, meals[i].streak);
        EXPECT_EQ(Achievement(6) - start, meals[i].achievement);
        const bool roach = meals[i].draw == 1;
        EXPECT_EQ(Tree()->isRunning() && Tree()->currentKey() == "外卖吃出蟑螂", roach);
    }
}

// The stove hint comes on the second meal of the game only, and only without a delivered stove.
TEST_F(PhoneTakeawayTest, StoveHintOnTheSecondMeal) {
    // The stove case goes first: the other one starts task 14, which could still be running when
    // the stove case expects it absent.
    for (bool stove : {true, false}) {
        SCOPED_TRACE(stove);
        phone->点外卖次数 = 0;
        world->是否显示煤气灶 = stove ? 1 : 0;
        TaskManager* tasks = TaskManager::Instance();
        NextRound();
        Eat("经济餐");
        EXPECT_FALSE(TalkOpen());
        NextRound();
        phone->饿团购买外卖("经济餐");
        // Stops after two taps so that a hint following the meal's talk stays open for the checks;
        // the next ReadChain then closes it.
        ReadChain(50, 2);  // the meal's two lines
        Seconds(1);
        EXPECT_EQ(Showing(1161001), !stove);
        EXPECT_EQ(tasks->检测是否在进行指定任务("14"), !stove);
        ReadChain();
        NextRound();
        Eat("经济餐");
        EXPECT_FALSE(TalkOpen());
        EXPECT_EQ(phone->点外卖次数, 3);
    }
}

}  // namespace
