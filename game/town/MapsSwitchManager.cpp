/*
 * Runs the town map: it prices each trip in stamina, offers a taxi when walking is ruled out, and
 * swaps the shown place. Opening the map rebuilds the button listeners from the current place, so
 * costs and origins are as fresh as the last opening. A click goes through Travel, which either
 * refuses, hands over to TaxiFunction or swaps places after a short delay. Both ways of travelling
 * end in ResetPlayerAndCameraPositionAndScale and then Arrive, which position player and camera
 * and start the place's tasks and story trees. The camera is held between BeginSnap and EndSnap,
 * so each path that begins a snap must also end it.
 */
#include "game/town/MapsSwitchManager.h"

#include <cmath>

#include "engine/Camera.h"
#include "game/SceneHelpers.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/CameraFollow.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/TaskManager.h"
#include "game/core/Ui_Manager.h"
#include "game/core/ValueManager.h"
#include "game/story/DialogManager.h"
#include "game/story/DialogueSystemManagerNew.h"
#include "game/story/EventAndStoryManager.h"
#include "game/town/CloseCharacters.h"

using engine::GameObject;
using M = MapsSwitchManager;

// Rows follow the order of kPlaceFields. The two strings are working keys: `name` selects the
// arrival hooks and `buttonName` must equal the button object's name, or that button gets no trip.
// The last four numbers are player x, scale x, scale y and camera x; ADshop puts the player at
// 4.46, mirrored by scale -3, with the camera at 0.248. `outdoor` places are refused during
// RandomEvent13.
const std::array<M::PlaceRow, M::kPlaceCount> M::kPlaces{{
    {&M::Home, &M::Btn_Home, "Home", "Btn_Home", "家", false, -0.12f, -3, 3, -0.12f},
    {&M::ADshop, &M::Btn_ADshop, "ADshop", "Btn_ADshop", "广告店", false, 4.46f, -3, 3, 0.248f},
    {&M::GovernmentCenter, &M::Btn_GovernmentCenter, "GovernmentCenter", "Btn_GovernmentCenter", "政务中心", false, -3.83f, 3, 3,
     -3.829f},
    {&M::NetBar, &M::Btn_NetBar, "NetBar", "Btn_NetBar", "网咖", false, -4.65f, 3, 3, -0.31f},
    {&M::PublicStore, &M::Btn_PublicStore, "PublicStore", "Btn_PublicStore", "便利店", false, 5.24f, -3, 3, 0.853f},
    {&M::BuildingSite, &M::Btn_BuildingSite, "BuildingSite", "Btn_BuildingSite", "工地", true, 4.46f, -3, 3, 0.188f},
    {&M::Hometown, &M::Btn_Hometown, "Hometown", "Btn_Hometown", "老家旧宅", true, 8.22f, -3, 3, 4.403f},
    {&M::Market, &M::Btn_Market, "Market", "Btn_Market", "菜市场", true, 30.27f, -3, 3, 26.58212f},
    {&M::UiWorkingRoom, &M::Btn_GoUiWorkingRoom, "UiWorkingRoom", "Btn_GoUiWorkingRoom", "写字楼", false, -7.3f, 3, 3,
     -3.367f},
    {&M::BigFarmland, &M::Btn_BigFarmland, "BigFarmland", "Btn_BigFarmland", "大农田", true, -8.5f, 3, 3, -4.471f},
    {&M::HighSchool, &M::Btn_HighSchool, "HighSchool", "Btn_HighSchool", "高中", true, 0, 2.4f, 2.4f, 0},
    {&M::Stadium, &M::Btn_Stadium, "Stadium", "Btn_Stadium", "体育场", true, 6.27f, -2.4f, 2.4f, 5.71f},
    {&M::Hospital, &M::Btn_Hospital, "Hospital", "Btn_Hospital", "医院", false, -4.85f, 3, 3, -0.31f},
}};

