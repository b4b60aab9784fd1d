#pragma once
#include "engine/Engine.h"

// The studio's lease phone: renewal and early termination.
class NPC_PropertyPhone : public engine::Component {
public:
    static inline engine::Ref<NPC_PropertyPhone> _instance;
    static NPC_PropertyPhone* Instance() { return engine::FindOrCreateInstance(_instance, "NPC_PropertyPhone"); }

    float activationDistance = 3.5f;

    void Update() override;
    void OnTouch();
    void 工作室续租函数();
    void 工作室退租按钮();

    static constexpr const char* kObjectName = "NPC_物业电话";
};

// Lives under the choice window while the termination countdown runs; when the window closes it
// goes, and the countdown's steps, which it owns, never run.
class ChoiceCountdownGuard : public engine::Component {
public:
    void OnDisable() override;
};
