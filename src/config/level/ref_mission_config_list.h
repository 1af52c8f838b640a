#pragma once
/// The mission table: one row per mission (a step) of every level, and the count of a
/// chapter's gold-paying missions.
#include <string>
#include <string_view>

#include "config/ref_base.h"
#include "engine/core/fields.h"

namespace game {

/// The kinds of mission that the battle flow builds. Kinds 5 to 7 may stand in the table but
/// build nothing.
enum class MissionKind {
    /// The row is skipped.
    None = -1,
    ClearAll = 0,
    /// `MissionParam` "x|y|z".
    ReachPosition = 1,
    /// `MissionParam`: seconds.
    SurviveTime = 2,
    /// `MissionParam`: an amount of monster health.
    TakeDownHealth = 3,
    /// `MissionParam` "bossId|x:y:z"; boss id 0 draws one.
    Boss = 4,
    /// `MissionParam`: event ids joined by "|", one drawn.
    Event = 8,
};

struct MissionConfigData {
    /// chapter × 1000 + level × 10 + the mission's place in the level (1 to 10).
    int Id = 0;
    /// The `MissionKind` number.
    int MissonType = 0;
    std::string MissionParam;
    /// Monster group ids joined by "|" from which the waves come.
    std::string MonsterIds;
    /// Spawn range of the mission's monsters.
    int MaxRange = 0;
    /// Spawn timing of the waves: "min|max" seconds, blank for one monster a frame.
    std::string SpawnTime;

    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("MissonType", MissonType)("MissionParam", MissionParam)("MonsterIds", MonsterIds)(
            "MaxRange", MaxRange)("SpawnTime", SpawnTime);
    }
};

class RefMissionConfigList : public BaseRefDataSingleton<RefMissionConfigList, MissionConfigData> {
public:
    std::string_view AssetPath() const override { return "MissionConfig"; }

    MissionConfigData* Get(int Id) { return First(&MissionConfigData::Id, Id); }
    /// The number of the chapter's missions that pay gold: kinds 2 to 6, and kind 0 with
    /// monster groups. The battle flow splits the chapter's gold over them; 0 means no gold.
    int GetChapterGold(int chapter) const;

    void CheckRows(TableCheck& check) override;
};

}  // namespace game
