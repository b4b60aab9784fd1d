#pragma once
#include "engine/Engine.h"

// Hides an overlay registered as a window once its animation has played, and gives walking and
// touching back through the window gate.
class AutoFalseAnimationWindows : public engine::Cloneable<AutoFalseAnimationWindows> {
public:
    void Start() override;
    void Update() override;

private:
    bool reportedMissing_ = false;
};
