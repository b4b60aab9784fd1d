/*
 * Adds up frame time and lowers the toast's alpha by the same amount once the fade starts. From
 * 5.01 s to 5.9 s alpha falls by about 0.89, so roughly 0.11 is left at removal.
 */
#include "game/core/GlobalPromptAutoDestroy.h"

void GlobalPromptAutoDestroy::Start() {
    ActionTime = 0;
    CanvasGroupAlpha = 1;
    Invoke([this] { autoDestroy(); }, 5.9);
}

void GlobalPromptAutoDestroy::Update() {
    const float dt = engine::Time::deltaTime();
    ActionTime += dt;
    if (ActionTime < 5.01f) return;
    CanvasGroupAlpha -= dt;
    if (auto* group = GetComponent<engine::CanvasGroup>())
        group->alpha = CanvasGroupAlpha;
    else
        engine::Log::Warning("GlobalPromptAutoDestroy: 提示缺少 CanvasGroup");
}

void GlobalPromptAutoDestroy::autoDestroy() {
    ActionTime = 0;
    engine::Destroy(gameObject());
}
