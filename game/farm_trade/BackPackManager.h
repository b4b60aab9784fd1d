#pragma once
#include <string>

#include "engine/Engine.h"

// Warehouse, backpack and the scrap pickups of the town.
class BackPackManager : public engine::Component {
public:
    static inline engine::Ref<BackPackManager> _instance;
    static BackPackManager* Instance() { return engine::FindOrCreateInstance(_instance, "BackPackManager"); }

    void 刷新废品的函数();
};
