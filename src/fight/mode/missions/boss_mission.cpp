/*
 * Runs the boss fight from the warning to the payout. `SubMissionStart` shows the warning and
 * sends the hero to the safe point, a timer then calls `SpawnBoss`, and a second timer calls
 * `EndShow`, which lets the boss fight. `PlayerDie` ends the step once the dying enemy is the last
 * one listed. The boss bar lives in a world service, so static helpers reach it and several steps
 * can share it. `SubMissionEnd` hands out rewards and gold before the base class closes the step.
 */
#include "fight/mode/missions/boss_mission.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "config/level/ref_level_list.h"
#include "config/monster/ref_monster_list.h"
#include "config/reward/ref_reward_list.h"
#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "fight/ai/ai_component.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/fight_drop_visuals.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/messages/fight_msg.h"
#include "fight/mode/fight_mode_state.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/records/skill_effect.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/timers/timer.h"
#include "ui/framework/common/common_geometry.h"
#include "ui/framework/text_components.h"

namespace game {

namespace {

/// The hero waits for the boss this far towards −x of the boss's position.
constexpr float kSafeDistance = 10.0f;

// Looked up in the current world on each call, so a step keeps no bar pointer of its own that
// could go stale.
BossBarSlot& Slot() { return engine::World::Current().Get<BossBarSlot>(); }

FightChapterResult* Result() {
    FightInterface* ui = FightPanels::Ui();
    return ui ? ui->ChapterResult() : nullptr;
}

}  // namespace

FightBossBar* SubMission_Boss::bossBar() {
    engine::GameObject* bar = BossBarObject();
    return bar ? bar->GetComponent<FightBossBar>() : nullptr;
}

engine::GameObject* SubMission_Boss::BossBarObject() { return Slot().bossBar.TryGet(); }

engine::Ref<engine::GameObject>& SubMission_Boss::Chest() { return Slot().Chest; }

void SubMission_Boss::Fields(engine::FieldVisitor& v) {
    SubMission::Fields(v);
    v("BossId", BossId);
}

void SubMission_Boss::Init(int bossId, engine::Vec3 pos, const std::string& monsterIds, float maxRange,
                           const std::string& spawnTime) {
    BossId = bossId;
    // An id without a row is logged and the setup goes on, so the step still gets its position and
    // wave; `SpawnBoss` looks the row up again and stops there if it is missing.
    try {
        if (BossId != 0) {
            RefMonsterList::Instance().SetExcludeModel(BossId);
        } else {
            BossId = RefMonsterList::Instance().GetRandomBoss2(true).ID;
        }
    } catch (const std::out_of_range& e) {
        engine::log::Error("首领{}不存在: {}", bossId, e.what());
    }
    // The safe point, the boss's ground point and `GetSpawnPoint` are all derived from this
    // position.
    Transform().SetPosition(pos);
    SetBasicConfig(monsterIds, maxRange, spawnTime);
}

void SubMission_Boss::SubMissionStart() {
    ShowWarnning = false;
    SubMission::SubMissionStart();
    // Must be set before the warning, which moves the hero there. A step at x = 25 gives a safe
    // point at x = 15, with y and z unchanged.
    _safePoint = Transform().Position() - engine::Vec3{kSafeDistance, 0, 0};
    ShowWarningUI(kWarningTime, kWarningMoveTime);
    // `_listening` keeps a second start from registering the handler twice, and it stays false
    // without a bus, so the release is skipped later.
    if (FightNotify* bus = ModeBus(); bus && !_listening) {
        FightBus<FightMsg::BossHpChange>::Listen(*bus,
                                                 Callback<int>::Bind<&SubMission_Boss::SetBossHp>(*this));
        _listening = true;
    }
}

// The hero's move and the warning timer run side by side, so `moveTm` should not exceed
// `warningTm` or the hero is still under way when the boss appears. The buttons go off here and
// come back in `EndShow`, which covers both the warning and the entrance.
void SubMission_Boss::ShowWarningUI(float warningTm, float moveTm) {
    if (FightConsole* hud = FightPanels::Console()) hud->ShowWarning(true, "");
    if (MgrMusic* music = MgrMusic::Instance())
        music->PlaySound({}, "Effect_Combat_Warning", 1, SoundType::Sound2D, 1);
    if (PlayerButtonEventReg* buttons = PlayerButtonEventReg::instance()) buttons->SetActive(false);
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance())
        engine::tween::Move(hero->Transform(), _safePoint, moveTm);
    Timer::AddTimer(warningTm, "warning")->OnCompleted(Callback<>::Bind<&SubMission_Boss::SpawnBoss>(*this));
}

