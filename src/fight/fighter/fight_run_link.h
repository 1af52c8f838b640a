#pragma once
/// The running fight as the fighters, their AI, the controls and the skills ask about it: the
/// running mode's state and bus, the current level's patrol points and door, the current step's
/// spawn points and endless growth, the boss bar and the 2D canvas. The fight scene's mode owner
/// connects itself when it starts and lets go when it ends; while nothing is connected (no fight
/// scene, in tests without one) no mode runs: the state is `None`, there is no bus, no level, no
/// boss bar and no canvas.
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "fight/messages/fight_msg.h"
#include "foundation/core/upward_link.h"

namespace game {

struct LevelData;

class FightRun {
public:
    virtual ~FightRun() = default;
    /// The running mode's state, `None` while no mode runs.
    virtual ModeState RunningModeState() const = 0;
    /// The running mode's bus, or null while no mode runs.
    virtual FightNotify* RunningModeBus() const = 0;
    /// Advances the running mode's render-queue counter (a model loading takes one number
    /// before and one after); nothing while no mode runs.
    virtual void AdvanceRenderQueue() = 0;
    /// Where the current level's patrol points stand, in their order; none without a level.
    virtual std::vector<engine::Vec3> FixedPointPositions() const = 0;
    /// Whether the current step is a gold rush; false without a step.
    virtual bool InGoldRushStep() const = 0;
    /// Takes the current step's next spawn point (it rolls the point and the step's next spawn
    /// time); the zero vector without a step or a point.
    virtual engine::Vec3 TakeStepSpawnPoint() = 0;
    /// The 2D canvas's rectangle in the world, or none without the canvas or its rectangle.
    virtual std::optional<engine::Rect> CanvasRect() const = 0;
    /// The current level's row, or null without a level.
    virtual const LevelData* CurrentLevel() const = 0;
    /// Where the current level's door stands; none without a level or a door.
    virtual std::optional<engine::Vec3> DoorPosition() const = 0;
    /// Whether the current step is an endless wave; false without a step.
    virtual bool InEndlessStep() const = 0;
    /// The health of a monster summoned in the current endless wave from `base`: the day's base
    /// health added, grown with the wave's level; `base` itself without an endless wave.
    virtual int EndlessSummonHp(int base) const = 0;
    /// The attack of the current endless wave's monsters; 0 without an endless wave.
    virtual int EndlessStepAttack() const = 0;
    /// The health left on the boss bar (a boss step's, or an endless wave's boss); none without
    /// the bar.
    virtual std::optional<int> BossBarHp() const = 0;
};

/// The running world's connection to the running fight, and what it answers without one.
class FightRunLink : public engine::Service {
public:
    static FightRunLink& Current() { return engine::World::Current().Get<FightRunLink>(); }
    /// The connected fight, or null.
    static FightRun* Run() {
        if (!engine::World::Exists()) return nullptr;
        const FightRunLink* links = engine::World::Current().Find<FightRunLink>();
        return links ? links->run.Get() : nullptr;
    }

    static ModeState State() {
        const FightRun* fight = Run();
        return fight ? fight->RunningModeState() : ModeState::None;
    }
    /// Whether the fight is under way (the mode is in `MissionStart`).
    static bool InMissionStart() { return State() == ModeState::MissionStart; }
    static FightNotify* Bus() {
        const FightRun* fight = Run();
        return fight ? fight->RunningModeBus() : nullptr;
    }
    static void AdvanceRenderQueue() {
        if (FightRun* fight = Run()) fight->AdvanceRenderQueue();
    }
    static std::vector<engine::Vec3> FixedPoints() {
        const FightRun* fight = Run();
        return fight ? fight->FixedPointPositions() : std::vector<engine::Vec3>{};
    }
    static bool InGoldRushStep() {
        const FightRun* fight = Run();
        return fight && fight->InGoldRushStep();
    }
    static engine::Vec3 TakeStepSpawnPoint() {
        FightRun* fight = Run();
        return fight ? fight->TakeStepSpawnPoint() : engine::Vec3{};
    }
    static std::optional<engine::Rect> CanvasRect() {
        const FightRun* fight = Run();
        return fight ? fight->CanvasRect() : std::nullopt;
    }
    static const LevelData* Level() {
        const FightRun* fight = Run();
        return fight ? fight->CurrentLevel() : nullptr;
    }
    static std::optional<engine::Vec3> DoorPosition() {
        const FightRun* fight = Run();
        return fight ? fight->DoorPosition() : std::nullopt;
    }
    static bool InEndlessStep() {
        const FightRun* fight = Run();
        return fight && fight->InEndlessStep();
    }
    static int EndlessSummonHp(int base) {
        const FightRun* fight = Run();
        return fight ? fight->EndlessSummonHp(base) : base;
    }
    static int EndlessStepAttack() {
        const FightRun* fight = Run();
        return fight ? fight->EndlessStepAttack() : 0;
    }
    static std::optional<int> BossBarHp() {
        const FightRun* fight = Run();
        return fight ? fight->BossBarHp() : std::nullopt;
    }

    UpwardLink<FightRun> run;
};

}  // namespace game
