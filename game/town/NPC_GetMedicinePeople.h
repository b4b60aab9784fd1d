#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// A young man fetching medicine who asks a favour once a round: errand 15, 16 or 17.
class NPC_GetMedicinePeople : public engine::Component {
public:
    static inline engine::Ref<NPC_GetMedicinePeople> _instance;
    static NPC_GetMedicinePeople* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_GetMedicinePeople"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
