/*
 * Supplies a relic's localized texts and upgrade material, draws a random relic of a given
 * quality, and checks the relic table. The check also consults the item table and the relic set
 * table, so a change to their rows can bring up faults here. It gathers facts about single rows
 * first and judges the table as a whole once the loop is done.
 */
#include "config/gear/ref_relic_list.h"

#include <map>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "config/content_art.h"
#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_group_list.h"
#include "config/text/system_language.h"
#include "engine/scene/world.h"

namespace game {

const std::string& RelicData::Name_Local() const {
    return Language::ReadsChinese(SystemLanguage.Get()) ? Name : Name_enUS;
}

const std::string& RelicData::Desc_Local() const {
    return Language::ReadsChinese(SystemLanguage.Get()) ? Desc : Desc_enUS;
}

int RelicData::GetMaterialId() const {
    const int type = static_cast<int>(Type);
    // The kinds 1 to 4 map by plain addition: Time (3) gives the weapon material's id plus 3.
    // Crown (5) and numbers outside the enum miss the range and get the weapon material itself.
    if (type >= static_cast<int>(RelicType::Flower) && type <= static_cast<int>(RelicType::Cup))
        return kWeaponMaterialId + type;
    return kWeaponMaterialId;
}

RelicData* RefRelicList::GetRandomRelicForQuality(int qua) {
    std::vector<RelicData*> rows;
    for (RelicData& row : refList) {
        if (row.Quality == qua) rows.push_back(&row);
    }
    // Must come before the draw, which would otherwise ask for an index into an empty list.
    if (rows.empty()) return nullptr;
    // The index is used without a further test, so this relies on Range leaving out its upper
    // bound: three rows must give 0, 1 or 2.
    const int index = engine::World::Current().Random().Range(0, static_cast<int>(rows.size()));
    // The pointer leads into refList, so the caller shares the table's row and does not own it.
    return rows[static_cast<size_t>(index)];
}

namespace {

// Also the end of the merge chain: a relic of this quality needs no row to merge into.
constexpr int kHighestQuality = 4;
/// The free relic chest and the shop need this many relics above the lowest quality.
constexpr int kRowsAboveLowest = 3;
/// Merging two relics makes the row this much further, one quality up.
constexpr int kMergeStep = 100;
/// The save repair deletes relics whose id ends in this digit.
constexpr int kRepairedDigit = 5;

/// The main property of each slot kind, which a reload forces on saved relics.
std::string_view MainPropertyOf(RelicType type) {
    return type == RelicType::Flower || type == RelicType::Plume ? "201" : "301";
}

}  // namespace

void RefRelicList::CheckRows(TableCheck& check) {
    std::map<int, const RelicData*> byId;
    // Filled before the main loop because a merge target may stand further down the table. For a
    // duplicated id, emplace keeps the first row.
    for (const RelicData& row : refList) byId.emplace(row.Id, &row);
    std::set<int> seen;
    std::set<int> qualities;
    int aboveLowest = 0;
    for (size_t i = 0; i < refList.size(); ++i) {
        const RelicData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        check.FirstOfKey(seen, i, key, "Id", row.Id);
        // Tests the last decimal digit: 1105 is reported, 1150 is not. The merge step of 100
        // leaves that digit alone, so a bad digit recurs along the whole merge chain.
        if (row.Id % 10 == kRepairedDigit)
            check.Fault(i, key, "Id", "ends in 5, and the save repair deletes such relics");
        if (RefEquipList::Instance().Get(row.Id))
            check.Fault(i, key, "Id", "is also an item id, and a bare id is taken for the relic");
        const int type = static_cast<int>(row.Type);
        // Kept for the main property test below, which is skipped for a kind without a slot. Crown
        // is in the enum but fails this test.
        const bool typed =
            type >= static_cast<int>(RelicType::Flower) && type <= static_cast<int>(RelicType::Cup);
        if (!typed)
            check.Fault(i, key, "Type", fmt::format("{} is outside 1-4, the kinds with a slot", type));
        if (row.Quality < 0 || row.Quality > kHighestQuality) {
            check.Fault(i, key, "Quality", fmt::format("{} is outside 0-4", row.Quality));
        } else {
            // Only qualities within 0 to 4 are collected, so a bad value cannot hide a missing
            // quality in the test after the loop.
            qualities.insert(row.Quality);
            if (row.Quality > 0) ++aboveLowest;
        }
        if (row.Name.empty()) check.Fault(i, key, "Name", "is empty, so Chinese players see no name");
        if (row.Name_enUS.empty())
            check.Fault(i, key, "Name_enUS", "is empty, so English players see no name");
        if (!ContentArt::IconExists(row.Icon))
            check.Fault(i, key, "Icon", fmt::format("no sprite or model \"{}\"", row.Icon));
        if (!RefRelicGroupList::Instance().Get(row.GroupID))
            check.Fault(i, key, "GroupID", fmt::format("no relic set {}", row.GroupID));
        // The whole cell is compared, not searched: a Flower relic passes with "201" and fails
        // with "201|301".
        if (typed && row.FirstPropertyRange != MainPropertyOf(row.Type))
            check.Fault(i, key, "FirstPropertyRange",
                        fmt::format("must be \"{}\" for kind {}: a reload forces it",
                                    MainPropertyOf(row.Type), type));
        // A relic of id 1203, quality 2, needs a row 1303 of the same kind with quality 3. The set
        // is not compared. A quality outside 0 to 4 is passed over here, as it has been reported
        // already.
        if (row.Quality >= 0 && row.Quality < kHighestQuality) {
            const auto merged = byId.find(row.Id + kMergeStep);
            if (merged == byId.end() || merged->second->Type != row.Type ||
                merged->second->Quality != row.Quality + 1) {
                check.Fault(i, key, "Id",
                            fmt::format("merges into {}, which must be a relic of kind {} and quality {}",
                                        row.Id + kMergeStep, type, row.Quality + 1));
            }
        }
    }
    // Looks at the first row in file order, not at the lowest id. The test for an empty table must
    // come first, since refList[0] would not exist.
    if (!refList.empty() && refList[0].Type != RelicType::Flower)
        check.Fault(0, fmt::format("Id {}", refList[0].Id), "Type",
                    "of the first relic must be 1: the tutorial gives it");
    // These faults concern the whole table and so carry no row index. An empty table gets one for
    // each of the five qualities.
    for (int quality = 0; quality <= kHighestQuality; ++quality) {
        if (!qualities.contains(quality)) check.Fault(fmt::format("no relic of quality {}", quality));
    }
    if (aboveLowest < kRowsAboveLowest)
        check.Fault(fmt::format("{} relics above quality 0; the shop needs at least {}", aboveLowest,
                                kRowsAboveLowest));
}

}  // namespace game
