/*
 * Drives buffs that move, stun, heal or burn their owner, and a few that make a single request of
 * another system. A start hook typically raises or sets a state counter, prepares the working
 * value and runs the common start; the interval hook then moves or heals the owner, and the
 * matching Finish takes the counter back. State therefore lives in two places, the buff's own
 * fields and the owner's counters, and both must be settled on every early exit. The buff_moves
 * helpers hold the screen, grid, effect and collision checks that the buffs share.
 */
#include "fight/buff/behaviour_buffs.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/nav/navigation.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/buff/ignition_catalog.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/fight_tools.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/model/model_entity.h"
#include "fight/skill/component/skill_component_normal.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/main/skill_main.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "foundation/core/layer_manager.h"
#include "foundation/pool/game_pool.h"
#include "foundation/timers/timer_system.h"
#include "ui/framework/common/common_geometry.h"

namespace game {

namespace {

using S = PlayerState;
using T = SkillEffectType;

/// Layers 10, 13 and 16: what stops a push.
constexpr uint32_t kPushBlockMask = (1u << LayerManager::LAYER_AIRWALL) |
                                    (1u << LayerManager::LAYER_BUILDING) | (1u << LayerManager::LAYER_WALL);
// Serves as both the start height and the length of the downward sweep: for a fighter at height 1
// the sphere starts at 31 and travels down to 1.
constexpr float kProbeHeight = 30.0f;
/// Squared ground distance within which a grid node counts as the goal's.
constexpr float kNodeReachSqr = 0.81f;

float Delta() { return engine::World::Current().Time().deltaTime; }

engine::Vec3 PositionOf(const CharacterBaseCtrl& c) { return c.SelfTrans().Position(); }

/// The heal formulas read the attacker, who may have left: then they give 0.
float Heal(const BuffBase& buff, float value) {
    return FightTools::GetDamage(buff.Info()->damageType, buff.Atker(), buff.Owner(), value);
}

// Rounds up, so a positive fraction still counts as a whole point: 0.2 becomes 1, while 0 stays 0.
int Ceil(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

namespace buff_moves {

bool OnFightScreen(engine::Vec3 position) {
    engine::Vec2 screen;
    return CommonFunction::IsWorldPointInScreen(position, screen, 0.0f);
}

bool WalkableNear(engine::Vec3 goal) {
    const engine::Navigation* nav = engine::World::Current().Find<engine::Navigation>();
    if (nav == nullptr || nav->Grid().IsEmpty()) return false;
    const engine::GridNode node = nav->Grid().NearestNode(goal);
    // Only the single nearest node is judged; a blocked one gives false without looking at its
    // neighbours.
    if (!node.walkable) return false;
    const float dx = node.position.x - goal.x;
    const float dz = node.position.z - goal.z;
    // Height is ignored. Offsets of 0.6 and 0.6 give 0.72 and pass; 0.7 and 0.7 give 0.98 and
    // fail.
    return dx * dx + dz * dz <= kNodeReachSqr;
}

engine::Transform* HpBarPoint(const CharacterBaseCtrl& owner) {
    ModelEntity* model = owner.modelEntity();
    if (model != nullptr && model->Transform_HpBar) return model->Transform_HpBar.TryGet();
    return owner.TranFx();
}

void ShutDownCurrentSkill(const CharacterBaseCtrl& owner) {
    SkillComponentBase* skills = owner.SkillComponent();
    if (skills == nullptr || skills->CurUseSkillId().empty()) return;
    SkillEntityBase* entity = skills->GetSkillItemBySkillId(skills->CurUseSkillId());
    if (entity == nullptr) return;
    // Held: the shut-down may end the sub-skills that own the main skill's last holder.
    const std::shared_ptr<SkillMain> main = entity->SkillMain();
    if (main) main->ShutDown();
}

engine::Ref<engine::GameObject> TakeEntryFx(const BuffBase& buff) {
    GamePool* pool = GamePool::instance();
    // The owner test also serves the callers: the FxInit methods dereference Owner() without a
    // check once they hold a non-null effect.
    if (buff.Owner() == nullptr || pool == nullptr || buff.Info()->FxName.empty()) return nullptr;
    return pool->GetGO(buff.Info()->FxName, true, PoolType::Effect);
}

void ClearFlag(CharacterBaseCtrl* owner, PlayerState state, bool refresh) {
    // A state that is already off is left alone, and then no refresh runs either.
    if (owner == nullptr || !owner->playerStateNum().IsOn(state)) return;
    owner->playerStateNum()[state] = 0;
    if (refresh) owner->Base_RefreshState(false);
}

void SetFighterCollisions(bool on) {
    if (!engine::World::Exists()) return;
    // The rule is set per pair of layers, so it covers every fighter on that layer and not just
    // the buff's owner. The physics call takes an ignore flag, hence the negation.
    engine::PhysicsWorld::Of(engine::World::Current())
        .IgnoreLayerCollision(LayerManager::LAYER_PLAYER_MONSTER, LayerManager::LAYER_PLAYER_MONSTER, !on);
}

}  // namespace buff_moves

// --- Shove ------------------------------------------------------------------------------

void BuffShove::StartLogic() {
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    // Set before the attacker test, so that the early Finish below finds the counter on, clears it
    // and refreshes the state again.
    owner->playerStateNum()[S::Shoving] = 1;
    owner->Base_RefreshState(false);
    const CharacterBaseCtrl* atker = Atker();
    if (atker == nullptr) {
        // Nobody to be pushed away from: the shooter has left the fight.
        Finish();
        return;
    }
    const engine::Vec3 from = PositionOf(*atker);
    const engine::Vec3 to = PositionOf(*owner);
    // Not normalised: a farther target is pushed faster.
    dirV3 = {to.x - from.x, 0.0f, to.z - from.z};
    const float v = _buffValue;
    // For a value of 10 the factor stays at 10 for the first fifth of the time, falls to 5 at 40
    // percent and 2 at 60 percent, and reaches 0 at the end. It multiplies dirV3, so an owner 2
    // units from the attacker starts at 20 units per second.
    curve = engine::AnimationCurve({{0.0f, v}, {0.2f, v}, {0.4f, 0.5f * v}, {0.6f, 0.2f * v}, {1.0f, 0.0f}});
    BuffBase::StartLogic();
}

void BuffShove::IntervalTrigger() {
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr || owner->HasDead) {
        Finish();
        return;
    }
    const float dt = Delta();
    // Read before flyTime advances, so the first tick uses the start of the curve. An effect time
    // of 0 skips the division and gives 0, which ends the shove on this tick.
    const float a = _info->effectTime > 0.0f ? curve.Evaluate(flyTime / _info->effectTime) : 0.0f;
    flyTime += dt;
    // Under Vacuum the owner is not pushed, but flyTime keeps running, so that part of the shove
    // is lost rather than postponed.
    if (!owner->playerStateNum().IsOn(S::Vacuum)) {
        const engine::Vec3 step{a * dirV3.x * dt, 0.0f, a * dirV3.z * dt};
        const engine::Vec3 at = PositionOf(*owner);
        const float radius = owner->ppData->ModelRadius + 0.5f;
        engine::RaycastHit hit;
        // Tests the place the owner is about to enter, by sweeping a sphere down over it, before
        // anything moves. A hit ends the whole shove with the owner still at its last position;
        // there is no sliding along the obstacle.
        if (engine::PhysicsWorld::Of(engine::World::Current())
                .SphereCast({at.x + step.x, at.y + kProbeHeight, at.z + step.z}, radius, {0.0f, -1.0f, 0.0f},
                            hit, kProbeHeight, kPushBlockMask)) {
            Finish();
            return;
        }
        owner->Move(step);
    }
    // Normally reached when flyTime gets to the effect time, where the curve is 0. A value of 0 or
    // less ends the shove on the first tick.
    if (a <= 0.0f) Finish();
}

void BuffShove::Finish() {
    if (_isOver) return;
    // The base Finish takes the buff out of its owner's list, which may hold the last reference;
    // this copy keeps the object alive until the method returns.
    const auto keep = shared_from_this();
    buff_moves::ClearFlag(Owner(), S::Shoving, true);
    BuffBase::Finish();
}

// --- Sprint -----------------------------------------------------------------------------

void BuffSprint::StartLogic() {
    if (CharacterBaseCtrl* owner = Owner()) {
        owner->playerStateNum()[S::Sprint] = 1;
        owner->Base_RefreshState(false);
    }
    // Must be paired with the call in Finish that turns collisions back on. Neither depends on the
    // owner, so the pair still holds when the owner has gone.
    buff_moves::SetFighterCollisions(false);
    BuffBase::StartLogic();
}

void BuffSprint::IntervalTrigger() {
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    // Read afresh on each tick, so turning bends the dash. The height part is dropped without
    // rescaling, which makes the step shorter when the facing is tilted. A value of 10 over 0.02 s
    // gives at most 0.2 units.
    const engine::Vec3 forward = owner->SelfTrans().Forward();
    const float length = Delta() * _buffValue;
    owner->Move({forward.x * length, 0.0f, forward.z * length});
}

void BuffSprint::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    buff_moves::ClearFlag(Owner(), S::Sprint, true);
    buff_moves::SetFighterCollisions(true);
    BuffBase::Finish();
}

// Replaces only the movement; the Sprint state and the collision switch still come from the start
// and finish of BuffSprint.
void BuffSprintAndAddSpeedArea::IntervalTrigger() {
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    // Holds the length of this tick's step, not a rate per second.
    _moveSpeed = Delta() * _buffValue;
    // Along the whole facing, its height too.
    owner->Move(owner->SelfTrans().Forward() * _moveSpeed);
}

// --- Stun -------------------------------------------------------------------------------

void BuffStun::StartLogic() {
    BuffBase::StartLogic();
    RaiseCounter(S::Stun, false);
}

void BuffStun::FxInit() {
    _fx = buff_moves::TakeEntryFx(*this);
    if (!_fx) return;
    CharacterBaseCtrl* owner = Owner();
    engine::Transform& fx = _fx->Transform();
    fx.SetParent(buff_moves::HpBarPoint(*owner), false);
    fx.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Scaled by the x scale of the surround anchor and applied equally on all axes: an FxScale of
    // 1.5 with an anchor scale of 2 gives 3.
    const float scale = _info->FxScale * owner->TranSurroundFxStay()->LocalScale().x;
    fx.SetLocalScale({scale, scale, scale});
    // Set after parenting, so the effect takes the rotation of the owner's effect anchor and not
    // that of the HP-bar point it hangs from.
    fx.SetRotation(owner->TranFx()->Rotation());
}

void BuffStun::Finish() {
    if (_isOver) return;
    // Needed here above all, because LowerCounter still runs on this object after the base Finish
    // has removed it from the list.
    const auto keep = shared_from_this();
    BuffBase::Finish();
    LowerCounter(S::Stun, false);
}

// --- Tornado ----------------------------------------------------------------------------

void BuffTornado::StartLogic() {
    CharacterBaseCtrl* owner = Owner();
    const engine::Ref<engine::GameObject>& source = _info->SourceFx;
    if (owner == nullptr || !source) {
        Finish();
        return;
    }
    BuffBase::StartLogic();
    angle = owner->SelfTrans().EulerAngles().y;
    const engine::Vec3 centre = source->Transform().Position();
    const engine::Vec3 at = PositionOf(*owner);
    const float dx = at.x - centre.x;
    const float dz = at.z - centre.z;
    const auto* capsule = source->GetComponent<engine::CapsuleCollider>();
    // Keeps the orbit one unit inside the capsule. The floor of 0.1 also keeps the upper bound
    // from falling below the lower one, which std::clamp does not allow. A radius of 5 gives 4, so
    // an owner caught 6 units out circles at 4; without a capsule the orbit is 0.1.
    const float outer = std::max(0.1f, (capsule != nullptr ? capsule->Radius() : 0.0f) - 1.0f);
    dis = std::clamp(std::sqrt(dx * dx + dz * dz), 0.1f, outer);
}

void BuffTornado::IntervalTrigger() {
    CharacterBaseCtrl* owner = Owner();
    const engine::Ref<engine::GameObject>& source = _info->SourceFx;
    if (owner == nullptr || !source) {
        Finish();
        return;
    }
    // The angle stands still as well while the owner cannot move, so the circling resumes from
    // where it stopped.
    if (!owner->CanMove()) return;
    // At 300 per second, a tick of 0.02 s adds 6.
    angle += rotateSpeed * Delta();
    const engine::Quat yaw = engine::Quat::Euler(0.0f, angle, 0.0f);
    owner->SetSelfRotation(yaw);
    const engine::Vec3 centre = source->Transform().Position();
    // The goal lies on the side of the centre that is the owner's left, so the owner keeps the
    // whirlwind on its right and faces along the circle.
    const engine::Vec3 left = yaw * engine::Vec3{-1.0f, 0.0f, 0.0f};
    const engine::Vec3 at = PositionOf(*owner);
    const engine::Vec3 goal{centre.x + left.x * dis, at.y, centre.z + left.z * dis};
    if (!buff_moves::OnFightScreen(at)) {
        // Carried off the screen: let go.
        Finish();
        return;
    }
    // The turn has already been applied and the angle has advanced, so the owner spins in place
    // until a later goal is walkable.
    if (!buff_moves::WalkableNear(goal)) return;
    // Covers a tenth of the remaining way per tick, 0.5 units when the goal is 5 away, which
    // smooths the pull from the catch position onto the circle. The height stays the same because
    // the goal copies it.
    owner->SelfTrans().SetPosition(at + (goal - at) * 0.1f);
}

// --- Heals ------------------------------------------------------------------------------

void BuffRecoverHP::StartLogic() {
    // The formula's result replaces the raw value, so the ticks reuse it without consulting the
    // attacker again, and an attacker who leaves later does not change them.
    _buffValue = Heal(*this, _buffValue);
    RaiseCounter(S::RecoverHP, true);
    if (CharacterBaseCtrl* owner = Owner()) owner->Base_AddBlood(Ceil(_buffValue), false);
    BuffBase::StartLogic();
}

void BuffRecoverHP::RefreshSuperposition() {
    // Up to one past the limit; a restack heals nothing by itself.
    if (_curSuperpositionCount <= _info->SuperpositionMax) {
        ++_curSuperpositionCount;
        // Starts again from the entry's value, because _buffValue already holds a formula result
        // and would pass through the formula twice. With an effect value of 10, going from count 1
        // to 2 feeds 20 into it.
        _buffValue = Heal(*this, _info->effectValue * static_cast<float>(_curSuperpositionCount));
    }
    RefreshTime();
}

void BuffRecoverHP::IntervalTrigger() {
    if (CharacterBaseCtrl* owner = Owner()) owner->Base_AddBlood(Ceil(_buffValue), true);
}

void BuffRecoverHP::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    LowerCounter(S::RecoverHP, true);
    BuffBase::Finish();
}

