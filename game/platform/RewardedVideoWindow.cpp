#include "game/platform/RewardedVideoWindow.h"

#include <cmath>

void RewardedVideoWindow::Update() {
    engine::ads::StandInAdSdk* sdk = engine::ads::StandIn();
    const bool showing = sdk && sdk->videoShowing();
    if (!window) return;
    if (!showing) {
        watched = 0;
        if (window->activeSelf()) window->SetActive(false);
        return;
    }
    if (!window->activeSelf()) {
        window->SetActive(true);
        window->transform().SetAsLastSibling();  // over every other window
    }
    watched += engine::Time::unscaledDeltaTime();
    // Rounded up, so 4.2 of 5 seconds watched shows 1, and 0 appears only at the end.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, sdk->videoSeconds - watched)));
    if (countdown) countdown->text = std::to_string(left);
    if (watched >= sdk->videoSeconds) {
        watched = 0;
        window->SetActive(false);
        sdk->WatchToEnd();
    }
}

void RewardedVideoWindow::CloseEarly() {
    watched = 0;
    if (window) window->SetActive(false);
    if (engine::ads::StandInAdSdk* sdk = engine::ads::StandIn()) sdk->CloseVideo();
}
