#pragma once
/// Checks of the content that no loader makes alone, on what a player of each language sees:
/// canvases that would draw their labels in the default font whatever the language, and texts
/// asked for by id that have no row to show.
///
/// Each returns one fault a line, naming the file and the entry.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

/// The root canvases of a scene or template file that no font switcher reaches, so that their
/// labels keep the default font in traditional Chinese. A scene's canvas carries a
/// `UITextCollecter`, which a component of the scene hands on (`"textCollecter": "@Canvas"`)
/// to the scene's `MgrUIText`; a template that is a canvas of its own and holds labels carries
/// a `UITextCollecter`, whose fonts its maker refreshes. A scene canvas whose own component
/// builds it from a layout (a `"layout"` field) gives its labels their font itself.
std::vector<std::string> CanvasesWithoutLanguageFont(const nlohmann::json& file, std::string_view fileName);

/// A text that something shows by its id: a label's `TextTranslation`, or a text id of the code.
struct AskedText {
    std::string where;
    int id = 0;
};

/// The languages that a row of the language table has text in.
struct TextRow {
    bool chinese = false;
    bool english = false;
};

/// The asked texts that some language has nothing to show for: no row, or a row without text
/// in that language (both Chinese languages show the Chinese column).
std::vector<std::string> TextsWithoutRows(std::span<const AskedText> asked,
                                          const std::map<int, TextRow>& rows);

/// The `TextTranslation` ids of a layout, scene or template file, each with its node's name.
std::vector<AskedText> TranslatedLabels(const nlohmann::json& file, std::string_view fileName);

/// The text ids that the game's code names itself (collected from src/ by the build).
std::vector<AskedText> CodeTextIds();

/// Runs both checks over the content folder `root`, whose language table is loaded in the
/// current world; appends one line per fault.
void CheckLanguages(const std::filesystem::path& root, std::vector<std::string>& faults);

}  // namespace lab
