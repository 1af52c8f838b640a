#pragma once
/// What the damage pipeline and a fighter's death ask of the parts of the fight above the
/// fighters: the current level (its defence reference, its chapter, its drop rolls and its
/// list of drops on the ground), the run's result lists, and the head-up display (the hero's
/// hearts, the trial-uses bar). The level's mission manager, the result panel and the display
/// connect themselves; while nothing is connected the level has no defence and rolls no drop,
/// nothing is recorded and nothing is shown.
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"

namespace engine {
class GameObject;
}

namespace game {

/// The current level.
class FightMission {
public:
    virtual ~FightMission() = default;
    /// The level's defence reference for the hero's damage reduction (`LevelData.Defence`).
    virtual int Defence() const = 0;
    /// The level's chapter (`LevelData.Chapter`).
    virtual int Chapter() const = 0;
    /// The material roll of one monster death (after the tutorial, in the chapter run, within
    /// the level's and the chapter's caps).
    virtual bool GetMatDropBool() = 0;
    /// The equipment roll of one monster death.
    virtual bool GetEquipDropBool() = 0;
    /// Records a drop left lying on the ground.
    virtual void AddDropToList(int /*rewardId*/, engine::Ref<engine::GameObject> /*dropGo*/) {}
};

/// The run's result lists.
class FightResult {
public:
    virtual ~FightResult() = default;
    /// A material drop as "<id>_1".
    virtual void AddMats(const std::string& mats) = 0;
    /// An equipment or relic drop by its reward id.
    virtual void AddEquipDrop(int rewardId) = 0;
};

/// The head-up display.
class FightHud {
public:
    virtual ~FightHud() = default;
    /// The hero's hearts show `hp`, flashing when it fell.
    virtual void SetRoleHp(int hp) = 0;
    /// The trial-uses bar shows again after a revive when uses remain.
    virtual void CheckOnReborn() {}
};

class FightDamageLinks : public engine::Service {
public:
    static FightDamageLinks& Current() { return engine::World::Current().Get<FightDamageLinks>(); }

    UpwardLink<FightMission> mission;
    UpwardLink<FightResult> result;
    UpwardLink<FightHud> hud;

    /// The level's defence reference; 0 without a level.
    int LevelDefence() const {
        const FightMission* level = mission.Get();
        return level ? level->Defence() : 0;
    }
    void SetRoleHp(int hp) const {
        if (FightHud* display = hud.Get()) display->SetRoleHp(hp);
    }
};

}  // namespace game
