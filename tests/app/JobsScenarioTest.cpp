#include "TownScenario.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/JobPay.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The town's four employers through the host, from a new game: the map, walking to each person,
// the talk, the options, the brick job's strained shoulder and the value-change window.
class JobsScenarioTest : public TownScenario {
protected:
    JobsScenarioTest() : TownScenario("county-town-jobs", 5) {}
    std::string CloseValueWindow(std::string s) {
        if (Open("WINDOWS_2_Return")) s = Do("p 确定");
        return s;
    }
    // Unlike the shared trip, keeps the stamina the jobs left.
    std::string Travel(const std::string& place) {
        std::string s = Do("t 门");
        EXPECT_TRUE(Open("Maps")) << s;
        return Do("p " + place);
    }
};

TEST_F(JobsScenarioTest, NewGameWorksEveryJobInTown) {
    std::string s = NewGame();
    ASSERT_EQ(session_->Capture().sceneName, "MainScene") << s;
    ValueManager* values = ValueManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();

    // The building site: the foreman's introduction, then a job that strains the shoulder.
    s = Travel("工地");
    ASSERT_TRUE(Has(s, "包工头")) << s;
    s = ReadTalk(Do("t 包工头"));
    ASSERT_TRUE(Has(s, "搬砖-日薪制")) << s;
    int cash = values->currentA1Value;
    engine::Random::Script({2});  // the strain of the weights "1;1;2;3;"
    s = Do("p 搬砖-日薪制");
    ASSERT_TRUE(Open("WINDOWS_14_RandomFeedback")) << s;
    EXPECT_TRUE(Has(s, "肩部肌肉拉伤")) << s;
    s = Do("w 1.2");
    s = CloseValueWindow(Do("p WIN14_CloseBtn"));
    EXPECT_FALSE(Open("WINDOWS_14_RandomFeedback")) << s;
    EXPECT_EQ(values->currentA1Value, cash + 140);
    // The piece rate's talk outcome.
    values->currentA2Value = 100;
    engine::Random::Script({1});
    s = Do("t 包工头");
    ASSERT_TRUE(Has(s, "搬砖-计件制")) << s;
    engine::Random::Script({3});
    s = Do("p 搬砖-计件制");
    ASSERT_TRUE(Open("WINDOWS_1")) << s;
    cash = values->currentA1Value;
    const int piece = job::PieceRateWage(values->currentC2Value, 70);
    s = CloseValueWindow(ReadTalk(s));
    EXPECT_EQ(values->currentA1Value, cash + piece);

    values->currentA2Value = 100;
    // The net bar: the manager introduces himself, then offers his jobs and an hour online.
    s = Travel("网咖");
    ASSERT_TRUE(Open("WINDOWS_1")) << s;  // the first arrival's own talk comes first
    s = ReadTalk(s);
    ASSERT_TRUE(Has(s, "网管")) << s;
    s = ReadTalk(Do("t 网管"));
    EXPECT_FALSE(Open("WINDOWS_2")) << s;
    s = ReadTalk(Do("t 网管"));
    ASSERT_TRUE(Has(s, "兼职网管")) << s;
    EXPECT_TRUE(Has(s, "兼职陪玩")) << s;
    cash = values->currentA1Value;
    s = CloseValueWindow(Do("p 上网"));
    EXPECT_EQ(values->currentA1Value, cash - 50);
    s = ReadTalk(Do("t 网管"));
    cash = values->currentA1Value;
    const int earned = store->一天内只靠打工赚到的钱;
    s = CloseValueWindow(Do("p 兼职网管"));
    EXPECT_EQ(values->currentA1Value, cash + 130);
    EXPECT_EQ(store->一天内只靠打工赚到的钱, earned + 130);

    // The convenience store: no talk, the jobs at once.
    s = Travel("便利店");
    s = Do("t 便利店店长");
    ASSERT_TRUE(Has(s, "兼职-收银员")) << s;
    cash = values->currentA1Value;
    s = CloseValueWindow(Do("p 兼职-促销员"));
    EXPECT_EQ(values->currentA1Value, cash + 50);

    // The government centre opens once the civil-service message has been answered.
    EventAndStoryManager::Instance()->event12Judger = 1;
    values->currentA2Value = 100;
    s = Travel("政务中心");
    s = ReadTalk(Do("t 兼职服务台"));
    ASSERT_TRUE(Has(s, "兼职-整理文件")) << s;
    EXPECT_TRUE(Has(s, "兼职-导办员")) << s;
    cash = values->currentA1Value;
    s = CloseValueWindow(Do("p 兼职-整理文件"));
    EXPECT_EQ(values->currentA1Value, cash + 90);
    s = Do("t 兼职服务台");
    ASSERT_TRUE(Has(s, "兼职-导办员")) << s;
    cash = values->currentA1Value;
    const int guide = job::PieceRateWage(values->currentC4Value, 60);
    s = CloseValueWindow(Do("p 兼职-导办员"));
    EXPECT_EQ(values->currentA1Value, cash + guide);
}

}  // namespace
