#include "game/core/CoreBuilder.h"

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Physics2D.h"
#include "game/core/A1_ScriptManager.h"
#include "game/core/AutoFalseAnimationWindows.h"
#include "game/core/AutoFalseAnimationWindows_Menu.h"
#include "game/core/AutoRefreshLayout.h"
#include "game/core/Framelimit.h"
#include "game/core/MaskParticle.h"
#include "game/core/UiAutoScale.h"
#include "game/core/A2_SceneObjectManager.h"
#include "game/core/AchievementManagement.h"
#include "game/core/AudioManager.h"
#include "game/core/AutoSetActiveFalse.h"
#include "game/core/CameraFollow.h"
#include "game/core/CameraFollowControl.h"
#include "game/core/DelayedExecutionManager.h"
#include "game/core/GameMenu_Manager.h"
#include "game/core/GlobalPromptAutoDestroy.h"
#include "game/core/GlobalPromptManagger.h"
#include "game/core/PlayerAnimationControl.h"
#include "game/core/PlayerControl.h"
#include "game/core/PlayerStopMove.h"
#include "game/core/RoundManager.h"
#include "game/core/save_manager.h"
#include "game/core/StopMove.h"
#include "game/core/TaskManager.h"
#include "game/core/ValueManager.h"
#include "game/town/MapsSwitchManager.h"
#include "game/scenes/Layout.h"

