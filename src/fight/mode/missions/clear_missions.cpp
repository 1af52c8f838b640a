/*
 * Ends the clearing steps by testing once per second of play and again at deaths. `ClearAllRule`
 * lays this over a base step and asks for a spent budget (`TotalHp`) and no enemies, while the
 * remainder step compares the budget and the enemy health summed at the last death. Both do
 * nothing in `Update` unless the step is in its started state.
 */
#include "fight/mode/missions/clear_missions.h"

#include <cmath>

#include "engine/scene/world.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/guide_missions.h"
#include "fight/records/skill_effect.h"

namespace game {

namespace {

float Delta() { return engine::World::Current().Time().deltaTime; }

/// The remainder grows this much per level id.
constexpr double kRemainderPerLevel = 0.05;

}  // namespace

// --- Clear all ------------------------------------------------------------------------------

void SubMission_ClearAllMonster::Init(const std::string& monsterIds, float maxRange,
                                      const std::string& spawnTime) {
    SetBasicConfig(monsterIds, maxRange, spawnTime);
}

template <class Step>
void ClearAllRule<Step>::SubMissionStart() {
    // The base start comes first because `EndTest` ignores a step that is not started. A step with
    // no budget and no enemies can end right here.
    Step::SubMissionStart();
    EndTest();
}

template <class Step>
void ClearAllRule<Step>::Update() {
    if (this->_missionState != MissionState::Start) return;
    this->CheckTime();
    _time += Delta();
    if (_time >= 1.0f) {
        // Subtracting keeps the overshoot, so the tests do not drift: 1.02 leaves 0.02. After a
        // long frame of 2.5 seconds 1.5 remains, and the next frame tests again.
        _time -= 1.0f;
        EndTest();
    }
}

template <class Step>
void ClearAllRule<Step>::PlayerDie(const std::string& playerId) {
    Step::PlayerDie(playerId);
    if (this->TotalHp <= 0) {
        // Restarts the second, so the next periodic test comes a full second after this death.
        _time = 0;
        EndTest();
    }
}

template <class Step>
void ClearAllRule<Step>::EndTest() {
    if (this->_missionState != MissionState::Start) return;
    if (this->EnemiesOfHero() == 0 && this->TotalHp <= 0) this->SubMissionEnd();
}

// The template's bodies live in this source file, so a further base class needs its own line here
// or its users will not link.
template class ClearAllRule<SubMission>;
template class ClearAllRule<SubMission_GuideBase>;

void SubMission_ClearAllMonster::SubMissionEnd() {
    if (_missionState == MissionState::End) return;
    SubMission::SubMissionEnd();
    if (!IsGoldMission) return;
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance())
        hero->buffManager().RemoveBuffByType(SkillEffectType::Invincible);
}

// --- Clear to a remainder -------------------------------------------------------------------

void SubMission_ClearFixedMonster::Fields(engine::FieldVisitor& v) {
    SubMission::Fields(v);
    v("EndTotalHp", EndTotalHp);
}

void SubMission_ClearFixedMonster::Init(int remainHp, const std::string& monsterIds, float maxRange,
                                        const std::string& spawnTime) {
    const MissionManager* mission = Mission();
    const int levelId = mission ? mission->LevelDt().Id : 0;
    // Level id 1 leaves `remainHp` as it is; level id 11 with 200 gives (10 × 0.05 + 1) × 200 =
    // 300. Without a manager the id counts as 0 and the factor is 0.95.
    EndTotalHp = static_cast<int>(std::lround(((levelId - 1) * kRemainderPerLevel + 1) * remainHp));
    SetBasicConfig(monsterIds, maxRange, spawnTime);
}

void SubMission_ClearFixedMonster::SubMissionStart() { SubMission::SubMissionStart(); }

void SubMission_ClearFixedMonster::Update() {
    if (_missionState != MissionState::Start) return;
    CheckTime();
    _time += Delta();
    if (_time >= 1.0f) {
        _time -= 1.0f;
        if (Done()) SubMissionEnd();
    }
}

void SubMission_ClearFixedMonster::PlayerDie(const std::string& playerId) {
    SubMission::PlayerDie(playerId);
    int remaining = 0;
    if (const RoomDataManager* room = RoomDataManager::instance()) {
        if (const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance()) {
            for (const PlayerPrivateDataPtr& record : room->GetPlayersBySkillTarget(
                     hero->SideID(), hero->OwnerID(), SkillTargetEnum::Enemy, true)) {
                // The dying monster may still be listed, so it is left out of the sum by its id.
                if (!record || record->PlayerID == playerId) continue;
                if (const CharacterBaseCtrl* enemy = room->GetPlayerCtrl(record->PlayerID))
                    remaining += std::max(enemy->Health(), 0);
            }
        }
    }
    // Must be stored before `Done()`, which reads it.
    _curRemainHp = remaining;
    _time = 0;
    if (_missionState == MissionState::Start && Done()) SubMissionEnd();
}

void SubMission_ClearFixedMonster::SubMissionEnd() { SubMission::SubMissionEnd(); }

}  // namespace game
