#pragma once
/// Clips the particle effects inside an interface element (a cell of a scroll view) to a mask
/// rectangle, by handing the rectangle to their materials, and keeps the clip current while the
/// view scrolls. Effects added after the start are not clipped.
///
///     {"type": "ParticleMask", "maskRect": "@Viewport", "scrollRect": "@Scroll"}
#include <vector>

#include "engine/gfx/shader_material.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleEffect;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class ParticleMask final : public engine::Component {
public:
    /// The clip rectangle; none: no clipping.
    engine::Ref<engine::RectTransform> maskRect;
    /// Optional; every scroll then refreshes the clip.
    engine::Ref<engine::ScrollRect> scrollRect;
    /// The effects' own materials found at start, in the order found.
    std::vector<engine::Material*> materials;

    /// Sets "_ClipRect" (bottom-left and top-right corner of the mask in world space) and
    /// "_UseClipRect" = 1 on every collected material; nothing without a mask.
    void setClip();

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void OnScrolled(engine::Vec2) { setClip(); }

    // The effects that own `materials`, to skip those that have ended.
    std::vector<engine::Ref<engine::ParticleEffect>> owners_;
};

}  // namespace game
