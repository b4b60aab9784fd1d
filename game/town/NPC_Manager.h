#pragma once
#include "engine/Engine.h"

// The shared interaction framework of the town's people and objects.
class NPC_Manager : public engine::Component {
public:
    static inline engine::Ref<NPC_Manager> _instance;
    static NPC_Manager* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Manager"); }

    // Walking and touching on: the player controller and every "NPC" collider enabled.
    void NPC_Collider2D_SetTrue_New();
    // Walking and touching off: the player stops, its controller and every "NPC" collider disabled.
    void NPC_Collider2D_SetFalse_New();
};
