#pragma once
/// The font list, `data/Fonts/Fonts.json`: families by name, each a fallback chain of font
/// files. A file is named without a folder and found in the system font folders, so that the
/// same list serves every machine that has the fonts installed.
///
/// A family may take the chain of another (`base`) and draw through a character map
/// (`charMap`): each character found in the map is drawn as the character it maps to, when the
/// chain has that one. The traditional-Chinese variants draw simplified texts in traditional
/// forms so:
///
///     {"name": "Display.zhTW", "base": "Display", "charMap": "zhTW"}
///
/// A map is a text file `Fonts/<name>.txt`, one "<from>\t<to>" pair of characters a line
/// (`#` starts a comment line), read from the content folder or, for maps made at build time,
/// from the build tree's copy of it.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

struct FontFileEntry {
    /// File name, e.g. "Dosis-ExtraBold.otf".
    std::string file;
    /// Face within a collection file (.ttc).
    int face = 0;
    /// Extra stroke thickness for this font, as a share of the size.
    float embolden = 0;
    void Fields(FieldVisitor& v) { v("file", file)("face", face)("embolden", embolden); }
};

struct FontFamilyEntry {
    std::string name;
    std::vector<FontFileEntry> fonts;
    /// A family listed earlier whose fonts come before this entry's own.
    std::string base;
    /// Name of a character map, `Fonts/<charMap>.txt`; empty for none.
    std::string charMap;
    void Fields(FieldVisitor& v) { v("name", name)("fonts", fonts)("base", base)("charMap", charMap); }
};

/// Characters drawn in place of others, by code point.
using CharMap = std::unordered_map<char32_t, char32_t>;

/// Reads a character map's text. A line that is not two characters apart by a tab is an
/// error naming `fileName` and the line; the other lines are kept.
bool ReadCharMap(std::string_view text, std::string_view fileName, CharMap& out);
/// The file of the character map `name`: `Fonts/<name>.txt` under `contentRoot`, else under
/// `builtRoot`; empty when neither has it.
std::filesystem::path FindCharMapFile(std::string_view name, const std::filesystem::path& contentRoot,
                                      const std::filesystem::path& builtRoot);

struct FontList {
    std::vector<FontFamilyEntry> families;
    void Fields(FieldVisitor& v) { v("families", families); }

    /// Resource path of the list.
    static constexpr std::string_view kPath = "Fonts/Fonts";
};

/// The folders searched for font files: `/usr/share/fonts` and `fonts` under each folder of
/// `$XDG_DATA_DIRS`, without repeats, in that order.
std::vector<std::filesystem::path> SystemFontFolders();

/// Finds a font file by name in `folders` and their subfolders; empty when none has it.
/// A name with a folder in it is never found.
std::filesystem::path FindFontFile(std::string_view fileName,
                                   const std::vector<std::filesystem::path>& folders);

}  // namespace engine
