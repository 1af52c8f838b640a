/*
 * Runs the skill triggers that bring new fighters into a fight: a trigger finds its caster or the
 * target's start point, picks a direction, looks for a spot clear of walls and has RoomDataManager
 * create the fighter there. Create is the plain route to the registry, CreateSummon adds the
 * endless-run scaling, and BeginRise and EndRise work as a pair around a rise. Some triggers do
 * their work in Start, others go on in Action frame by frame, and Summon also waits for an
 * animation event. Timers may outlive their trigger, so callbacks look their objects up again.
 * Each End returns at once if the trigger has ended, and otherwise reports through Finish.
 */
#include "fight/skill/triggers/summon_triggers.h"

#include <cmath>
#include <optional>
#include <utility>

#include "config/monster/ref_monster_list.h"
#include "engine/anim/animator.h"
#include "engine/nav/grid_graph.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_run_link.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/fighter/move_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/messages/fight_msg.h"
#include "fight/model/model_entity.h"
#include "fight/records/skill_effect.h"
#include "fight/records/skill_target.h"
#include "fight/skill/sub_skill.h"
#include "foundation/core/layer_manager.h"
#include "foundation/core/random_tool.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer.h"
#include "foundation/timers/timer_system.h"

namespace game::SkillTrigger {

namespace {

constexpr int kMaxMonstersOnField = 100;
constexpr int kMaxSequenceShot = 3;
constexpr float kFanDivisionAngle = 90.0f;
// Fraction of the row's health given to the boss's guard, before any endless scaling: a row with
// 5000 health gives 150.
constexpr float kGuardHpShare = 0.03f;
constexpr float kGhostHeight = 0.5f;
// Multiplies the elapsed seconds into the slide fraction in Division360's Action. It works
// together with kRingSlideTime, so changing one of them moves the point where the children stop.
constexpr float kRingSlideSpeed = 2.0f;
constexpr float kRingSlideTime = 0.4f;
constexpr int kSpeedBonusMs = 100;
constexpr int kDivisionDashMs = 200;
constexpr int kRiseFxMs = 3000;
constexpr float kRiseFxDepth = 0.5f;
constexpr float kParallelSpeed = 2.0f;
constexpr const char* kRiseFx = "KingMan_attack2_2";
constexpr const char* kGhostModel = "Panda_Corvel_Ghost";
// Used for minions let out by Summon and ParallelSummon. They are checked against plain walls
// alone, while the boss's guard, the zombie-style summons and the split children use the wider
// mask below.
constexpr uint32_t kWallMask = 1u << LayerManager::LAYER_WALL;
constexpr uint32_t kAllWallsMask = (1u << LayerManager::LAYER_AIRWALL) | (1u << LayerManager::LAYER_CAMWALL) |
                                   (1u << LayerManager::LAYER_WALL);

// The result can be null when the caster is gone, so callers test it before use.
CharacterBaseCtrl* CasterOf(const SubSkillBase& subSkill) { return subSkill.Ctrl().Live(); }

// `byHit` is sent on to the listeners of the sub-skill: the summoning triggers pass false, the
// ghost and the divisions pass true.
void Finish(SubSkillBase& subSkill, bool byHit) {
    FightBus<FightMsg::SkillFinish>::Send(subSkill.Notify(), byHit);
}

const MonsterData* Row(int id) { return RefMonsterList::Instance().Get(id); }

// Only the yaw counts, so the direction is level: 0 gives the world's forward, and a pitch in the
// caster's or the split's angles doesn't tilt the path of a fighter.
engine::Vec3 Turned(float yaw) {
    return engine::Quat::AngleAxis(yaw, engine::Vec3::Up()) * engine::Vec3::Forward();
}

engine::Ref<PlayerCtrl> Create(const MonsterData& row, engine::Vec3 point, engine::Vec3 euler, int hp,
                               bool calculateHp) {
    RoomDataManager* room = RoomDataManager::instance();
    // Without a room the result is an empty reference, the same as a failed creation for the
    // callers, which test the reference before touching the fighter.
    if (!room) return {};
    return room->CreateMonster(row, point, euler, hp, calculateHp, MonsterGroupType::Normal);
}

/// A summon, grown with the endless wave's level in an endless run: its health from
/// `endlessBase` (none: a random health of the row) plus the day's base health, and the level's
/// attack. Elsewhere it is created with `hp` and `calculateHp`.
engine::Ref<PlayerCtrl> CreateSummon(const MonsterData& row, engine::Vec3 point, engine::Vec3 euler,
                                     std::optional<int> endlessBase, int hp, bool calculateHp) {
    if (!FightRunLink::InEndlessStep()) return Create(row, point, euler, hp, calculateHp);
    // An explicit base keeps the health predictable. Without one, each call draws its own value
    // from the row's range, so two minions of the same id can differ.
    const int base = endlessBase.value_or(RandomTool::Range(row.Hp, row.TopHp));
    // The health is already worked out here, hence the false for `calculateHp`. The attack can be
    // set only after creation, because it is written to the fighter's own data.
    engine::Ref<PlayerCtrl> monster = Create(row, point, euler, FightRunLink::EndlessSummonHp(base), false);
    if (monster) monster->ppData->Attack = FightRunLink::EndlessStepAttack();
    return monster;
}

void PlaySummonAnimation(CharacterBaseCtrl* caster, int value) {
    if (!caster) return;
    if (ModelEntity* model = caster->modelEntity()) model->PlaySkill(value);
}

engine::Vec3 ShootPoint(CharacterBaseCtrl& caster) {
    const engine::Transform* point = caster.TranShootStartPoint();
    // A model without a shoot point still summons, from the caster's own position.
    return point ? point->Position() : caster.SelfTrans().Position();
}

/// Adds a speed record to the monster and takes it off `ms` later.
void SpeedBurst(PlayerCtrl& monster, float speedPer, int ms, bool needTimeScale) {
    auto speed = std::make_shared<BufferAddition>();
    // One shared record is both added and captured by the timer, so the removal names exactly the
    // record that was added and leaves other speed changes on the monster alone.
    speed->PlayerSpeedPer = speedPer;
    monster.TotalAddition().AddProperty(speed);
    // The callback keeps a reference and not the bare pointer, since the monster may be destroyed
    // before the time is up. Then there is nothing left to take off.
    engine::Ref<PlayerCtrl> held = &monster;
    TimerSystem::Inst().AddModeTimer(ms, Callback<>::From([held, speed] {
                                         if (PlayerCtrl* live = held.TryGet())
                                             live->TotalAddition().RemoveProperty(speed, true);
                                     }),
                                     needTimeScale);
}

/// Pauses the AI, hides the bar and makes the monster invincible while it rises.
void BeginRise(PlayerCtrl& monster, float seconds) {
    // Starts a state that EndRise has to undo: whoever calls this must also schedule EndRise with
    // the same length, or the monster stays paused and without a bar.
    if (FighterAI* ai = monster.Ai()) ai->SetPause(true);
    // Only the bar: the registry's own bar switch also marks the fighter dead.
    if (HpItemBase* bar = monster.Hp()) bar->Active(false);
    // The buff id joins the monster's id and the effect's type number, with an underscore between.
    // The effect gets the length of the rise, and EndRise doesn't remove it by hand.
    const std::string id =
        std::to_string(monster.ppData->MonsterId) + "_" + TypeNumber(SkillEffectType::Invincible);
    monster.RPC_BuffAdd(id, SelfEffect(SkillEffectType::Invincible, seconds, id));
    if (GamePool* pool = GamePool::instance()) {
        engine::Ref<engine::GameObject> fx = pool->GetGO(kRiseFx, true, PoolType::Effect);
        if (fx) {
            // The effect is put half a unit below the monster's position. It isn't attached to the
            // monster, so it stays in place if the monster goes.
            fx->Transform().SetPosition(monster.SelfTrans().Position() -
                                        engine::Vec3{0.0f, kRiseFxDepth, 0.0f});
            // The effect goes back to the pool after a fixed 3 seconds, whatever the length of the
            // rise. The pool is fetched again and the effect tested, because either may be gone by
            // then.
            TimerSystem::Inst().AddModeTimer(kRiseFxMs, Callback<>::From([fx] {
                                                 GamePool* owner = GamePool::instance();
                                                 if (owner && fx)
                                                     owner->RecycleGO(fx->Name(), &fx->Transform());
                                             }),
                                             false);
        }
    }
}

/// The end of the rise; a monster destroyed meanwhile is skipped.
void EndRise(const engine::Ref<PlayerCtrl>& held) {
    PlayerCtrl* monster = held.TryGet();
    if (!monster) return;
    if (FighterAI* ai = monster->Ai()) ai->SetPause(false);
    if (HpItemBase* bar = monster->Hp()) bar->Active(true);
}

/// Where a split child set out from the death point `s` along `dir` comes to rest: wall-safe
/// against every kind of wall that closes a field (the air wall at its edge too), and never
/// through a wall that the death point stands in, which a ray from inside does not meet: a
/// line cast back from the end point does, and the child then stays where its parent died.
engine::Vec3 SplitEnd(engine::Vec3 s, engine::Vec3 dir, float reach, float radius, float freeDistance) {
    const engine::Vec3 end = SkillTools::GetWallSafePoint(s, dir, reach, radius, freeDistance, kAllWallsMask);
    engine::RaycastHit back;
    if (engine::PhysicsWorld::Of(engine::World::Current()).Linecast(end, s, back, kAllWallsMask)) return s;
    return end;
}

float CurrentStateLength(const PlayerCtrl& monster) {
    const engine::Animator* animator = monster.Animator();
    // Without an animator the length is 0, so a rise timed by it is over almost at once. The
    // length is that of whichever state is playing at the moment of the call.
    return animator ? animator->CurrentStateInfo().length : 0.0f;
}

}  // namespace

// Spreads the yaws evenly and symmetrically round the base, strictly inside plus or minus `angle`.
// A count of zero or less gives an empty list, and a single child goes straight along the base.
std::vector<float> FanYaws(float baseYaw, float angle, int count) {
    std::vector<float> yaws;
    if (count <= 0) return yaws;
    float first = baseYaw;
    float step = 0.0f;
    if (count == 1) {
        step = 0.0f;
    } else if (count % 2 == 1) {
        // An odd count has a child on the base yaw itself. With an angle of 90 and 3 children the
        // step is 90 / 2 = 45, giving -45, 0 and 45; with 5 it is 90 / 3 = 30, giving -60 to 60.
        step = angle / (static_cast<float>(count + 1) / 2.0f);
        first = baseYaw - (angle - step);
    } else {
        // An even count leaves the base yaw free and puts the innermost pair half a step to either
        // side. With an angle of 90 and 4 children, half is 22.5 and the step 45, giving -67.5,
        // -22.5, 22.5 and 67.5.
        const float half = angle / static_cast<float>(count);
        step = 2.0f * half;
        first = baseYaw - (angle - half);
    }
    for (int i = 0; i < count; ++i) yaws.push_back(first + step * static_cast<float>(i));
    return yaws;
}

// --- Summon --------------------------------------------------------------------------------

SkillTrigger_Summon::SkillTrigger_Summon(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                         const cast::Summon& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      summoned(params.summoned),
      interval(params.interval),
      _shotType(params.type),
      _summonAngle(params.summonAngle),
      _speedPercent(params.speedPercent) {
    const std::string ownerId = subSkill.Ctrl().IsNull() ? std::string() : subSkill.Ctrl()->OwnerID();
    // The key is made of the owner, the sub-skill and this trigger's index, so a later cast of the
    // same skill by the same owner finds the shot counter that the earlier one left.
    triggerKey = ownerId + subSkill.SubSkillId() + std::to_string(_index);
}

// The bus holds a callback bound to this object, so it has to be released even when the trigger is
// destroyed without End having run.
SkillTrigger_Summon::~SkillTrigger_Summon() { Unsubscribe(); }

void SkillTrigger_Summon::Start() {
    SkillTriggerBase::Start();
    ctrl = CasterOf(SubSkill());
    RoomDataManager* room = RoomDataManager::instance();
    // The comparison is strict: with exactly 100 enemies the cast still goes ahead, with 101 it
    // ends here. The limit is checked once per cast, so a cast of several minions can go past it.
    if (!ctrl || !room || room->GetEnemiesByTeamID(1).size() > static_cast<size_t>(kMaxMonstersOnField)) {
        End();
        return;
    }
    _count = 0;
    if (MoveComponent* move = ctrl->moveComponent()) move->Stop();
    FaceTarget();
    if (auto* triggers = SkillTriggerManager::Instance()) {
        // A fixed shot type is stored as it is. Sequence instead moves the stored number on by one
        // and turns it into the type for this cast, so successive casts go Arcs (1), Straight (2),
        // MultTrack (3) and then Arcs again.
        if (_shotType != ShotType::Sequence) {
            triggers->SetTriggerData(triggerKey, static_cast<int>(_shotType));
        } else {
            int next = triggers->GetTriggerData<int>(triggerKey) + 1;
            // Wraps to 1 and not to 0, because 0 is Sequence itself and not a way of shooting.
            if (next > kMaxSequenceShot) next = 1;
            triggers->SetTriggerData(triggerKey, next);
            _shotType = static_cast<ShotType>(next);
        }
    }
    // Remembers whose notifier was subscribed to, so that Unsubscribe releases the callback from
    // the same one.
    _listening = ctrl;
    FightBus<AnimationEvent::UseSkill>::Listen(
        ctrl->Notify(), Callback<const std::string&>::Bind<&SkillTrigger_Summon::OnAnimationEvent>(*this));
}

void SkillTrigger_Summon::FaceTarget() {
    CharacterBaseCtrl* caster = ctrl.TryGet();
    RoomDataManager* room = RoomDataManager::instance();
    const SkillTargetPtr& target = SubSkill().SkillTarget();
    if (!caster || !room || !target) return;
    // The target is looked up by id each time, so a target that has left the room just leaves the
    // caster's rotation as it was.
    if (CharacterBaseCtrl* fighter = room->GetPlayerCtrl(target->TargetId)) {
        const engine::Vec3 dir =
            SkillTools::XZDir(caster->SelfTrans().Position(), fighter->SelfTrans().Position());
        // When both stand on the same spot seen from above, the direction is zero and holds no
        // heading, so the rotation is kept.
        if (dir.SqrMagnitude() > 0.0f) caster->SelfTrans().SetRotation(engine::Quat::LookRotation(dir));
    }
}

void SkillTrigger_Summon::Action() {
    // A caster gone mid-cast plays no more summons.
    if (!ctrl) {
        End();
        return;
    }
    // The wait starts at 0, so the first Action plays the summon animation at once. The minion
    // itself comes with the animation event, which is also what raises `_count`; Action only plays
    // the animation again after each wait, and ends the trigger when a wait runs out with the
    // whole list used up.
    if (_interval <= 0.0f) {
        if (_count >= static_cast<int>(summoned.size())) {
            End();
            return;
        }
        _interval = interval;
        PlaySummonAnimation(ctrl.TryGet(), 1);
    } else {
        _interval -= engine::World::Current().Time().deltaTime;
        // A tracking caster turns to its target in every frame of the wait, and once more just
        // before the minion is let out.
        if (_shotType == ShotType::MultTrack) FaceTarget();
    }
}

void SkillTrigger_Summon::OnAnimationEvent(const std::string& name) {
    // An event that still arrives after the end must not let out another minion.
    if (name == "Summon" && !IsEnded()) SummonAction();
}

void SkillTrigger_Summon::SummonAction() {
    CharacterBaseCtrl* caster = ctrl.TryGet();
    if (!caster) return;
    if (_shotType == ShotType::Arcs) {
        const engine::Vec3 euler = caster->SelfTrans().EulerAngles();
        // The fan is centred on the caster's current yaw and has one place per listed id. An id
        // without a row leaves its place empty, and the others don't close up.
        const std::vector<float> yaws = FanYaws(euler.y, _summonAngle, static_cast<int>(summoned.size()));
        // The whole list goes out on one event. Afterwards `_count` equals the list's size, so
        // Action ends the trigger when the current wait runs out.
        _count = 0;
        for (size_t i = 0; i < summoned.size(); ++i) {
            SummonChild(_count, ShootPoint(*caster), {euler.x, yaws[i], euler.z});
            ++_count;
        }
    } else {
        if (_shotType == ShotType::MultTrack) FaceTarget();
        // One minion per event, straight ahead of the caster. `_count` moves on even if nothing
        // could be created, so a bad id can't hold up the rest of the list.
        SummonChild(_count, ShootPoint(*caster), caster->SelfTrans().EulerAngles());
        ++_count;
    }
    // Sets the animation value back to 0. The caster is looked up again here, since it may have
    // gone while the minions were created.
    PlaySummonAnimation(ctrl.TryGet(), 0);
}

void SkillTrigger_Summon::SummonChild(int k, engine::Vec3 center, engine::Vec3 euler) {
    CharacterBaseCtrl* caster = ctrl.TryGet();
    // An event that comes after the last minion but before the wait runs out brings an index past
    // the list, which is dropped here.
    if (!caster || k < 0 || k >= static_cast<int>(summoned.size())) return;
    const MonsterData* row = Row(summoned[static_cast<size_t>(k)]);
    if (!row) return;
    // The last distance is the sum of both radii, the minion's and the caster's: with 0.5 and 1.0
    // it is 1.5.
    const engine::Vec3 point =
        SkillTools::GetWallSafePoint(center, Turned(euler.y), row->Radius, row->Radius,
                                     row->Radius + caster->ppData->ModelRadius, kWallMask);
    // No fixed base is given, so in an endless run the health is drawn from the row's range.
    // Elsewhere 0 is passed with `calculateHp` set.
    engine::Ref<PlayerCtrl> monster = CreateSummon(*row, point, euler, std::nullopt, 0, true);
    if (monster && _speedPercent > 0.0f) SpeedBurst(*monster, _speedPercent, kSpeedBonusMs, true);
}

void SkillTrigger_Summon::Unsubscribe() {
    if (CharacterBaseCtrl* caster = _listening.TryGet()) {
        FightBus<AnimationEvent::UseSkill>::Release(
            caster->Notify(),
            Callback<const std::string&>::Bind<&SkillTrigger_Summon::OnAnimationEvent>(*this));
    }
    // Clearing the reference makes a second call harmless, as when the destructor runs after End.
    _listening = nullptr;
}

void SkillTrigger_Summon::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    PlaySummonAnimation(ctrl.TryGet(), 0);
    Unsubscribe();
    Finish(SubSkill(), false);
}

// --- Summon4Boss ---------------------------------------------------------------------------

SkillTrigger_Summon4Boss::SkillTrigger_Summon4Boss(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                   const cast::Summon4Boss& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)), summonedID(params.summoned) {}

