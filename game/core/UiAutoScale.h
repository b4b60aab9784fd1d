#pragma once
#include "engine/Engine.h"

// Scales its rectangle to the screen: by height, and narrower than 16:9 by width as well.
class UiAutoScale : public engine::Cloneable<UiAutoScale> {
public:
    float ScaleRatio1 = 0;
    float ScaleRatio2 = 0;

    void Start() override;
};
