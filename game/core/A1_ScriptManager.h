#pragma once
#include <string>

#include "engine/Engine.h"

// Draws one outcome number from a weight string and carries the developer switch.
class A1_ScriptManager : public engine::Component {
public:
    static inline engine::Ref<A1_ScriptManager> _instance;
    static A1_ScriptManager* Instance() {
        return engine::FindOrCreateInstance(_instance, "A1_ScriptManager");
    }

    bool 调试模式 = false;
    engine::Ref<engine::Button> TestBtn;

    // "1;1;2;": every entry is one equally likely ticket. An empty or malformed string is
    // logged and gives 0, which no outcome list uses.
    int 在传入的参数中随机一个(const std::string& 参数);
};