namespace {

// Player height on arrival everywhere except Market, which has its own value.
constexpr float kStartY = -1.83f;
constexpr float kMarketStartY = -1.35f;
constexpr float kHomeResetX = -7.14f;
constexpr float kHomeResetCameraX = -3.23f;
// Delays between starting the transition and swapping the places, on foot or by car and then by
// taxi.
constexpr float kPlaceSwapDelay = 0.4f;
constexpr float kTaxiSwapDelay = 0.45f;
constexpr float kPlacingDelay = 0.15f;
// The ride count stops here, so the price factor tops out at 2^5 = 32.
constexpr int kMaxTaxiDoublings = 5;
const char* const kRainToast = "这瓢泼大雨,没办法在室外活动了,撑伞都没用呢";
const char* const kRainTaxiTip = "大暴雨天气,还是打车吧,被雨淋了会生病呢\n打车费用为<color=red>";
const char* const kTiredTaxiTip = "精疲力尽了,是否打车,当前距离费用为<color=red>";

// Checks the child count first, since buttons may be built with fewer children; index 3 needs at
// least four. Callers must handle null.
engine::Text* LabelAt(GameObject* button, int index) {
    if (!button || button->transform().childCount() <= index) return nullptr;
    return button->transform().GetChild(index)->gameObject()->GetComponent<engine::Text>();
}

CameraFollow* Follow() {
    GameObject* cam = A2_SceneObjectManager::Instance()->mainCamera.get();
    return cam ? cam->GetComponent<CameraFollow>() : nullptr;
}

// Copies the position, changes x and writes it back, so y and z are kept.
void SetX(GameObject* o, float x) {
    if (!o) return;
    engine::Vector3 p = o->transform().position();
    p.x = x;
    o->transform().setPosition(p);
}

// A missing controller costs only the story scene: it is logged and the arrival carries on.
void StartTree(engine::Ref<engine::DialogueTreeController>& controller, const char* key) {
    if (!controller) {
        engine::Log::Warning(std::string("MapsSwitchManager: 对话树控制器缺失, 跳过 ") + key);
        return;
    }
    DialogueSystemManagerNew::StartTree(controller.get(), key);
}

void Task(const char* id) { TaskManager::Instance()->修改任务数据并检测是否完成任务(id, 1); }

}  // namespace

// An index out of range gives null, the same as an unset field, so callers need only one check.
GameObject* MapsSwitchManager::PlaceAt(int i) const {
    if (i < 0 || i >= kPlaceCount) return nullptr;
    return (this->*kPlaceFields[static_cast<size_t>(i)]).get();
}

bool MapsSwitchManager::IsCurrent(int i) const {
    GameObject* place = PlaceAt(i);
    return place && place->activeSelf();
}

GameObject* MapsSwitchManager::CurrentPlace() const {
    for (int i = 0; i < kPlaceCount; ++i)
        if (IsCurrent(i)) return PlaceAt(i);
    return nullptr;
}

// Matches by object identity. Null is turned away first, because it would otherwise match the
// first place whose field is unset.
const MapsSwitchManager::PlaceRow* MapsSwitchManager::RowOf(const GameObject* place) const {
    if (!place) return nullptr;
    for (const PlaceRow& row : kPlaces)
        if ((this->*row.place).get() == place) return &row;
    return nullptr;
}

// ---- Creation and unlock rules -----------------------------------------------------------

void MapsSwitchManager::Awake() {
    // The arrival trees and the characters' trees read and write the story judgers.
    npc::RegisterCharacterTreeBindings(engine::TreeBindings::Shared());
    // Runs before the save is restored, so saved flags replace these.
    if (A1_ScriptManager::Instance()->调试模式) return;
    game::SetShown(Btn_Home.get(), true);
    for (ObjRef* hidden : {&Btn_BigFarmland, &Btn_GoUiWorkingRoom, &ActiveUiWorkingRoom, &Btn_GovernmentCenter})
        game::SetShown(hidden->get(), false);
    大农田是否解锁 = 旧宅是否解锁 = 学校是否解锁 = 政务中心是否解锁 = 写字楼是否解锁 = false;
}