void SkillTrigger_Summon4Boss::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    const MonsterData* row = Row(summonedID);
    if (!caster || !row) return;
    const engine::Vec3 euler = caster->SelfTrans().EulerAngles();
    const engine::Vec3 point =
        SkillTools::GetWallSafePoint(ShootPoint(*caster), Turned(euler.y), row->Radius, row->Radius,
                                     row->Radius + caster->ppData->ModelRadius, kAllWallsMask);
    // Rounded to the nearest whole number. The result serves twice: as the base that an endless
    // run scales up, and as the health passed on elsewhere.
    const int hp = static_cast<int>(std::lround(static_cast<float>(row->Hp) * kGuardHpShare));
    engine::Ref<PlayerCtrl> monster = CreateSummon(*row, point, euler, hp, hp, true);
    if (!monster) return;
    FightBus<FightMsg::DoSummon>::Send(caster->Notify(), monster->OwnerID(), std::to_string(row->ID));
    // Tested a second time because the listeners of the message just sent run in between and may
    // have removed the guard.
    if (!monster) return;
    const float t = CurrentStateLength(*monster);
    BeginRise(*monster, t);
    const std::shared_ptr<Timer> timer = Timer::AddTimer(t, "Summon4Boss");
    // The callback captures the guard and not the trigger, so it still works once the trigger is
    // gone. The hero's controls are switched on even if the guard was destroyed during its rise.
    timer->OnCompleted(Callback<>::From([monster] {
        EndRise(monster);
        if (HeroControls* buttons = HeroControlsLink::Current()) buttons->SetActive(true);
    }));
}

