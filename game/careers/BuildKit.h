#pragma once

// Small pieces the careers builders share when they put their windows together.

#include <functional>
#include <string>

#include "engine/Engine.h"

namespace game::careers::kit {

inline void OnClick(engine::Button* b, std::function<void()> fn) { b->onClick.AddPersistentListener(std::move(fn)); }

inline void Toggle(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// A bare UI container, hidden from the start when it opens only later.
inline engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                               engine::Vector2 size, bool active = true) {
    engine::GameObject* o = engine::GameObject::CreateUI(name, parent, pos, size);
    if (!active) o->SetActive(false);
    return o;
}

}  // namespace game::careers::kit
