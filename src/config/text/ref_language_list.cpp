/*
 * Finds a text by scanning the table row by row, chooses its column by the language saved at that
 * moment, and fills in arguments last. The row check reports repeated ids, of which the scan only
 * finds the first, and empty texts.
 */
#include "config/text/ref_language_list.h"

#include <set>

#include "config/text/system_language.h"

namespace game {

const LanguageData* RefLanguageList::Get(int ItemId) const {
    for (const LanguageData& row : refList) {
        if (row.ItemId == ItemId) return &row;
    }
    return nullptr;
}

std::string RefLanguageList::GetNewLanguage(int _Id, std::span<const engine::FormatArg> _arg) const {
    const LanguageData* row = Get(_Id);
    std::string_view text;
    if (row) text = SystemLanguage.Get() == Language::English ? row->English : row->Name;
    // Without arguments the text is copied unformatted, so placeholders in it stay as written.
    if (_arg.empty()) return std::string(text);
    return engine::FormatList(text, _arg);
}

std::string RefLanguageList::ClearSpace(std::string_view str) {
    std::string out;
    // A lower bound: U+00A0 takes two bytes in UTF-8, so "a b" grows from 3 bytes to 4.
    out.reserve(str.size());
    for (char c : str) {
        if (c == ' ') {
            out += no_breaking_space;
        } else {
            out += c;
        }
    }
    return out;
}

void RefLanguageList::CheckRows(TableCheck& check) {
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        const LanguageData& row = refList[i];
        const std::string key = "ItemId " + std::to_string(row.ItemId);
        check.FirstOfKey(seen, i, key, "ItemId", row.ItemId);
        if (row.Name.empty()) check.Fault(i, key, "Name", "is empty, so Chinese players see nothing");
        if (row.English.empty()) check.Fault(i, key, "English", "is empty, so English players see nothing");
    }
}

}  // namespace game