void SkillTrigger_Summon4Boss::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    Finish(SubSkill(), false);
}

// --- SummonMonster -------------------------------------------------------------------------

SkillTrigger_SummonMonster::SkillTrigger_SummonMonster(int index, SubSkillBase& subSkill,
                                                       ConditionPtr condition,
                                                       const cast::SummonMonster& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      summonedID(params.summoned),
      skillTime(params.skillTime) {}

void SkillTrigger_SummonMonster::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    if (!caster) return;
    Summon(ShootPoint(*caster), caster->SelfTrans().EulerAngles());
    if (skillTime > 0.0f) {
        const int ms = static_cast<int>(skillTime * 1000.0f);
        // The timer must not keep the trigger alive or touch a destroyed one, hence the weak
        // pointer. It can only be locked if the trigger is owned by a shared pointer. The default
        // `skillTime` of 1.0 gives 1000 ms.
        std::weak_ptr<SkillTrigger_SummonMonster> weak = weak_from_this();
        TimerSystem::Inst().AddModeTimer(ms, Callback<>::From([weak] {
                                             if (const auto self = weak.lock()) self->End();
                                         }),
                                         false);
    }
}

void SkillTrigger_SummonMonster::Summon(engine::Vec3 center, engine::Vec3 euler) {
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    const MonsterData* row = Row(summonedID);
    if (!caster || !row) return;
    const int count = summonedID == 1 ? 2 : 1;
    const engine::Navigation* nav = engine::World::Current().Find<engine::Navigation>();
    for (int i = 0; i < count; ++i) {
        // Each minion draws its own direction and distance, so the two of id 1 usually rise apart.
        // They face the way the caster does, not outwards.
        const float yaw = static_cast<float>(RandomTool::Range(0, 360));
        const engine::Vec3 d = Turned(yaw);
        const float reach = row->Radius + caster->ppData->ModelRadius;
        // The distance is measured between the bodies: both radii come first, then the random gap.
        // With radii of 0.5 and 1.0 and a gap of 3, the point lies 4.5 from the centre.
        engine::Vec3 p = center + d * (reach + static_cast<float>(RandomTool::Range(2, 6)));
        const engine::GridNode node = nav ? nav->Grid().NearestNode(p) : engine::GridNode{};
        // A walkable node replaces the random point, so the minion starts on the navigation grid.
        // Otherwise the point is kept, unless the ray meets a wall on the way.
        if (node.walkable) {
            p = node.position;
        } else {
            engine::RaycastHit hit;
            if (engine::PhysicsWorld::Of(engine::World::Current())
                    .Raycast(center, d, hit, reach + 4.0f, kAllWallsMask)) {
                // Steps back from the wall by the minion's radius, along the line it was sent out
                // on.
                p = hit.point - d * row->Radius;
            }
        }
        // The row's plain health is the base in an endless run too, so these minions don't get a
        // random health as those of Summon do.
        engine::Ref<PlayerCtrl> monster = CreateSummon(*row, p, euler, row->Hp, row->Hp, true);
        if (!monster) continue;
        float t = CurrentStateLength(*monster);
        const char* state = nullptr;
        // These ids have a spawn animation that is started by name, with a fixed length to go with
        // it. For other ids the rise lasts as long as the state playing after creation.
        if (summonedID == 44 || summonedID == 48) {
            state = "Jorvek_spawn";
            t = 2.0f;
        } else if (summonedID == 1) {
            state = "Zombie_spawn";
            t = 2.5f;
        }
        if (state) {
            if (engine::Animator* animator = monster->Animator()) animator->Play(state, 0.0f);
        }
        BeginRise(*monster, t);
        // The rise time is used for both halves: 2.5 seconds for id 1 becomes a 2500 ms timer. The
        // callback holds the monster alone and doesn't need the trigger.
        TimerSystem::Inst().AddModeTimer(static_cast<int>(t * 1000.0f),
                                         Callback<>::From([monster] { EndRise(monster); }), false);
    }
}

