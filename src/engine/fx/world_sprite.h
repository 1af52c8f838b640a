#pragma once
/// A picture standing in the world: a `Sprite` (icons of drops) or a cell of the shape atlas.
///
///     {"type": "WorldSprite", "sprite": "Sprite/Icon_Gold", "sortOrder": 2}
///
/// It is drawn with the effects, one unit per reference pixel of the sprite (the game scales
/// the object), or one unit across for an atlas cell, unless `size` says otherwise. What it shows is looked
/// up when it is enabled. It registers with the world's `DrawRegistry` while enabled and active.
#include <string>

#include "engine/core/math.h"
#include "engine/gfx/drawables.h"
#include "engine/scene/component.h"

namespace engine {

class ShapeAtlas;
class Sprite;

class WorldSprite final : public Component, public FxDrawable {
public:
    /// Resource path of a sprite; when empty, `cell` names an atlas cell instead.
    std::string sprite;
    std::string cell = "disc";
    /// World units before the object's scale; zero takes the natural size described above.
    Vec2 size;
    /// Tint, straight alpha.
    Color color = Color::White();
    /// Faces the camera; otherwise lies in the object's x-y plane.
    bool billboard = true;
    /// Drawn over effects and sprites of a lower order.
    int sortOrder = 0;

    /// The size drawn, in world units before the object's scale; zero when nothing loaded.
    Vec2 DrawSize() const;

    int DrawLayer() const override;
    void DrawFx(FxBatch& batch, const FxView& view) const override;
    const engine::Texture* DrawFxTexture() const override;
    int DrawFxSortOrder() const override { return sortOrder; }

    void Fields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Finds what `sprite` or `cell` names; again only when they changed since.
    void Resolve();

    const Sprite* sprite_ = nullptr;
    const ShapeAtlas* atlas_ = nullptr;
    Vec4 uv_;
    std::string resolvedSprite_;
    std::string resolvedCell_;
    DrawRegistration<FxDrawable> registration_;
};

}  // namespace engine
