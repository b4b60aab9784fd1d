#include "StoryTalk.h"
#include "TownScenario.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Screen.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The town's street people through the host, from a new game: every one of them touched where
// they stand and each option pressed once, an errand given and handed in, the cat's scratch card.
class StreetPeopleScenarioTest : public TownScenario {
protected:
    StreetPeopleScenarioTest() : TownScenario("county-town-street", 9) {}
    // A first arrival may have its own talk: read it before going on.
    std::string Travel(const std::string& place) {
        TownScenario::Travel(place);
        story_talk::ReadThrough(*session_);
        return session_->Screen();
    }
    // The round's placement decides who stands about; this round everyone is out.
    static void EveryoneOut() {
        A2_SceneObjectManager* s = A2_SceneObjectManager::Instance();
        for (auto* r : {&s->_NPC_游戏大佬, &s->_NPC_三好学生, &s->_NPC_取药的年轻人, &s->_NPC_歇息的农民,
                        &s->_NPC_写生的学生, &s->政务中心路人甲1, &s->政务中心路人甲2, &s->政务中心路人甲3,
                        &s->政务中心路人甲4, &s->_NPC_政务中心路人甲1, &s->_NPC_政务中心路人甲2,
                        &s->_NPC_政务中心路人甲3, &s->_NPC_政务中心路人甲4})
            if (*r) (*r)->SetActive(true);
        // This round all four passers-by drew their first spot, the same for each of them: each
        // one is still helped on his own.
        engine::Ref<engine::GameObject>* figures[] = {&s->政务中心路人甲1, &s->政务中心路人甲2, &s->政务中心路人甲3,
                                                      &s->政务中心路人甲4};
        for (auto* figure : figures)
            if (*figure) (*figure)->transform().localPosition.x = 0;
    }
};

TEST_F(StreetPeopleScenarioTest, NewGameMeetsEveryoneInTown) {
    std::string s = NewGame();
    ASSERT_EQ(session_->Capture().sceneName, "MainScene") << s;
    ValueManager* values = ValueManager::Instance();
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    EveryoneOut();
    // The old home, the school and the government centre open through the story's messages.
    MapsSwitchManager::Instance()->判断旧宅地图是否激活的值 = 1;
    EventAndStoryManager::Instance()->event12Judger = 1;

    // Home: the cat scratches (the card's close applies the loss).
    s = TalkTo("阿喵");
    ASSERT_TRUE(Has(s, "陪它玩一下")) << s;
    const int mood = values->currentA4Value;
    s = Choose("陪它玩一下", {7});
    ASSERT_TRUE(Open("WINDOWS_14_RandomFeedback")) << s;
    s = Do("w 1.2");
    s = CloseWindows(Do("p WIN14_CloseBtn"));
    EXPECT_FALSE(Open("WINDOWS_14_RandomFeedback")) << s;
    EXPECT_EQ(store->撸猫次数, 1);
    EXPECT_EQ(values->currentA4Value, mood - 1);

    // The hospital: the young man's favour brings errand "15".
    s = Travel("医院");
    s = TalkAndChoose("取药的小伙", "帮他", {0}, {0, 0});
    EXPECT_EQ(store->取药年轻人是否可以交互, 1);

    // The market: 王婶 takes the errand; the others chat, the aunt sells greens.
    s = Travel("菜市场");
    s = TalkTo("王婶");
    EXPECT_EQ(store->王婶首次对话, 0) << "the hand-in comes before the first meeting";
    s = TalkTo("王婶");
    EXPECT_EQ(store->王婶首次对话, 1);
    s = TalkTo("李叔");
    EXPECT_EQ(store->李叔首次对话, 1);
    s = TalkAndChoose("流浪汉", "交谈", {2}, {0});
    s = TalkTo("地摊阿姨", {2});
    ASSERT_TRUE(Has(s, "买点")) << s;
    auto* greens = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据("青菜（食材）");
    ASSERT_NE(greens, nullptr);
    const int before = greens->物品数量;
    s = Choose("买点", {0, 2});
    EXPECT_EQ(greens->物品数量, before + 2);
    // 小红 and the regular only stand about: listed without a number, nothing to touch.
    s = session_->Screen();
    EXPECT_TRUE(Has(s, "(-)")) << s;
    EXPECT_TRUE(session_->Execute("t 小红").bad) << s;
    EXPECT_FALSE(Open("WINDOWS_2")) << s;

    // The net bar: the gaming expert, the girl, a regular.
    s = Travel("网咖");
    s = TalkAndChoose("游戏大佬", "来一局", {}, {7});
    EXPECT_EQ(store->游戏大佬交互次数, 1);
    s = TalkAndChoose("网瘾少女", "交谈", {2}, {2});
    EXPECT_TRUE(session_->Execute("t 网咖常客").bad) << s;
    EXPECT_FALSE(Open("WINDOWS_2")) << s;

    // The old home: the pool, the farmer, the sketching student.
    s = Travel("老家旧宅");
    s = TalkAndChoose("水池", "清洗");
    EXPECT_EQ(store->PoolCleanTimes, 1);
    s = TalkAndChoose("歇脚的农民", "闲聊", {}, {4});
    EXPECT_EQ(store->旧宅农民聊天次数, 1);
    s = TalkAndChoose("写生的学生", "搭话", {}, {2});
    EXPECT_EQ(store->写生学生交互次数, 1);

    // The high school: the model student.
    s = Travel("高中");
    s = TalkAndChoose("三好学生", "Diss他", {}, {5});
    EXPECT_EQ(store->三好学生交互次数, 1);

    // The government centre: the four passers-by, the administrator, a customer.
    s = Travel("政务中心");
    const char* passersBy[] = {"路人甲", "路人乙", "路人丙", "路人丁"};
    int* counters[] = {&store->政务中心路人甲1交互次数, &store->政务中心路人甲2交互次数,
                       &store->政务中心路人甲3交互次数, &store->政务中心路人甲4交互次数};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(passersBy[i]);
        values->currentA2Value = 100;
        s = TalkTo(passersBy[i]);
        ASSERT_TRUE(Has(s, "帮助他")) << s;
        s = Choose("帮助他", {static_cast<double>(i * 3)});
        for (int j = 0; j < 4; ++j) EXPECT_EQ(*counters[j], j <= i ? 1 : 0) << passersBy[j] << s;
    }
    s = TalkTo("管理员");
    EXPECT_EQ(store->前台员工首次对话, 1);
    s = TalkTo("办事的客户", {1});
    EXPECT_FALSE(Open("WINDOWS_1")) << s;
}

}  // namespace