// Brings the map buttons in line with the unlock flags on each update, so code that changes a flag
// need not touch the buttons. Debug mode skips the derivation for the old house, leaving its flag
// as set; the government centre and school are derived in either mode. The flags for the big
// farmland and the office building are only read here.
void MapsSwitchManager::Update() {
    if (!A1_ScriptManager::Instance()->调试模式) 旧宅地图激活();
    game::SetShown(大农田未解锁按钮.get(), !大农田是否解锁);
    game::SetShown(Btn_BigFarmland.get(), 大农田是否解锁);
    game::SetShown(旧宅未解锁按钮.get(), !旧宅是否解锁);
    game::SetShown(学校未解锁按钮.get(), !学校是否解锁);
    game::SetShown(政务中心未解锁按钮.get(), !政务中心是否解锁);

    UiWorkingRoomManager* studio = UiWorkingRoomManager::Instance();
    // At most one of the three studio buttons shows: the locked one, or, once unlocked, the entry
    // button if rented and the pre-rental button if not.
    if (写字楼是否解锁) {
        game::SetShown(写字楼未解锁按钮.get(), false);
        const bool rented = studio->BoolRentUIWorkingRoom == 1;
        game::SetShown(studio->MapsBtn_GoUiWorkingRoom.get(), rented);
        game::SetShown(studio->MapsBtn_UiWorkingRoomBeforeActive.get(), !rented);
    } else {
        game::SetShown(写字楼未解锁按钮.get(), true);
        game::SetShown(studio->MapsBtn_GoUiWorkingRoom.get(), false);
        game::SetShown(studio->MapsBtn_UiWorkingRoomBeforeActive.get(), false);
    }
    政务中心激活();
    高中地图激活();
}

// The flag is derived, so setting it directly lasts only until the next call outside debug mode.
// Any value other than 1 means locked.
void MapsSwitchManager::旧宅地图激活() {
    旧宅是否解锁 = 判断旧宅地图是否激活的值 == 1;
    game::SetShown(Btn_Hometown.get(), 旧宅是否解锁);
    game::SetShown(旧宅未解锁按钮.get(), !旧宅是否解锁);
}

void MapsSwitchManager::政务中心激活() {
    政务中心是否解锁 = EventAndStoryManager::Instance()->event12Judger != 0;
    game::SetShown(Btn_GovernmentCenter.get(), 政务中心是否解锁);
    game::SetShown(政务中心未解锁按钮.get(), !政务中心是否解锁);
}

// Uses the same judger as the government centre, so the two places unlock together.
void MapsSwitchManager::高中地图激活() {
    学校是否解锁 = EventAndStoryManager::Instance()->event12Judger != 0;
    game::SetShown(Btn_HighSchool.get(), 学校是否解锁);
    game::SetShown(学校未解锁按钮.get(), !学校是否解锁);
}

void MapsSwitchManager::未解锁地图按钮调用的函数() {
    DialogManager::Instance()->Play(1208001_row);
}

// ---- The map -------------------------------------------------------------------------------

void MapsSwitchManager::OpenMaps() {
    struct Vehicle {
        float r;
        const char* level;
        const char* effect;
    };
    // Indexed by 载具级别, so the order of the rows matters.
    static const Vehicle kVehicles[] = {
        {0, "当前载具 <color=red>步行</color>", "体力消耗较高"},
        {0.3f, "当前载具 <color=red>自行车</color>", "体力消耗-30%"},
        {0.6f, "当前载具 <color=red>小电驴</color>", "体力消耗-60%"},
        {1, "当前载具 <color=red>私家车</color>", "体力消耗-100%"},
    };
    // A level outside 1 to 3 falls back to walking instead of reading past the table.
    const Vehicle& v = (载具级别 >= 1 && 载具级别 <= 3) ? kVehicles[载具级别] : kVehicles[0];
    // Must be set before the costs are computed below, which take it as their reduction.
    载具减少体力百分比 = v.r;
    if (载具级别文本) 载具级别文本->text = v.level;
    if (载具效果文本) 载具效果文本->text = v.effect;

    game::SetShown(Maps.get(), true);
    Ui_Manager::Instance()->BoolActiveNPCcollider();
    遍历地图按钮计算体力消耗(载具减少体力百分比);
}

void MapsSwitchManager::CloseMaps() {
    game::SetShown(Maps.get(), false);
    Ui_Manager::Instance()->BoolActiveNPCcollider();
}

