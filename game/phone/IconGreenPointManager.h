#pragma once
#include <string>

#include "engine/Engine.h"

// Clears the dot of a pressed friend entry.
class IconGreenPointManager : public engine::Component {
public:
    static inline engine::Ref<IconGreenPointManager> _instance;
    static IconGreenPointManager* Instance() {
        return engine::FindOrCreateInstance(_instance, "IconGreenPointManager");
    }

    // Hides (never destroys) every object tagged GreenPointTag: the chat list reaches an entry's dot by
    // child position later, so the dot must stay in place to be shown again on the next message.
    void DestroyGreenPoint(const std::string& GreenPointTag);
};
