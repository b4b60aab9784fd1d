#pragma once
// The computer window of the real main scene, pressed as the player presses it.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "game/core/Ui_Manager.h"

// Presses the first shown button of that object name in the computer window.
inline void PressInComputerWindow(const std::string& name) {
    engine::GameObject* found = nullptr;
    Ui_Manager::Instance()->WINDOWS_11_Computer->VisitTree(false, [&](const engine::GameObject& o) {
        if (o.name == name && o.GetComponent<engine::Button>()) found = const_cast<engine::GameObject*>(&o);
        return found == nullptr;
    });
    ASSERT_NE(found, nullptr) << name << " is not shown";
    ASSERT_TRUE(found->GetComponent<engine::Button>()->Press()) << name;
}