void SkillTrigger_SummonMonster::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    Finish(SubSkill(), false);
}

// --- ParallelSummon ------------------------------------------------------------------------

SkillTrigger_ParallelSummon::SkillTrigger_ParallelSummon(int index, SubSkillBase& subSkill,
                                                         ConditionPtr condition,
                                                         const cast::ParallelSummon& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      summoned(params.summoned),
      interval(params.interval),
      _offset(params.offset) {}

void SkillTrigger_ParallelSummon::Start() {
    SkillTriggerBase::Start();
    _count = 0;
    ctrl = CasterOf(SubSkill());
    if (!ctrl) return;
    if (MoveComponent* move = ctrl->moveComponent()) move->Stop();
    // The whole list is let out in this one call, so `_count` reaches the list's size here and the
    // next Action ends the trigger.
    for (size_t i = 0; i < summoned.size(); ++i) {
        SummonChild(_count);
        ++_count;
    }
}

void SkillTrigger_ParallelSummon::SummonChild(int k) {
    CharacterBaseCtrl* caster = ctrl.TryGet();
    if (!caster || k >= static_cast<int>(summoned.size())) return;
    const MonsterData* row = Row(summoned[static_cast<size_t>(k)]);
    if (!row) return;
    const engine::Transform* shoot = caster->TranShootStartPoint();
    // Place and direction come from the shoot point when there is one, while the minion's rotation
    // is taken from the caster's own transform.
    const engine::Transform& from = shoot ? *shoot : caster->SelfTrans();
    // Even places use the offset as given, odd ones its opposite. With the default offset, minion
    // 0 starts at 1.2 on the local x axis and minion 1 at -1.2; minion 2 starts from the same
    // point as minion 0.
    const float sign = k % 2 == 1 ? -1.0f : 1.0f;
    const engine::Vec3 origin = from.TransformPoint(_offset * sign);
    const engine::Vec3 d = from.Forward();
    const engine::Vec3 point =
        SkillTools::GetWallSafePoint(origin, d, row->Radius, row->Radius, 0.0f, kWallMask);
    engine::Ref<PlayerCtrl> monster =
        CreateSummon(*row, point, caster->SelfTrans().EulerAngles(), std::nullopt, 0, true);
    if (monster) SpeedBurst(*monster, kParallelSpeed, kSpeedBonusMs, false);
}

void SkillTrigger_ParallelSummon::Action() {
    if (_count >= static_cast<int>(summoned.size())) End();
}

void SkillTrigger_ParallelSummon::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    PlaySummonAnimation(ctrl.TryGet(), 0);
    Finish(SubSkill(), false);
}

