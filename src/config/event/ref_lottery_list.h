#pragma once
/// The roulette table: the slots of the fight's two roulette wheels, each with its chance on
/// the wheel and its pool of weighted rewards.
#include <string>
#include <string_view>
#include <vector>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

struct RewardData;

struct LotteryData {
    /// The wheels: the normal one and the one offered with an advertisement.
    static constexpr int kNormalWheel = 1;
    static constexpr int kVideoWheel = 2;
    /// Weights and chances count out of this.
    static constexpr int kShares = 100;

    int ID = 0;
    int LotteryId = 0;
    /// The slot's rewards: "rewardId;weight|…", the weights out of 100.
    std::string LotteryPool;
    /// The slot's chance on its wheel, out of 100.
    float Chance = 0.0f;

    void Fields(engine::FieldVisitor& v) {
        v("ID", ID)("LotteryId", LotteryId)("LotteryPool", LotteryPool)("Chance", Chance);
    }
};

class RefLotteryList : public BaseRefDataSingleton<RefLotteryList, LotteryData> {
public:
    /// One entry of a slot's pool.
    struct PoolEntry {
        int RewardId = 0;
        int Weight = 0;
    };

    std::string_view AssetPath() const override { return "Lottery"; }

    const LotteryData* Get(int ID) const;
    /// The slots of a wheel, in file order.
    std::vector<const LotteryData*> GetByLotteryId(int lotteryId) const;
    /// The reward row drawn from the slot's pool, or null when the reward table lacks it. A
    /// pool entry without its weight throws `std::out_of_range`.
    RewardData* Random(const LotteryData& slot) const;
    /// The reward id that `Random` draws: a roll from 1 to 101 against the running sums of
    /// the weights, the first entry when the roll falls past them all.
    static int RandomRewardId(const LotteryData& slot);
    static std::vector<PoolEntry> ParsePool(std::string_view lotteryPool);

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
