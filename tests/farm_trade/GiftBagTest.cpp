#include "FarmFixture.h"
#include "game/farm_trade/GiftBackpackManager.h"
#include "game/story/DialogManager.h"
#include "game/story/WIN6_And_Relation_Manager.h"

namespace {

// The gift bag as the relation panel opens it: the receiver chosen, the bag open, an entry
// touched, the give button pressed.
class GiftBagTest : public FarmFixture {
public:
    void SetUp() override {
        FarmFixture::SetUp();
        gifts = GiftBackpackManager::Instance();
        rel = WIN6_And_Relation_Manager::Instance();
        dm = DialogManager::Instance();
        values->AiweiFavorability = 20;
        values->XiaohuaFavorability = 20;
        values->HetongxueFavorability = 20;
    }
    // Chooses the receiver as the relation panel's gift button does and opens the bag.
    void OpenFor(int receiver) {
        gifts->ReceivingGiftPersonIndex = receiver;
        OpenShop("WIN13");
        ASSERT_TRUE(Ui_Manager::Instance()->WINDOWS_13_GiftBackpack->activeSelf());
    }
    engine::GameObject* GiftEntry(const std::string& name) { return EntryOf(items->礼物物品父物体.get(), name, {0, 0}); }
    void Touch(const std::string& name) {
        engine::GameObject* e = GiftEntry(name);
        ASSERT_NE(e, nullptr) << name << " 不在礼物背包里";
        ASSERT_TRUE(e->GetComponent<engine::Button>()->Press());
        ASSERT_TRUE(gifts->GiftsDetailed->activeSelf());
    }
    bool Give() { return Press(gifts->GiftBtn); }
    bool Showing(int row) const {
        const DialogManager::Row* r = dm->FindRow(row);
        return dm->TalkWindow() && dm->TalkWindow()->activeSelf() && r && r->cells.size() > 2 &&
               dm->WINDOWS1_DialogText && dm->WINDOWS1_DialogText->text == DialogManager::RewriteMarkup(r->cells[2]);
    }

    GiftBackpackManager* gifts = nullptr;
    WIN6_And_Relation_Manager* rel = nullptr;
    DialogManager* dm = nullptr;
};

struct MatchCase {
    int receiver;
    const char* item;
    int WIN6_And_Relation_Manager::*daily;
    int ValueManager::*favour;
    int gain;
    int row;
};

TEST_F(GiftBagTest, EachCharacterGetsTheItemsEntryForThem) {
    using W = WIN6_And_Relation_Manager;
    using V = ValueManager;
    const MatchCase cases[] = {
        {1, "可爱美术公仔", &W::AiweiDailyGiftTimes, &V::AiweiFavorability, 3, 99},
        {2, "可爱美术公仔", &W::XiaohuaDailyGiftTimes, &V::XiaohuaFavorability, 2, 111},
        {3, "可爱美术公仔", &W::HetongxueDailyGiftTimes, &V::HetongxueFavorability, 1, 119},
        {2, "新疆极品特制蜜糖", &W::XiaohuaDailyGiftTimes, &V::XiaohuaFavorability, 3, 108},
        {3, "热门游戏卡带", &W::HetongxueDailyGiftTimes, &V::HetongxueFavorability, 3, 115},
        {1, "手工花篮", &W::AiweiDailyGiftTimes, &V::AiweiFavorability, 2, 102},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.receiver) + c.item);
        rel->AiweiDailyGiftTimes = rel->XiaohuaDailyGiftTimes = rel->HetongxueDailyGiftTimes = 0;
        Item(c.item).物品数量 = 2;
        const int aiwei = values->AiweiFavorability, xiaohua = values->XiaohuaFavorability,
                  hetongxue = values->HetongxueFavorability;
        OpenFor(c.receiver);
        Touch(c.item);
        EXPECT_EQ(gifts->GiftsNameText->text, c.item);
        ASSERT_TRUE(Give());
        EXPECT_EQ(Item(c.item).物品数量, 1);
        EXPECT_EQ(rel->*c.daily, 1);
        EXPECT_EQ(values->AiweiFavorability - aiwei + values->XiaohuaFavorability - xiaohua +
                      values->HetongxueFavorability - hetongxue,
                  c.gain);
        EXPECT_EQ(values->*c.favour, 20 + c.gain);
        EXPECT_TRUE(Showing(c.row));
        EXPECT_TRUE(gifts->GiftsDetailed->activeSelf());  // the panel stays open
        for (int i = 0; i < 10 && dm->TalkWindow()->activeSelf(); ++i) {
            Seconds(3);
            dm->Next->Press();
        }
        values->AiweiFavorability = values->XiaohuaFavorability = values->HetongxueFavorability = 20;
    }
}