// --- CreateGhost ---------------------------------------------------------------------------

SkillTrigger_CreateGhost::SkillTrigger_CreateGhost(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                   const cast::CreateGhost& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _side(params.side),
      _skills(params.skills),
      _aiIds(params.aiIds),
      _deadFx(params.deadFx),
      _destroyTime(params.destroyTime) {}

void SkillTrigger_CreateGhost::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = CasterOf(SubSkill());
    RoomDataManager* room = RoomDataManager::instance();
    if (!caster || !room) return;
    // The ghost has no row in the monster table, so one is filled in here. It takes the caster's
    // attack as it is at this moment, so later changes to the caster's attack don't reach this
    // row.
    MonsterData row;
    row.Attack = caster->Attack();
    row.Skills = _skills;
    row.AIIds = _aiIds;
    row.Model = kGhostModel;
    row.DeadFx = _deadFx;
    // The ghost's controller reads its row for its whole life, which may outlast this trigger:
    // the row is kept with the run's trigger data.
    auto kept = std::make_shared<const MonsterData>(std::move(row));
    if (auto* triggers = SkillTriggerManager::Instance())
        triggers->SetTriggerData("GhostRow" + TriggerId(), kept);
    engine::Ref<PlayerCtrl> ghost = room->CreateGhost(
        _side, *kept, caster->SelfTrans().Position() + engine::Vec3{0.0f, kGhostHeight, 0.0f},
        caster->SelfTrans().EulerAngles());
    if (!ghost) return;
    // Kept so that End can find the ghost again. If none was created, Action still counts the time
    // and End finds nothing to kill.
    _ctrl = ghost.TryGet();
    ghost->SkillEffectSelfCheck({SelfEffect(SkillEffectType::Invincible, _destroyTime, "")});
}

