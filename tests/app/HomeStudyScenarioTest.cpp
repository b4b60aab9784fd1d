#include "GameHost.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"

namespace {

// From a new game: a book from the shelf, a workout once the bike is home, a scrap pickup.
class HomeStudyScenarioTest : public GameHost {};

TEST_F(HomeStudyScenarioTest, ShelfBikeAndScrapFromANewGame) {
    Start();
    Do("p 新游戏");
    std::string s = ReadOn("");
    s = Do("t 书架");
    ASSERT_TRUE(Open("WINDOWS_2")) << s;
    ExpectNoIds(s);
    const int stamina = ValueManager::Instance()->currentA2Value;
    Do("w 1");
    s = Do("p 公共基础知识");
    s = ReadOn(s);
    EXPECT_EQ(ValueManager::Instance()->currentA2Value, stamina - 8);

    // The bike, once delivered (bought in the shop): shown at home.
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    store->是否显示动感单车 = 1;
    store->_NPC_Exercise->SetActive(true);
    s = Do("t 动感单车");
    ASSERT_TRUE(Open("WINDOWS_2")) << s;
    ExpectNoIds(s);
    Do("w 1");
    s = Do("p 适度锻炼");
    s = ReadOn(s);
    EXPECT_EQ(store->跑步机交互1次数, 1);

    // Scrap lies on the market's ground.
    s = Do("t 门");
    s = Do("p 菜市场");
    ASSERT_TRUE(Has(s, "地点 菜市场")) << s;
    const int picked = store->一天内拾取闪光次数;
    s = Do("t 废品");
    s = ReadOn(s);
    EXPECT_EQ(store->一天内拾取闪光次数, picked + 1) << s;
    ExpectNoIds(s);
}

}  // namespace