namespace game::core {

namespace {

// --- Player, places, camera and sound -------------------------------------------------------
// The thirteen places all sit at the world origin, one shown at a time. Each has two stop markers
// (the ends of the walkable strip, at the player's height) and two camera markers (the camera
// stops when they come on screen, so the camera's x stays within [camMin, camMax]). Scene values
// chosen here: the bounds below, camera smoothing 5 per second, an orthographic size of 5, the
// player starting at home at x -7.33 facing right.
// Rows follow the place list (MapsSwitchManager::kPlaces).
struct PlaceBounds {
    const char* markerKey;  // prefix of its marker fields
    float stopL, stopR;     // stop markers
    float camMin, camMax;   // range of the camera's x
    float playerY;
};
constexpr PlaceBounds kPlaceBounds[MapsSwitchManager::kPlaceCount] = {
    {"Home", -8.6f, 6.5f, -3.3f, 2.1f, -1.83f},
    {"ADshop", -6.5f, 6.0f, -1.0f, 1.0f, -1.83f},
    {"GovernmentCenter", -5.5f, 9.5f, -3.9f, 3.9f, -1.83f},
    {"NetBar", -6.2f, 6.2f, -0.5f, 0.5f, -1.83f},
    {"PublicStore", -6.5f, 7.0f, -1.0f, 1.0f, -1.83f},
    {"BuildingSite", -8.0f, 6.0f, -2.0f, 2.0f, -1.83f},
    {"Hometown", -10.0f, 10.0f, -5.0f, 5.0f, -1.83f},
    {"WetMarket", -30.0f, 32.0f, -26.6f, 26.6f, -1.35f},
    {"UiWorkingRoom", -9.0f, 9.0f, -3.4f, 3.4f, -1.83f},
    {"BigFarmland", -10.0f, 10.0f, -4.5f, 4.5f, -1.83f},
    {"HighSchool", -12.0f, 12.0f, -6.0f, 6.0f, -1.83f},
    {"Stadium", -8.0f, 8.0f, -5.8f, 5.8f, -1.83f},
    {"Hospital", -6.5f, 8.0f, -0.5f, 3.0f, -1.83f},
};
constexpr float kOrthographicSize = 5;
constexpr float kCameraHalfWidth = kOrthographicSize * layout::kScreenWidth / layout::kScreenHeight;

engine::GameObject* WorldObject(const std::string& name, engine::GameObject* parent, engine::Vector3 pos) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->transform().localPosition = pos;
    return o;
}

engine::GameObject* StopMarker(const std::string& name, engine::GameObject* place, float x, float y) {
    engine::GameObject* o = WorldObject(name, place, {x, y, 0});
    auto* box = o->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {0.2f, 3};
    o->AddComponent<StopMove>();
    return o;
}

engine::AudioSource* Source(engine::GameObject* o, const std::string& clip, bool loop) {
    auto* s = o->AddComponent<engine::AudioSource>();
    if (!clip.empty()) s->clip = engine::Resources::LoadClip("---- Audio/" + clip);
    s->loop = loop;
    return s;
}

// Every shown place is under "MapsParentTransform"; only Home shows at the start.
void BuildPlaces(SceneContext& ctx, PlayerControl& pc, CameraFollowControl& cfc) {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    engine::GameObject* parent = WorldObject("MapsParentTransform", ctx.world, {});
    maps->MapsParentTransform = parent;
    for (size_t i = 0; i < std::size(kPlaceBounds); ++i) {
        const PlaceBounds& b = kPlaceBounds[i];
        engine::GameObject* place = WorldObject(MapsSwitchManager::kPlaces[i].name, parent, {});
        maps->*MapsSwitchManager::kPlaceFields[i] = place;
        const std::string key = b.markerKey;
        const auto& [stopL, stopR] = PlayerControl::kStopMarkers[i];
        pc.*stopL = StopMarker(key + "_StopMove_l", place, b.stopL, b.playerY);
        pc.*stopR = StopMarker(key + "_StopMove_r", place, b.stopR, b.playerY);
        const float camL = b.camMin - kCameraHalfWidth, camR = b.camMax + kCameraHalfWidth;
        if (i == 0) {
            // Home's camera markers live under its house.
            engine::GameObject* house = WorldObject("零级房子", place, {});
            cfc.CameraStopFollow_Home_l = WorldObject("CameraStopFollow_l", house, {camL, 0, 0});
            cfc.CameraStopFollow_Home_r = WorldObject("CameraStopFollow_r", house, {camR, 0, 0});
        } else {
            const auto& [camFieldL, camFieldR] = CameraFollowControl::kCameraMarkers[i - 1];
            cfc.*camFieldL = WorldObject("CameraStopFollow_" + key + "_l", place, {camL, 0, 0});
            cfc.*camFieldR = WorldObject("CameraStopFollow_" + key + "_r", place, {camR, 0, 0});
        }
        if (i != 0) place->SetActive(false);
    }
}

// The settings toggles sit at the right edge under the attribute bar.
void BuildSoundToggles(SceneContext& ctx, AudioManager& am) {
    struct ToggleRow {
        const char* name;
        const char* label;
        engine::Ref<engine::Toggle> AudioManager::*field;
        engine::Vector2 pos;
    };
    const ToggleRow toggles[] = {{"背景音乐开关", "音乐", &AudioManager::背景音乐开关, {880, 400}},
                                 {"音效开关", "音效", &AudioManager::音效开关, {880, 340}}};
    for (const ToggleRow& row : toggles) {
        engine::GameObject* o = layout::Panel(ctx.canvas, row.name, row.pos, {120, 50});
        layout::Label(o, "Label", row.label, {0, 0}, {120, 50});
        auto* toggle = o->AddComponent<engine::Toggle>();
        toggle->SetIsOnWithoutNotify(true);
        engine::Ref<AudioManager> ref(&am);
        toggle->onValueChanged.AddPersistentListener([ref](bool) {
            if (AudioManager* a = ref.get()) a->声音开关控制();
        });
        am.*row.field = toggle;
    }
}

// The sound manager: its own source is the first effect player, its first child the second one
// (both muted by the effect toggle), then the music and the wedding-music players.
AudioManager* BuildAudioManager() {
    engine::GameObject* o = engine::GameObject::Create("AudioManager");
    auto* am = o->AddComponent<AudioManager>();
    Source(o, "", false);
    am->播放器2 = Source(engine::GameObject::Create("播放器2", o), "", false);
    am->全局背景音播放器 = Source(engine::GameObject::Create("全局背景音播放器", o), "", false);
    auto* wedding = Source(engine::GameObject::Create("全局背景音播放器2", o), "婚礼音乐", true);
    wedding->setEnabled(false);
    am->全局背景音播放器2 = wedding;
    for (const char* track : {"背景音乐1", "背景音乐2", "背景音乐3"})
        am->全局背景音列表.push_back(engine::Resources::LoadClip(std::string("---- Audio/") + track));
    am->当前播放第几首 = -1;
    am->之前播放第几首 = -1;
    return am;
}

// Ambiences stand in their places, so they are heard only there.
void BuildAmbiences(AudioManager& am) {
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    struct AmbienceRow {
        engine::Ref<engine::GameObject> MapsSwitchManager::*place;
        const char* name;
        const char* clip;
        AudioManager::SourceRef AudioManager::*field;
        float x;
    };
    const AmbienceRow ambiences[] = {
        {&MapsSwitchManager::Market, "集市背景音", "集市环境音", &AudioManager::集市背景音, 0},
        {&MapsSwitchManager::Home, "一级房子家背景音", "家环境音", &AudioManager::一级房子家背景音, -2},
        {&MapsSwitchManager::Hometown, "旧宅背景音", "旧宅环境音", &AudioManager::旧宅背景音, 0},
        {&MapsSwitchManager::HighSchool, "学校背景音", "学校环境音", &AudioManager::学校背景音, 0},
    };
    for (const AmbienceRow& s : ambiences) {
        engine::GameObject* place = (maps->*s.place).get();
        if (!place) continue;
        am.*s.field = Source(WorldObject(s.name, place, {s.x, -1.83f, 0}), s.clip, true);
    }
}

// The player: collider for the stop markers, animator for the walk, a sprite child and, as its
// second child, its own sound source.
void BuildPlayerPlacesAndCamera(SceneContext& ctx) {
    engine::GameObject* player = WorldObject("Player", ctx.world, {-7.33f, -1.83f, 0});
    player->transform().localScale = {3, 3, 1};
    auto* box = player->AddComponent<engine::BoxCollider2D>();
    box->size = {0.3f, 1};
    player->AddComponent<engine::Animator>();
    auto* pc = player->AddComponent<PlayerControl>();
    pc->moveSpeed = 3;
    pc->targetPosition = player->transform().localPosition;
    player->AddComponent<PlayerAnimationControl>();
    player->AddComponent<PlayerStopMove>();
    WorldObject("PlayerSprite", player, {});
    Source(WorldObject("PlayerSound", player, {}), "", false);

    engine::GameObject* camObj = WorldObject("Main Camera", ctx.world, {-3.23f, 0, -10});
    camObj->tag = "MainCamera";
    camObj->AddComponent<engine::Camera>()->orthographicSize = kOrthographicSize;
    auto* follow = camObj->AddComponent<CameraFollow>();
    follow->smoothSpeed = 5;
    auto* cfc = camObj->AddComponent<CameraFollowControl>();
    cfc->mainCamera = camObj;

    BuildPlaces(ctx, *pc, *cfc);

    // Backdrop layers of the studio and the stadium.
    MapsSwitchManager* maps = MapsSwitchManager::Instance();
    follow->UiWorkingRoomCity = WorldObject("UiWorkingRoomCity", maps->UiWorkingRoom.get(), {8, 1, 5});
    follow->UiWorkingRoomGlassHighlight =
        WorldObject("UiWorkingRoomGlassHighlight", maps->UiWorkingRoom.get(), {13.5f, 1, 1});
    follow->光晕1 = WorldObject("光晕1", maps->Stadium.get(), {0, 3, 1});
    follow->光晕2 = WorldObject("光晕2", maps->Stadium.get(), {7, 3, 1});

    A2_SceneObjectManager* store = A2_SceneObjectManager::Instance();
    store->Player = player;
    store->mainCamera = camObj;
    store->Home = maps->Home;
    store->零级房子 = maps->Home->FindChild("零级房子");

    AudioManager* am = BuildAudioManager();
    BuildAmbiences(*am);
    BuildSoundToggles(ctx, *am);
}

// The title scene has music and effects too, but no player and no toggles.
void BuildMenuAudio() { BuildAudioManager(); }

// --- Round and calendar -------------------------------------------------------------------
// The round clock with its date labels (top left of the main screen) and the full-screen
// next-round overlay holding the date and the day count shown while it plays.
void BuildRoundObjects(SceneContext& ctx) {
    auto* rm = engine::GameObject::Create("RoundManager")->AddComponent<RoundManager>();

    engine::GameObject* dateBar = layout::Panel(ctx.canvas, "DateBar", {-760, 480}, {360, 100});
    rm->RoundText = layout::Label(dateBar, "RoundText", "", {-110, 0}, {140, 60});
    rm->YearText = layout::Label(dateBar, "YearText", "", {20, 20}, {120, 40});
    rm->MonAndDayText = layout::Label(dateBar, "MonAndDayText", "", {20, -20}, {120, 40});

    // Hidden until NextRound shows it and plays its clip.
    engine::GameObject* overlay =
        layout::Panel(ctx.canvas, "NextRoundAnimation", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight}, false);
    auto* clip = overlay->AddComponent<engine::Animation>();
    clip->clip = "NextRoundAnimation";
    clip->playAutomatically = false;  // NextRound plays it
    overlay->AddComponent<AutoFalseAnimationWindows>();
    rm->Animation_日期 = layout::Label(overlay, "Animation_日期", "", {0, 60}, {600, 100});
    rm->Animation_第几天 = layout::Label(overlay, "Animation_第几天", "", {0, -60}, {800, 80});
}

}  // namespace

