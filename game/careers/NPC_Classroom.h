#pragma once
#include "engine/Engine.h"

// The exam classroom of the senior high school: the written exam on the exam round.
class NPC_Classroom : public engine::Component {
public:
    float activationDistance = 4.5f;

    void Update() override;
    void 点击教室();
};
