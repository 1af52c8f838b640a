/*
 * Draws one drop row by weight from those that fit a player level, family or quality, and checks
 * the table's content. Most draws pass a filter to `DrawWhere`, which rebuilds the shared
 * `rewardPool` and lets `Pick` choose; `Random` builds its own pool because the chest counter
 * alters its weights. A row of quality 0 gets its quality from its reward, and some draws write
 * that into the row, where later draws find it. The result refers to a pooled row, not a copy.
 */
#include "config/reward/ref_drop_list.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "engine/core/parse.h"
#include "engine/core/rounding.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

namespace {

constexpr int kChestFamily = 2;
// Rows of this family join the draw across families whatever quality is asked for.
constexpr int kEveryFamily = 101;
constexpr int kFragmentQuality = 5;
/// Chest rows above this quality are the rare ones that the pity counter favours.
constexpr int kRareChestQuality = 2;
// Added to the weight factor of rare chest rows per count of `ChestRatio`: at count 2 the factor
// is 1.6, so a `Chance` of 7 weighs 11.2, floored to 11.
constexpr float kPityStep = 0.3f;

/// The quality that a reward gives a row of quality 0, or none for a reward that gives none.
struct Derive {
    // Equipment is worked out regardless of these flags; each flag admits one more kind of reward.
    bool relics = false;
    bool fragments = false;
};

std::optional<int> QualityOfReward(const DropData& row, Derive derive) {
    const RewardData* reward = RefRewardList::Instance().Get(row.RewardId);
    if (!reward) return std::nullopt;
    switch (reward->RewardType) {
        case RewardType::Equip: {
            const EquipData* item = RefEquipList::Instance().Get(ValueParseTool::ToInt(reward->RewardParam));
            return item ? std::optional<int>(item->Quality) : std::nullopt;
        }
        case RewardType::Relic: {
            if (!derive.relics) return std::nullopt;
            const RelicData* relic = RefRelicList::Instance().Get(ValueParseTool::ToInt(reward->RewardParam));
            // Relic qualities sit one step below the drop table's scale: a relic of quality 3
            // gives a row quality of 4.
            return relic ? std::optional<int>(relic->Quality + 1) : std::nullopt;
        }
        case RewardType::HeroFragment:
            return derive.fragments ? std::optional<int>(kFragmentQuality) : std::nullopt;
        default:
            return std::nullopt;
    }
}

/// Writes the quality worked out from the reward into a row of quality 0.
void StoreQuality(DropData& row, Derive derive) {
    if (row.Quality != 0) return;
    // When the reward gives no quality the row keeps 0, and the next draw that considers it tries
    // again.
    if (const std::optional<int> quality = QualityOfReward(row, derive)) row.Quality = *quality;
}

/// The quality that the uncalled draws see in a row of quality 0 (they keep it to
/// themselves): the item's own for an equipment reward, else `otherwise`.
int EquipQualityOr(const DropData& row, int otherwise) {
    if (row.Quality != 0) return row.Quality;
    const RewardData* reward = RefRewardList::Instance().Get(row.RewardId);
    if (!reward || reward->RewardType != RewardType::Equip) return otherwise;
    const EquipData* item = RefEquipList::Instance().Get(ValueParseTool::ToInt(reward->RewardParam));
    return item ? item->Quality : otherwise;
}

}  // namespace

DropData& RefDropList::Pick(const std::vector<int>& weights) {
    // An empty pool must stop here, since the fallback below reads its first entry.
    if (rewardPool.empty()) throw std::out_of_range("the drop table has no row for this draw");
    const std::optional<size_t> index = WeightedPick(
        weights, [](int weight) { return weight; }, DrawFrom::SharedGenerator);
    // `weights` must run parallel to `rewardPool`, as the index drawn from one is used in the
    // other. Without an index the first pooled row is taken.
    return *rewardPool[index.value_or(0)];
}

// Calls `joins` once per row in table order. It gets the row itself and may store a quality in it
// before answering, so the table can change even for rows left out of the pool.
template <class Joins>
DropData& RefDropList::DrawWhere(Joins joins) {
    rewardPool.clear();
    randomNumber = 0;
    std::vector<int> weights;
    for (DropData& row : refList) {
        if (!joins(row)) continue;
        rewardPool.push_back(&row);
        weights.push_back(row.Chance);
        randomNumber += row.Chance;
    }
    return Pick(weights);
}

DropData& RefDropList::RandomByQuality(int type, int playerLevel, int quality) {
    return DrawWhere([&](DropData& row) {
        // Level and family are tested first, so rows outside this draw never have a quality
        // stored.
        if (row.Level > playerLevel || row.Type != type) return false;
        StoreQuality(row, {.relics = true, .fragments = true});
        return row.Quality == quality;
    });
}

DropData& RefDropList::RandomByQuality(int type, int playerLevel, int quality, RewardType ignoreType) {
    return DrawWhere([&](DropData& row) {
        if (row.Level > playerLevel || row.Type != type) return false;
        if (row.Quality == 0) {
            const RewardData* reward = RefRewardList::Instance().Get(row.RewardId);
            if (!reward || reward->RewardType == ignoreType) return false;
            StoreQuality(row, {.relics = true, .fragments = true});
        }
        return row.Quality == quality;
    });
}

DropData& RefDropList::RandomByQualityWithoutType(int playerLevel, int quality) {
    return DrawWhere([&](DropData& row) {
        if (row.Level > playerLevel) return false;
        if (row.Type == kEveryFamily) return true;
        // With both flags off only equipment is worked out here; a relic or fragment row still at
        // 0 stays 0 and misses a draw for quality 1 or higher.
        StoreQuality(row, {});
        return row.Quality == quality;
    });
}

