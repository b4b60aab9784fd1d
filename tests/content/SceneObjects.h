#pragma once
// The objects of the built scenes, for checks that walk everything the game built.
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace scenewalk {

// Every object of the loaded scenes, inactive ones included (windows and places that open later).
inline std::vector<engine::GameObject*> AllObjects() {
    std::vector<engine::GameObject*> out;
    for (engine::Scene* scene : engine::Runtime::Get().LoadedScenes())
        for (const auto& root : scene->roots())
            root->VisitTree(true, [&](const engine::GameObject& o) {
                out.push_back(const_cast<engine::GameObject*>(&o));
                return true;
            });
    return out;
}

inline std::string PathOf(const engine::GameObject& o) {
    std::string path = o.name;
    for (const engine::GameObject* up = o.parent(); up; up = up->parent()) path = up->name + "/" + path;
    return path;
}

}  // namespace scenewalk
