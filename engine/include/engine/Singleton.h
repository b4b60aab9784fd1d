#pragma once
#include <string_view>

#include "engine/Scene.h"

namespace engine {

// The find-or-create accessor: the stored instance; else a component of the class found among
// the active objects of the loaded scenes; else a new object named exactly `objectName`.
template <class T>
T* FindOrCreateInstance(Ref<T>& stored, std::string_view objectName) {
    if (T* current = stored.get()) return current;
    if (T* found = FindObjectOfType<T>()) {
        stored = found;
        return found;
    }
    GameObject* holder = GameObject::Create(std::string(objectName));
    T* created = holder->AddComponent<T>();
    if (!stored.get()) stored = created;
    return created;
}

// The register-only accessor: whatever registered itself, possibly null.
template <class T>
T* RegisteredInstance(const Ref<T>& stored) {
    return stored.get();
}

}  // namespace engine
