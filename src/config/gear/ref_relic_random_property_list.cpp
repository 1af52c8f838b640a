/*
 * Picks a relic property's display text and its sub-property range, and checks the property table.
 * The helpers describe a bad cell by throwing inside the callback they hand to TableCheck::Cell,
 * so a callback stops at the first problem it meets. CheckRows ends by making sure that the two
 * main properties exist.
 */
#include "config/gear/ref_relic_random_property_list.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "config/text/system_language.h"
#include "engine/core/format.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

const std::string& RelicRandomPropertyData::Name_Local() const {
    return Language::ReadsChinese(SystemLanguage.Get()) ? Name : Name_enUS;
}

const std::string& RelicRandomPropertyData::GetQualityRange(int quality) const {
    switch (quality) {
        case 0:
            return Quality_0;
        case 2:
            return Quality_2;
        case 3:
            return Quality_3;
        case 4:
            return Quality_4;
        // Quality 1 has no case of its own and lands here. Without a default, other numbers would
        // reach the end of the function with no reference to return.
        default:
            return Quality_1;
    }
}

namespace {

/// One main-property value per relic quality 0 to 4.
constexpr size_t kQualities = 5;
/// The properties that relic kinds 1-2 and 3-4 take as their main property.
constexpr int kHealthPropertyId = 201;
// This id and the one above are the numbers that the relic table's check demands as the texts
// "301" and "201", so the two places must change together.
constexpr int kDefencePropertyId = 301;

// With `whole` set, "10|20|30|40|50" passes and "10|20.5|30|40|50" throws at 20.5. A list of four
// or six values throws before a single value is looked at.
void CheckMainValues(TableCheck& check, size_t i, const std::string& key, std::string_view field,
                     std::string_view cell, bool whole) {
    check.Cell(i, key, field, [&] {
        const std::vector<float> values = ValueParseTool::ToFloats(cell, '|');
        if (values.size() != kQualities)
            throw std::out_of_range(
                fmt::format("\"{}\" holds {} values, one per quality 0-4 wanted", cell, values.size()));
        for (float value : values) {
            if (whole && std::floor(value) != value)
                throw std::invalid_argument(
                    fmt::format("{} is not whole, as an \"int\" property needs", value));
        }
    });
}

void CheckName(TableCheck& check, size_t i, const std::string& key, std::string_view field,
               std::string_view text) {
    // Looks for the exact characters {0}, so a placeholder with a format suffix such as {0:F1}
    // does not count.
    if (text.find("{0}") == std::string_view::npos) {
        check.Fault(i, key, field, "must hold {0} for the value");
        return;
    }
    // The formatted text is thrown away: the call is made for the error it may raise on the rest
    // of the text. The sample 1.5 is a fraction, whatever the row's number type.
    check.Cell(i, key, field, [&] { engine::Format(text, 1.5f); });
}

}  // namespace

void RefRelicRandomPropertyList::CheckRows(TableCheck& check) {
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        const RelicRandomPropertyData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        check.FirstOfKey(seen, i, key, "Id", row.Id);
        CheckName(check, i, key, "Name", row.Name);
        CheckName(check, i, key, "Name_enUS", row.Name_enUS);
        // An unknown type counts as not whole, so it is reported once below and its values are
        // then held only to the looser rule for fractions.
        const bool whole = row.RandomType == "int";
        if (!whole && row.RandomType != "float")
            check.Fault(i, key, "RandomType",
                        fmt::format("\"{}\" is neither \"int\" nor \"float\"", row.RandomType));
        CheckMainValues(check, i, key, "Quality_Main", row.Quality_Main, whole);
        CheckMainValues(check, i, key, "Quality_Main_Add", row.Quality_Main_Add, whole);
    }
    // Has to follow the loop, because `seen` holds the ids of all rows only then.
    for (int id : {kHealthPropertyId, kDefencePropertyId}) {
        if (!seen.contains(id))
            check.Fault(fmt::format("no property {}: relics take it as their main property", id));
    }
}

}  // namespace game
