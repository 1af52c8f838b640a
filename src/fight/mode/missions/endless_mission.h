#pragma once
/// The one step of the endless court: an endless wave loop. Each wave is a health budget drawn
/// from the endless table's row of the current difficulty level; clearing a wave raises the
/// level by one, pays the fixed endless gold and owes the player one passive choice; after level
/// `NewMaxLevel` the run is won. Monster health and attack grow with the level. The step writes
/// the run snapshot, so that an interrupted run resumes at its level, and applies again the
/// passives already chosen.
///
/// Only deaths of the hero's enemies count toward a wave (a summon or a ghost of the hero's side
/// expiring clears nothing), and a cleared wave arms its level-up once, however many deaths
/// follow in the wait. A run whose row is missing is logged and left: the step has nothing to
/// make waves from.
///
/// The boss wave (`SpawnBoss`) is part of the step, but no flow of the game starts it.
#include <string>

#include "config/endless/ref_endless_config_list.h"
#include "engine/core/ref.h"
#include "fight/mode/missions/sub_mission.h"

namespace engine {
class Transform;
}

namespace game {

class GameModeEndless;
struct GlobalParams;

class SubMission_Endless : public SubMission {
public:
    /// The last difficulty level; clearing it wins the run.
    static constexpr int NewMaxLevel = 20;
    /// Seconds of play before the first wave's warning.
    static constexpr float kFirstWarning = 0.5f;
    /// Wall-clock milliseconds from a wave's last kill to its level-up.
    static constexpr int kLevelUpDelayMs = 1000;
    /// The warning banner's text: the level ("{0}").
    static constexpr int kWarningText = 2155;
    /// Gold coins fly to the head-up counter in this many pieces.
    static constexpr float kGoldCoins = 20;
    /// The boss when the saved one has no row.
    static constexpr int kFallbackBoss = 57;

    void Fields(engine::FieldVisitor& v) override;

    void Init(const std::string& monsterIds, float maxRange, const std::string& spawnTime);
    /// The warning banner with the level in it; the hero's skill buttons stay silenced.
    void ShowWarningUI(float warningTm, float moveTm) override;
    /// A new run from "CurrentEcId", or the lobby's snapshot resumed; owed choices are offered.
    void SubMissionStart() override;
    /// A death other than the hero's: the last enemy of a spent wave arms the level-up.
    void PlayerDie(const std::string& playerId) override;
    /// One monster of the wave, with the level's health and attack.
    engine::Ref<PlayerCtrl> SpawnMonster(engine::Vec3 spawnPoint, int& hp) override;
    /// The base end; a gold step also lifts the hero's invincibility.
    void SubMissionEnd() override;

    /// The wave's boss at `BossSpawnTrans`: the saved one, else a random one, which is saved.
    void SpawnBoss();

    int DiffcultLevel() const { return _diffcultLevel; }
    const EndlessConfigData& EcData() const { return ecData; }
    int EcId() const { return _ecId; }
    bool NeedWarning() const { return needWarnning; }
    /// A cleared wave waits for its level-up.
    bool LevelUpPending() const { return _levelUpPending; }

    /// Health and attack of a monster whose drawn health is `cost` (the day's base health
    /// included), at the current level.
    int ScaledHp(int cost) const;
    int ScaledAttack() const;

    /// Where the boss of a boss wave rises.
    engine::Ref<engine::Transform> BossSpawnTrans;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    /// Takes row `id` as the run's row; false (logged, the run left) when it is missing.
    bool TakeRow(int id);
    /// The wave of the current level: its row, the snapshot, the budget and the monster group.
    void ConfigureWave();
    void LevelUp();
    void Win();
    /// Offers the choices owed, `count` of them (the passive panel pauses play).
    static void OfferChoices(int count);
    /// Gold from the world origin into the head-up counter and into the endless result.
    static void PayGold(int gold);
    /// Adds again the passives chosen earlier in the run.
    static void ApplyChosenPassives();
    static void SaveSnapshot();
    /// Leaves the run: the step has no row to make waves from.
    static void LeaveRun();
    static GameModeEndless* Mode();
    static const GlobalParams& Params();
    void OnBossHpChange(int hp);

    int _diffcultLevel = 0;
    int _ecId = 1;
    EndlessConfigData ecData;
    bool needWarnning = false;
    float warnCountDown = kFirstWarning;
    bool _levelUpPending = false;
    bool _listening = false;
    engine::Ref<PlayerCtrl> _boss;
};

}  // namespace game