float MapsSwitchManager::MapDistance(GameObject* a, GameObject* b) {
    // Canvas pixels to world units: the canvas covers the camera's view.
    engine::Camera* cam = engine::Camera::main();
    // With size 5 the view is 10 units high, so 540 pixels become 540 * 10 / 1080 = 5 units.
    // Without a main camera the size is taken as 5.
    const float orthographicSize = cam ? cam->orthographicSize : 5.0f;
    const float unitsPerPixel = 2 * orthographicSize / static_cast<float>(1080);
    const float pixels = engine::Vector3::Distance(a->transform().position(), b->transform().position());
    return pixels * unitsPerPixel;
}

// The 2 is a fixed charge on top of distance. For d = 5, walking costs 17, r = 0.3 gives 11.9,
// rounded to 12, and r = 1 gives 0.
int MapsSwitchManager::WalkCost(float d, float r) { return engine::RoundToInt((1 - r) * (3 * d + 2)); }

// Clears the marker (child 4) on all place buttons before showing it on `current`, so only one is
// marked. Null just clears the markers. Child 3 is the text label.
void MapsSwitchManager::CurrentPosition(GameObject* current) {
    for (const PlaceRow& row : kPlaces) {
        GameObject* b = (this->*row.button).get();
        if (b && b->transform().childCount() > 4)
            game::SetShown(b->transform().GetChild(4)->gameObject(), false);
    }
    if (!current) return;
    if (current->transform().childCount() > 4)
        game::SetShown(current->transform().GetChild(4)->gameObject(), true);
    if (engine::Text* label = LabelAt(current, 3)) label->text = "当前位置";
}

// Needs a shown place, since distances are measured from its button and trips start there; without
// one the buttons keep their previous listeners.
void MapsSwitchManager::遍历地图按钮计算体力消耗(float 载具降消耗百分比) {
    GameObject* currentPlace = CurrentPlace();
    const PlaceRow* currentRow = RowOf(currentPlace);
    GameObject* parent = 地图按钮父级.get();
    if (!currentRow || !parent) {
        engine::Log::Warning("MapsSwitchManager: 没有当前地点或地图按钮父级");
        return;
    }
    GameObject* currentButton = (this->*currentRow->button).get();
    CurrentPosition(currentButton);
    if (!currentButton) return;

    for (const auto& child : parent->children()) {
        GameObject* b = child.get();
        // Skips hidden buttons, objects that are not map buttons, and two buttons with a job other
        // than travel, whose listeners must survive.
        if (!b->activeSelf() || !engine::utf8::Contains(b->name, "Btn_") || b->name == "Btn_CloseMap" ||
            b->name == "Btn_UiWorkingRoomBeforeActive")
            continue;
        auto* button = b->GetComponent<engine::Button>();
        if (!button) continue;
        button->interactable = false;
        // The map is opened many times; without this, one click would run a trip for each earlier
        // opening, some from places the player has left.
        button->onClick.RemoveAllListeners();
        const int cost = WalkCost(MapDistance(currentButton, b), 载具降消耗百分比);
        button->interactable = true;
        if (engine::Text* label = LabelAt(b, 3)) label->text = "消耗" + std::to_string(cost) + "体力";
        // The loop also reaches the current button and labels it with its cost (2 on foot, at
        // distance 0), so the "当前位置" text is put back.
        CurrentPosition(currentButton);
        // Links button to place by object name; a button matching no row shows a cost but gets no
        // trip.
        for (const PlaceRow& row : kPlaces)
            if (b->name == row.buttonName) SwitchMapsVoid(currentPlace, (this->*row.place).get(), button, cost);
    }
}

// Only attaches the trip. The places are held as Refs and resolved at the click, while the cost is
// fixed now.
void MapsSwitchManager::SwitchMapsVoid(GameObject* CurrentMap, GameObject* TargetMaps, engine::Button* TargetMapsBtn,
                                       int 体力消耗) {
    if (!TargetMapsBtn) return;
    engine::Ref<GameObject> from(CurrentMap), to(TargetMaps);
    TargetMapsBtn->onClick.AddListener(this, [this, from, to, 体力消耗] { Travel(from.get(), to.get(), 体力消耗); });
}

