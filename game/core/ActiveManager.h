#pragma once
#include "engine/Engine.h"

// Button targets that show or hide their own object.
class ActiveManager : public engine::Cloneable<ActiveManager> {
public:
    void SetActiveTrue();
    void SetActiveFalse();
};
