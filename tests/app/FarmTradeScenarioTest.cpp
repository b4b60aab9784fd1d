#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "HostScenario.h"
#include "StoryTalk.h"
#include "app/Session.h"
#include "engine/Engine.h"
#include "game/farm_trade/BackPackManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/CommodityManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/farm_trade/PlantingManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The storehouse, its detail popup and the scrap lying about the town, as a player meets them
// from a new game.
class FarmTradeScenarioTest : public HostScenario {
protected:
    FarmTradeScenarioTest() : HostScenario("county-town-farm", 5) {}
    void SetUp() override {
        HostScenario::SetUp();
        Start();
    }
    // Touches a thing, and presses `option` once it is offered (after the options' short delay).
    std::string TouchAndPress(const std::string& thing, const std::string& option) {
        const std::string s = Do("t " + thing);
        if (s.find(option) == std::string::npos) {
            ADD_FAILURE() << thing << " 没有选项 " << option << "\n" << s;
            return s;
        }
        Do("w 0.5");
        return Do("p " + option);
    }
    // Reads talk rows and closes the event card and the value-change window.
    std::string CloseAll(std::string s) {
        for (int i = 0; i < 30; ++i) {
            std::smatch next;
            if (story_talk::AnswerStoryChats(*session_) > 0) s = session_->Screen();
            if (Has(s, "点击屏幕跳过"))
                s = Do("w 1");  // let the line finish typing
            else if (Has(s, "点击继续") && std::regex_search(s, next, std::regex("\\[([0-9]+)\\] (继续|（按钮）)")))
                s = Do("p " + next[1].str());  // the talk window's continue area
            else if (Has(s, "确定"))
                s = Do("p 确定");
            else if (Has(s, "点击任意位置关闭") || Has(s, "概率事件"))
                s = Do("p 1");
            else if (Has(s, "体力快见底了") || Has(s, "身体快撑不住了"))
                s = Do("w 3");  // the tiredness hints go by themselves
            else
                break;
            s = Do("w 1.2");
        }
        return s;
    }
};

TEST_F(FarmTradeScenarioTest, BackpackDetailsAndScrapOnTheMarketFromANewGame) {
    std::string s = NewGame();
    // Prices were rolled in the first frame.
    EXPECT_EQ(CommodityManager::Instance()->是否更新商品价格, 0);

    s = Do("p 背包");
    ASSERT_TRUE(Has(s, "1 粮食作物种子")) << s;
    s = Do("p 粮食作物种子");
    EXPECT_TRUE(Has(s, "民以食为天")) << s;
    EXPECT_TRUE(Has(s, "收起")) << s;
    EXPECT_TRUE(BackPackManager::Instance()->GoodsDetailed->activeSelf());
    s = Do("p 收起");
    EXPECT_FALSE(Has(s, "民以食为天")) << s;
    s = Do("p 关闭");
    EXPECT_FALSE(Has(s, "粮食作物种子")) << s;

    s = Do("t 门");
    s = Do("p 菜市场");
    ASSERT_TRUE(MapsSwitchManager::Instance()->Market->activeSelf());
    const int pickups = Count(s, "地上的废品");
    EXPECT_GE(pickups, 3) << s;
    EXPECT_LE(pickups, 5) << s;
}