// Decides how the trip is made. During RandomEvent13 outdoor places are refused, indoor ones need
// a taxi, and a car goes free. Otherwise the player needs at least c stamina: 17 is enough for a
// cost of 17, while 16 brings up the taxi offer. A missing target or the current place does
// nothing.
void MapsSwitchManager::Travel(GameObject* CurrentMap, GameObject* TargetMaps, int c) {
    if (!TargetMaps || TargetMaps == CurrentMap) return;
    const PlaceRow* target = RowOf(TargetMaps);
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    bool keepHomeStreak = false;
    if (story->RandomEvent13Time == 1) {
        if (target && target->outdoor) {
            GlobalPromptManagger::Instance()->CreateGlobalPrompt(kRainToast);
            return;
        }
        if (载具级别 != 3) {
            TaxiFunction(kRainTaxiTip, CurrentMap, TargetMaps, c);
            return;
        }
        c = 0;
        // Car trips in the rain leave 连续宅家次数 alone; other trips that get past these checks reset
        // it unless they lead home.
        keepHomeStreak = true;
    } else {
        if (载具级别 == 3) c = 0;
        if (ValueManager::Instance()->currentA2Value < c) {
            TaxiFunction(kTiredTaxiTip, CurrentMap, TargetMaps, c);
            return;
        }
    }

    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    game::SetShown(store->PassAnimation_In.get(), true);
    // Stamina is taken at once, before the delayed swap, so the cost is settled when the map
    // closes.
    ValueManager::Instance()->ChangeValue("WIN2", "A2切换地图", -c);
    Task("999033");
    CloseMaps();
    engine::Ref<GameObject> from(CurrentMap), to(TargetMaps);
    // Waits for the transition to get under way before the places change. The old place is hidden
    // before the new one appears, keeping a single place shown.
    game::Later(this, kPlaceSwapDelay, [this, from, to, keepHomeStreak] {
        game::SetShown(from.get(), false);
        game::SetShown(to.get(), true);
        if (to.get() != Home.get() && !keepHomeStreak) 连续宅家次数 = 0;
        ResetPlayerAndCameraPositionAndScale(to.get());
        game::SetShown(A2_SceneObjectManager::Instance()->PassAnimation_Out.get(), true);
    });
}

// The price doubles with each counted ride and both steps truncate. For c = 17 after 3 rides it is
// 8 * 17 = 136, or 204 while RandomEvent9 runs; c = 7 on a first ride becomes 10.5 and is cut to
// 10.
int MapsSwitchManager::TaxiPrice(int c) const {
    const float doubling = std::pow(2.0f, static_cast<float>(打车次数));
    int price = static_cast<int>(doubling * static_cast<float>(c));
    if (EventAndStoryManager::Instance()->RandomEvent9Time >= 1)
        price = static_cast<int>(static_cast<float>(price) * 1.5f);
    return price;
}

