#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The government centre's front-desk clerk: takes errand 20; shares the first meeting with the administrator.
class NPC_QiantaiWorker : public engine::Component {
public:

    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();

};