void SubMission_Boss::SpawnBoss() {
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    FightConsole* hud = FightPanels::Console();
    // This runs from a timer, so the hero or the panel may have gone since the warning began.
    if (!hero || !hud || !hud->HasView()) return;
    hud->ShowWarning(false, "");
    const MonsterData* row = RefMonsterList::Instance().Get(BossId);
    RoomDataManager* room = RoomDataManager::instance();
    if (!row || !room) {
        engine::log::Error("首领{}不存在", BossId);
        return;
    }
    const engine::Vec3 ground = CommonFunction::GetGroundPoint(Transform().Position());
    // The boss is turned by the angle between its ground point and the safe point, where the hero
    // was sent, not by the hero's actual position.
    const float yaw = CommonFunction::GetAngle_360(ground, _safePoint);
    Boss = room->CreateMonster(*row, ground, {0, yaw, 0}, 0, true, MonsterGroupType::Normal);
    if (!Boss) return;
    // One coin per started 2000 health, at least one: 4500 health gives 2.25, rounded up to 3, and
    // 4000 gives 2. The cast to double keeps the fraction that `ceil` needs. The boss's own
    // maximum health counts here, even when its bar holds the sum of its parts.
    _addGold =
        std::max(1, static_cast<int>(std::ceil(static_cast<double>(Boss->MaxHealth) / kHealthPerGold)));
    OwnerID = Boss->OwnerID();
    _bossLastPos = Boss->Transform().Position();
    _bossAnimTime = BeginEntrance(*Boss, BossId);
    // From here on deaths can end the step; `PlayerDie` ignores that test while this is false.
    _haveSpawnBoss = true;
    // The timer's name is what `SubMissionEnd` and `OnDestroy` use to cancel it.
    Timer::AddTimer(_bossAnimTime, "boss")->OnCompleted(Callback<>::Bind<&SubMission_Boss::EndShow>(*this));

    // A monster of another character type gets no bar, but its entrance, gold and end rule are
    // already set up above.
    if (Boss->characterType != CharacterType::Boss) return;
    _bossMaxHp = PartsHealth(BossId).value_or(Boss->MaxHealth);
    PrepareBossBar(BossId, _bossMaxHp, static_cast<Element>(row->Attribute));
}

void SubMission_Boss::EndShow() {
    // The boss may be gone by now; `EndEntrance` accepts null, and the buttons come back either
    // way.
    EndEntrance(Boss.TryGet());
    if (PlayerButtonEventReg* buttons = PlayerButtonEventReg::instance()) buttons->SetActive(true);
}

float SubMission_Boss::BeginEntrance(PlayerCtrl& boss, int bossId) {
    if (AIComponent* ai = boss.AiComponent()) ai->SetPause(true);
    float showTime = 0;
    if (engine::Animator* animator = boss.Animator()) {
        // Read before `Play`, so this is the length of the state the animator was already in, not
        // that of "show". It sets how long the invincibility lasts and, through the return value,
        // when the entrance ends. Without an animator it stays 0.
        showTime = animator->CurrentStateInfo().length;
        animator->Play("show", 0);
    }
    // The buff's id is built from the boss id: boss 1203 gets "1203_5".
    const SkillEffectPtr invincible =
        SelfEffect(SkillEffectType::Invincible, showTime, std::to_string(bossId) + "_5");
    boss.RPC_BuffAdd(invincible->skillId, invincible);
    return showTime;
}

void SubMission_Boss::EndEntrance(PlayerCtrl* boss) {
    // With no boss the bar stays hidden too, as `PrepareBossBar` left it.
    if (!boss) return;
    if (AIComponent* ai = boss->AiComponent()) ai->SetPause(false);
    if (engine::GameObject* bar = BossBarObject()) bar->SetActive(true);
}

// A missing part is logged and also yields no value, so `SpawnBoss` falls back to the boss's own
// maximum health.
std::optional<int> SubMission_Boss::PartsHealth(int bossId) {
    try {
        if (RefMonsterList::Instance().isCombineBoss(bossId))
            return RefMonsterList::Instance().GetSubHpTotal(bossId);
    } catch (const std::out_of_range& e) {
        engine::log::Error("首领{}的部件不存在: {}", bossId, e.what());
    }
    return std::nullopt;
}

