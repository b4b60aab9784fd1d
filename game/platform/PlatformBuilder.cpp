#include "game/platform/PlatformBuilder.h"

#include "game/platform/ADManager.h"
#include "game/platform/RewardedVideoWindow.h"
#include "game/scenes/Layout.h"

namespace game::platform {

void BuildMainScene(SceneContext& ctx) {
    auto* ads = engine::GameObject::Create("ADManager");
    ads->AddComponent<ADManager>();

    // The stand-in's video: a full-screen window with a countdown and a close button.
    auto* player = ads->AddComponent<RewardedVideoWindow>();
    engine::GameObject* window =
        layout::Panel(ctx.canvas, "RewardedVideoWindow", {0, 0}, {layout::kScreenWidth, layout::kScreenHeight}, false);
    window->GetComponent<engine::Image>()->color = engine::Color::Black();
    layout::Label(window, "Title", "广告", {0, 120}, {600, 80});
    player->countdown = layout::Label(window, "Countdown", "", {0, 0}, {200, 80});
    engine::Button* close = layout::MakeButton(window, "Btn_Close", "关闭", {760, 440}, {200, 80});
    engine::Ref<RewardedVideoWindow> ref(player);
    close->onClick.AddPersistentListener([ref] {
        if (ref) ref->CloseEarly();
    });
    player->window = window;
}

}  // namespace game::platform