void BuffRecoverHPOnce::StartLogic() {
    _buffValue = Heal(*this, _buffValue);
    if (CharacterBaseCtrl* owner = Owner()) {
        owner->Base_RefreshState(false);
        owner->Base_AddBlood(Ceil(_buffValue), false);
    }
    BuffBase::StartLogic();
}

void BuffRecoverHPOnce::RefreshSuperposition() {
    // With a limit of 3 the last restack that heals takes the count from 3 to 4; after that only
    // the time is refreshed.
    if (_curSuperpositionCount <= _info->SuperpositionMax) {
        ++_curSuperpositionCount;
        _buffValue = Heal(*this, _info->effectValue * static_cast<float>(_curSuperpositionCount));
        // Heals the full amount for the new count, not the difference from the previous one.
        if (CharacterBaseCtrl* owner = Owner()) owner->Base_AddBlood(Ceil(_buffValue), false);
    }
    RefreshTime();
}

// --- Self-ignition ----------------------------------------------------------------------

void BuffSelfIgnition::StartLogic() {
    // Raised before the damage, so that a Finish triggered by that damage has a counter to lower.
    RaiseCounter(S::SelfIgnition, true);
    CharacterBaseCtrl* owner = Owner();
    if (owner != nullptr) {
        // The legacy catalog is never loaded, so this finds no row in the shipped game.
        if (const std::optional<float> rate = IgnitionCatalogRate(kCatalogSkillId)) {
            // A share of the current health, not the maximum, rounded up: a rate of 0.1 at 95
            // health burns 10.
            const int damage = Ceil(*rate * static_cast<float>(owner->health));
            owner->OnDamage(damage, owner->OwnerID(), {}, 0, nullptr, 0.0f);
        }
    }
    // The damage above may already have ended this buff, and the common start must not run on an
    // ended one.
    if (!_isOver) BuffBase::StartLogic();
}

