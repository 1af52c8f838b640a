/*
 * Turns a finished interface mesh into a symmetric one. ModifyMesh copies the incoming triangles
 * into `output`, lets one draw method work on them by image type, and swaps the result back. The
 * simple and sliced paths squeeze the vertices before Mirror appends flipped copies; the tiled
 * path keeps the geometry and flips texture coordinates instead. These steps share `output`, and
 * the `count` they pass along must equal its size when Mirror starts.
 */
#include "foundation/decor/graphic_mirror.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

// Two corners closer than this (squared) make a triangle of no area.
constexpr float kSameCornerSqr = 1e-10f;

// Only positions are compared: corners that differ in texture coordinates alone still count as the
// same.
bool SameCorner(const engine::UiVertex& a, const engine::UiVertex& b) {
    const engine::Vec2 d = a.position - b.position;
    return d.x * d.x + d.y * d.y < kSameCornerSqr;
}

// The sprite's borders for the rectangle: scaled down per axis when they overlap.
engine::Vec4 FittedBorders(const engine::Sprite& sprite, const engine::Rect& r) {
    // Sprite borders are in interface pixels, one to a unit of the rectangle.
    engine::Vec4 b = sprite.Border();
    // Borders of 30 and 50 on a width of 40 sum to 80, so both are halved, to 15 and 25, and just
    // meet. The zero test prevents a division by zero when the width is negative.
    const float sumX = b.x + b.z, sumY = b.y + b.w;
    if (sumX != 0 && sumX > r.width) {
        b.x *= r.width / sumX;
        b.z *= r.width / sumX;
    }
    if (sumY != 0 && sumY > r.height) {
        b.y *= r.height / sumY;
        b.w *= r.height / sumY;
    }
    return b;
}

}  // namespace

void GraphicMirror::SetMirrorType(MirrorType type) {
    if (type == m_MirrorType) return;
    m_MirrorType = type;
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->SetDirty();
}

engine::RectTransform* GraphicMirror::rectTransform() {
    if (!m_RectTransform)
        m_RectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    return m_RectTransform.TryGet();
}

// A 40 by 30 sprite gives 80 by 30 in Horizontal, 40 by 60 in Vertical and 80 by 60 in Quarter.
// Without an image, a sprite or a rectangle nothing changes, anchors included.
void GraphicMirror::SetNativeSize() {
    auto* image = GetComponent<engine::UiImage>();
    engine::RectTransform* rect = rectTransform();
    if (!image || !image->Sprite() || !rect) return;
    const engine::Vec2 size = image->Sprite()->Size();
    rect->SetAnchorMax(rect->AnchorMin());
    const engine::Vec2 scale{Horizontal() ? 2.0f : 1.0f, Vertical() ? 2.0f : 1.0f};
    rect->SetSize(engine::Scale(size, scale));
    image->SetDirty();
}

// This is the middle of the bounding box, not the centroid: both triangles of a rectangular tile
// get the same point, so DrawTiled flips them together.
engine::Vec2 GraphicMirror::GetCenter(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3) {
    const float minX = std::min({p1.x, p2.x, p3.x}), maxX = std::max({p1.x, p2.x, p3.x});
    const float minY = std::min({p1.y, p2.y, p3.y}), maxY = std::max({p1.y, p2.y, p3.y});
    return {(maxX + minX) * 0.5f, (maxY + minY) * 0.5f};
}

engine::Vec2 GraphicMirror::GetOverturnUV(engine::Vec2 uv, float start, float end, bool isHorizontal) {
    return isHorizontal ? engine::Vec2{start + end - uv.x, uv.y} : engine::Vec2{uv.x, start + end - uv.y};
}

void GraphicMirror::ModifyMesh(const engine::Graphic& graphic, std::vector<engine::UiVertex>& triangles) {
    if (!IsActiveAndEnabled()) return;
    const engine::RectTransform* rect = graphic.Rect();
    if (!rect) return;
    const engine::Rect r = rect->Rect();
    output = triangles;
    const size_t count = output.size();
    const auto* image = dynamic_cast<const engine::UiImage*>(&graphic);
    if (!image) {
        DrawSimple(r, count);
    } else {
        switch (image->Type()) {
            case engine::ImageType::Simple:
                DrawSimple(r, count);
                break;
            case engine::ImageType::Sliced:
                DrawSliced(*image, r, count);
                break;
            case engine::ImageType::Tiled:
                DrawTiled(*image, r, count);
                break;
            case engine::ImageType::Filled:
                break;
        }
    }
    triangles.swap(output);
    output.clear();
}

