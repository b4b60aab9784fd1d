/*
 * Exercises the farm trade from price rolls to finished deals, together with storage limits, scrap
 * pickups, vendor stock and furniture effects. The fixture classes derive from FarmFixture and
 * share one game state: values holds cash and fame, store the tool and furniture levels, bag the
 * storage counts, shop the trade window. A trade runs through OpenShop, a touch on an entry, a
 * quantity in the field and a press on SellBtn, which carries out or refuses the deal. Tests
 * therefore set stock and owned goods before opening the shop and read cash before trading. Exact
 * prices need scripted random draws, cleared afterwards.
 */
#include <functional>

#include "FarmFixture.h"
#include "game/core/DataManager.h"
#include "game/core/TaskManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/farm_trade/JiajuFunctionManager.h"
#include "game/farm_trade/PlantingManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

using engine::GameObject;

// ---- Fame factors ----------------------------------------------------------------------------

struct FactorCase {
    int fame;
    float buy, sell;
};

// The two factors move in opposite directions: fame makes buying cheaper and selling dearer, and
// each has its own bound.
TEST(FameFactors, ClampAtTheirBoundsAndTreatNegativeFameAsNone) {
    // The expected values fit 1 / (1 + fame / 1000) for buying, held at 0.3, and 1 + fame / 1000
    // for selling, held at 3. Fame 2000 therefore already reaches the selling bound while buying
    // still stands at 1/3. At 2334 the buying formula gives about 0.29994, so that is the first
    // whole fame value where the 0.3 bound takes effect.
    const FactorCase cases[] = {
        {-5000, 1.0f, 1.0f}, {-2000, 1.0f, 1.0f}, {-1000, 1.0f, 1.0f}, {-1, 1.0f, 1.0f},
        {0, 1.0f, 1.0f},     {1000, 0.5f, 2.0f},  {2000, 1.0f / 3.0f, 3.0f}, {2334, 0.3f, 3.0f},
        {3000, 0.3f, 3.0f},  {9000, 0.3f, 3.0f},
    };
    for (const FactorCase& c : cases) {
        // The float comparison allows a few units of rounding, which a factor such as 1/3 needs
        // because it has no exact binary form.
        EXPECT_FLOAT_EQ(ItemAndShopManager::购买名声系数(c.fame), c.buy) << c.fame;
        EXPECT_FLOAT_EQ(ItemAndShopManager::出售名声系数(c.fame), c.sell) << c.fame;
    }
}

// ---- Price roll --------------------------------------------------------------------------------

class PriceRollTest : public FarmFixture {
protected:
    // Rolls with every random draw at its lowest (0) or highest (a large value) end.
    void Roll(int fame, double draw, bool giftSale = false) {
        // Fame and the sale flag have to be in place before the roll, because the prices are
        // worked out from them at that moment and later changes do not touch prices already set.
        values->currentC1Value = fame;
        EventAndStoryManager::Instance()->RandomEvent8Time = giftSale ? 1 : 0;
        // Draws left over from earlier scripting would be taken first and shift the prices, so the
        // queue starts empty.
        engine::Random::ClearScript();
        // Sixty equal values make the order in which the goods take their draws irrelevant.
        for (int i = 0; i < 60; ++i) engine::Random::PushScripted(draw);
        // The roll does nothing unless this flag is raised, and it lowers the flag again when
        // done, so every call of Roll has to raise it.
        shop->是否更新商品价格 = 1;
        shop->更新商品价格();
        // Unused entries of the sixty must not leak into whatever draws next in the same test.
        engine::Random::ClearScript();
    }
};

struct PriceCase {
    int fame;
    // Chooses between the draws 0 and 1000. The high one lies far above the price ranges and is
    // expected to land on the top of the range, such as 3 for 应季蔬菜 at fame 0.
    bool high;
    bool giftSale;
    const char* item;
    int price;
};