// --- Deferred execution ----------------------------------------------------------------------
// Placed in every scene: the first one registers and survives scene loads, later copies remove
// themselves. The queue's default wait is left at 0 (nothing in the game sets it).
void BuildDelayedExecution() {
    engine::GameObject::Create("DelayedExecutionManager")->AddComponent<DelayedExecutionManager>();
}

// Like the deferred-execution manager, every scene carries one and the first one stays.
void BuildFramelimit() { engine::GameObject::Create("Framelimit")->AddComponent<Framelimit>(); }

// --- Toast prompt ------------------------------------------------------------------------------
// "GlobalPrompt" holds the inactive toast template; every toast is a clone appended under it, so
// newer toasts lie over older ones (all at the same spot above the screen centre).
void BuildGlobalPrompt(SceneContext& ctx) {
    engine::GameObject::Create("GlobalPromptManagger")->AddComponent<GlobalPromptManagger>();
    engine::GameObject* container = engine::GameObject::CreateUI(GlobalPromptManagger::kContainerName, ctx.canvas,
                                                                 {0, 200}, {900, 120});
    container->AddComponent<AutoRefreshLayout>();
    engine::GameObject* templ = layout::Panel(container, GlobalPromptManagger::kTemplateName, {0, 0}, {900, 120});
    // Toasts lie above every window but never take a press meant for the window under them.
    templ->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    templ->AddComponent<GlobalPromptAutoDestroy>();
    layout::Label(templ, "Text", "", {0, 0}, {860, 100});
    templ->SetActive(false);
}

