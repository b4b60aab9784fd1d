/*
 * Declares the chair's touch component; the rest counter is kept in A2_SceneObjectManager, so
 * nothing here records a rest.
 */
#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// A lounge chair: rest once a round.
class NPC_Xiuxianyi : public engine::Component {
public:
    static inline engine::Ref<NPC_Xiuxianyi> _instance;
    static NPC_Xiuxianyi* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_Xiuxianyi"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();

};