void MapsSwitchManager::TaxiFunction(const std::string& TipsText, GameObject* CurrentMap, GameObject* TargetMaps,
                                     int 体力消耗) {
    // Fixed here and captured by the ride button, so the player pays the amount shown even though
    // the click raises 打车次数 first.
    const int price = TaxiPrice(体力消耗);
    Ui_Manager* ui = Ui_Manager::Instance();
    ui->Show_WINDOWS_7();
    // TipsText ends inside an open colour tag; the suffix closes it after the price.
    if (ui->WINDOWS_7_Title) ui->WINDOWS_7_Title->text = TipsText + std::to_string(price) + "元</color>";
    engine::Button* ride = ui->WINDOWS_7_Options1.get();
    engine::Button* cancel = ui->WINDOWS_7_Options2.get();
    if (!ride || !cancel) {
        engine::Log::Error("MapsSwitchManager: WINDOWS_7 缺少选项按钮");
        return;
    }
    // The window is shared, so listeners from an earlier prompt must go, or one click would also
    // run that trip.
    ride->onClick.RemoveAllListeners();
    cancel->onClick.RemoveAllListeners();
    ride->gameObject()->SetActive(true);
    cancel->gameObject()->SetActive(true);
    if (ui->WINDOWS_7_Options1_Text) ui->WINDOWS_7_Options1_Text->text = "打车吧";
    if (ui->WINDOWS_7_Options2_Text) ui->WINDOWS_7_Options2_Text->text = "取消";

    engine::Ref<GameObject> from(CurrentMap), to(TargetMaps);
    // A taxi charges money (A1) instead of stamina and does not touch 连续宅家次数. It counts towards
    // the same task as a walk.
    ride->onClick.AddListener(this, [this, from, to, price] {
        MapsSwitchManager* m = this;
        Task("999033");
        if (m->打车次数 < kMaxTaxiDoublings) m->打车次数 += 1;
        Ui_Manager::Instance()->Hide_WINDOWS_7();
        game::SetShown(A2_SceneObjectManager::Instance()->PassAnimation_In.get(), true);
        ValueManager::Instance()->ChangeValue("WIN2", "A1", -price);
        m->CloseMaps();
        game::Later(m, kTaxiSwapDelay, [m, from, to] {
            game::SetShown(A2_SceneObjectManager::Instance()->PassAnimation_Out.get(), true);
            game::SetShown(from.get(), false);
            game::SetShown(to.get(), true);
            m->ResetPlayerAndCameraPositionAndScale(to.get());
            Ui_Manager::Instance()->Show_WINDOWS_2_Return();
        });
    });
    cancel->onClick.AddListener([] { Ui_Manager::Instance()->Hide_WINDOWS_7(); });
}

// ---- Arrival -------------------------------------------------------------------------------

void MapsSwitchManager::ResetPlayerAndCameraPositionAndScale(GameObject* TargetMapsName) {
    // Starts holding the camera before anything is moved; Arrive releases it. For a walk, counted
    // from the click, the swap comes at 0.4, the placing at 0.55 and the release at 0.7.
    CameraFollow* follow = Follow();
    if (follow) follow->BeginSnap();
    const PlaceRow* row = RowOf(TargetMapsName);
    if (!row) {
        // Not one of the places: nothing to place, and the camera must not stay frozen.
        engine::Log::Warning("MapsSwitchManager: 不是地图中的地点");
        if (follow) follow->EndSnap();
        return;
    }
    // Made a std::string so that == compares the text and not the pointers.
    const std::string name = row->name;
    if (name == "NetBar") {
        // Counted before the event call, so that call already sees this visit included.
        GoToNetbarTimes += 1;
        EventAndStoryManager::Instance()->Event_FirstTimesArriveNetBar();
    } else if (name == "Stadium") {
        A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
        // Scatters the background runners anew for each arrival at the stadium.
        for (ObjRef* runner : {&store->体育场跑步远景人1, &store->体育场跑步远景人2, &store->体育场跑步远景人3})
            SetX(runner->get(), engine::Random::Range(-7.0f, 7.0f));
    }
    engine::Ref<GameObject> target(TargetMapsName);
    // The placing is delayed so that it happens after the new place has been activated.
    game::Later(this, kPlacingDelay, [this, target] { Arrive(target.get()); });
}

void MapsSwitchManager::Arrive(GameObject* target) {
    const PlaceRow* row = RowOf(target);
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    // The row is looked up again because the target is resolved only after the delay. Without one,
    // placing and hooks are skipped, but the release below is still scheduled.
    if (row) {
        if (GameObject* player = store->Player.get()) {
            engine::Vector3 p = player->transform().position();
            p.x = row->startX;
            p.y = std::string(row->name) == "Market" ? kMarketStartY : kStartY;
            player->transform().setPosition(p);
            player->transform().localScale.x = row->scaleX;
            player->transform().localScale.y = row->scaleY;
        } else {
            engine::Log::Warning("MapsSwitchManager: 缺少玩家");
        }
        // The camera is moved straight to the place's view while following is held, then the hooks
        // run with player and camera already in position.
        SetX(store->mainCamera.get(), row->cameraX);
        RunPlaceHooks(row->name);
    }
    // The follower is fetched again at release time instead of being kept across the delay.
    game::Later(this, kPlacingDelay, [] {
        if (CameraFollow* follow = Follow()) follow->EndSnap();
    });
}

