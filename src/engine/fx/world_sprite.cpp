/*
 * Puts one tinted quad into the effects batch, showing either a sprite or an atlas cell. Enabling
 * looks the picture up and then registers for drawing; the draw methods read only the cached
 * pointer and texture area, so a changed name shows from the next enabling. At most one of
 * `sprite_` and `atlas_` is set, and with neither nothing is drawn.
 */
#include "engine/fx/world_sprite.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/fx/shape_atlas.h"
#include "engine/gfx/fx_batch.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/transform.h"

namespace engine {

// One non-zero side is enough to override the natural size: {2, 0} is taken as it stands, and
// `DrawFx` then draws nothing because the height is 0.
Vec2 WorldSprite::DrawSize() const {
    if (size.x != 0 || size.y != 0) return size;
    if (sprite_) return sprite_->Size();
    return atlas_ ? Vec2{1, 1} : Vec2{};
}

int WorldSprite::DrawLayer() const { return GameObject().Layer(); }

void WorldSprite::DrawFx(FxBatch& batch, const FxView& view) const {
    const Vec2 drawn = DrawSize();
    if ((!sprite_ && !atlas_) || drawn.x <= 0 || drawn.y <= 0) return;
    const uint32_t packed = PackPremultiplied(color);
    if (packed == 0) return;
    const engine::Transform& t = Transform();
    const Vec3 centre = t.Position();
    Vec3 right, up;
    if (billboard) {
        // Only the scale's magnitude counts here, so a negative scale does not mirror a billboard:
        // 2 units wide at scale -3 gives a half width of 3.
        const Vec3 s = t.LossyScale();
        right = view.cameraRight * (drawn.x * 0.5f * std::fabs(s.x));
        up = view.cameraUp * (drawn.y * 0.5f * std::fabs(s.y));
    } else {
        right = t.TransformVector(Vec3(drawn.x * 0.5f, 0, 0));
        up = t.TransformVector(Vec3(0, drawn.y * 0.5f, 0));
    }
    const Vec4 uv = uv_;
    batch.AddQuad({centre - right - up, {uv.x, uv.w}, packed}, {centre + right - up, {uv.z, uv.w}, packed},
                  {centre + right + up, {uv.z, uv.y}, packed}, {centre - right + up, {uv.x, uv.y}, packed});
}

const engine::Texture* WorldSprite::DrawFxTexture() const {
    if (sprite_) return &sprite_->SourceTexture();
    return atlas_ ? &atlas_->Texture() : nullptr;
}

void WorldSprite::Fields(FieldVisitor& v) {
    v("sprite", sprite)("cell", cell)("size", size)("color", color)("billboard", billboard)("sortOrder",
                                                                                            sortOrder);
}

void WorldSprite::Resolve() {
    // The last test lets a failed lookup run again at the next enabling, even under unchanged
    // names.
    if (resolvedSprite_ == sprite && resolvedCell_ == cell && (sprite_ || atlas_)) return;
    resolvedSprite_ = sprite;
    resolvedCell_ = cell;
    sprite_ = nullptr;
    atlas_ = nullptr;
    if (!sprite.empty()) {
        // A sprite that fails to load does not fall back to `cell`: both pointers stay null.
        sprite_ = Resources::Current().Load<Sprite>(sprite);
        if (sprite_) uv_ = sprite_->Uv();
        return;
    }
    const auto found = FindFxCell(cell);
    if (!found) {
        log::Error("{}: WorldSprite: \"{}\" is no atlas cell", Transform().Path(), cell);
        return;
    }
    atlas_ = &World::Current().Get<ShapeAtlas>();
    uv_ = atlas_->Uv(*found);
}

void WorldSprite::OnEnable() {
    Resolve();
    registration_.Add(*this);
}

void WorldSprite::OnDisable() { registration_.Remove(*this); }

}  // namespace engine
