#include <gtest/gtest.h>

#include <filesystem>

#include "app/Session.h"
#include "engine/Engine.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/farm_trade/CommodityManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The storehouse, its detail popup and the scrap lying about the town, as a player meets them
// from a new game.
class FarmTradeScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = host::MakeFreshDataDir("county-town-farm");
        host::SessionOptions o;
        o.dataDir = dataDir_;
        o.seed = 5;
        session_ = std::make_unique<host::Session>(o);
        std::string error;
        ASSERT_TRUE(session_->Start(&error)) << error;
    }
    void TearDown() override {
        session_.reset();
        engine::Runtime::Reset();
        std::filesystem::remove_all(dataDir_);
    }
    std::string Do(const std::string& command) {
        const host::CommandOutcome outcome = session_->Execute(command);
        EXPECT_FALSE(outcome.bad) << command << ": " << outcome.message;
        return session_->Screen();
    }
    std::string dataDir_;
    std::unique_ptr<host::Session> session_;
};

TEST_F(FarmTradeScenarioTest, BackpackDetailsAndScrapOnTheMarketFromANewGame) {
    std::string s = Do("p 新游戏");
    // Prices were rolled in the first frame.
    EXPECT_EQ(CommodityManager::Instance()->是否更新商品价格, 0);

    s = Do("p 背包");
    ASSERT_TRUE(Has(s, "1 粮食作物种子")) << s;
    s = Do("p 粮食作物种子");
    EXPECT_TRUE(Has(s, "民以食为天")) << s;
    EXPECT_TRUE(Has(s, "收起")) << s;
    EXPECT_TRUE(BackPackManager::Instance()->GoodsDetailed->activeSelf());
    s = Do("p 收起");
    EXPECT_FALSE(Has(s, "民以食为天")) << s;
    s = Do("p 关闭");
    EXPECT_FALSE(Has(s, "粮食作物种子")) << s;

    s = Do("t 门");
    s = Do("p 菜市场");
    ASSERT_TRUE(MapsSwitchManager::Instance()->Market->activeSelf());
    const int pickups = Count(s, "地上的废品");
    EXPECT_GE(pickups, 3) << s;
    EXPECT_LE(pickups, 5) << s;
}

}  // namespace
