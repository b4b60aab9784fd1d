/*
 * Tests travel on the town map in the loaded main scene: the cost of a trip by vehicle, taxis, the
 * rainstorm, the change of place and what happens on arrival. A trip runs in steps: the press pays
 * and closes the map, the places are swapped a little later, then player and camera are placed and
 * the arrival hooks run. Tests therefore advance the clock between checks, or call
 * ResetPlayerAndCameraPositionAndScale directly to look at the arrival alone. OpenMaps comes
 * before a button press, as it works out the vehicle's saving and prepares the buttons.
 */
#include "core/GameFixture.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/CameraFollow.h"
#include "game/core/CameraFollowControl.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/core/save_manager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/MapsSwitchManager.h"

namespace {

using engine::GameObject;

class MapsSwitchManagerTest : public GameFixture {
protected:
    // The tests take it that the player starts at home, so any other starting place is a fatal
    // failure and the test body is skipped.
    void SetUp() override {
        GameFixture::SetUp();
        LoadMainScene();
        Frames(1);
        maps = MapsSwitchManager::Instance();
        store = A2_SceneObjectManager::Instance();
        values = ValueManager::Instance();
        story = EventAndStoryManager::Instance();
        ASSERT_TRUE(maps->Home->activeSelf());
    }
    // A task that is never finished by one step, so its count can be read.
    void TrackTask(const std::string& id) {
        // Appends straight to the manager's list, so no story step has to hand out the task. The
        // count starts at 0.
        TaskManager::Instance()->任务信息和回合数数据ListT.emplace_back(id, "测试任务" + id, 0, 100, 10, "", "");
    }
    int TaskCount(const std::string& id) {
        // Reads the first record with this id. A missing task gives -1, which sets it apart from a
        // task that is listed but has not counted yet.
        for (const auto& r : TaskManager::Instance()->任务信息和回合数数据ListT)
            if (r.任务ID == id) return r.任务数量;
        return -1;
    }
    // The label and the mark are found by their position under the button: child 3 holds the cost
    // text, child 4 the mark of the current place. Reordering a button's children in the scene
    // breaks these two helpers.
    std::string CostLabel(GameObject* button) const {
        return button->transform().GetChild(3)->gameObject()->GetComponent<engine::Text>()->text;
    }
    bool Marked(GameObject* button) const { return button->transform().GetChild(4)->gameObject()->activeSelf(); }
    // Presses a map button now that the map is open.
    void PressMap(GameObject* button) { ASSERT_TRUE(button->GetComponent<engine::Button>()->Press()); }
    float PlayerX() const { return store->Player->transform().position().x; }
    float CameraX() const { return store->mainCamera->transform().position().x; }

