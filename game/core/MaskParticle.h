#pragma once
#include <memory>
#include <vector>

#include "engine/Engine.h"

// Clips the effects drawn below its object to a rectangle of the interface (a scroll view, say)
// through the masking shader's clip-rectangle properties.
class MaskParticle : public engine::Cloneable<MaskParticle> {
public:
    static constexpr const char* kShaderName = "Custom/MaskAdditive";

    bool isUpdate = false;
    engine::Ref<engine::GameObject> maskRectTr;
    std::vector<engine::Vector3> clipRange = std::vector<engine::Vector3>(4);
    // The copies made by the last pass, one per renderer.
    std::vector<std::shared_ptr<engine::Material>> materials;

    void OnEnable() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override { map.Remap(maskRectTr); }

    void SetMaskRectTr(engine::GameObject* rect);
    void SetMaskUpdate(bool update);

private:
    void UpdateClipRange();
    void Pass();
    void ApplyClip(engine::Material& material) const;
};