TEST_F(PriceRollTest, PricesFollowFameAndTheirRanges) {
    // Goods bought from shops shrink with fame and crops sold by the player grow: 高级静音空调 goes from
    // 4000 to 2000 at fame 1000 (factor 0.5) and to 1200 at 3000 (factor 0.3), while the top price
    // of 应季水果 goes from 9 to 27 (factor 3). The gift sale takes a fifth off, as 可爱美术公仔 shows with
    // 300 becoming 240. Fame -3000 gives the same prices as fame 0.
    const PriceCase cases[] = {
        {0, false, false, "应季蔬菜", 1},          {0, true, false, "应季蔬菜", 3},
        {0, false, false, "应季水果", 6},          {0, true, false, "应季水果", 9},
        {0, false, false, "满满一袋大米", 15},     {0, true, false, "满满一袋大米", 19},
        {0, false, false, "空易拉罐", 1},          {0, true, false, "旧电池", 4},
        {0, false, false, "蔬菜作物种子", 40},     {0, true, false, "蔬菜作物种子", 59},
        {0, false, false, "水果作物种子", 80},     {0, true, false, "水果作物种子", 89},
        {0, false, false, "粮食作物种子", 120},    {0, true, false, "粮食作物种子", 149},
        {0, false, false, "青菜（食材）", 4},      {0, true, false, "猪肉（食材）", 34},
        {0, false, false, "高级静音空调", 4000},   {0, false, false, "可爱美术公仔", 300},
        {1000, false, false, "高级静音空调", 2000}, {1000, false, false, "有机复合肥", 110},
        {1000, false, false, "应季蔬菜", 2},       {1000, true, false, "应季蔬菜", 6},
        {1000, false, false, "50注彩票", 100},     {1000, false, false, "10000注彩票", 20000},
        {1000, true, false, "胡萝卜（食材）", 8},   {3000, false, false, "高级静音空调", 1200},
        {3000, true, false, "应季水果", 27},       {0, false, true, "热门游戏卡带", 214},
        {0, false, true, "可爱美术公仔", 240},     {1000, false, true, "经典文学书籍礼盒", 96},
        {-3000, false, false, "高级静音空调", 4000}, {-3000, true, false, "应季水果", 9},
    };
    for (const PriceCase& c : cases) {
        // Each row makes its own full roll, so a row can be added or moved without changing what
        // the others expect.
        Roll(c.fame, c.high ? 1000 : 0, c.giftSale);
        EXPECT_EQ(Item(c.item).物品价格, c.price) << c.item << " fame " << c.fame << (c.high ? " high" : " low");
    }
}

TEST_F(PriceRollTest, RollsOnlyWhenPendingAndKeepsTodaysCropPrices) {
    Roll(0, 1000);
    EXPECT_EQ(shop->是否更新商品价格, 0);
    // The day's two crop prices are kept apart from the item list and must equal the rolled ones,
    // here the tops of the ranges, 3 and 9.
    EXPECT_EQ(shop->TodayG1_Price, 3);
    EXPECT_EQ(shop->TodayG2_Price, 9);
    // With fame at 1000 a real roll would bring the air conditioner down to 2000. It stays at 4000
    // because the roll above has already lowered the flag.
    values->currentC1Value = 1000;
    shop->更新商品价格();  // nothing pending
    EXPECT_EQ(Item("高级静音空调").物品价格, 4000);
}

// No roll is requested here: the fixture's own start-up must have produced the prices.
TEST_F(PriceRollTest, ANewGameHasItsPricesAfterTheFirstFrame) {
    EXPECT_EQ(shop->是否更新商品价格, 0);
    EXPECT_GE(Item("应季蔬菜").物品价格, 1);
    // The factor comes from whatever fame the game starts with, so the check does not depend on
    // that number. The cast below drops the fraction, since prices are whole numbers.
    const float b = ItemAndShopManager::购买名声系数(values->currentC1Value);
    EXPECT_EQ(Item("普通空调").物品价格, static_cast<int>(1600 * b));
}

// ---- Buying ------------------------------------------------------------------------------------

class BuyTest : public FarmFixture {
protected:
    // The base set-up comes first so that it cannot overwrite the two values below. Fame 0 keeps
    // both price factors at 1, and the large cash sum lets a test fail for its own reason rather
    // than for lack of money.
    void SetUp() override {
        FarmFixture::SetUp();
        values->currentA1Value = 1000000;
        values->currentC1Value = 0;
    }
};

struct BuyCase {
    const char* shopKey;
    const char* item;
    // Held as text because it goes into the quantity field as a player would enter it. The cash
    // check turns it back into a number, so it has to be a valid whole number here.
    const char* quantity;
    // Receives the test object because the lambdas in the table capture nothing and reach the game
    // state through it.
    std::function<void(BuyTest&)> check;
};