void BuffSelfIgnition::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    LowerCounter(S::SelfIgnition, true);
    BuffBase::Finish();
}

// --- Recast, cool-downs, debuffs --------------------------------------------------------

void BuffReUseSkill::StartLogic() {
    BuffBase::StartLogic();
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    // The recast belongs to the fighter, not to the buff, which may have ended by then.
    TimerSystem::Inst().AddTimer(
        kDelayMs,
        Callback<>::Owned(*owner,
                          [owner] {
                              // Runs after the delay, so the skill id and target are those current
                              // at that moment, not at the buff's start. The cast also yields null
                              // for a null component, so one test covers both cases.
                              auto* skills = dynamic_cast<SkillComponent_Normal*>(owner->SkillComponent());
                              if (skills == nullptr) return;
                              const SkillTargetPtr& last = skills->CurSkillTarget();
                              const SkillTarget from = last ? *last : SkillTarget();
                              // A new target object is built, so the recast does not share the one
                              // the skill component still holds. Without a last target it is
                              // filled from a default one.
                              auto target = std::make_shared<SkillTarget>(
                                  from.StartEuler, from.StartPos, from.TargetId, from.TargetType, true);
                              FightBus<FightMsg::UsePassiveSkill>::Send(owner->Notify(),
                                                                        skills->CurUseSkillId(), target);
                          }),
        true);
}

