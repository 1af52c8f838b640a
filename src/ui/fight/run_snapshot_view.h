#pragma once
/// What the run snapshot reads of the running fight (`SnapshotLinks::fight`): the head-up
/// display's level, bar and gold, the hero, the game mode with its level or endless row and
/// revives, and the result panel's collections. The fight interface root connects it while
/// it lives.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "profile/snapshot/run_snapshot_source.h"

namespace game {

class RunSnapshotView : public engine::Tracked, public RunSnapshotSource {
public:
    int levelBackup() const override;
    float ExpSliderValue() const override;
    int gold() const override;

    bool HasHero() const override;
    int health() const override;
    int MaxHealth() const override;
    std::vector<std::string> PassiveSkillIds() const override;
    std::vector<SnapshotEquipEffect> EquipEffectTriggers() const override;

    SnapshotMode Mode() const override;
    int levelId() const override;
    int EndlessConfigId() const override;
    int ReviveCount() const override;

    std::vector<int> RewardList() const override;
    int GetGameExp() const override;
    std::string Mats() const override;
};

}  // namespace game
