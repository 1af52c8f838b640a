/*
 * Chooses between the Chinese and English texts of a relic set and checks the set table for
 * faults. The text getters ask for the system language anew on each call and store nothing, so
 * they follow a change of language without a reload. CheckRows walks the rows once and reports
 * into the TableCheck it is given, without changing a row.
 */
#include "config/gear/ref_relic_group_list.h"

#include <set>

#include <fmt/format.h>

#include "config/content_art.h"
#include "config/text/system_language.h"

namespace game {

namespace {

bool ReadsChinese() { return Language::ReadsChinese(SystemLanguage.Get()); }

}  // namespace

// The result refers to the row's own string, so it must not be used after the row is gone.
const std::string& RelicGroupData::Name_Local() const { return ReadsChinese() ? Name : Name_enUS; }
const std::string& RelicGroupData::Desc_Local() const { return ReadsChinese() ? Desc : Desc_enUS; }
const std::string& RelicGroupData::Buff1Desc_Local() const {
    return ReadsChinese() ? Buff1Desc : Buff1Desc_enUS;
}
const std::string& RelicGroupData::Buff2Desc_Local() const {
    return ReadsChinese() ? Buff2Desc : Buff2Desc_enUS;
}

std::string RelicGroupData::BuffDesAll() const {
    // The language is asked once for both halves, so the two lines cannot come out in different
    // languages.
    if (ReadsChinese()) return Buff1Desc + "\n" + Buff2Desc;
    return Buff1Desc_enUS + "\n" + Buff2Desc_enUS;
}

void RefRelicGroupList::CheckRows(TableCheck& check) {
    constexpr int kLowestPassiveId = 100000;
    constexpr int kHighestPassiveId = 999999;
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        const RelicGroupData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        check.FirstOfKey(seen, i, key, "Id", row.Id);
        // The entries hold references to the row's strings, not copies, and last for one pass of
        // the loop.
        const struct {
            std::string_view field;
            const std::string& text;
        } texts[] = {{"Name", row.Name},           {"Name_enUS", row.Name_enUS},
                     {"Buff1Desc", row.Buff1Desc}, {"Buff1Desc_enUS", row.Buff1Desc_enUS},
                     {"Buff2Desc", row.Buff2Desc}, {"Buff2Desc_enUS", row.Buff2Desc_enUS}};
        for (const auto& text : texts) {
            if (text.text.empty())
                check.Fault(i, key, text.field, "is empty, so the set panel shows nothing there");
        }
        for (const auto& [field, passive] :
             {std::pair{"PassiveId1", row.PassiveId1}, {"PassiveId2", row.PassiveId2}}) {
            // Both bounds belong to the range: 100000 passes and 99999 is reported. Only the size
            // of the number is tested here, not whether such a passive exists.
            if (passive < kLowestPassiveId || passive > kHighestPassiveId)
                check.Fault(i, key, field, fmt::format("{} is no passive id (six digits)", passive));
        }
        if (!ContentArt::IconExists(row.Icon))
            check.Fault(i, key, "Icon", fmt::format("no sprite or model \"{}\"", row.Icon));
    }
}

}  // namespace game
