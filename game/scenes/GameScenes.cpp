#include "game/scenes/GameScenes.h"

#include "game/careers/CareersBuilder.h"
#include "game/core/CoreBuilder.h"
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
}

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
    core::BuildSaveManager(ctx);
}

void RegisterScenes() {
    auto& rt = engine::Runtime::Get();
    rt.RegisterScene("Menu", BuildMenu);
    rt.RegisterScene("MainScene", BuildMainScene);
}

}  // namespace game