void BuffRefreshCD::StartLogic() {
    BuffBase::StartLogic();
    CharacterBaseCtrl* owner = Owner();
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    // Only the local player's cool-downs are refreshed; on any other fighter the buff starts but
    // sends nothing.
    if (owner == nullptr || hero == nullptr || owner != hero) return;
    const char* scope = nullptr;
    switch (Type()) {
        case T::RefreshCd:
            scope = "all";
            break;
        case T::RefreshOtherSkillCd:
            scope = "other";
            break;
        case T::RefreshCurCd:
            scope = "cur";
            break;
        default:
            return;
    }
    FightBus<FightMsg::RefreshCd>::Send(hero->Notify(), scope, _buffValue);
}

void BuffRemoveDebuff::StartLogic() {
    // No common start: the count and end time stay 0, so the buff ends at its first update
    // unless it is endless.
    if (CharacterBaseCtrl* owner = Owner()) owner->buffManager().RemoveAllDebuff();
}

// --- Made by no effect type -------------------------------------------------------------

void BuffSaveSelfState::StartLogic() {
    // A snapshot taken once; without an owner the position stays at the origin and the health at
    // 0.
    if (const CharacterBaseCtrl* owner = Owner()) {
        _pos = PositionOf(*owner);
        _blood = owner->health;
    }
    BuffBase::StartLogic();
}

void BuffSaveSelfState::FxInit() {
    _fx = buff_moves::TakeEntryFx(*this);
    if (!_fx) return;
    CharacterBaseCtrl* owner = Owner();
    engine::Transform& fx = _fx->Transform();
    const engine::Vec3 at = PositionOf(*owner);
    // Placed once in world space and not attached to the owner here: ground position from the
    // fighter, height from its shooting point.
    fx.SetPosition({at.x, owner->TranShootStartPoint()->Position().y, at.z});
    fx.SetRotation(owner->SelfTrans().Rotation());
    fx.SetLocalScale({_fxBaseScale, _fxBaseScale, _fxBaseScale});
}

// Skips the common start as well, so the count and end time keep their initial 0.
void BuffRemoveSpecialSkillBuff::StartLogic() {
    // Looked up and not used further.
    (void)SkillTrigger::ParseSkillTxt::Instance().GetRuneSkillData(engine::ToShortestString(_buffValue));
}

}  // namespace game
