#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The home-furnishing mall's door: the mall opens after the first talk.
class NPC_JiaJuShangCheng : public engine::Component {
public:
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
    void 打开家居商城();
};
