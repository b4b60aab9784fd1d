#include "StoryTalk.h"
#include "TownScenario.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"
#include "game/story/EventAndStoryManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The ball games, the school's spots and the errand people through the host, from a new game.
class SportsAndErrandsScenarioTest : public TownScenario {
protected:
    SportsAndErrandsScenarioTest() : TownScenario("county-town-sports", 17) {}
};

TEST_F(SportsAndErrandsScenarioTest, NewGamePlaysEveryGameAndRunsTheErrands) {
    std::string s = NewGame();
    ASSERT_EQ(session_->Capture().sceneName, "MainScene") << s;
    ValueManager* values = ValueManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // The round's placement decides who is out; this round everyone is.
    for (auto* r : {&store->_NPC_气质大叔, &store->_NPC_大客户, &store->_NPC_隔壁小孩, &store->_NPC_老奶奶,
                    &store->_NPC_搬砖工人})
        if (*r) (*r)->SetActive(true);
    // The school and the government centre open through the story's civil-service message.
    EventAndStoryManager::Instance()->event12Judger = 1;
    values->HetongxueFavorability = values->XiaohuaFavorability = values->AiweiFavorability = 5;
    values->currentB1Value = 500;

    // The building site: the brick worker hands out errand "20".
    s = Travel("工地");
    s = TalkAndChoose("搬砖的工人", "帮他", {0}, {0, 1});
    EXPECT_EQ(store->搬砖工人是否可以交互, 1);
    EXPECT_TRUE(TaskManager::Instance()->检测是否在进行指定任务("20"));

    // The stadium: basketball with 何同学, badminton with 艾薇, football with the uncle.
    s = Travel("体育场");
    s = TalkAndChoose("篮球场", "与何同学打篮球", {}, {0});
    EXPECT_EQ(store->与何同学打球次数_共享, 1);
    s = TalkAndChoose("羽毛球场", "与艾薇", {}, {0});
    EXPECT_EQ(store->与艾薇打羽毛球次数, 1);
    s = TalkAndChoose("气质大叔", "一起踢球", {}, {0});
    EXPECT_EQ(store->气质大叔踢球次数, 1);

    // The high school: table tennis, the snack shop, the office, the bars and the chair.
    s = Travel("高中");
    s = TalkAndChoose("乒乓球台", "与路人打乒乓球", {}, {7});
    s = TalkAndChoose("学校小卖部", "买零食", {}, {0});
    EXPECT_EQ(store->BuySnacksTimes, 1);
    s = TalkTo("教务处");
    EXPECT_EQ(store->教务处首次对话, 1);
    s = TalkAndChoose("双杠", "坐上去休息会", {}, {0});
    s = TalkAndChoose("休闲椅", "休息");
    EXPECT_EQ(store->休闲椅交互次数, 1);

    // The ad shop's big client and the market's child.
    s = Travel("广告店");
    s = TalkTo("大客户");
    ASSERT_TRUE(Has(s, "帮助")) << s;
    const int cash = values->currentA1Value;
    s = Choose("帮助", {1});
    EXPECT_EQ(values->currentA1Value, cash + 70);
    s = Travel("菜市场");
    s = TalkAndChoose("隔壁小孩", "尝试交流", {}, {0});
    EXPECT_EQ(store->隔壁小孩交互次数, 1);

    // The government centre: the front desk takes errand "20"; 林婉静 gives "22", the customer
    // takes it; the old lady.
    s = Travel("政务中心");
    s = TalkTo("前台员工");
    EXPECT_FALSE(TaskManager::Instance()->检测是否在进行指定任务("20"));
    s = TalkTo("林婉静");
    EXPECT_EQ(store->林婉静首次对话, 1);
    s = TalkAndChoose("林婉静", "我去处理吧", {0}, {0, 0});
    EXPECT_TRUE(TaskManager::Instance()->检测是否在进行指定任务("22"));
    s = TalkTo("办事的客户");
    EXPECT_FALSE(TaskManager::Instance()->检测是否在进行指定任务("22"));
    s = TalkAndChoose("老奶奶", "帮助她", {}, {0});
    EXPECT_EQ(store->老奶奶交互次数, 1);
}

}  // namespace
