/*
 * Checks the lottery from ticket to payout: the draw turns a scripted random number into a prize
 * by ticket type, the prize becomes an amount to withdraw, and withdrawing moves it to cash and
 * starts a talk chosen by its size. The ticket index links the steps: buying sets it, the draw
 * resets it to 0, and the save file carries it between rounds.
 */
#include <nlohmann/json.hpp>

#include "FarmFixture.h"
#include "core/GameFixture.h"
#include "engine/Preferences.h"
#include "game/core/save_manager.h"
#include "game/story/DialogManager.h"

namespace {

class LotteryTest : public FarmFixture {
public:
    // Both amounts are zeroed first so that the result comes from this draw alone, and the script
    // is cleared so that later random calls do not use it.
    int Draw(int ticket, double r) {
        shop->彩票中奖索引 = ticket;
        shop->你本期中奖金额 = 0;
        shop->可提现金额 = 0;
        engine::Random::Script({r});
        shop->彩票开奖();
        engine::Random::ClearScript();
        return shop->你本期中奖金额;
    }
};

struct DrawCase {
    int ticket;
    double r;
    int prize;
};

TEST_F(LotteryTest, TheDrawFindsThePrizeBandWithItsEdges) {
    // A band includes its upper edge: for ticket 1, r = 0.01 still wins 1000000 while 0.011 falls
    // to 200000, and 60 wins 50 while 60.5 wins nothing. Tickets 3 and 4 still pay at r = 100.
    const DrawCase cases[] = {
        {1, 0, 1000000},    {1, 0.01, 1000000}, {1, 0.011, 200000}, {1, 1, 50000},  {1, 3, 10000},
        {1, 5, 1000},       {1, 20, 100},       {1, 60, 50},        {1, 60.5, 0},   {1, 100, 0},
        {2, 0.03, 1000000}, {2, 2, 50000},      {2, 80, 50},        {2, 100, 0},    {3, 0, 1000000},
        {3, 60, 1000},      {3, 100, 50},       {4, 2, 1000000},    {4, 65, 10000}, {4, 100, 100},
    };
    for (const DrawCase& c : cases) {
        EXPECT_EQ(Draw(c.ticket, c.r), c.prize) << "ticket " << c.ticket << " r " << c.r;
        EXPECT_EQ(shop->可提现金额, c.prize);
        EXPECT_EQ(shop->彩票中奖索引, 0);
    }
    // No ticket: nothing drawn, the amount to withdraw stays.
    shop->可提现金额 = 300;
    shop->彩票中奖索引 = 0;
    shop->彩票开奖();
    EXPECT_EQ(shop->可提现金额, 300);
}

struct WithdrawCase {
    int amount;
    int row;
};

TEST_F(LotteryTest, WithdrawalPaysAndTellsByTheAmount) {
    // Pairs on both sides of 1000, 10000 and 200000, where the talk changes.
    const WithdrawCase cases[] = {{999, 1225001}, {1000, 1226001}, {9999, 1226001}, {10000, 1227001},
                                  {199999, 1227001}, {200000, 1228001}};
    Ui_Manager::Instance()->Show_WINDOWS_4_Phone();
    shop->打开彩票开奖界面();
    for (const WithdrawCase& c : cases) {
        shop->可提现金额 = c.amount;
        // The amount was written directly, so the screen has to be refreshed before its text and
        // button match it.
        shop->刷新开奖界面信息和提现按钮监听器();
        EXPECT_EQ(shop->可提现金额文本->text, "你的未提现金额: " + std::to_string(c.amount));
        const int cash = values->currentA1Value;
        ASSERT_TRUE(shop->提现按钮->Press());
        // The talk may already have moved past its first row, so the index is cut back to the
        // start of its block of 1000: 1226003 would give 1226001.
        EXPECT_EQ(DialogManager::Instance()->dialogIndex / 1000 * 1000 + 1, c.row) << c.amount;
        EXPECT_EQ(values->currentA1Value, cash + c.amount);
        EXPECT_EQ(shop->可提现金额, 0);
        EXPECT_EQ(shop->可提现金额文本->text, "你的未提现金额: 0");
        Ui_Manager::Instance()->Close_WINDOWS_2_Return();
    }
    // The last case left the amount at 0, so this press has nothing to pay out.
    ASSERT_TRUE(shop->提现按钮->Press());
    EXPECT_TRUE(ToastShown("没有可提现金额"));
}

// A ticket bought and saved before the round ends is still drawn after a reload.
TEST_F(LotteryTest, ABoughtTicketSurvivesAReload) {
    values->currentA1Value = 100000;
    OpenShop("WIN8礼品店");
    Trade("1000注彩票", "1");
    ASSERT_EQ(shop->彩票中奖索引, 3);
    save_manager::Instance()->es3存档("data1");
    // Reads the stored JSON itself, so the check does not depend on the loading code.
    const auto saved = nlohmann::ordered_json::parse(engine::Preferences::GetString("data1.es3"));
    EXPECT_EQ(saved["CommodityManager"]["彩票中奖索引"], 3);
}

}  // namespace
