#pragma once
#include "engine/Animation.h"
#include "engine/Engine.h"

// Drives the player's walk animation from whether it is walking.
class PlayerAnimationControl : public engine::Component {
public:
    static inline engine::Ref<PlayerAnimationControl> _instance;
    static PlayerAnimationControl* Instance() {
        return engine::FindOrCreateInstance(_instance, "PlayerAnimationControl");
    }

    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void Update() override;
};
