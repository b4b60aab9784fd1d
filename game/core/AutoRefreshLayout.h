#pragma once
#include "engine/Engine.h"

// Marks its rectangle's layout for rebuilding every `interval` seconds.
class AutoRefreshLayout : public engine::Cloneable<AutoRefreshLayout> {
public:
    float interval = 0.1f;
    float timer = 0;

    void Update() override;
};
