#pragma once

namespace engine {
class Runtime;
namespace detail {
// Puts the engine services (input, pointer routing, triggers) into the frame loop and clears their
// state; run when the runtime is made and after every reset.
void InstallEngineServices(Runtime& rt);
}  // namespace detail
}  // namespace engine
