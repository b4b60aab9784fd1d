#pragma once
#include <string>

#include "engine/Engine.h"

// The bedtime plan window and the night summary.
class PlanWindowsManager : public engine::Component {
public:
    static inline engine::Ref<PlanWindowsManager> _instance;
    static PlanWindowsManager* Instance() { return engine::FindOrCreateInstance(_instance, "PlanWindowsManager"); }

    engine::Ref<engine::GameObject> WINDOWS_9_Plan;  // the bedtime plan window

    // Adds one night-summary row.
    void WIN10_ValueShow(const std::string& ValueIndex, int value);
};
