/*
 * Keeps one list of shaders, looked up by name, and reads float properties of a material, with 0
 * for a missing one.
 */
#include "engine/Material.h"

#include <memory>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {
// Each shader sits behind a unique_ptr, so its address stays fixed when the vector grows and the
// pointers handed out remain valid.
std::vector<std::unique_ptr<Shader>>& shaders() {
    static std::vector<std::unique_ptr<Shader>> s;
    return s;
}
}  // namespace

const Shader* Shader::Register(std::string_view name) {
    for (const auto& s : shaders())
        if (s->name() == name) return s.get();
    shaders().push_back(std::make_unique<Shader>(std::string(name)));
    return shaders().back().get();
}

const Shader* Shader::Find(std::string_view name) {
    for (const auto& s : shaders())
        if (s->name() == name) return s.get();
    Log::Warning("着色器不存在: " + std::string(name));
    return nullptr;
}

float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace engine
