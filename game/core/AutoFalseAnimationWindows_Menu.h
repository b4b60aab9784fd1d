#pragma once
#include "engine/Engine.h"

// Hides an overlay once its animation has played; for scenes without the window registry.
class AutoFalseAnimationWindows_Menu : public engine::Cloneable<AutoFalseAnimationWindows_Menu> {
public:
    void Update() override;

private:
    bool reportedMissing_ = false;
};
