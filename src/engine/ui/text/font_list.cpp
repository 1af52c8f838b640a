/*
 * Finds font files and character maps on disk and parses the maps. SystemFontFolders builds a
 * folder list of the kind FindFontFile walks, while FindCharMapFile locates a map and ReadCharMap
 * parses text already loaded, not a path. A failed lookup gives an empty path, and a folder that
 * cannot be read is passed over.
 */
#include "engine/ui/text/font_list.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {

std::vector<std::filesystem::path> SystemFontFolders() {
    std::vector<std::filesystem::path> folders = {"/usr/share/fonts"};
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    // What desktops take when the variable is unset or empty.
    std::string_view dirs = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    for (std::string_view dir : Split(dirs, ':')) {
        // An empty part, as in "a::b", would become the relative folder "fonts".
        if (dir.empty()) continue;
        std::filesystem::path folder = std::filesystem::path(dir) / "fonts";
        // With the default dirs, /usr/share yields /usr/share/fonts again and is dropped. Paths
        // are compared as text, so links are not resolved.
        bool seen = false;
        for (const auto& known : folders)
            seen = seen || known.lexically_normal() == folder.lexically_normal();
        if (!seen) folders.push_back(std::move(folder));
    }
    return folders;
}

std::filesystem::path FindFontFile(std::string_view fileName,
                                   const std::vector<std::filesystem::path>& folders) {
    if (fileName.empty() || fileName.find('/') != std::string_view::npos || fileName == "." ||
        fileName == "..")
        return {};
    for (const auto& folder : folders) {
        // A missing folder sets error and skips the loop; an error while stepping ends this folder
        // only, and the next one is tried.
        std::error_code error;
        auto options = std::filesystem::directory_options::skip_permission_denied |
                       std::filesystem::directory_options::follow_directory_symlink;
        std::filesystem::recursive_directory_iterator it(folder, options, error), end;
        for (; !error && it != end; it.increment(error)) {
            if (it->path().filename() == fileName && it->is_regular_file(error)) return it->path();
        }
    }
    return {};
}

bool ReadCharMap(std::string_view text, std::string_view fileName, CharMap& out) {
    bool clean = true;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        size_t pos = 0;
        const char32_t from = NextCodePoint(line, pos);
        const bool tab = pos < line.size() && line[pos] == '\t';
        ++pos;
        // The tab test comes first because pos may already be past the end. A missing second
        // character counts as the replacement character and fails below.
        const char32_t to = tab && pos < line.size() ? NextCodePoint(line, pos) : kReplacementChar;
        if (!tab || pos != line.size() || from == kReplacementChar || to == kReplacementChar) {
            log::Error("{}: line {}: expected two characters apart by a tab", fileName, number);
            clean = false;
            continue;
        }
        // The map is not cleared first, and a later line for the same character replaces the
        // earlier one.
        out[from] = to;
    }
    return clean;
}

std::filesystem::path FindCharMapFile(std::string_view name, const std::filesystem::path& contentRoot,
                                      const std::filesystem::path& builtRoot) {
    if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") return {};
    const std::string file = std::string(name) + ".txt";
    std::error_code error;
    for (const auto& root : {contentRoot, builtRoot}) {
        // An empty root would make the path relative to the working directory.
        if (root.empty()) continue;
        const auto path = root / "Fonts" / file;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return {};
}

}  // namespace engine