TEST_F(BuyTest, EachCategoryHasItsConsequences) {
    // The rows run in order in one game and build on each other. The iron tools raise the tool
    // level to 2 before the custom ones raise it to 3 and hide them, and the ordinary air
    // conditioner is bought before the quiet one replaces it. Moving such rows changes what their
    // checks find.
    const BuyCase cases[] = {
        {"WIN8礼品店", "可爱美术公仔", "3",
         [](BuyTest& t) {
             EXPECT_EQ(t.Item("可爱美术公仔").物品数量, 3);
             // The gift's stock must read 99 after three were bought, unlike the vendor's seeds
             // below, which run down from 3 to 0.
             EXPECT_EQ(t.Item("可爱美术公仔").商店数量, 99);
         }},
        {"WIN8菜市", "青菜（食材）", "2", [](BuyTest& t) { EXPECT_EQ(t.Item("青菜（食材）").物品数量, 2); }},
        {"WIN8临时商人", "蔬菜作物种子", "3",
         [](BuyTest& t) {
             EXPECT_EQ(t.Item("蔬菜作物种子").物品数量, 4);  // one to start with
             EXPECT_EQ(t.Item("蔬菜作物种子").商店数量, 0);
         }},
        {"WIN8临时商人", "泛用铁制农具", "1",
         [](BuyTest& t) {
             EXPECT_EQ(t.store->农具级别, 2);
             EXPECT_EQ(t.Item("泛用铁制农具").商品状态, "已拥有");
         }},
        {"WIN8临时商人", "高级定制农具", "1",
         [](BuyTest& t) {
             EXPECT_EQ(t.store->农具级别, 3);
             EXPECT_EQ(t.Item("泛用铁制农具").是否显示, "隐藏");
             EXPECT_EQ(t.ShopEntry("泛用铁制农具"), nullptr);  // the vendor's list was rebuilt
         }},
        {"WIN8家居商城", "普通空调", "1",
         [](BuyTest& t) {
             EXPECT_EQ(t.store->空调级别, 1);
             EXPECT_TRUE(t.store->普通空调->activeSelf());
         }},
        {"WIN8家居商城", "高级静音空调", "1",
         [](BuyTest& t) {
             EXPECT_EQ(t.store->空调级别, 2);
             // The ordinary unit was bought one row earlier, and even an owned one is marked as
             // retired once the better one arrives.
             EXPECT_EQ(t.Item("普通空调").商品状态, "已失效");
             EXPECT_TRUE(t.store->高级空调->activeSelf());
             EXPECT_FALSE(t.store->普通空调->activeSelf());
         }},
        {"WIN8家居商城", "高级红木实木软床", "1",
         [](BuyTest& t) {
             // The bed level and the visible bed have to change together: exactly one of the two
             // bed objects is left switched on.
             EXPECT_EQ(t.store->床级别, 2);
             EXPECT_TRUE(t.store->二级床->activeSelf());
             EXPECT_FALSE(t.store->一级床->activeSelf());
         }},
        {"WIN8家居商城", "工作室咖啡机", "1",
         [](BuyTest& t) {
             EXPECT_EQ(t.store->工作室家具激活数量, 1);
             EXPECT_TRUE(t.store->工作室咖啡机->activeSelf());
             EXPECT_FALSE(t.store->工作室冰箱->activeSelf());
         }},
        {"WIN8礼品店", "200注彩票", "1",
         [](BuyTest& t) {
             // The index tells the ticket kinds apart: 2 for this one, 1 for 50注彩票 in a later
             // test.
             EXPECT_EQ(t.shop->彩票中奖索引, 2);
             EXPECT_EQ(t.shop->累积买彩票次数, 1);
             // One ticket empties the stock of the four kinds together, which is what limits the
             // player to a single ticket.
             for (const char* ticket : {"50注彩票", "200注彩票", "1000注彩票", "10000注彩票"})
                 EXPECT_EQ(t.Item(ticket).商店数量, 0) << ticket;
         }},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.item);
        // Set before the shop opens, so that the seed row's purchase of three uses up the stock
        // exactly and must leave 0.
        Item("蔬菜作物种子").商店数量 = 3;
        OpenShop(c.shopKey);
        // Price and cash are taken before the trade so that the expected payment rests on the
        // figures in force when the button is pressed.
        const int price = Item(c.item).物品价格;
        const int cash = values->currentA1Value;
        Trade(c.item, c.quantity);
        EXPECT_EQ(values->currentA1Value, cash - std::stoi(c.quantity) * price);
        // A completed deal closes the details, whereas a refused one leaves them open, so this
        // tells the two apart.
        EXPECT_FALSE(shop->GoodsDetailed->activeSelf());
        c.check(*this);
    }
}

TEST_F(BuyTest, ABoughtOutOneOffShowsOwnedAndCannotBeBoughtAgain) {
    OpenShop("WIN8家居商城");
    Trade("普通空调", "1");
    // A sold-out entry stays in the list and can still be opened; it is the button that blocks the
    // purchase.
    ASSERT_TRUE(TouchShopEntry("普通空调"));
    EXPECT_EQ(Label(shop->SellBtn), "数量不足");
    EXPECT_FALSE(shop->SellBtn->IsInteractable());
    const int cash = values->currentA1Value;
    // Press reports false when the button cannot be used, and the unchanged cash confirms that no
    // handler ran behind it.
    EXPECT_FALSE(Press(shop->SellBtn));
    EXPECT_EQ(values->currentA1Value, cash);
}

