/*
 * Multiplies the local scale once at start, by screen height over 1080 and then by any shortfall
 * from 16:9.
 */
#include "game/core/UiAutoScale.h"

void UiAutoScale::Start() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (height <= 0) {
        engine::Log::Warning("UiAutoScale: 屏幕高度为0");
        return;
    }
    engine::Vector3& scale = transform().localScale;
    ScaleRatio1 = height / 1080.0f;
    scale.x *= ScaleRatio1;
    scale.y *= ScaleRatio1;
    if (width / height < 1.7777778f) {
        // At 1440x1080, 1.333 / 1.778 gives 0.75, the share of a 1920-wide layout that fits.
        ScaleRatio2 = (width / height) / 1.7777778f;
        scale.x *= ScaleRatio2;
        scale.y *= ScaleRatio2;
    }
}
