/*
 * Lays out styled text in a box and turns it into textured quads. Shape reads the markup and finds
 * a font, glyph and advance for each character in ems; Measure breaks that into lines at a given
 * size; FitSize calls Measure again and again to find a size that fits; Emit places the glyphs and
 * has the atlas draw them. Append later copies a finished layout into a draw list under a
 * transform. The font list is read at the first family lookup, and the families then stay put,
 * because shaped text points into them and cached lookups use their positions.
 */
#include "engine/ui/text/text_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <unordered_map>

#include "engine/assets/json_fields.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/image.h"
#include "engine/ui/text/font_list.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/line_breaking.h"
#include "engine/ui/text/markup.h"

namespace engine {
namespace {

// `<b>` thickens strokes by this share of the size.
constexpr float kBoldEmbolden = 0.04f;
// Strike-through: its middle above the baseline, and its thickness, as shares of the size.
constexpr float kStrikeHeight = 0.3f;
// With the height above, a strike at size 100 covers 26.5 to 33.5 above the baseline.
constexpr float kStrikeThickness = 0.07f;
// Shrinking to fit stops once the size is known to within this many reference pixels.
constexpr float kFitPrecision = 0.25f;
constexpr int kMostFitSteps = 12;
// Widths that differ by less than this (in reference pixels) count as equal.
constexpr float kSlack = 0.01f;
constexpr float kSmallestRasterScale = 0.1f;
constexpr float kLargestRasterScale = 8.0f;

constexpr std::array<std::string_view, 1> kFontListExtensions = {".json"};

// One link of a family's chain: the atlas's index of the face, extra stroke thickness as a share
// of the size, and the file name as the font list gives it.
struct FamilyFont {
    int face = -1;
    float embolden = 0;
    std::string file;
};

// `fonts` is in order of preference: the first font that has a character draws it.
struct Family {
    std::string name;
    std::vector<FamilyFont> fonts;
    // Characters drawn as others (a traditional-Chinese variant); empty for most families.
    CharMap map;
};

// A character as measured: its font within the family, glyph, advance and kerning with the
// character before, in ems of its own size.
struct ShapedChar {
    char32_t c = 0;
    int font = -1;  // -1: takes no room and draws nothing (line feed, controls)
    uint32_t glyph = 0;
    float advance = 0;
    float kerning = 0;
    float embolden = 0;  // share of the size
    float scale = 1;     // its size over the style's
    uint16_t format = 0;
};

// `start` and `end` index the shaped characters. Spaces trimmed from the end belong to no line, so
// one line's `end` may lie before the next one's `start`.
struct Line {
    size_t start = 0;
    size_t end = 0;  // past the last character drawn (trailing spaces left out)
    float width = 0;
    float scale = 1;  // of its largest character
};

struct Measured {
    std::vector<Line> lines;
    float width = 0;
    float height = 0;
    // A word had to be broken where it may not break.
    bool forced = false;
};

// All that is known of a text before its size is chosen. Trying another size needs a new Measure
// but no new Shape. `chars`, `breaks` and the marked characters run in parallel, one entry per
// character.
struct Shaped {
    MarkedText marked;
    std::vector<ShapedChar> chars;
    std::vector<bool> breaks;
    const Family* family = nullptr;
    FaceMetrics metrics;
};

// Tab is left out because it is laid out as a space. Line feed is included: it draws nothing, and
// Measure ends a line at it.
bool IsUndrawnControl(char32_t c) { return (c < 0x20 && c != U'\t') || c == 0x7F; }

// Scales all four bytes, since the colour channels already contain the alpha; scaling alpha alone
// would make fading text too bright. 0xFFFFFFFF at 0.5 becomes 0x80808080, as 127.5 rounds up.
uint32_t ScaleAlpha(uint32_t premultiplied, float alpha) {
    if (alpha >= 1.0f) return premultiplied;
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float channel = static_cast<float>((premultiplied >> shift) & 0xFF) * a;
        out |= uint32_t(std::lround(channel)) << shift;
    }
    return out;
}

}  // namespace

