#pragma once
#include "engine/Engine.h"

// A scrap pickup: a touch yields scrap for the backpack, now and then cash; sharp scrap scratches.
class WasteClick : public engine::Cloneable<WasteClick> {
public:
    float activationDistance = 20;

    void Update() override;
    void OnTouch();
    static void 检查成就4是否完成();
};
