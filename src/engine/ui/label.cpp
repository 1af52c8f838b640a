/*
 * Lays out a string through the text engine and appends its glyphs to the canvas list. Setters
 * move the graphic's version on, and `Layout` compares that version and a few outside conditions
 * with those of its cached result before it lays the text out again. `BeforeLayout` may resize the
 * rectangle first, so the later painting works with the final box.
 */
#include "engine/ui/label.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void Label::Changed() { SetDirty(); }

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Label::SetStyle(const TextStyle& style) {
    style_ = style;
    Changed();
}

void Label::SetFont(std::string font) {
    if (font == style_.font) return;
    style_.font = std::move(font);
    Changed();
}

void Label::SetFontSize(float size) {
    if (size == style_.size) return;
    style_.size = size;
    Changed();
}

void Label::SetOutlineColor(engine::Color color) {
    style_.outlineColor = color;
    Changed();
}

void Label::SetAlignment(TextAnchor alignment) {
    style_.alignment = alignment;
    Changed();
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    Changed();
}

Vec2 Label::PreferredSize() const {
    const RectTransform* rect = Rect();
    // A width of 0 is passed when the text does not wrap or the object has no rectangle.
    const float width = style_.wrap && rect ? rect->Size().x : 0.0f;
    return TextEngine::Current().PreferredSize(text_, style_, width);
}

const TextLayout& Label::Layout() const {
    const RectTransform* rect = Rect();
    const Vec2 box = rect ? rect->Size() : Vec2{};
    TextEngine& text = TextEngine::Current();
    // The cached version starts at 0 and the graphic's at 1, so the first call lays out. Raster
    // scale and font variant belong to the text engine and can change without touching this label,
    // hence their own checks.
    if (laidOutVersion_ != Version() || !(box == laidOutBox_) || laidOutScale_ != text.RasterScale() ||
        laidOutVariant_ != text.FontVariantVersion()) {
        TextStyle style = style_;
        // The graphic's colour replaces the style's and is baked into the layout, so a colour
        // change means a new layout. An outline alpha of 0.8 under a colour alpha of 0.5 becomes
        // 0.4.
        style.color = Color();
        // The ink fades with the text: a label faded through its colour leaves no dark ring.
        style.outlineColor = style_.outlineColor.WithAlpha(style_.outlineColor.a * Color().a);
        layout_ = text.Layout(text_, style, box);
        laidOutBox_ = box;
        laidOutVersion_ = Version();
        laidOutScale_ = text.RasterScale();
        laidOutVariant_ = text.FontVariantVersion();
    }
    return layout_;
}

void Label::BeforeLayout() {
    if (!autoSize_) return;
    RectTransform* rect = Rect();
    if (!rect) return;
    const Vec2 wanted = PreferredSize();
    // Wrapped text keeps its width, because the wanted height was measured for it.
    const Vec2 size = style_.wrap ? Vec2{rect->Size().x, wanted.y} : wanted;
    if (!(size == rect->Size())) rect->SetSize(size);
}

void Label::Populate(UiPaint& paint, const engine::Rect& rect) const {
    if (text_.empty()) return;
    const TextLayout& layout = Layout();
    // Glyphs are placed from the box's lower-left corner.
    const Mat4 toCanvas = paint.toCanvas * Mat4::TRS({rect.x, rect.y, 0}, Quat::Identity(), Vec3::One());
    // The group's alpha is applied here and not in the layout, so a fading group reuses the cached
    // one.
    TextEngine::Current().Append(layout, toCanvas, paint.alpha, paint.clip, paint.list, Grey());
}

void Label::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v("Text", text_)("Font", style_.font)("FontSize", style_.size)("OutlineWidth", style_.outlineWidth)(
        "OutlineColor", style_.outlineColor)("ShadowOffset", style_.shadowOffset)(
        "Embolden", style_.embolden)("LineSpacing", style_.lineSpacing)("Alignment", style_.alignment)(
        "Wrap", style_.wrap)("ShrinkToFit", style_.shrinkToFit)("MinSize", style_.minSize)(
        "RichText", style_.richText)("AutoSize", autoSize_);
}

}  // namespace engine
