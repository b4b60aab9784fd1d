#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryTalk.h"
#include "TownScenario.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/RoundManager.h"
#include "game/core/ValueManager.h"
#include "game/story/Outcome_Manager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// An ending takes over the screen: once its confirmation shows, the windows left open under it,
// the phone and the people take no press, and no round ends or begins behind it; only the
// ending's own buttons go on.
class EndingTakesOverScenarioTest : public TownScenario {
protected:
    EndingTakesOverScenarioTest() : TownScenario("county-town-ending-takes-over", 3) {}

    // The windows on screen, but the passing round animation.
    std::vector<std::string> Windows() {
        std::vector<std::string> names;
        for (const auto& w : session_->Capture().windows)
            if (w.name != "NextRoundAnimation") names.push_back(w.name);
        return names;
    }
    // Presses that must find nothing to act on: the round's and the phone's, and the bed.
    void PressEverythingBehind() {
        for (const char* press : {"p 下一步", "p 进入下一回合", "p 手机", "t 床", "p 属性"}) {
            SCOPED_TRACE(press);
            session_->Execute(press);
            session_->Execute("w 2");
        }
    }
    // The game stands where the ending found it; the ending's reading still works.
    // `shown`: the windows when the ending came; none opens or closes behind it since.
    void ExpectOnlyTheEndingGoesOn(int round, const std::string& title, const std::vector<std::string>& shown) {
        std::string s = Do("w 5");
        EXPECT_EQ(RoundManager::Instance()->Round, round) << s;
        EXPECT_EQ(Windows(), shown) << s;
        EXPECT_TRUE(Open("OutComeConfirmWindwos")) << s;
        EXPECT_FALSE(Open("WINDOWS_4_Phone")) << s;
        EXPECT_TRUE(Has(s, title)) << s;
        s = Do("p 阅读结局");
        s = Do("w 6");
        EXPECT_TRUE(Open("OutCome")) << s;
        EXPECT_TRUE(Has(s, "点击此处返回主菜单")) << s;
    }
    std::string ToBed() {
        std::string s = Do("t 床");
        EXPECT_TRUE(Has(s, "睡觉")) << s;
        return Do("p 睡觉");
    }
};

// The health ending comes while the night's windows are up, the summary or the round's statistics.
TEST_F(EndingTakesOverScenarioTest, TheHealthEndingOverTheNightsWindows) {
    for (const bool statistics : {false, true}) {
        SCOPED_TRACE(statistics ? "round statistics" : "night summary");
        Start();
        std::string s = CloseWindows(NewGame());
        s = ToBed();
        ASSERT_TRUE(Has(s, "下一步")) << s;
        if (statistics) {
            s = Do("p 下一步");
            ASSERT_TRUE(Has(s, "进入下一回合")) << s;
        }
        const int round = RoundManager::Instance()->Round;
        // Worn down to nothing, the next blow to the player's health is the last.
        ValueManager::Instance()->currentA3Value = 1;
        ValueManager::Instance()->ChangeValue("WIN2", "A3", -1);
        s = Do("w 0.5");
        ASSERT_TRUE(Open("OutComeConfirmWindwos")) << s;
        const auto shown = Windows();
        PressEverythingBehind();
        ExpectOnlyTheEndingGoesOn(round, "身体是革命的本钱", shown);
    }
}

// The bankruptcy ending comes with a month's charges, in the new round's calendar step; nothing of
// the round close follows it and the game under it takes no press.
TEST_F(EndingTakesOverScenarioTest, TheBankruptcyEndingAtAMonthsEnd) {
    std::string s = CloseWindows(NewGame());
    RoundManager* rounds = RoundManager::Instance();
    rounds->Round = 10;
    rounds->Day = 28;
    ValueManager::Instance()->currentA1Value = -9000;
    A2_SceneObjectManager::Instance()->负债结局判定索引 = 1;
    s = ToBed();
    s = Do("p 下一步");
    s = Do("p 进入下一回合");
    s = Do("w 1");
    ASSERT_TRUE(Open("OutComeConfirmWindwos")) << s;
    EXPECT_EQ(rounds->Round, 11);
    const auto shown = Windows();
    PressEverythingBehind();
    ExpectOnlyTheEndingGoesOn(11, "身无分文", shown);
}

}  // namespace
