#pragma once
/// Where a laid-out label's letters are drawn, outline and shadow included, for tests that
/// check that a text keeps clear of its card's edge or of a button beside it.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text_engine.h"

namespace game::test_windows {

/// The screen rectangle that the label's glyphs cover; empty when it draws nothing.
inline engine::Rect InkRect(const engine::Label& label) {
    const auto* box = label.GameObject().GetComponent<engine::RectTransform>();
    const engine::TextLayout& layout = label.Layout();
    if (!box || layout.glyphs.empty()) return {};
    // The glyphs are placed in the box's own pixels; a scaled card scales them with it.
    const engine::Rect frame = box->WorldRect();
    const engine::Rect own = box->Rect();
    const float scaleX = own.width > 0 ? frame.width / own.width : 1.0f;
    const float scaleY = own.height > 0 ? frame.height / own.height : 1.0f;
    float left = layout.glyphs.front().rect.x, bottom = layout.glyphs.front().rect.y;
    float right = left, top = bottom;
    for (const auto& glyph : layout.glyphs) {
        left = std::min(left, glyph.rect.x);
        bottom = std::min(bottom, glyph.rect.y);
        right = std::max(right, glyph.rect.x + glyph.rect.width);
        top = std::max(top, glyph.rect.y + glyph.rect.height);
    }
    return {frame.x + left * scaleX, frame.y + bottom * scaleY, (right - left) * scaleX,
            (top - bottom) * scaleY};
}

/// The gap between two rectangles along x when they share some height, else along y; negative
/// when they overlap.
inline float Clearance(const engine::Rect& a, const engine::Rect& b) {
    const float apartX = std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
    const float apartY = std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
    return std::max(apartX, apartY);
}

/// How far the inner rectangle keeps inside the outer one on its nearest side; negative when
/// it passes it.
inline float Inset(const engine::Rect& inner, const engine::Rect& outer) {
    return std::min({inner.x - outer.x, inner.y - outer.y, outer.x + outer.width - (inner.x + inner.width),
                     outer.y + outer.height - (inner.y + inner.height)});
}

/// The text raster scales of a phone window 400 pixels wide and of the full 1080-wide screen.
inline constexpr std::array<float, 2> kWindowRasterScales{400.0f / 1080.0f, 1.0f};

/// Runs `check(scale)` with the text engine rastering at each window's scale, and puts the
/// engine's own scale back afterwards (also when a check returns early).
template <class Check>
void AtEachWindowScale(Check&& check) {
    engine::TextEngine& text = engine::TextEngine::Current();
    const float own = text.RasterScale();
    for (const float scale : kWindowRasterScales) {
        text.SetRasterScale(scale);
        check(scale);
    }
    text.SetRasterScale(own);
}

/// The display font that a label takes in a language: traditional Chinese has its own variant.
inline const char* DisplayFont(std::string_view language) {
    return language == "Chinese2" ? "Display.zhTW" : "Display";
}

}  // namespace game::test_windows