// The home plot through a whole crop over five days: reclaim on two days, sow, maintain on the
// three days after, harvest. The old house opens with the story and the first tools come with
// the farm-site people; the scenario gives both as those would.
TEST_F(FarmTradeScenarioTest, TheHomePlotFromReclaimToHarvest) {
    std::string s = NewGame();
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    maps->判断旧宅地图是否激活的值 = 1;
    maps->旧宅地图激活();
    A2_SceneObjectManager::Instance()->农具级别 = 1;
    PlantingManager* farm = PlantingManager::Instance();
    auto plot = [farm] { return *farm->找到土地("NPC_Planting1"); };
    auto travel = [&](const char* place) {
        s = Do("t 门");
        s = Do(std::string("p ") + place);
        s = CloseAll(s);
    };
    auto sleep = [&] {
        travel("家");
        ASSERT_TRUE(maps->Home->activeSelf()) << s;
        s = Do("t 床");
        s = Do("w 0.5");
        s = Do("p 睡觉");
        s = Do("p 下一步");
        s = Do("p 进入下一回合");
        s = CloseAll(s);
    };
    // Touches the plot and presses the option whose title begins with `option`.
    auto work = [&](const char* option) {
        s = Do("t 老宅旁的自留地");
        ASSERT_TRUE(Has(s, option)) << s;
        s = Do("w 0.5");
        s = Do(std::string("p ") + option);
        s = CloseAll(s);
    };

    for (int day = 0; day < 2; ++day) {
        travel("老家旧宅");
        ASSERT_TRUE(maps->Hometown->activeSelf()) << s;
        work("开垦土地");
        if (day == 0) sleep();
    }
    EXPECT_EQ(plot().土地阶段, "开垦完成");
    work("播种: 蔬菜");
    EXPECT_EQ(plot().已种植作物, "蔬菜");
    s = Do("t 老宅旁的自留地");
    EXPECT_TRUE(Has(s, "不需要维护")) << s;
    // The option counts down to the next maintenance.
    EXPECT_TRUE(Has(s, "距离下次维护时间:")) << s;
    EXPECT_TRUE(Has(s, "1回合")) << s;
    s = Do("w 0.5");
    s = Do("p 不需要维护");
    s = Do("p 关闭");
    sleep();

    // Each night the crop becomes due; three maintenances ripen the vegetables.
    for (int day = 0; day < 3; ++day) {
        SCOPED_TRACE(day);
        travel("老家旧宅");
        engine::Random::Script({0, 1});  // the option's pick, then no card
        work("普通维护");
        engine::Random::ClearScript();
        if (day < 2) sleep();
    }
    EXPECT_EQ(plot().种植进度, 99);
    work("收获作物");
    EXPECT_EQ(plot().已种植作物, "无");
    EXPECT_GE(ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据("应季蔬菜")->物品数量, 35);
}

// The big farmland: the notice board's lease, sowing with the machinery, the leased board's
// extension. The map button opens with the story's event 8 and the cash for a lease comes from
// play; the scenario gives both as those would.
TEST_F(FarmTradeScenarioTest, TheBigFarmlandLeaseFromTheNoticeBoard) {
    std::string s = NewGame();
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    maps->大农田是否解锁 = true;
    ValueManager::Instance()->currentA1Value = 100000;
    PlantingManager* farm = PlantingManager::Instance();

    s = Do("t 门");
    s = CloseAll(Do("p 大农田"));
    ASSERT_TRUE(maps->BigFarmland->activeSelf()) << s;
    s = Do("t 大农田告示板");
    s = CloseAll(s);
    ASSERT_TRUE(Has(s, "确认承租，选择租期")) << s;
    EXPECT_TRUE(Open("Panel_ActiveBigFarmland")) << s;
    s = Do("p 确认承租");
    s = Do("p 租3个月");
    s = CloseAll(s);
    EXPECT_EQ(farm->土地4是否已租用, 1);
    EXPECT_EQ(farm->土地4租期回合数, 30);
    EXPECT_TRUE(Has(s, "大农田告示板（已承租）")) << s;

    s = CloseAll(TouchAndPress("大农田的地", "播种: 粮食作物"));
    EXPECT_EQ(farm->找到土地("NPC_Planting4")->已种植作物, "粮食作物");

    s = TouchAndPress("已承租", "续租");
    ASSERT_TRUE(Has(s, "确认续租")) << s;
    s = CloseAll(Do("p 确认续租"));
    EXPECT_EQ(farm->土地4租期回合数, 60);
    EXPECT_EQ(farm->P4_FarmlandRentMoney, 20000);
}

