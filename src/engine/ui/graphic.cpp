/*
 * Turns an object's rectangle into coloured, textured triangles in a canvas draw list. `Paint` is
 * the way in: it calls a kind's `Populate` straight on the canvas list or, when the object has an
 * enabled mesh modifier, collects the geometry in a scratch list, lets the modifiers change it and
 * then moves it to canvas pixels. `Populate` sets the list's state before it adds geometry; images
 * then branch by type into simple, sliced, tiled or filled painting on shared corner and slicing
 * helpers. Changes of the look move the version on, which is what makes the canvas rebuild.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/resources.h"
#include "engine/gfx/image.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

UiVertex Corner(const Mat4& m, float x, float y, float u, float v, uint32_t color) {
    const Vec3 p = m.MultiplyPoint({x, y, 0});
    return {{p.x, p.y}, {u, v}, color, 0};
}

// A rectangle of the object's space with its uv area (u0, v0 top left; u1, v1 bottom right).
void AddLocalQuad(UiPaint& paint, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                  float v1, uint32_t color) {
    // An empty or inverted rectangle adds nothing, so callers such as `PaintSliced` can pass
    // collapsed parts without checking them.
    if (x1 <= x0 || y1 <= y0) return;
    const Mat4& m = paint.toCanvas;
    // Local y runs up while v runs down, so the bottom corners take v1 and the top corners v0.
    paint.list.AddQuad(Corner(m, x0, y0, u0, v1, color), Corner(m, x1, y0, u1, v1, color),
                       Corner(m, x1, y1, u1, v0, color), Corner(m, x0, y1, u0, v0, color));
}

// The lines between a sliced rectangle's nine parts, left to right and bottom to top. Borders
// wider than the rectangle shrink together, so the corners never overlap.
void SliceLines(const Rect& r, Vec4 b, float xs[4], float ys[4]) {
    // Borders of 30 and 30 on a width of 40 scale by 40/60 to 20 each; the lines fall at 0, 20, 20
    // and 40 and the centre column is empty. The test for a positive sum keeps a negative width
    // without borders from dividing by zero.
    const float sx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1.0f;
    const float sy = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1.0f;
    xs[0] = r.x;
    xs[1] = r.x + b.x * sx;
    xs[2] = r.x + r.width - b.z * sx;
    xs[3] = r.x + r.width;
    ys[0] = r.y;
    ys[1] = r.y + b.y * sy;
    ys[2] = r.y + r.height - b.w * sy;
    ys[3] = r.y + r.height;
}

// The largest rectangle of the size's proportions that fits, centred. A 20x20 picture in a 100x50
// rectangle scales by min(5, 2.5) to 50x50 and moves 25 to the right. Without a positive size on
// both sides there is no ratio to keep, so the rectangle comes back unchanged.
Rect FitAspect(const Rect& rect, Vec2 size) {
    if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float scale = std::fmin(rect.width / size.x, rect.height / size.y);
    const Vec2 fitted = size * scale;
    return {rect.x + (rect.width - fitted.x) * 0.5f, rect.y + (rect.height - fitted.y) * 0.5f, fitted.x,
            fitted.y};
}

// Where a ray from the centre at `degrees` (0 = up, clockwise) leaves the rectangle.
Vec2 PerimeterPoint(const Rect& r, float degrees) {
    const float a = degrees * kDeg2Rad;
    // Sine for x and cosine for y make 0 degrees point up and angles grow clockwise.
    const Vec2 dir{std::sin(a), std::cos(a)};
    const Vec2 half{r.width * 0.5f, r.height * 0.5f};
    // Distances along the ray to the vertical and horizontal sides; the nearer one is where it
    // leaves. A ray nearly parallel to a pair of sides gets a huge distance instead of a division
    // by almost zero. At 90 degrees in a 200x100 rectangle tx is 100 and ty is 1e9, so the point
    // lies 100 right of the centre.
    const float tx = std::fabs(dir.x) > 1e-6f ? half.x / std::fabs(dir.x) : 1e9f;
    const float ty = std::fabs(dir.y) > 1e-6f ? half.y / std::fabs(dir.y) : 1e9f;
    const float t = std::fmin(tx, ty);
    return r.Center() + dir * t;
}

}  // namespace

Rect IntersectClip(const Rect& a, const Rect& b) {
    const float x0 = std::fmax(a.x, b.x), y0 = std::fmax(a.y, b.y);
    const float x1 = std::fmin(a.x + a.width, b.x + b.width), y1 = std::fmin(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a negative difference: spans 0..10 and 20..30 give x0 = 20,
    // x1 = 10, and the width is clamped to 0.
    return {x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
}

// --- Graphic -------------------------------------------------------------------------------

void Graphic::SetColor(engine::Color color) {
    // An equal colour leaves the version alone, so setting it again causes no rebuild.
    if (color == color_) return;
    color_ = color;
    SetDirty();
}

void Graphic::SetGrey(bool grey) {
    if (grey == grey_) return;
    grey_ = grey;
    SetDirty();
}

RectTransform* Graphic::Rect() const { return RectOf(GameObject()); }

uint32_t Graphic::PackedColor(float alpha) const {
    // The group's alpha goes in before packing, because premultiplying scales red, green and blue
    // by the final alpha too. A colour alpha of 0.5 under a group of 0.5 packs as 0.25.
    return PackPremultiplied(color_.WithAlpha(color_.a * alpha));
}

void Graphic::Paint(UiPaint& paint, const engine::Rect& rect) const {
    for (const auto& component : GameObject().Components()) {
        // One live, enabled modifier is enough to take the slower way; `PaintModified` then goes
        // through the components again and applies each that qualifies.
        if (component->IsAlive() && component->Enabled() && ComponentAs<UiMeshModifier>(component.get())) {
            PaintModified(paint, rect);
            return;
        }
    }
    Populate(paint, rect);
}

void Graphic::PaintModified(UiPaint& paint, const engine::Rect& rect) const {
    // Painted first in the object's own space, so that modifiers see the rectangle's
    // coordinates; kept between paints so that a steady rebuild allocates nothing.
    static DrawList local;
    // These buffers are shared by all graphics, so painting has to stay on one thread, and neither
    // `Populate` nor `ModifyMesh` may lead back into this method while they are in use.
    static std::vector<UiVertex> triangles;
    static std::vector<uint32_t> order;
    local.Clear();
    const Mat4 identity = Mat4::Identity();
    // `UiPaint` holds references, so `identity` must be a named variable that outlives it. The
    // clip keeps its default here; the caller's clip is in canvas pixels and is applied when the
    // result goes into the real list.
    UiPaint own{local, identity, paint.alpha};
    Populate(own, rect);
    // Commands are carried over one by one so that each keeps its texture, shading and grey state.
    // Covers noted in the local list are not copied, so a modified image does not count as hiding
    // what lies under it.
    for (const UiDrawCommand& command : local.commands) {
        if (command.indexCount == 0) continue;
        triangles.clear();
        // Indices are resolved into a plain triangle list: a corner shared by two triangles
        // becomes two vertices, which a modifier can move apart.
        for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i)
            triangles.push_back(local.vertices[local.indices[i]]);
        // Modifiers run in component order, each on the result of the one before.
        for (const auto& component : GameObject().Components()) {
            auto* modifier = dynamic_cast<UiMeshModifier*>(component.get());
            if (modifier && component->IsAlive() && component->Enabled())
                modifier->ModifyMesh(*this, triangles);
        }
        for (UiVertex& v : triangles) {
            const Vec3 p = paint.toCanvas.MultiplyPoint({v.position.x, v.position.y, 0});
            v.position = {p.x, p.y};
        }
        const bool text = command.text && !command.images;
        paint.list.SetState(text ? command.glyphPage : command.texture,
                            text ? UiShading::Text : UiShading::Image, command.grey, paint.clip);
        // The indices are simply 0, 1, 2 and so on, counted from the vector's size after the
        // modifiers have run.
        order.resize(triangles.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = uint32_t(i);
        paint.list.AddTriangles(triangles.data(), int(triangles.size()), order.data(), int(order.size()));
    }
}

// An object without a `RectTransform` is not hit. The `RaycastTarget` flag is not consulted here,
// so callers have to test it themselves.
bool Graphic::Raycast(Vec2 point) const {
    const RectTransform* rect = Rect();
    return rect && rect->Contains(point);
}

void Graphic::Fields(FieldVisitor& v) { v("Color", color_)("RaycastTarget", raycastTarget_)("Grey", grey_); }

// --- Image ---------------------------------------------------------------------------------

void UiImage::Awake() {
    if (!spritePath_.empty() && !sprite_) SetSpritePath(spritePath_);
}

void UiImage::SetSprite(const engine::Sprite* sprite) {
    // A sprite handed over by code has no path that a clone could load again.
    spritePath_.clear();
    if (sprite == sprite_) return;
    sprite_ = sprite;
    SetDirty();
}

void UiImage::SetSpritePath(const std::string& path) {
    SetSprite(path.empty() ? nullptr : Resources::Current().Load<engine::Sprite>(path));
    spritePath_ = path;
}

void UiImage::SetType(ImageType type) {
    // Marks the image dirty without comparing, as most setters below do; a call with the same
    // value still causes a rebuild.
    type_ = type;
    SetDirty();
}
void UiImage::SetFillMethod(engine::FillMethod method) {
    fillMethod_ = method;
    SetDirty();
}
void UiImage::SetFillAmount(float amount) {
    // Clamped before the comparison, so that going from 1.2 to 1.5 counts as no change: both are
    // stored as 1.
    amount = Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetDirty();
}
void UiImage::SetFillOrigin(int origin) {
    // Stored as given and interpreted when painting: bars test for 1 and treat other values as 0,
    // while radial fills wrap it into 0..3.
    fillOrigin_ = origin;
    SetDirty();
}
void UiImage::SetFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    SetDirty();
}
void UiImage::SetPreserveAspect(bool preserve) {
    preserveAspect_ = preserve;
    SetDirty();
}

// The negative size tells `GetLayoutSizes` to pass over this graphic and ask the next one.
Vec2 UiImage::PreferredSize() const { return sprite_ ? sprite_->Size() : Vec2{-1, -1}; }

void UiImage::Populate(UiPaint& paint, const engine::Rect& rect) const {
    const Texture* texture = sprite_ ? &sprite_->SourceTexture() : nullptr;
    // State comes first, because the paint helpers below add geometry only and rely on the
    // texture, shading and clip set here.
    paint.list.SetState(texture, UiShading::Image, Grey(), paint.clip);
    const uint32_t color = PackedColor(paint.alpha);
    const Vec4 uv = sprite_ ? sprite_->Uv() : Vec4{0, 0, 1, 1};
    switch (type_) {
        case ImageType::Simple:
            // The aspect is kept for simple and filled images only; sliced and tiled ones use the
            // whole rectangle.
            PaintSimple(paint, preserveAspect_ && sprite_ ? FitAspect(rect, sprite_->Size()) : rect, uv,
                        color);
            break;
        case ImageType::Sliced:
            if (sprite_ && sprite_->Sliced()) {
                // The index count before this picture's own quads. It tells the cover where in the
                // list the picture begins, so it must be read before `PaintSliced` adds to it.
                const auto from = uint32_t(paint.list.indices.size());
                PaintSliced(paint, rect, color);
                AddCentreCover(paint, rect, color, from);
            } else
                PaintSimple(paint, rect, uv, color);
            break;
        case ImageType::Tiled:
            PaintTiled(paint, rect, color);
            break;
        case ImageType::Filled:
            PaintFilled(paint, preserveAspect_ && sprite_ ? FitAspect(rect, sprite_->Size()) : rect, color);
            break;
    }
}

void UiImage::PaintSimple(UiPaint& paint, const engine::Rect& r, Vec4 uv, uint32_t color) const {
    AddLocalQuad(paint, r.x, r.y, r.x + r.width, r.y + r.height, uv.x, uv.y, uv.z, uv.w, color);
}

// Needs a sprite; callers check `Sliced()` first.
void UiImage::PaintSliced(UiPaint& paint, const engine::Rect& r, uint32_t color) const {
    const Vec4 uv = sprite_->Uv();
    const Vec2 size = sprite_->Size();
    const Vec4 b = sprite_->Border();  // left, bottom, right, top
    float xs[4], ys[4];
    SliceLines(r, b, xs, ys);
    const float du = uv.z - uv.x, dv = uv.w - uv.y;
    // Texture lines use the sprite's full borders even when `SliceLines` shrank them on screen, so
    // a cramped corner is squeezed, not cropped. With u from 0 to 1, a width of 100 and borders of
    // 20 left and 10 right, the lines are 0, 0.2, 0.9 and 1.
    const float us[4] = {uv.x, uv.x + du * b.x / size.x, uv.z - du * b.z / size.x, uv.z};
    // v runs down the texture: the bottom row of the picture has the largest v.
    const float vs[4] = {uv.w, uv.w - dv * b.y / size.y, uv.y + dv * b.w / size.y, uv.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            AddLocalQuad(paint, xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row + 1], us[col + 1],
                         vs[row], color);
}

void UiImage::AddCentreCover(UiPaint& paint, const engine::Rect& r, uint32_t color, uint32_t from) const {
    // Only a fully opaque centre, drawn as it is, replaces what lies under it.
    uint8_t bytes[4];
    std::memcpy(bytes, &color, sizeof bytes);
    constexpr uint8_t kOpaque = 255;
    // The packed colour already holds the group's alpha, so a picture that is fading out stops
    // covering.
    if (!sprite_->OpaqueCentre() || Grey() || bytes[3] != kOpaque) return;
    const Mat4& m = paint.toCanvas;
    // Turned or mirrored, the centre is no upright rectangle on the canvas.
    if (m.At(0, 1) != 0 || m.At(1, 0) != 0 || m.At(0, 0) <= 0 || m.At(1, 1) <= 0) return;
    float xs[4], ys[4];
    // The same lines as `PaintSliced` uses; the cover must match the centre that was drawn.
    SliceLines(r, sprite_->Border(), xs, ys);
    const Vec3 lo = m.MultiplyPoint({xs[1], ys[1], 0}), hi = m.MultiplyPoint({xs[2], ys[2], 0});
    // Clear of the centre's edge pixels, which the rasteriser may give to the borders.
    constexpr float kInsetPixels = 2;
    // A centre 100 pixels wide covers 96, starting 2 in; one of 4 or less covers nothing.
    const engine::Rect centre{lo.x + kInsetPixels, lo.y + kInsetPixels, hi.x - lo.x - 2 * kInsetPixels,
                              hi.y - lo.y - 2 * kInsetPixels};
    if (centre.width <= 0 || centre.height <= 0) return;
    // Cut to the clip, since the picture hides nothing where it is not drawn.
    paint.list.AddCover(IntersectClip(centre, paint.clip), from);
}

// Repeats the sprite at its own size from the lower left corner; the last column and row are
// cropped. With tiles 40 wide on a width of 100 the columns start at 0, 40 and 80, and the last is
// 20 wide and shows the left half of the texture.
void UiImage::PaintTiled(UiPaint& paint, const engine::Rect& r, uint32_t color) const {
    const Vec4 uv = sprite_ ? sprite_->Uv() : Vec4{0, 0, 1, 1};
    // Without a sprite the whole rectangle is one tile.
    const Vec2 tile = sprite_ ? sprite_->Size() : Vec2{r.width, r.height};
    if (tile.x <= 0 || tile.y <= 0) return;
    // Bounded, so that a tiny sprite on a huge rectangle cannot flood the list.
    constexpr int kMaxTiles = 4096;
    int tiles = 0;
    // The small margin keeps rounding from adding a sliver of a tile at the far edge. Positions
    // are multiplied out, not summed, so errors do not build up.
    for (int row = 0; r.y + float(row) * tile.y < r.y + r.height - 1e-3f; ++row) {
        const float y = r.y + float(row) * tile.y;
        const float h = std::fmin(tile.y, r.y + r.height - y);
        for (int column = 0; r.x + float(column) * tile.x < r.x + r.width - 1e-3f; ++column) {
            const float x = r.x + float(column) * tile.x;
            // Ends both loops; tiles already added from the bottom up stay.
            if (++tiles > kMaxTiles) return;
            const float w = std::fmin(tile.x, r.x + r.width - x);
            const float u1 = uv.x + (uv.z - uv.x) * (w / tile.x);
            // A cropped tile loses its top, so v0 moves down while the bottom stays at `uv.w`.
            const float v0 = uv.w - (uv.w - uv.y) * (h / tile.y);
            AddLocalQuad(paint, x, y, x + w, y + h, uv.x, v0, u1, uv.w, color);
        }
    }
}

void UiImage::PaintFilled(UiPaint& paint, const engine::Rect& r, uint32_t color) const {
    if (fillAmount_ <= 0) return;
    const Vec4 uv = sprite_ ? sprite_->Uv() : Vec4{0, 0, 1, 1};
    // These map a position in the full rectangle to the texture, so a partial fill reveals the
    // picture in place instead of squeezing it.
    auto uAt = [&](float x) { return uv.x + (uv.z - uv.x) * ((x - r.x) / r.width); };
    auto vAt = [&](float y) { return uv.w - (uv.w - uv.y) * ((y - r.y) / r.height); };
    // A sliced bar fills by shortening, so that its rounded ends keep their shape.
    const bool sliced = sprite_ && sprite_->Sliced();
    if (fillMethod_ == FillMethod::Horizontal) {
        // At 0.25 of a width of 200 from the right, w is 50, x0 lies 150 in, and u runs over the
        // last quarter.
        const float w = r.width * fillAmount_;
        const float x0 = fillOrigin_ == 1 ? r.x + r.width - w : r.x;
        if (sliced) return PaintSliced(paint, {x0, r.y, w, r.height}, color);
        AddLocalQuad(paint, x0, r.y, x0 + w, r.y + r.height, uAt(x0), uv.y, uAt(x0 + w), uv.w, color);
        return;
    }
    if (fillMethod_ == FillMethod::Vertical) {
        const float h = r.height * fillAmount_;
        const float y0 = fillOrigin_ == 1 ? r.y + r.height - h : r.y;
        if (sliced) return PaintSliced(paint, {r.x, y0, r.width, h}, color);
        AddLocalQuad(paint, r.x, y0, r.x + r.width, y0 + h, uv.x, vAt(y0 + h), uv.z, vAt(y0), color);
        return;
    }
    // Radial: a fan from the centre, through the rectangle's corners that the sweep passes.
    // Angles run clockwise from straight up; origins are bottom, right, top, left.
    constexpr float kOriginDegrees[4] = {180, 90, 0, 270};
    // The double remainder brings negative origins into range too: -1 becomes 3.
    const float start = kOriginDegrees[((fillOrigin_ % 4) + 4) % 4];
    const float sweep = 360.0f * fillAmount_ * (fillClockwise_ ? 1.0f : -1.0f);
    const Vec2 centre = r.Center();
    // The angle from straight up to the top right corner, about 63.4 degrees for 200x100. The
    // other three follow by symmetry, clockwise.
    const float cornerAngle = std::atan2(r.width, r.height) * kRad2Deg;
    const float corners[4] = {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle};
    std::vector<float> angles{start};
    const float lo = std::fmin(start, start + sweep), hi = std::fmax(start, start + sweep);
    // Start and sweep together reach from -360 to 630 degrees, so the corners are tried in
    // neighbouring turns as well. Without a corner's own point, the fan would cut straight across
    // it.
    for (int turn = -1; turn <= 2; ++turn)
        for (float c : corners) {
            const float a = c + 360.0f * float(turn);
            // Strict bounds, because both ends of the sweep are added separately. On a square, a
            // quarter clockwise from the bottom spans 180 to 270 and passes the corner at 225,
            // giving two triangles.
            if (a > lo && a < hi) angles.push_back(a);
        }
    angles.push_back(start + sweep);
    // Corners were collected out of order, and a counter-clockwise sweep ends below its start.
    // Ascending angles make neighbours adjacent and give both directions the same winding.
    std::sort(angles.begin(), angles.end());
    std::vector<UiVertex> fan;
    fan.push_back(Corner(paint.toCanvas, centre.x, centre.y, uAt(centre.x), vAt(centre.y), color));
    for (float a : angles) {
        const Vec2 p = PerimeterPoint(r, a);
        fan.push_back(Corner(paint.toCanvas, p.x, p.y, uAt(p.x), vAt(p.y), color));
    }
    std::vector<uint32_t> triangles;
    for (uint32_t i = 1; i + 1 < fan.size(); ++i) triangles.insert(triangles.end(), {0, i, i + 1});
    paint.list.AddTriangles(fan.data(), int(fan.size()), triangles.data(), int(triangles.size()));
}

void UiImage::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("Sprite", spritePath_)("Type", type_)("FillMethod", fillMethod_)("FillAmount", fillAmount_)(
        "FillOrigin", fillOrigin_)("FillClockwise", fillClockwise_)("PreserveAspect", preserveAspect_);
}

// --- RawImage ------------------------------------------------------------------------------

void RawImage::SetTexture(std::shared_ptr<const engine::Texture> texture) {
    texture_ = std::move(texture);
    SetDirty();
}

void RawImage::SetUvRect(Vec4 uv) {
    uvRect_ = uv;
    SetDirty();
}

void RawImage::Populate(UiPaint& paint, const engine::Rect& r) const {
    // The list receives a bare pointer and no share of the texture.
    paint.list.SetState(texture_.get(), UiShading::Image, Grey(), paint.clip);
    // `uvRect_` holds an origin and a size, while the quad wants two corners: {0.25, 0, 0.5, 1}
    // shows u from 0.25 to 0.75.
    AddLocalQuad(paint, r.x, r.y, r.x + r.width, r.y + r.height, uvRect_.x, uvRect_.y, uvRect_.x + uvRect_.z,
                 uvRect_.y + uvRect_.w, PackedColor(paint.alpha));
}

void RawImage::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    // The texture is not among the fields; it has to be set by code.
    v("UvRect", uvRect_);
}

}  // namespace engine