TEST_F(BuyTest, TheQuietAirConditionerRetiresTheOrdinaryOneStillInStock) {
    OpenShop("WIN8家居商城");
    Trade("高级静音空调", "1");
    // The ordinary unit was not bought in this test, so its own stock is not what blocks it. The
    // reopened list has to show it as retired rather than as sold out.
    OpenShop("WIN8家居商城");
    ASSERT_TRUE(TouchShopEntry("普通空调"));
    EXPECT_EQ(Label(shop->SellBtn), "已失效");
    EXPECT_FALSE(shop->SellBtn->IsInteractable());
    JiajuFunctionManager::Instance()->家具功能生效_Home();
    // The quiet unit gives 7 mood and 3 health, and the bed the game starts with adds nothing to
    // either.
    EXPECT_EQ(JiajuFunctionManager::Instance()->家具影响心情, 7);
    EXPECT_EQ(JiajuFunctionManager::Instance()->家具影响健康, 3);
}

struct RefusalCase {
    const char* typed;
    const char* toast;
};

// A count that is not a whole number from 1 to the stock never reaches a trade: no negative
// purchase pays the player.
TEST_F(BuyTest, QuantitiesOutsideOneToTheStockAreRefused) {
    // Whole numbers below 1 get the minimum toast. Text that is no whole number, an empty field
    // and a count past the stock share the other one, so 2.5 is refused and not cut down to 2.
    const RefusalCase cases[] = {{"-3", "最小数量为1"}, {"0", "最小数量为1"}, {"abc", "数量不足"},
                                 {"", "数量不足"},   {"100", "数量不足"},  {"2.5", "数量不足"}};
    OpenShop("WIN8礼品店");
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const int cash = values->currentA1Value;
        ASSERT_TRUE(TouchShopEntry("热门游戏卡带"));
        shop->QuantityText->text = c.typed;  // as typed, before the field's edit handler
        Press(shop->SellBtn);
        EXPECT_TRUE(ToastShown(c.toast));
        EXPECT_EQ(values->currentA1Value, cash);
        EXPECT_EQ(Item("热门游戏卡带").物品数量, 0);
        // The details stay open after a refusal, which lets the player correct the count.
        EXPECT_TRUE(shop->GoodsDetailed->activeSelf());
    }
}

TEST_F(BuyTest, CashMustCoverTheTotalAndExactCashIsEnough) {
    OpenShop("WIN8礼品店");
    const int price = Item("经典文学书籍礼盒").物品价格;
    // One coin short of two boxes. With a price of 100 this would be 199 against a total of 200,
    // so a check that is off by one shows up here.
    values->currentA1Value = 2 * price - 1;
    Trade("经典文学书籍礼盒", "2");
    EXPECT_TRUE(ToastShown("钱不够咯"));
    EXPECT_EQ(Item("经典文学书籍礼盒").物品数量, 0);
    EXPECT_TRUE(shop->GoodsDetailed->activeSelf());
    values->currentA1Value = 2 * price;
    // The refused count left nothing behind: the same purchase goes through once the cash matches
    // the total, and cash ends at exactly 0.
    Trade("经典文学书籍礼盒", "2");
    EXPECT_EQ(Item("经典文学书籍礼盒").物品数量, 2);
    EXPECT_EQ(values->currentA1Value, 0);
}

// Counts far past the stock: the total shown is the true one, and what cannot be had or paid is
// refused with the shop's own toasts, nothing bought and nothing paid.
TEST_F(BuyTest, AHugeCountShowsItsTrueTotalAndIsRefused) {
    struct Case {
        const char* typed;
        int cash;
        const char* toast;
    };
    const Case cases[] = {
        {"400000000", 1000000, "数量不足"},
        {"2147483647", 1000000, "数量不足"},
        {"99", 100, "钱不够咯"},
    };
    OpenShop("WIN8菜市");
    const int price = Item("胡萝卜（食材）").物品价格;
    // Both halves of the table need a price of at least 2. Then 2147483647 pieces cost at least
    // 4294967294, past the range of a 32-bit int, and 99 pieces cost at least 198, more than the
    // 100 in cash.
    ASSERT_GT(price, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        values->currentA1Value = c.cash;
        ASSERT_TRUE(TouchShopEntry("胡萝卜（食材）"));
        Type(c.typed);
        // The expected total is computed in 64 bits, so a shown total that wrapped around would
        // not match it.
        EXPECT_EQ(shop->TotalPriceText->text, std::to_string(std::stoll(c.typed) * price));
        Press(shop->SellBtn);
        EXPECT_TRUE(ToastShown(c.toast));
        EXPECT_EQ(values->currentA1Value, c.cash);
        EXPECT_EQ(Item("胡萝卜（食材）").物品数量, 0);
        // The first two rows expect the same text, so a toast still on screen from one could pass
        // for the next.
        Seconds(7);  // the toast fades
    }
}

