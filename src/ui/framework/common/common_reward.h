#pragma once
/// The common functions that grant a reward row: `AddNewReward`, the lobby's granter with
/// flights, and `GetParamByRewardType`, the plain granter of the fight's result panels and
/// the lottery. Both run on the main thread and finish at once, except the currency gains of
/// `AddNewReward`, which reach the save store when their flights land.
///
/// A multiple scales every amount, floor(amount × multiple); where a grant makes whole
/// objects (equipment, relics) it makes one per whole number below the multiple, so 1.5
/// makes two and 0 none.
#include <string>
#include <string_view>

#include "config/reward/ref_reward_list.h"
#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"
#include "profile/links/task_links.h"

namespace game {

/// What the plain granter needs of the running fight, as the fight layer provides it.
class FightRewardTarget {
public:
    virtual ~FightRewardTarget() = default;
    /// Records the passive in the run's passive book with a count of 1 and gives it to the
    /// hero's skill component (not as an orbit weapon).
    virtual void LearnPassive(std::string_view passiveId) = 0;
};

/// The running world's reward granting. The program connects the fight while one runs, and
/// connects the task models' granter (`TaskLinks::rewards`) to this service.
class RewardGranting : public engine::Service, public RewardGranter {
public:
    static RewardGranting& Current() { return engine::World::Current().Get<RewardGranting>(); }

    UpwardLink<FightRewardTarget> fight;

    /// Grants the reward table's row `rewardId` (nothing for an id without a row).
    void AddNewReward(int rewardId, int multiple) override;
};

namespace CommonFunction {

/// Grants one row with flights; a null row does nothing. `Key_1` opens three chest draws per
/// unit of the multiple instead of granting keys; `Skill` grants nothing here.
void AddNewReward(RewardData* data, float multiple);
/// Grants a kind and parameter (read as one integer) without flights or currency events:
/// gold (`add` extra), diamonds, one equipment piece, a passive in the running fight, one
/// relic. Every other kind is ignored.
void GetParamByRewardType(RewardType type, const std::string& param, int add, int multiple);

}  // namespace CommonFunction
}  // namespace game
