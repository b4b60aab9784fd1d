#pragma once
// Small helpers every subsystem uses on scene references. One policy for all: a missing
// reference is logged with the place in the code that met it, and the step is skipped. Objects of
// places not built yet are often missing, so that note goes to the log file, not the screen.
#include <functional>

#include "engine/Engine.h"

namespace game {

// Where in the code a helper was called from. Built on the compilers' builtins rather than
// std::source_location, which the clang of the fuzz build does not have; as a default argument
// they name the caller's file and line.
struct CodePlace {
    const char* file;
    unsigned line;
    static constexpr CodePlace Here(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
        return {file, line};
    }
};

// Shows or hides an object (its own active flag).
void SetShown(engine::GameObject* object, bool shown,
              CodePlace where = CodePlace::Here());
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown,
                     CodePlace where = CodePlace::Here()) {
    SetShown(object.get(), shown, where);
}
// Shows or hides the object a component sits on.
template <class C>
requires std::is_base_of_v<engine::Component, C>
void SetShown(const engine::Ref<C>& component, bool shown,
              CodePlace where = CodePlace::Here()) {
    SetShown(component ? component->gameObject() : nullptr, shown, where);
}

// The child at `index` of `parent`, or null (logged) when the parent is missing or has no such child.
engine::GameObject* ChildAt(engine::GameObject* parent, int index,
                            CodePlace where = CodePlace::Here());

// Runs `step` `seconds` of game time later, at a later frame even for 0, through the shared
// deferred-execution manager; never once `owner` is gone. Without a registered manager the
// step is logged and kept on the owner's own timer, with the same timing.
void Later(engine::Component* owner, float seconds, std::function<void()> step,
           CodePlace where = CodePlace::Here());

}  // namespace game
