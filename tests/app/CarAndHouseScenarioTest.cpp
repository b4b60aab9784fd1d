/*
 * Plays the buying of a car and a house through typed commands, while reading and setting game
 * state directly through the singletons. The steps share one running session and depend on their
 * order: the refusal needs the new game's small purse, and the house is paid from what the car
 * leaves.
 */
#include "StoryTalk.h"
#include "TownScenario.h"
#include <gtest/gtest.h>

#include <string>

#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The car dealer and the sales office through the host, from a new game: a refusal for want of
// money, then a car and a house bought and their stories read to the end.
class CarAndHouseScenarioTest : public TownScenario {
protected:
    CarAndHouseScenarioTest() : TownScenario("county-town-car-house", 31) {}
    // Presses on until the story window closes; the cap of 20 makes a story that never ends fail
    // the check below instead of hanging the test.
    std::string ReadStory(std::string s) {
        for (int i = 0; i < 20 && Open("WINDOWS_1_new"); ++i) s = Do("p Btn_Next");
        EXPECT_FALSE(Open("WINDOWS_1_new")) << s;
        return CloseWindows(s);
    }
};

TEST_F(CarAndHouseScenarioTest, NewGameBuysACarAndAHouse) {
    std::string s = Do("p 新游戏");
    ASSERT_EQ(session_->Capture().sceneName, "MainScene") << s;
    story_talk::ReadThrough(*session_);
    ValueManager* values = ValueManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();

    s = TownScenario::Travel("菜市场");
    story_talk::ReadThrough(*session_);
    s = TalkTo("4S店");
    ASSERT_TRUE(Has(s, "家用经济型二手车")) << s;
    s = Do("w 0.5");
    s = Do("p 家用经济型二手车");
    EXPECT_TRUE(Has(s, "还差点钱")) << s;
    // A refused purchase must leave the car level untouched.
    EXPECT_EQ(store->车子等级, 0);
    if (Open("WINDOWS_2")) s = Do("p 关闭");
    s = CloseWindows(s);

    // Set once for both purchases, so each later balance also proves the price taken.
    values->currentA1Value = 250000;
    s = TalkTo("4S店");
    s = Do("w 0.5");
    s = ReadStory(Do("p 家用经济型二手车"));
    EXPECT_EQ(store->车子等级, 1);
    EXPECT_EQ(MapsSwitchManager::Instance()->载具级别, 3);
    // The car costs 40000: 250000 - 40000 = 210000.
    EXPECT_EQ(values->currentA1Value, 210000);

    s = TownScenario::Travel("工地");
    story_talk::ReadThrough(*session_);
    s = TalkTo("售楼部");
    ASSERT_TRUE(Has(s, "平房")) << s;
    s = Do("w 0.5");
    s = ReadStory(Do("p 平房"));
    EXPECT_EQ(store->房子等级, 1);
    // The house costs 150000: 210000 - 150000 = 60000.
    EXPECT_EQ(values->currentA1Value, 60000);
}

}  // namespace
