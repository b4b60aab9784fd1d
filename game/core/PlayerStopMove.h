#pragma once
#include "engine/Engine.h"

// Stops the player at once and keeps it from walking for a moment.
class PlayerStopMove : public engine::Component {
public:
    static inline engine::Ref<PlayerStopMove> _instance;
    static PlayerStopMove* Instance() { return engine::FindOrCreateInstance(_instance, "PlayerStopMove"); }

    void _PlayerStopMove();
};
