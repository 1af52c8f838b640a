/*
 * Checks content files and code for texts that a language could not show properly, and reports
 * each fault as a line of text. CheckLanguages drives it: it notes which language rows have text,
 * gathers the JSON files below a root, and runs the font check on each file while the text ids it
 * meets are added to those named in code. The ids are compared with the rows at the end, in one
 * pass. The other functions read no files themselves and work on what they are given.
 */
#include "language_checks.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "config/text/ref_language_list.h"
#include "engine/assets/json_reader.h"
#include "lab/code_literals.h"

namespace lab {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A label's default text id when its `TextTranslation` names none.
constexpr int kDefaultTransNumber = 1000;

// Looks at the node's own components only, not at those below it. The is_object test comes first
// because value() throws on any other JSON type.
bool HasComponent(const json& node, std::string_view type) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return false;
    for (const json& component : *components)
        if (component.is_object() && component.value("type", std::string()) == type) return true;
    return false;
}

// Visits the node and everything below it, with its name.
void Walk(const json& node, const std::function<void(const json&)>& visit) {
    // Anything but an object is skipped along with what lies under it, so visitors can count on
    // getting an object.
    if (!node.is_object()) return;
    visit(node);
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return;
    for (const json& child : *children) Walk(child, visit);
}

bool HoldsComponent(const json& node, std::string_view type) {
    bool found = false;
    Walk(node, [&](const json& at) { found = found || HasComponent(at, type); });
    return found;
}

// Whether a component somewhere in the roots names `reference` in its "textCollecter" field.
bool HandsOn(const json& roots, std::string_view reference) {
    bool found = false;
    for (const json& root : roots) {
        Walk(root, [&](const json& node) {
            const auto components = node.find("components");
            if (components == node.end() || !components->is_array()) return;
            for (const json& component : *components) {
                // find() on a JSON value that is not an object gives end(), so odd entries fall
                // through without a test of their own.
                const auto field = component.find("textCollecter");
                if (field != component.end() && field->is_string() && *field == reference) found = true;
            }
        });
    }
    return found;
}

// A canvas whose own component builds it from a layout (the loading overlay; the lab's
// `ScreenLayout`) gives its labels their font itself.
bool BuildsItself(const json& node) {
    const auto components = node.find("components");
    if (components == node.end() || !components->is_array()) return false;
    // The presence of the key is enough, whatever its value.
    for (const json& component : *components)
        if (component.is_object() && component.contains("layout")) return true;
    return false;
}

std::string NameOf(const json& node) { return node.value("name", std::string("?")); }

std::vector<std::string> SceneCanvases(const json& roots, std::string_view fileName) {
    std::vector<std::string> faults;
    bool switcher = false;
    // The switcher may sit at any depth under any root, so the whole scene is searched before the
    // first canvas is judged.
    for (const json& root : roots) switcher = switcher || HoldsComponent(root, "MgrUIText");
    for (const json& root : roots) {
        // Only the roots themselves are judged as canvases; one nested lower is not looked at.
        // Each gets at most one fault, for the first link missing in the chain: the collecter on
        // the canvas, the switcher in the scene, then a component that points to the collecter.
        if (!root.is_object() || !HasComponent(root, "Canvas") || BuildsItself(root)) continue;
        const std::string name = NameOf(root);
        if (!HasComponent(root, "UITextCollecter")) {
            faults.push_back(
                fmt::format("{}: canvas {}: has no UITextCollecter, so its labels keep the default "
                            "font in traditional Chinese",
                            fileName, name));
        } else if (!switcher) {
            faults.push_back(fmt::format(
                "{}: canvas {}: the scene has no MgrUIText to give its labels the language's font", fileName,
                name));
        } else if (!HandsOn(roots, "@" + name)) {
            // For a root named `Canvas`, some component's field has to be exactly `@Canvas`.
            faults.push_back(
                fmt::format("{}: canvas {}: no component hands its UITextCollecter to the font "
                            "switcher (\"textCollecter\": \"@{}\")",
                            fileName, name, name));
        }
    }
    return faults;
}

}  // namespace

// A file with `roots` is checked as a scene. Otherwise it is taken as one node tree, whose top
// node alone is tested for the canvas and the collecter; such a tree is faulted only if it has a
// Label somewhere, and no switcher is asked for.
std::vector<std::string> CanvasesWithoutLanguageFont(const json& file, std::string_view fileName) {
    if (!file.is_object()) return {};
    const auto roots = file.find("roots");
    if (roots != file.end())
        return roots->is_array() ? SceneCanvases(*roots, fileName) : std::vector<std::string>{};
    if (!HasComponent(file, "Canvas") || HasComponent(file, "UITextCollecter") ||
        !HoldsComponent(file, "Label"))
        return {};
    return {
        fmt::format("{}: canvas {}: holds labels but no UITextCollecter, so they keep the default font in "
                    "traditional Chinese",
                    fileName, NameOf(file))};
}

