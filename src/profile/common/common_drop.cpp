/*
 * Turns weight tables into qualities, and qualities into drop rows or reward ids. A roll sums its
 * table's weights, draws a number below that sum and walks the table to the entry holding it; the
 * quality then selects a row of a drop family or is worked into an id. The low chest keeps a saved
 * first-draw flag and the older draw two saved pity counters, which are raised before the weights
 * are chosen and reset after the row is drawn. The simulator repeats that counter logic on local
 * variables.
 */
#include "profile/common/common_drop.h"

#include <fmt/format.h>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "config/level/ref_level_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"
#include "profile/save/game_data_manager.h"

namespace game::CommonFunction {

namespace {

struct Weighted {
    int weight;
    int value;
};

// The upper bound is exclusive: Draw(1, 101) gives 1 to 100.
int Draw(int min, int max) { return engine::World::Current().Random().Range(min, max); }

// The common walk over weights for a number drawn from `roll`; the first value when none holds it.
int PickWithRoll(std::span<const Weighted> entries, int roll) {
    const auto index = WeightedIndexAt(
        entries, [](const Weighted& e) { return e.weight; }, Draw(0, roll));
    // The fallback to entry 0 means `entries` must not be empty.
    return entries[index.value_or(0)].value;
}

// The total is computed from the table, so weights need not add up to 100 or 1000. For {3, 1}, {1,
// 2} it is 4, the draw is 0 to 3, and quality 1 holds three of those four numbers.
int Pick(std::span<const Weighted> entries) {
    int total = 0;
    for (const Weighted& entry : entries) total += entry.weight;
    return PickWithRoll(entries, total);
}

constexpr int kLowChestFamily = 2;
constexpr int kFightDropFamily = 3;
constexpr int kRareFightDropFamily = 103;
// Every row is eligible at this player level.
constexpr int kAnyPlayerLevel = 99;
constexpr int kFirstLowChestDrop = 5041;
constexpr int kFirstLowChestType = 3;

// A quality 5 of the high chest comes from the rare family for draws 1 to 33 of 1 to 100.
constexpr int kRareFamilyPercent = 33;

DropData DrawDrop(int family, int quality) {
    return RefDropList::Instance().RandomByQuality(family, kAnyPlayerLevel, quality);
}

DropData DrawQualityFive(int lastRareDraw) {
    // With a limit of 33, draws 1 to 33 take the rare family and 34 to 100 the ordinary one. Both
    // ask for quality 5, so this second roll changes the family and not the quality.
    const int b = Draw(1, 101);
    return DrawDrop(b <= lastRareDraw ? kRareFightDropFamily : kFightDropFamily, 5);
}

// The pity draw's weights for qualities 3, 4 and 5 after the counters were raised.
std::array<Weighted, 3> PityWeights(int low, int high) {
    std::array<Weighted, 3> weights{{{943, 3}, {51, 4}, {6, 5}}};
    // From 81 to 89 the chance of a 5 climbs by 100 a step, taken from quality 3, so the sum stays
    // 1000. At 81 the weights are 849, 51 and 100; at 89 they are 49, 51 and 900.
    if (high >= 81 && high <= 89) {
        const int a = high - 80;
        weights[0].weight = 949 - 100 * a;
        weights[2].weight = 100 * a;
    }
    // The order of these two checks matters. A low counter of 10 replaces the climbing weights and
    // rules out quality 3, but a high counter of 90 comes last and overrides it, so a draw that
    // meets both limits gives a 5.
    if (low >= 10) weights = {{{0, 3}, {994, 4}, {6, 5}}};
    if (high >= 90) weights = {{{0, 3}, {0, 4}, {1000, 5}}};
    return weights;
}

// Gives 0 when the reward row does not exist.
int RewardParamOf(int rewardId) {
    const RewardData* row = RefRewardList::Instance().Get(rewardId);
    return row ? ValueParseTool::ToInt(row->RewardParam) : 0;
}

}  // namespace

int GetRandomChestQuality(int chestType) {
    // Type 0 and negative types also take this branch.
    if (chestType < 2) {
        constexpr Weighted kPlain[] = {{3, 1}, {1, 2}};
        const int quality = Pick(kPlain);
        engine::log::Debug("x1xx选中品质：{}", quality);
        return quality;
    }
    if (chestType == 2) {
        constexpr Weighted kBetter[] = {{27, 1}, {9, 2}, {3, 3}, {1, 4}};
        return Pick(kBetter);
    }
    engine::log::Error("传入错误宝箱类型请检查！");
    return 1;
}

DropData GetVersion_2_Drop_Low(int /*type*/) {
    constexpr Weighted kQualities[] = {{27, 1}, {9, 2}, {3, 3}, {1, 4}};
    // Rolled before the first-draw flag is read, so the very first draw also advances the shared
    // generator even though its quality goes unused.
    const int quality = Pick(kQualities);
    if (GetVersion_2_Drop_Low_First.Get() == 0) {
        GetVersion_2_Drop_Low_First.Set(1);
        // Built by hand rather than looked up: the fields not set here keep the defaults of
        // `DropData`.
        DropData first;
        first.Id = kFirstLowChestDrop;
        first.RewardId = kFirstLowChestDrop;
        first.Type = kFirstLowChestType;
        return first;
    }
    return DrawDrop(kLowChestFamily, quality);
}

DropData GetVersion_2_Drop_High(int /*type*/) {
    constexpr Weighted kQualities[] = {{27, 2}, {9, 3}, {3, 4}, {1, 5}};
    const int quality = Pick(kQualities);
    // Qualities 2 to 4 need one family; a 5 goes through the extra roll between the two families.
    if (quality < 5) return DrawDrop(kFightDropFamily, quality);
    return DrawQualityFive(kRareFamilyPercent);
}

DropData GetVersion_2_Drop(int /*type*/) {
    using namespace GameDataManager;
    // Both counters count the current draw too. After nine draws without a 4 the low counter
    // stands at 9, this line makes it 10, and the tenth draw is forced.
    LotteryVersion2_GuaranteeValue_Low.Set(LotteryVersion2_GuaranteeValue_Low.Get() + 1);
    LotteryVersion2_GuaranteeValue_High.Set(LotteryVersion2_GuaranteeValue_High.Get() + 1);
    const auto weights =
        PityWeights(LotteryVersion2_GuaranteeValue_Low.Get(), LotteryVersion2_GuaranteeValue_High.Get());
    const int quality = Pick(weights);
    if (quality == 3) return DrawDrop(kFightDropFamily, 3);
    if (quality == 4) {
        DropData drop = DrawDrop(kFightDropFamily, 4);
        // Reset after the row was drawn, so a draw that throws leaves the raised counter in place.
        // The high counter keeps running through a 4, as the low one does through a 5.
        LotteryVersion2_GuaranteeValue_Low.Set(0);
        return drop;
    }
    // Draws 1 to 33 of 1 to 100 take the rare family, as in the high chest.
    DropData drop = DrawQualityFive(kRareFamilyPercent);
    LotteryVersion2_GuaranteeValue_High.Set(0);
    return drop;
}

// Follows the weights and resets of the real draw but picks no rows. It still takes its numbers
// from the shared generator, so running it shifts the rolls that come after.
void GetVersion_2_Drop_Simulator(int targetTimes) {
    int low = 0;
    int high = 0;
    std::array<int, 3> counts{};
    for (int i = 0; i < targetTimes; ++i) {
        ++low;
        ++high;
        const int quality = Pick(PityWeights(low, high));
        // Qualities 3, 4 and 5 land in slots 0, 1 and 2.
        ++counts[static_cast<size_t>(quality - 3)];
        if (quality == 4) low = 0;
        if (quality == 5) high = 0;
    }
    // Guards the division: with no runs the share is shown as 0.
    const auto share = [&](int count) { return targetTimes > 0 ? 100.0 * count / targetTimes : 0.0; };
    engine::log::Debug(
        "2.0版抽卡随机总数：{} |品质3：{}\t 综合概率：{:.2f}% |品质4：{}\t 综合概率：{:.2f}% |品质5：{}\t "
        "综合概率：{:.2f}%",
        targetTimes, counts[0], share(counts[0]), counts[1], share(counts[1]), counts[2], share(counts[2]));
}

DeathDrop GetDeathRandomDropRelicFromLevelData(int chapterID) {
    DeathDrop drop;
    const int rewardId = RefLevelList::Instance().GetChapterRewardNormalRandom(chapterID);
    const RewardData* row = RefRewardList::Instance().Get(rewardId);
    // An unknown reward id gives the empty drop with both fields 0.
    if (!row) return drop;
    drop.rewardid = row->ID;
    drop.relicParam = ValueParseTool::ToInt(row->RewardParam);
    return drop;
}

namespace {

DeathEquipDrop EquipDropOfQuality(int quality) {
    DeathEquipDrop drop;
    // Each quality has its own block of a hundred ids, of which the first eight are drawn: quality
    // 3 with a draw of 4 gives 5000 + 200 + 4 = 5204.
    drop.dropid = 5000 + (quality - 1) * 100 + Draw(1, 9);
    const DropData* row = RefDropList::Instance().Get(drop.dropid);
    // Without a drop row the equipment id stays at its default of 10001, while `dropid` keeps the
    // rolled id. A drop row whose reward is missing gives 0 instead.
    if (row) drop.equipid = RewardParamOf(row->RewardId);
    return drop;
}

constexpr Weighted kEvenEquipQualities[] = {{20, 1}, {20, 2}, {20, 3}, {20, 4}, {20, 5}};

}  // namespace

DeathEquipDrop GetDeathRandomDropEquip() { return EquipDropOfQuality(Pick(kEvenEquipQualities)); }

namespace {

// The weights of a fixed-weight death drop by level; levels beyond the list take `other`.
std::span<const Weighted> WeightsOfLevel(std::span<const std::span<const Weighted>> byLevel, int level,
                                         std::span<const Weighted> other) {
    // With six lists, levels 0 to 5 index directly, while -1 or 6 takes `other`.
    if (level < 0 || static_cast<size_t>(level) >= byLevel.size()) return other;
    return byLevel[static_cast<size_t>(level)];
}

}  // namespace

DeathEquipDrop GetDeathRandomDropEquip(int dropLevel) {
    // The tables are static because the constexpr spans below hold their addresses, which must be
    // constant expressions.
    static constexpr Weighted kLevel1[] = {{80, 1}, {20, 2}};
    static constexpr Weighted kLevel2[] = {{80, 1}, {15, 2}, {5, 3}};
    static constexpr Weighted kLevel3[] = {{70, 1}, {15, 2}, {10, 3}, {5, 4}};
    static constexpr Weighted kLevel4[] = {{40, 1}, {30, 2}, {20, 3}, {10, 4}};
    static constexpr Weighted kLevel5[] = {{30, 1}, {30, 2}, {25, 3}, {15, 4}};
    // Level 0 weighs as level 1.
    static constexpr std::span<const Weighted> kByLevel[] = {kLevel1, kLevel1, kLevel2,
                                                             kLevel3, kLevel4, kLevel5};
    return EquipDropOfQuality(Pick(WeightsOfLevel(kByLevel, dropLevel, kEvenEquipQualities)));
}

DeathDrop GetDeathRandomDropRelic(int rewardLevel) {
    static constexpr Weighted kLevel1[] = {{800, 0}, {200, 1}};
    static constexpr Weighted kLevel2[] = {{800, 0}, {150, 1}, {500, 2}};
    static constexpr Weighted kLevel3[] = {{700, 0}, {150, 1}, {100, 2}, {50, 3}};
    static constexpr Weighted kLevel4[] = {{400, 0}, {300, 1}, {200, 2}, {100, 3}};
    static constexpr Weighted kLevel5[] = {{300, 1}, {300, 2}, {250, 3}, {150, 4}};
    static constexpr Weighted kOther[] = {{200, 0}, {200, 1}, {200, 2}, {200, 3}, {200, 4}};
    // Level 0 has no weights of its own.
    static constexpr std::span<const Weighted> kByLevel[] = {kOther,  kLevel1, kLevel2,
                                                             kLevel3, kLevel4, kLevel5};
    const std::span<const Weighted> weights = WeightsOfLevel(kByLevel, rewardLevel, kOther);
    // These defaults are the result for a pick of 4, unless reward 50001 has a row to supply the
    // relic id.
    DeathDrop drop{.rewardid = 50001, .relicParam = 1001};
    const int v = Pick(weights);
    // Picks 0 to 3 choose a block of a thousand ids and one of its first 25: a pick of 2 with a
    // draw of 7 gives 50000 + 2000 + 7 = 52007.
    if (v <= 3) drop.rewardid = 50000 + 1000 * v + Draw(1, 26);
    // The row is checked first so that a missing reward keeps relic 1001 instead of becoming 0.
    if (RefRewardList::Instance().Get(drop.rewardid)) drop.relicParam = RewardParamOf(drop.rewardid);
    return drop;
}

}  // namespace game::CommonFunction
