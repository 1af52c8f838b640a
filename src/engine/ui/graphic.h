#pragma once
/// Things an interface object draws: the base `Graphic`, sprites (`UiImage`, named "Image" in content) and
/// any texture
/// (`RawImage`, e.g. a model preview's render target).
///
/// A graphic adds its geometry to its canvas's draw list in hierarchy order; the canvas
/// rebuilds the list only when something changed, so every setter that changes the look
/// moves `Version()` on. A graphic with `RaycastTarget` takes pointer hits inside its
/// rectangle and hides what lies below.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/gfx/draw_list.h"
#include "engine/scene/transform.h"

namespace engine {

class RectTransform;
class Sprite;
class Texture;

/// Where and how a graphic draws this time.
struct UiPaint {
    DrawList& list;
    /// The object's rectangle space to canvas pixels.
    const Mat4& toCanvas;
    /// The product of the canvas groups above.
    float alpha = 1;
    /// Canvas pixels outside this are not drawn.
    Rect clip{0, 0, 1e9f, 1e9f};
};

class Graphic : public Component {
public:
    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    /// Drawn in grey (a greyed-out widget).
    bool Grey() const { return grey_; }
    void SetGrey(bool grey);

    /// Moves on with every change of the look.
    uint32_t Version() const { return version_; }
    void SetDirty() { ++version_; }

    RectTransform* Rect() const;
    /// Adds this graphic's geometry for its rectangle `rect` (its `RectTransform::Rect`, which
    /// the canvas's walk passes down).
    void Paint(UiPaint& paint, const engine::Rect& rect) const;
    /// Whether a canvas-pixel point hits it (its rectangle, unless a kind says otherwise).
    virtual bool Raycast(Vec2 point) const;
    /// The size it would like (a sprite's, a text's), or a negative size for none.
    virtual Vec2 PreferredSize() const { return {-1, -1}; }
    /// Called by the layout pass before the object is placed (text that sizes its box).
    virtual void BeforeLayout() {}

    void Fields(FieldVisitor& v) override;

protected:
    virtual void Populate(UiPaint& paint, const engine::Rect& rect) const = 0;
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    /// The colour to draw with, premultiplied, times `alpha`.
    uint32_t PackedColor(float alpha) const;

private:
    // Paints through the object's mesh modifiers (`mesh_modifier.h`).
    void PaintModified(UiPaint& paint, const engine::Rect& rect) const;

    engine::Color color_ = engine::Color::White();
    bool raycastTarget_ = true;
    bool grey_ = false;
    uint32_t version_ = 1;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A sprite (or a plain rectangle of its colour when it has none).
class UiImage final : public Graphic {
public:
    const engine::Sprite* Sprite() const { return sprite_; }
    /// A clone of the object shows the same sprite only when it was set by path.
    void SetSprite(const engine::Sprite* sprite);
    /// Loads `Sprite/...` by resource path; an empty path clears it. A missing sprite logs an
    /// error naming the path and leaves the image without one.
    void SetSpritePath(const std::string& path);
    const std::string& SpritePath() const { return spritePath_; }

    ImageType Type() const { return type_; }
    void SetType(ImageType type);
    engine::FillMethod FillMethod() const { return fillMethod_; }
    void SetFillMethod(engine::FillMethod method);
    /// 0..1, clamped.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    /// 2 top, 3 left.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);

    Vec2 PreferredSize() const override;
    void Fields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Populate(UiPaint& paint, const engine::Rect& rect) const override;

private:
    void PaintSimple(UiPaint& paint, const engine::Rect& rect, Vec4 uv, uint32_t color) const;
    void PaintSliced(UiPaint& paint, const engine::Rect& rect, uint32_t color) const;
    /// Notes the centre of a sliced picture as hiding what was drawn under it, when it does.
    void AddCentreCover(UiPaint& paint, const engine::Rect& rect, uint32_t color, uint32_t from) const;
    void PaintTiled(UiPaint& paint, const engine::Rect& rect, uint32_t color) const;
    void PaintFilled(UiPaint& paint, const engine::Rect& rect, uint32_t color) const;

    const engine::Sprite* sprite_ = nullptr;
    std::string spritePath_;
    ImageType type_ = ImageType::Simple;
    engine::FillMethod fillMethod_ = engine::FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

/// Any texture, e.g. a camera's render target, showing the area `UvRect` of it.
class RawImage final : public Graphic {
public:
    const engine::Texture* Texture() const { return texture_.get(); }
    /// Shares ownership, so a render target lives as long as something shows it.
    void SetTexture(std::shared_ptr<const engine::Texture> texture);
    /// x, y, width, height in texture coordinates, (0, 0) at the top left.
    Vec4 UvRect() const { return uvRect_; }
    void SetUvRect(Vec4 uv);

    void Fields(FieldVisitor& v) override;

protected:
    void Populate(UiPaint& paint, const engine::Rect& rect) const override;

private:
    std::shared_ptr<const engine::Texture> texture_;
    Vec4 uvRect_{0, 0, 1, 1};
};

/// Intersection of two clip rectangles (empty when they do not meet).
engine::Rect IntersectClip(const engine::Rect& a, const engine::Rect& b);

}  // namespace engine
