/*
 * Drives the kitchen and the bathroom by touch and option press, and checks what a meal, a shower
 * or a wash changes and which toast a refusal shows. The fixture's values hold stamina, health and
 * mood, and store holds the counters that limit each action to once a round. Tests set these, open
 * the options with a touch, script the draws and then press. Reset clears windows and talk between
 * attempts but leaves values, stock and counters alone.
 */
#include <gtest/gtest.h>

#include "TownPeopleFixture.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/town/NPC_Bathroom.h"
#include "game/town/NPC_Kitchen.h"

namespace {

class KitchenAndBathroomTest : public TownPeopleFixture {
protected:
    void SetUp() override {
        TownPeopleFixture::SetUp();
        kitchen = Person<NPC_Kitchen>("NPC_Kitchen");
        bathroom = Person<NPC_Bathroom>("NPC_Bathroom");
        ASSERT_NE(kitchen, nullptr);
        ASSERT_NE(bathroom, nullptr);
        // 0 means the water is running. A test that wants the water cut sets 1 itself.
        story->RandomEvent4Time = 0;
        values->currentA2Value = 50;
        values->currentA3Value = 50;
        values->currentA4Value = 50;
    }
    // Removes what is left of the previous script before adding the new draws in order, so an
    // unused draw cannot slip into the next outcome.
    static void Script(const std::vector<double>& draws) {
        engine::Random::ClearScript();
        for (double d : draws) engine::Random::PushScripted(d);
    }
    // Returns a reference into the item record, so the same call reads the stock and sets it, as
    // SetStock does. A name without a record fails the test and yields a static placeholder, which
    // lets the caller run on.
    static int& Stock(const std::string& name) {
        static int none = -1;
        auto* r = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据(name);
        EXPECT_NE(r, nullptr) << name;
        return r ? r->物品数量 : none;
    }
    void SetStock(int greens, int carrots, int pork) {
        Stock("青菜（食材）") = greens;
        Stock("胡萝卜（食材）") = carrots;
        Stock("猪肉（食材）") = pork;
    }
    void Reset() {
        NPC_Manager::Instance()->CloseWindow2();
        ReadChain();
        CloseValueWindow();
        Frames(1);
    }
    // Presses an option that must be refused with `toast`, and checks nothing changed.
    void ExpectRefused(int option, const std::string& toast) {
        // The options must already be open. Stamina, mood and the three counters are compared;
        // health and stock are not, so a test that cares about them has to check them itself.
        const int a2 = values->currentA2Value, a4 = values->currentA4Value;
        const int cooked = store->Cookingtimes, bathed = store->BathTimes, washed = store->WashesTimes;
        Press(option);
        EXPECT_TRUE(ToastShown(toast)) << "选项 " << option;
        EXPECT_FALSE(TalkOpen());
        EXPECT_EQ(values->currentA2Value, a2);
        EXPECT_EQ(values->currentA4Value, a4);
        EXPECT_EQ(store->Cookingtimes, cooked);
        EXPECT_EQ(store->BathTimes, bathed);
        EXPECT_EQ(store->WashesTimes, washed);
    }

