#pragma once
#include <string>

#include "engine/Engine.h"

// The town map and travel between places.
class MapsSwitchManager : public engine::Component {
public:
    static inline engine::Ref<MapsSwitchManager> _instance;
    static MapsSwitchManager* Instance() { return engine::FindOrCreateInstance(_instance, "MapsSwitchManager"); }

    int 连续宅家次数 = 0;  // rounds in a row without leaving home
    int 打车次数 = 0;

    engine::Ref<engine::GameObject> Hometown;
    engine::Ref<engine::GameObject> BuildingSite;
    engine::Ref<engine::GameObject> BigFarmland;
    engine::Ref<engine::GameObject> Market;
    engine::Ref<engine::GameObject> Stadium;

};