namespace {

// --- Weighted pick -----------------------------------------------------------------------------
void BuildScriptManager() {
    auto* script = engine::GameObject::Create("A1_ScriptManager")->AddComponent<A1_ScriptManager>();
    script->调试模式 = false;
}

// --- Attributes --------------------------------------------------------------------------------
// The attribute bar along the top of the main screen: a label per attribute, bars for stamina,
// health and mood, the next month's charges, the two low badges and the time-passing overlay.
// Starting values of a new game (chosen here): cash 2000, stamina 100 of 100 with a
// ceiling of 200, health and mood 100, skills 0, personal attributes 10, career factors 1,
// home rent 800 a month.
void BuildValueObjects(SceneContext& ctx) {
    auto* vm = engine::GameObject::Create("ValueManager")->AddComponent<ValueManager>();
    vm->currentA1Value = 2000;
    vm->currentA2Value = 100;
    vm->maxA2常规 = 100;
    vm->maxA2_MaxValue = 200;
    vm->maxA2Value = 100;
    vm->maxA2生病影响系数 = 1;
    vm->currentA3Value = 100;
    vm->currentA4Value = 100;
    vm->maxA4常规 = 100;
    vm->maxA4生病影响系数 = 1;
    vm->currentB1Value = vm->currentB2Value = vm->currentB5Value = 0;
    vm->currentC1Value = vm->currentC2Value = vm->currentC3Value = vm->currentC4Value = 10;
    vm->确定走向_B1属性影响系数 = vm->确定走向_B2属性影响系数 = vm->确定走向_B5属性影响系数 = 1;
    vm->房租 = 800;

    engine::GameObject* bar = layout::Panel(ctx.canvas, "AttributeBar", {200, 490}, {1480, 100});
    bar->AddComponent<UiAutoScale>();  // keeps the bar on screens narrower than 16:9
    struct Entry {
        const char* name;
        engine::Ref<engine::Text> ValueManager::*label;
    };
    const Entry labels[] = {
        {"A1ValueText", &ValueManager::A1ValueText}, {"A2ValueText", &ValueManager::A2ValueText},
        {"A3ValueText", &ValueManager::A3ValueText}, {"A4ValueText", &ValueManager::A4ValueText},
        {"B1ValueText", &ValueManager::B1ValueText}, {"B2ValueText", &ValueManager::B2ValueText},
        {"B5ValueText", &ValueManager::B5ValueText}, {"C1ValueText", &ValueManager::C1ValueText},
        {"C2ValueText", &ValueManager::C2ValueText}, {"C3ValueText", &ValueManager::C3ValueText},
        {"C4ValueText", &ValueManager::C4ValueText}, {"NextMonthFixedChargesText", &ValueManager::NextMonthFixedChargesText},
    };
    const auto slots = layout::Row(static_cast<int>(std::size(labels)), {0, 15}, 120);
    for (size_t i = 0; i < std::size(labels); ++i)
        vm->*(labels[i].label) = layout::Label(bar, labels[i].name, "", slots[i], {116, 50});
    // Bars under the stamina, health and mood labels.
    struct BarEntry {
        const char* name;
        engine::Ref<engine::Slider> ValueManager::*bar;
        size_t slot;
    };
    const BarEntry bars[] = {{"A2Slider", &ValueManager::A2Slider, 1},
                             {"A3Slider", &ValueManager::A3Slider, 2},
                             {"A4Slider", &ValueManager::A4Slider, 3}};
    for (const BarEntry& b : bars) {
        engine::GameObject* o = engine::GameObject::CreateUI(b.name, bar, {slots[b.slot].x, -30}, {116, 16});
        auto* slider = o->AddComponent<engine::Slider>();
        slider->maxValue = 100;
        slider->interactable = false;
        vm->*(b.bar) = slider;
    }

    // Sprite names of the attribute and value-row icons.
    struct Icon {
        std::string ValueManager::*field;
        const char* sprite;
    };
    const Icon icons[] = {
        {&ValueManager::A1Value_Icon, "A1Value_Icon"},
        {&ValueManager::A2Value_Icon, "A2Value_Icon"},
        {&ValueManager::A3Value_Icon, "A3Value_Icon"},
        {&ValueManager::A4Value_Icon, "A4Value_Icon"},
        {&ValueManager::B1Value_Icon, "B1Value_Icon"},
        {&ValueManager::B2Value_Icon, "B2Value_Icon"},
        {&ValueManager::B5Value_Icon, "B5Value_Icon"},
        {&ValueManager::C1Value_Icon, "C1Value_Icon"},
        {&ValueManager::C2Value_Icon, "C2Value_Icon"},
        {&ValueManager::C3Value_Icon, "C3Value_Icon"},
        {&ValueManager::C4Value_Icon, "C4Value_Icon"},
        {&ValueManager::Score_Icon, "Score_Icon"},
        {&ValueManager::WorkstationFame_Icon, "WorkstationFame_Icon"},
        {&ValueManager::StaffOrderTime_Icon, "StaffOrderTime_Icon"},
        {&ValueManager::WorkstationAbilityNum_Icon, "WorkstationAbilityNum_Icon"},
        {&ValueManager::NextMonthFixedCharges_Icon, "NextMonthFixedCharges_Icon"},
        {&ValueManager::LimitBackpackQuantity_Icon, "LimitBackpackQuantity_Icon"},
        {&ValueManager::MechanicalLevel_Icon, "MechanicalLevel_Icon"},
        {&ValueManager::FarmToolsLevel_Icon, "FarmToolsLevel_Icon"},
        {&ValueManager::Fertilizer_Icon, "Fertilizer_Icon"},
        {&ValueManager::likability_Icon, "likability_Icon"},
        {&ValueManager::win2R_已掌握题量_Icon, "win2R_已掌握题量_Icon"},
        {&ValueManager::win2R_食材1_Icon, "win2R_食材1_Icon"},
        {&ValueManager::win2R_食材2_Icon, "win2R_食材2_Icon"},
        {&ValueManager::win2R_食材3_Icon, "win2R_食材3_Icon"},
    };
    for (const Icon& icon : icons) vm->*(icon.field) = icon.sprite;

    // Low badges below the bar; hidden until the first frame decides.
    engine::GameObject* healthBadge = layout::Panel(ctx.canvas, "健康过低提示", {-560, 380}, {360, 90}, false);
    layout::Label(healthBadge, "Text", "", {0, 0}, {340, 80});
    vm->健康过低提示 = healthBadge;
    engine::GameObject* moodBadge = layout::Panel(ctx.canvas, "心情过低提示", {-180, 380}, {360, 90}, false);
    layout::Label(moodBadge, "Text", "", {0, 0}, {340, 80});
    vm->心情过低提示 = moodBadge;

    // Full-screen overlay shown while time passes: activating it plays its clip, and it hides
    // itself when the clip ends.
    engine::GameObject* passing =
        layout::Panel(ctx.canvas, "时间过度动画", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight}, false);
    passing->AddComponent<engine::Animation>()->clip = "时间过度动画";
    passing->AddComponent<AutoFalseAnimationWindows>();
    vm->时间过度动画 = passing;
}

