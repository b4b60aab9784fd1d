/*
 * Adds up frame time and marks at most once per frame.
 */
#include "game/core/AutoRefreshLayout.h"

void AutoRefreshLayout::Update() {
    timer += engine::Time::deltaTime();
    if (timer < interval) return;
    engine::LayoutRebuilder::MarkLayoutForRebuild(transform());
    timer = 0;
}
