#pragma once
/// What the run snapshot reads of the running fight: the fight console, the hero, the game mode
/// and its current mission, and the result panel's collections. The fight connects it while a
/// run is played; unconnected, a snapshot finds no fight and keeps its defaults. The learned
/// passives come from the fight interface's map that the passive tables read too
/// (`PassiveLinks::fight`).
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "foundation/core/upward_link.h"

namespace game {

/// The game mode that runs the fight.
enum class SnapshotMode { Other, Chapter, Endless };

/// A worn item's special effect (`EquipEffectTrigger`).
struct SnapshotEquipEffect {
    int EquipType = 0;
    /// `EquipEffectType`, 1 to 14.
    int Type = 0;
    int TriggerCount = 0;
};

class RunSnapshotSource {
public:
    virtual ~RunSnapshotSource() = default;

    // The fight console.
    /// The hero's in-run level (`levelBackup`).
    virtual int levelBackup() const = 0;
    /// The experience slider's value, 0 to 1.
    virtual float ExpSliderValue() const = 0;
    virtual int gold() const = 0;

    // The hero (`PlayerCtrl.LocalPlayerInstance`).
    virtual bool HasHero() const = 0;
    virtual int health() const = 0;
    virtual int MaxHealth() const = 0;
    /// The skill ids of the hero's passive skills, in the order the hero holds them.
    virtual std::vector<std::string> PassiveSkillIds() const = 0;
    /// The hero's equipment effect triggers, in the equipment component's order.
    virtual std::vector<SnapshotEquipEffect> EquipEffectTriggers() const = 0;

    // The game mode and its current mission.
    virtual SnapshotMode Mode() const = 0;
    /// The running level's id (chapter mode).
    virtual int levelId() const = 0;
    /// The current endless sub-mission's configuration id (endless mode).
    virtual int EndlessConfigId() const = 0;
    virtual int ReviveCount() const = 0;

    // The result panel.
    virtual std::vector<int> RewardList() const = 0;
    virtual int GetGameExp() const = 0;
    /// Material entries of id, "_" and count, joined by "|".
    virtual std::string Mats() const = 0;
};

/// The running world's connection to the fight for the snapshot.
class SnapshotLinks : public engine::Service {
public:
    static SnapshotLinks& Current() { return engine::World::Current().Get<SnapshotLinks>(); }

    UpwardLink<const RunSnapshotSource> fight;
};

}  // namespace game