// --- Tasks and achievements -------------------------------------------------------------------
// The task bar (left edge, below the date) with its row template and the fold button, and the
// achievement list window with the pop-up of a reached achievement.
std::string LoadTable(const char* path) {
    auto text = engine::Assets::LoadText(path);
    return text ? *text : std::string();
}

void BuildTaskObjects(SceneContext& ctx) {
    auto* tm = engine::GameObject::Create("TaskManager")->AddComponent<TaskManager>();
    tm->任务信息csv文件 = LoadTable("tables/tasks.csv");
    tm->完成任务打勾图标 = "完成任务打勾图标";

    // Below the 属性 button (top edge at y 320, the button starts at 340), so both stay pressable.
    engine::GameObject* bar = layout::Panel(ctx.canvas, "任务栏", {-650, 110}, {500, 420});
    tm->任务栏 = bar;
    engine::GameObject* container = engine::GameObject::CreateUI("任务行容器", bar, {0, -20}, {480, 380});
    layout::StackRows(container, 6);
    tm->任务行容器 = container;

    // Row: child 0 the tick, child 1 the text, child 2 holding the rounds-left label.
    engine::GameObject* row = layout::Panel(bar, "任务行", {0, 150}, {480, 70}, false);
    engine::GameObject::CreateUI("打勾图标", row, {-215, 0}, {40, 40})->AddComponent<engine::Image>();
    layout::Label(row, "任务文本", "", {-10, 0}, {360, 60});
    engine::GameObject* rounds = engine::GameObject::CreateUI("剩余回合", row, {205, 0}, {60, 60});
    layout::Label(rounds, "Text", "", {0, 0}, {60, 60});
    tm->任务行模板 = row;

    engine::Button* fold = layout::MakeButton(ctx.canvas, "任务栏展开收起按钮", "任务", {-900, 160}, {100, 80});
    fold->onClick.AddPersistentListener([] { TaskManager::Instance()->点击收起展开任务栏(); });
    tm->任务栏展开收起文本 = layout::ButtonLabel(fold);
}