void SubMission_Boss::PrepareBossBar(int bossId, int maxHp, Element element) {
    BossBarSlot& slot = Slot();
    // An existing bar is reused and just set up again below for the new boss.
    if (!slot.bossBar) {
        if (const auto* source = engine::Resources::Current().Load<engine::Template>(kBossBarResource)) {
            if (engine::Ref<engine::GameObject> bar = source->Instantiate()) {
                bar->Transform().SetLocalPosition({});
                bar->Transform().SetLocalScale({1, 1, 1});
                // A canvas of its own, out of the fight canvas's collector: its title takes the
                // language's font here, as the offline panel's labels do.
                bar->GetOrAddComponent<UITextCollecter>().RefreshFont();
                // The slot is filled just when the component is present, so a later call can rely
                // on a stored bar.
                if (bar->GetComponent<FightBossBar>()) slot.bossBar = bar;
            }
        }
    }
    if (FightBossBar* bar = bossBar()) {
        bar->Init(bossId, maxHp, element);
        // `bossBar()` found its component through this same object, so it cannot be null here.
        BossBarObject()->SetActive(false);
    }
}

void SubMission_Boss::SetBossHp(int hp) {
    if (FightBossBar* bar = bossBar()) bar->SetValue(hp);
}

engine::Vec3 SubMission_Boss::GetSpawnPoint() { return Transform().Position(); }

void SubMission_Boss::Update() {
    // Remembered while the boss lives, so the reward icons have a starting point after it dies or
    // its object goes.
    if (Boss && !Boss->HasDead) _bossLastPos = Boss->Transform().Position();
}

engine::Vec3 SubMission_Boss::BossPosition() const {
    return Boss && !Boss->HasDead ? Boss->Transform().Position() : _bossLastPos;
}

// The dying enemy is still in the list, so a count of 1 means that it was the last. A boss with
// two minions gives 3 at the first death, 2 at the second and 1 at the third, which ends the step.
// Deaths on the hero's side are ignored.
void SubMission_Boss::PlayerDie(const std::string& playerId) {
    SubMission::PlayerDie(playerId);
    if (!_haveSpawnBoss || _missionState != MissionState::Start) return;
    const RoomDataManager* room = RoomDataManager::instance();
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    const CharacterBaseCtrl* dead = room ? room->GetPlayerCtrl(playerId) : nullptr;
    if (!dead || !hero || dead == hero || dead->SideID() == hero->SideID()) return;
    // Takes the exact place of death, which may be newer than the position from the last `Update`.
    if (playerId == OwnerID) _bossLastPos = dead->Transform().Position();
    if (room->GetEnemiesByTeamID(hero->SideID()).size() <= 1) SubMissionEnd();
}

void SubMission_Boss::SubMissionEnd() {
    // Keeps a repeated call from paying the rewards and gold twice.
    if (_missionState == MissionState::End) return;
    const int levelId = Mission() ? Mission()->LevelDt().Id : 0;
    const std::vector<int> rewards = RefLevelList::Instance().GetRewardBoss(levelId);
    FightChapterResult* result = Result();
    if (result) result->AddExpAndReward(0, rewards);
    const engine::Vec3 from = BossPosition();
    for (int rewardId : rewards) {
        const RewardData* reward = RefRewardList::Instance().Get(rewardId);
        if (!reward) continue;
        // The icons are just the visible part, since the result panel already has the rewards; a
        // parameter that does not parse costs one icon and the loop goes on.
        try {
            CommonFunction::FightSceneRewardTweenerItem(from, nullptr,
                                                        ValueParseTool::ToInt(reward->RewardParam));
        } catch (const std::exception& e) {
            engine::log::Error("奖励{}的参数无法解析: {}", rewardId, e.what());
        }
    }
    if (result) result->AddGold(_addGold);
    if (FightBossBar* bar = bossBar()) bar->Clear();
    // The release must name the same method and object as the `Listen` call in `SubMissionStart`.
    if (FightNotify* bus = ModeBus(); bus && _listening)
        FightBus<FightMsg::BossHpChange>::Release(*bus,
                                                  Callback<int>::Bind<&SubMission_Boss::SetBossHp>(*this));
    _listening = false;
    SubMission::SubMissionEnd();
    Timer::DelTimer("boss");
}

// Covers a step destroyed before it ended. After a normal end `_listening` is already false and
// nothing is released again.
void SubMission_Boss::OnDestroy() {
    Timer::DelTimer("boss");
    if (FightNotify* bus = ModeBus(); bus && _listening)
        FightBus<FightMsg::BossHpChange>::Release(*bus,
                                                  Callback<int>::Bind<&SubMission_Boss::SetBossHp>(*this));
    _listening = false;
}

}  // namespace game