TEST_F(BuyTest, AfterOneTicketTheOthersAreOutForTheRound) {
    OpenShop("WIN8礼品店");
    Trade("50注彩票", "1");
    // The kind touched here is not the one bought: its entry remains, but with no stock left.
    ASSERT_TRUE(TouchShopEntry("1000注彩票"));
    EXPECT_EQ(Label(shop->SellBtn), "数量不足");
    EXPECT_EQ(shop->彩票中奖索引, 1);
}

TEST_F(BuyTest, QuantityButtonsStayWithinOneToTheStock) {
    // A small stock puts the upper bound two presses away from the starting quantity of 1.
    Item("有机复合肥").商店数量 = 3;
    OpenShop("WIN8临时商人");
    ASSERT_TRUE(TouchShopEntry("有机复合肥"));
    const int price = shop->Price;
    Press(shop->ReNumBtn);
    EXPECT_EQ(shop->QuantityFieldText(), "1");
    EXPECT_TRUE(ToastShown("最小数量为1"));
    Press(shop->AddNumBtn);
    Press(shop->AddNumBtn);
    EXPECT_EQ(shop->QuantityFieldText(), "3");
    EXPECT_EQ(shop->TotalPriceText->text, std::to_string(3 * price));
    Press(shop->AddNumBtn);
    EXPECT_EQ(shop->QuantityFieldText(), "3");
    EXPECT_TRUE(ToastShown("已达最大"));
    // Back to 1 first, so that the button for the whole stock has to make the jump to 3 itself.
    Type("1");
    Press(shop->AllNumBtn);
    EXPECT_EQ(shop->QuantityFieldText(), "3");
    // A field that holds no number: the steps keep the last quantity.
    shop->QuantityText->text = "很多";
    // The value 2 differs from both bounds, so a reset to 1 or a jump to 3 would be noticed.
    shop->Quantity = 2;
    Press(shop->AddNumBtn);
    EXPECT_EQ(shop->Quantity, 2);
    // Typed input is corrected in the field itself: 0 becomes 1, with a toast of its own that
    // differs from the minus button's.
    Type("0");
    EXPECT_EQ(shop->QuantityFieldText(), "1");
    EXPECT_TRUE(ToastShown("最小售出数量为1"));
}

// ---- Selling -----------------------------------------------------------------------------------

class SellTest : public FarmFixture {};

TEST_F(SellTest, CropsLeaveTheWarehouseForCashAndTheFirstSaleCounts) {
    // The task has to be running before the sale, since the sale is what completes it and brings
    // in the extra 300.
    TaskManager::Instance()->创建任务("4");
    bag->仓库物品增减的函数("应季水果", 30);
    OpenShop("WIN8蔬果收购商");
    const int price = Item("应季水果").物品价格;
    const int cash = values->currentA1Value;
    Trade("应季水果", "10");
    EXPECT_EQ(Item("应季水果").物品数量, 20);
    // The storage total follows the item's own count: 30 put in and 10 sold leave 20 in both.
    EXPECT_EQ(bag->CurrentBackpackQuantity, 20);
    EXPECT_EQ(values->currentA1Value, cash + 10 * price + 300);  // task "4" pays 300
    EXPECT_EQ(store->是否第一次出售作物, 1);
    EXPECT_FALSE(TaskManager::Instance()->检测是否在进行指定任务("4"));
    EXPECT_NE(ShopEntry("应季水果"), nullptr);  // the buyer's list was rebuilt
}

