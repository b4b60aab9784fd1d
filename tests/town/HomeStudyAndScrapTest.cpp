/*
 * Plays through reading, workouts and scrap pickups at home with scripted random draws, so that
 * each result is known beforehand. A test queues the draws in the order in which the code asks for
 * them, then touches the object or presses an option, and compares values, stock and achievement
 * progress with what they were before. Reset closes what the last action left open and has to come
 * between two actions in one test.
 */
#include <gtest/gtest.h>

#include "TownPeopleFixture.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/town/NPC_Book.h"
#include "game/town/NPC_Exercise.h"
#include "game/town/WasteClick.h"

namespace {

class HomeStudyAndScrapTest : public TownPeopleFixture {
protected:
    // Drops draws left over from an earlier step before queueing the new ones. A leftover would
    // shift every later draw by one.
    static void Script(const std::vector<double>& draws) {
        engine::Random::ClearScript();
        for (double d : draws) engine::Random::PushScripted(d);
    }
    // A fresh pickup at home, as the round's spawn puts one.
    WasteClick* Pickup() {
        // Copies the pickup template into the home map and runs one frame before handing it out.
        // The check is an EXPECT because gtest's ASSERT cannot be used in a function that returns
        // a value.
        engine::GameObject* tpl = BackPackManager::Instance()->废品预制件.get();
        EXPECT_NE(tpl, nullptr);
        engine::GameObject* p = engine::Instantiate(tpl, MapsSwitchManager::Instance()->Home.get());
        p->name = "废品预制体";
        p->SetActive(true);
        Frames(1);
        return p->GetComponent<WasteClick>();
    }
    // Index (from 1) of a scrap item among the scrap items in list order.
    static int ScrapIndex(const std::string& name) {
        // Counts from 1 and skips items whose type lacks 废品. In a list of a tool, a can and a
        // nail, the nail has index 2. The result is -1 if the name is not found.
        int i = 0;
        for (const auto& r : ItemAndShopManager::Instance()->物品和商品信息类ListT)
            if (r.物品类型.find("废品") != std::string::npos) {
                ++i;
                if (r.物品名称 == name) return i;
            }
        return -1;
    }
    static int Stock(const std::string& name) {
        auto* r = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据(name);
        // -1 tells an unknown item from one with a stock of 0.
        return r ? r->物品数量 : -1;
    }
    void Reset() {
        NPC_Manager::Instance()->CloseWindow2();
        ReadChain();
        CloseValueWindow();
        Frames(1);
    }
};

TEST_F(HomeStudyAndScrapTest, StudyStepsCostStaminaAndCountEveryRead) {
    auto* book = Person<NPC_Book>("NPC_Book");
    ASSERT_NE(book, nullptr);
    const int achievement = AchievementProgress(1);
    // One short of the cost of 8, so the read is refused and the stamina stays.
    values->currentA2Value = 7;
    book->OnTouch();
    ASSERT_EQ(ShownOptions(), 3);
    Press(1);
    EXPECT_TRUE(ToastShown("好困,集中不了精神"));
    EXPECT_EQ(values->currentA2Value, 7);

    const int brain = values->currentC3Value, admin = values->currentB2Value;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        Reset();
        // Refilled for each of the three options, as every read uses up all 8.
        values->currentA2Value = 8;
        book->OnTouch();
        Script({0, 0});
        Press(i);
        EXPECT_EQ(values->currentA2Value, 0);  // exactly 8 passes
        EXPECT_TRUE(TalkOpen());
    }
    // The gains are summed over the three options, so this does not tell which option gave how
    // much.
    EXPECT_EQ(values->currentC3Value, brain + 30);
    EXPECT_EQ(values->currentB2Value, admin + 10);
    // Progress was noted before the refused read, so + 3 also shows that the refusal was not
    // counted.
    EXPECT_EQ(AchievementProgress(1), achievement + 3);
}