    MapsSwitchManager* maps = nullptr;
    A2_SceneObjectManager* store = nullptr;
    ValueManager* values = nullptr;
    EventAndStoryManager* story = nullptr;
};

// The expected costs fit (3 * d + 2) * (1 - r), rounded with halves going to the even number,
// where d is the distance and r the share the vehicle saves. Distance 1.5 on foot gives 6.5 and
// costs 6; distance 4 with r = 0.6 gives 14 * 0.4 = 5.6 and also costs 6.
TEST_F(MapsSwitchManagerTest, WalkCostTable) {
    struct Case {
        float d, r;
        int cost;
    } cases[] = {
        {1.5f, 0, 6},      // 6.5 rounds to even
        {2.5f, 0, 10},     // 9.5 rounds to even
        {1.5f, 0.3f, 5},   // 4.55
        {4, 0.6f, 6},      // 5.6
        {9, 1, 0},         // the car
        {0, 0, 2},         // the current place's own button
        {0, 0.3f, 1},
        {0, 0.6f, 1},
        {0, 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(MapsSwitchManager::WalkCost(c.d, c.r), c.cost) << c.d << " " << c.r;
}

// Opening the map turns the vehicle level into a saving and two texts, and writes the cost of the
// trip on the button. Level 7 matches no vehicle and falls back to walking.
TEST_F(MapsSwitchManagerTest, OpeningTheMapLabelsTheButtonsByVehicle) {
    struct Case {
        int level;
        float r;
        const char* levelText;
        const char* effectText;
    } cases[] = {
        {0, 0, "当前载具 <color=red>步行</color>", "体力消耗较高"},
        {1, 0.3f, "当前载具 <color=red>自行车</color>", "体力消耗-30%"},
        {2, 0.6f, "当前载具 <color=red>小电驴</color>", "体力消耗-60%"},
        {3, 1, "当前载具 <color=red>私家车</color>", "体力消耗-100%"},
        {7, 0, "当前载具 <color=red>步行</color>", "体力消耗较高"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        maps->载具级别 = c.level;
        maps->OpenMaps();
        EXPECT_TRUE(maps->Maps->activeSelf());
        EXPECT_FLOAT_EQ(maps->载具减少体力百分比, c.r);
        EXPECT_EQ(maps->载具级别文本->text, c.levelText);
        EXPECT_EQ(maps->载具效果文本->text, c.effectText);
        // The place the player is in shows a position text instead of a cost and carries the mark.
        EXPECT_EQ(CostLabel(maps->Btn_Home.get()), "当前位置");
        EXPECT_TRUE(Marked(maps->Btn_Home.get()));
        EXPECT_FALSE(Marked(maps->Btn_Market.get()));
        // Uses the manager's own distance and cost functions, so the check holds wherever the
        // buttons lie on the map. The formula itself is pinned by WalkCostTable.
        const int cost = MapsSwitchManager::WalkCost(
            MapsSwitchManager::MapDistance(maps->Btn_Home.get(), maps->Btn_Market.get()), c.r);
        EXPECT_EQ(CostLabel(maps->Btn_Market.get()), "消耗" + std::to_string(cost) + "体力");
        maps->CloseMaps();
    }
    // A locked place's hidden button is neither labelled nor bound.
    EXPECT_FALSE(maps->Btn_GovernmentCenter->activeSelf());
    EXPECT_EQ(maps->Btn_GovernmentCenter->GetComponent<engine::Button>()->onClick.RuntimeListenerCount(), 0);
}

// Follows one trip through time. At the press the stamina is paid and the map closes while Home is
// still active. After 0.42 s the hospital has replaced it and the stay-at-home streak is 0. By
// 0.59 s the player stands at the hospital's spot, and by 0.79 s the camera has stopped snapping.
TEST_F(MapsSwitchManagerTest, WalkPaysStaminaSwapsThePlaceAndPlacesPlayerAndCamera) {
    TrackTask("999033");
    TrackTask("999032");
    maps->连续宅家次数 = 4;
    maps->OpenMaps();
    const int cost =
        MapsSwitchManager::WalkCost(MapsSwitchManager::MapDistance(maps->Btn_Home.get(), maps->Btn_Hospital.get()), 0);
    // With a cost of 0 the stamina check below would prove nothing.
    ASSERT_GT(cost, 0);
    values->currentA2Value = cost;  // exactly enough
    PressMap(maps->Btn_Hospital.get());
    EXPECT_EQ(values->currentA2Value, 0);
    EXPECT_FALSE(maps->Maps->activeSelf());
    EXPECT_TRUE(store->PassAnimation_In->activeSelf());
    // This task counts setting out, already at the press; "999032" counts reaching the hospital.
    EXPECT_EQ(TaskCount("999033"), 1);
    EXPECT_TRUE(maps->Home->activeSelf());
    Seconds(0.42);
    EXPECT_FALSE(maps->Home->activeSelf());
    EXPECT_TRUE(maps->Hospital->activeSelf());
    EXPECT_EQ(maps->连续宅家次数, 0);
    Seconds(0.17);
    EXPECT_FLOAT_EQ(PlayerX(), -4.85f);
    EXPECT_FLOAT_EQ(store->Player->transform().position().y, -1.83f);
    EXPECT_FLOAT_EQ(store->Player->transform().localScale.x, 3);
    EXPECT_EQ(TaskCount("999032"), 1);
    Seconds(0.2);
    EXPECT_FALSE(store->mainCamera->GetComponent<CameraFollow>()->isSnapping);
}

// The button of the current place must neither take stamina nor close the map, although WalkCost
// gives 2 for distance 0 on foot.
TEST_F(MapsSwitchManagerTest, CurrentPlaceButtonDoesNothing) {
    values->currentA2Value = 50;
    maps->OpenMaps();
    PressMap(maps->Btn_Home.get());
    Seconds(1);
    EXPECT_EQ(values->currentA2Value, 50);
    EXPECT_TRUE(maps->Maps->activeSelf());
    EXPECT_TRUE(maps->Home->activeSelf());
}

// One stamina short of the walking cost, the press opens an offer instead of starting a trip. The
// first fare is the same number as the walking cost, but paid in cash.
TEST_F(MapsSwitchManagerTest, TooLittleStaminaOffersATaxiThatDoublesEachRide) {
    maps->OpenMaps();
    const int c =
        MapsSwitchManager::WalkCost(MapsSwitchManager::MapDistance(maps->Btn_Home.get(), maps->Btn_NetBar.get()), 0);
    values->currentA2Value = c - 1;
    PressMap(maps->Btn_NetBar.get());
    Ui_Manager* ui = Ui_Manager::Instance();
    ASSERT_TRUE(ui->WINDOWS_7->activeSelf());
    EXPECT_EQ(ui->WINDOWS_7_Title->text, "精疲力尽了,是否打车,当前距离费用为<color=red>" + std::to_string(c) + "元</color>");
    EXPECT_EQ(ui->WINDOWS_7_Options1_Text->text, "打车吧");
    EXPECT_EQ(ui->WINDOWS_7_Options2_Text->text, "取消");
    EXPECT_EQ(values->currentA2Value, c - 1);

    // The price sequence of one round: c, 2c, 4c, 8c, 16c, then 32c from the sixth ride on.
    const int factors[] = {1, 2, 4, 8, 16, 32, 32};
    // Works out fares without riding, while the offer stays open. The loop raises the ride counter
    // itself and stops at 5, so the last two passes both get 32 times c.
    for (int ride = 0; ride < 7; ++ride) {
        SCOPED_TRACE(ride);
        EXPECT_EQ(maps->TaxiPrice(c), factors[ride] * c);
        story->RandomEvent9Time = 1;
        // The event adds half to the fare and the cast cuts off the fraction: a fare of 7 becomes
        // 10.5 and then 10.
        EXPECT_EQ(maps->TaxiPrice(c), static_cast<int>(static_cast<float>(factors[ride] * c) * 1.5f));
        story->RandomEvent9Time = 0;
        if (maps->打车次数 <= 4) maps->打车次数 += 1;
    }
    // Back to 0, so that the real ride below costs c and not 32 times as much.
    maps->打车次数 = 0;

    const int cash = values->currentA1Value;
    // Accepts the offer opened before the loop. Cash and ride counter change at the press; the new
    // place and the net-bar visit follow with the trip.
    ASSERT_TRUE(ui->WINDOWS_7_Options1->Press());
    EXPECT_FALSE(ui->WINDOWS_7->activeSelf());
    EXPECT_FALSE(maps->Maps->activeSelf());
    EXPECT_EQ(values->currentA1Value, cash - c);
    EXPECT_EQ(maps->打车次数, 1);
    Seconds(0.5);
    EXPECT_TRUE(maps->NetBar->activeSelf());
    EXPECT_EQ(maps->GoToNetbarTimes, 1);
    EXPECT_TRUE(ui->WINDOWS_2_Return->activeSelf());
}

// After declining, no trip has begun even a second later, and the ride counter stays at 0, so the
// next fare is not raised.
TEST_F(MapsSwitchManagerTest, TaxiCanBeDeclined) {
    maps->OpenMaps();
    values->currentA2Value = 0;
    PressMap(maps->Btn_ADshop.get());
    Ui_Manager* ui = Ui_Manager::Instance();
    ASSERT_TRUE(ui->WINDOWS_7_Options2->Press());
    EXPECT_FALSE(ui->WINDOWS_7->activeSelf());
    Seconds(1);
    EXPECT_TRUE(maps->Home->activeSelf());
    EXPECT_EQ(maps->打车次数, 0);
}

// Three answers to the same storm: an outdoor place is refused, an indoor place on foot leads to a
// taxi offer, and an indoor place by car is reached for free. Stamina stays at 100, so none of
// this comes from tiredness.
TEST_F(MapsSwitchManagerTest, RainstormBranches) {
    story->RandomEvent13Time = 1;
    maps->连续宅家次数 = 3;
    values->currentA2Value = 100;
    Ui_Manager* ui = Ui_Manager::Instance();

    // Outdoors: refused, the map stays open.
    maps->OpenMaps();
    engine::Log::ClearCapture();
    PressMap(maps->Btn_Market.get());
    EXPECT_TRUE(maps->Maps->activeSelf());
    EXPECT_FALSE(ui->WINDOWS_7->activeSelf());
    Frames(2);
    EXPECT_NE(engine::GameObject::Find("GlobalPrompt"), nullptr);
    // A full second passes so that a trip started by mistake would show.
    Seconds(1);
    EXPECT_TRUE(maps->Home->activeSelf());
    EXPECT_EQ(values->currentA2Value, 100);

    // Indoors on foot: a taxi, however much stamina there is.
    PressMap(maps->Btn_ADshop.get());
    ASSERT_TRUE(ui->WINDOWS_7->activeSelf());
    // Only the beginning is compared, because the fare after it depends on the distance.
    EXPECT_TRUE(engine::utf8::StartsWith(ui->WINDOWS_7_Title->text, "大暴雨天气,还是打车吧,被雨淋了会生病呢\n打车费用为<color=red>"));
    ui->Hide_WINDOWS_7();

    // Indoors by car: free, and the stay-at-home streak is left alone.
    maps->载具级别 = 3;
    // Opened again after the change of level, because opening the map is where the level becomes a
    // saving.
    maps->OpenMaps();
    PressMap(maps->Btn_ADshop.get());
    EXPECT_EQ(values->currentA2Value, 100);
    Seconds(0.5);
    EXPECT_TRUE(maps->ADshop->activeSelf());
    // An ordinary walk sets the streak to 0; here it must still be 3.
    EXPECT_EQ(maps->连续宅家次数, 3);
}

// With a saving of 1 the trip costs 0, so even 0 stamina is enough and no taxi is offered.
TEST_F(MapsSwitchManagerTest, CarWalksFreeWithoutATaxi) {
    maps->载具级别 = 3;
    values->currentA2Value = 0;
    maps->OpenMaps();
    PressMap(maps->Btn_Market.get());
    EXPECT_FALSE(Ui_Manager::Instance()->WINDOWS_7->activeSelf());
    Seconds(0.7);
    EXPECT_TRUE(maps->Market->activeSelf());
    EXPECT_FLOAT_EQ(PlayerX(), 30.27f);
    EXPECT_FLOAT_EQ(store->Player->transform().position().y, -1.35f);
}

struct HookCase {
    const char* name;
    // A function instead of a pointer, because the scene is built anew for each case and the place
    // can only be looked up after that.
    std::function<GameObject*(MapsSwitchManager*)> place;
    std::vector<const char*> tasks;
    std::vector<std::string> trees;  // tree keys started, in order
    // Null when the case needs no story state of its own.
    std::function<void(ValueManager*, EventAndStoryManager*)> setup;
};

// Runs the arrival step for each place and checks which tasks count and which dialogue trees
// start, in order. Tasks outside the case's list must stay at 0, so a hook that fires in the wrong
// place is caught too.
TEST_F(MapsSwitchManagerTest, ArrivalHooksOfEachPlace) {
    const HookCase cases[] = {
        {"home town, old house as it was", [](auto* m) { return m->Hometown.get(); }, {"0", "999015"}, {}, nullptr},
        {"home town with 小花's events", [](auto* m) { return m->Hometown.get(); },
         {"0", "999015", "998002", "998004", "998006"}, {"小花情感事件3", "小花情感事件5", "小花情感事件7"},
         [](ValueManager* v, EventAndStoryManager* s) {
             // At 95 all three events are due on the same visit, and their trees start in the
             // order 3, 5, 7. Event 3 is made due by 0, the other two by 1.
             v->XiaohuaFavorability = 95;
             s->Event_Xiaohua_3_Judger = 0;
             s->Event_Xiaohua_5_Judger = 1;
             s->Event_Xiaohua_7_Judger = 1;
         }},
        {"market", [](auto* m) { return m->Market.get(); }, {"998003"}, {"小花情感事件4"},
         [](ValueManager* v, EventAndStoryManager* s) {
             v->XiaohuaFavorability = 55;
             s->Event_Xiaohua_4_Judger = 1;
         }},
        {"hospital", [](auto* m) { return m->Hospital.get(); }, {"998005", "999032"}, {"小花情感事件6"},
         [](ValueManager* v, EventAndStoryManager* s) {
             v->XiaohuaFavorability = 65;
             s->Event_Xiaohua_6_Judger = 1;
         }},
        {"stadium, first event", [](auto* m) { return m->Stadium.get(); }, {"997002"}, {"艾薇情感事件2"},
         [](ValueManager* v, EventAndStoryManager*) { v->AiweiFavorability = 70; }},
        {"stadium, follow-up", [](auto* m) { return m->Stadium.get(); }, {"997004"}, {"艾薇情感事件3后续"},
         [](ValueManager* v, EventAndStoryManager* s) {
             v->AiweiFavorability = 70;
             // At 1 this keeps the tree of event 2 from starting, and the next value makes the
             // follow-up due instead.
             s->Event_Aiwei_2_Judger = 1;
             s->Event_Aiwei_3后续_Judger = 1;
         }},
        {"big farmland", [](auto* m) { return m->BigFarmland.get(); }, {"5"}, {}, nullptr},
        {"high school", [](auto* m) { return m->HighSchool.get(); }, {"999024", "31"}, {}, nullptr},
        {"ad shop", [](auto* m) { return m->ADshop.get(); }, {}, {}, nullptr},
    };
    const char* allTasks[] = {"0", "999015", "998002", "998003", "998004", "998005", "998006", "999032",
                              "997002", "997004", "5", "999024", "31"};
    for (const HookCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a new scene between cases, so task counts and story values start fresh. The first
        // TearDown answers gtest's own SetUp, and gtest's final TearDown answers the last SetUp
        // here, which keeps the calls paired.
        TearDown();
        SetUp();
        for (const char* id : allTasks) TrackTask(id);
        values->XiaohuaFavorability = 0;
        values->AiweiFavorability = 0;
        story->Event_Xiaohua_3_Judger = 1;  // so only the case's own events are due
        if (c.setup) c.setup(values, story);
        std::vector<std::string> started;
        DialogueSystemManagerNew* trees = DialogueSystemManagerNew::Instance();
        for (auto* controller : {trees->小花对话Controller.get(), trees->艾薇对话Controller.get()}) {
            ASSERT_NE(controller, nullptr);
            // Added before the arrival call, or a tree started by it would be missed. Both
            // controllers write to one list, which keeps the order across the two speakers.
            controller->onTreeStart.AddListener([&started](const std::string& key) { started.push_back(key); });
        }
        GameObject* place = c.place(maps);
        // The swap is made by hand, since the arrival step is called without the trip that would
        // have made it.
        maps->Home->SetActive(false);
        place->SetActive(true);
        maps->ResetPlayerAndCameraPositionAndScale(place);
        Seconds(0.2);
        for (const char* id : allTasks) {
            // The case holds C strings; turning each into a std::string compares the text and not
            // the address.
            const bool expected = std::find_if(c.tasks.begin(), c.tasks.end(),
                                               [&](const char* t) { return std::string(t) == id; }) != c.tasks.end();
            EXPECT_EQ(TaskCount(id), expected ? 1 : 0) << id;
        }
        EXPECT_EQ(started, c.trees);
    }
}

// The renovation flag decides at the arrival which objects show: the four collected here only in
// the renovated house, the old home only before that. Both states are tried in the same scene.
TEST_F(MapsSwitchManagerTest, OldHouseObjectsFollowTheRenovation) {
    // Pointers to the store's own references, so an object created below is put where the manager
    // will find it.
    std::vector<engine::Ref<GameObject>*> renovatedOnes{&store->_NPC_FarmTools, &store->_NPC_StoreHouse,
                                                        &store->_NPC_Planting2, &store->_NPC_Planting3};
    for (auto* o : renovatedOnes)
        if (!*o) *o = GameObject::Create("旧宅物件", maps->Hometown.get());
    if (!store->_NPC_OldHome) store->_NPC_OldHome = GameObject::Create("旧宅", maps->Hometown.get());
    for (bool renovated : {false, true}) {
        SCOPED_TRACE(renovated);
        store->是否已改造旧宅 = renovated;
        maps->ResetPlayerAndCameraPositionAndScale(maps->Hometown.get());
        Seconds(0.2);
        for (auto* o : renovatedOnes) EXPECT_EQ((*o)->activeSelf(), renovated);
        EXPECT_EQ(store->_NPC_OldHome->activeSelf(), !renovated);
    }
}

// Arriving twice in a row at the same place counts as two visits; no change of place is needed in
// between.
TEST_F(MapsSwitchManagerTest, NetBarCountsEveryArrivalAndStadiumMovesTheRunners) {
    maps->ResetPlayerAndCameraPositionAndScale(maps->NetBar.get());
    maps->ResetPlayerAndCameraPositionAndScale(maps->NetBar.get());
    EXPECT_EQ(maps->GoToNetbarTimes, 2);

    // The scene's own runners, far back on the track.
    std::vector<GameObject*> runners;
    for (auto* r : {&store->体育场跑步远景人1, &store->体育场跑步远景人2, &store->体育场跑步远景人3}) {
        ASSERT_TRUE(*r);
        EXPECT_EQ((*r)->parent(), maps->Stadium.get());
        runners.push_back(r->get());
    }
    // One draw per runner, in the order 1, 2, 3, and the drawn number is the runner's x position.
    engine::Random::Script({-7.0, 7.0, 1.5});
    maps->ResetPlayerAndCameraPositionAndScale(maps->Stadium.get());
    EXPECT_FLOAT_EQ(runners[0]->transform().position().x, -7);
    EXPECT_FLOAT_EQ(runners[1]->transform().position().x, 7);
    EXPECT_FLOAT_EQ(runners[2]->transform().position().x, 1.5f);
}

// The hospital's four passers-by stand in its hall, and the round's placement shows, hides and
// moves them.
TEST_F(MapsSwitchManagerTest, HospitalPassersByFollowTheRoundsPlacement) {
    A2_SceneObjectManager::ObjRef* passersBy[] = {&store->_NPC_医院路人甲1, &store->_NPC_医院路人甲2,
                                                  &store->_NPC_医院路人甲3, &store->_NPC_医院路人甲4};
    for (auto* p : passersBy) {
        ASSERT_TRUE(*p);
        EXPECT_EQ((*p)->parent(), maps->Hospital.get());
    }
    // Index draws in the placement's order, up to the hospital.
    engine::Random::Script({
        0,           // advertising
        0, 0, 0,     // brick worker, medicine youth, uncle
        0, 0, 0,     // onlookers, gaming expert, model student
        2, 2, 2, 2,  // the government centre's passers-by stay away
        0, 3,        // hospital 1 at its fourth spot
        0, 0,        // hospital 2 at its first spot
        2,           // hospital 3 hidden
        0, 2,        // hospital 4 at its third spot
    });
    // Uses up the draws strictly in order. A shown hospital passer-by takes two, one for being
    // shown and one for the spot, while a hidden one takes a single 2. The first gets 0 and 3,
    // which is the fourth spot at x = -1.14. Adding or removing a draw ahead of the hospital
    // shifts the ones after it.
    store->BoolNPCActiveOrChangePositionVoid();
    engine::Random::ClearScript();
    const bool shown[] = {true, true, false, true};
    // The 0 belongs to the hidden third passer-by and is not compared.
    const float x[] = {-1.14f, 2.55f, 0, 4.55f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ((*passersBy[i])->activeSelf(), shown[i]);
        if (shown[i]) {
            EXPECT_FLOAT_EQ((*passersBy[i])->transform().position().x, x[i]);
        }
    }
}

// An arrival saves the camera's smoothing, holds it at 0 while placing the camera, and restores it
// later. The second arrival starts 0.05 s after the first, when the value is already 0. Had it
// saved that 0, the camera would end at 0 instead of 4.
TEST_F(MapsSwitchManagerTest, OverlappingArrivalsRestoreTheFirstSavedSmoothing) {
    CameraFollow* follow = store->mainCamera->GetComponent<CameraFollow>();
    follow->smoothSpeed = 4;
    maps->ResetPlayerAndCameraPositionAndScale(maps->Home.get());
    Seconds(0.05);
    maps->ResetPlayerAndCameraPositionAndScale(maps->Home.get());
    EXPECT_EQ(follow->smoothSpeed, 0);
    Seconds(0.6);
    EXPECT_EQ(follow->smoothSpeed, 4);
    EXPECT_FLOAT_EQ(CameraX(), -0.12f);
}

// Going home this way swaps the places at once, with no button press and no transition, and does
// not count for the setting-out task. Only the positions are checked after a short wait.
TEST_F(MapsSwitchManagerTest, ResetToHomeWithoutATrip) {
    TrackTask("999033");
    // The camera has already jumped once, so the placed x holds (the edge control stays out of it).
    store->mainCamera->GetComponent<CameraFollowControl>()->setEnabled(false);
    CameraFollow* follow = store->mainCamera->GetComponent<CameraFollow>();
    follow->smoothSpeed = 0;
    follow->isClearingOffset = true;
    // Puts the market in place of the home without a trip, so that the reset has something to
    // undo.
    maps->Home->SetActive(false);
    maps->Market->SetActive(true);
    maps->resetToHome();
    EXPECT_TRUE(maps->Home->activeSelf());
    EXPECT_FALSE(maps->Market->activeSelf());
    Seconds(0.17);
    EXPECT_FLOAT_EQ(PlayerX(), -7.14f);
    EXPECT_FLOAT_EQ(store->Player->transform().localScale.x, 3);
    EXPECT_FLOAT_EQ(CameraX(), -3.23f);
    EXPECT_EQ(TaskCount("999033"), 0);
}

// One frame after the story values change, each unlocked place shows its button and hides its
// locked counterpart. Nothing is set for the office building, so its locked button must stay.
TEST_F(MapsSwitchManagerTest, UnlockRulesFollowTheStory) {
    EXPECT_FALSE(maps->Btn_Hometown->activeSelf());
    EXPECT_TRUE(maps->旧宅未解锁按钮->activeSelf());
    EXPECT_FALSE(maps->Btn_GovernmentCenter->activeSelf());
    EXPECT_FALSE(maps->Btn_BigFarmland->activeSelf());
    maps->判断旧宅地图是否激活的值 = 1;
    story->event12Judger = 1;
    maps->大农田是否解锁 = true;
    Frames(1);
    EXPECT_TRUE(maps->旧宅是否解锁);
    EXPECT_TRUE(maps->Btn_Hometown->activeSelf());
    EXPECT_FALSE(maps->旧宅未解锁按钮->activeSelf());
    EXPECT_TRUE(maps->Btn_GovernmentCenter->activeSelf());
    EXPECT_TRUE(maps->Btn_HighSchool->activeSelf());
    EXPECT_FALSE(maps->学校未解锁按钮->activeSelf());
    EXPECT_TRUE(maps->Btn_BigFarmland->activeSelf());
    EXPECT_FALSE(maps->大农田未解锁按钮->activeSelf());
    EXPECT_TRUE(maps->写字楼未解锁按钮->activeSelf());
}

// A lower serial means created earlier. The map manager clears its unlock flags when it starts up,
// so it has to exist before the save manager; in the other order the clearing would wipe out flags
// that had just been loaded.
TEST_F(MapsSwitchManagerTest, UnlockFlagsAreClearedBeforeTheSaveIsRead) {
    auto* saver = engine::FindObjectOfType<save_manager>(true);
    ASSERT_NE(saver, nullptr);
    EXPECT_LT(maps->creationSerial(), saver->creationSerial());
}

}  // namespace
