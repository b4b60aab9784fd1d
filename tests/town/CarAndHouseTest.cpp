// The car dealer and the housing sales office: greetings by cash, the three grades at their
// prices, the refusals in order, and a purchase settled once, by the end of its own story.
#include <string>
#include <vector>

#include "game/careers/ComputerPanelManager.h"
#include "game/town/NPC_4sShop.h"
#include "game/town/NPC_SalesCenter.h"
#include "game/town/NpcOptions.h"
#include "game/town/Purchase.h"
#include "town/CloseCharactersFixture.h"

namespace {

class CarAndHouseTest : public CloseCharactersFixture {
protected:
    void SetUp() override {
        CloseCharactersFixture::SetUp();
        values->currentA1Value = 1000;
    }
    // Touches the seller, reads the greeting and returns with the three options up.
    void Visit(const char* seller, int cash) {
        values->currentA1Value = cash;
        TouchAsPlayer(seller);
        ReadChain();
    }
    std::string Cost(int i) const { return Label(i, "消耗/现金消耗文本"); }
    // Presses option i and reads the purchase story through.
    void Buy(int i) {
        Press(i);
        Frames(1);
        ReadGlobalTree();
        Settle();
    }
    void ReadGlobalTree() {
        for (int n = 0; n < 40 && trees->全局对话Controller->isRunning(); ++n) {
            Seconds(0.1);
            trees->win1Parts.next->Press();
        }
        EXPECT_FALSE(trees->全局对话Controller->isRunning());
    }
};

TEST_F(CarAndHouseTest, GreetingsFollowTheCash) {
    struct Case {
        const char* seller;
        int cash;
        DialogRow row;
    } cases[] = {
        {"NPC_4s店", 9999, 1101001_row},      {"NPC_4s店", 10000, 1102001_row},
        {"NPC_4s店", 149999, 1102001_row},    {"NPC_4s店", 150000, 1103001_row},
        {"NPC_4s店", 250000, 1104001_row},    {"NPC_售楼部", 29999, 1095001_row},
        {"NPC_售楼部", 399999, 1096001_row},  {"NPC_售楼部", 400000, 1097001_row},
        {"NPC_售楼部", 999999, 1098001_row},  {"NPC_售楼部", 1000000, 1099001_row},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.seller) + " " + std::to_string(c.cash));
        values->currentA1Value = c.cash;
        TouchAsPlayer(c.seller);
        EXPECT_TRUE(Showing(c.row)) << Line();
        ReadChain();
        EXPECT_TRUE(OptionsOpen());
        EXPECT_EQ(ShownOptions(), 3);
        Settle();
        NPC_Manager::Instance()->NPC_Collider2D_Settrue();
    }
}

