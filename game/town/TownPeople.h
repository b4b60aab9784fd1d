#pragma once
// Placing the town's people and objects in their places: tag "NPC", a collider the touch test
// finds, and the speech bubble "TakingBubble" a press from too far pops.
#include <string>

#include "engine/Engine.h"

namespace npc {

// `width` is the collider's; people standing close together get narrower ones.
engine::GameObject* PlacePerson(engine::GameObject* place, const std::string& name, float x, float width = 1.6f);

// Places a person and adds its component, or logs and does nothing when the place is missing.
template <class T>
T* Place(engine::GameObject* place, const std::string& name, float x, float width = 1.6f) {
    if (!place) {
        engine::Log::Error("npc::Place: " + name + " 没有所在的地点");
        return nullptr;
    }
    return PlacePerson(place, name, x, width)->AddComponent<T>();
}

}  // namespace npc
