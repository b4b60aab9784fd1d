#pragma once
// Small helpers every subsystem uses on scene references. One policy for all: a missing
// reference is logged with the place in the code that met it, and the step is skipped. Objects of
// places not built yet are often missing, so that note goes to the log file, not the screen.
#include <functional>
#include <source_location>

#include "engine/Engine.h"

namespace game {

// Shows or hides an object (its own active flag).
void SetShown(engine::GameObject* object, bool shown,
              std::source_location where = std::source_location::current());
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown,
                     std::source_location where = std::source_location::current()) {
    SetShown(object.get(), shown, where);
}
// Shows or hides the object a component sits on.
template <class C>
requires std::is_base_of_v<engine::Component, C>
void SetShown(const engine::Ref<C>& component, bool shown,
              std::source_location where = std::source_location::current()) {
    SetShown(component ? component->gameObject() : nullptr, shown, where);
}

// The child at `index` of `parent`, or null (logged) when the parent is missing or has no such child.
engine::GameObject* ChildAt(engine::GameObject* parent, int index,
                            std::source_location where = std::source_location::current());

// Runs `step` `seconds` of game time later, at a later frame even for 0, through the shared
// deferred-execution manager; never once `owner` is gone. Without a registered manager the
// step is logged and kept on the owner's own timer, with the same timing.
void Later(engine::Component* owner, float seconds, std::function<void()> step,
           std::source_location where = std::source_location::current());

}  // namespace game
