#include <gtest/gtest.h>

#include <string>

#include "StoryTalk.h"
#include "TownScenario.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"

namespace {

// A button's text, shown or lying under the window on top.
bool SomeButtonReads(host::Session& session, std::string_view part) {
    for (const auto& b : session.Capture().buttons)
        if (b.text.find(part) != std::string::npos) return true;
    return false;
}

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// From a new game: a gift bought at the gift shop, 小花 met at the market and her relation panel's
// gift button, the gift bag with its detail panel, the give button, and the refusal of a second
// press.
class GiftBagScenarioTest : public TownScenario {
protected:
    GiftBagScenarioTest() : TownScenario("county-town-gifts", 29) {}
    static int Owned(const std::string& name) {
        const auto* r = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据(name);
        return r ? r->物品数量 : -1;
    }
};

TEST_F(GiftBagScenarioTest, BuyAGiftAndGiveItToXiaohua) {
    std::string s = Do("p 新游戏");
    ASSERT_EQ(session_->Capture().sceneName, "MainScene") << s;
    story_talk::ReadThrough(*session_);
    ValueManager* values = ValueManager::Instance();
    WIN6_And_Relation_Manager* rel = WIN6_And_Relation_Manager::Instance();
    values->XiaohuaFavorability = 10;  // they have met

    // The gift shop: the first good is the art figure.
    s = Travel("菜市场");
    s = ReadTalk(Do("t 礼品店老板"));
    ASSERT_TRUE(Open("WINDOWS_8_Shop")) << s;
    const size_t prices = s.find("购买价格为原价");
    const size_t open = s.find('[', prices), close = s.find(']', open);
    ASSERT_NE(prices, std::string::npos) << s;
    s = Do("p " + s.substr(open + 1, close - open - 1));
    ASSERT_TRUE(Has(s, "可爱美术公仔")) << s;
    s = Do("p 购买");
    ASSERT_EQ(Owned("可爱美术公仔"), 1) << s;
    s = CloseWindows(Do("p 关闭"));

    // 小花 is at the market this round: her talk ends in her relation panel, whose gift button
    // opens the bag.
    A2_SceneObjectManager::Instance()->_NPC_Xiaohua_market->SetActive(true);
    s = TalkTo("小花");
    s = Do("w 0.5");
    ASSERT_TRUE(Open("WINDOWS_6_NPC")) << s;
    ASSERT_TRUE(Has(s, "小花")) << s;
    s = Do("p WIN6_Btn_Gift");
    ASSERT_TRUE(Open("WINDOWS_13_GiftBackpack")) << s;
    s = Do("w 0.5");
    s = Do("p 可爱美术公仔");
    ASSERT_TRUE(Has(s, "你看他像不像一个礼物")) << s;
    s = Do("p 赠送");
    EXPECT_TRUE(Open("WINDOWS_1")) << s;
    EXPECT_TRUE(Has(s, "送给我的？好漂亮")) << s;
    EXPECT_EQ(Owned("可爱美术公仔"), 0);
    EXPECT_EQ(values->XiaohuaFavorability, 12) << s;
    EXPECT_EQ(rel->XiaohuaDailyGiftTimes, 1);
    s = CloseWindows(s);
    EXPECT_FALSE(Open("WINDOWS_2_Return")) << s;

    // The panel is still open: a second press gives nothing.
    s = Do("p 赠送");
    EXPECT_TRUE(Has(s, "频繁送礼会被当成负担吧")) << s;
    EXPECT_EQ(values->XiaohuaFavorability, 12) << s;
    s = Do("p 收起");
    EXPECT_FALSE(Has(s, "你看他像不像一个礼物")) << s;
    s = Do("p 关闭");
    EXPECT_FALSE(Open("WINDOWS_13_GiftBackpack")) << s;
}

}  // namespace

namespace {

// What the open windows show follows a gift at once: the bag's count of the item and the
// relation panel's gift count beneath it, without closing and opening them again.
TEST_F(GiftBagScenarioTest, AGiftGivenShowsInTheBagAndThePanelAtOnce) {
    std::string s = NewGame();
    ValueManager::Instance()->XiaohuaFavorability = 10;  // they have met
    // Two art figures, as two purchases at the gift shop leave them.
    ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据("可爱美术公仔")->物品数量 = 2;

    s = Travel("菜市场");
    A2_SceneObjectManager::Instance()->_NPC_Xiaohua_market->SetActive(true);
    s = TalkTo("小花");
    s = Do("w 0.5");
    ASSERT_TRUE(Open("WINDOWS_6_NPC")) << s;
    s = Do("p WIN6_Btn_Gift");
    ASSERT_TRUE(Open("WINDOWS_13_GiftBackpack")) << s;
    s = Do("w 0.5");
    ASSERT_TRUE(Has(s, "可爱美术公仔 2")) << s;
    ASSERT_TRUE(SomeButtonReads(*session_, "送 礼 0/1次")) << s;  // under the gift bag
    s = Do("p 可爱美术公仔");
    s = CloseWindows(Do("p 赠送"));
    ASSERT_EQ(Owned("可爱美术公仔"), 1) << s;
    // Under the gift's page: the bag's entry and the panel's button.
    EXPECT_TRUE(SomeButtonReads(*session_, "可爱美术公仔 1")) << s;
    EXPECT_FALSE(SomeButtonReads(*session_, "可爱美术公仔 2")) << s;
    EXPECT_TRUE(SomeButtonReads(*session_, "送 礼 1/1次")) << s;
    s = Do("p 收起");
    s = Do("p 关闭");
    EXPECT_FALSE(Open("WINDOWS_13_GiftBackpack")) << s;
    EXPECT_TRUE(Has(s, "送 礼 1/1次")) << s;
}

}  // namespace
