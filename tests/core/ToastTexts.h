#pragma once
// The toasts a player sees now: one text per live toast under the prompt container, oldest first.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/core/GlobalPromptManagger.h"

inline std::vector<std::string> ToastTexts() {
    std::vector<std::string> out;
    engine::GameObject* container = engine::GameObject::Find(GlobalPromptManagger::kContainerName);
    if (!container) return out;
    for (const auto& child : container->children())
        if (child->activeSelf() && !child->isDestroyed())
            if (auto* t = child->GetComponentInChildren<engine::Text>()) out.push_back(t->text);
    return out;
}

inline bool ToastSays(const std::string& text) {
    for (const auto& t : ToastTexts())
        if (t == text) return true;
    return false;
}