struct TextEngine::Impl {
    GlyphAtlas atlas;
    bool loaded = false;
    // Must not grow or be reordered after Load: Shaped keeps pointers to entries, and `glyphOf`
    // keys contain their positions.
    std::vector<Family> families;
    std::vector<std::string> reportedFamilies;
    // Families named "<family>.<variant>" stand in for "<family>" while set.
    std::string variant;
    uint32_t variantVersion = 0;
    // The font list's file, for messages.
    std::string listName = std::string(FontList::kPath) + ".json";
    // (family, character) -> (font of the family, glyph).
    std::unordered_map<uint64_t, std::pair<int, uint32_t>> glyphOf;
    // Screen pixels drawn per unit of layout. It affects the size glyphs are drawn at in the
    // atlas, not where lines break or how large the text measures.
    float rasterScale = 1;

    void Load();
    const Family* FindFamily(std::string_view name);
    std::pair<int, uint32_t> Resolve(const Family& family, char32_t c);
    // The character that the family draws for `c`: its map's, when the chain has that one.
    char32_t Drawn(const Family& family, char32_t c);
    void LoadCharMap(Family& family, const FontFamilyEntry& entry, const std::string& where);
    Shaped Shape(std::string_view text, const TextStyle& style);
    // Kerning belongs to the gap before a character, so the first of a line has none. A
    // character's width therefore depends on where its line begins, and has to be worked out again
    // after a break.
    float CharWidth(const ShapedChar& c, bool lineStart, float fontSize) const {
        return (c.advance + c.embolden + (lineStart ? 0 : c.kerning)) * c.scale * fontSize;
    }
    Measured Measure(const Shaped& shaped, const TextStyle& style, float fontSize, float maxWidth) const;
    // A box side of 0 or less sets no limit. A word broken by force counts as not fitting even
    // when the lines are small enough, so that shrinking first tries to keep words whole.
    static bool Fits(const Measured& m, Vec2 box) {
        const bool widthFits = box.x <= 0 || m.width <= box.x + kSlack;
        const bool heightFits = box.y <= 0 || m.height <= box.y + kSlack;
        return widthFits && heightFits && !m.forced;
    }
    float FitSize(const Shaped& shaped, const TextStyle& style, Vec2 box, Measured& out) const;
    void Emit(const Shaped& shaped, const Measured& m, const TextStyle& style, float fontSize, Vec2 box,
              TextLayout& out);
};

void TextEngine::Impl::Load() {
    // Set before anything can fail, so a missing or broken font list is tried once and not at
    // every lookup.
    loaded = true;
    Resources& resources = Resources::Current();
    ResourceFile file;
    if (!resources.ReadFile(FontList::kPath, "font list", kFontListExtensions, file)) return;
    listName = file.name;
    FontList list;
    if (!ReadJson(file.text, list, file.name)) return;
    const auto folders = SystemFontFolders();
    // Families share files (the Chinese font ends every chain): open each face once.
    std::unordered_map<std::string, int> opened;
    for (size_t f = 0; f < list.families.size(); ++f) {
        const FontFamilyEntry& entry = list.families[f];
        Family family{entry.name, {}, {}};
        if (!entry.base.empty()) {
            // Searches the families added so far, so a base has to be listed earlier. Its fonts
            // are copied and come before the family's own; its character map is not taken over.
            const auto base = std::find_if(families.begin(), families.end(),
                                           [&](const Family& known) { return known.name == entry.base; });
            if (base == families.end())
                log::Error("{}: families[{}]: base \"{}\" is not a family listed before it", file.name, f,
                           entry.base);
            else
                family.fonts = base->fonts;
        }
        if (!entry.charMap.empty()) LoadCharMap(family, entry, fmt::format("{}: families[{}]", file.name, f));
        for (size_t i = 0; i < entry.fonts.size(); ++i) {
            const FontFileEntry& font = entry.fonts[i];
            const std::string where = fmt::format("{}: families[{}].fonts[{}]", file.name, f, i);
            // The face number is part of the key because one font file can hold several faces.
            const std::string key = font.file + "#" + std::to_string(font.face);
            auto it = opened.find(key);
            if (it == opened.end()) {
                const auto path = FindFontFile(font.file, folders);
                if (path.empty()) {
                    log::Error("{}: font \"{}\" is not in the system font folders", where, font.file);
                    // A font that is missing or does not open is left out and the rest of the
                    // chain still loads.
                    continue;
                }
                std::string error;
                const int face = atlas.OpenFace(path, font.face, error);
                if (face < 0) {
                    log::Error("{}: font \"{}\": {}", where, font.file, error);
                    continue;
                }
                it = opened.emplace(key, face).first;
            }
            family.fonts.push_back({it->second, font.embolden, font.file});
        }
        // The empty family is still added; FindFamily passes over families without fonts.
        if (family.fonts.empty()) log::Error("{}: family \"{}\" has no font", file.name, entry.name);
        families.push_back(std::move(family));
    }
}

