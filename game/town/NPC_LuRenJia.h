#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// A passer-by at the government centre who can be helped once a round. One class serves the four: each object is named NPC_路人甲1 .. NPC_路人甲4 and only its own handler fires.
class NPC_LuRenJia : public engine::Component {
public:

    float activationDistance = 3.5f;
    // Runs the touch test once for each of the four names.
    void 路人甲1_4交互集合();
    void OnTouchPasserBy(int n);
    void Update() override;

};
