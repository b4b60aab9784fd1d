#include <functional>

#include "engine/Preferences.h"
#include "game/careers/ComputerPanelManager.h"
#include "game/core/TaskManager.h"
#include "game/core/save_manager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/town/MapsSwitchManager.h"
#include "phone/PhoneShopFixture.h"

namespace {

using engine::GameObject;

class PhoneShopTest : public PhoneShopFixture {
public:
    int& Vehicle() { return MapsSwitchManager::Instance()->载具级别; }
    ComputerPanelManager* Computer() { return ComputerPanelManager::Instance(); }
    void Own(const std::string& key, int owned) { Good(key).拥有数量 = owned; }
    void Fill(const std::string& key) { Good(key).拥有数量 = Good(key).最大拥有数量; }
    int Items(const std::string& name) {
        物品和商品信息类* r = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据(name);
        EXPECT_NE(r, nullptr) << name;
        return r ? r->物品数量 : -1;
    }
    // Opens a good's page, types the quantity and presses buy.
    void Purchase(const std::string& key, int n) {
        phone->刷新拼多多商品详情页信息(key);
        Type(std::to_string(n));
        ASSERT_TRUE(Buy()) << key;
    }
};

// What each good's detail page allows, and what blocks it, from the state that decides it.
TEST_F(PhoneShopTest, DetailPageLimitsAndBlockingTexts) {
    struct Case {
        const char* key;
        std::function<void(PhoneShopTest&)> setUp;
        int most;
        const char* blocked;  // empty: can be bought
    };
    const std::vector<Case> cases = {
        {"动感单车", nullptr, 1, ""},
        {"动感单车", [](PhoneShopTest& t) { t.Fill("动感单车"); }, 1, "持有上限"},
        {"一本通", [](PhoneShopTest& t) { t.Own("一本通", 5); }, 15, ""},
        {"一本通", [](PhoneShopTest& t) { t.Own("一本通", 20); }, 0, "持有上限"},
        {"设计通鉴", [](PhoneShopTest& t) { t.Own("设计通鉴", 3); }, 7, ""},
        {"设计通鉴", [](PhoneShopTest& t) { t.Own("设计通鉴", 11); }, -1, "持有上限"},
        {"考公题视频模拟辅助资料", [](PhoneShopTest& t) { t.Own("考公题视频模拟辅助资料", 2); }, 18, ""},
        {"考公题视频模拟辅助资料", [](PhoneShopTest& t) { t.Fill("考公题视频模拟辅助资料"); }, 0, "持有上限"},
        {"肥料", [](PhoneShopTest& t) { t.Fill("肥料"); }, 9999, ""},
        {"设计师必备高效插件", nullptr, 9999, ""},
        {"自行车", [](PhoneShopTest& t) { t.Vehicle() = 1; }, 1, ""},
        {"自行车", [](PhoneShopTest& t) { t.Vehicle() = 2; }, 1, "已失效"},
        {"自行车", [](PhoneShopTest& t) { t.Fill("自行车"); t.Vehicle() = 2; }, 1, "已失效"},
        {"自行车", [](PhoneShopTest& t) { t.Fill("自行车"); }, 1, "持有上限"},
        {"小电驴", [](PhoneShopTest& t) { t.Vehicle() = 2; }, 1, ""},
        {"小电驴", [](PhoneShopTest& t) { t.Fill("小电驴"); t.Vehicle() = 3; }, 1, "已失效"},
        {"手绘板1", [](PhoneShopTest& t) { t.Fill("手绘板2"); }, 1, "已不需要"},
        {"手绘板1", [](PhoneShopTest& t) { t.Fill("手绘板2"); t.Fill("手绘板1"); }, 1, "持有上限"},
        {"软底跑鞋", [](PhoneShopTest& t) { t.Fill("专业跑鞋"); }, 1, "已不需要"},
        {"软底跑鞋", [](PhoneShopTest& t) { t.Fill("专业跑鞋"); t.Fill("软底跑鞋"); }, 1, "持有上限"},
        {"专业跑鞋", [](PhoneShopTest& t) { t.Fill("软底跑鞋"); }, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " -> " + c.blocked);
        for (const auto& g : phone_shop::Goods()) Own(g.key, 0);
        Vehicle() = 0;
        if (c.setUp) c.setUp(*this);
        phone->购买当前所选商品所需总价 = 77;
        phone->刷新拼多多商品详情页信息(c.key);
        EXPECT_TRUE(phone->拼多多商品详情页->activeSelf());
        EXPECT_EQ(phone->最大购买数量, c.most);
        EXPECT_EQ(phone->当前输入购买数量, 0);
        EXPECT_EQ(phone->当前物品单价, Good(c.key).价格);
        EXPECT_EQ(phone->购买当前所选商品所需总价, 77);  // set by the next quantity change only
        EXPECT_EQ(phone->详情页商品价格->text, std::to_string(Good(c.key).价格));
        EXPECT_EQ(phone->详情页商品名称->text, phone_shop::Find(c.key)->title);
        const bool open = std::string(c.blocked).empty();
        EXPECT_EQ(Field(), open ? "0" : c.blocked);
        EXPECT_EQ(phone->详情页数量输入框文本->interactable, open);
        for (auto* b : {&phone->减少数量按钮, &phone->增加数量按钮, &phone->购买按钮})
            EXPECT_EQ((*b)->interactable, open);
    }
}

TEST_F(PhoneShopTest, DesignBookDescriptionTellsTheComputersValues) {
    Good("设计通鉴").最大拥有数量 = 12;
    phone->刷新拼多多商品详情页信息("设计通鉴");
    const std::string& text = phone->详情页商品介绍->text;
    EXPECT_NE(text.find("最大可持有12本，每本提升2%,每本脑力+20</color>"), std::string::npos) << text;
    phone->刷新拼多多商品详情页信息("手表");
    EXPECT_EQ(phone->详情页商品其他趣味介绍->text, "时间管理大师");
    // A key outside the shop changes nothing.
    phone->当前物品单价 = 5;
    phone->刷新拼多多商品详情页信息("不存在的商品");
    EXPECT_EQ(phone->当前物品单价, 5);
}

// The home page's labels: the price, then "已持有", then the "已失效" rules, later ones winning.
TEST_F(PhoneShopTest, HomePageStateTexts) {
    struct Case {
        std::function<void(PhoneShopTest&)> setUp;
        std::vector<std::pair<const char*, std::string>> labels;
    };
    const std::vector<Case> cases = {
        {nullptr, {{"动感单车", std::to_string(1200) + "元"}, {"肥料", "20元"}}},
        {[](PhoneShopTest& t) { t.Fill("动感单车"); t.Fill("肥料"); t.Fill("设计师必备高效插件"); },
         {{"动感单车", "已持有"}, {"肥料", "20元"}, {"设计师必备高效插件", "1500元"}}},
        {[](PhoneShopTest& t) { t.Own("设计通鉴", 11); }, {{"设计通鉴", "已持有"}}},
        {[](PhoneShopTest& t) { t.Fill("小电驴"); }, {{"自行车", "已失效"}, {"小电驴", "已持有"}}},
        {[](PhoneShopTest& t) { t.Vehicle() = 3; t.Fill("小电驴"); }, {{"自行车", "已失效"}, {"小电驴", "已失效"}}},
        {[](PhoneShopTest& t) { t.Fill("手绘板2"); t.Fill("手绘板1"); }, {{"手绘板1", "已失效"}, {"手绘板2", "已持有"}}},
        {[](PhoneShopTest& t) { t.Fill("专业跑鞋"); }, {{"软底跑鞋", "已失效"}}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        for (const auto& g : phone_shop::Goods()) Own(g.key, 0);
        Vehicle() = 0;
        if (cases[i].setUp) cases[i].setUp(*this);
        phone->刷新拼多多首页商品信息和状态();
        for (const auto& [key, text] : cases[i].labels) EXPECT_EQ(Good(key).价格文本->text, text) << key;
    }
}

// Typed quantities: not a number, negative, zero, too many, exactly the most.
TEST_F(PhoneShopTest, TypedQuantity) {
    struct Case {
        const char* key;
        int owned;
        const char* typed;
        int quantity;
        const char* field;  // null: as typed
        bool tooMany;
    };
    const std::vector<Case> cases = {
        {"动感单车", 0, "abc", 0, nullptr, false}, {"动感单车", 0, "-3", 0, "0", false},
        {"动感单车", 0, "0", 0, nullptr, false},   {"动感单车", 0, "50", 1, "1", true},
        {"一本通", 5, "15", 15, nullptr, false},    {"一本通", 5, "16", 15, "15", true},
        {"肥料", 0, " 12 ", 12, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " typed " + c.typed);
        Own(c.key, c.owned);
        phone->刷新拼多多商品详情页信息(c.key);
        phone->购买当前所选商品所需总价 = -1;
        const int tooManyBefore = ToastCount("太多了吧");
        Type(c.typed);
        EXPECT_EQ(phone->当前输入购买数量, c.quantity);
        EXPECT_EQ(Field(), c.field ? c.field : c.typed);
        EXPECT_EQ(ToastCount("太多了吧") - tooManyBefore, c.tooMany ? 1 : 0);
        // Text that is no number changes nothing else.
        const bool number = std::string(c.typed) != "abc";
        EXPECT_EQ(phone->购买当前所选商品所需总价, number ? c.quantity * Good(c.key).价格 : -1);
    }
    // No number, then buy: asked for a quantity.
    phone->刷新拼多多商品详情页信息("动感单车");
    Type("abc");
    const int cash = values->currentA1Value;
    ASSERT_TRUE(Buy());
    EXPECT_TRUE(ToastShown("请输入购买数量"));
    EXPECT_EQ(values->currentA1Value, cash);
    EXPECT_TRUE(phone->拼多多商品详情页->activeSelf());
}

// The plus and minus buttons, and steps larger than one, never leave [0, most].
TEST_F(PhoneShopTest, QuantityStepsStayWithinLimits) {
    Own("一本通", 17);  // at most 3
    phone->刷新拼多多商品详情页信息("一本通");
    ASSERT_TRUE(phone->增加数量按钮->Press());
    EXPECT_EQ(phone->当前输入购买数量, 1);
    EXPECT_EQ(Field(), "1");
    EXPECT_EQ(phone->购买当前所选商品所需总价, Good("一本通").价格);
    phone->更改购买数量(5);
    EXPECT_EQ(phone->当前输入购买数量, 3);
    EXPECT_EQ(Field(), "3");
    EXPECT_EQ(phone->购买当前所选商品所需总价, 3 * Good("一本通").价格);
    Toasts();
    ASSERT_TRUE(phone->增加数量按钮->Press());
    EXPECT_EQ(phone->当前输入购买数量, 3);
    EXPECT_TRUE(ToastShown("太多了吧"));
    phone->更改购买数量(0);
    EXPECT_EQ(phone->当前输入购买数量, 3);
    phone->更改购买数量(-2);
    EXPECT_EQ(phone->当前输入购买数量, 1);
    phone->更改购买数量(-5);
    EXPECT_EQ(phone->当前输入购买数量, 0);
    EXPECT_EQ(Field(), "0");
    EXPECT_EQ(phone->购买当前所选商品所需总价, 0);
    ASSERT_TRUE(phone->减少数量按钮->Press());
    EXPECT_EQ(phone->当前输入购买数量, 0);
}

// Three exam books with five owned: paid at once, owned at once, brain power and memo next round.
TEST_F(PhoneShopTest, BooksArePaidNowAndDeliveredNextRound) {
    Own("一本通", 5);
    values->currentA1Value = 1000;
    const int brain = values->currentC3Value;
    const std::vector<int> memosBefore = MemoIndices();
    phone->拼多多首页->SetActive(true);
    Purchase("一本通", 3);
    EXPECT_EQ(values->currentA1Value, 1000 - 3 * Good("一本通").价格);
    EXPECT_EQ(Good("一本通").拥有数量, 8);
    EXPECT_FALSE(phone->拼多多商品详情页->activeSelf());
    EXPECT_TRUE(phone->拼多多购买成功页面->activeSelf());
    ASSERT_EQ(phone->拼多多购买物品暂存类ListT.size(), 1u);
    EXPECT_EQ(phone->拼多多购买物品暂存类ListT[0].物品名称, "一本通");
    EXPECT_EQ(phone->拼多多购买物品暂存类ListT[0].物品数量, 3);
    EXPECT_EQ(values->currentC3Value, brain);

    phone->拼多多已购买物品到货();
    EXPECT_EQ(values->currentC3Value, brain + 60);
    EXPECT_EQ(Computer()->一本通生效数量, 3);
    EXPECT_TRUE(phone->拼多多购买物品暂存类ListT.empty());
    std::vector<int> memos = MemoIndices();
    ASSERT_EQ(memos.size(), memosBefore.size() + 1);
    EXPECT_EQ(memos.back(), 3);
}

TEST_F(PhoneShopTest, RefusedWhenShortOfCashAndEqualCashIsEnough) {
    const int price = Good("冰箱").价格;
    values->currentA1Value = price - 1;
    Purchase("冰箱", 1);
    EXPECT_TRUE(ToastShown("好像差点钱"));
    EXPECT_EQ(values->currentA1Value, price - 1);
    EXPECT_EQ(Good("冰箱").拥有数量, 0);
    EXPECT_TRUE(phone->拼多多购买物品暂存类ListT.empty());
    EXPECT_TRUE(phone->拼多多商品详情页->activeSelf());

    values->currentA1Value = price;
    Purchase("冰箱", 1);
    EXPECT_EQ(values->currentA1Value, 0);
    EXPECT_EQ(Good("冰箱").拥有数量, 1);
    phone->刷新拼多多商品详情页信息("冰箱");
    EXPECT_EQ(Field(), "持有上限");
}

// Two fertiliser purchases in a round arrive as one delivery with one memo.
TEST_F(PhoneShopTest, SameGoodTwiceInARoundIsOneDelivery) {
    const int before = Items("有机复合肥");
    const size_t memos = MemoIndices().size();
    Purchase("肥料", 4);
    Purchase("肥料", 6);
    EXPECT_EQ(Good("肥料").拥有数量, 0);  // consumables keep no count
    ASSERT_EQ(phone->拼多多购买物品暂存类ListT.size(), 1u);
    EXPECT_EQ(phone->拼多多购买物品暂存类ListT[0].物品数量, 10);
    phone->拼多多已购买物品到货();
    EXPECT_EQ(Items("有机复合肥"), before + 10);
    EXPECT_EQ(MemoIndices().size(), memos + 1);
}

// Every good's delivery: its effect and its memo.
TEST_F(PhoneShopTest, EveryGoodsDeliveryEffectAndMemo) {
    struct Case {
        const char* key;
        int n;
        std::function<bool(PhoneShopTest&)> delivered;
    };
    A2_SceneObjectManager* w = world;
    const std::vector<Case> cases = {
        {"动感单车", 1, [w](PhoneShopTest&) { return w->是否显示动感单车 == 1; }},
        {"一本通", 2, [](PhoneShopTest& t) { return t.Computer()->一本通生效数量 == 2; }},
        {"自行车", 1, [](PhoneShopTest& t) { return t.Vehicle() == 1; }},
        {"小电驴", 1, [](PhoneShopTest& t) { return t.Vehicle() == 2; }},
        {"设计通鉴", 2, [](PhoneShopTest& t) { return t.Computer()->设计通鉴生效数量 == 2; }},
        {"高配电脑", 1, [](PhoneShopTest& t) { return t.Computer()->电脑级别 == 1; }},
        {"手绘板1", 1, [](PhoneShopTest& t) { return t.Computer()->手绘板级别 == 1; }},
        {"手绘板2", 1, [](PhoneShopTest& t) { return t.Computer()->手绘板级别 == 2; }},
        {"肥料", 3, [](PhoneShopTest& t) { return t.Items("有机复合肥") == 3; }},
        {"煤气灶", 1, [w](PhoneShopTest&) { return w->是否显示煤气灶 == 1; }},
        {"冰箱", 1, [w](PhoneShopTest&) { return w->是否显示冰箱 == 1; }},
        {"专业设计真彩显示器", 1,
         [w](PhoneShopTest& t) {
             ComputerPanelManager* c = t.Computer();
             return c->专业设计真彩显示器是否生效 == 1 && c->专业设计真彩显示器影响系数 == 1.1f &&
                    (!c->win11面板 || c->win11面板->sprite == c->专业设计真彩显示器win11面板) &&
                    (!w->专业设计真彩显示器 || w->专业设计真彩显示器->activeSelf());
         }},
        {"考公题视频模拟辅助资料", 2,
         [](PhoneShopTest& t) { return t.Computer()->考公题视频模拟辅助资料生效数量 == 2; }},
        {"增压花洒", 1, [w](PhoneShopTest&) { return w->是否显示增压花洒 == 1; }},
        {"蔬菜作物种子", 4, [](PhoneShopTest& t) { return t.Items("蔬菜作物种子") == 4; }},
        {"水果作物种子", 4, [](PhoneShopTest& t) { return t.Items("水果作物种子") == 4; }},
        {"粮食作物种子", 4, [](PhoneShopTest& t) { return t.Items("粮食作物种子") == 4; }},
        {"设计师必备高效插件", 2,
         [](PhoneShopTest& t) {
             return t.Computer()->设计师必备高效插件是否生效 == 1 && t.Computer()->设计师必备高效插件生效时间 == 20;
         }},
        {"软底跑鞋", 1, [w](PhoneShopTest&) { return w->跑鞋等级 == 1; }},
        {"专业跑鞋", 1, [w](PhoneShopTest&) { return w->跑鞋等级 == 2; }},
        {"手表", 1, [w](PhoneShopTest&) { return w->手表级别 == 1; }},
    };
    ASSERT_EQ(cases.size(), phone_shop::Goods().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Vehicle() = 0;
        Computer()->手绘板级别 = 0;
        Computer()->设计师必备高效插件生效时间 = 0;
        world->跑鞋等级 = 0;
        for (const char* item : {"有机复合肥", "蔬菜作物种子", "水果作物种子", "粮食作物种子"})
            ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据(item)->物品数量 = 0;
        const int brain = values->currentC3Value;
        ClearMemos();
        const size_t memos = 0;
        phone->Add拼多多购买物品暂存信息(c.key, c.n);
        phone->拼多多已购买物品到货();
        EXPECT_TRUE(c.delivered(*this));
        const phone_shop::Good* good = phone_shop::Find(c.key);
        const bool books = good->delivery == phone_shop::Delivery::Book ||
                           good->delivery == phone_shop::Delivery::DesignBook ||
                           good->delivery == phone_shop::Delivery::ExamVideos;
        EXPECT_EQ(values->currentC3Value, brain + (books ? 20 * c.n : 0));
        const std::vector<int> after = MemoIndices();
        ASSERT_EQ(after.size(), memos + 1);
        EXPECT_EQ(after.back(), good->memo);
        ASSERT_NE(PhoneManager::备忘录文本(good->memo), nullptr);
    }
}

// Vehicles, tablets and shoes end at the better one whichever arrives first; memos in delivery order.
TEST_F(PhoneShopTest, BetterGoodWinsInEitherPurchaseOrder) {
    struct Case {
        const char* first;
        const char* second;
        std::function<int(PhoneShopTest&)> level;
        int expected;
    };
    const std::vector<Case> cases = {
        {"自行车", "小电驴", [](PhoneShopTest& t) { return t.Vehicle(); }, 2},
        {"小电驴", "自行车", [](PhoneShopTest& t) { return t.Vehicle(); }, 2},
        {"手绘板1", "手绘板2", [](PhoneShopTest& t) { return t.Computer()->手绘板级别; }, 2},
        {"手绘板2", "手绘板1", [](PhoneShopTest& t) { return t.Computer()->手绘板级别; }, 2},
        {"软底跑鞋", "专业跑鞋", [](PhoneShopTest& t) { return t.world->跑鞋等级; }, 2},
        {"专业跑鞋", "软底跑鞋", [](PhoneShopTest& t) { return t.world->跑鞋等级; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        Vehicle() = 0;
        Computer()->手绘板级别 = 0;
        world->跑鞋等级 = 0;
        ClearMemos();
        const size_t memos = 0;
        phone->Add拼多多购买物品暂存信息(c.first, 1);
        phone->Add拼多多购买物品暂存信息(c.second, 1);
        phone->拼多多已购买物品到货();
        EXPECT_EQ(c.level(*this), c.expected);
        const std::vector<int> after = MemoIndices();
        ASSERT_EQ(after.size(), memos + 2);
        // The list is walked from its last record.
        EXPECT_EQ(after[memos], phone_shop::Find(c.second)->memo);
        EXPECT_EQ(after[memos + 1], phone_shop::Find(c.first)->memo);
    }
}

// Bought through the pages in one round: the home page already shows the first tablet as outdated.
TEST_F(PhoneShopTest, BothTabletsInOneRound) {
    Purchase("手绘板1", 1);
    Purchase("手绘板2", 1);
    EXPECT_EQ(Good("手绘板1").价格文本->text, "已失效");
    EXPECT_EQ(Good("手绘板2").价格文本->text, "已持有");
    phone->拼多多已购买物品到货();
    EXPECT_EQ(Computer()->手绘板级别, 2);
}

TEST_F(PhoneShopTest, UnknownPendingRecordsStay) {
    phone->拼多多购买物品暂存类ListT = {{"旧版本的商品", 2}, {"冰箱", 1}};
    phone->拼多多已购买物品到货();
    ASSERT_EQ(phone->拼多多购买物品暂存类ListT.size(), 1u);
    EXPECT_EQ(phone->拼多多购买物品暂存类ListT[0].物品名称, "旧版本的商品");
    EXPECT_EQ(world->是否显示冰箱, 1);
}

// The stove advances its task; buying it is what the takeaway's hint asks for.
TEST_F(PhoneShopTest, StoveAdvancesItsTask) {
    TaskManager* tasks = TaskManager::Instance();
    tasks->创建任务("14");
    Seconds(1);
    ASSERT_TRUE(tasks->检测是否在进行指定任务("14"));
    Purchase("煤气灶", 1);
    Seconds(5);
    EXPECT_FALSE(tasks->检测是否在进行指定任务("14"));
}

// The shelf is drawn once a round: two in three shown, the vegetable seeds always.
TEST_F(PhoneShopTest, ShelfDrawnOncePerRound) {
    GameObject* shelf = phone->临时卖场父级.get();
    ASSERT_NE(shelf, nullptr);
    const auto& kids = shelf->children();
    ASSERT_GE(kids.size(), 2u);
    world->拼多多商品是否随机 = false;
    // Drawn from the last child to the first; every draw a 2 hides.
    for (size_t i = 0; i < kids.size(); ++i) engine::Random::PushScripted(2);
    phone->随机刷新商品_纵向();
    EXPECT_TRUE(world->拼多多商品是否随机);
    for (const auto& c : kids) {
        SCOPED_TRACE(c->name);
        EXPECT_EQ(c->activeSelf(), c->name == "纵向商品_蔬菜作物种子");
    }
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);

    // Again in the same round: nothing drawn, nothing changed.
    engine::Random::Script({0, 0, 0, 0, 0, 0});
    phone->随机刷新商品_纵向();
    EXPECT_EQ(engine::Random::ScriptedLeft(), 6u);
    for (const auto& c : kids) EXPECT_EQ(c->activeSelf(), c->name == "纵向商品_蔬菜作物种子");

    // Next round: the last child draws first.
    engine::Random::ClearScript();
    world->拼多多商品是否随机 = false;
    std::vector<double> draws(kids.size(), 0);
    draws.back() = 2;  // the first child
    for (double d : draws) engine::Random::PushScripted(d);
    phone->随机刷新商品_纵向();
    for (size_t i = 0; i < kids.size(); ++i)
        EXPECT_EQ(kids[i]->activeSelf(), i != 0 || kids[i]->name == "纵向商品_蔬菜作物种子") << kids[i]->name;
}

// Owned counts, maxima and pending deliveries are saved under one key per good.
TEST_F(PhoneShopTest, SavedUnderOneKeyPerGood) {
    Own("一本通", 7);
    Good("设计通鉴").最大拥有数量 = 15;
    phone->Add拼多多购买物品暂存信息("手表", 1);
    phone->点外卖次数 = 3;
    save_manager::Instance()->es3存档("data1");
    const auto saved = nlohmann::ordered_json::parse(engine::Preferences::GetString("data1.es3"))["PhoneManager"];
    for (const auto& g : phone_shop::Goods()) {
        EXPECT_TRUE(saved.contains(std::string(g.key) + "拥有数量")) << g.key;
        EXPECT_TRUE(saved.contains(std::string(g.key) + "最大拥有数量")) << g.key;
    }
    EXPECT_EQ(saved["一本通拥有数量"], 7);
    EXPECT_EQ(saved["设计通鉴最大拥有数量"], 15);
    EXPECT_EQ(saved["点外卖次数"], 3);
    ASSERT_EQ(saved["拼多多购买物品暂存类ListT"].size(), 1u);
    EXPECT_EQ(saved["拼多多购买物品暂存类ListT"][0]["物品名称"], "手表");

    Own("一本通", 0);
    phone->拼多多购买物品暂存类ListT.clear();
    engine::SaveFields reader = engine::SaveFields::Reader(saved, "PhoneManager");
    phone->DeclareSavedFields(reader);
    EXPECT_EQ(Good("一本通").拥有数量, 7);
    EXPECT_EQ(phone->拼多多购买物品暂存类ListT.size(), 1u);
}

}  // namespace
