/*
 * Gives each renderer below the object its own material copy carrying the clip rectangle, so
 * materials shared with other objects stay unchanged. Pass builds the copies when the component is
 * enabled or the rectangle is replaced; Update only rewrites the rectangle in the existing copies
 * while isUpdate is set. A renderer added later is not clipped until the next Pass.
 */
#include "game/core/MaskParticle.h"

#include <functional>

void MaskParticle::OnEnable() {
    UpdateClipRange();
    Pass();
}

void MaskParticle::SetMaskRectTr(engine::GameObject* rect) {
    maskRectTr = rect;
    UpdateClipRange();
    Pass();
}

void MaskParticle::SetMaskUpdate(bool update) {
    isUpdate = update;
}

void MaskParticle::UpdateClipRange() {
    if (!maskRectTr) return;
    const auto corners = engine::GetWorldCorners(maskRectTr->transform());
    clipRange.assign(corners.begin(), corners.end());
}

void MaskParticle::ApplyClip(engine::Material& material) const {
    // Corner 0 supplies the minimum and corner 2, diagonally opposite, the maximum, which assumes
    // an unrotated rectangle.
    material.SetFloat("_MinX", clipRange[0].x);
    material.SetFloat("_MaxX", clipRange[2].x);
    material.SetFloat("_MinY", clipRange[0].y);
    material.SetFloat("_MaxY", clipRange[2].y);
}

void MaskParticle::Pass() {
    // Every pass gives each renderer a fresh copy; the copies of earlier passes are no longer
    // used by any renderer, so they are let go instead of piling up.
    materials.clear();
    if (clipRange.size() < 4 || !maskRectTr) return;
    const engine::Shader* mask = nullptr;
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& object) {
        // Only descendants are visited; a renderer on this object itself keeps its material.
        for (const auto& child : object.children()) {
            if (auto* renderer = child->GetComponent<engine::Renderer>()) {
                auto copy = renderer->sharedMaterial
                                ? std::make_shared<engine::Material>(*renderer->sharedMaterial)
                                : std::make_shared<engine::Material>();
                renderer->sharedMaterial = copy;
                if (!copy->shader || copy->shader->name() != kShaderName) {
                    // The shader is looked up at the first renderer that needs it and reused for
                    // the rest of the pass.
                    if (!mask) mask = engine::Shader::Find(kShaderName);
                    copy->shader = mask;
                }
                ApplyClip(*copy);
                materials.push_back(copy);
            }
            visit(*child);
        }
    };
    visit(*gameObject());
}

void MaskParticle::Update() {
    if (!isUpdate) return;
    for (const auto& material : materials) {
        if (!material || !maskRectTr) continue;
        UpdateClipRange();
        ApplyClip(*material);
    }
}
