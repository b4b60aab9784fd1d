#pragma once
#include "engine/Engine.h"

// The old house at the hometown: its one renovation brings the first tools, the temporary
// storehouse and the two plots to rent.
class NPC_OldHome : public engine::Component {
public:
    static inline engine::Ref<NPC_OldHome> _instance;
    static NPC_OldHome* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_OldHome"); }

    float activationDistance = 4;
    int OldHomeTalkTimes = 0;

    void Update() override;
    void OnTouch();
    void ClickOldHomeBubbleVoid();
};
