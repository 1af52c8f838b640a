#pragma once
/// The drop table: each row puts one reward into a drop family with a weight and a quality.
/// Chests, enemy drops and the extra rewards of a fight first decide a quality, then draw by
/// weight among the rows of that quality.
///
/// A row of quality 0 takes its quality from its reward (the item's own, the relic's + 1, 5
/// for hero fragments) the first time a draw meets it, and keeps it for the life of the
/// program. The draws share their scratch fields, so they are not reentrant.
#include <string_view>
#include <vector>

#include "config/ref_base.h"
#include "config/reward/ref_reward_list.h"
#include "config/table_keys.h"
#include "engine/core/fields.h"

namespace game {

struct DropData {
    int Id = 0;
    /// The drop family: 2 chests, 3 and 103 the fight's drops; 101 joins every draw across
    /// families.
    int Type = 0;
    /// The lowest player level for which the row can drop.
    int Level = 0;
    /// The `ID` of the reward.
    int RewardId = 0;
    /// The row's weight in a draw.
    int Chance = 0;
    /// 0: taken from the reward by the draws.
    int Quality = 0;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Type", Type)("Level", Level)("RewardId", RewardId)("Chance", Chance)("Quality", Quality);
    }
};

class RefDropList : public BaseRefDataSingleton<RefDropList, DropData> {
public:
    std::string_view AssetPath() const override { return "Drop"; }

    DropData* Get(int Id) { return First(&DropData::Id, Id); }

    /// A row of family `type` and quality `quality` with `Level` ≤ `playerLevel`, drawn by
    /// `Chance`; the first such row when all weigh 0. Throws `std::out_of_range` when there
    /// is none.
    DropData& RandomByQuality(int type, int playerLevel, int quality);
    /// The same, skipping rows of quality 0 whose reward is of kind `ignoreType`.
    DropData& RandomByQuality(int type, int playerLevel, int quality, RewardType ignoreType);
    /// A row of quality `quality` from every family, or of family 101 whatever its quality.
    /// Works out quality 0 for equipment rewards only.
    DropData& RandomByQualityWithoutType(int playerLevel, int quality);
    /// The chest draw with a pity counter: in family 2, rows above quality 2 weigh more the
    /// longer the player has not drawn one (`ChestRatio`).
    DropData& Random(int type, int playerLevel);
    /// A row of family `type` of at least `minQuality` (any quality when that is 0 or less).
    DropData& RandomWithGuarant(int type, int playerLevel, int minQuality);

    void CheckRows(TableCheck& check) override;

    /// The scratch of the current draw: its candidate rows, their total weight and the weight
    /// factor of rare chest rows.
    std::vector<DropData*> rewardPool;
    int randomNumber = 0;
    float ratio = 1;

private:
    /// Fills the pool with the rows that `joins` accepts, in file order, and draws by `Chance`.
    template <class Joins>
    DropData& DrawWhere(Joins joins);
    DropData& Pick(const std::vector<int>& weights);
};

}  // namespace game
