#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// The cat at home: play with it once a round; now and then it scratches.
class NPC_Cat : public engine::Component {
public:
    static inline engine::Ref<NPC_Cat> _instance;
    static NPC_Cat* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Cat"); }
    float activationDistance = 3.5f;
    static constexpr const char* kScratchText = "你想伸手摸摸阿喵，但是阿喵突然挠了你一下然后跑开了，你的手背被刮破了皮";
    // The scratch card: closing it costs 1 mood and 1 health.
    void RandomPlayCat();
    void Update() override;
    void OnTouch();
};
