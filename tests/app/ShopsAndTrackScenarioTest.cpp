#include "StoryTalk.h"
#include "TownScenario.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"
#include "game/core/Ui_Manager.h"
#include "engine/UI.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The snack counter, the running track, the six shop doors and the tutoring school through the
// host, from a new game.
class ShopsAndTrackScenarioTest : public TownScenario {
protected:
    ShopsAndTrackScenarioTest() : TownScenario("county-town-shops", 13) {}
    // Touches a shop door, reads any talk and reports whether the shop's window opened.
    bool ShopOpensOn(const std::string& door) {
        std::string s = ReadTalk(Do("t " + door));
        const bool open = Open("WINDOWS_8_Shop");
        if (open) s = Do("p 关闭");
        EXPECT_FALSE(Open("WINDOWS_8_Shop")) << s;
        CloseWindows(s);
        return open;
    }
};

TEST_F(ShopsAndTrackScenarioTest, NewGameSnacksRunsShopsAndAClass) {
    std::string s = Do("p 新游戏");
    ASSERT_EQ(session_->Capture().sceneName, "MainScene") << s;
    story_talk::ReadThrough(*session_);
    s = session_->Screen();
    ValueManager* values = ValueManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();

    // The convenience store's snack counter: a winning bag, paid when its card closes.
    s = Travel("便利店");
    s = Do("t 零食柜台");
    ASSERT_TRUE(Has(s, "买零食")) << s;
    int cash = values->currentA1Value;
    s = Choose("买零食", {0, 70});
    ASSERT_TRUE(Open("WINDOWS_14_RandomFeedback")) << s;
    s = Do("w 1.2");
    s = CloseWindows(Do("p WIN14_CloseBtn"));
    EXPECT_EQ(values->currentA1Value, cash - 15);
    EXPECT_EQ(store->BuySnacksTimes, 1);

    // The stadium's track: a walk, then a jog that brings dizziness and a rest.
    s = Travel("体育场");
    s = Do("t 跑道");
    ASSERT_TRUE(Has(s, "走两圈")) << s;
    s = Choose("走两圈");
    s = Do("t 跑道");
    ASSERT_TRUE(Has(s, "适度慢跑")) << s;
    s = Choose("适度慢跑", {3});
    ASSERT_TRUE(Open("WINDOWS_14_RandomFeedback")) << s;
    s = Choose("休息一下", {50});
    EXPECT_FALSE(Open("WINDOWS_14_RandomFeedback")) << s;

    // The market street: the six shop doors and the tutoring school.
    s = Travel("菜市场");
    EXPECT_TRUE(ShopOpensOn("礼品店老板"));
    EXPECT_TRUE(ShopOpensOn("菜摊"));
    EXPECT_TRUE(ShopOpensOn("家居商城"));
    EXPECT_FALSE(ShopOpensOn("临时商人"));
    EXPECT_TRUE(ShopOpensOn("临时商人"));
    EXPECT_FALSE(ShopOpensOn("废品回收站"));
    EXPECT_TRUE(ShopOpensOn("废品回收站"));
    EXPECT_TRUE(ShopOpensOn("蔬果收购商"));

    values->currentA2Value = 100;
    s = ReadTalk(Do("t 辅导班"));
    ASSERT_TRUE(Has(s, "美术课")) << s;
    cash = values->currentA1Value;
    const int price = store->种植辅导班价格;
    s = Choose("种植辅导班");
    EXPECT_EQ(values->currentA1Value, cash - price);
    EXPECT_EQ(store->辅导班种植课交互次数, 1);
}

// The shop window has its blank, and a tap on the blank closes the shop.
TEST_F(ShopsAndTrackScenarioTest, ShopBlankClosesTheShopAfterAMoment) {
    std::string s = Do("p 新游戏");
    story_talk::ReadThrough(*session_);
    s = Travel("菜市场");
    s = ReadTalk(Do("t 菜摊"));
    ASSERT_TRUE(Open("WINDOWS_8_Shop")) << s;
    EXPECT_FALSE(Has(s, "出错")) << s;
    EXPECT_FALSE(Has(s, "缺少子物体")) << s;

    engine::GameObject* blank = Ui_Manager::Instance()->WINDOWS_8_Shop->FindChild("blankClick");
    ASSERT_NE(blank, nullptr);
    s = Do("w 0.5");
    ASSERT_TRUE(blank->GetComponent<engine::Button>()->IsInteractable());
    // The goods cover its middle: the press goes to the part of the blank that shows.
    s = Do("p blankClick");
    EXPECT_FALSE(Has(s, "被挡住了")) << s;
    EXPECT_FALSE(Open("WINDOWS_8_Shop")) << s;
}

}  // namespace
