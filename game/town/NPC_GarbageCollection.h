#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The scrap dealer: only an introduction the first time, then a remark and his scales.
class NPC_GarbageCollection : public engine::Component {
public:
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
    void 打开废品回收界面();
};
