#pragma once
#include "engine/Engine.h"

// Effects of the home furniture at bedtime.
class JiajuFunctionManager : public engine::Component {
public:
    static inline engine::Ref<JiajuFunctionManager> _instance;
    static JiajuFunctionManager* Instance() { return engine::FindOrCreateInstance(_instance, "JiajuFunctionManager"); }

    int 家具影响心情 = 0;
    int 家具影响健康 = 0;

    void 家具功能生效_Home();
};
