/*
 * Looks up roulette slots, draws a reward from a slot's weighted pool and checks that both wheels
 * are complete. A draw parses the pool text anew, picks an entry by weight and resolves its reward
 * id in the reward table. The Chance column plays no part in that draw: the caller has already
 * chosen the slot. CheckRows consults the reward table too, so that table must be loaded first.
 */
#include "config/event/ref_lottery_list.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "config/reward/ref_reward_list.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"

namespace game {

const LotteryData* RefLotteryList::Get(int ID) const {
    for (const LotteryData& row : refList) {
        if (row.ID == ID) return &row;
    }
    return nullptr;
}

std::vector<const LotteryData*> RefLotteryList::GetByLotteryId(int lotteryId) const {
    std::vector<const LotteryData*> slots;
    for (const LotteryData& row : refList) {
        if (row.LotteryId == lotteryId) slots.push_back(&row);
    }
    return slots;
}

std::vector<RefLotteryList::PoolEntry> RefLotteryList::ParsePool(std::string_view lotteryPool) {
    std::vector<PoolEntry> entries;
    // "11;70|12;30" becomes reward 11 with weight 70 and reward 12 with weight 30. Numbers after
    // the second in an entry are ignored.
    for (const std::string& entry : ValueParseTool::ToStrs(lotteryPool, '|')) {
        const std::vector<int> numbers = ValueParseTool::ToInts(entry, ';');
        if (numbers.size() < 2)
            throw std::out_of_range(fmt::format("pool entry \"{}\" has no weight", entry));
        entries.push_back({numbers[0], numbers[1]});
    }
    return entries;
}

RewardData* RefLotteryList::Random(const LotteryData& slot) const {
    const int rewardId = RandomRewardId(slot);
    return RefRewardList::Instance().Get(rewardId);
}

int RefLotteryList::RandomRewardId(const LotteryData& slot) {
    const std::vector<PoolEntry> entries = ParsePool(slot.LotteryPool);
    std::vector<int> weights;
    weights.reserve(entries.size());
    // The weights keep the order of the entries, so the index drawn from them also selects the
    // entry.
    for (const PoolEntry& entry : entries) weights.push_back(entry.Weight);
    const int index = RandomTool::ReturnResultIndex(weights, LotteryData::kShares);
    return entries[static_cast<size_t>(index)].RewardId;
}

void RefLotteryList::CheckRows(TableCheck& check) {
    RefRewardList& rewards = RefRewardList::Instance();
    constexpr int kSlotsPerWheel = 6;
    std::set<int> seen;
    std::map<int, float> chances;
    std::map<int, int> slots;
    for (size_t i = 0; i < refList.size(); ++i) {
        const LotteryData& row = refList[i];
        const std::string key = fmt::format("ID {}", row.ID);
        check.FirstOfKey(seen, i, key, "ID", row.ID);
        if (row.LotteryId != LotteryData::kNormalWheel && row.LotteryId != LotteryData::kVideoWheel) {
            // A row with an unknown wheel is left out of both sums, so it cannot fill a gap in a
            // real wheel.
            check.Fault(i, key, "LotteryId", "must be 1 (normal wheel) or 2 (video wheel)");
        } else {
            chances[row.LotteryId] += row.Chance;
            ++slots[row.LotteryId];
        }
        if (row.Chance < 0.0f) check.Fault(i, key, "Chance", "is negative");
        std::vector<PoolEntry> pool;
        check.Cell(i, key, "LotteryPool", [&] {
            // The pool is stored before its weights are checked, so a throw over a weight leaves
            // the entries for the reward check below. A throw from the parsing leaves the pool
            // empty.
            pool = ParsePool(row.LotteryPool);
            int total = 0;
            for (const PoolEntry& entry : pool) {
                if (entry.Weight < 0)
                    throw std::out_of_range(fmt::format("weight {} is negative", entry.Weight));
                total += entry.Weight;
            }
            // Weights 70 and 30 pass; 70 and 20 add up to 90 and are refused.
            if (total != LotteryData::kShares)
                throw std::out_of_range(fmt::format("weights add up to {}, not 100", total));
        });
        // The wheel pays its reward through the result panel's grant.
        for (const PoolEntry& entry : pool) {
            if (const std::string fault = rewards.NameFault(entry.RewardId, kResultKinds); !fault.empty())
                check.Fault(i, key, "LotteryPool", fault);
        }
    }
    // Looking a wheel up in the maps creates a zero entry when it has no rows, so a wheel missing
    // from the table is reported for both its slots and its chances.
    for (int wheel : {LotteryData::kNormalWheel, LotteryData::kVideoWheel}) {
        if (slots[wheel] != kSlotsPerWheel)
            check.Fault(fmt::format("wheel {} has {} slots; the roulette shows {}", wheel, slots[wheel],
                                    kSlotsPerWheel));
        // Chances are floats, and their sum may miss 100 by rounding: 99.995 passes, 99.9 does
        // not.
        if (std::fabs(chances[wheel] - LotteryData::kShares) > 0.01f)
            check.Fault(fmt::format("the chances of wheel {} add up to {}, not 100", wheel, chances[wheel]));
    }
}

}  // namespace game
