#pragma once
/// Text: fonts, markup, line breaking, fitting, and glyph pages for drawing.
///
/// A per-world service, so that a test or restart starts with no glyphs cached. Fonts are
/// found by family name in the font list; a character that the chosen font lacks is taken
/// from the next font of the fallback chain (the Chinese fonts come last), and
/// `HasGlyph` tells whether any font draws it.
///
/// Markup (when `TextStyle::richText`): `<color=name>`, `<color=#RRGGBB>` and
/// `<color=#RRGGBBAA>` ... `</color>`, `<b>`, `<size=N>`, `<s color=@RRGGBB>` (strike-through).
/// Broken markup and invalid UTF-8 are drawn as plain text: bad bytes as U+FFFD.
/// U+00A0 joins words; Chinese and Japanese break between any two characters except
/// before closing punctuation.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace engine {

class DrawList;
class Texture;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The smallest size a label may be drawn at, shrunk or not, in reference pixels of the
/// 1080-wide screen: smaller text cannot be read on a phone-sized window.
constexpr float kSmallestLabelSize = 28;

struct TextStyle {
    /// A family of the font list, e.g. "Display" or "Body".
    std::string font = "Display";
    /// Pixel size of the em, in reference pixels.
    float size = 35;
    Color color = Color::White();
    /// Width of the ink outline in reference pixels; 0 for none.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    /// The outlined text repeated this far below (positive y down), in the outline's colour.
    float shadowOffset = 0;
    /// Extra thickness of the strokes, as a share of the size (fonts look bolder).
    float embolden = 0;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Breaks lines at the box's width; otherwise lines run on.
    bool wrap = true;
    /// Shrinks the size, down to `minSize`, until the text fits the box.
    bool shrinkToFit = false;
    float minSize = kSmallestLabelSize;
    bool richText = true;
};

/// The smallest size the style lets its text take: `minSize` when it shrinks to fit (and that is
/// below `size`), else `size`.
inline float SmallestSize(const TextStyle& style) {
    return style.shrinkToFit && style.minSize < style.size ? style.minSize : style.size;
}

/// A laid-out text: glyph quads relative to the box's lower-left corner.
struct TextLayout {
    struct Glyph {
        Rect rect;
        /// (u0, v0) top left, (u1, v1) bottom right, in `page`.
        Vec4 uv;
        const Texture* page = nullptr;
        /// Premultiplied RGBA8 fill and outline colours.
        uint32_t color = 0;
        uint32_t outline = 0;
    };
    std::vector<Glyph> glyphs;
    /// The size the text took (at `fontSize`).
    Vec2 size;
    /// The size used, after shrinking to fit.
    float fontSize = 0;
    int lineCount = 0;
    /// Whether it fits the box (after shrinking).
    bool fits = true;
};

class TextEngine final : public Service {
public:
    TextEngine();
    ~TextEngine() override;

    /// The running world's text engine.
    static TextEngine& Current();

    /// Lays out `text` in a box of `box` reference pixels.
    TextLayout Layout(std::string_view text, const TextStyle& style, Vec2 box);
    /// The size the text wants: unbroken when `maxWidth` <= 0, else broken at it.
    Vec2 PreferredSize(std::string_view text, const TextStyle& style, float maxWidth);
    /// Adds a layout's glyphs to a draw list, with its lower-left corner at `origin`,
    /// multiplied by `alpha`, clipped to `clip`, in grey when `grey`; `transform` (affine) maps
    /// box pixels to the screen.
    void Append(const TextLayout& layout, const Mat4& transform, float alpha, const Rect& clip, DrawList& out,
                bool grey = false);

    /// Whether the text fits the box at the smallest size the style allows (`SmallestSize`). A
    /// word that would have to break inside counts as not fitting.
    bool CanFit(std::string_view text, const TextStyle& style, Vec2 box);

    /// Whether some font of the chain draws this character (line feeds and tabs count as drawn).
    bool HasGlyph(char32_t character, std::string_view font = "Display");
    /// The file name of the font of the chain that draws this character; empty when none does.
    std::string FontFileFor(char32_t character, std::string_view font = "Display");
    /// The character whose glyph stands for `character` in the family: the one its character
    /// map gives (when the chain draws it), else the character itself.
    char32_t DrawnCharacter(char32_t character, std::string_view font = "Display");
    /// While set, a family "<name>.<variant>" of the font list, where there is one, draws in
    /// place of the family "<name>" that styles ask for (the traditional-Chinese forms with
    /// "zhTW"). Empty, the default, asks for the families themselves.
    void SetFontVariant(std::string_view variant);
    const std::string& FontVariant() const;
    /// Moves on with every change of the variant, so that what caches layouts lays out again.
    uint32_t FontVariantVersion() const;
    /// The text without its markup, as it is drawn.
    static std::string StripMarkup(std::string_view text);

    /// Glyphs are drawn at their size in reference pixels times this (the window's pixels per
    /// reference pixel), so that they stay sharp in a window of any size. 1 until set.
    void SetRasterScale(float scale);
    float RasterScale() const;

    /// Glyph pages drawn so far, and glyphs on them (for tests and the developer overlay).
    int GlyphPageCount() const;
    size_t CachedGlyphCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
