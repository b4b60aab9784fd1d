/*
 * Plays the farm site's characters in the real main scene and checks what a choice costs, unlocks
 * or refuses. A test sets money, stamina and flags straight on the shared managers, touches a
 * character, reads the talk away, presses an option by index and then looks at the managers and
 * the toasts. Title and Choose both go through NPC_Manager's option buttons, so a character has to
 * be touched before either is of use. The managers keep their state between the cases of one test,
 * which is why the loops reset fields and close windows themselves.
 */
#include "FarmFixture.h"
#include "game/core/TaskManager.h"
#include "game/farm_trade/NPC_FarmTools.h"
#include "game/farm_trade/NPC_GrainBuyer.h"
#include "game/farm_trade/NPC_MechanicalLevelUp.h"
#include "game/farm_trade/NPC_OldHome.h"
#include "game/farm_trade/NPC_StoreHouse.h"
#include "game/farm_trade/NPC_StoreHouseLevelUp.h"
#include "game/farm_trade/PlantingManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_Manager.h"

namespace {

using engine::GameObject;

class FarmSiteTest : public FarmFixture {
public:
    // The base SetUp has to run first, since it loads the scene the managers are taken from.
    // currentA1Value serves as cash and currentA2Value as stamina; both start high, and tests that
    // check a price or a threshold overwrite them.
    void SetUp() override {
        FarmFixture::SetUp();
        maps = MapsSwitchManager::Instance();
        values->currentA1Value = 100000;
        values->currentA2Value = 100;
    }
    template <class T>
    T* Person(GameObject* place, const char* name) {
        GameObject* o = place->FindChild(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Gives an empty string when the option is missing or hidden, so comparing with "" checks that
    // no such option is on offer.
    std::string Title(int i) {
        GameObject* b = NPC_Manager::Instance()->OptionButton(i);
        if (!b || !b->activeInHierarchy()) return "";
        return b->FindChild("TitleText")->GetComponent<engine::Text>()->text;
    }
    // The assertion returns from Choose alone: a failed press is recorded and the calling test
    // runs on. The frames afterwards let the choice take effect before it is checked.
    void Choose(int i) {
        Seconds(0.45);
        GameObject* b = NPC_Manager::Instance()->OptionButton(i);
        ASSERT_TRUE(b && b->GetComponent<engine::Button>()->Press()) << "option " << i;
        Frames(2);
    }
    void CloseAll() {
        ReadTalk();
        NPC_Manager::Instance()->CloseWindow2();
        Ui_Manager::Instance()->Close_WINDOWS_2_Return();
        Ui_Manager::Instance()->Hide_WINDOWS_8();
        if (Ui_Manager::Instance()->WINDOWS_5_Backpack) Ui_Manager::Instance()->WINDOWS_5_Backpack->SetActive(false);
    }
    MapsSwitchManager* maps = nullptr;
};

struct RenovationCase {
    int stamina;
    int toolsBefore;
    bool done;
    int toolsAfter;
};

TEST_F(FarmSiteTest, TheRenovationOpensTheFarmSiteOnce) {
    // Stamina 30 is the threshold: 29 is refused and 30 is enough. Tools are raised to level 1 at
    // least, so 0 becomes 1 while an owned level 2 is kept.
    const RenovationCase cases[] = {{29, 0, false, 0}, {30, 0, true, 1}, {100, 2, true, 2}};
    for (const RenovationCase& c : cases) {
        SCOPED_TRACE(c.stamina);
        auto* house = Person<NPC_OldHome>(maps->Hometown.get(), "NPC_OldHome");
        ASSERT_NE(house, nullptr);
        // A successful case hides the house and sets the flags, so each round puts the starting
        // state back; otherwise the third case would begin with the house already hidden by the
        // second.
        house->gameObject()->SetActive(true);
        house->OldHomeTalkTimes = 0;
        store->是否已改造旧宅 = false;
        store->农具级别 = c.toolsBefore;
        store->_NPC_StoreHouse->SetActive(false);
        values->currentA2Value = c.stamina;
        house->OnTouch();
        ReadTalk();
        EXPECT_EQ(house->OldHomeTalkTimes, 1);
        EXPECT_EQ(Title(1), "改造旧宅");
        Choose(1);
        if (!c.done) {
            EXPECT_TRUE(ToastShown("是个大工程呢,体力充足的时候再试试吧"));
        }
        EXPECT_EQ(store->是否已改造旧宅, c.done);
        EXPECT_EQ(store->农具级别, c.toolsAfter);
        EXPECT_EQ(store->_NPC_StoreHouse->activeSelf(), c.done);
        EXPECT_EQ(store->_NPC_Planting2->activeSelf(), c.done);
        EXPECT_EQ(store->_NPC_FarmTools->activeSelf(), c.done);
        EXPECT_EQ(house->gameObject()->activeSelf(), !c.done);
        CloseAll();
    }
}

struct ExpandCase {
    int limit, cash, stamina;
    int limitAfter;
    const char* toast;
};

TEST_F(FarmSiteTest, TheTemporaryStorehouseOpensAndGrowsTo800) {
    // A step adds 200 to the limit and costs 1000, up to 800. The fourth case lacks both money and
    // stamina and expects the money toast, so money is checked first; the last has just enough
    // money and is one short of the 30 stamina needed.
    const ExpandCase cases[] = {{400, 1000, 30, 600, ""},
                                {600, 5000, 100, 800, ""},
                                {800, 5000, 100, 800, "这座老房子的空间已经几乎被利用干净了,没有改造空间"},
                                {400, 999, 10, 400, "现在没那么多钱"},
                                {400, 1000, 29, 400, "没力气了,改天吧"}};
    GameObject* obj = maps->Hometown->FindChild("NPC_StoreHouse");
    auto* house = obj->GetComponent<NPC_StoreHouse>();
    for (const ExpandCase& c : cases) {
        SCOPED_TRACE(c.limit);
        bag->旧宅仓库上限 = c.limit;
        // The limit was written straight to its field, so the total is brought up to date here;
        // refused cases check LimitBackpackQuantity as well.
        bag->UpdateBackpackQuantity();
        values->currentA1Value = c.cash;
        values->currentA2Value = c.stamina;
        house->临时仓库();
        EXPECT_EQ(Title(1), "临时仓库");
        EXPECT_EQ(Title(2), "改造扩容");
        Choose(2);
        if (*c.toast) {
            EXPECT_TRUE(ToastShown(c.toast));
        }
        EXPECT_EQ(bag->旧宅仓库上限, c.limitAfter);
        EXPECT_EQ(bag->LimitBackpackQuantity, c.limitAfter);
        if (c.limitAfter != c.limit) {
            EXPECT_EQ(values->currentA1Value, c.cash - 1000);
        }
        CloseAll();
    }
    house->临时仓库();
    Choose(1);
    EXPECT_TRUE(Ui_Manager::Instance()->WINDOWS_5_Backpack->activeSelf());
    CloseAll();
}

TEST_F(FarmSiteTest, BigFarmlandPostsNeedTheLeaseAndStopAtLevelTwo) {
    GameObject* big = maps->BigFarmland.get();
    auto* machinery = Person<NPC_MechanicalLevelUp>(big, "NPC_MechanicalLevelUp");
    auto* upgrade = Person<NPC_StoreHouseLevelUp>(big, "NPC_StoreHouseLevelUp");
    auto* bigStore = Person<NPC_StoreHouse>(big, "NPC_BigStoreHouse");
    ASSERT_TRUE(machinery && upgrade && bigStore);
    PlantingManager* farm = PlantingManager::Instance();
    machinery->OnTouch();
    EXPECT_TRUE(ToastShown("你没有使用权,可以去\"告示板\"看看"));
    upgrade->OnTouch();
    bigStore->大仓库();
    EXPECT_EQ(Title(1), "");

    farm->土地4是否已租用 = 1;
    const int fame = values->currentC1Value;
    for (int level = 0; level < 2; ++level) {
        // One below the price, then exactly the price: 9999 buys nothing, 10000 buys one level and
        // leaves 0.
        values->currentA1Value = 9999;
        machinery->OnTouch();
        ReadTalk();
        Choose(1);
        EXPECT_TRUE(ToastShown("资金不足"));
        EXPECT_EQ(store->MechanicalLevel, level);
        CloseAll();
        values->currentA1Value = 10000;
        machinery->OnTouch();
        ReadTalk();
        Choose(1);
        EXPECT_EQ(store->MechanicalLevel, level + 1);
        EXPECT_EQ(values->currentA1Value, 0);
        CloseAll();
    }
    EXPECT_EQ(values->currentC1Value, fame + 1000);
    machinery->OnTouch();
    EXPECT_TRUE(ToastShown("你的农业器械已经是最新最强的了"));

    // The two upgrades together add 10000 to whatever the farmland limit was, and the total counts
    // both storehouses.
    const int capacity = bag->农田仓库上限;
    for (int level = 0; level < 2; ++level) {
        values->currentA1Value = 10000;
        upgrade->OnTouch();
        Choose(1);
        EXPECT_EQ(store->BackpackLevel, level + 1);
        CloseAll();
    }
    EXPECT_EQ(bag->农田仓库上限, capacity + 10000);
    EXPECT_EQ(bag->LimitBackpackQuantity, bag->旧宅仓库上限 + capacity + 10000);
    upgrade->OnTouch();
    EXPECT_TRUE(ToastShown("你的仓库已经像一搜轮船一样大了,不需要再升级了"));
    bigStore->大仓库();
    EXPECT_EQ(Title(1), "大仓库");
    Choose(1);
    EXPECT_TRUE(Ui_Manager::Instance()->WINDOWS_5_Backpack->activeSelf());
}

TEST_F(FarmSiteTest, TheToolsSignAndTheGrainBuyer) {
    auto* sign = Person<NPC_FarmTools>(maps->Hometown.get(), "NPC_FarmTools");
    const char* const names[] = {"没有农具", "简陋生锈的农具", "泛用铁制农具", "高级定制农具"};
    for (int level = 0; level < 4; ++level) {
        store->农具级别 = level;
        sign->OnTouch();
        EXPECT_TRUE(ToastShown(std::string("当前农具为:<color=red> ") + names[level] + " </color>"));
    }
    auto* buyer = Person<NPC_GrainBuyer>(maps->Hometown.get(), "NPC_GrainBuyer");
    buyer->OnTouch();
    ReadTalk();
    EXPECT_TRUE(Ui_Manager::Instance()->WINDOWS_8_Shop->activeSelf());
}

}  // namespace