void SkillTrigger_CreateGhost::Action() {
    _time += engine::World::Current().Time().deltaTime;
    // Exactly -1 means no time limit, and the ghost then stays until End is called from elsewhere.
    // A time of 0 or another negative value ends the trigger on the first Action.
    if (_destroyTime != -1.0f && _time >= _destroyTime) End();
}

void SkillTrigger_CreateGhost::End() {
    if (IsEnded()) return;
    // Only a living ghost is killed: one that died already has had its death.
    if (CharacterBaseCtrl* ghost = _ctrl.TryGet(); ghost && !ghost->HasDead) {
        // The invincibility is taken off before the death, since End can also come before the
        // ghost's time is up.
        ghost->buffManager().RemoveBuffByType(SkillEffectType::Invincible);
        ghost->OnDeath("");
    }
    SkillTriggerBase::End();
    Finish(SubSkill(), true);
}

// --- Division ------------------------------------------------------------------------------

SkillTrigger_Division::SkillTrigger_Division(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                             const cast::Division& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      childs(params.param),
      _divisionSpeed(params.divisionSpeed) {}

void SkillTrigger_Division::Start() {
    // All the work is done within Start, which then ends the trigger whether or not children were
    // made. What remains, the speed-up, is left to a timer.
    SkillTriggerBase::Start();
    const SkillTargetPtr& target = SubSkill().SkillTarget();
    if (!childs.empty() && target) {
        if (_divisionSpeed > 0.0f) {
            // One record is shared by all children of this split, so the timer needs a single
            // property to take it off each of them.
            _property = std::make_shared<BufferAddition>();
            _property->PlayerSpeedPer = _divisionSpeed;
        }
        const engine::Vec3 s = target->StartPos;
        const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
        // Without a local hero the line of sight has no length and the fan is laid out round a yaw
        // of 0.
        const engine::Vec3 from = hero ? hero->SelfTrans().Position() : s;
        const engine::Vec3 look = s - from;
        // Looking from the hero to the death point gives the direction away from the hero, which
        // becomes the middle of the fan. A zero vector has no rotation and is replaced by zero
        // angles.
        const engine::Vec3 base =
            look.SqrMagnitude() > 0.0f ? engine::Quat::LookRotation(look).EulerAngles() : engine::Vec3{};
        const std::vector<float> yaws = FanYaws(base.y, kFanDivisionAngle, static_cast<int>(childs.size()));
        for (size_t i = 0; i < childs.size(); ++i) {
            const MonsterData* row = Row(childs[i]);
            if (!row) continue;
            const engine::Vec3 point = SplitEnd(s, Turned(yaws[i]), row->Radius, row->Radius, row->Radius);
            // Uses Create directly, so the endless scaling of CreateSummon isn't applied to these
            // children.
            engine::Ref<PlayerCtrl> child = Create(*row, point, {base.x, yaws[i], base.z}, 0, true);
            if (!child || !_property) continue;
            child->TotalAddition().AddProperty(_property);
            _list.emplace_back(child.TryGet());
        }
        if (_property) {
            // Copies are captured instead of members, because the trigger ends right after this
            // and may be gone when the 200 ms are over.
            const auto list = _list;
            const BufferAdditionPtr property = _property;
            TimerSystem::Inst().AddModeTimer(kDivisionDashMs, Callback<>::From([list, property] {
                                                 for (const auto& child : list) {
                                                     if (CharacterBaseCtrl* live = child.TryGet()) {
                                                         live->TotalAddition().RemoveProperty(property, true);
                                                     }
                                                 }
                                             }),
                                             false);
        }
    }
    End();
}

void SkillTrigger_Division::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    Finish(SubSkill(), true);
}