// An achievement list window: an item has a head (title, icon), a divider and the condition.
struct AchievementWindow {
    engine::GameObject* window;
    engine::GameObject* container;
    engine::GameObject* itemTemplate;
    engine::Text* count;
};

AchievementWindow BuildAchievementWindow(engine::GameObject* parent, const std::string& name) {
    AchievementWindow w{};
    w.window = layout::Panel(parent, name, {0, 0}, {1200, 860}, false);
    layout::Label(w.window, "标题", "成就", {0, 380}, {400, 70});
    w.count = layout::Label(w.window, "已达成成就数量", "", {0, 320}, {500, 50});
    w.container = engine::GameObject::CreateUI("成就列表", w.window, {0, -40}, {1100, 680});
    layout::StackRows(w.container, 10);
    w.itemTemplate = layout::Panel(w.window, "成就条目", {0, 0}, {1050, 90}, false);
    engine::GameObject* head = engine::GameObject::CreateUI("成就头部", w.itemTemplate, {-300, 0}, {420, 80});
    layout::Label(head, "成就标题", "", {40, 0}, {320, 60});
    engine::GameObject::CreateUI("成就图标", head, {-170, 0}, {70, 70})->AddComponent<engine::Image>()->sprite =
        "Sprites/成就图标";
    layout::Panel(w.itemTemplate, "分隔线", {-80, 0}, {4, 70});
    layout::Label(w.itemTemplate, "成就条件", "", {220, 0}, {560, 80});
    engine::Button* close = layout::MakeButton(w.window, "关闭按钮", "关闭", {520, 380}, {120, 70});
    engine::Ref<engine::GameObject> window = w.window;
    close->onClick.AddPersistentListener([window] {
        if (window) window->SetActive(false);
    });
    return w;
}

