#pragma once
#include <string>

#include "engine/Engine.h"

// Toast prompts: short messages that show for a few seconds, fade and go away by themselves.
class GlobalPromptManagger : public engine::Component {
public:
    static inline engine::Ref<GlobalPromptManagger> _instance;
    static GlobalPromptManagger* Instance() {
        return engine::FindOrCreateInstance(_instance, "GlobalPromptManagger");
    }

    // Name of the container and of its inactive toast template child.
    static constexpr const char* kContainerName = "GlobalPrompt";
    static constexpr const char* kTemplateName = "GlobalPromptTemplate";

    void CreateGlobalPrompt(const std::string& _Text);
    // Tells the player, once, where damaged saves were kept aside (nothing when none was).
    void 提示已另存的损坏存档();
};