// Halves each vertex's distance to the left or bottom edge. With r.x = -50 and a width of 100, x =
// 50 moves to 0 and x = -50 stays, so the mesh ends at the centre, where Mirror's copies begin.
void GraphicMirror::DrawSimple(const engine::Rect& r, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        engine::Vec2& p = output[i].position;
        if (Horizontal()) p.x = (p.x + r.x) * 0.5f;
        if (Vertical()) p.y = (p.y + r.y) * 0.5f;
    }
    Mirror(r, count);
}

void GraphicMirror::DrawSliced(const engine::UiImage& image, const engine::Rect& r, size_t count) {
    if (!image.Sprite() || !image.Sprite()->Sliced()) return DrawSimple(r, count);
    const engine::Vec4 b = FittedBorders(*image.Sprite(), r);
    const engine::Vec2 centre = r.Center();
    for (size_t i = 0; i < count; ++i) {
        engine::Vec2& p = output[i].position;
        if (Horizontal()) {
            if (b.x > r.width / 2 && p.x >= centre.x)
                p.x = centre.x;
            else if (p.x >= b.x)
                p.x = (p.x + r.x) * 0.5f;
        }
        if (Vertical()) {
            if (b.y > r.height / 2 && p.y >= centre.y)
                p.y = centre.y;
            else if (p.y >= b.y)
                p.y = (p.y + r.y) * 0.5f;
        }
    }
    // Collapsed triangles go before the copying so that they are not multiplied; Mirror gets the
    // shortened count.
    Mirror(r, DropDegenerate(count));
}

void GraphicMirror::DrawTiled(const engine::UiImage& image, const engine::Rect& r, size_t count) {
    const engine::Sprite* sprite = image.Sprite();
    if (!sprite || count < 3) return;
    const engine::Vec4 uv = sprite->Uv();
    const engine::Vec2 tile = sprite->Size();
    for (size_t t = 0; t < count / 3; ++t) {
        engine::UiVertex* corner = &output[t * 3];
        const engine::Vec2 c = GetCenter(corner[0].position, corner[1].position, corner[2].position);
        // Tiles count from the left edge and odd ones are flipped, so neighbours meet with
        // matching edges. With r.x = -100 and a tile 40 wide, a centre at -40 gives 60 / 40 = 1.5,
        // so tile 1, flipped.
        if (Horizontal() && int64_t(std::floor((c.x - r.x) / tile.x)) % 2 == 1)
            for (int k = 0; k < 3; ++k) corner[k].uv = GetOverturnUV(corner[k].uv, uv.x, uv.z, true);
        if (Vertical() && int64_t(std::floor((c.y - r.y) / tile.y)) % 2 == 1)
            for (int k = 0; k < 3; ++k) corner[k].uv = GetOverturnUV(corner[k].uv, uv.y, uv.w, false);
    }
}

void GraphicMirror::Mirror(const engine::Rect& r, size_t count) {
    const engine::Vec2 centre = r.Center();
    auto appendFlipped = [&](size_t n, bool alongX) {
        for (size_t i = 0; i < n; ++i) {
            engine::UiVertex copy = output[i];
            if (alongX)
                copy.position.x = 2 * centre.x - copy.position.x;
            else
                copy.position.y = 2 * centre.y - copy.position.y;
            output.push_back(copy);
        }
    };
    switch (m_MirrorType) {
        case MirrorType::Horizontal:
            output.reserve(count * 2);
            appendFlipped(count, true);
            break;
        case MirrorType::Vertical:
            output.reserve(count * 2);
            appendFlipped(count, false);
            break;
        case MirrorType::Quarter:
            output.reserve(count * 4);
            appendFlipped(count, true);
            // The second pass covers the originals and the first copies, which fills both top
            // quarters: 6 vertices become 12, then 24.
            appendFlipped(count * 2, false);
            break;
    }
}

size_t GraphicMirror::DropDegenerate(size_t count) {
    size_t end = count;
    for (size_t i = 0; i + 2 < end;) {
        const engine::UiVertex* t = &output[i];
        if (SameCorner(t[0], t[1]) || SameCorner(t[1], t[2]) || SameCorner(t[0], t[2])) {
            // The last triangle fills the gap, which avoids shifting the whole tail but can change
            // the triangle order. The index stays put because the moved triangle has not been
            // tested yet.
            std::copy(output.begin() + long(end - 3), output.begin() + long(end), output.begin() + long(i));
            end -= 3;
            continue;
        }
        i += 3;
    }
    output.erase(output.begin() + long(end), output.begin() + long(count));
    return end;
}

}  // namespace game
