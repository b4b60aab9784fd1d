/*
 * Start keeps the rest position, and Update adds a sine offset to it each frame, so offsets never
 * pile up.
 */
#include "game/core/RectPositionAutoUpDown.h"

#include <cmath>

void RectPositionAutoUpDown::Start() {
    localStartPosition = transform().localPosition;
}

void RectPositionAutoUpDown::Update() {
    engine::Vector3 p = localStartPosition;
    p.y += floatHeight * std::sin(static_cast<float>(engine::Time::time()) * floatSpeed);
    transform().localPosition = p;
}
