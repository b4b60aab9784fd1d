/*
 * Tells the window gate once at start and again after the clip stops, polling the animation every
 * frame in between.
 */
#include "game/core/AutoFalseAnimationWindows.h"

#include "game/core/Ui_Manager.h"

void AutoFalseAnimationWindows::Start() {
    Ui_Manager::Instance()->BoolActiveNPCcollider();
}

void AutoFalseAnimationWindows::Update() {
    auto* animation = GetComponent<engine::Animation>();
    if (!animation) {
        if (!reportedMissing_)
            engine::Log::Warning("AutoFalseAnimationWindows: " + gameObject()->name + " 没有动画");
        reportedMissing_ = true;
        return;
    }
    if (animation->isPlaying()) return;
    // Hidden first, so the gate call below runs with this overlay already inactive.
    gameObject()->SetActive(false);
    Ui_Manager::Instance()->BoolActiveNPCcollider();
}