TEST_F(HomeStudyAndScrapTest, WorkoutsOnceARoundEachAndIndependent) {
    auto* bike = Person<NPC_Exercise>("NPC_Exercise");
    ASSERT_NE(bike, nullptr);
    // One short of the 25 that the second workout costs.
    values->currentA2Value = 24;
    bike->OnTouch();
    ASSERT_EQ(ShownOptions(), 2);
    Press(2);
    EXPECT_TRUE(ToastShown("不行了,太累了"));
    EXPECT_EQ(values->currentA2Value, 24);
    Reset();

    values->currentA2Value = 15;
    const int constitution = values->currentC2Value;
    bike->OnTouch();
    Script({0, 0});
    Press(1);
    EXPECT_EQ(values->currentA2Value, 0);
    EXPECT_EQ(values->currentC2Value, constitution + 20);
    EXPECT_EQ(store->跑步机交互1次数, 1);
    Reset();

    values->currentA2Value = 60;
    bike->OnTouch();
    EXPECT_EQ(Title(1), "适度锻炼\n(1/1次)");
    Press(1);
    EXPECT_TRUE(ToastShown("刚锻炼过了"));
    Reset();
    bike->OnTouch();
    Script({0, 0});
    Press(2);  // the endurance workout is still offered
    // 60 - 25 = 35, which also shows that the refused first workout took no stamina.
    EXPECT_EQ(values->currentA2Value, 35);
    EXPECT_EQ(store->跑步机交互2次数, 1);
}

TEST_F(HomeStudyAndScrapTest, ScratchStreakReachesTwoOnce) {
    const int nail = ScrapIndex("废旧铁钉");
    ASSERT_GT(nail, 0);
    const int achievement = AchievementProgress(5);
    const int before = Stock("废旧铁钉");
    store->连续被划伤次数 = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Reset();
        // kind: scrap (index 1 of the weights), 3 pieces, the nail, scratched (index 0 of "1;2;2;2;")
        Script({1, 3, static_cast<double>(nail), 0});
        // The script is queued before Pickup runs its frame, so the draws must still be waiting
        // when OnTouch asks for them.
        Pickup()->OnTouch();
        EXPECT_EQ(store->连续被划伤次数, i + 1);
        EXPECT_TRUE(Showing(1206001_row));
    }
    // Three scratches in a row add a single step: the streak passes 2 once, and going on to 3 does
    // not count again.
    EXPECT_EQ(AchievementProgress(5), achievement + 1);
    // Three pickups of 3 nails each.
    EXPECT_EQ(Stock("废旧铁钉"), before + 9);
    Reset();
    Script({1, 2, static_cast<double>(nail), 1});  // not scratched: the streak ends
    Pickup()->OnTouch();
    EXPECT_EQ(store->连续被划伤次数, 0);
}

TEST_F(HomeStudyAndScrapTest, ThirtiethPickupOfARoundAdvancesAchievementFour) {
    const int can = ScrapIndex("空易拉罐");
    ASSERT_GT(can, 0);
    const int achievement = AchievementProgress(4);
    // The first pickup makes 29 and must not advance the achievement. The second makes 30 and
    // does.
    store->一天内拾取闪光次数 = 28;
    Script({1, 2, static_cast<double>(can)});
    Pickup()->OnTouch();
    EXPECT_EQ(AchievementProgress(4), achievement);
    Reset();
    Script({1, 2, static_cast<double>(can)});
    WasteClick* p = Pickup();
    // Taken before the touch, because the pickup is destroyed by it. A Ref turns false when its
    // object is gone, while a plain pointer would be left dangling.
    const engine::Ref<engine::GameObject> o(p->gameObject());
    p->OnTouch();
    EXPECT_EQ(store->一天内拾取闪光次数, 30);
    EXPECT_EQ(AchievementProgress(4), achievement + 1);
    Frames(1);
    EXPECT_FALSE(o);  // picked up: gone
}

TEST_F(HomeStudyAndScrapTest, CashPickupsOfTwentyAndTwoHundred) {
    // Starts with a streak of 1 to show that a cash pickup ends it.
    store->连续被划伤次数 = 1;
    values->currentA1Value = 100;
    Script({0, 1});  // cash, then 20
    Pickup()->OnTouch();
    EXPECT_EQ(values->currentA1Value, 120);
    EXPECT_FALSE(TalkOpen());
    EXPECT_EQ(store->连续被划伤次数, 0);
    Reset();
    const int achievement = AchievementProgress(3);
    Script({0, 0});  // cash, then 200
    Pickup()->OnTouch();
    // 120 + 200. The larger sum also opens a talk and advances an achievement, which the 20 did
    // not.
    EXPECT_EQ(values->currentA1Value, 320);
    EXPECT_TRUE(Showing(1223001_row));
    EXPECT_EQ(AchievementProgress(3), achievement + 1);
}

}  // namespace
