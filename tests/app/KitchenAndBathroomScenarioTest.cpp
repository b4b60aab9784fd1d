#include <gtest/gtest.h>

#include "StoryTalk.h"
#include "TownScenario.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// From a new game: cabbage bought at the market stall, a meal on the stove once it is home, a
// shower and a wash.
class KitchenAndBathroomScenarioTest : public TownScenario {
protected:
    KitchenAndBathroomScenarioTest() : TownScenario("county-town-kitchen", 17) {}
    // The stall lists its goods by price, cabbage first: presses the first good's button.
    std::string PressFirstGood(const std::string& screen) {
        const size_t prices = screen.find("购买价格为原价");
        const size_t open = screen.find('[', prices);
        const size_t close = screen.find(']', open);
        if (prices == std::string::npos || open == std::string::npos || close == std::string::npos) {
            ADD_FAILURE() << "没有商品: " << screen;
            return screen;
        }
        return Do("p " + screen.substr(open + 1, close - open - 1));
    }
    static int Greens() {
        const auto* r = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据("青菜（食材）");
        return r ? r->物品数量 : -1;
    }
};

TEST_F(KitchenAndBathroomScenarioTest, CabbageFromTheMarketCookedAtHomeThenAShowerAndAWash) {
    std::string s = Do("p 新游戏");
    story_talk::ReadThrough(*session_);
    ValueManager* values = ValueManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();

    // One bunch of cabbage from the stall.
    s = Travel("菜市场");
    const int greens = Greens();
    s = ReadTalk(Do("t 菜摊"));
    ASSERT_TRUE(Open("WINDOWS_8_Shop")) << s;
    s = PressFirstGood(s);
    ASSERT_TRUE(Has(s, "青菜（食材）")) << s;
    s = Do("p 购买");
    EXPECT_EQ(Greens(), greens + 1) << s;
    s = CloseWindows(Do("p 关闭"));

    s = Travel("家");
    ASSERT_TRUE(MapsSwitchManager::Instance()->Home->activeSelf()) << s;
    // The stove stands in the kitchen once delivered.
    store->是否显示煤气灶 = 1;
    store->_NPC_Kitchen->SetActive(true);
    values->currentA2Value = 40;
    s = TalkTo("灶台");
    ASSERT_TRUE(Open("WINDOWS_2")) << s;
    ASSERT_TRUE(Has(s, "拥有青菜:" + std::to_string(greens + 1))) << s;
    s = Do("w 1");
    s = Choose("炒青菜", {0});
    EXPECT_EQ(Greens(), greens) << s;
    EXPECT_EQ(store->Cookingtimes, 1) << s;
    EXPECT_EQ(values->currentA2Value, 70) << s;

    s = TalkTo("浴室");
    ASSERT_TRUE(Open("WINDOWS_2")) << s;
    ASSERT_TRUE(Has(s, "洗澡")) << s;
    s = Do("w 1");
    s = Choose("洗澡", {0, 0});
    EXPECT_EQ(store->BathTimes, 1) << s;
    EXPECT_EQ(values->currentA2Value, 60) << s;

    s = TalkTo("浴室");
    s = Do("w 1");
    s = Choose("洗漱", {0, 0});
    EXPECT_EQ(store->WashesTimes, 1) << s;
    EXPECT_EQ(values->currentA2Value, 57) << s;
    EXPECT_FALSE(Open("WINDOWS_1")) << s;
}

}  // namespace