// A full storehouse stays full when a negative sale is typed: selling never adds crops.
TEST_F(SellTest, SellingFromAFullWarehouseNeverAddsCrops) {
    // A count of 400 fills the storehouse to its starting limit, so anything added by a wrong sale
    // would break the bound as well.
    bag->仓库物品增减的函数("满满一袋大米", 400);
    ASSERT_EQ(bag->CurrentBackpackQuantity, bag->LimitBackpackQuantity);
    OpenShop("WIN8粮食收购商");
    const int cash = values->currentA1Value;
    ASSERT_TRUE(TouchShopEntry("满满一袋大米"));
    // Written straight into the field, so the typing correction does not turn it into 1 and the
    // button itself has to refuse it.
    shop->QuantityText->text = "-50";
    Press(shop->SellBtn);
    EXPECT_EQ(Item("满满一袋大米").物品数量, 400);
    EXPECT_EQ(values->currentA1Value, cash);
    Trade("满满一袋大米", "400");
    EXPECT_EQ(Item("满满一袋大米").物品数量, 0);
    EXPECT_EQ(values->currentA1Value, cash + 400 * Item("满满一袋大米").物品价格);
    // After the last sack is sold the entry may remain or be gone. The test fails only if it is
    // still listed and cannot be touched.
    ASSERT_TRUE(TouchShopEntry("满满一袋大米") || ShopEntry("满满一袋大米") == nullptr);
}

struct FameCase {
    // The sales are made one after another, so a row can show whether a remainder carries over to
    // the next sale.
    std::vector<int> sales;
    int fame;
};

TEST_F(SellTest, EveryFiftiethCropSoldIsWorthOneFame) {
    // Sales add up across trades: 49 earn nothing, but one more makes 50 and earns a point. A sale
    // of 100 earns two at once, and three sales of 30 make 90, which is one point with 40 left
    // towards the next.
    const FameCase cases[] = {{{49}, 0}, {{49, 1}, 1}, {{100}, 2}, {{30, 30, 30}, 1}};
    for (const FameCase& c : cases) {
        // The two counters work as a pair, the running total and the total at the last reckoning.
        // Both go back to 0, because resetting one alone would leave a false difference between
        // them.
        shop->SelledGoodsNum = shop->LastSelledGoodsNum = 0;
        values->currentC1Value = 0;
        for (int n : c.sales) {
            bag->仓库物品增减的函数("应季蔬菜", n);
            // Opened anew for each sale, after the goods are in storage, so that the buyer's list
            // holds them.
            OpenShop("WIN8蔬果收购商");
            Trade("应季蔬菜", std::to_string(n));
        }
        EXPECT_EQ(values->currentC1Value, c.fame);
        if (c.fame > 0) {
            EXPECT_TRUE(ToastShown("出售的数量多了，商人对我也有了印象<color=red>（名声提升了）</color>"));
        }
    }
}

TEST_F(SellTest, EveryThirtiethScrapItemSoldIsWorthOneFame) {
    // The same carrying over with steps of 30: 29 and then 1 reach the first point, and 60 in one
    // sale give two.
    const FameCase cases[] = {{{29}, 0}, {{29, 1}, 1}, {{60}, 2}};
    for (const FameCase& c : cases) {
        // Scrap has its own pair of counters, kept in bag instead of shop, so crop sales do not
        // count towards it.
        bag->已出售数量 = bag->上次计算名声时已出售废品数量 = 0;
        values->currentC1Value = 0;
        for (int n : c.sales) {
            bag->背包物品增减的函数("废纸壳", n);
            OpenShop("WIN8废品回收");
            const int cash = values->currentA1Value;
            Trade("废纸壳", std::to_string(n));
            EXPECT_EQ(values->currentA1Value, cash + n * Item("废纸壳").物品价格);
        }
        EXPECT_EQ(Item("废纸壳").物品数量, 0);
        EXPECT_EQ(values->currentC1Value, c.fame);
        if (c.fame > 0) {
            EXPECT_TRUE(ToastShown("往来多了，商人对我也有了印象<color=red>（名声提升了）</color>"));
        }
    }
}

// ---- Warehouse and backpack --------------------------------------------------------------------

class WarehouseTest : public FarmFixture {};

TEST_F(WarehouseTest, RemovingMoreThanOwnedLeavesNothing) {
    bag->仓库物品增减的函数("应季蔬菜", 30);
    // The count stops at 0 and does not become -20, and the storage total follows it instead of
    // subtracting the full 50.
    bag->仓库物品增减的函数("应季蔬菜", -50);
    EXPECT_EQ(Item("应季蔬菜").物品数量, 0);
    EXPECT_EQ(bag->CurrentBackpackQuantity, 0);
    bag->背包物品增减的函数("旧电池", 3);
    bag->背包物品增减的函数("旧电池", -5);
    EXPECT_EQ(Item("旧电池").物品数量, 0);
    EXPECT_EQ(bag->CurrentBackpackQuantity, 0);  // scrap never counts against the storehouse
}

