/*
 * Plays the farm plots through their cycle of reclaiming, sowing, maintaining and harvesting, and
 * checks costs, growth, yields, bubbles and saving. A test writes a plot's record directly,
 * touches the plot, presses one of the options offered and lets Settle close what the work opened.
 * Plot 1 stands for the hand-worked plots and depends on the tool level; plot 4 is the big
 * farmland, which needs its lease flag and depends on the machinery level. Random numbers are
 * scripted in the order the game draws them, so an extra draw in the game code shifts the results.
 */
#include <nlohmann/json.hpp>

#include "FarmFixture.h"
#include "engine/Preferences.h"
#include "game/core/RoundManager.h"
#include "game/farm_trade/PlantingManager.h"
#include "game/platform/AD_Manager.h"
#include "game/town/NPC_Manager.h"

namespace {

using engine::GameObject;

class PlotsTest : public FarmFixture {
public:
    void SetUp() override {
        FarmFixture::SetUp();
        farm = PlantingManager::Instance();
        // Level 0 means no tools and refuses the work, so the tests start with the lowest usable
        // level.
        store->农具级别 = 1;
        values->currentA2Value = 100000;
        values->currentA3Value = 100;
        values->currentA4Value = 100;
        Item("有机复合肥").物品数量 = 100;
        for (const char* seed : {"蔬菜作物种子", "水果作物种子", "粮食作物种子"}) Item(seed).物品数量 = 10;
        bag->旧宅仓库上限 = 100000;
        // Has to follow the direct changes to items and limit, so the bag's totals agree with
        // them.
        bag->UpdateBackpackQuantity();
    }
    // Returns the live record, so assigning to Plot(n) replaces the plot's state in the game.
    土地和作物信息数据类& Plot(int n) { return *farm->找到土地("NPC_Planting" + std::to_string(n)); }
    void Reclaimed(int n) {
        Plot(n).开垦进度 = 100;
        Plot(n).土地阶段 = "开垦完成";
    }
    void Sown(int n, const std::string& crop) {
        Reclaimed(n);
        Plot(n).已种植作物 = crop;
        Plot(n).种植进度 = 0;
        // 作物自成长索引 tells whether maintenance is due: 0 is not yet, 1 is due, and 999 marks a plot
        // with no crop.
        Plot(n).作物自成长索引 = 0;
    }
    std::string Title(int i) {
        GameObject* b = NPC_Manager::Instance()->OptionButton(i);
        // A hidden option reads as no title, which lets a test check that a touch offered nothing.
        if (!b || !b->activeInHierarchy()) return "";
        return b->FindChild("TitleText")->GetComponent<engine::Text>()->text;
    }
    // The cost line as the option shows it: stamina first, then the other costs.
    std::string Cost(int i) {
        GameObject* b = NPC_Manager::Instance()->OptionButton(i);
        return b->FindChild("消耗/体力消耗文本")->GetComponent<engine::Text>()->text + "|" +
               b->FindChild("ReduceText")->GetComponent<engine::Text>()->text;
    }
    // Presses option i once its inert start is over.
    void Choose(int i) {
        Seconds(0.45);
        GameObject* b = NPC_Manager::Instance()->OptionButton(i);
        ASSERT_TRUE(b && b->GetComponent<engine::Button>()->Press()) << "option " << i;
        Frames(2);
    }
    // Closes whatever the work left open: talk rows, the event card, the value-change window.
    void Settle() {
        Ui_Manager* ui = Ui_Manager::Instance();
        // Closing one window can open another, so each pass waits, closes one thing and looks
        // again. The event card goes before the talk rows; a pass that closes nothing ends the
        // loop, and 40 passes is the upper bound.
        for (int i = 0; i < 40; ++i) {
            Seconds(1.1);
            if (ui->WINDOWS_14_RandomFeedback && ui->WINDOWS_14_RandomFeedback->activeSelf() && ui->WIN14_CloseBtn &&
                ui->WIN14_CloseBtn->gameObject()->activeInHierarchy()) {
                ui->WIN14_CloseBtn->Press();
                continue;
            }
            if (ui->WINDOWS_1 && ui->WINDOWS_1->activeSelf()) {
                if (GameObject* next = ui->WINDOWS_1->FindChild("Btn_Next"))
                    if (next->GetComponent<engine::Button>()->Press()) continue;
            }
            break;
        }
        NPC_Manager::Instance()->CloseWindow2();
        Ui_Manager::Instance()->Close_WINDOWS_2_Return();
    }
    // One maintenance of a due plot: `option` 1 plain, 2 fertiliser; `card` scripts the draw.
    void Maintain(int n, int option, bool card) {
        // A crop that is not due offers no maintenance, so the round's growth step has to run
        // before the touch.
        farm->CropSelfGrowth();
        // A card draw of 0.0 gives the card and 1.0 gives none.
        engine::Random::Script({0.0, card ? 0.0 : 1.0});  // the option's own pick, then the card draw
        farm->点击土地(n);
        Choose(option);
        engine::Random::ClearScript();
        // The card's growth is added when the card closes, so the plot's growth is final only
        // after this.
        Settle();
    }
    PlantingManager* farm = nullptr;
};

struct RipenCase {
    int plot;
    const char* crop;
    int option;
    bool card;
    int maintenances;
    int growth;
};

TEST_F(PlotsTest, MaintenancesNeededToRipen) {
    // Without the lease flag, touching plot 4 offers no work.
    farm->土地4是否已租用 = 1;
    // On plot 1 a plain maintenance adds 33 to vegetables and 20 to fruit; on plot 4 it adds 50,
    // 25 and, for grain, 11. Fertiliser doubles the step and a card adds one more plain step:
    // fruit with both gains 60 a time, so two make 120. Growth is not capped at 100.
    const RipenCase cases[] = {
        {1, "蔬菜", 1, false, 3, 99},     {1, "水果", 1, false, 5, 100},   {1, "蔬菜", 2, false, 2, 132},
        {1, "蔬菜", 1, true, 2, 132},     {1, "水果", 2, true, 2, 120},    {4, "蔬菜", 1, false, 2, 100},
        {4, "水果", 1, false, 4, 100},    {4, "粮食作物", 1, false, 9, 99}, {4, "粮食作物", 2, false, 5, 110},
    };
    for (const RipenCase& c : cases) {
        SCOPED_TRACE(std::string(c.crop) + " plot " + std::to_string(c.plot));
        Sown(c.plot, c.crop);
        int count = 0;
        // A crop is ripe at 99, not 100, because three steps of 33 stop there. The limit of 20
        // ends the loop if growth stalls.
        while (Plot(c.plot).种植进度 < 99 && count < 20) {
            Maintain(c.plot, c.option, c.card);
            ++count;
        }
        EXPECT_EQ(count, c.maintenances);
        EXPECT_EQ(Plot(c.plot).种植进度, c.growth);
        farm->点击土地(c.plot);
        EXPECT_EQ(Title(1).rfind("收获", 0), 0u) << Title(1);
        Settle();
    }
}

TEST_F(PlotsTest, OneMaintenancePerRoundAndDueCropsWaitWithoutGrowing) {
    Sown(1, "蔬菜");
    farm->点击土地(1);
    EXPECT_EQ(Title(1), "不需要维护");
    Settle();
    farm->CropSelfGrowth();
    // The second growth step leaves the index at 1: missed rounds do not add up, and growth waits
    // for the maintenance.
    farm->CropSelfGrowth();
    EXPECT_EQ(Plot(1).作物自成长索引, 1);
    EXPECT_EQ(Plot(1).种植进度, 0);
    // The empty plot keeps 999, so the growth step does not touch it.
    EXPECT_EQ(Plot(4).作物自成长索引, 999);
}

struct ToolCostCase {
    int level;
    int reclaim, sow, maintain, harvest;
};

TEST_F(PlotsTest, HandWorkCostsFollowTheToolLevel) {
    const ToolCostCase cases[] = {{1, 30, 20, 15, 30}, {2, 24, 15, 12, 25}, {3, 18, 10, 9, 20}};
    for (const ToolCostCase& c : cases) {
        SCOPED_TRACE(c.level);
        store->农具级别 = c.level;
        // The constructor takes name, reclaim progress, stage, crop, growth and due index, so this
        // is untouched land.
        Plot(1) = 土地和作物信息数据类("NPC_Planting1", 0, "待开垦", "无", 0, 999);
        int before = values->currentA2Value;
        farm->点击土地(1);
        // The closing bar is part of the match, so a cost of 30 cannot pass for 300.
        EXPECT_EQ(Cost(1).find("体力-" + std::to_string(c.reclaim) + "|"), 0u) << Cost(1);
        Choose(1);
        Settle();
        EXPECT_EQ(before - values->currentA2Value, c.reclaim);
        // One reclaim gives half the progress, so a second is needed to finish. Its stamina is
        // left out of the sowing check because the starting value is read again afterwards.
        farm->点击土地(1);
        Choose(1);
        Settle();
        EXPECT_EQ(Plot(1).土地阶段, "开垦完成");
        before = values->currentA2Value;
        farm->点击土地(1);
        EXPECT_EQ(Title(1), "播种: 蔬菜\n拥有蔬菜种子:10\n(" + std::string(c.level == 1 ? "简陋生锈的农具" : c.level == 2 ? "泛用铁制农具" : "高级定制农具") + ")");
        Choose(1);
        Settle();
        EXPECT_EQ(before - values->currentA2Value, c.sow);
        EXPECT_EQ(Item("蔬菜作物种子").物品数量, 9);
        // Sowing used one seed; the next level's title check expects 10 again.
        Item("蔬菜作物种子").物品数量 = 10;
        before = values->currentA2Value;
        Maintain(1, 1, false);
        EXPECT_EQ(before - values->currentA2Value, c.maintain);
        // Jumps straight to ripe, so the harvest cost is measured without further maintenance.
        Plot(1).种植进度 = 99;
        before = values->currentA2Value;
        farm->点击土地(1);
        Choose(1);
        Settle();
        EXPECT_EQ(before - values->currentA2Value, c.harvest);
        EXPECT_EQ(Plot(1).已种植作物, "无");
    }
}

TEST_F(PlotsTest, WithoutToolsTheReclaimAsksForThem) {
    store->农具级别 = 0;
    farm->点击土地(1);
    EXPECT_EQ(Title(1), "开垦");
    // The option can still be pressed without tools; the refusal comes from the work itself, with
    // a toast and no progress.
    Choose(1);
    EXPECT_TRUE(ToastShown("缺少农具"));
    EXPECT_EQ(Plot(1).开垦进度, 0);
}

// Costs are written as Cost joins them, stamina before the bar and the rest after it, including
// the trailing space.
struct MachineCase {
    int level;
    const char* sowCost;
    const char* maintainCost;
    const char* harvestCost;
};

TEST_F(PlotsTest, BigFarmlandCostsFollowTheMachinery) {
    farm->土地4是否已租用 = 1;
    const MachineCase cases[] = {{0, "体力-60|心情-10 ", "体力-80|健康-6 心情-15 ", "体力-40|"},
                                 {1, "体力-36|心情-6 ", "体力-50|健康-4 心情-10 ", "体力-25|"},
                                 {2, "体力-12|心情-2 ", "体力-20|健康-2 心情-5 ", "体力-10|"}};
    for (const MachineCase& c : cases) {
        SCOPED_TRACE(c.level);
        store->MechanicalLevel = c.level;
        Item("粮食作物种子").物品数量 = 10;
        // The stage, not the reclaim progress of 0, decides which work is offered, so this plot
        // can be sown at once.
        Plot(4) = 土地和作物信息数据类("NPC_Planting4", 0, "开垦完成", "无", 0, 999);
        farm->点击土地(4);
        EXPECT_EQ(Title(3), "播种: 粮食作物\n拥有粮食作物种子:10\n(机械级别:" + std::to_string(c.level) + ")");
        // Reads the first option although the third is chosen.
        EXPECT_EQ(Cost(1), c.sowCost);
        Choose(3);
        Settle();
        EXPECT_EQ(Plot(4).已种植作物, "粮食作物");
        farm->CropSelfGrowth();
        farm->点击土地(4);
        EXPECT_EQ(Cost(1), c.maintainCost);
        Settle();
        Plot(4).种植进度 = 99;
        farm->点击土地(4);
        EXPECT_EQ(Cost(1), c.harvestCost);
        const int before = Item("满满一袋大米").物品数量;
        Choose(1);
        Settle();
        // The harvest is not scripted here, so only a lower bound is checked.
        EXPECT_GE(Item("满满一袋大米").物品数量 - before, 400);
    }
}

struct YieldCase {
    int talent;
    int coefficient, big;
};

TEST_F(PlotsTest, YieldCoefficientsFollowFarmingTalent) {
    const YieldCase cases[] = {{0, 0, 0}, {1000, 88, 474}, {5000, 331, 1765}, {10000, 479, 2557}};
    for (const YieldCase& c : cases) {
        values->currentB5Value = c.talent;
        // The first number is the base yield of a hand-worked plot and the second that of the big
        // farmland. The talent coefficient is added on top: at talent 1000 they give 50 + 88 = 138
        // and 400 + 474 = 874.
        engine::Random::Script({50, 400});
        farm->CalculateHarvestNum("蔬菜");
        EXPECT_EQ(farm->HarvestCoefficient, c.coefficient) << c.talent;
        EXPECT_EQ(farm->P4_HarvestCoefficient, c.big) << c.talent;
        EXPECT_EQ(farm->HarvestNum, 50 + c.coefficient);
        EXPECT_EQ(farm->P4_HarvestNum, 400 + c.big);
    }
    farm->HarvestNum = 7;
    // With no crop the function leaves the earlier result standing.
    farm->CalculateHarvestNum("无");
    EXPECT_EQ(farm->HarvestNum, 7);
}

struct HarvestCase {
    int yield;
    int roll;
    float multiplier;
    int stored;
};

TEST_F(PlotsTest, HarvestRollsAreTruncated) {
    values->currentB5Value = 0;
    // Rolls 1 and 30 raise the yield by 1.3, rolls 31 and 40 cut it to 0.7, and 41 and 100 leave
    // it alone. The fraction is dropped before the multiplier as well as after: 89 * 1.3 = 115.7
    // becomes 115, then 115 * 1.5 = 172.5 becomes 172, where a single cut at the end would give
    // 173.
    const HarvestCase cases[] = {{89, 30, 1, 115}, {50, 31, 1, 35}, {89, 41, 1, 89},
                                 {89, 1, 1.5f, 172}, {53, 40, 1.5f, 55}, {77, 100, 1.5f, 115}};
    for (const HarvestCase& c : cases) {
        SCOPED_TRACE(c.yield);
        Sown(1, "水果");
        Plot(1).种植进度 = 100;
        Item("应季水果").物品数量 = 0;
        // Both base yields are drawn even for a small plot, so the big farmland's 400 has to sit
        // between the yield and the roll.
        engine::Random::Script({static_cast<double>(c.yield), static_cast<double>(400), static_cast<double>(c.roll)});
        farm->获得收获奖励函数("NPC_Planting1", c.multiplier);
        engine::Random::ClearScript();
        EXPECT_EQ(Item("应季水果").物品数量, c.stored);
        EXPECT_EQ(Plot(1).已种植作物, "无");
        EXPECT_EQ(Plot(1).作物自成长索引, 999);
        Settle();
    }
}

TEST_F(PlotsTest, TheWatchedHarvestBonusIsAppliedOnce) {
    Sown(1, "蔬菜");
    Plot(1).种植进度 = 99;
    AD_Manager* ads = AD_Manager::Instance();
    ads->广告作物收获倍数 = 1.5f;
    // A base of 60 with roll 50, which changes nothing, gives 60 * 1.5 = 90.
    engine::Random::Script({60, 400, 50});
    ads->是否获得双倍作物奖励_土地1 = true;
    // The flag is picked up by the next frame's update, which harvests, clears the flag and saves;
    // the three later frames show that it does not pay again.
    Frames(1);
    engine::Random::ClearScript();
    EXPECT_FALSE(ads->是否获得双倍作物奖励_土地1);
    EXPECT_EQ(Item("应季蔬菜").物品数量, 90);
    Frames(3);
    EXPECT_EQ(Item("应季蔬菜").物品数量, 90);
    const auto saved = nlohmann::ordered_json::parse(engine::Preferences::GetString("data1.es3"));
    EXPECT_EQ(saved["PlantingManager"]["土地和作物信息数据类ListT"][0]["已种植作物"], "无");
}

TEST_F(PlotsTest, AFullWarehouseRefusesTheHarvest) {
    Sown(1, "蔬菜");
    Plot(1).种植进度 = 99;
    bag->旧宅仓库上限 = 40;
    bag->UpdateBackpackQuantity();
    farm->点击土地(1);
    Choose(1);
    EXPECT_TRUE(ToastShown("仓库空间太紧张了，请先整理一下仓库"));
    // The crop stays on the plot, so the harvest can be taken once there is room.
    EXPECT_EQ(Plot(1).已种植作物, "蔬菜");
}

struct DispatchCase {
    const char* stage;
    const char* crop;
    int growth, due;
    const char* title;
};

TEST_F(PlotsTest, TouchOpensTheWorkOfThePlotsStage) {
    // The third and fourth rows differ only in the due index, which decides between maintenance
    // and nothing to do. The last row is ripe and goes to the harvest although it is also due.
    const DispatchCase cases[] = {
        {"待开垦", "无", 0, 999, "开垦土地\n(简陋生锈的农具)"},
        {"开垦完成", "无", 0, 999, "播种: 蔬菜\n拥有蔬菜种子:10\n(简陋生锈的农具)"},
        {"开垦完成", "水果", 40, 1, "普通维护\n(简陋生锈的农具)"},
        {"开垦完成", "水果", 40, 0, "不需要维护"},
        {"开垦完成", "水果", 100, 1, "收获作物\n(简陋生锈的农具)"},
    };
    for (const DispatchCase& c : cases) {
        // The stage is compared as a std::string because comparing two char pointers would compare
        // addresses, not text.
        Plot(1) = 土地和作物信息数据类("NPC_Planting1", c.stage == std::string("待开垦") ? 0 : 100, c.stage, c.crop,
                                      c.growth, c.due);
        farm->点击土地(1);
        EXPECT_EQ(Title(1), c.title);
        Settle();
    }
    // Plots not rented or leased open no work.
    engine::Log::ClearCapture();
    farm->点击土地(4);
    EXPECT_TRUE(ToastShown("你没有使用权,可以去\"告示板\"看看"));
    EXPECT_EQ(Title(1), "");
}

struct BubbleCase {
    const char* stage;
    int reclaim;
    const char* crop;
    int growth, due;
    const char* text;
    const char* picture;
};

TEST_F(PlotsTest, BubblesShowTheStageAndPicture) {
    // The picture's type follows the crop and its last digit the growth: 0 shows the first, 33 the
    // second, 70 and 100 the third.
    const BubbleCase cases[] = {
        {"待开垦", 0, "无", 0, 999, "待开垦", ""},
        {"待开垦", 50, "无", 0, 999, "50%", ""},
        {"开垦完成", 100, "无", 0, 999, "可播种", ""},
        {"开垦完成", 100, "蔬菜", 0, 0, "0%", "P1_PlantingType1_1"},
        {"开垦完成", 100, "蔬菜", 33, 1, "33% <color=red>待维护</color>", "P1_PlantingType1_2"},
        {"开垦完成", 100, "水果", 70, 0, "70%", "P1_PlantingType2_3"},
        {"开垦完成", 100, "水果", 100, 1, "可收获", "P1_PlantingType2_3"},
    };
    GameObject* status = farm->作物1_NPC物体->FindChild("气泡/气泡框/土地气泡/状态");
    ASSERT_NE(status, nullptr);
    for (const BubbleCase& c : cases) {
        // Cleared so that a picture left by the previous row cannot pass for this one.
        farm->ShowPlanting[0]->sprite.clear();
        // Here the stage comes before the reclaim progress, the reverse of the record's
        // constructor.
        farm->TakingBubble_Farmland_UpdateProgress("NPC_Planting1", c.stage, c.reclaim, c.crop, c.growth, c.due);
        EXPECT_EQ(status->GetComponent<engine::Text>()->text, c.text);
        EXPECT_EQ(farm->ShowPlanting[0]->sprite, c.picture) << c.text;
    }
    GameObject* label = farm->作物4_NPC物体->FindChild("气泡/气泡框/土地气泡/未租用");
    farm->TakingBubble_Farmland_UpdateProgress("NPC_Planting4", "开垦完成", 0, "无", 0, 999);
    EXPECT_TRUE(label->activeSelf());
    farm->土地4是否已租用 = 1;
    farm->TakingBubble_Farmland_UpdateProgress("NPC_Planting4", "开垦完成", 0, "无", 0, 999);
    EXPECT_FALSE(label->activeSelf());
}

// The card's growth comes when the card closes; that close saves again, so a reload right after
// keeps it.
TEST_F(PlotsTest, TheCardsGrowthIsSavedWhenTheCardCloses) {
    Sown(1, "蔬菜");
    farm->CropSelfGrowth();
    // The first 0 is the option's pick and the second draws the card.
    engine::Random::Script({0, 0});
    farm->点击土地(1);
    Choose(1);
    engine::Random::ClearScript();
    // Parses the stored save again at each call, so it shows what a reload would find and not the
    // live plot.
    auto savedGrowth = [] {
        const auto saved = nlohmann::ordered_json::parse(engine::Preferences::GetString("data1.es3"));
        return saved["PlantingManager"]["土地和作物信息数据类ListT"][0]["种植进度"].get<int>();
    };
    EXPECT_EQ(savedGrowth(), 0);
    Settle();
    // 33 from the maintenance and 33 from the card.
    EXPECT_EQ(Plot(1).种植进度, 66);
    EXPECT_EQ(savedGrowth(), 66);
}

}  // namespace
