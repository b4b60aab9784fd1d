#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"

namespace engine {

// A shader is a registered name; the drawing itself is the host's business.
class Shader {
public:
    const std::string& name() const { return name_; }
    // Registered shader by name; unknown: logged, null.
    static const Shader* Find(std::string_view name);
    // Registers a name (idempotent) and returns its shader. Registrations live for the whole process.
    static const Shader* Register(std::string_view name);

    explicit Shader(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

class Material {
public:
    Material() = default;
    explicit Material(const Shader* shader) : shader(shader) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    const Shader* shader = nullptr;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(std::string_view property) const;  // 0 when unset
    bool HasProperty(std::string_view property) const { return floats_.find(property) != floats_.end(); }

private:
    std::map<std::string, float, std::less<>> floats_;
};

// Something drawn with a material.
class Renderer : public Cloneable<Renderer> {
public:
    std::shared_ptr<Material> sharedMaterial;
    int sortingOrder = 0;
};

// A world sprite.
class SpriteRenderer : public Cloneable<SpriteRenderer, Renderer> {
public:
    std::string sprite;
    Color color = Color::White();
    bool flipX = false;
};

}  // namespace engine
