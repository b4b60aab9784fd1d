#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// A customer on an errand of his own: takes errand 22, otherwise chats.
class NPC_Customer2 : public engine::Component {
public:
    static inline engine::Ref<NPC_Customer2> _instance;
    static NPC_Customer2* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Customer2"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
