#include "game/town/MapsSwitchManager.h"

engine::GameObject* MapsSwitchManager::PlaceAt(int i) const {
    if (i < 0 || i >= kPlaceCount) return nullptr;
    return (this->*kPlaceFields[static_cast<size_t>(i)]).get();
}

bool MapsSwitchManager::IsCurrent(int i) const {
    engine::GameObject* place = PlaceAt(i);
    return place && place->activeSelf();
}