TEST_F(WarehouseTest, TheBigStorehouseCountsOnlyWhileThePlotIsLeased) {
    EXPECT_EQ(bag->旧宅仓库上限, 400);
    // The two limits are added only under the lease: 800 + 11000 = 11800 with it, 800 without it.
    // Neither change shows until the next recount.
    bag->旧宅仓库上限 = 800;
    bag->农田仓库上限 = 11000;
    PlantingManager::Instance()->土地4是否已租用 = 1;
    bag->UpdateBackpackQuantity();
    EXPECT_EQ(bag->LimitBackpackQuantity, 11800);
    EXPECT_EQ(bag->BackpackQuantityText->text, "物品数量: 0/11800");
    PlantingManager::Instance()->土地4是否已租用 = 0;
    bag->UpdateBackpackQuantity();
    EXPECT_EQ(bag->LimitBackpackQuantity, 800);
    // Ending the lease leaves the field's own limit stored, so a new lease brings the space back.
    EXPECT_EQ(bag->农田仓库上限, 11000);
}

TEST_F(WarehouseTest, TenThousandCropsAdvanceTheirAchievementAtEveryRecount) {
    auto progress = [] {
        // A scan by number, with -1 for an absent entry, which the assertion below turns into a
        // clear stop.
        for (const 成就数据类& a : DataManager::Instance()->gameData.成就数据listT)
            if (a.成就ID == 18) return a.成就进度;
        return -1;
    };
    const int before = progress();
    ASSERT_GE(before, 0);
    // The count is written directly, so the explicit recounts below are the only ones that can
    // move the progress.
    Item("应季水果").物品数量 = 9999;
    bag->UpdateBackpackQuantity();
    EXPECT_EQ(progress(), before);
    Item("应季水果").物品数量 = 10000;
    bag->UpdateBackpackQuantity();
    bag->UpdateBackpackQuantity();
    // Two recounts at the same 10000 add 2: progress grows with each recount at or above the mark,
    // not once for crossing it.
    EXPECT_EQ(progress(), before + 2);
}

TEST_F(WarehouseTest, TouchingABackpackEntryShowsItsDetails) {
    items->打开背包调用的函数("WIN5背包");
    GameObject* entry = BagEntry("水果作物种子");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(bag->GoodsDetailed->activeSelf());
    EXPECT_EQ(bag->GoodsNameText->text, "水果作物种子");
    EXPECT_EQ(bag->GoodsNumText->text, "1");
    EXPECT_EQ(bag->DetailText->text, Item("水果作物种子").物品描述);
    EXPECT_EQ(bag->AtherText->text, "果子要慢慢等");
    // The details have to lie fully within a 1920 by 1080 screen, wherever the touched entry sits.
    const engine::ScreenRect r = engine::GetScreenRect(bag->GoodsDetailed->transform());
    EXPECT_GE(r.xMin, 0);
    EXPECT_LE(r.xMax, 1920);
    EXPECT_GE(r.yMin, 0);
    EXPECT_LE(r.yMax, 1080);
    ASSERT_TRUE(bag->CloseBtn->GetComponent<engine::Button>()->Press());
    EXPECT_FALSE(bag->GoodsDetailed->activeSelf());
}

// ---- Scrap pickups -----------------------------------------------------------------------------

TEST_F(WarehouseTest, ScrapRespawnsEachRoundWithinEachMapsRange) {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    // Looks at direct children by name only, so it is called again after every refresh and holds
    // no pointers from an earlier round.
    auto pickups = [](GameObject* map) {
        std::vector<GameObject*> out;
        for (const auto& c : map->children())
            if (c->name == "废品预制体") out.push_back(c.get());
        return out;
    };
    // Five rounds reveal leftovers: with at least one pickup added per round, a map that kept the
    // old ones would reach five, past its limit of three.
    for (int round = 0; round < 5; ++round) {
        bag->刷新废品的函数();
        Frames(1);
        for (const auto& map : maps->MapsParentTransform->children()) {
            const std::string& name = map->name;
            GameObject* area = map->FindChild("生成废品的范围");
            const int n = static_cast<int>(pickups(map.get()).size());
            SCOPED_TRACE(name);
            // Maps without a marked area must stay free of scrap.
            if (!area) {
                EXPECT_EQ(n, 0);
                continue;
            }
            int lo = 1, hi = 3;
            if (name == "GovernmentCenter" || name == "Hometown" || name == "BigFarmland") lo = 2, hi = 4;
            if (name == "Market" || name == "HighSchool") lo = 3, hi = 5;
            EXPECT_GE(n, lo);
            EXPECT_LE(n, hi);
            // The area's position is its centre and its world scale its full size, so the bounds
            // lie half a size to either side. A centre of 2 with a width of 6 gives -1 to 5.
            const engine::Vector3 c = area->transform().position(), s = area->transform().lossyScale();
            for (GameObject* p : pickups(map.get())) {
                const engine::Vector3 at = p->transform().position();
                EXPECT_GE(at.x, c.x - s.x / 2);
                EXPECT_LE(at.x, c.x + s.x / 2);
                EXPECT_GE(at.y, c.y - s.y / 2);
                EXPECT_LE(at.y, c.y + s.y / 2);
                EXPECT_FLOAT_EQ(at.z, -5);
                EXPECT_EQ(p->tag, "NPC");
                // A pickup lies in front of everything: it must never cover a door or a person.
                const engine::Rect2D r = p->GetComponent<engine::BoxCollider2D>()->bounds();
                // The argument takes in inactive colliders too, since a door or person hidden now
                // may appear later in the round. Pickups are passed over, because each one would
                // overlap itself.
                for (auto* c : map->GetComponentsInChildren<engine::Collider2D>(true)) {
                    if (c->gameObject()->name == "废品预制体") continue;
                    EXPECT_FALSE(r.Overlaps(c->bounds())) << c->gameObject()->name;
                }
            }
        }
    }
}

