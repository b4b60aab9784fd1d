/*
 * Touches the furniture of the player's home and checks which answer comes first when several
 * could apply. Most tests set the values that block or allow an action, call OnTouch on the
 * object, press an option by its number and then read the toast, the stock and the player's
 * values. The managers are shared, so a test that touches twice sets the values again in between.
 * The door is tried with an injected pointer press instead, because what lies over it matters
 * there.
 */
#include "engine/Camera.h"
#include "engine/Input.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/PlanWindowsManager.h"
#include "game/core/PlayerControl.h"
#include "game/core/ValueManager.h"
#include "game/scenes/Layout.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_Bed.h"
#include "game/town/NPC_Computer.h"
#include "game/town/NPC_Door.h"
#include "game/town/NPC_Drawer.h"
#include "game/town/NPC_Manager.h"
#include "game/town/NPC_Refrigerator.h"
#include "TownPeopleFixture.h"

namespace {

using engine::GameObject;

class HomeObjectsTest : public TownPeopleFixture {
protected:
    // Looks under the Home map by object name. It gives null when either the object or the
    // component is missing, so tests assert on the result before using it.
    template <class T>
    T* Furniture(const char* name) {
        GameObject* o = MapsSwitchManager::Instance()->Home->FindChild(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

TEST_F(HomeObjectsTest, BedShowsXiaohuasCardFirstThenTheMothersToastThenTheOptions) {
    NPC_Bed* bed = Furniture<NPC_Bed>("NPC_Bed");
    ASSERT_NE(bed, nullptr);
    // The card and the unanswered message are both made due before the first touch. That way the
    // order of the answers comes from the bed and not from the setup.
    values->XiaohuaFavorability = 10;
    story->event6BoolReply = 1;
    engine::Log::ClearCapture();
    bed->OnTouch();
    EXPECT_EQ(story->Event_Xiaohua_1_Judger, 1);
    EXPECT_FALSE(OptionsOpen());

    // The card set its judger to 1 on the first touch, so this one gets past it and is stopped by
    // the message.
    bed->OnTouch();
    EXPECT_TRUE(ToastShown("还是先回复老妈的消息再睡觉吧"));
    EXPECT_FALSE(OptionsOpen());

    story->event6BoolReply = 0;
    bed->OnTouch();
    ASSERT_TRUE(OptionsOpen());
    EXPECT_EQ(Title(1), "睡觉");
    EXPECT_EQ(Title(2), "晚点再睡");
    GameObject* sleep = NPC_Manager::Instance()->OptionButton(1);
    EXPECT_EQ(sleep->FindChild("ReduceText")->GetComponent<engine::Text>()->text, "进入下一回合");
    EXPECT_EQ(sleep->FindChild("AddText")->GetComponent<engine::Text>()->text, "体力回满  心情+4 ");
}

TEST_F(HomeObjectsTest, LaterOpensThePlanWindow) {
    NPC_Bed* bed = Furniture<NPC_Bed>("NPC_Bed");
    // With no card and no message due, the first touch goes straight to the options.
    bed->OnTouch();
    Press(2);
    GameObject* plan = PlanWindowsManager::Instance()->WINDOWS_9_Plan.get();
    ASSERT_NE(plan, nullptr);
    EXPECT_TRUE(plan->activeSelf());
    EXPECT_FALSE(OptionsOpen());
    // The player's control is switched off while the plan window is open.
    EXPECT_FALSE(store->Player->GetComponent<PlayerControl>()->enabled());
}

TEST_F(HomeObjectsTest, ColaOncePerRoundAndAffordableWithExactlyFive) {
    NPC_Refrigerator* fridge = Furniture<NPC_Refrigerator>("NPC_Refrigerator");
    ASSERT_NE(fridge, nullptr);
    // Exactly the price: 5 - 5 leaves 0, so having just enough must be accepted.
    values->currentA1Value = 5;
    fridge->OnTouch();
    EXPECT_EQ(Title(1), "喝可乐\n(0/1次 )");
    Press(1);
    EXPECT_EQ(values->currentA1Value, 0);
    EXPECT_EQ(store->Colatimes, 1);

    // Money is plentiful now, so the refusal can only come from the limit of one cola a round. The
    // amount stays at 100.
    values->currentA1Value = 100;
    fridge->OnTouch();
    EXPECT_EQ(Title(1), "喝可乐\n(1/1次 )");
    Press(1);
    EXPECT_TRUE(ToastShown("饮料还是适度喝就好"));
    EXPECT_EQ(values->currentA1Value, 100);

    // The limit is lifted and the cash is one short, which leaves the price as the reason. A
    // refused purchase must not count as a drink.
    store->Colatimes = 0;
    values->currentA1Value = 4;
    fridge->OnTouch();
    Press(1);
    EXPECT_TRUE(ToastShown("穷得可乐都买不起了"));
    EXPECT_EQ(store->Colatimes, 0);
}

TEST_F(HomeObjectsTest, DrawerChecksTheStockBeforeTheDailyLimit) {
    NPC_Drawer* drawer = Furniture<NPC_Drawer>("NPC_Drawer");
    ASSERT_NE(drawer, nullptr);
    // Both reasons to refuse hold here: no medicine left and today's dose taken. The toast about
    // the stock shows which is checked first.
    store->MedicineQuantity = 0;
    store->MedicineTimes = 1;
    drawer->OnTouch();
    Press(1);
    EXPECT_TRUE(ToastShown("没有药了"));

    store->MedicineQuantity = 3;
    store->MedicineTimes = 0;
    values->currentA3Value = 50;
    drawer->OnTouch();
    GameObject* b = NPC_Manager::Instance()->OptionButton(1);
    EXPECT_EQ(Title(1), "常备药品\n（0/1次）");
    EXPECT_EQ(b->FindChild("消耗/其他消耗文本")->GetComponent<engine::Text>()->text, "常备药品1粒");
    EXPECT_EQ(b->FindChild("ReduceText")->GetComponent<engine::Text>()->text, "拥有常备药品3粒");
    Press(1);
    // One dose takes one pill from 3, uses up the single turn and raises the health value from 50
    // to 53.
    EXPECT_EQ(store->MedicineQuantity, 2);
    EXPECT_EQ(store->MedicineTimes, 1);
    EXPECT_EQ(values->currentA3Value, 53);
}

TEST_F(HomeObjectsTest, ComputerDoesNotStartInAPowerCut) {
    NPC_Computer* computer = Furniture<NPC_Computer>("NPC_Computer");
    ASSERT_NE(computer, nullptr);
    // A value of 1 puts the power cut in force.
    story->RandomEvent7Time = 1;
    computer->OnTouch();
    EXPECT_TRUE(ToastShown("似乎停电了,按了开机电脑没反应"));
    EXPECT_FALSE(store->Player->GetComponent<PlayerControl>()->isMoving);
    Frames(1);
    GameObject* label = computer->gameObject()->FindChild("电脑屏幕/屏幕内容/电脑名称");
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "普通电脑");
}

TEST_F(HomeObjectsTest, DoorOpensTheMapOnlyWhenNothingIsOverIt) {
    GameObject* door = MapsSwitchManager::Instance()->Home->FindChild("NPC_Door");
    ASSERT_NE(door, nullptr);
    // The player is placed one unit beside the door, keeping height and depth, so that distance is
    // not what stops the press.
    engine::Vector3 p = store->Player->transform().position();
    p.x = door->transform().position().x + 1;
    store->Player->transform().setPosition(p);
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(door->transform().position());
    GameObject* cover = game::layout::Panel(GameObject::Find("Canvas"), "Cover", {s.x - 960, s.y - 540}, {80, 80});
    Frames(1);
    engine::Input::InjectPress({s.x, s.y});
    Frames(1);
    GameObject* map = MapsSwitchManager::Instance()->Maps.get();
    // The cover took the press. The same press after the cover is destroyed opens the map, so
    // nothing else was in the way.
    EXPECT_FALSE(map->activeSelf());
    engine::Destroy(cover);
    Frames(1);
    engine::Input::InjectPress({s.x, s.y});
    Frames(1);
    EXPECT_TRUE(map->activeSelf());
}

}  // namespace
