#pragma once
#include <array>

#include "engine/Engine.h"

// The town map and travel between the thirteen places; exactly one place is shown at a time.
class MapsSwitchManager : public engine::Component {
public:
    static inline engine::Ref<MapsSwitchManager> _instance;
    static MapsSwitchManager* Instance() {
        return engine::FindOrCreateInstance(_instance, "MapsSwitchManager");
    }

    using ObjRef = engine::Ref<engine::GameObject>;

    // The place objects, in the order of the place list.
    ObjRef Home, ADshop, GovernmentCenter, NetBar, PublicStore, BuildingSite, Hometown, Market, UiWorkingRoom,
        BigFarmland, HighSchool, Stadium, Hospital;
    // Parent of the thirteen place objects.
    ObjRef MapsParentTransform;

    static constexpr int kPlaceCount = 13;
    // The place fields in list order, so callers can walk them.
    static constexpr std::array<ObjRef MapsSwitchManager::*, kPlaceCount> kPlaceFields{
        &MapsSwitchManager::Home,         &MapsSwitchManager::ADshop,      &MapsSwitchManager::GovernmentCenter,
        &MapsSwitchManager::NetBar,       &MapsSwitchManager::PublicStore, &MapsSwitchManager::BuildingSite,
        &MapsSwitchManager::Hometown,     &MapsSwitchManager::Market,      &MapsSwitchManager::UiWorkingRoom,
        &MapsSwitchManager::BigFarmland,  &MapsSwitchManager::HighSchool,  &MapsSwitchManager::Stadium,
        &MapsSwitchManager::Hospital};

    // The place object at list index i (null when unset).
    engine::GameObject* PlaceAt(int i) const;
    // Whether the place at list index i is the one shown.
    bool IsCurrent(int i) const;

    int GoToNetbarTimes = 0;

    int 连续宅家次数 = 0;  // rounds in a row without leaving home
    int 打车次数 = 0;
};
