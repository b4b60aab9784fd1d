#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "app/Session.h"
#include "engine/Engine.h"
#include "game/core/RoundManager.h"
#include "game/core/ValueManager.h"
#include "game/town/MapsSwitchManager.h"
#include "HostScenario.h"
#include "StoryTalk.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The number after `label` on the attribute bar of a screen ("现金 2000" -> 2000), or -99999.
int Number(const std::string& screen, const std::string& label) {
    std::smatch m;
    if (std::regex_search(screen, m, std::regex(label + " (-?[0-9]+)"))) return std::stoi(m[1]);
    return -99999;
}

// The first playable loop through the host, as a player would type it: a new game, a night's
// sleep with its summaries, ten rounds over a month end, a trip on the town map and back, quit,
// and a continued game that comes back where the last round began.
class TownLoopScenarioTest : public HostScenario {
protected:
    TownLoopScenarioTest() : HostScenario("county-town-loop", 11) {}
    // Goes to bed and through the night summary and the round statistics into the next round.
    std::string SleepThroughTheNight() {
        CloseRoundStartWindows(session_->Screen());  // a round's story talk is read first
        std::string s = Do("t NPC_Bed");
        EXPECT_TRUE(Has(s, "睡觉")) << s;
        s = Do("p 睡觉");
        EXPECT_TRUE(Open("WINDOWS_10_NextRoundReturn")) << s;
        s = Do("p 下一步");
        EXPECT_TRUE(Has(s, "本回合统计")) << s;
        return Do("p 进入下一回合");
    }

    // Reads the talk rows and closes the value-change window that a round start may bring.
    std::string CloseRoundStartWindows(std::string s) {
        for (int i = 0; i < 20; ++i) {
            if (Open("WINDOWS_1"))
                s = Do("p Btn_Next");
            else if (Open("WINDOWS_2_Return"))
                s = Do("p 确定");
            else if (story_talk::AnswerStoryChats(*session_) > 0)
                s = session_->Screen();
            else
                break;
        }
        return s;
    }
};

TEST_F(TownLoopScenarioTest, NewGameSleepTenRoundsTripAndContinue) {
    Start();
    std::string s = Do("p 新游戏");
    ASSERT_EQ(session_->Capture().sceneName, "MainScene") << s;
    EXPECT_TRUE(Has(s, "回合 1")) << s;
    EXPECT_TRUE(Has(s, "8月1日")) << s;
    // The first round's story talk comes up over the new game; read it through.
    EXPECT_TRUE(Open("WINDOWS_1")) << s;
    s = CloseRoundStartWindows(s);

    s = SleepThroughTheNight();
    EXPECT_TRUE(Has(s, "回合2") || Has(s, "回合 2")) << s;
    EXPECT_TRUE(Has(s, "8月4日")) << s;
    EXPECT_EQ(RoundManager::Instance()->Round, 2);

    // Nine more nights: day 28 of month 8 rolls over into month 9 and the month's charges are paid.
    const int cashBefore = ValueManager::Instance()->currentA1Value;
    for (int night = 0; night < 9; ++night) {
        SCOPED_TRACE(night);
        s = SleepThroughTheNight();
    }
    EXPECT_EQ(RoundManager::Instance()->Round, 11);
    EXPECT_TRUE(Has(s, "9月1日")) << s;
    EXPECT_LT(ValueManager::Instance()->currentA1Value, cashBefore);
    s = CloseRoundStartWindows(s);
    const int round11Cash = ValueManager::Instance()->currentA1Value;
    const int round11Stamina = ValueManager::Instance()->currentA2Value;

    // The map: to the hospital at its stamina cost, and home again.
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    s = Do("t NPC_Door");
    ASSERT_TRUE(Open("Maps")) << s;
    const int cost = MapsSwitchManager::WalkCost(
        MapsSwitchManager::MapDistance(maps->Btn_Home.get(), maps->Btn_Hospital.get()), maps->载具减少体力百分比);
    EXPECT_TRUE(Has(s, "消耗" + std::to_string(cost) + "体力")) << s;
    s = Do("p 医院");
    EXPECT_TRUE(maps->Hospital->activeSelf());
    EXPECT_FALSE(maps->Home->activeSelf());
    EXPECT_EQ(ValueManager::Instance()->currentA2Value, round11Stamina - cost);
    s = Do("t NPC_Door");
    ASSERT_TRUE(Open("Maps")) << s;
    s = Do("p 家");
    EXPECT_TRUE(maps->Home->activeSelf());
    EXPECT_FALSE(maps->Hospital->activeSelf());
    EXPECT_EQ(ValueManager::Instance()->currentA2Value, round11Stamina - 2 * cost);

    EXPECT_TRUE(session_->Execute("quit").quit);

    // Continue: the autosave of the last round's close.
    Start();
    s = Do("p 继续游戏");
    ASSERT_EQ(session_->Capture().sceneName, "MainScene") << s;
    s = CloseRoundStartWindows(s);
    EXPECT_EQ(RoundManager::Instance()->Round, 11);
    EXPECT_TRUE(Has(s, "9月1日")) << s;
    EXPECT_EQ(ValueManager::Instance()->currentA1Value, round11Cash);
    EXPECT_EQ(ValueManager::Instance()->currentA2Value, round11Stamina);
    EXPECT_EQ(Number(s, "现金"), round11Cash);
    EXPECT_TRUE(MapsSwitchManager::Instance()->Home->activeSelf());
}

}  // namespace
