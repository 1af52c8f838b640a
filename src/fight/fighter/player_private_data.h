#pragma once
/// The plain record of one fighter: who it is, which side it fights on and its base stats
/// before any stat record is added. The fighter's controller owns it and links back to it;
/// the fighter registry stores it under `PlayerID`.
///
/// The record has no saved form: the fight fills every field in code (the modes for the hero,
/// the registry for monsters and ghosts).
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class CharacterBaseCtrl;
class JsonValue;

class PlayerPrivateData {
public:
    /// The hero's maximum health before the hero's own stats are applied.
    static constexpr int BaseHealth = 100;

    PlayerPrivateData() = default;
    /// A node gives exactly the defaults: it is not read.
    explicit PlayerPrivateData(const JsonValue& node);

    /// The controller that owns this record; set by the controller's `Init`.
    engine::Ref<CharacterBaseCtrl> BaseCtrl;
    std::string NickName;
    /// The fighter's id (`OwnerID`): the saved player id for the hero, the mode's running
    /// number for monsters and ghosts.
    std::string PlayerID;
    int ModelId = 0;
    /// Row id in the monster table; above 0 marks a table monster.
    int MonsterId = 0;
    float BaseRadius = 0.0f;
    /// Also the depth to which a removed body sinks.
    float ModelRadius = 0.0f;
    /// Side: hero 1, monsters 2, a ghost the side it was made for.
    int TeamID = 0;
    float MoveSpeed = 3.0f;
    int Level = 1;
    /// Gold paid when this fighter dies.
    int PlayerScore = 0;
    bool isRobot = false;
    bool isCreated = false;
    int Attack = 0;
    int Defense = 0;
    /// Fractions, not percentages.
    float Critical = 0.0f;
    float CriticalDmg = 0.0f;
    bool AutoSkillAI = false;
    int RoleId = 0;
    engine::Vec3 BuffOffset{0.0f, 0.0f, 0.0f};
    int playerMaxHealth = 0;
    int Shield = 0;
    /// Share of the run's experience bar paid when this fighter dies.
    float ExpPercent = 0.0f;
    std::vector<int> SkillIDList;
    std::vector<std::string> RuneSkillIDList;
    std::vector<int> passiveSkillIdList;
    /// Passive ids learned in this run, in learning order.
    std::vector<std::string> PassiveSkillList;
    /// Kills, deaths, assists.
    std::array<int, 3> ScoreArray{0, 0, 0};
    int wasKilledTime = 0;
    int ContinuousKill = 0;
    int heroPassiveSkillID = 0;
    int PassivePoint = 0;
    /// A text of one character or less selects the death effect of the fighter's element.
    std::string DeadFx;
    /// Extra learned counts of passives granted by equipment; made on first use.
    std::optional<std::map<std::string, int>> dicEquipEffect;

    /// No saved form: always null.
    std::nullptr_t ToJson() const { return nullptr; }

    /// Counts one more copy of a passive granted by equipment.
    void AddEquipPassiveSkill(const std::string& skillId);
    /// The granted count of a passive, which is then forgotten; 0 when there is none.
    int GetEquipPassiveSkill(const std::string& skillId);
    /// The granted count of a passive, left in place; 0 when there is none.
    int EquipPassiveSkillCount(const std::string& skillId) const;
    void OnReborn() { ContinuousKill = 0; }
    /// "name\t\t击杀:k\t死亡:d\t助攻:a".
    std::string ToString() const;
};

using PlayerPrivateDataPtr = std::shared_ptr<PlayerPrivateData>;

}  // namespace game