    NPC_Kitchen* kitchen = nullptr;
    NPC_Bathroom* bathroom = nullptr;
};

struct MealCase {
    int dish;  // option 1..3
    int meal;  // outcome 1..4
    const char* ingredient;
    // Changes on top of the starting values, not totals.
    int stamina, health, mood;
    DialogRow row;
    bool chance;
};

// The dish decides the ingredient and the stamina gain, the drawn meal decides the talk row and
// the chance badge, and health and mood depend on both. Meal 4 adds no health. Pork as meal 2
// takes stamina from 10 to 50, health from 50 to 55 and mood from 50 to 53.
TEST_F(KitchenAndBathroomTest, EveryDishCooksEachOfItsFourMeals) {
    const MealCase cases[] = {
        {1, 1, "青菜（食材）", 30, 3, -3, 20031_row, false}, {1, 2, "青菜（食材）", 30, 3, 1, 20033_row, true},
        {1, 3, "青菜（食材）", 30, 3, -2, 21031_row, true},  {1, 4, "青菜（食材）", 30, 0, -2, 21033_row, true},
        {2, 1, "胡萝卜（食材）", 35, 4, -2, 20031_row, false}, {2, 2, "胡萝卜（食材）", 35, 4, 3, 20033_row, true},
        {2, 3, "胡萝卜（食材）", 35, 4, -1, 21031_row, true},  {2, 4, "胡萝卜（食材）", 35, 0, -1, 21033_row, true},
        {3, 1, "猪肉（食材）", 40, 5, -1, 20031_row, false},   {3, 2, "猪肉（食材）", 40, 5, 3, 20033_row, true},
        {3, 3, "猪肉（食材）", 40, 5, 0, 21031_row, true},     {3, 4, "猪肉（食材）", 40, 0, 0, 21033_row, true},
    };
    for (const MealCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.dish) + "/" + std::to_string(c.meal));
        Reset();
        SetStock(2, 2, 2);
        store->Cookingtimes = 0;
        values->currentA2Value = 10;
        values->currentA3Value = 50;
        values->currentA4Value = 50;
        kitchen->OnTouch();
        ASSERT_EQ(ShownOptions(), 3);
        EXPECT_EQ(Title(1), "炒青菜\n拥有青菜:2");
        EXPECT_EQ(Title(2), "炖胡萝卜\n拥有胡萝卜:2");
        EXPECT_EQ(Title(3), "水煮肉片\n拥有猪肉:2");
        // Meals are numbered from 1 but drawn from 0, so meal 4 is draw 3.
        Script({static_cast<double>(c.meal - 1)});
        Press(c.dish);
        EXPECT_EQ(values->currentA2Value, 10 + c.stamina);
        EXPECT_EQ(values->currentA3Value, 50 + c.health);
        EXPECT_EQ(values->currentA4Value, 50 + c.mood);
        EXPECT_EQ(Stock(c.ingredient), 1);
        EXPECT_EQ(store->Cookingtimes, 1);
        EXPECT_TRUE(Showing(c.row));
        EXPECT_EQ(ChanceBadge(), c.chance);
    }
    // A meal counts for the cooking task.
    Reset();
    // The last case left the counter at 1, which would refuse this meal as already eaten.
    store->Cookingtimes = 0;
    TakeTask("999002");
    ASSERT_EQ(TaskProgress("999002"), 0);
    kitchen->OnTouch();
    Script({0});
    Press(3);
    EXPECT_EQ(TaskProgress("999002"), -1);  // done
}

// The first block breaks all three rules at once, so its toast shows that the water cut is checked
// first. Each attempt gets its own Reset and touch.
TEST_F(KitchenAndBathroomTest, KitchenRefusesInOrderWaterCutThenEatenThenNoIngredient) {
    // Water cut: every dish, even with nothing in stock and the meal already eaten.
    SetStock(0, 0, 0);
    store->Cookingtimes = 1;
    story->RandomEvent4Time = 1;
    for (int dish = 1; dish <= 3; ++dish) {
        SCOPED_TRACE(dish);
        Reset();
        kitchen->OnTouch();
        ExpectRefused(dish, "今天停水呢,没法自己做饭了");
    }
    // Eaten: every dish, even with stock left.
    story->RandomEvent4Time = 0;
    SetStock(3, 3, 3);
    for (int dish = 1; dish <= 3; ++dish) {
        SCOPED_TRACE(dish);
        Reset();
        kitchen->OnTouch();
        ExpectRefused(dish, "今天吃过了");
    }
    // No cabbage, no pork, but carrots: only the carrots cook.
    store->Cookingtimes = 0;
    SetStock(0, 1, 0);
    Reset();
    kitchen->OnTouch();
    ExpectRefused(1, "菜不够了");
    Reset();
    kitchen->OnTouch();
    ExpectRefused(3, "猪肉不够了");
    Reset();
    kitchen->OnTouch();
    Script({0});
    // One carrot is just enough: the stock falls to 0, and the next window shows that 0.
    Press(2);
    EXPECT_EQ(Stock("胡萝卜（食材）"), 0);
    EXPECT_EQ(store->Cookingtimes, 1);
    Reset();
    kitchen->OnTouch();
    EXPECT_EQ(Title(2), "炖胡萝卜\n拥有胡萝卜:0");
}

TEST_F(KitchenAndBathroomTest, AMissingIngredientRecordCountsAsNoneAndIsLogged) {
    // The list is taken by reference, so the record disappears from the manager itself. Stock
    // would fail for pork from here on, which is why the title is checked instead.
    auto& list = ItemAndShopManager::Instance()->物品和商品信息类ListT;
    std::erase_if(list, [](const auto& r) { return r.物品名称 == "猪肉（食材）"; });
    // Cleared right before the touch, so the logged name comes from opening the window.
    engine::Log::ClearCapture();
    kitchen->OnTouch();
    EXPECT_TRUE(engine::Log::Contains("猪肉（食材）"));
    EXPECT_EQ(Title(3), "水煮肉片\n拥有猪肉:0");
    ExpectRefused(3, "猪肉不够了");
}