// ---- Temporary vendor and furniture ------------------------------------------------------------

TEST_F(WarehouseTest, TheVendorRestocksSuppliesAndDropsTheIronToolsOnceTheBetterOnesAreOwned) {
    engine::Random::Script({0, 0, 0, 0, 1000, 1000, 1000, 1000});
    shop->判断临时商人商品是否显示的函数();
    engine::Random::ClearScript();
    for (const char* supply : {"蔬菜作物种子", "水果作物种子", "粮食作物种子", "有机复合肥"}) {
        EXPECT_GE(Item(supply).商店数量, 1) << supply;
        EXPECT_LE(Item(supply).商店数量, 7) << supply;
    }
    EXPECT_EQ(Item("泛用铁制农具").是否显示, "显示");
    // The status is set by hand, without a purchase, and hiding the iron tools must follow from it
    // on the next vendor check, whatever that check draws.
    Item("高级定制农具").商品状态 = "已拥有";
    shop->判断临时商人商品是否显示的函数();
    EXPECT_EQ(Item("泛用铁制农具").是否显示, "隐藏");
}

struct NightCase {
    int aircon, bed;
    int mood, health;
};

TEST_F(WarehouseTest, FurnitureGivesMoodAndHealthAtNight) {
    // The effects add up: the quiet unit gives 7 and 3, the better bed 10 and 4, together 17 and
    // 7. Bed level 1 and no air conditioner give nothing.
    const NightCase cases[] = {{0, 1, 0, 0}, {1, 1, 3, 1}, {2, 1, 7, 3}, {0, 2, 10, 4}, {2, 2, 17, 7}, {1, 2, 13, 5}};
    for (const NightCase& c : cases) {
        store->空调级别 = c.aircon;
        store->床级别 = c.bed;
        // Both values restart at 50, because each night's gain would otherwise stay in them for
        // the next row.
        values->currentA3Value = 50;
        values->currentA4Value = 50;
        JiajuFunctionManager::Instance()->家具功能生效_Home();
        EXPECT_EQ(JiajuFunctionManager::Instance()->家具影响心情, c.mood);
        EXPECT_EQ(JiajuFunctionManager::Instance()->家具影响健康, c.health);
        EXPECT_EQ(values->currentA4Value, 50 + c.mood) << c.aircon << "/" << c.bed;
        EXPECT_EQ(values->currentA3Value, 50 + c.health) << c.aircon << "/" << c.bed;
    }
}

}  // namespace

// Every shop window has the blank that closes it; it stays inert for the first moment after
// opening so the tap that opened the shop cannot close it again.
TEST_F(SellTest, TheBlankBelowTheShopClosesItAfterItsInertMoment) {
    // Start-up lines are dropped so that the loop below judges only what opening the shop logs.
    engine::Log::ClearCapture();
    items->打开背包调用的函数("WIN8菜市");
    Frames(1);
    for (const auto& line : engine::Log::Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    engine::GameObject* blank = Ui_Manager::Instance()->WINDOWS_8_Shop->FindChild("blankClick");
    ASSERT_NE(blank, nullptr);
    auto* button = blank->GetComponent<engine::Button>();
    EXPECT_FALSE(button->Press()) << "inert right after opening";
    EXPECT_TRUE(Ui_Manager::Instance()->WINDOWS_8_Shop->activeSelf());
    // Half a second is enough for the blank to wake, and the same press then closes the window.
    Seconds(0.5);
    EXPECT_TRUE(button->Press());
    EXPECT_FALSE(Ui_Manager::Instance()->WINDOWS_8_Shop->activeSelf());
}
