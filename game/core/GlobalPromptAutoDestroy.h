#pragma once
#include "engine/Engine.h"

// Fades a live toast out from 5.01 s and removes it at 5.9 s, counted from its first frame.
class GlobalPromptAutoDestroy : public engine::Cloneable<GlobalPromptAutoDestroy> {
public:
    float ActionTime = 0;
    float CanvasGroupAlpha = 1;

    void Start() override;
    void Update() override;
    void autoDestroy();
};
