#include <gtest/gtest.h>

#include <fstream>

#include "TownScenario.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/platform/AD_Manager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The five ad offers through the host, from a new game of a build with an advertising service: each
// offer's button, the video watched to its end, the reward in the next frame.
class AdOffersScenarioTest : public TownScenario {
protected:
    AdOffersScenarioTest() : TownScenario("county-town-ad-offers", 5) {}
    void SetUp() override {
        TownScenario::SetUp();
        // The build's service values, then the session again on this data directory.
        std::ofstream(dataDir_ + "/settings.json")
            << R"({"ads.appId": "app-1", "ads.appKey": "0123456789abcdef0123456789abcdef", "ads.videoId": "video-1"})";
        Start();
    }
    // Presses an offer and watches the video to its end.
    std::string Watch(const std::string& offer) {
        std::string s = Do("p " + offer);
        EXPECT_TRUE(Open("RewardedVideoWindow")) << s;
        s = Do("w 6");
        EXPECT_FALSE(Open("RewardedVideoWindow")) << s;
        return CloseWindows(Do("w 0.5"));
    }
};

TEST_F(AdOffersScenarioTest, EveryOfferFromANewGame) {
    std::string s = NewGame();  // the privacy terms accepted on the title at the first start
    s = CloseWindows(Do("w 0.5"));
    ValueManager* values = ValueManager::Instance();
    AD_Manager* ads = AD_Manager::Instance();
    ComputerPanelManager* pc = ComputerPanelManager::Instance();

    // Stamina, on the main screen.
    ASSERT_TRUE(Has(s, "70体力")) << s;
    values->currentA2Value = 20;
    s = Watch("70体力");
    EXPECT_EQ(values->currentA2Value, 90);
    EXPECT_FALSE(Has(s, "70体力")) << s;

    // Cash, on the online shop's home page.
    s = Do("p 手机");
    s = Do("p 拼多多");
    ASSERT_TRUE(Has(s, "100现金")) << s;
    int cash = values->currentA1Value;
    s = Watch("100现金");
    EXPECT_EQ(values->currentA1Value, cash + 100);
    EXPECT_EQ(ads->广告拼多多得现金, 200);
    s = Do("p Btn_关闭拼多多");
    s = Do("p 收起手机");

    // Membership and the withdrawal, on the computer.
    s = Do("t NPC_Computer");
    ASSERT_TRUE(Open("WINDOWS_11_Computer")) << s;
    s = Do("p 考公万事屋");
    ASSERT_TRUE(Has(s, "看广告领10回合会员")) << s;
    s = Watch("看广告领10回合会员");
    EXPECT_EQ(pc->会员持续时间, 10);
    s = Do("p 返回桌面");
    pc->All_Income = 1000;  // income of works sold earlier
    s = Do("p 我的作品");
    cash = values->currentA1Value;
    s = Watch("看广告1.5倍提现");
    EXPECT_EQ(values->currentA1Value, cash + 1500);
    EXPECT_EQ(pc->All_Income, 0);
    if (Open("WINDOWS_11_Computer")) s = Do("p 关机");

    // Scrap prices, in the scrap buyer's window at the market.
    ads->是否显示垃圾回收站广告按钮 = true;
    物品和商品信息类* can = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据("空易拉罐");
    ASSERT_NE(can, nullptr);
    can->物品价格 = 15;
    s = Travel("菜市场");
    s = ReadTalk(Do("t 废品回收站"));
    if (!Open("WINDOWS_8_Shop")) s = ReadTalk(Do("t 废品回收站"));  // the first visit is a talk
    ASSERT_TRUE(Open("WINDOWS_8_Shop")) << s;
    ASSERT_TRUE(Has(s, "看广告回收价涨五成")) << s;
    s = Watch("看广告回收价涨五成");
    EXPECT_EQ(can->物品价格, 22);
    EXPECT_TRUE(Open("WINDOWS_8_Shop")) << s;
    EXPECT_FALSE(Has(s, "看广告回收价涨五成")) << s;
}

}  // namespace
