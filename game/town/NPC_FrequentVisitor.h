#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// A regular of the net bar: the bubble pops, nothing more.
class NPC_FrequentVisitor : public engine::Component {
public:
    static inline engine::Ref<NPC_FrequentVisitor> _instance;
    static NPC_FrequentVisitor* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_FrequentVisitor"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