AchievementManagement* BuildAchievementManager() {
    auto* am = engine::GameObject::Create("AchievementManagement")->AddComponent<AchievementManagement>();
    am->成就信息csv文件 = LoadTable("tables/achievements.csv");
    am->彩票图标 = "彩票图标";
    return am;
}

// The pop-up: child 0 the frame, child 1 holding the title, child 2 the "reached" label.
void BuildAchievementPopup(SceneContext& ctx, AchievementManagement* am) {
    engine::GameObject* popups = engine::GameObject::CreateUI("成就弹窗容器", ctx.canvas, {0, 420}, {600, 200});
    layout::StackRows(popups, 8);
    engine::GameObject* tmpl = layout::Panel(popups, "成就弹窗", {0, 0}, {560, 150}, false);
    // Each pop-up fades out by itself a few seconds after it shows (a scene choice).
    tmpl->AddComponent<engine::CanvasGroup>();
    tmpl->AddComponent<AutoSetActiveFalse>()->SetFalseTime = 3;
    layout::Panel(tmpl, "底框", {0, 0}, {560, 150});
    engine::GameObject* head = engine::GameObject::CreateUI("成就标题栏", tmpl, {0, 30}, {500, 60});
    layout::Label(head, "成就标题", "", {0, 0}, {500, 60});
    layout::Label(tmpl, "成就达成文本", "", {0, -35}, {500, 50});
    am->成就弹窗容器 = popups;
    am->成就弹窗模板 = tmpl;
}

void BuildGameAchievements(SceneContext& ctx) {
    AchievementManagement* am = BuildAchievementManager();
    AchievementWindow w = BuildAchievementWindow(ctx.canvas, "游戏中成就UI");
    am->游戏中成就UI = w.window;
    am->游戏中成就UI容器 = w.container;
    am->游戏中成就UI模板 = w.itemTemplate;
    am->游戏中成就UI已达成成就数量文本 = w.count;
    BuildAchievementPopup(ctx, am);
    engine::Button* open = layout::MakeButton(ctx.canvas, "成就按钮", "成就", {-900, 60}, {100, 80});
    engine::Ref<engine::GameObject> window = w.window;
    open->onClick.AddPersistentListener([window] {
        if (window) window->SetActive(true);
    });
}

