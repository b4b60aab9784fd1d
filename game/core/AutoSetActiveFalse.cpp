/*
 * Waits out SetFalseTime, then lowers alpha by 0.5 per second: with a 3 second wait the object
 * hides after about 5.
 */
#include "game/core/AutoSetActiveFalse.h"

void AutoSetActiveFalse::Awake() {
    ActionTime = 0;
    CanvasGroupAlpha = 1;
}

void AutoSetActiveFalse::Update() {
    const float dt = engine::Time::deltaTime();
    ActionTime += dt;
    if (ActionTime < SetFalseTime) return;
    CanvasGroupAlpha -= dt * 0.5f;
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = CanvasGroupAlpha;
    if (CanvasGroupAlpha <= 0) gameObject()->SetActive(false);
}
