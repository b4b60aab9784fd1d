#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The gift shop's owner at the door: the gift shop opens after the first talk.
class NPC_BoutiqueOwner : public engine::Component {
public:
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
    void 打开礼品店();
};
