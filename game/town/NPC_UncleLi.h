/*
 * Declares a touchable component that keeps no talk state of its own: the first-talk flag lives in
 * A2_SceneObjectManager.
 */
#pragma once
#include "engine/Engine.h"
#include "game/story/DialogRow.h"

// 李叔: takes errand 19, otherwise chats.
class NPC_UncleLi : public engine::Component {
public:
    static inline engine::Ref<NPC_UncleLi> _instance;
    static NPC_UncleLi* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_UncleLi"); }
    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
};