// Without the file the map stays empty, and the family draws characters as they are written.
void TextEngine::Impl::LoadCharMap(Family& family, const FontFamilyEntry& entry, const std::string& where) {
    const auto path = FindCharMapFile(entry.charMap, Resources::Current());
    if (path.empty()) {
        log::Error("{}: no character map \"Fonts/{}.txt\"", where, entry.charMap);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ReadCharMap(text, path.string(), family.map);
}

char32_t TextEngine::Impl::Drawn(const Family& family, char32_t c) {
    if (family.map.empty()) return c;
    const auto mapped = family.map.find(c);
    if (mapped == family.map.end()) return c;
    // A mapped character that no font of the chain draws keeps the original.
    for (const FamilyFont& font : family.fonts)
        if (atlas.GlyphIndex(font.face, mapped->second) != 0) return mapped->second;
    return c;
}

// Tries the variant's family, then the plain name, then any family with a font, so a wrong name
// still shows text. Null means that no family has a font at all.
const Family* TextEngine::Impl::FindFamily(std::string_view name) {
    if (!loaded) Load();
    if (!variant.empty()) {
        const std::string wanted = fmt::format("{}.{}", name, variant);
        for (const auto& family : families)
            if (family.name == wanted && !family.fonts.empty()) return &family;
    }
    for (const auto& family : families)
        if (family.name == name && !family.fonts.empty()) return &family;
    // Each unknown name is logged once, since lookups happen for every text laid out.
    if (std::find(reportedFamilies.begin(), reportedFamilies.end(), name) == reportedFamilies.end()) {
        reportedFamilies.emplace_back(name);
        log::Error("{}: no font family \"{}\"", listName, name);
    }
    for (const auto& family : families)
        if (!family.fonts.empty()) return &family;
    return nullptr;
}

// Walks the family's chain and gives the position in the chain, not the atlas's face index, with
// the glyph. Font -1 means that no font has the character.
std::pair<int, uint32_t> TextEngine::Impl::Resolve(const Family& family, char32_t c) {
    // The family's position fills the upper 32 bits and the character the lower, so the same
    // character in two families has two entries. `family` must be an element of `families`, not a
    // copy.
    const uint64_t key = (uint64_t(&family - families.data()) << 32) | c;
    auto it = glyphOf.find(key);
    if (it != glyphOf.end()) return it->second;
    std::pair<int, uint32_t> found{-1, 0};
    const char32_t drawn = Drawn(family, c);
    for (size_t i = 0; i < family.fonts.size() && found.first < 0; ++i) {
        const uint32_t glyph = atlas.GlyphIndex(family.fonts[i].face, drawn);
        if (glyph != 0) found = {static_cast<int>(i), glyph};
    }
    // Failures are stored too, so a character that no font has does not search the chain again.
    glyphOf.emplace(key, found);
    return found;
}

// Without a family the characters keep their defaults: no font, no width and zero metrics, so the
// text measures as nothing and Emit stops early.
Shaped TextEngine::Impl::Shape(std::string_view text, const TextStyle& style) {
    Shaped out;
    out.family = FindFamily(style.font);
    out.marked = ParseMarkup(text, style.richText);
    const auto& chars = out.marked.chars;
    out.breaks = BreakOpportunities(chars);
    out.chars.resize(chars.size());
    if (!out.family) return out;
    // Line height comes from the first font alone, so a character borrowed from a later font does
    // not shift the lines.
    out.metrics = atlas.Metrics(out.family->fonts.front().face);
    // The floor of 1 keeps the division below from blowing up for a size of 0. Emit uses the same
    // floor.
    const float styleSize = std::max(style.size, 1.0f);
    for (size_t i = 0; i < chars.size(); ++i) {
        ShapedChar& sc = out.chars[i];
        sc.c = chars[i];
        sc.format = out.marked.formatOf[i];
        const MarkupFormat& format = out.marked.formats[sc.format];
        // A tag's size is kept as a ratio so that it shrinks along with the rest: `<size=30>` in a
        // style of 20 gives 1.5, and is drawn at 15 when the text is shrunk to 10.
        sc.scale = format.size > 0 ? format.size / styleSize : 1.0f;
        if (IsUndrawnControl(sc.c)) continue;
        // Just the lookup uses a space for a tab; `sc.c` stays a tab, which line breaking counts
        // as a space as well.
        auto [font, glyph] = Resolve(*out.family, sc.c == U'\t' ? U' ' : sc.c);
        // Characters no font has become the replacement character, provided some font in the chain
        // has that.
        if (font < 0) std::tie(font, glyph) = Resolve(*out.family, kReplacementChar);
        if (font < 0) font = 0, glyph = 0;  // the first font's own sign for a missing glyph
        const FamilyFont& chosen = out.family->fonts[font];
        sc.font = font;
        sc.glyph = glyph;
        sc.advance = atlas.Advance(chosen.face, glyph);
        // The shares add up: 0.02 from the font and 0.04 from bold thicken strokes by 3 at size
        // 50. CharWidth adds the same amount to the advance, so that thick letters do not touch.
        sc.embolden = style.embolden + chosen.embolden + (format.bold ? kBoldEmbolden : 0.0f);
        const ShapedChar* before = i > 0 ? &out.chars[i - 1] : nullptr;
        // A kerning pair means something only within one face and at one size. A line feed has
        // font -1, so nothing kerns across it.
        if (before && before->font == font && before->scale == sc.scale)
            sc.kerning = atlas.Kerning(chosen.face, before->glyph, glyph);
    }
    return out;
}

// Fills lines greedily: characters are added until one passes `maxWidth`, and the line then ends
// at its last allowed break, or right before that character if there is none. An infinite
// `maxWidth` leaves line feeds as the only breaks.
Measured TextEngine::Impl::Measure(const Shaped& shaped, const TextStyle& style, float fontSize,
                                   float maxWidth) const {
    Measured m;
    const auto& chars = shaped.chars;
    if (chars.empty()) return m;
    size_t start = 0;
    // Ends the line at `end` and starts the next at `next`; the two differ at a line feed, which
    // is skipped. The width is added up afresh because the running one includes trailing spaces.
    auto finish = [&](size_t end, size_t next) {
        Line line{start, end, 0, 0};
        while (line.end > line.start && IsBreakingSpace(chars[line.end - 1].c)) --line.end;
        for (size_t i = line.start; i < line.end; ++i) {
            line.width += CharWidth(chars[i], i == line.start, fontSize);
            line.scale = std::max(line.scale, chars[i].scale);
        }
        // A line that is empty or all spaces still needs a height. It takes the scale of the
        // character that ended it, or of the text's last character at the end.
        if (line.scale == 0) line.scale = chars[std::min(end, chars.size() - 1)].scale;
        m.lines.push_back(line);
        start = next;
    };
    float width = 0;
    size_t lastBreak = 0;  // 0: none in this line (a break at 0 is never allowed)
    for (size_t i = 0; i < chars.size(); ++i) {
        const ShapedChar& c = chars[i];
        if (c.c == U'\n') {
            finish(i, i + 1);
            width = 0;
            lastBreak = 0;
            continue;
        }
        if (i > start && shaped.breaks[i]) lastBreak = i;
        float w = CharWidth(c, i == start, fontSize);
        // Spaces hang past the edge; anything else that passes it starts a new line.
        while (!IsBreakingSpace(c.c) && i > start && width + w > maxWidth + kSlack) {
            if (lastBreak > start) {
                finish(lastBreak, lastBreak);
                width = 0;
                // The characters between the break and `i` move to the new line. Their widths are
                // added again, as the first of them loses its kerning.
                for (size_t j = start; j < i; ++j) width += CharWidth(chars[j], j == start, fontSize);
            } else {
                m.forced = true;
                finish(i, i);
                width = 0;
            }
            lastBreak = 0;
            // `i` may now be the first of its line and lose its kerning. The loop then checks
            // again, since the part carried over can itself be too wide; a character alone on its
            // line is accepted at any width.
            w = CharWidth(c, i == start, fontSize);
        }
        width += w;
    }
    // Runs even when nothing follows the last line feed, so "a\n" has two lines.
    finish(chars.size(), chars.size());

    const float lineHeight = shaped.metrics.lineHeight * fontSize;
    for (size_t l = 0; l < m.lines.size(); ++l) {
        m.width = std::max(m.width, m.lines[l].width);
        const float height = lineHeight * m.lines[l].scale;
        // Spacing lies between lines, so the last one counts with its plain height: two lines of
        // 20 at a spacing of 1.5 make 30 + 20 = 50.
        m.height += l + 1 < m.lines.size() ? height * style.lineSpacing : height;
    }
    return m;
}

// Bisects between a size that fits and one that does not, and leaves the lines measured at the
// returned size in `out`, so Emit needs no further Measure.
float TextEngine::Impl::FitSize(const Shaped& shaped, const TextStyle& style, Vec2 box, Measured& out) const {
    const float maxWidth = style.wrap && box.x > 0 ? box.x : std::numeric_limits<float>::infinity();
    out = Measure(shaped, style, style.size, maxWidth);
    if (!style.shrinkToFit || style.minSize >= style.size || Fits(out, box)) return style.size;
    float low = style.minSize;
    Measured atLow = Measure(shaped, style, low, maxWidth);
    // Not even the smallest size fits: it is used all the same, and Layout reports `fits` as false
    // from this measurement.
    if (!Fits(atLow, box)) {
        out = std::move(atLow);
        return low;
    }
    float high = style.size;
    // Here `low` fits, `high` does not, and `atLow` belongs to `low`; each step keeps that true.
    // From 10 to 40 it takes seven halvings to bring 30 down to about 0.23. The step limit bounds
    // the work for huge ranges.
    for (int step = 0; step < kMostFitSteps && high - low > kFitPrecision; ++step) {
        const float middle = (low + high) * 0.5f;
        Measured atMiddle = Measure(shaped, style, middle, maxWidth);
        if (Fits(atMiddle, box)) {
            low = middle;
            atLow = std::move(atMiddle);
        } else {
            high = middle;
        }
    }
    out = std::move(atLow);
    return low;
}

// Positions have y up, with 0 at the bottom of the box. All positions are worked out first, then
// the passes push quads from back to front, which is the order Append draws them in.
void TextEngine::Impl::Emit(const Shaped& shaped, const Measured& m, const TextStyle& style, float fontSize,
                            Vec2 box, TextLayout& out) {
    out.fontSize = fontSize;
    out.size = {m.width, m.height};
    out.lineCount = static_cast<int>(m.lines.size());
    if (!shaped.family || m.lines.empty()) return;

    // Relies on the alignments being numbered row by row, three to a row: 4 gives column 1 and row
    // 1, the centre.
    const int anchor = static_cast<int>(style.alignment);
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    // Top edge of the first line. Text 40 high in a box of 100 starts at 100, 70 or 40 for upper,
    // middle and lower.
    float top = row == 0 ? box.y : row == 1 ? (box.y + m.height) * 0.5f : m.height;
    const float styleSize = std::max(style.size, 1.0f);
    const float sizeRatio = fontSize / styleSize;
    // Kept as a share so that the outline shrinks with the text: 2 wide at a style size of 40 is
    // 0.05, or 1 wide at size 20.
    const float outlineShare = std::max(style.outlineWidth, 0.0f) / styleSize;
    const float shadowDrop = style.shadowOffset * sizeRatio;
    const uint32_t ink = PackPremultiplied(style.outlineColor);
    const bool outlined = outlineShare > 0;
    const bool shadowed = style.shadowOffset != 0;
    const FaceMetrics& metrics = shaped.metrics;
    // Line height beyond ascender and descender is split evenly above and below: 1.4 with 0.9 and
    // 0.3 leaves 0.2, so 0.1 on each side.
    const float gap = std::max(metrics.lineHeight - metrics.ascender - metrics.descender, 0.0f) * 0.5f;
    const Vec4 solid = atlas.SolidUv();

    struct Placed {
        size_t index;
        float x;
        float baseline;
    };
    // Undrawn characters are skipped, so positions here do not match those in `shaped.chars`;
    // `index` leads back.
    std::vector<Placed> placed;
    placed.reserve(shaped.chars.size());
    std::vector<std::pair<size_t, size_t>> lineRanges;  // into `placed`
    float lineTop = top;
    for (size_t l = 0; l < m.lines.size(); ++l) {
        const Line& line = m.lines[l];
        const float lineHeight = metrics.lineHeight * line.scale * fontSize;
        const float baseline = lineTop - (metrics.ascender + gap) * line.scale * fontSize;
        // A line wider than the box is not held back: centred it sticks out on both sides,
        // right-aligned on the left.
        float x = column == 0 ? 0 : column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
        const size_t first = placed.size();
        for (size_t i = line.start; i < line.end; ++i) {
            const ShapedChar& c = shaped.chars[i];
            if (c.font < 0) continue;
            if (i > line.start) x += c.kerning * c.scale * fontSize;
            placed.push_back({i, x, baseline});
            x += (c.advance + c.embolden) * c.scale * fontSize;
        }
        lineRanges.emplace_back(first, placed.size());
        lineTop -= lineHeight * style.lineSpacing;
    }

    enum class Pass { Shadow, Outline, Fill };
    const Pass passes[] = {Pass::Shadow, Pass::Outline, Pass::Fill};
    for (Pass pass : passes) {
        if (pass == Pass::Shadow && !shadowed) continue;
        if (pass == Pass::Outline && !outlined) continue;
        const float drop = pass == Pass::Shadow ? shadowDrop : 0.0f;
        const Texture* lastPage = nullptr;
        for (const Placed& p : placed) {
            const ShapedChar& c = shaped.chars[p.index];
            const MarkupFormat& format = shaped.marked.formats[c.format];
            const float size = c.scale * fontSize;
            const int bucket = GlyphAtlas::SizeBucket(size * rasterScale);
            // Brings the bitmap's pixels back to layout units. Size 20 at a raster scale of 2
            // wants 40 pixels; were the bucket 44, a bitmap 22 pixels wide would cover 22 * 20 /
            // 44 = 10 units.
            const float toBox = size / static_cast<float>(bucket);
            // The arguments do not depend on the pass, so shadow, outline and fill share one
            // image. Thickness and outline are passed in pixels of the bucket.
            const GlyphImage& image = atlas.Glyph(shaped.family->fonts[c.font].face, c.glyph, bucket,
                                                  c.embolden * static_cast<float>(bucket),
                                                  outlineShare * static_cast<float>(bucket));
            // Spaces have no image but stay in `placed`, so a strike runs through them.
            if (!image.page) continue;
            lastPage = image.page;
            Color fill = format.hasColor ? format.color : style.color;
            // The style's alpha also fades colours set by tags: 0.5 halves the alpha of a
            // `<color>` text.
            if (format.hasColor) fill.a *= style.color.a;
            TextLayout::Glyph glyph;
            glyph.rect = {p.x + image.left * toBox, p.baseline + image.bottom * toBox - drop,
                          image.width * toBox, image.height * toBox};
            glyph.uv = image.uv;
            glyph.page = image.page;
            // The ink goes under every fill of the line, so that one letter's outline never
            // covers its neighbour: first all outlines (as ink, fill and ring), then the fills.
            glyph.color = pass == Pass::Fill ? PackPremultiplied(fill) : ink;
            glyph.outline = pass == Pass::Fill ? 0 : ink;
            out.glyphs.push_back(glyph);
        }
        // Strikes come after all fills and so lie on top. Every page has the solid block at the
        // same place, so the last page used will do, and the first strike needs no change of
        // texture. Text without any drawn glyph has no page and gets no strike.
        if (pass != Pass::Fill || !lastPage) continue;
        for (const auto& [first, last] : lineRanges) {
            for (size_t k = first; k < last;) {
                const ShapedChar& c = shaped.chars[placed[k].index];
                const MarkupFormat& format = shaped.marked.formats[c.format];
                if (!format.strike) {
                    ++k;
                    continue;
                }
                size_t end = k;
                float scale = 0;
                // One bar spans a run of equal format within a line. A change of format, such as
                // bold inside a strike, starts a new bar.
                while (end < last && shaped.chars[placed[end].index].format == c.format) {
                    scale = std::max(scale, shaped.chars[placed[end].index].scale);
                    ++end;
                }
                const ShapedChar& lastChar = shaped.chars[placed[end - 1].index];
                const float x0 = placed[k].x;
                const float x1 =
                    placed[end - 1].x + (lastChar.advance + lastChar.embolden) * lastChar.scale * fontSize;
                const float size = scale * fontSize;
                Color color = format.hasStrikeColor ? format.strikeColor
                              : format.hasColor     ? format.color
                                                    : style.color;
                TextLayout::Glyph line;
                line.rect = {x0, placed[k].baseline + (kStrikeHeight - kStrikeThickness * 0.5f) * size,
                             x1 - x0, kStrikeThickness * size};
                line.uv = solid;
                line.page = lastPage;
                line.color = PackPremultiplied(color);
                out.glyphs.push_back(line);
                k = end;
            }
        }
    }
    // The glyphs drawn by the passes above have to reach the textures before the layout's quads
    // are shown.
    atlas.Flush();
}

TextEngine::TextEngine() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete; its deletion needs the full type.
TextEngine::~TextEngine() = default;

TextEngine& TextEngine::Current() { return World::Current().Get<TextEngine>(); }

// `box` limits the size and anchors the alignment; quads come out relative to the box's lower left
// corner.
TextLayout TextEngine::Layout(std::string_view text, const TextStyle& style, Vec2 box) {
    TextLayout out;
    const Shaped shaped = impl_->Shape(text, style);
    Measured measured;
    const float fontSize = impl_->FitSize(shaped, style, box, measured);
    out.fits = Impl::Fits(measured, box);
    impl_->Emit(shaped, measured, style, fontSize, box, out);
    return out;
}

// Measures at the style's full size, without shrinking and without drawing glyphs. A `maxWidth` of
// 0 or less means no limit.
Vec2 TextEngine::PreferredSize(std::string_view text, const TextStyle& style, float maxWidth) {
    const Shaped shaped = impl_->Shape(text, style);
    const float width = maxWidth > 0 ? maxWidth : std::numeric_limits<float>::infinity();
    const Measured m = impl_->Measure(shaped, style, style.size, width);
    return {m.width, m.height};
}

bool TextEngine::CanFit(std::string_view text, const TextStyle& style, Vec2 box) {
    TextStyle smallest = style;
    smallest.size = SmallestSize(style);
    smallest.shrinkToFit = false;
    const Shaped shaped = impl_->Shape(text, smallest);
    const float maxWidth = style.wrap && box.x > 0 ? box.x : std::numeric_limits<float>::infinity();
    return Impl::Fits(impl_->Measure(shaped, smallest, smallest.size, maxWidth), box);
}

void TextEngine::Append(const TextLayout& layout, const Mat4& transform, float alpha, const Rect& clip,
                        DrawList& out, bool grey) {
    // Interface transforms are affine: map the origin and the two axes once.
    const Vec3 origin = transform.MultiplyPoint({0, 0, 0});
    const Vec3 xAxis = transform.MultiplyPoint({1, 0, 0}) - origin;
    const Vec3 yAxis = transform.MultiplyPoint({0, 1, 0}) - origin;
    const Texture* page = nullptr;
    for (const auto& glyph : layout.glyphs) {
        // Glyphs next to each other on one page share a state. The second condition sets one even
        // for an empty draw list.
        if (glyph.page != page || out.commands.empty()) {
            page = glyph.page;
            out.SetState(page, UiShading::Text, grey, clip);
        }
        const uint32_t color = ScaleAlpha(glyph.color, alpha);
        const uint32_t outline = ScaleAlpha(glyph.outline, alpha);
        auto corner = [&](float x, float y, float u, float v) {
            return UiVertex{{origin.x + xAxis.x * x + yAxis.x * y, origin.y + xAxis.y * x + yAxis.y * y},
                            {u, v},
                            color,
                            outline};
        };
        const Rect& r = glyph.rect;
        const Vec4& uv = glyph.uv;
        // Goes round from the lower left corner. The quad's y runs up while v runs down the page,
        // so the lower corners take `uv.w` and the upper ones `uv.y`.
        out.AddQuad(corner(r.x, r.y, uv.x, uv.w), corner(r.x + r.width, r.y, uv.z, uv.w),
                    corner(r.x + r.width, r.y + r.height, uv.z, uv.y),
                    corner(r.x, r.y + r.height, uv.x, uv.y));
    }
}

// Answers for the family that FindFamily settles on, which for an unknown name is the fallback.
// The replacement character does not count as having the glyph.
bool TextEngine::HasGlyph(char32_t character, std::string_view font) {
    // Line feeds and tabs are laid out, not drawn.
    if (character == U'\n' || character == U'\t') return true;
    const Family* family = impl_->FindFamily(font);
    return family && impl_->Resolve(*family, character).first >= 0;
}

std::string TextEngine::FontFileFor(char32_t character, std::string_view font) {
    const Family* family = impl_->FindFamily(font);
    if (!family) return {};
    const int index = impl_->Resolve(*family, character).first;
    // Gives the name written in the font list, not the path it was found at; empty when no font
    // has the character.
    return index < 0 ? std::string() : family->fonts[index].file;
}

char32_t TextEngine::DrawnCharacter(char32_t character, std::string_view font) {
    const Family* family = impl_->FindFamily(font);
    return family ? impl_->Drawn(*family, character) : character;
}

// Takes effect at the next lookup; layouts already made keep their glyphs, and the version lets
// their owners notice. Cached glyph choices stay valid, being stored by family rather than by
// requested name.
void TextEngine::SetFontVariant(std::string_view variant) {
    if (variant == impl_->variant) return;
    impl_->variant = std::string(variant);
    ++impl_->variantVersion;
}

uint32_t TextEngine::FontVariantVersion() const { return impl_->variantVersion; }

const std::string& TextEngine::FontVariant() const { return impl_->variant; }

// Uses the same reader as Layout, so text that merely looks like a tag is kept, and bad UTF-8
// comes out as U+FFFD.
std::string TextEngine::StripMarkup(std::string_view text) {
    const MarkedText marked = ParseMarkup(text, true);
    std::string out;
    out.reserve(text.size());
    for (char32_t c : marked.chars) AppendUtf8(out, c);
    return out;
}

void TextEngine::SetRasterScale(float scale) {
    // The negated test also turns away NaN; the old scale then stays.
    if (!(scale > 0)) return;
    impl_->rasterScale = std::clamp(scale, kSmallestRasterScale, kLargestRasterScale);
}

float TextEngine::RasterScale() const { return impl_->rasterScale; }

int TextEngine::GlyphPageCount() const { return impl_->atlas.PageCount(); }

size_t TextEngine::CachedGlyphCount() const { return impl_->atlas.GlyphCount(); }

}  // namespace engine
