#pragma once
#include "engine/Engine.h"

// Fades its object out after SetFalseTime seconds and then hides it. The clock is never reset, so
// once faded the object hides itself again at the first frame of any later showing.
class AutoSetActiveFalse : public engine::Cloneable<AutoSetActiveFalse> {
public:
    float ActionTime = 0;
    float SetFalseTime = 0;
    float CanvasGroupAlpha = 1;

    void Awake() override;
    void Update() override;
};