struct ShowerCase {
    int booster;
    const char* title;
    const char* gain;
    int mood;
};

TEST_F(KitchenAndBathroomTest, TheShowerLiftsTheMoodByWhatTheBoosterGives) {
    const ShowerCase cases[] = {{0, "洗澡\n(0/1次)", "心情+7 ", 7}, {1, "洗澡(增压花洒)\n(0/1次)", "心情+10 ", 10}};
    for (const ShowerCase& c : cases) {
        SCOPED_TRACE(c.booster);
        Reset();
        store->是否显示增压花洒 = c.booster;
        store->BathTimes = 0;
        values->currentA2Value = 10;  // exactly enough
        values->currentA4Value = 50;
        bathroom->OnTouch();
        ASSERT_EQ(ShownOptions(), 2);
        EXPECT_EQ(Title(1), c.title);
        EXPECT_EQ(Gain(1), c.gain);
        EXPECT_EQ(Title(2), "洗漱 \n(0/1次)");  // the wash is the same either way
        EXPECT_EQ(Gain(2), "心情+3 ");
        // The second draw decides the talk row: 1 leads to 20037 here, 0 to 20035 further down.
        Script({0, 1});
        Press(1);
        EXPECT_EQ(values->currentA2Value, 0);
        EXPECT_EQ(values->currentA4Value, 50 + c.mood);
        EXPECT_EQ(store->BathTimes, 1);
        EXPECT_TRUE(Showing(20037_row));
        EXPECT_TRUE(ValueManager::Instance()->时间过度动画->activeSelf());
    }
    // The strength is the one shown when the window opened.
    Reset();
    store->是否显示增压花洒 = 0;
    store->BathTimes = 0;
    // 40 leaves 30 after the shower, still above the 10 needed, so the refusal at the end comes
    // from the counter and not from tiredness.
    values->currentA2Value = 40;
    values->currentA4Value = 50;
    bathroom->OnTouch();
    // Switched on after the window has opened: the shower still adds 7 and gives 57, not 60.
    store->是否显示增压花洒 = 1;
    Script({0, 0});
    Press(1);
    EXPECT_EQ(values->currentA4Value, 57);
    EXPECT_TRUE(Showing(20035_row));
    // Once a round.
    Reset();
    bathroom->OnTouch();
    EXPECT_EQ(Title(1), "洗澡(增压花洒)\n(1/1次)");
    ExpectRefused(1, "洗澡好像有点太频繁了");
}

// With the water cut and too little stamina the tired toast wins, so that check comes first. The
// shower needs 10 stamina and the wash 3, tried here with 9 and 2. In the last part the water is
// back and the wash counter alone refuses.
TEST_F(KitchenAndBathroomTest, BathroomRefusalsTiredFirstThenWaterCutThenTooOften) {
    story->RandomEvent4Time = 1;
    values->currentA2Value = 9;
    bathroom->OnTouch();
    ExpectRefused(1, "太累了,不想洗澡");
    values->currentA2Value = 2;
    Reset();
    bathroom->OnTouch();
    ExpectRefused(2, "太累了,只想躺床");
    values->currentA2Value = 50;
    for (int option = 1; option <= 2; ++option) {
        SCOPED_TRACE(option);
        Reset();
        bathroom->OnTouch();
        ExpectRefused(option, "今天停水呢");
    }
    // The wash: exactly 3 stamina passes, then once a round.
    story->RandomEvent4Time = 0;
    values->currentA2Value = 3;
    values->currentA4Value = 50;
    Reset();
    bathroom->OnTouch();
    Script({0, 1});
    Press(2);
    EXPECT_EQ(values->currentA2Value, 0);
    EXPECT_EQ(values->currentA4Value, 53);
    EXPECT_EQ(store->WashesTimes, 1);
    EXPECT_TRUE(Showing(20041_row));
    // The wash used up all stamina. Without a refill the tired toast would come instead of the one
    // expected here.
    values->currentA2Value = 50;
    Reset();
    bathroom->OnTouch();
    EXPECT_EQ(Title(2), "洗漱 \n(1/1次)");
    ExpectRefused(2, "不久前刚洗了脸");
}

}  // namespace
