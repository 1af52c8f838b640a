#pragma once
/// The snapshot of a running level, saved so that an interrupted run can be resumed.
///
/// The fight writes one at each level start (the chapter mission at every level after the
/// tutorial, the endless mission at its start and at each new configuration):
///
///     GameProgressData snapshot;
///     snapshot.SaveData();
///     snapshot.Save();
///
/// and the lobby reads it back at its start with `ReadSaved`. The text is the engine's
/// field-name JSON of the record, its members in the order below, under the save key
/// "GameProgressData"; the empty text means that no run is saved. A resumed run restarts the
/// level that was running, with the hero as it was when that level began.
///
/// Lists join their entries with "|" (nothing before the first or after the last; an empty
/// list is ""); inside an entry "_" or ";" separates the parts.
#include <optional>
#include <string>

#include "engine/core/fields.h"
#include "profile/save/pref_kinds.h"

namespace game {

struct GameProgressData {
    /// 12 chapter run, 13 endless run.
    RoomType GameMode = RoomType::NONE;
    /// The hero's in-run level.
    int PlayerLevel = 0;
    /// Fill of the in-run experience bar, 0 to 1.
    float FightExpPercent = 0;
    /// Hero experience earned so far in the run.
    int GameExp = 0;
    /// Materials picked up: material id, "_" and the count, one entry per pickup.
    std::string Mats;
    /// Gold collected in the run.
    int Gold = 0;
    /// The passive table ids of the passives the hero holds.
    std::string PassiveSkill;
    /// Passives learned from the level-up choices: passive id, ";" and the count.
    std::string LearnSkill;
    int Health = 0;
    int MaxHealth = 0;
    /// Chapter run: the running level's id; endless run: the endless configuration's id.
    int LevelId = 0;
    /// The hero's equipment effects that work on kills: equipment type, effect type and
    /// trigger count joined by ";". Written and read back, never applied on resume.
    std::string Equip;
    /// Revives already used in the run.
    int ReviveCount = 0;
    /// Reward ids dropped so far.
    std::string SoloRewardStrs;

    void Fields(engine::FieldVisitor& v) {
        v("GameMode", GameMode)("PlayerLevel", PlayerLevel)("FightExpPercent", FightExpPercent)(
            "GameExp", GameExp)("Mats", Mats)("Gold", Gold)("PassiveSkill", PassiveSkill)(
            "LearnSkill", LearnSkill)("Health", Health)("MaxHealth", MaxHealth)("LevelId", LevelId)(
            "Equip", Equip)("ReviveCount", ReviveCount)("SoloRewardStrs", SoloRewardStrs);
    }

    /// Fills the record from the running fight, in this order. Without a fight the record
    /// keeps what it holds.
    void SaveData();
    /// The fight console's level, experience and gold; the hero's health; the mode, its level
    /// or endless configuration and its revives.
    void SetBaseData();
    /// The hero's passives that have a row in the passive table, by that row's id.
    void SetPassiveSkill();
    /// The fight interface's learned passives with their counts.
    void SetLearnSkill();
    /// The hero's equipment effects that work on kills; left as it is without a hero.
    void SetEquipEffect();
    /// The result panel's rewards, experience and materials.
    void SetExpAndRewardList();

    /// Stores the record's text under "GameProgressData".
    void Save() const;
    /// The saved run, or nothing when none is saved. A text that does not read as a snapshot is
    /// logged with its key and counts as no saved run; the key is left as it is.
    static std::optional<GameProgressData> ReadSaved();
};

}  // namespace game