TEST_F(CarAndHouseTest, CarPricesWithAndWithoutTheDiscount) {
    struct Case {
        int discount;
        const char* costs[3];
    } cases[] = {{0, {"现金-40000", "现金-150000", "现金-300000"}}, {1, {"现金-28000", "现金-105000", "现金-210000"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.discount);
        store->气质大叔给你买车打折 = c.discount;
        Visit("NPC_4s店", 1000);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(Cost(i), c.costs[i - 1]);
        Settle();
    }
    // With the discount the economy car costs 28000: one short is refused, the exact sum buys it.
    Visit("NPC_4s店", 27999);
    Press(1);
    EXPECT_TRUE(ToastShown("还差点钱"));
    EXPECT_EQ(store->车子等级, 0);
    Settle();
    Visit("NPC_4s店", 28000);
    Buy(1);
    EXPECT_EQ(store->车子等级, 1);
    EXPECT_EQ(maps->载具级别, 3);
    EXPECT_EQ(values->currentA1Value, 0);
}

TEST_F(CarAndHouseTest, ACarGradeOwnedRefusesWhatIsNoBetter) {
    store->车子等级 = 2;
    struct Case {
        int option;
        const char* toast;
    } cases[] = {{1, "已经有车了"}, {2, "已经有更好的了"}};
    for (const Case& c : cases) {
        Visit("NPC_4s店", 1);  // the grade is refused before the cash
        Press(c.option);
        EXPECT_TRUE(ToastShown(c.toast)) << c.option;
        Settle();
    }
    Visit("NPC_4s店", 300000);
    Buy(3);
    EXPECT_EQ(store->车子等级, 3);
    EXPECT_EQ(values->currentA1Value, 0);
}

TEST_F(CarAndHouseTest, HousePricesForEachAllowance) {
    struct Case {
        float p;
        int price[3], reduction[3];
    } cases[] = {
        {0, {150000, 300000, 500000}, {0, 0, 0}},
        {0.3f, {105000, 210000, 350000}, {45000, 90000, 150000}},
        {0.45f, {82500, 165000, 275000}, {67500, 135000, 225000}},
        {0.6f, {60000, 120000, 200000}, {90000, 180000, 300000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        ComputerPanelManager::Instance()->购房优惠百分比 = c.p;
        Visit("NPC_售楼部", 1000);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(NPC_SalesCenter::HousePrice(NPC_SalesCenter::kBasePrices[i], c.p), c.price[i]);
            EXPECT_EQ(Cost(i + 1), "现金-" + std::to_string(c.price[i]));
            EXPECT_EQ(Label(i + 1, "ReduceText"), "公务员购房补贴优惠");
            EXPECT_EQ(Gain(i + 1), "购房价格降低" + std::to_string(c.reduction[i]));
        }
        Settle();
        NPC_Manager::Instance()->NPC_Collider2D_Settrue();
    }
    // A senior civil servant buys the bungalow with exactly its price.
    ComputerPanelManager::Instance()->购房优惠百分比 = 0.6f;
    Visit("NPC_售楼部", 60000);
    Buy(1);
    EXPECT_EQ(store->房子等级, 1);
    EXPECT_EQ(values->currentA1Value, 0);
}

// The purchase is settled by the end of its own story, once: a talk played afterwards settles
// nothing again; leaving the story midway settles nothing at all.
TEST_F(CarAndHouseTest, APurchaseSettlesOnceAtTheEndOfItsOwnStory) {
    Visit("NPC_4s店", 100000);
    Press(1);
    Frames(1);
    ASSERT_TRUE(trees->全局对话Controller->isRunning());
    EXPECT_EQ(values->currentA1Value, 100000);  // nothing before the story ends
    ReadGlobalTree();
    Settle();
    EXPECT_EQ(values->currentA1Value, 60000);
    npc::PlayChain(1101001_row);
    ReadChain();
    Settle();
    EXPECT_EQ(values->currentA1Value, 60000);

    store->车子等级 = 0;
    NPC_Manager::Instance()->NPC_Collider2D_Settrue();
    Visit("NPC_4s店", 100000);
    Press(1);
    Frames(1);
    ASSERT_TRUE(trees->全局对话Controller->isRunning());
    trees->全局对话Controller->Stop();
    Frames(1);
    npc::PlayChain(1101001_row);
    ReadChain();
    Settle();
    EXPECT_EQ(values->currentA1Value, 100000);
    EXPECT_EQ(store->车子等级, 0);
}

// The cash is looked at again when the story ends; a story that cannot start charges nothing.
TEST_F(CarAndHouseTest, ThePriceIsCheckedAgainAndAFailedStartChargesNothing) {
    Visit("NPC_售楼部", 150000);
    Press(1);
    Frames(1);
    values->currentA1Value = 149999;  // spent meanwhile
    ReadGlobalTree();
    EXPECT_TRUE(ToastShown("还差点钱"));
    Settle();
    EXPECT_EQ(store->房子等级, 0);
    EXPECT_EQ(values->currentA1Value, 149999);

    int completed = 0;
    const int listeners = trees->全局对话Controller->onTreeEnd.RuntimeListenerCount();
    npc::Purchase("没有这个入口", 1, [&completed] { ++completed; });
    Frames(1);
    EXPECT_EQ(trees->全局对话Controller->onTreeEnd.RuntimeListenerCount(), listeners);
    npc::PlayChain(1101001_row);
    ReadChain();
    EXPECT_EQ(completed, 0);
}

}  // namespace