// Runs what arriving at a place sets off; a place without a branch does nothing. A story tree
// needs enough favourability and a judger at one exact value, and it starts again on each
// qualifying arrival until that value changes. The related task is counted before the tree starts.
void MapsSwitchManager::RunPlaceHooks(const std::string& name) {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    EventAndStoryManager* story = EventAndStoryManager::Instance();
    ValueManager* values = ValueManager::Instance();
    DialogueSystemManagerNew* trees = DialogueSystemManagerNew::Instance();
    const int xiaohua = values->XiaohuaFavorability;
    const int aiwei = values->AiweiFavorability;

    if (name == "Hometown") {
        // Renovation swaps the people on site: the four farm objects appear and _NPC_OldHome
        // leaves, or the reverse.
        const bool renovated = store->是否已改造旧宅;
        for (ObjRef* o : {&store->_NPC_FarmTools, &store->_NPC_StoreHouse, &store->_NPC_Planting2, &store->_NPC_Planting3})
            game::SetShown(o->get(), renovated);
        game::SetShown(store->_NPC_OldHome.get(), !renovated);
        Task("0");
        Task("999015");
        // This first tree waits for judger 0, while trees 5 and 7 wait for 1. At favourability 50
        // only this one can start, since the others need 65 and 95.
        if (xiaohua >= 40 && story->Event_Xiaohua_3_Judger == 0) {
            Task("998002");
            StartTree(trees->小花对话Controller, "小花情感事件3");
        }
        if (xiaohua >= 65 && story->Event_Xiaohua_5_Judger == 1) {
            Task("998004");
            StartTree(trees->小花对话Controller, "小花情感事件5");
        }
        if (xiaohua >= 95 && story->Event_Xiaohua_7_Judger == 1) {
            Task("998006");
            StartTree(trees->小花对话Controller, "小花情感事件7");
        }
    } else if (name == "Market") {
        if (xiaohua >= 55 && story->Event_Xiaohua_4_Judger == 1) {
            Task("998003");
            StartTree(trees->小花对话Controller, "小花情感事件4");
            store->xiaoHua_market_TakingTimes = 1;
        }
    } else if (name == "Hospital") {
        if (xiaohua >= 65 && story->Event_Xiaohua_6_Judger == 1) {
            Task("998005");
            StartTree(trees->小花对话Controller, "小花情感事件6");
        }
        // Counted on each arrival, whether or not the tree above started.
        Task("999032");
    } else if (name == "Stadium") {
        // At most one tree starts here, and the earlier event has priority: at favourability 70
        // with its judger still 0, event 2 plays and the later one waits.
        if (aiwei >= 25 && story->Event_Aiwei_2_Judger == 0) {
            Task("997002");
            StartTree(trees->艾薇对话Controller, "艾薇情感事件2");
        } else if (aiwei >= 65 && story->Event_Aiwei_3后续_Judger == 1) {
            Task("997004");
            StartTree(trees->艾薇对话Controller, "艾薇情感事件3后续");
        }
    } else if (name == "BigFarmland") {
        Task("5");
    } else if (name == "HighSchool") {
        Task("999024");
        Task("31");
    }
}

// Brings the player home without a trip: no stamina, fare, transition, tasks or arrival hooks.
// Hiding all places first means it works from any of them.
void MapsSwitchManager::resetToHome() {
    for (int i = 0; i < kPlaceCount; ++i) game::SetShown(PlaceAt(i), false);
    game::SetShown(A2_SceneObjectManager::Instance()->Home.get(), true);
    if (CameraFollow* follow = Follow()) follow->BeginSnap();
    game::Later(this, kPlacingDelay, [this] {
        A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
        if (GameObject* player = store->Player.get()) {
            // Uses its own x and a positive scale, so the player stands elsewhere and faces the
            // other way than on a normal arrival at Home. Height is left unchanged.
            SetX(player, kHomeResetX);
            player->transform().localScale.x = 3;
        }
        SetX(store->mainCamera.get(), kHomeResetCameraX);
        // Nested so that the release comes a further delay after the camera has been moved; both
        // delays together hold it for 0.3.
        game::Later(this, kPlacingDelay, [] {
            if (CameraFollow* follow = Follow()) follow->EndSnap();
        });
    });
}
