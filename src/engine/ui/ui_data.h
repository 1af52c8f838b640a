#pragma once
/// Private to the interface library: parsed theme and layout data, shared by `theme.cpp` and
/// `layout_file.cpp`. Only the JSON library's forward declarations are included.
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/ui/text/text_engine.h"

namespace engine {
class Theme;
}

namespace engine::ui_detail {

struct ThemeData {
    std::string file;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, TextStyle, std::less<>> styles;
    /// Parts, each already merged over its base.
    std::unique_ptr<nlohmann::json> parts;
    ThemeData();
    ~ThemeData();
};

struct LayoutData {
    std::string file;
    const Theme* theme = nullptr;
    std::string themePath;
    /// The tree as written, merged over its base (what a variant of it overrides).
    std::unique_ptr<nlohmann::json> written;
    /// The same with every part expanded and checked.
    std::unique_ptr<nlohmann::json> root;
    LayoutData();
    ~LayoutData();
};

/// How layouts and theme parts merge over their bases: children matched by name.
const char* LayoutListKey(std::string_view member);

}  // namespace engine::ui_detail
