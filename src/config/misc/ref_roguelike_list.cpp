/*
 * Turns a row of monster counts and weights into spawn regions, and checks such rows for mixes
 * that could not be drawn. `ConvertToRegions` collects the kinds with a count, lets `PickByWeight`
 * thin them out when `Group` is not 0, and then replaces the weights with shares derived from the
 * counts. The result list and the passed-over counts live in the table singleton, so a draw
 * depends on the draws before it.
 */
#include "config/misc/ref_roguelike_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "foundation/core/random_tool.h"

namespace game {

namespace {

struct KindColumns {
    std::string_view monster;
    std::string_view chance;
};
// The order must match `kMonsterKinds`, because one index serves the column pair, `Monster[i]`,
// `Chance[i]` and the kind: index 1 is kind 23 in both lists.
constexpr std::array<KindColumns, 23> kColumns = {{
    {"Monster_1", "Chance_1"},   {"Monster_23", "Chance_23"}, {"Monster_21", "Chance_21"},
    {"Monster_24", "Chance_24"}, {"Monster_29", "Chance_29"}, {"Monster_44", "Chance_44"},
    {"Monster_51", "Chance_51"}, {"Monster_48", "Chance_48"}, {"Monster_22", "Chance_22"},
    {"Monster_50", "Chance_50"}, {"Monster_25", "Chance_25"}, {"Monster_66", "Chance_66"},
    {"Monster_67", "Chance_67"}, {"Monster_2", "Chance_2"},   {"Monster_14", "Chance_14"},
    {"Monster_64", "Chance_64"}, {"Monster_26", "Chance_26"}, {"Monster_49", "Chance_49"},
    {"Monster_68", "Chance_68"}, {"Monster_69", "Chance_69"}, {"Monster_72", "Chance_72"},
    {"Monster_73", "Chance_73"}, {"Monster_74", "Chance_74"},
}};

// Draws `count` regions by their ticks, raising the ticks of the ones passed over.
std::vector<RegionId> PickByWeight(std::vector<RegionId> candidates, int count, int& total,
                                   std::map<int, int>& passedOver) {
    std::erase_if(candidates, [](const RegionId& region) { return region.SpawnsTick == 0; });
    std::vector<RegionId> picked;
    for (int n = 0; n < count; ++n) {
        total = 0;
        for (RegionId& region : candidates) {
            // A new entry starts at 0, so a kind gains nothing in the first round that sees it.
            // The raises then add up within a call: a tick of 5 becomes 5, 6, 8 over three rounds
            // without being picked. A tick of 1 never grows.
            if (region.SpawnsTick > 1) {
                auto [entry, fresh] = passedOver.try_emplace(region.MonsterId, 0);
                if (!fresh) ++entry->second;
                region.SpawnsTick += entry->second;
            }
            total += region.SpawnsTick;
        }
        const std::optional<size_t> index = WeightedPick(
            candidates, [](const RegionId& region) { return region.SpawnsTick; }, DrawFrom::RandomTool);
        if (!index) break;
        // The picked kind starts again from 0 the next time it is a candidate; the counts of the
        // others outlast the call.
        passedOver.erase(candidates[*index].MonsterId);
        picked.push_back(candidates[*index]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(*index));
    }
    return picked;
}

}  // namespace

void RoguelikeData::Fields(engine::FieldVisitor& v) {
    v("ID", ID)("TotalHp", TotalHp)("Group", Group);
    for (size_t i = 0; i < kColumns.size(); ++i)
        v(kColumns[i].monster, Monster[i])(kColumns[i].chance, Chance[i]);
    v("Monster_2000", Monster_2000);
}

std::vector<RegionId>& RoguelikeData::ConvertToRegions(bool towerDefence) const {
    RefRoguelikeList& table = RefRoguelikeList::Instance();
    std::vector<RegionId>& regions = table.regions_;
    regions.clear();
    for (size_t i = 0; i < kMonsterKinds.size(); ++i) {
        // `SpawnsTick` holds the weight only until the draw is done; the loop further down
        // overwrites it with the share.
        if (Monster[i] > 0) regions.push_back({kMonsterKinds[i], Monster[i], Chance[i]});
    }
    if (Group != 0) regions = PickByWeight(regions, std::abs(Group), table.total_, table.passedOver_);
    if (towerDefence) {
        // The offset comes after the draw, so the passed-over counts stay keyed by the plain kind
        // and both modes share them. Kind 23 becomes 3023.
        for (RegionId& region : regions) region.MonsterId += kTowerDefenceOffset;
    }
    if (regions.empty())
        throw std::out_of_range(fmt::format("Roguelike row {} leaves no monster to spawn", ID));
    // All counts here are above 0, so the division is sound. Counts of 10 and 25 give shares of 1
    // and floor(2.5) = 2.
    const int fewest = std::ranges::min_element(regions, {}, &RegionId::LimitCount)->LimitCount;
    for (RegionId& region : regions) {
        region.SpawnsTick =
            static_cast<int>(std::floor(static_cast<float>(region.LimitCount) / static_cast<float>(fewest)));
    }
    // Added after the shares are computed, so its count cannot become the smallest one that the
    // others are divided by.
    if (Group < 1 && Monster_2000 > 0) regions.push_back({kSpecialMonster, Monster_2000, 1});
    return regions;
}

void RefRoguelikeList::CheckRows(TableCheck& check) {
    std::set<int> seen;
    for (size_t i = 0; i < refList.size(); ++i) {
        const RoguelikeData& row = refList[i];
        const std::string key = fmt::format("ID {}", row.ID);
        check.FirstOfKey(seen, i, key, "ID", row.ID);
        int spawned = 0;
        int drawable = 0;
        for (size_t k = 0; k < row.Monster.size(); ++k) {
            if (row.Monster[k] <= 0) continue;
            ++spawned;
            if (row.Chance[k] != 0) ++drawable;
        }
        if (spawned == 0)
            check.Fault(i, key, "Monster_1", "no kind has a count above 0, so the mix is empty");
        // Kinds of weight 0 are not drawable, matching what `PickByWeight` removes. A `Group` of
        // -3 with two drawable kinds is a fault.
        if (row.Group != 0 && std::abs(row.Group) > drawable) {
            check.Fault(i, key, "Group",
                        fmt::format("draws {} kinds, but only {} have a count and a weight",
                                    std::abs(row.Group), drawable));
        }
    }
}

}  // namespace game
