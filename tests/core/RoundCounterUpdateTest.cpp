/*
 * Checks what a round change does to values spread over many managers: daily counters, countdowns,
 * ad offers, lottery tickets, leases and growing crops. Each test writes start values straight
 * into the managers, runs the central update or one of two narrower rules, and checks the fields
 * or the traced steps. Calls into other systems are seen through RoundManager's static trace hook,
 * which appends step names to a list in the fixture. The managers live through a whole test, so a
 * test with several cases sets its fields anew and clears that list before it reads it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/RoundManager.h"
#include "game/farm_trade/CommodityManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/farm_trade/PlantingManager.h"
#include "game/platform/AD_Manager.h"
#include "game/story/WIN6_And_Relation_Manager.h"
#include "game/town/MapsSwitchManager.h"

using engine::GameObject;
using engine::Runtime;

namespace {

// The counter update and the lease and crop rules work on fields of other managers only, so the
// fixture is those managers and a clock.
class RoundCounterUpdateTest : public ::testing::Test {
protected:
    RoundManager* rm = nullptr;
    A2_SceneObjectManager* s = nullptr;
    ComputerPanelManager* computer = nullptr;
    WIN6_And_Relation_Manager* relation = nullptr;
    MapsSwitchManager* maps = nullptr;
    AD_Manager* ads = nullptr;
    CommodityManager* commodity = nullptr;
    ItemAndShopManager* items = nullptr;
    PlantingManager* planting = nullptr;
    UiWorkingRoomManager* studio = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        Runtime::Reset();
        Runtime::Get().BeginBuild();
        rm = GameObject::Create("RoundManager")->AddComponent<RoundManager>();
        s = GameObject::Create("A2_SceneObjectManager")->AddComponent<A2_SceneObjectManager>();
        Runtime::Get().EndBuild();
        computer = ComputerPanelManager::Instance();
        relation = WIN6_And_Relation_Manager::Instance();
        maps = MapsSwitchManager::Instance();
        ads = AD_Manager::Instance();
        commodity = CommodityManager::Instance();
        items = ItemAndShopManager::Instance();
        planting = PlantingManager::Instance();
        studio = UiWorkingRoomManager::Instance();
        RoundManager::traceHook = [this](std::string_view step) { calls.emplace_back(step); };
        // Draws of the ad offers; tests that care script their own.
        engine::Random::Seed(7);
    }
    void TearDown() override {
        // The hook is static and its lambda holds this fixture, so it is cleared before the
        // fixture goes away; a later round update would otherwise write into a dead list.
        RoundManager::traceHook = nullptr;
        Runtime::Reset();
    }
    bool Called(const std::string& name) const {
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
    // The update draws four random numbers for the ad offers, so four are scripted; the default of
    // 1 each wins every offer.
    void Update(std::initializer_list<double> draws = {1, 1, 1, 1}) {
        engine::Random::Script(draws);
        rm->回合数相关变量集中更新();
    }
};

struct Counter {
    const char* name;
    int* field;
};

TEST_F(RoundCounterUpdateTest, ClearsEveryOncePerRoundCounter) {
    const std::vector<Counter> counters = {
        {"一天内只靠打工赚到的钱", &s->一天内只靠打工赚到的钱},
        {"一天内拾取闪光次数", &s->一天内拾取闪光次数},
        {"地摊阿姨每日交互次数", &s->地摊阿姨每日交互次数},
        {"跑步机交互1次数", &s->跑步机交互1次数},
        {"跑步机交互2次数", &s->跑步机交互2次数},
        {"打车次数", &maps->打车次数},
        {"饿团喝奶茶次数", &s->饿团喝奶茶次数},
        {"每日工作室放松次数", &s->每日工作室放松次数},
        {"Cookingtimes", &s->Cookingtimes},
        {"Colatimes", &s->Colatimes},
        {"BathTimes", &s->BathTimes},
        {"WashesTimes", &s->WashesTimes},
        {"PoolCleanTimes", &s->PoolCleanTimes},
        {"BuySnacksTimes", &s->BuySnacksTimes},
        {"撸猫次数", &s->撸猫次数},
        {"MedicineTimes", &s->MedicineTimes},
        {"与小花打羽毛球次数", &s->与小花打羽毛球次数},
        {"与艾薇打羽毛球次数", &s->与艾薇打羽毛球次数},
        {"单双杠交互次数", &s->单双杠交互次数},
        {"与何同学打球次数_共享", &s->与何同学打球次数_共享},
        {"每日在线做题次数", &computer->每日在线做题次数},
        {"今天是否已上班", &computer->今天是否已上班},
        {"旧宅农民聊天次数", &s->旧宅农民聊天次数},
        {"写生学生交互次数", &s->写生学生交互次数},
        {"隔壁小孩交互次数", &s->隔壁小孩交互次数},
        {"大客户交互次数", &s->大客户交互次数},
        {"老奶奶交互次数", &s->老奶奶交互次数},
        {"政务中心路人甲1交互次数", &s->政务中心路人甲1交互次数},
        {"政务中心路人甲2交互次数", &s->政务中心路人甲2交互次数},
        {"政务中心路人甲3交互次数", &s->政务中心路人甲3交互次数},
        {"政务中心路人甲4交互次数", &s->政务中心路人甲4交互次数},
        {"三好学生交互次数", &s->三好学生交互次数},
        {"游戏大佬交互次数", &s->游戏大佬交互次数},
        {"气质大叔可交互次数", &s->气质大叔可交互次数},
        {"取药年轻人是否可以交互", &s->取药年轻人是否可以交互},
        {"搬砖工人是否可以交互", &s->搬砖工人是否可以交互},
        {"便利店广告任务是否接取", &s->便利店广告任务是否接取},
        {"网管每日交互次数", &s->网管每日交互次数},
        {"林婉静每日可交互次数", &s->林婉静每日可交互次数},
        {"看回体力广告次数", &ads->看回体力广告次数},
        {"拼多多看广告次数", &ads->拼多多看广告次数},
        {"今日玩游戏次数", &s->今日玩游戏次数},
        {"休闲椅交互次数", &s->休闲椅交互次数},
    };
    // Each counter starts at 3 and each flag at the opposite of its expected value, so a field the
    // update leaves alone fails the test.
    for (const Counter& c : counters) *c.field = 3;
    s->拼多多商品是否随机 = true;
    computer->是否扣除自遗忘题量 = false;
    ads->是否显示回体力广告按钮 = false;
    Update();
    for (const Counter& c : counters) EXPECT_EQ(*c.field, 0) << c.name;
    EXPECT_FALSE(s->拼多多商品是否随机);
    EXPECT_TRUE(computer->是否扣除自遗忘题量);
    EXPECT_TRUE(ads->是否显示回体力广告按钮);
}

TEST_F(RoundCounterUpdateTest, CountdownsGoDownOneWithoutFloor) {
    const std::vector<Counter> countdowns = {
        {"考公报名持续时间和笔试回合数", &computer->考公报名持续时间和笔试回合数},
        {"出成绩时间", &computer->出成绩时间},
        {"面试出成绩时间", &computer->面试出成绩时间},
        {"入职时间", &computer->入职时间},
        {"辞退计时", &computer->辞退计时},
        {"面试时间", &computer->面试时间},
        {"小花表白失败后冷却", &relation->小花表白失败后冷却},
        {"艾薇表白失败后冷却", &relation->艾薇表白失败后冷却},
        {"何同学死党成失败后冷却", &relation->何同学死党成失败后冷却},
        {"林婉静表白失败后冷却", &relation->林婉静表白失败后冷却},
    };
    // Zero is no stop here: 5 becomes 4, 0 becomes -1 and -7 becomes -8. Code that reads these
    // fields has to expect negative values.
    for (int start : {5, 0, -7}) {
        for (const Counter& c : countdowns) *c.field = start;
        Update();
        for (const Counter& c : countdowns) EXPECT_EQ(*c.field, start - 1) << c.name << " from " << start;
    }
}

TEST_F(RoundCounterUpdateTest, FlooredCountdownsStopAtZero) {
    struct Case {
        int sprain, membership, sprainAfter, membershipAfter;
    };
    // The two differ below zero. The first is lowered whenever it is not zero, so -1 goes on to
    // -2; the second only while positive, so -1 stays.
    const Case cases[] = {{2, 2, 1, 1}, {1, 1, 0, 0}, {0, 0, 0, 0}, {-1, -1, -2, -1}};
    for (const Case& c : cases) {
        s->跑步崴脚 = c.sprain;
        computer->会员持续时间 = c.membership;
        Update();
        EXPECT_EQ(s->跑步崴脚, c.sprainAfter) << "sprain " << c.sprain;
        EXPECT_EQ(computer->会员持续时间, c.membershipAfter) << "membership " << c.membership;
    }
}

TEST_F(RoundCounterUpdateTest, InterviewCountdownOpensExamSignUpCooldown) {
    struct Case {
        int interview, cooldownAfter;
    };
    // The cooldown counts up once the interview is three rounds away or past.
    const Case cases[] = {{5, 10}, {4, 11}, {3, 11}, {0, 11}};
    // The interview time drops in the same update. From 4 it reaches 3 and the cooldown goes from
    // 10 to 11; from 5 it reaches 4 and the cooldown stays at 10.
    for (const Case& c : cases) {
        computer->面试时间 = c.interview;
        computer->考公报名冷却回合数 = 10;
        Update();
        EXPECT_EQ(computer->考公报名冷却回合数, c.cooldownAfter) << "interview " << c.interview;
    }
}

TEST_F(RoundCounterUpdateTest, PromotionBubbleCycleWhileEmployed) {
    struct Case {
        int count, employed, after;
    };
    // While employed the count runs down from 0 to -4 and then returns to 0 where -5 would come.
    // Without a job there is no reset, and -4 goes on to -5 and -6. The promotion result is asked
    // for in both situations.
    const Case cases[] = {{0, 1, -1}, {-3, 1, -4}, {-4, 1, 0}, {-4, 0, -5}, {-5, 0, -6}};
    for (const Case& c : cases) {
        s->展示升职气泡的回合计数 = c.count;
        computer->判断你是否已入职的变量 = c.employed;
        calls.clear();
        Update();
        EXPECT_EQ(s->展示升职气泡的回合计数, c.after) << c.count << " employed " << c.employed;
        EXPECT_TRUE(Called("ComputerPanelManager.申请升职结果"));
    }
}

TEST_F(RoundCounterUpdateTest, SwornFriendshipTargetDropsOnlyAboveOneHundredThousand) {
    // One drop is 1000 and may land below the limit: 100500 becomes 99500 and then stays. Exactly
    // 100000 does not drop, so the comparison is strict.
    relation->何同学患难之交所需金钱 = 100500;
    Update();
    EXPECT_EQ(relation->何同学患难之交所需金钱, 99500);
    Update();
    EXPECT_EQ(relation->何同学患难之交所需金钱, 99500);
    relation->何同学患难之交所需金钱 = 100000;
    Update();
    EXPECT_EQ(relation->何同学患难之交所需金钱, 100000);
}

TEST_F(RoundCounterUpdateTest, StayingHomeTenRoundsAdvancesAchievement) {
    struct Case {
        int before;
        bool advances;
    };
    // Progress is reported once the raised count is 10 or more: 8 becomes 9 and reports nothing, 9
    // becomes 10 and does. The count is not reset, so 12 becomes 13 and reports again.
    const Case cases[] = {{0, false}, {8, false}, {9, true}, {12, true}};
    for (const Case& c : cases) {
        maps->连续宅家次数 = c.before;
        calls.clear();
        Update();
        EXPECT_EQ(maps->连续宅家次数, c.before + 1);
        EXPECT_EQ(Called("AchievementManagement.修改成就进度并检查是否达成成就(29)"), c.advances) << c.before;
    }
}

TEST_F(RoundCounterUpdateTest, LotteryIsDrawnAfterWinningsClearAndTicketsRestock) {
    // All five items start sold out. The last one is the control: the restock sets the four
    // tickets to 1 and must leave it at 0.
    for (const char* t : {"50注彩票", "200注彩票", "1000注彩票", "10000注彩票", "有机复合肥"}) {
        物品和商品信息类 item;
        item.物品名称 = t;
        item.商店数量 = 0;
        items->物品和商品信息类ListT.push_back(item);
    }
    commodity->你本期中奖金额 = 800;
    Update();
    EXPECT_EQ(commodity->你本期中奖金额, 0);
    EXPECT_EQ(calls.front(), "CommodityManager.彩票开奖");
    for (const char* t : {"50注彩票", "200注彩票", "1000注彩票", "10000注彩票"})
        EXPECT_EQ(items->根据物品名字找到数据类中的数据(t)->商店数量, 1) << t;
    EXPECT_EQ(items->根据物品名字找到数据类中的数据("有机复合肥")->商店数量, 0);
}

// Draw order: the online-shop offer (1..9), then the harvest, treatment and scrap offers (1..10 each).
TEST_F(RoundCounterUpdateTest, AdOffersAtTheirBoundaryDraws) {
    struct Case {
        const char* what;
        double shopDraw, harvestDraw, treatmentDraw, scrapDraw;
        bool shopBefore;
        int doctorVisits;
        bool shop;
        const char* harvest;
        const char* treatment;
        bool scrap;
    };
    // Hits run up to 6 for the shop, 7 for the harvest, 3 for the treatment and 9 for scrap; one
    // more is a miss. A miss switches the last three off but leaves the shop offer as it was. With
    // no doctor visits the treatment is offered even on a 10.
    const Case cases[] = {
        {"low draws", 1, 1, 1, 1, false, 1, true, "是", "是", true},
        {"at the edges", 6, 7, 3, 9, false, 1, true, "是", "是", true},
        {"just past the edges", 7, 8, 4, 10, false, 1, false, "否", "否", false},
        {"shop offer kept on a miss", 9, 10, 10, 10, true, 1, true, "否", "否", false},
        {"never treated always gets the offer", 9, 10, 10, 10, false, 0, false, "否", "是", false},
    };
    for (const Case& c : cases) {
        ads->是否显示拼多多广告按钮 = c.shopBefore;
        s->看医生次数 = c.doctorVisits;
        Update({c.shopDraw, c.harvestDraw, c.treatmentDraw, c.scrapDraw});
        // Nothing left over means all four draws were taken, also when the treatment offer is
        // certain. Skipping one would hand its number to the next offer.
        EXPECT_EQ(engine::Random::ScriptedLeft(), 0u) << c.what;
        EXPECT_EQ(ads->是否显示拼多多广告按钮, c.shop) << c.what;
        EXPECT_EQ(ads->是否双倍收获作物, c.harvest) << c.what;
        EXPECT_EQ(ads->是否免治疗费, c.treatment) << c.what;
        EXPECT_EQ(ads->是否显示垃圾回收站广告按钮, c.scrap) << c.what;
    }
}

TEST_F(RoundCounterUpdateTest, LeaseCountdowns) {
    struct Case {
        const char* what;
        int farm, studioLease;
        int farmAfter, studioAfter;
        std::vector<std::string> steps;
    };
    // A running farm lease traces its return step with 4, 2 and 1 left, not only when it ends,
    // while the studio's return step appears just when 1 becomes 0. The warnings depend on the
    // value after the decrement, 3 for the farm and 5 for the studio; 1 or 8 left gives none. A
    // lease at 0 stays there and traces nothing.
    const Case cases[] = {
        {"nothing leased", 0, 0, 0, 0, {}},
        {"farm at three rounds left",
         4,
         0,
         3,
         0,
         {"DialogManager.Showdialogrow_R(1036001)", "PlantingManager.土地4月租到期自动退租"}},
        {"farm ends", 1, 0, 0, 0, {"PlantingManager.土地4月租到期自动退租"}},
        {"studio at five rounds left",
         0,
         6,
         0,
         5,
         {"DialogManager.Showdialogrow_R(1036001)", "TaskManager.创建任务(43)"}},
        {"studio ends", 0, 1, 0, 0, {"UiWorkingRoomManager.工作室到期自动退租"}},
        {"studio midway", 0, 9, 0, 8, {}},
        {"both", 2, 2, 1, 1, {"PlantingManager.土地4月租到期自动退租"}},
    };
    for (const Case& c : cases) {
        planting->土地4租期回合数 = c.farm;
        studio->工作室租期 = c.studioLease;
        calls.clear();
        rm->租期每日更新();
        EXPECT_EQ(planting->土地4租期回合数, c.farmAfter) << c.what;
        EXPECT_EQ(studio->工作室租期, c.studioAfter) << c.what;
        // Comparing the whole list also checks the order and that no extra step ran.
        EXPECT_EQ(calls, c.steps) << c.what;
    }
}

TEST_F(RoundCounterUpdateTest, GrowingCropsRemindOncePerKind) {
    auto plot = [](const char* name, int selfGrowth, int progress) {
        土地和作物信息数据类 p;
        p.土地游戏物体名称 = name;
        p.作物自成长索引 = selfGrowth;
        p.种植进度 = progress;
        return p;
    };
    struct Case {
        const char* what;
        std::vector<土地和作物信息数据类> plots;
        std::vector<std::string> steps;
    };
    // A growth index of 999 marks a plot with no crop. A planted crop reminds while its progress
    // is below 99, so 98 does and 99 does not. Plots 1 and 2 share note 1 and task 28, traced once
    // for both; plot 4 has note 991 and task 29. The growth step comes first in every case, even
    // with nothing planted.
    const Case cases[] = {
        {"no crops",
         {plot("NPC_Planting1", 999, 0), plot("NPC_Planting4", 999, 0)},
         {"PlantingManager.CropSelfGrowth"}},
        {"ripe crop does not remind", {plot("NPC_Planting1", 1, 99)}, {"PlantingManager.CropSelfGrowth"}},
        {"two hometown crops, one reminder",
         {plot("NPC_Planting1", 1, 98), plot("NPC_Planting2", 1, 10)},
         {"PlantingManager.CropSelfGrowth", "PhoneManager.CreateNotes(1)", "TaskManager.创建任务(28)"}},
        {"big farmland",
         {plot("NPC_Planting4", 1, 0)},
         {"PlantingManager.CropSelfGrowth", "PhoneManager.CreateNotes(991)", "TaskManager.创建任务(29)"}},
    };
    for (const Case& c : cases) {
        planting->土地和作物信息数据类ListT = c.plots;
        calls.clear();
        rm->AllCropSelfGrowth();
        EXPECT_EQ(calls, c.steps) << c.what;
    }
}

}  // namespace
