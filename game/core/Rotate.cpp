#include "game/core/Rotate.h"

void Rotate::Start() {
    angle = {0, 0, transform().localRotationZ};
}

void Rotate::Update() {
    angle.y += engine::Time::deltaTime() * 100;
    // Our transforms turn about z only; the spin lives in `angle` for whoever draws it.
    transform().localRotationZ = angle.z;
}