DropData& RefDropList::Random(int type, int playerLevel) {
    // The counter is read once, before the pool is built, so every rare row in this draw gets the
    // same factor. Other families keep a factor of 1.
    ratio = type == kChestFamily ? 1 + kPityStep * static_cast<float>(ChestRatio.Get()) : 1;
    rewardPool.clear();
    randomNumber = 0;
    std::vector<int> weights;
    std::vector<int> qualities;
    for (DropData& row : refList) {
        if (row.Level > playerLevel || row.Type != type) continue;
        // A chest row of quality 0 whose reward is not equipment counts as 1, hence not rare. The
        // value is used for this draw only and not written back.
        const int quality = type == kChestFamily ? EquipQualityOr(row, 1) : row.Quality;
        const int weight = quality > kRareChestQuality
                               ? engine::FloorToInt(static_cast<float>(row.Chance) * ratio)
                               : row.Chance;
        rewardPool.push_back(&row);
        weights.push_back(weight);
        // Kept in step with `rewardPool`, so the drawn index also tells whether the result was
        // rare.
        qualities.push_back(quality);
        randomNumber += weight;
    }
    if (rewardPool.empty()) throw std::out_of_range("the drop table has no row for this draw");
    const std::optional<size_t> index = WeightedPick(
        weights, [](int weight) { return weight; }, DrawFrom::SharedGenerator);
    // This fallback leaves the chest counter as it was.
    if (!index) return *rewardPool[0];
    // A chest result of quality 3 or more resets the counter; a lower one raises it by 1, which
    // makes rare rows heavier in the next chest draw.
    if (type == kChestFamily)
        ChestRatio.Set(qualities[*index] > kRareChestQuality ? 0 : ChestRatio.Get() + 1);
    return *rewardPool[*index];
}

DropData& RefDropList::RandomWithGuarant(int type, int playerLevel, int minQuality) {
    constexpr int kUnknownQuality = 4;
    return DrawWhere([&](const DropData& row) {
        if (row.Level > playerLevel || row.Type != type) return false;
        // A minimum of 0 or less admits every quality. A quality that cannot be worked out counts
        // as 4, so such a row passes a minimum of 4 but not of 5.
        return minQuality <= 0 || EquipQualityOr(row, kUnknownQuality) >= minQuality;
    });
}

// ---- content rules -------------------------------------------------------------------

namespace {

constexpr int kHighestDrawLevel = 99;

/// The families and qualities that the callers draw, each of which must find a row.
struct Served {
    int type;
    int lowest;
    int highest;
};
// The first entry, for example, demands a row of family 2 for each quality from 1 to 4.
constexpr Served kServed[] = {{2, 1, 4}, {3, 2, 5}, {103, 5, 5}};

}  // namespace

// Looks into the reward, equipment and relic tables, so those must be loaded first. Row faults
// come in table order, followed by the gaps in the served families.
void RefDropList::CheckRows(TableCheck& check) {
    std::set<int> seen;
    std::set<std::pair<int, int>> served;
    for (size_t i = 0; i < refList.size(); ++i) {
        const DropData& row = refList[i];
        const std::string key = fmt::format("Id {}", row.Id);
        check.FirstOfKey(seen, i, key, "Id", row.Id);
        if (row.Level > kHighestDrawLevel)
            check.Fault(i, key, "Level",
                        fmt::format("{} is above 99, the level the fight's draws ask with", row.Level));
        if (row.Chance <= 0) check.Fault(i, key, "Chance", "must be above 0, or the row never drops");
        if (const std::string fault = RefRewardList::Instance().NameFault(row.RewardId); !fault.empty()) {
            check.Fault(i, key, "RewardId", fault);
            // The checks below dereference the reward, so a row with a bad reward stops here and
            // does not count towards a served family either.
            continue;
        }
        const RewardData* reward = RefRewardList::Instance().Get(row.RewardId);
        if (row.Type == kChestFamily &&
            (reward->RewardType == RewardType::Key_1 || reward->RewardType == RewardType::Chest))
            check.Fault(i, key, "RewardId", "opens chests, which a chest must not hold");
        if (reward->RewardType == RewardType::Equip) {
            int itemId = 0;
            const EquipData* item = engine::TryParse(reward->RewardParam, itemId)
                                        ? RefEquipList::Instance().Get(itemId)
                                        : nullptr;
            if (item && !item->IsWeapon())
                check.Fault(
                    i, key, "RewardId",
                    fmt::format("drops an item of kind {}, which no bag or chooser lists", item->TypeString));
        }
        // Assigned only when the whole lookup succeeds; otherwise it stays empty and the mismatch
        // test below is passed over.
        std::optional<int> derived;
        check.Cell(i, key, "RewardId",
                   [&] { derived = QualityOfReward(row, {.relics = true, .fragments = true}); });
        if (row.Quality == 0) {
            // Draws across families work out only equipment, so relics and fragments must say it.
            check.Fault(i, key, "Quality",
                        derived ? fmt::format("is 0; write {}, which the reward gives", *derived)
                                : "is 0, and this reward gives no quality");
        } else if (derived && *derived != row.Quality) {
            check.Fault(i, key, "Quality",
                        fmt::format("{} differs from {}, which the reward gives", row.Quality, *derived));
        }
        // Only rows that a draw can reach count. A row still at quality 0 is entered under 0 and
        // so fills none of the required qualities.
        if (row.Level <= kHighestDrawLevel && row.Chance > 0) served.insert({row.Type, row.Quality});
    }
    for (const Served& family : kServed) {
        for (int quality = family.lowest; quality <= family.highest; ++quality) {
            if (!served.contains({family.type, quality}))
                check.Fault(fmt::format("no row of family {} and quality {}: that draw would fail",
                                        family.type, quality));
        }
    }
}

}  // namespace game
