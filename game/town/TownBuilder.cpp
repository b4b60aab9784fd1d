#include "game/town/TownBuilder.h"

#include "engine/Animation.h"
#include "engine/Physics2D.h"
#include "game/careers/UiWorkingRoomManager.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AutoFalseAnimationWindows.h"
#include "game/core/Ui_Manager.h"
#include "game/scenes/Layout.h"
#include "game/town/MapsSwitchManager.h"
#include "game/town/NPC_Bed.h"
#include "game/town/NPC_Computer.h"
#include "game/town/NPC_Door.h"
#include "game/town/NPC_Drawer.h"
#include "game/town/NPC_Manager.h"
#include "game/town/NPC_Refrigerator.h"
#include "game/town/EventCard.h"
#include "game/town/TownJobsBuilder.h"
#include "game/town/TownCharactersBuilder.h"
#include "game/town/TownHomeStudyBuilder.h"
#include "game/town/TownHospitalBuilder.h"
#include "game/town/TownShopsBuilder.h"
#include "game/town/TownSportsBuilder.h"
#include "game/town/TownStreetBuilder.h"

namespace game::town {

namespace {

using engine::GameObject;
using engine::Vector2;

// --- Options window ---------------------------------------------------------------------------
// WINDOWS_2: a dark full-screen backdrop (a close button), the window panel with its close button
// and a second, small close button "返回" under the options, and four option buttons top to
// bottom. Children of an option button by index: 0 "TitleText", 1 "ReduceText", 2 "AddText",
// 3 "消耗" with its three cost labels, 4 to 6 decoration, 7 the ad button (its child 0 the label).
GameObject* BuildOptionButton(GameObject* window, int index, Vector2 pos) {
    GameObject* b = layout::Panel(window, "WINDOWS_2_Button_" + std::to_string(index), pos, {900, 130});
    b->AddComponent<engine::Button>();
    layout::Label(b, "TitleText", "", {-230, 0}, {420, 110});
    layout::Label(b, "ReduceText", "", {200, 25}, {380, 40});
    layout::Label(b, "AddText", "", {200, -25}, {380, 40});
    GameObject* costs = GameObject::CreateUI("消耗", b, {200, 0}, {380, 40});
    layout::Label(costs, "体力消耗文本", "", {-130, 0}, {120, 40});
    layout::Label(costs, "现金消耗文本", "", {0, 0}, {120, 40});
    layout::Label(costs, "其他消耗文本", "", {130, 0}, {120, 40});
    costs->SetActive(false);
    GameObject::CreateUI("选项底纹", b, {0, 0}, {900, 130});
    GameObject::CreateUI("选项分隔线", b, {0, -64}, {900, 2});
    GameObject::CreateUI("选项角标", b, {-440, 55}, {20, 20});
    GameObject* ad = layout::Panel(b, "广告按钮", {380, 0}, {130, 100}, false);
    ad->AddComponent<engine::Button>();
    layout::Label(ad, "Text", "", {0, 0}, {130, 100});
    return b;
}

void BuildOptionsWindow(SceneContext& ctx, NPC_Manager& npc) {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    GameObject* window = GameObject::CreateUI("WINDOWS_2", ctx.canvas, {0, 0}, {layout::kScreenWidth, layout::kScreenHeight});
    engine::Ref<NPC_Manager> ref(&npc);
    auto bindClose = [ref](engine::Button* b) {
        b->onClick.AddPersistentListener([ref] {
            if (ref) ref->CloseWindow2();
        });
        return b;
    };

    GameObject* backdrop = layout::Panel(window, "黑色渐变", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight});
    backdrop->GetComponent<engine::Image>()->color = {0, 0, 0, 0.6f};
    npc.WINDOWS_2_黑色渐变关闭按钮 = bindClose(backdrop->AddComponent<engine::Button>());

    GameObject* panel = layout::Panel(window, "选项面板", {0, -40}, {1000, 760});
    npc.WINDOWS_2_关闭按钮 = bindClose(layout::MakeButton(panel, "WINDOWS_2_关闭按钮", "关闭", {440, 340}, {100, 60}));
    const auto slots = layout::Column(4, {0, 240}, 150);
    engine::Ref<GameObject>* fields[] = {&store->WINDOWS_2_Button_1, &store->WINDOWS_2_Button_2,
                                         &store->WINDOWS_2_Button_3, &store->WINDOWS_2_Button_4};
    for (int i = 0; i < 4; ++i) *fields[i] = BuildOptionButton(panel, i + 1, slots[static_cast<size_t>(i)]);
    npc.WINDOWS_2_黑色渐变关闭按钮2 =
        bindClose(layout::MakeButton(panel, "WINDOWS_2_黑色渐变关闭按钮2", "返回", {0, -340}, {200, 60}));

