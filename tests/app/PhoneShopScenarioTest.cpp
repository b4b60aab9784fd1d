#include <gtest/gtest.h>

#include "StoryTalk.h"
#include "TownScenario.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/ValueManager.h"
#include "game/farm_trade/ItemAndShopManager.h"
#include "game/phone/PhoneManager.h"

namespace {

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The online shop and the takeaway through the host, from a new game: the phone, the shop's home
// page, a good's page, typing and the plus button, paying, the shelf, the takeaway's meal and milk
// tea, then the delivery after a night's sleep with its memo.
class PhoneShopScenarioTest : public TownScenario {
protected:
    PhoneShopScenarioTest() : TownScenario("county-town-phone-shop", 5) {}
    int Seeds() {
        物品和商品信息类* r = ItemAndShopManager::Instance()->根据物品名字找到数据类中的数据("蔬菜作物种子");
        return r ? r->物品数量 : -1;
    }
};

TEST_F(PhoneShopScenarioTest, BuyInTheShopOrderTakeawayAndReceiveNextRound) {
    std::string s = Do("p 新游戏");
    story_talk::ReadThrough(*session_);
    ValueManager* values = ValueManager::Instance();
    A2_SceneObjectManager* world = A2_SceneObjectManager::Instance();
    PhoneManager* phone = PhoneManager::Instance();
    values->currentA1Value = 5000;

    s = Do("p 手机");
    s = Do("p 拼多多");
    ASSERT_TRUE(phone->拼多多首页->activeSelf()) << s;
    EXPECT_TRUE(Has(s, "冰箱")) << s;
    EXPECT_TRUE(Has(s, "800元")) << s;
    EXPECT_TRUE(Has(s, "特价·蔬菜种子")) << s;

    // A good's page: typed too many, the shop says so and keeps one.
    s = Do("p 冰箱");
    ASSERT_TRUE(phone->拼多多商品详情页->activeSelf()) << s;
    EXPECT_TRUE(Has(s, "饮料,还是冰的好喝")) << s;
    s = Do("i 5");
    EXPECT_TRUE(Has(s, "太多了吧")) << s;
    EXPECT_TRUE(Has(s, "［输入框：1］")) << s;
    s = CloseWindows(Do("p 立即购买"));
    EXPECT_EQ(values->currentA1Value, 4200);
    ASSERT_TRUE(Has(s, "付款成功")) << s;
    s = Do("p 继续逛逛");
    EXPECT_TRUE(Has(s, "已持有")) << s;

    // The shelf's seeds, two by the plus button.
    const int seeds = Seeds();
    s = Do("p 特价·蔬菜种子");
    ASSERT_TRUE(Has(s, "没有付出怎么会有回报")) << s;
    s = Do("p +1");
    s = Do("p +1");
    EXPECT_TRUE(Has(s, "［输入框：2］")) << s;
    s = CloseWindows(Do("p 立即购买"));
    EXPECT_EQ(values->currentA1Value, 4200 - 2 * phone->商品("蔬菜作物种子")->价格);
    s = Do("p 继续逛逛");
    s = Do("p Btn_关闭拼多多");
    EXPECT_FALSE(phone->拼多多首页->activeSelf()) << s;

    // The takeaway: a meal and its talk, a milk tea, then a second meal is refused.
    s = Do("p 饿团外卖");
    ASSERT_TRUE(phone->饿团外卖首页->activeSelf()) << s;
    EXPECT_TRUE(Has(s, "经济餐")) << s;
    engine::Random::Script({50});  // no cockroach
    s = CloseWindows(ReadTalk(Do("p 点经济餐")));
    engine::Random::ClearScript();
    EXPECT_EQ(world->Cookingtimes, 1);
    EXPECT_EQ(phone->点外卖次数, 1);
    s = CloseWindows(ReadTalk(Do("p 买爆品奶茶")));
    EXPECT_EQ(world->饿团喝奶茶次数, 1);
    s = Do("p 点网红餐");
    EXPECT_TRUE(Has(s, "已经吃过饭咯,还不饿")) << s;
    s = Do("p Btn_关闭饿团");
    s = Do("p 收起手机");

    // A night's sleep: the goods arrive with their memos.
    s = Do("t 床");
    s = Do("w 0.5");
    s = Do("p 睡觉");
    s = Do("p 下一步");
    s = CloseWindows(Do("p 进入下一回合"));
    EXPECT_EQ(world->是否显示冰箱, 1);
    EXPECT_EQ(Seeds(), seeds + 2);
    EXPECT_TRUE(phone->拼多多购买物品暂存类ListT.empty());
    s = Do("p 手机");
    s = Do("p 备忘录");
    EXPECT_TRUE(Has(s, "冰箱")) << s;
    EXPECT_TRUE(Has(s, "蔬菜作物种子")) << s;
}

}  // namespace
