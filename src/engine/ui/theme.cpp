/*
 * Reads a JSON theme into named colours, text styles and parts, and answers lookups by name.
 * ReadResource checks the top-level members first, then reads colours, then styles, which may
 * refer to those colours, and last merges each part over its bases. Faults are logged and gathered
 * in a flag, so one load can report several of them, but any fault means no theme is returned. A
 * finished Theme holds its data as shared and const, so lookups never change it.
 */
#include "engine/ui/theme.h"

#include <nlohmann/json.hpp>

#include "engine/assets/json_reader.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/ui/ui_data.h"

namespace engine {

using nlohmann::json;

namespace ui_detail {

// Starts as an empty object rather than null, so parts can be looked up and added by name straight
// away.
ThemeData::ThemeData() : parts(std::make_unique<json>(json::object())) {}
// Defined here because destroying the owned json needs its complete type, which this source
// includes.
ThemeData::~ThemeData() = default;
LayoutData::LayoutData() = default;
LayoutData::~LayoutData() = default;

// Handed to MergeJson as its list-key callback: "children" lists are keyed by "name", and other
// members get null, meaning no key.
const char* LayoutListKey(std::string_view member) { return member == "children" ? "name" : nullptr; }

}  // namespace ui_detail

namespace {

// Shares of the font size, used when a style has an outline but gives no width or shadow itself.
// At size 40 they come to a width of 3.8 and a shadow offset of 2.4.
constexpr float kOutlineShare = 0.095f;
constexpr float kDefaultShadowShare = 0.06f;

const std::pair<std::string_view, TextAnchor> kAnchors[] = {
    {"upper-left", TextAnchor::UpperLeft},       {"upper-center", TextAnchor::UpperCenter},
    {"upper-right", TextAnchor::UpperRight},     {"middle-left", TextAnchor::MiddleLeft},
    {"middle-center", TextAnchor::MiddleCenter}, {"middle-right", TextAnchor::MiddleRight},
    {"lower-left", TextAnchor::LowerLeft},       {"lower-center", TextAnchor::LowerCenter},
    {"lower-right", TextAnchor::LowerRight},
};

// Overwrites only the members that the spec gives, so the others keep the defaults of the style
// passed in. A fault does not stop the loop; the result is false if there was at least one.
bool ReadStyle(const std::string& file, const std::string& name, const json& spec,
               const ui_detail::ThemeData& data, TextStyle& style) {
    bool ok = true;
    auto fault = [&](const std::string& what) {
        log::Error("{}: text.{}: {}", file, name, what);
        ok = false;
    };
    auto color = [&](const json& value, Color& out) {
        if (value.is_string()) {
            const std::string text = value.get<std::string>();
            // Theme names are tried before hex notation, the same order that ColorNamed uses.
            if (auto it = data.colors.find(text); it != data.colors.end()) {
                out = it->second;
                return true;
            }
            if (auto hex = ParseHexColor(text)) {
                out = *hex;
                return true;
            }
        }
        fault("not a colour: " + assets::Describe(value));
        return false;
    };
    // Kept apart from the width itself, so that an explicit width of 0 is not replaced by the
    // default share.
    bool outlineWidthGiven = false;
    float shadowShare = kDefaultShadowShare;
    bool hasOutline = false;
    for (const auto& [key, value] : spec.items()) {
        if (key == "font" && value.is_string()) {
            style.font = value.get<std::string>();
        } else if (key == "size" && value.is_number()) {
            style.size = value.get<float>();
        } else if (key == "color") {
            color(value, style.color);
        } else if (key == "outline") {
            if (value.is_null()) {
                hasOutline = false;
            } else if (color(value, style.outlineColor)) {
                hasOutline = true;
            }
        } else if (key == "outlineWidth" && value.is_number()) {
            style.outlineWidth = value.get<float>();
            outlineWidthGiven = true;
        } else if (key == "shadow" && value.is_number()) {
            shadowShare = value.get<float>();
        } else if (key == "embolden" && value.is_number()) {
            style.embolden = value.get<float>();
        } else if (key == "lineSpacing" && value.is_number()) {
            style.lineSpacing = value.get<float>();
        } else if (key == "minSize" && value.is_number()) {
            style.minSize = value.get<float>();
        } else if (key == "wrap" && value.is_boolean()) {
            style.wrap = value.get<bool>();
        } else if (key == "shrink" && value.is_boolean()) {
            style.shrinkToFit = value.get<bool>();
        } else if (key == "rich" && value.is_boolean()) {
            style.richText = value.get<bool>();
        } else if (key == "align" && value.is_string()) {
            bool found = false;
            for (const auto& [text, anchor] : kAnchors)
                if (text == value.get<std::string>()) {
                    style.alignment = anchor;
                    found = true;
                }
            if (!found) fault("unknown alignment " + assets::Describe(value));
        } else {
            // A known member with a value of the wrong type fails its own branch above and ends up
            // here too, hence the two-sided message.
            fault("unknown member \"" + key + "\" or wrong value " + assets::Describe(value));
        }
    }
    // Worked out after the loop because both values depend on the final size, and json visits keys
    // in sorted order, with "outline" and "shadow" before "size". Without an outline, a given
    // width or shadow is dropped as well, since the shadow is drawn in the outline's colour.
    if (!hasOutline) {
        style.outlineWidth = 0;
        style.shadowOffset = 0;
    } else {
        if (!outlineWidthGiven) style.outlineWidth = style.size * kOutlineShare;
        style.shadowOffset = style.size * shadowShare;
    }
    return ok;
}

}  // namespace

Theme::Theme(std::shared_ptr<const ui_detail::ThemeData> data) : data_(std::move(data)) {}
Theme::~Theme() = default;

// The pointer leads into the shared data, so it must not outlive that data; an unknown name gives
// null.
const TextStyle* Theme::TextStyleNamed(std::string_view name) const {
    auto it = data_->styles.find(name);
    return it == data_->styles.end() ? nullptr : &it->second;
}

std::optional<Color> Theme::ColorNamed(std::string_view nameOrHex) const {
    if (auto it = data_->colors.find(nameOrHex); it != data_->colors.end()) return it->second;
    return ParseHexColor(nameOrHex);
}

bool Theme::HasPart(std::string_view name) const { return data_->parts->contains(std::string(name)); }

std::unique_ptr<Theme> Theme::ReadResource(const ResourceFile& file, Resources&) {
    json root;
    if (!assets::ParseJsonText(file.text, file.name, root)) return nullptr;
    if (!root.is_object()) {
        log::Error("{}: a theme is an object, found {}", file.name, assets::Describe(root));
        return nullptr;
    }
    auto data = std::make_shared<ui_detail::ThemeData>();
    data->file = file.name;
    bool ok = true;
    for (const auto& [key, value] : root.items()) {
        if (key != "colors" && key != "text" && key != "parts") {
            log::Error("{}: unknown member \"{}\"", file.name, key);
            ok = false;
        } else if (!value.is_object()) {
            log::Error("{}: {}: expected an object, found {}", file.name, key, assets::Describe(value));
            ok = false;
        }
    }
    // Stops here because the loops below rely on each section being an object.
    if (!ok) return nullptr;
    const json colors = root.value("colors", json::object());
    const json styles = root.value("text", json::object());
    for (const auto& [name, value] : colors.items()) {
        // Colours must be hex here; one theme colour cannot refer to another by name.
        std::optional<Color> color =
            value.is_string() ? ParseHexColor(value.get<std::string>()) : std::nullopt;
        if (!color) {
            log::Error("{}: colors.{}: not a colour: {}", file.name, name, assets::Describe(value));
            ok = false;
            continue;
        }
        data->colors[name] = *color;
    }
    for (const auto& [name, value] : styles.items()) {
        TextStyle style;
        if (!value.is_object()) {
            log::Error("{}: text.{}: expected an object, found {}", file.name, name, assets::Describe(value));
            ok = false;
            continue;
        }
        // ReadStyle stands on the left of && so that it still runs, and logs its faults, after an
        // earlier style has failed.
        ok = ReadStyle(file.name, name, value, *data, style) && ok;
        data->styles[name] = style;
    }
    // Parts may inherit parts: resolve each over its base chain, refusing cycles.
    const json parts = root.value("parts", json::object());
    for (const auto& [name, value] : parts.items()) {
        json resolved = json::object();
        // Holds the part itself first, then its bases from nearest to farthest. Starting with the
        // part's own name also catches a part that names itself as base.
        std::vector<std::string> chain{name};
        const json* current = &value;
        while (current->is_object() && current->contains("base")) {
            const json& base = (*current)["base"];
            const std::string baseName = base.is_string() ? base.get<std::string>() : std::string();
            // Must come before the lookup below, as indexing a const json with a missing key is
            // undefined.
            if (!parts.contains(baseName)) {
                log::Error("{}: parts.{}: unknown base part {}", file.name, name, assets::Describe(base));
                ok = false;
                break;
            }
            if (std::find(chain.begin(), chain.end(), baseName) != chain.end()) {
                log::Error("{}: parts.{}: parts inherit each other in a circle", file.name, name);
                ok = false;
                break;
            }
            chain.push_back(baseName);
            current = &parts[baseName];
        }
        // Merges from the farthest base to the part itself. If A is based on B and B on C, the
        // chain is A, B, C and the merge order C, B, A. Chains are read from the unresolved parts,
        // so the order of parts in the theme does not matter.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            // A copy, because erasing "base" from the source would break the chains of parts
            // resolved later.
            json part = parts[*it];
            if (part.is_object()) part.erase("base");
            resolved = assets::MergeJson(resolved, part, &ui_detail::LayoutListKey);
        }
        (*data->parts)[name] = resolved;
    }
    if (!ok) return nullptr;
    return std::make_unique<Theme>(std::move(data));
}

}  // namespace engine
