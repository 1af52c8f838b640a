#pragma once
/// What a fighter's death asks of the parts of the fight above the fighters: the current
/// level's drop rolls and its list of drops lying on the ground, the run's result lists, and
/// the trial-uses bar that a revive shows again. The level, the result panel and the bar
/// connect themselves; while nothing is connected no drop is rolled, nothing is recorded and
/// nothing is shown.
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"

namespace engine {
class GameObject;
}

namespace game {

/// The current level's drop rules.
class FightDropRolls {
public:
    virtual ~FightDropRolls() = default;
    /// The material roll of one monster death (after the tutorial, in the chapter run, within
    /// the level's and the chapter's caps).
    virtual bool GetMatDropBool() = 0;
    /// The equipment roll of one monster death.
    virtual bool GetEquipDropBool() = 0;
    /// Records a drop left lying on the ground.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps the handle
    virtual void AddDropToList(int /*rewardId*/, engine::Ref<engine::GameObject> /*dropGo*/) {}
};

/// The run's result lists.
class FightResultDrops {
public:
    virtual ~FightResultDrops() = default;
    /// A material drop as "<id>_1".
    virtual void AddMats(const std::string& mats) = 0;
    /// An equipment or relic drop by its reward id.
    virtual void AddEquipDrop(int rewardId) = 0;
};

/// The trial-uses bar of a lent weapon.
class FightTrialBar {
public:
    virtual ~FightTrialBar() = default;
    /// Shows the bar again after a revive when uses remain.
    virtual void CheckOnReborn() = 0;
};

class FightDamageLinks : public engine::Service {
public:
    static FightDamageLinks& Current() { return engine::World::Current().Get<FightDamageLinks>(); }

    UpwardLink<FightDropRolls> drops;
    UpwardLink<FightResultDrops> result;
    UpwardLink<FightTrialBar> trialBar;
};

}  // namespace game
