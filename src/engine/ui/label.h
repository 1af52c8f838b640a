#pragma once
/// Text on the interface: the one text kind, plain or with markup, on the text engine.
///
/// The text is laid out in the object's rectangle (wrapping at its width unless `Wrap` is
/// off) and drawn in the graphic's colour with the style's outline, which fades with that
/// colour's alpha. Setting the text, the style or the font marks it for redrawing; the layout
/// is cached until one of them, or the rectangle's size, changes.
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_engine.h"

namespace engine {

class Label final : public Graphic {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    /// Style, in the text engine's terms; the colour is the graphic's.
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    /// A font family of the font list, e.g. "Display".
    void SetFont(std::string font);
    void SetFontSize(float size);
    void SetOutlineColor(engine::Color color);
    void SetAlignment(TextAnchor alignment);

    /// Grows the rectangle to the text: its height when it wraps, both ways when it does not.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    /// The size the text wants: broken at the rectangle's width when it wraps.
    Vec2 PreferredSize() const override;
    /// The laid-out text as last drawn (or laid out now).
    const TextLayout& Layout() const;
    /// Resizes the rectangle to the text when `AutoSize`.
    void BeforeLayout() override;

    void Fields(FieldVisitor& v) override;

protected:
    void Populate(UiPaint& paint, const engine::Rect& rect) const override;

private:
    void Changed();

    std::string text_;
    TextStyle style_;
    bool autoSize_ = false;
    // The layout for `laidOutBox_`, valid while `laidOutVersion_` and the text engine's raster
    // scale match.
    mutable TextLayout layout_;
    mutable Vec2 laidOutBox_{-1, -1};
    mutable uint32_t laidOutVersion_ = 0;
    mutable float laidOutScale_ = 0;
    mutable uint32_t laidOutVariant_ = 0;
};

}  // namespace engine
