/*
 * Collects the materials of the particle effects below this object once, at start, then writes the
 * mask's world corners to them at once and again on each scroll. `materials` and `owners_` are
 * filled together, so an index means the same effect in both.
 */
#include "foundation/decor/particle_mask.h"

#include "engine/fx/particle_effect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace game {

void ParticleMask::Fields(engine::FieldVisitor& v) { v("maskRect", maskRect)("scrollRect", scrollRect); }

void ParticleMask::Start() {
    if (scrollRect)
        scrollRect->onValueChanged.Add(
            engine::Delegate<void(engine::Vec2)>::Bind<&ParticleMask::OnScrolled>(*this));
    std::vector<engine::ParticleEffect*> effects;
    GameObject().GetComponentsInChildren(effects);
    for (engine::ParticleEffect* effect : effects) {
        materials.push_back(&effect->Material());
        owners_.emplace_back(effect);
    }
    setClip();
}

void ParticleMask::setClip() {
    if (!maskRect) return;
    engine::Vec3 corners[4];
    maskRect->GetWorldCorners(corners);
    const engine::Vec4 clip{corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    for (size_t i = 0; i < materials.size(); ++i) {
        // The material pointer is raw and belongs to the effect, so it must not be used once that
        // has gone.
        if (i < owners_.size() && !owners_[i]) continue;
        materials[i]->SetVector("_ClipRect", clip);
        materials[i]->SetFloat("_UseClipRect", 1);
    }
}

}  // namespace game