    window->SetActive(false);
    store->WINDOWS_2 = window;
    Ui_Manager::Instance()->WINDOWS_2 = window;
}

// The older person window with its close button (label child "Text (Legacy)").
void BuildPersonWindow(SceneContext& ctx) {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    GameObject* window = layout::Panel(ctx.canvas, "WINDOWS_2_NPC", {0, -40}, {1000, 600}, false);
    GameObject* close = layout::Panel(window, "WINDOWS_2_NPC_Button_Close", {0, -240}, {300, 80});
    close->AddComponent<engine::Button>();
    layout::Label(close, "Text (Legacy)", "啥也不干", {0, 0}, {300, 80});
    store->WINDOWS_2_NPC = window;
    store->WINDOWS_2_NPC_Button_Close = close;
}

// The two lower corner groups of the head-up display, when no one else has placed them.
void BuildLowerCorners(SceneContext& ctx) {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    if (!store->Quanju_LeftDown) store->Quanju_LeftDown = GameObject::CreateUI("Quanju_LeftDown", ctx.canvas, {-760, -440}, {400, 200});
    if (!store->Quanju_RightDown)
        store->Quanju_RightDown = GameObject::CreateUI("Quanju_RightDown", ctx.canvas, {760, -440}, {400, 200});
}


// --- Town map -------------------------------------------------------------------------------
// The map window: one button per place under 地图按钮父级 (their positions set every distance and
// so every stamina cost: 108 canvas pixels are one world unit), the close button, the studio's
// before-rent button, the locked placeholders over their places' buttons and the vehicle lines.
// Map button children by index: 0 name, 1 icon, 2 backdrop, 3 cost label, 4 current-place marker.
// Scene values chosen here: the net bar and the building site start shown.
// Positions of the map buttons, in the order of the place list.
const std::array<Vector2, MapsSwitchManager::kPlaceCount> kMapButtonPositions{{
    {0, 0}, {260, 150}, {-260, 200}, {160, -160}, {-170, -130}, {460, -40}, {-520, -260},
    {330, 290}, {-430, 40}, {-560, 250}, {-40, 300}, {520, 200}, {90, -310},
}};

engine::Button* MapButton(GameObject* parent, const std::string& name, const std::string& label, Vector2 pos) {
    GameObject* b = layout::Panel(parent, name, pos, {170, 100});
    auto* button = b->AddComponent<engine::Button>();
    layout::Label(b, "Text", label, {0, 20}, {170, 40});
    GameObject::CreateUI("图标", b, {-70, 20}, {24, 24});
    GameObject::CreateUI("底纹", b, {0, 0}, {170, 100});
    layout::Label(b, "消耗文本", "", {0, -25}, {170, 36});
    layout::Panel(b, "当前位置标记", {0, 55}, {40, 20}, false);
    return button;
}

void BuildTownMap(SceneContext& ctx, MapsSwitchManager& maps) {
    GameObject* window = layout::Panel(ctx.canvas, "Maps", {0, 0}, {1500, 900});
    GameObject* parent = GameObject::CreateUI("地图按钮父级", window, {0, 0}, {1400, 800});
    maps.Maps = window;
    maps.地图按钮父级 = parent;
    engine::Ref<MapsSwitchManager> ref(&maps);
    for (size_t i = 0; i < MapsSwitchManager::kPlaces.size(); ++i) {
        const MapsSwitchManager::PlaceRow& row = MapsSwitchManager::kPlaces[i];
        maps.*row.button = MapButton(parent, row.buttonName, row.label, kMapButtonPositions[i])->gameObject();
    }
    engine::Button* close = layout::MakeButton(parent, "Btn_CloseMap", "关闭", {650, 380}, {120, 60});
    close->onClick.AddPersistentListener([ref] {
        if (ref) ref->CloseMaps();
    });
    engine::Button* beforeRent = MapButton(parent, "Btn_UiWorkingRoomBeforeActive", "写字楼", {-430, 40});
    beforeRent->gameObject()->SetActive(false);
    UiWorkingRoomManager* studio = UiWorkingRoomManager::Instance();
    studio->MapsBtn_GoUiWorkingRoom = maps.Btn_GoUiWorkingRoom;
    studio->MapsBtn_UiWorkingRoomBeforeActive = beforeRent->gameObject();

    struct Locked {
        engine::Ref<GameObject> MapsSwitchManager::*field;
        const char* name;
        Vector2 pos;
    };
    const Locked locked[] = {{&MapsSwitchManager::大农田未解锁按钮, "大农田未解锁按钮", {-560, 250}},
                             {&MapsSwitchManager::旧宅未解锁按钮, "旧宅未解锁按钮", {-520, -260}},
                             {&MapsSwitchManager::学校未解锁按钮, "学校未解锁按钮", {-40, 300}},
                             {&MapsSwitchManager::政务中心未解锁按钮, "政务中心未解锁按钮", {-260, 200}},
                             {&MapsSwitchManager::写字楼未解锁按钮, "写字楼未解锁按钮", {-430, 40}}};
    for (const Locked& l : locked) {
        engine::Button* b = layout::MakeButton(window, l.name, "未解锁", l.pos, {170, 100});
        b->onClick.AddPersistentListener([ref] {
            if (ref) ref->未解锁地图按钮调用的函数();
        });
        maps.*l.field = b->gameObject();
    }
    maps.载具级别文本 = layout::Label(window, "载具级别文本", "", {-560, -400}, {360, 50});
    maps.载具效果文本 = layout::Label(window, "载具效果文本", "", {-200, -400}, {300, 50});
    window->SetActive(false);

    Ui_Manager::Instance()->Maps = window;
    A2_SceneObjectManager::Instance()->Maps = window;
}

// The two halves of the place-change transition; each hides itself when its clip has played.
void BuildPassAnimations(SceneContext& ctx) {
    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    struct Pass {
        engine::Ref<GameObject> A2_SceneObjectManager::*field;
        const char* name;
    };
    for (const Pass& p : {Pass{&A2_SceneObjectManager::PassAnimation_In, "PassAnimation_In"},
                          Pass{&A2_SceneObjectManager::PassAnimation_Out, "PassAnimation_Out"}}) {
        if (store->*p.field) continue;
        GameObject* o = layout::Panel(ctx.canvas, p.name, {0, 0}, {layout::kScreenWidth, layout::kScreenHeight});
        o->GetComponent<engine::Image>()->raycastTarget = false;
        o->AddComponent<engine::Animation>()->clip = p.name;
        o->AddComponent<AutoFalseAnimationWindows>();
        o->SetActive(false);
        store->*p.field = o;
    }
}

// --- Home objects ---------------------------------------------------------------------------
// Touchable furniture at home: tag "NPC", a collider, a "TakingBubble" child. The refrigerator is
// the store's _NPC_Refrigerator (shown once bought).
// The doors stand a little in front of the player, so that the player standing at a door is not
// the first thing under the pointer (the door takes only first hits).
constexpr float kDoorZ = -0.5f;

GameObject* Touchable(GameObject* place, const std::string& name, float x) {
    GameObject* o = GameObject::Create(name, place);
    o->tag = "NPC";
    o->transform().localPosition = {x, -1.5f, 0};
    o->AddComponent<engine::BoxCollider2D>()->size = {1.6f, 2.4f};
    return o;
}

void AddBubble(GameObject* o) {
    GameObject* bubble = GameObject::Create("TakingBubble", o);
    bubble->transform().localPosition = {0, 1.6f, 0};
    auto* anim = bubble->AddComponent<engine::Animation>();
    anim->clip = "TakingBubble";
    anim->playAutomatically = false;
}

// Every other place has its own way out too: a door where the player arrives, which opens the
// town map like the home door.
void BuildPlaceDoors(MapsSwitchManager& maps) {
    for (const MapsSwitchManager::PlaceRow& row : MapsSwitchManager::kPlaces) {
        GameObject* place = (maps.*row.place).get();
        if (!place || place == maps.Home.get()) continue;
        GameObject* door = Touchable(place, "NPC_Door", row.startX);
        door->transform().localPosition.z = kDoorZ;
        AddBubble(door);
        door->AddComponent<NPC_Door>();
    }
}

void BuildHomeObjects(MapsSwitchManager& maps) {
    GameObject* home = maps.Home.get();
    if (!home) {
        engine::Log::Error("TownBuilder: 没有 Home");
        return;
    }
    GameObject* door = Touchable(home, "NPC_Door", -6);
    door->transform().localPosition.z = kDoorZ;
    AddBubble(door);
    door->AddComponent<NPC_Door>();

    // The computer's label is child 0 of child 0 of child 0.
    GameObject* computer = Touchable(home, "NPC_Computer", 0);
    GameObject* screen = GameObject::Create("电脑屏幕", computer);
    GameObject* content = GameObject::Create("屏幕内容", screen);
    GameObject::Create("电脑名称", content)->AddComponent<engine::Text>()->text = "普通电脑";
    AddBubble(computer);
    computer->AddComponent<NPC_Computer>();

    GameObject* drawer = Touchable(home, "NPC_Drawer", 2.2f);
    AddBubble(drawer);
    drawer->AddComponent<NPC_Drawer>();

    GameObject* bed = Touchable(home, "NPC_Bed", 4.5f);
    AddBubble(bed);
    bed->AddComponent<NPC_Bed>();

    GameObject* fridge = Touchable(home, "NPC_Refrigerator", -3);
    AddBubble(fridge);
    fridge->AddComponent<NPC_Refrigerator>();
    A2_SceneObjectManager::Instance()->_NPC_Refrigerator = fridge;
}

}  // namespace

void BuildMainScene(SceneContext& ctx) {
    auto* npc = GameObject::Create("NPC_Manager")->AddComponent<NPC_Manager>();
    BuildOptionsWindow(ctx, *npc);
    BuildPersonWindow(ctx);
    BuildLowerCorners(ctx);
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    BuildTownMap(ctx, *maps);
    BuildPassAnimations(ctx);
    BuildHomeObjects(*maps);
    BuildPlaceDoors(*maps);
    npc::SetEventCardPictures();
    BuildJobPeople(ctx);
    BuildStreetPeople(ctx);
    BuildHospital(ctx);
    BuildHomeStudy(ctx);
    BuildShopPeople(ctx);
    BuildCloseCharacters(ctx);  // before the sports people, who stand beside 何同学 at school
    BuildSportsAndErrandPeople(ctx);
}

}  // namespace game::town
