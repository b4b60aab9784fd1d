#include "game/scenes/GameScenes.h"

#include "game/careers/CareersBuilder.h"
#include "game/core/CoreBuilder.h"
#include "game/core/WindowStacking.h"
#include "game/farm_trade/FarmTradeBuilder.h"
#include "game/phone/PhoneBuilder.h"
#include "game/platform/PlatformBuilder.h"
#include "game/story/StoryBuilder.h"
#include "game/town/TownBuilder.h"

namespace game {

SceneContext MakeSceneRoots() {
    SceneContext ctx;
    ctx.world = engine::GameObject::Create("World");
    ctx.canvas = engine::GameObject::CreateUI("Canvas", nullptr, {960, 540}, {1920, 1080});
    ctx.canvas->tag = "UI";
    return ctx;
}

void BuildMenu(engine::Scene&) {
    SceneContext ctx = MakeSceneRoots();
    core::BuildMenuScene(ctx);
    // Every build asks for the privacy consent first; one with a platform service the login too.
    platform::BuildTitle(ctx);
}

namespace {

// Windows that other windows open, moved above everything else in this order, so that whatever a
// window opens is drawn (and pressed) above it: the options and their results over the map, the
// phone and the panels; a relation promotion over the value change it comes with; talk windows over
// cards and offers; help texts over the attribute panel; the endings over all of the game; the transitions over the endings; toasts last.
constexpr const char* kStackedLast[] = {
    "WINDOWS_2", "WINDOWS_2_NPC", "WINDOWS_2_Return", "WINDOWS_17", "WINDOWS_7", "WINDOWS_14_RandomFeedback",
    "WINDOWS_14_new", "WINDOWS_16", "WINDOWS_1_new", "WINDOWS_1", "通用文本介绍窗口", "得病弹窗",
    "首次低心情低健康提示", "RewardedVideoWindow", "OutComeConfirmWindwos", "OutCome", "NextRoundAnimation",
    "PassAnimation_In", "PassAnimation_Out", "GlobalPrompt",
};

// Always on top, whatever opens after them.
constexpr std::string_view kPinned[] = {"RewardedVideoWindow", "OutComeConfirmWindwos", "OutCome", "NextRoundAnimation",
                                        "PassAnimation_In",    "PassAnimation_Out",     "GlobalPrompt"};
// The panels the screen's own buttons open: a player opens them over whatever is up, so they go
// above it when opened by their button.
constexpr WindowStacking::PanelButton kPlayerPanels[] = {{"Btn_UserValuePanel", "UserValuePanel"},
                                                         {"成就按钮", "游戏中成就UI"},
                                                         {"Btn_背包", "WINDOWS_5_Backpack"},
                                                         {"Btn_Phone", "WINDOWS_4_Phone"}};

void StackWindows(engine::GameObject* canvas) {
    for (const char* name : kStackedLast)
        if (engine::GameObject* w = canvas->FindChild(name))
            w->transform().SetAsLastSibling();
        else
            engine::Log::Warning(std::string("窗口层级: 画布上没有 ") + name);
    canvas->AddComponent<WindowStacking>()->Capture({std::begin(kPinned), std::end(kPinned)},
                                                    {std::begin(kPlayerPanels), std::end(kPlayerPanels)});
}

}  // namespace

void BuildMainScene(engine::Scene&) {
    SceneContext ctx = MakeSceneRoots();
    // Table-owning managers come before save_manager, so the save is loaded after the tables.
    core::BuildMainScene(ctx);
    story::BuildMainScene(ctx);
    town::BuildMainScene(ctx);
    farm_trade::BuildMainScene(ctx);
    careers::BuildMainScene(ctx);
    phone::BuildMainScene(ctx);
    platform::BuildMainScene(ctx);
    story::BuildWeatherViews(ctx);
    StackWindows(ctx.canvas);
    core::BuildSaveManager(ctx);
}

void RegisterScenes() {
    auto& rt = engine::Runtime::Get();
    rt.RegisterScene("Menu", BuildMenu);
    rt.RegisterScene("MainScene", BuildMainScene);
}

}  // namespace game
