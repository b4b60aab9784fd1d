#pragma once
#include "engine/Engine.h"

// Fixes the frame rate at 120. The first one registers and survives scene loads; later copies
// remove themselves (and still set the rate).
class Framelimit : public engine::Component {
public:
    static inline engine::Ref<Framelimit> Instance;
    int targetFps = 0;

    void Awake() override;
};