// The give button stays live while the panel is open: a second press is refused, whether the
// day's gift is given or none is left, and changes nothing.
TEST_F(GiftBagTest, ARepeatedPressIsRefused) {
    Item("经典文学书籍礼盒").物品数量 = 3;
    OpenFor(3);
    Touch("经典文学书籍礼盒");
    ASSERT_TRUE(Give());
    EXPECT_EQ(values->HetongxueFavorability, 22);
    ASSERT_TRUE(Give());
    EXPECT_TRUE(ToastShown("频繁送礼会被当成负担吧"));
    EXPECT_EQ(values->HetongxueFavorability, 22);
    EXPECT_EQ(Item("经典文学书籍礼盒").物品数量, 2);
    EXPECT_EQ(rel->HetongxueDailyGiftTimes, 1);

    // A new day, but the last one already went out.
    rel->HetongxueDailyGiftTimes = 0;
    Item("经典文学书籍礼盒").物品数量 = 0;
    ASSERT_TRUE(Give());
    EXPECT_TRUE(ToastShown("这份礼物已经送出去了"));
    EXPECT_EQ(Item("经典文学书籍礼盒").物品数量, 0);
    EXPECT_EQ(values->HetongxueFavorability, 22);
    EXPECT_EQ(rel->HetongxueDailyGiftTimes, 0);

    // The relation panel refuses the next gift to him that day.
    rel->HetongxueDailyGiftTimes = 1;
    rel->OnGift("何同学");
    EXPECT_TRUE(ToastShown("频繁送礼会被当成负担吧"));
}

// Entries are matched by receiver; malformed ones are skipped; with two records of one name the
// last is shown and given; an item with nothing for the receiver stays in the bag.
TEST_F(GiftBagTest, EntriesAreMatchedByReceiverAndTheLastRecordOfANameWins) {
    物品和商品信息类 gift = Item("手工花篮");
    gift.物品名称 = "木雕小鸟";
    gift.物品描述 = "第一份";
    gift.物品数量 = 0;
    gift.礼物效果 = "1:AiweiF:9:99;";
    items->物品和商品信息类ListT.push_back(gift);
    gift.物品描述 = "第二份";
    gift.物品数量 = 2;
    gift.礼物效果 = "x:AiweiF:3:99;;1:AiweiF;2:XiaohuaF:4:111;1:AiweiF:5:102;";
    items->物品和商品信息类ListT.push_back(gift);

    OpenFor(2);
    Touch("木雕小鸟");
    EXPECT_EQ(gifts->DetailText->text, "第二份");
    ASSERT_TRUE(Give());
    EXPECT_EQ(values->XiaohuaFavorability, 24);
    EXPECT_EQ(values->AiweiFavorability, 20);
    EXPECT_TRUE(Showing(111));
    EXPECT_EQ(items->物品和商品信息类ListT.back().物品数量, 1);

    // Nobody's entry for 林婉静 here: the button does nothing.
    gifts->ReceivingGiftPersonIndex = 4;
    ASSERT_TRUE(Give());
    EXPECT_EQ(items->物品和商品信息类ListT.back().物品数量, 1);
}

TEST_F(GiftBagTest, FixedSlotsKeepTheirCountsAboveZeroAndGiveAtTheChainsEnd) {
    gifts->Gifts_Number_Change(0, -1);
    EXPECT_EQ(gifts->slots[0].数量, 0);
    EXPECT_FALSE(gifts->slots[0].图标);
    gifts->Gifts_Number_Change(0, 2);
    ASSERT_TRUE(gifts->slots[0].图标);
    OpenFor(1);
    gifts->ClickGiftsIcon(gifts->slots[0].图标.get());
    EXPECT_EQ(gifts->GiftsNameText->text, "可爱美术公仔");
    ASSERT_TRUE(Give());
    EXPECT_EQ(gifts->slots[0].数量, 1);
    EXPECT_EQ(rel->AiweiDailyGiftTimes, 1);
    EXPECT_TRUE(Showing(99));
    EXPECT_EQ(values->AiweiFavorability, 20);  // at the end of her row
    for (int i = 0; i < 10 && dm->TalkWindow()->activeSelf(); ++i) {
        Seconds(3);
        dm->Next->Press();
    }
    Frames(2);
    EXPECT_EQ(values->AiweiFavorability, 23);
    gifts->Gifts_Number_Change(0, -5);
    EXPECT_EQ(gifts->slots[0].数量, 0);
    Frames(1);
    EXPECT_FALSE(gifts->slots[0].图标);
}

}  // namespace