// The farm site: the old house renovated, its storehouse and the tools sign, the grain buyer;
// at the leased big farmland the big storehouse and the two upgrade posts. The old house and the
// big farmland open with the story, and the cash comes from play; the scenario gives them.
TEST_F(FarmTradeScenarioTest, TheFarmSitePeople) {
    std::string s = NewGame();
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    maps->判断旧宅地图是否激活的值 = 1;
    maps->旧宅地图激活();
    maps->大农田是否解锁 = true;
    ValueManager::Instance()->currentA1Value = 200000;
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();

    s = Do("t 门");
    s = CloseAll(Do("p 老家旧宅"));
    s = CloseAll(Do("t 老宅"));
    ASSERT_TRUE(Has(s, "改造旧宅")) << s;
    s = Do("w 0.5");
    s = CloseAll(Do("p 改造旧宅"));
    EXPECT_TRUE(store->是否已改造旧宅);
    EXPECT_EQ(store->农具级别, 1);
    ASSERT_TRUE(Has(s, "临时仓库")) << s;
    EXPECT_TRUE(Has(s, "老宅前的田")) << s;

    // The two fields by the house are for rent.
    PlantingManager* farm = PlantingManager::Instance();
    for (const char* field : {"老宅前的田", "老宅东边的田"}) {
        s = CloseAll(Do(std::string("t ") + field));
        ASSERT_TRUE(Open("Panel_ActiveFarmland")) << s;
        EXPECT_TRUE(Has(s, "立即支付首月租金")) << s;
        s = CloseAll(Do("p 确认租用"));
        EXPECT_FALSE(Open("Panel_ActiveFarmland")) << s;
    }
    EXPECT_EQ(farm->土地2是否已租用, 1);
    EXPECT_EQ(farm->土地3是否已租用, 1);

    s = Do("t 临时仓库");
    ASSERT_TRUE(Has(s, "改造扩容")) << s;
    s = Do("w 0.5");
    s = Do("p 临时仓库");
    EXPECT_TRUE(Ui_Manager::Instance()->WINDOWS_5_Backpack->activeSelf());
    s = Do("p 关闭");
    s = Do("t 农具牌");
    EXPECT_TRUE(Has(s, "简陋生锈的农具")) << s;
    if (Has(s, "收粮的老板")) {
        s = CloseAll(Do("t 收粮的老板"));
        EXPECT_TRUE(Has(s, "粮食收购商")) << s;
        s = Do("p 关闭");
    }

    s = Do("t 门");
    s = CloseAll(Do("p 大农田"));
    ASSERT_TRUE(maps->BigFarmland->activeSelf()) << s;
    s = CloseAll(Do("t 大农田告示板"));
    s = Do("p 确认承租");
    s = CloseAll(Do("p 租3个月"));
    s = TouchAndPress("大仓库", "大仓库");
    EXPECT_TRUE(Ui_Manager::Instance()->WINDOWS_5_Backpack->activeSelf());
    s = Do("p 关闭");
    s = CloseAll(Do("t 农机站"));
    ASSERT_TRUE(Has(s, "升级农业器械")) << s;
    s = Do("w 0.5");
    s = CloseAll(Do("p 升级农业器械"));
    EXPECT_EQ(store->MechanicalLevel, 1);
    s = CloseAll(TouchAndPress("仓库扩建处", "升级仓库"));
    EXPECT_EQ(store->BackpackLevel, 1);
}

// The lottery window in the phone: after a round with a ticket (bought at the gift shop, whose
// entrance is the town's; the scenario opens its window as the keeper does) the winnings wait
// there to be withdrawn.
TEST_F(FarmTradeScenarioTest, TheLotteryWindowInThePhone) {
    std::string s = NewGame();
    s = Do("p 手机");
    s = Do("p 彩票");
    ASSERT_TRUE(Has(s, "你的未提现金额: 0")) << s;
    s = Do("p 提现");
    EXPECT_TRUE(Has(s, "没有可提现金额")) << s;
    s = Do("p 返回");
    s = Do("p 收起手机");

    ItemAndShopManager::Instance()->打开背包调用的函数("WIN8礼品店");
    CommodityManager::Instance()->整合显示商品购买或出售详情界面(nullptr, "50注彩票", "购买");
    s = Do("w 0.5");
    s = CloseAll(Do("p 购买"));
    EXPECT_EQ(CommodityManager::Instance()->彩票中奖索引, 1);
    CommodityManager::Instance()->可提现金额 = 150;  // as a drawn prize would leave it
    if (Open("WINDOWS_8_Shop")) s = Do("p 关闭");  // the shop lies over the phone
    s = Do("p 手机");
    s = Do("p 彩票");
    ASSERT_TRUE(Has(s, "你的未提现金额: 150")) << s;
    const int cash = ValueManager::Instance()->currentA1Value;
    s = CloseAll(Do("p 提现"));
    EXPECT_EQ(ValueManager::Instance()->currentA1Value, cash + 150);
}

}  // namespace