// --- Menu -------------------------------------------------------------------------------------
// Title, the column of menu buttons, the new-game confirmation and the two pass animations.
void BuildMenuObjects(SceneContext& ctx) {
    auto* menu = engine::GameObject::Create("GameMenu_Manager")->AddComponent<GameMenu_Manager>();
    layout::Label(ctx.canvas, "标题", "回县城", {0, 300}, {800, 140})->fontSize = 96;
    const auto pos = layout::Column(3, {0, 100}, 120);
    layout::MakeButton(ctx.canvas, "新游戏按钮", "新游戏", pos[0], {320, 90})->onClick.AddPersistentListener([] {
        GameMenu_Manager::Instance()->新游戏();
    });
    engine::Button* resume = layout::MakeButton(ctx.canvas, "继续游戏按钮", "继续游戏", pos[1], {320, 90});
    resume->onClick.AddPersistentListener([] { GameMenu_Manager::Instance()->继续游戏(); });
    resume->gameObject()->SetActive(false);  // shown by the menu once a game is saved
    menu->继续游戏按钮 = resume;
    layout::MakeButton(ctx.canvas, "退出游戏按钮", "退出游戏", pos[2], {320, 90})->onClick.AddPersistentListener([] {
        GameMenu_Manager::Instance()->ExitGame();
    });

    engine::GameObject* confirm = layout::Panel(ctx.canvas, "确认新游戏面板", {0, 0}, {900, 420});
    layout::Label(confirm, "Text", "开始新游戏会回到刚回县城的那一天,确定吗?", {0, 80}, {820, 120});
    layout::MakeButton(confirm, "确认按钮", "确认", {-160, -110}, {240, 90})->onClick.AddPersistentListener([] {
        GameMenu_Manager::Instance()->确认新游戏();
    });
    engine::Ref<engine::GameObject> confirmRef = confirm;
    layout::MakeButton(confirm, "取消按钮", "取消", {160, -110}, {240, 90})->onClick.AddPersistentListener([confirmRef] {
        if (confirmRef) confirmRef->SetActive(false);
    });
    menu->确认新游戏面板 = confirm;

    menu->PassAnimation_In_Menu =
        layout::Panel(ctx.canvas, "PassAnimation_In_Menu", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight}, false);
    menu->PassAnimation_Out_Menu =
        layout::Panel(ctx.canvas, "PassAnimation_Out_Menu", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight}, false);
    // Each transition plays its clip when shown and hides itself when the clip ends.
    for (engine::GameObject* pass : {menu->PassAnimation_In_Menu.get(), menu->PassAnimation_Out_Menu.get()}) {
        pass->AddComponent<engine::Animation>()->clip = pass->name;
        pass->AddComponent<AutoFalseAnimationWindows_Menu>();
    }
}

void BuildMenuAchievements(SceneContext& ctx) {
    AchievementManagement* am = BuildAchievementManager();
    AchievementWindow w = BuildAchievementWindow(ctx.canvas, "开始菜单成就UI");
    am->开始菜单成就UI = w.window;
    am->开始菜单成就UI容器 = w.container;
    am->开始菜单成就UI模板 = w.itemTemplate;
    am->开始菜单成就UI已达成成就数量文本 = w.count;
    BuildAchievementPopup(ctx, am);
    engine::Button* open = layout::MakeButton(ctx.canvas, "成就按钮", "成就", {0, -260}, {320, 90});
    engine::Ref<engine::GameObject> window = w.window;
    open->onClick.AddPersistentListener([window] {
        if (window) window->SetActive(true);
    });
}

}  // namespace

void BuildMainScene(SceneContext& ctx) {
    BuildDelayedExecution();
    BuildFramelimit();
    // The particle masking shader the scenes' masked effects use.
    engine::Shader::Register(MaskParticle::kShaderName);
    BuildScriptManager();
    BuildValueObjects(ctx);
    BuildRoundObjects(ctx);
    BuildWindowObjects(ctx);
    BuildGlobalPrompt(ctx);
    BuildPlayerPlacesAndCamera(ctx);
    BuildTaskObjects(ctx);
    BuildGameAchievements(ctx);
}

}  // namespace game::core

namespace game::core {

void BuildMenuScene(SceneContext& ctx) {
    BuildDelayedExecution();
    BuildFramelimit();
    BuildMenuAudio();
    BuildMenuObjects(ctx);
    BuildMenuAchievements(ctx);
    BuildGlobalPrompt(ctx);  // last: toasts above everything of the menu
}
void BuildSaveManager(SceneContext& /*ctx*/) {
    // Last of the main scene: its creation call loads the save after every table was read.
    engine::GameObject::Create("save_manager")->AddComponent<save_manager>();
}

}  // namespace game::core
