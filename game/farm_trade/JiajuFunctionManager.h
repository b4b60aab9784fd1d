/*
 * Holds the mood and health sums of the last furniture calculation and saves both, so they outlast
 * a restart.
 */
#pragma once
#include "engine/Engine.h"

// Effects of the home furniture at bedtime.
class JiajuFunctionManager : public engine::Component, public engine::SavedComponent {
public:
    static inline engine::Ref<JiajuFunctionManager> _instance;
    static JiajuFunctionManager* Instance() { return engine::FindOrCreateInstance(_instance, "JiajuFunctionManager"); }

    // Overwritten by each 家具功能生效_Home call, not accumulated.
    int 家具影响心情 = 0;
    int 家具影响健康 = 0;

    std::string SaveTypeName() const override { return "JiajuFunctionManager"; }
    void DeclareSavedFields(engine::SaveFields& f) override {
        f.Field("家具影响心情", 家具影响心情);
        f.Field("家具影响健康", 家具影响健康);
    }

    void 家具功能生效_Home();
};
