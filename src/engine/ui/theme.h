#pragma once
/// The interface's look as data: named colours, text styles and parts.
///
/// `data/UI/Theme.json`:
///
///     {
///         "colors": {"ink": "#1D1440", "cream": "#FFFAEC"},
///         "text": {"title": {"size": 96, "color": "#FFFFFF", "outline": "ink"}},
///         "parts": {
///             "panel": {"image": "Sprite/UI/Panel", "size": [960, 1200]},
///             "button.main": {"image": "Sprite/UI/Button_Main", "size": [500, 214],
///                             "button": true, "label": "button"}
///         }
///     }
///
/// A text style lists `font`, `size`, `color` and `outline` (a colour; its width is 9.5% of
/// the size unless `outlineWidth` is given, and it repeats `shadow` x size lower), plus any
/// of `embolden`, `lineSpacing`, `align`, `wrap`, `shrink`, `minSize`, `rich` (false: the
/// text is plain, its markup drawn as it stands). A part is a layout
/// node (see `layout_file.h`) that layouts name by `"part"`; `"base"` in a part inherits
/// another part. Colours are `#RRGGBB`, `#RRGGBBAA` or a name from `colors`.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/text/text_engine.h"

namespace engine {

class Resources;
struct ResourceFile;

namespace ui_detail {
struct ThemeData;
}

class Theme {
public:
    explicit Theme(std::shared_ptr<const ui_detail::ThemeData> data);
    ~Theme();

    /// A named text style, or null.
    const TextStyle* TextStyleNamed(std::string_view name) const;
    /// A colour by name or as #RRGGBB / #RRGGBBAA; empty when it is neither.
    std::optional<Color> ColorNamed(std::string_view nameOrHex) const;
    bool HasPart(std::string_view name) const;

    const ui_detail::ThemeData& Data() const { return *data_; }

    static constexpr std::string_view kResourceKind = "theme";
    static constexpr std::array<std::string_view, 1> kResourceExtensions = {".json"};
    static std::unique_ptr<Theme> ReadResource(const ResourceFile& file, Resources& resources);

private:
    std::shared_ptr<const ui_detail::ThemeData> data_;
};

}  // namespace engine