std::vector<AskedText> TranslatedLabels(const json& file, std::string_view fileName) {
    std::vector<AskedText> asked;
    const auto visit = [&](const json& node) {
        const auto components = node.find("components");
        if (components == node.end() || !components->is_array()) return;
        for (const json& component : *components) {
            if (!component.is_object() || component.value("type", std::string()) != "TextTranslation")
                continue;
            // A missing number, or one that is not a JSON integer, falls back to the default: no
            // field at all and a quoted "1200" both give 1000.
            const auto number = component.find("TransNumber");
            const int id = number != component.end() && number->is_number_integer() ? number->get<int>()
                                                                                    : kDefaultTransNumber;
            asked.push_back({fmt::format("{}: node {}", fileName, NameOf(node)), id});
        }
    };
    if (const auto roots = file.find("roots"); file.is_object() && roots != file.end() && roots->is_array()) {
        for (const json& root : *roots) Walk(root, visit);
    } else {
        Walk(file, visit);
    }
    return asked;
}

std::vector<AskedText> CodeTextIds() {
    std::vector<AskedText> asked;
    for (const CodeTextId& code : kCodeTextIds) asked.push_back({std::string(code.where), code.id});
    return asked;
}

// Each asker gets its own fault, even when several name the same id. A missing row gives one line
// and ends the checks for that entry; a row with neither text gives two.
std::vector<std::string> TextsWithoutRows(std::span<const AskedText> asked,
                                          const std::map<int, TextRow>& rows) {
    std::vector<std::string> faults;
    for (const AskedText& text : asked) {
        const auto row = rows.find(text.id);
        if (row == rows.end()) {
            faults.push_back(
                fmt::format("{}: text {} has no row in the language table, so no language shows it",
                            text.where, text.id));
            continue;
        }
        if (!row->second.chinese)
            faults.push_back(
                fmt::format("{}: text {} has no Chinese text, so both Chinese languages show nothing",
                            text.where, text.id));
        if (!row->second.english)
            faults.push_back(fmt::format("{}: text {} has no English text, so English shows nothing",
                                         text.where, text.id));
    }
    return faults;
}

void CheckLanguages(const fs::path& root, std::vector<std::string>& faults) {
    std::map<int, TextRow> rows;
    // Only whether each text is filled is kept. If an ItemId comes twice, the later row replaces
    // the earlier.
    for (const game::LanguageData& row : game::RefLanguageList::Instance().Rows())
        rows[row.ItemId] = {!row.Name.empty(), !row.English.empty()};

    std::vector<AskedText> asked = CodeTextIds();
    // Sorted, so that faults come out in the same order on every machine.
    std::set<fs::path> files;
    std::error_code fault;
    // Both the constructor and increment take the error code, so a directory error ends the walk
    // instead of throwing, and the files found up to then are still checked.
    for (auto it = fs::recursive_directory_iterator(root, fault); !fault && it != fs::end(it);
         it.increment(fault)) {
        const fs::path relative = it->path().lexically_relative(root);
        // `RefData` is skipped only directly under the root, since the whole relative path must
        // equal it; a directory whose name starts with a dot is skipped at any depth.
        if (it->is_directory() && (relative == "RefData" || relative.filename().string().starts_with('.'))) {
            // Has to come before the loop's increment, which would otherwise step into this
            // directory.
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && it->path().extension() == ".json") files.insert(relative);
    }
    const std::string rootName = root.filename().string();
    for (const fs::path& relative : files) {
        std::ifstream in(root / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // generic_string gives forward slashes on every platform: root `data` with `scenes/a.json`
        // is reported as `data/scenes/a.json`.
        const std::string fileName = fmt::format("{}/{}", rootName, relative.generic_string());
        json file;
        // A file that does not parse is its own loader's fault.
        if (!engine::assets::ParseJsonText(text.str(), fileName, file)) continue;
        for (std::string& line : CanvasesWithoutLanguageFont(file, fileName))
            faults.push_back(std::move(line));
        for (AskedText& label : TranslatedLabels(file, fileName)) asked.push_back(std::move(label));
    }
    for (std::string& line : TextsWithoutRows(asked, rows)) faults.push_back(std::move(line));
}

}  // namespace lab
