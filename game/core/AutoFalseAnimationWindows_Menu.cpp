/*
 * Polls the animation each frame and hides the object when nothing plays; without an animation it
 * warns once and stays shown.
 */
#include "game/core/AutoFalseAnimationWindows_Menu.h"

void AutoFalseAnimationWindows_Menu::Update() {
    auto* animation = GetComponent<engine::Animation>();
    if (!animation) {
        if (!reportedMissing_)
            engine::Log::Warning("AutoFalseAnimationWindows_Menu: " + gameObject()->name + " 没有动画");
        reportedMissing_ = true;
        return;
    }
    if (!animation->isPlaying()) gameObject()->SetActive(false);
}
