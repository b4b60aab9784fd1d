#pragma once

// Small pieces the careers builders share when they put their windows together.

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Engine.h"
#include "game/scenes/Layout.h"
#include "game/scenes/SceneContext.h"

class Ui_Manager;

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

// Careers windows lie under the talk window, and under the value-change window and the event
// cards they open.
void StackUnderTalk(SceneContext& ctx, Ui_Manager* ui, std::initializer_list<engine::GameObject*> windows);

// The names the careers builders build with, taken in by `using namespace kit::names;`.
namespace names {
using engine::Button;
using engine::GameObject;
using engine::Text;
using engine::Vector2;
using layout::Label;
using layout::MakeButton;
using layout::Panel;
using kit::Box;
using kit::OnClick;
using kit::Toggle;
}  // namespace names

}  // namespace game::careers::kit