// --- Division360 ---------------------------------------------------------------------------

SkillTrigger_Division360::SkillTrigger_Division360(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                   const cast::Division360& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      childs(params.param),
      _spawnRadius(params.spawnRadius) {}

engine::Ref<PlayerCtrl> SkillTrigger_Division360::CreateChild(const MonsterData& row, engine::Vec3 point,
                                                              engine::Vec3 euler) {
    // The row's health is the fixed base in an endless run. Elsewhere 0 is passed with
    // `calculateHp` set, as for the fan division.
    return CreateSummon(row, point, euler, row.Hp, 0, true);
}

void SkillTrigger_Division360::Start() {
    SkillTriggerBase::Start();
    _time = 0.0f;
    const SkillTargetPtr& target = SubSkill().SkillTarget();
    // Without children there is nothing to slide out: end at once, as the fan division does.
    if (childs.empty() || !target) {
        End();
        return;
    }
    const engine::Vec3 s = target->StartPos;
    // The ring is divided by the listed ids, not by the children that could be made: 4 ids give
    // the directions 0, 90, 180 and 270 degrees, and an unknown id leaves a gap.
    const float step = 360.0f / static_cast<float>(childs.size());
    // Both lists are filled to full size beforehand, so index i means the same child in them even
    // if an id before it was skipped.
    _StartVectors.assign(childs.size(), s);
    _EndVectors.assign(childs.size(), s);
    for (size_t i = 0; i < childs.size(); ++i) {
        const MonsterData* row = Row(childs[i]);
        if (!row) continue;
        _EndVectors[i] =
            SplitEnd(s, Turned(static_cast<float>(i) * step), _spawnRadius, row->Radius, _spawnRadius);
        engine::Ref<PlayerCtrl> child = CreateChild(*row, s, {0.0f, step, 0.0f});
        if (!child) continue;
        // The AI waits while Action moves the child, otherwise both would set its position. Action
        // releases it when the slide is over.
        if (FighterAI* ai = child->Ai()) ai->SetPause(true);
        // Growing the list to i + 1 leaves empty references for skipped children and keeps the
        // index in step with the start and end points. Action passes over the empty ones.
        _list.resize(i + 1);
        _list[i] = child.TryGet();
    }
}

void SkillTrigger_Division360::Action() {
    _time += engine::World::Current().Time().deltaTime;
    // The fraction depends on the total time and not on the frame rate: 0.1 s gives 0.2 of the
    // way. At 0.4 s it is 0.8, and only a last frame that carries the time to 0.5 s or more
    // reaches the end point, where it is capped.
    const float t = std::min(kRingSlideSpeed * _time, 1.0f);
    for (size_t i = 0; i < _list.size(); ++i) {
        // A child killed during the slide is left lying where it died.
        if (CharacterBaseCtrl* child = _list[i].TryGet(); child && !child->HasDead) {
            child->SelfTrans().SetPosition(engine::Lerp(_StartVectors[i], _EndVectors[i], t));
        }
    }
    if (_time < kRingSlideTime) return;
    for (const auto& held : _list) {
        if (CharacterBaseCtrl* child = held.TryGet(); child && !child->HasDead) {
            if (FighterAI* ai = child->Ai()) ai->SetPause(false);
        }
    }
    End();
}

void SkillTrigger_Division360::End() {
    if (IsEnded()) return;
    SkillTriggerBase::End();
    Finish(SubSkill(), true);
}

SkillTrigger_Division360UseBossHp::SkillTrigger_Division360UseBossHp(int index, SubSkillBase& subSkill,
                                                                     ConditionPtr condition,
                                                                     const cast::Division360UseBossHp& params)
    : SkillTrigger_Division360(index, subSkill, std::move(condition),
                               cast::Division360{.param = params.param, .spawnRadius = params.spawnRadius}),
      _hpPercent(params.hpPercent) {}

engine::Ref<PlayerCtrl> SkillTrigger_Division360UseBossHp::CreateChild(const MonsterData& row,
                                                                       engine::Vec3 point,
                                                                       engine::Vec3 euler) {
    // The share is of the boss bar's combined health (the boss fight's, or the endless wave's
    // boss). Without a bar, or with nothing left on it, a child rises as a plain ring child.
    const std::optional<int> left = FightRunLink::BossBarHp();
    // Each child gets the whole share and it isn't divided among them: with 3000 left on the bar
    // and 0.5, a child gets 1500. A share that rounds to 0 counts as nothing left.
    const int hp = left ? static_cast<int>(std::lround(_hpPercent * static_cast<float>(*left))) : 0;
    if (hp <= 0) return SkillTrigger_Division360::CreateChild(row, point, euler);
    // The health is final here, so it is passed with `calculateHp` off and without the endless
    // scaling. In an endless run the attack still has to be set by hand, since CreateSummon is
    // bypassed.
    engine::Ref<PlayerCtrl> child = Create(row, point, euler, hp, false);
    if (FightRunLink::InEndlessStep() && child) child->ppData->Attack = FightRunLink::EndlessStepAttack();
    return child;
}

void SkillTrigger_Division360UseBossHp::End() {
    if (IsEnded()) return;
    SkillTrigger_Division360::End();
    Finish(SubSkill(), true);
}

}  // namespace game::SkillTrigger
