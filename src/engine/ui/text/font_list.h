#pragma once
/// The font list, `data/Fonts/Fonts.json`: families by name, each a fallback chain of font
/// files. A file is named without a folder and found in the system font folders, so that the
/// same list serves every machine that has the fonts installed.
#include <filesystem>
#include <string>
#include <string_view>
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
    void Fields(FieldVisitor& v) { v("name", name)("fonts", fonts); }
};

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
