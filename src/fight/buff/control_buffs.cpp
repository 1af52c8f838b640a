/*
 * Takes control of a fighter's body by combining state counters or flags with direct changes to
 * its transform, model, skill and AI. Lasting effects set their state at the start and undo it in
 * `Finish`, while fear and the pulls also move the owner on each interval tick. The two pulls
 * share their start and aiming but differ in how they arrive and which flag they clear. The shove
 * and the flash do their work and finish within the start. Each `Finish` guards on `_isOver`,
 * since an effect can end from several places.
 */
#include "fight/buff/control_buffs.h"

#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/ai/ai_component.h"
#include "fight/ai/ai_path_component.h"
#include "fight/ai/ai_tools.h"
#include "fight/ai/pathfinder_ctrl.h"
#include "fight/buff/behaviour_buffs.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/model/model_entity.h"
#include "foundation/core/layer_manager.h"
#include "foundation/pool/game_pool.h"

namespace game {

namespace {

using S = PlayerState;
using T = SkillEffectType;

/// Layers 10, 13 and 16: what stops a pull.
constexpr uint32_t kPullBlockMask = (1u << LayerManager::LAYER_AIRWALL) |
                                    (1u << LayerManager::LAYER_BUILDING) | (1u << LayerManager::LAYER_WALL);
constexpr uint32_t kWallMask = 1u << LayerManager::LAYER_WALL;
/// Units a force-shove step covers per fixed physics step, times its direction.
constexpr float kForceShoveSpeed = 7.0f;
constexpr float kChickenScale = 0.56f;

float Delta() { return engine::World::Current().Time().deltaTime; }

engine::Vec3 PositionOf(const CharacterBaseCtrl& c) { return c.SelfTrans().Position(); }

// Drops the height without normalizing again, so a flattened unit vector can be shorter than 1:
// (0.6, 0.8, 0) becomes (0.6, 0, 0).
engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0.0f, v.z}; }

bool Raycast(engine::Vec3 origin, engine::Vec3 direction, float length, uint32_t mask,
             engine::RaycastHit& hit) {
    return engine::PhysicsWorld::Of(engine::World::Current()).Raycast(origin, direction, hit, length, mask);
}

/// Rounds a half to the even neighbour.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

// --- Freeze -----------------------------------------------------------------------------

void BuffFreeze::StartLogic() {
    BuffBase::StartLogic();
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    owner->playerStateNum().Raise(S::Freeze);
    if (ModelEntity* model = owner->modelEntity()) model->SetFreeze(true);
    owner->StopHitShow();
    owner->Base_RefreshState(false);
}

void BuffFreeze::RefreshTime() {
    const CharacterBaseCtrl* atker = Atker();
    const float longer = atker != nullptr ? atker->TotalAddition().Add().AddFreezeTime : 0.0f;
    // The end is counted from now, not added to the old end: at time 10, with an effect time of 2
    // and a bonus of 0.5, the freeze ends at 12.5.
    _endTime = engine::World::Current().Time().time + _info->effectTime + longer;
}

void BuffFreeze::Finish() {
    if (_isOver) return;
    // Keeps the buff alive while the lines after the base finish still use its members.
    const auto keep = shared_from_this();
    BuffBase::Finish();
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    owner->playerStateNum().Lower(S::Freeze);
    // The normal look comes back with the first freeze to end, whatever still holds the body.
    if (ModelEntity* model = owner->modelEntity()) model->SetFreeze(false);
    owner->Base_RefreshState(false);
}

// --- Fear -------------------------------------------------------------------------------

void BuffFear::StartLogic() {
    BuffBase::StartLogic();
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    owner->playerStateNum().Raise(S::Fear);
    buff_moves::ShutDownCurrentSkill(*owner);
    if (AIComponent* ai = owner->AiComponent()) ai->SetPause(true);
    // An owner moved by the pathfinder also has a path follower, which is stopped separately from
    // the AI.
    if (dynamic_cast<PathfinderCtrl*>(owner) != nullptr) {
        if (auto* follower = owner->GameObject().GetComponent<AIPathComponent>()) follower->SetStopped(true);
    }
    if (const CharacterBaseCtrl* atker = Atker(); atker != nullptr && atker != owner) {
        const engine::Vec3 away = Flat(PositionOf(*owner) - PositionOf(*atker));
        // Facing is set once here, and each tick then walks straight ahead. If both stand on the
        // same ground point there is no direction to look in, so the old facing stays.
        if (away.x != 0.0f || away.z != 0.0f) owner->SetSelfRotation(engine::Quat::LookRotation(away));
    }
}

void BuffFear::FxInit() {
    _fx = buff_moves::TakeEntryFx(*this);
    if (!_fx) return;
    CharacterBaseCtrl* owner = Owner();
    engine::Transform& fx = _fx->Transform();
    fx.SetParent(owner->TranSurroundFxStay(), false);
    fx.SetLocalScale({1.0f, 1.0f, 1.0f});
    // World position, set after the parent so that the effect sits one unit above the bar point
    // whatever the parent's own offset.
    fx.SetPosition(buff_moves::HpBarPoint(*owner)->Position() + engine::Vec3{0.0f, 1.0f, 0.0f});
    fx.SetRotation(owner->TranFx()->Rotation());
}

void BuffFear::IntervalTrigger() {
    const CharacterBaseCtrl* owner = Owner();
    // `Step` uses the owner without a null check, so this test has to come first.
    if (owner != nullptr && !owner->HasDead && owner->CanMove()) Step();
}

void BuffFear::Step() {
    CharacterBaseCtrl* owner = Owner();
    const engine::Vec3 at = PositionOf(*owner);
    // The distance follows the frame time: a speed of 5 and a frame of 0.02 s give a step of 0.1
    // units.
    const engine::Vec3 candidate = at + owner->SelfTrans().Forward() * (Delta() * owner->MoveSpeed());
    // A step that would leave the screen or the walkable ground is skipped.
    if (!buff_moves::OnFightScreen(candidate) || !buff_moves::WalkableNear(candidate)) return;
    _movePos = candidate;
    owner->SelfTrans().SetPosition(candidate);
}

void BuffFear::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    BuffBase::Finish();
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    if (AIComponent* ai = owner->AiComponent()) ai->SetPause(false);
    owner->playerStateNum().Lower(S::Fear);
}

// --- Pulls ------------------------------------------------------------------------------

bool BuffHaul::StartPull(PlayerState counter) {
    BuffBase::StartLogic();
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return false;
    // An owner that cannot move refuses the pull, unless it is held by a vacuum.
    if (!owner->CanMove() && !owner->playerStateNum().IsOn(S::Vacuum)) {
        // `Finish` is virtual, so this runs the ending of whichever pull is starting. The flag has
        // not been set yet at this point.
        Finish();
        return false;
    }
    // Set to 1 rather than counted, to match the flag clearing in each pull's `Finish`.
    owner->playerStateNum()[counter] = 1;
    // The entry gives only the ground point. The owner's own height is used, so the target lies
    // level with where the pull began.
    _targetPos = {_info->targetPos.x, PositionOf(*owner).y, _info->targetPos.z};
    return true;
}

bool BuffHaul::Aim() {
    const CharacterBaseCtrl* owner = Owner();
    // No point to pull to (the entry's position is zero on the ground): the pull waits out its time.
    if (owner == nullptr || owner->HasDead || (_targetPos.x == 0.0f && _targetPos.z == 0.0f)) return false;
    // Worked out anew on each tick, so the pull corrects itself if the owner was moved in between.
    _dir = Flat((_targetPos - PositionOf(*owner)).Normalized());
    return true;
}

void BuffHaul::StartLogic() { StartPull(S::Haul); }

void BuffHaul::IntervalTrigger() {
    if (!Aim()) return;
    CharacterBaseCtrl* owner = Owner();
    const engine::Vec3 at = PositionOf(*owner);
    // Obstacles are tested before arrival, so a wall within one unit wins over a target behind it.
    // The owner ends one unit short of the hit: moving along +x with a hit at x = 5, it stops at x
    // = 4.
    if (Raycast(at, _dir, 1.0f, kPullBlockMask, _hit)) {
        owner->SelfTrans().SetPosition(_hit.point - _dir);
        Finish();
        return;
    }
    const float step = _buffValue * Delta();
    const engine::Vec3 next = at + _dir * step;
    // When what remains after this step is less than one more step, the owner is put on the
    // target, which prevents overshooting back and forth. With a step of 0.2 and 0.35 to go, 0.15
    // would remain, so the pull ends now.
    if (engine::Distance(next, _targetPos) < step) {
        owner->SelfTrans().SetPosition(_targetPos);
        Finish();
        return;
    }
    owner->SelfTrans().SetPosition(next);
}

void BuffHaul::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    // The haul's own flag is cleared here; the derived pull clears a different one and therefore
    // skips this method.
    buff_moves::ClearFlag(Owner(), S::Haul, false);
    BuffBase::Finish();
}

void BuffHaulToPosition::StartLogic() { StartPull(S::HaulToPosition); }

void BuffHaulToPosition::IntervalTrigger() {
    if (!Aim()) return;
    CharacterBaseCtrl* owner = Owner();
    const engine::Vec3 next = PositionOf(*owner) + _dir * (_buffValue * Delta());
    // Unlike the plain haul, nothing is tested for on the way. The pull goes on while the next
    // position is at least one unit from the target: from 1.1 away, a step of 0.2 would leave 0.9,
    // so the move is not made.
    if (engine::Distance(next, _targetPos) >= 1.0f) {
        owner->SelfTrans().SetPosition(next);
        return;
    }
    // Within a unit of the point: onto it only when a wall stands just before it.
    if (Raycast(_targetPos, _dir * -1.0f, 1.0f, kWallMask, _hit)) owner->SelfTrans().SetPosition(_targetPos);
    // Ends in either case; without a wall the owner stays where the previous tick left it.
    Finish();
}

void BuffHaulToPosition::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    CharacterBaseCtrl* owner = Owner();
    if (owner != nullptr) {
        // The owner's invincibility ends together with the pull.
        owner->buffManager().RemoveBuffByType(T::Invincible);
        buff_moves::ClearFlag(owner, S::HaulToPosition, false);
    }
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the haul's own end would clear the haul's flag
    BuffBase::Finish();
}

// --- Prison -----------------------------------------------------------------------------

void BuffImprison::StartLogic() {
    BuffBase::StartLogic();
    RaiseCounter(S::Imprison, false);
}

void BuffImprison::FxInit() {
    _fx = buff_moves::TakeEntryFx(*this);
    if (!_fx) return;
    CharacterBaseCtrl* owner = Owner();
    engine::Transform& fx = _fx->Transform();
    // This method sets no parent, so the cage stays at this spot and the owner's scales have to be
    // multiplied in by hand. An effect scale of 2 on an owner scaled 1.5, with a surround scale of
    // 1, gives 3.
    fx.SetPosition(PositionOf(*owner));
    const float scale =
        _info->FxScale * owner->SelfTrans().LocalScale().x * owner->TranSurroundFxStay()->LocalScale().x;
    fx.SetLocalScale({scale, scale, scale});
    // A random turn about the vertical axis, so that cages do not all face the same way.
    const int yaw = engine::World::Current().Random().Range(-180, 180);
    fx.SetRotation(engine::Quat::Euler(0.0f, static_cast<float>(yaw), 0.0f));
}

void BuffImprison::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    BuffBase::Finish();
    LowerCounter(S::Imprison, false);
}

// --- Force shove ------------------------------------------------------------------------

void BuffForceShove::StartLogic() {
    BuffBase::StartLogic();
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    owner->playerStateNum()[S::Shoving] = 1;
    owner->Base_RefreshState(false);
    // Without an attacker there is no side to push towards.
    if (const CharacterBaseCtrl* atker = Atker(); atker != nullptr) {
        const engine::Vec3 toAtker = (PositionOf(*atker) - PositionOf(*owner)).Normalized();
        // A quarter turn about the vertical axis makes the line to the attacker a sideways one,
        // and the buff's value becomes its length.
        pushV3 = (engine::Quat::Euler(0.0f, -90.0f, 0.0f) * toAtker) * _buffValue;
        Push();
    }
    // `Push` may already have finished the buff, in which case the guard in `Finish` makes this
    // call do nothing.
    Finish();
}

void BuffForceShove::Push() {
    CharacterBaseCtrl* owner = Owner();
    if (owner->HasDead || !owner->CanMove()) {
        Finish();
        return;
    }
    // The owner's walking velocity is subtracted and only the direction kept, so the push value
    // decides how far walking bends the shove, not how long it is. A push of (3, 0, 0) against
    // walking at (0, 0, 4) gives (0.6, 0, -0.8).
    dirV3 = (pushV3 - owner->MoveForward() * owner->ppData->MoveSpeed).Normalized();
    if (owner->playerStateNum().IsOn(S::Vacuum)) return;
    // With a fixed step of 0.02 s the shove covers 0.14 units, less whatever part of the direction
    // was vertical.
    const float length = kForceShoveSpeed * engine::World::Current().Time().fixedDeltaTime;
    const engine::Vec3 step{dirV3.x * length, 0.0f, dirV3.z * length};
    // The end point is tested before moving, so the shove is dropped whole rather than shortened
    // at the edge of walkable ground.
    if (ai_tools::IsWalkable(PositionOf(*owner) + step)) {
        owner->Move(step);
    } else {
        Finish();
    }
}

void BuffForceShove::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    BuffBase::Finish();
    buff_moves::ClearFlag(Owner(), S::Shoving, true);
}

// --- Flash ------------------------------------------------------------------------------

engine::Vec3 BuffFlash::FlashPoint() const {
    // Needs an owner; the start checks for one before it asks for the point.
    const CharacterBaseCtrl* owner = Owner();
    const engine::Vec3 at = PositionOf(*owner);
    const engine::Vec3 forward = Flat(owner->SelfTrans().Forward());
    return SkillTools::GetFlashPoint(at, at + forward * _buffValue);
}

void BuffFlash::StartLogic() {
    BuffBase::StartLogic();
    if (CharacterBaseCtrl* owner = Owner()) owner->SelfTrans().SetPosition(FlashPoint());
    Finish();
}

void BuffFlash::FxInit() {
    _fx = buff_moves::TakeEntryFx(*this);
    if (!_fx) return;
    CharacterBaseCtrl* owner = Owner();
    engine::Transform& fx = _fx->Transform();
    const engine::Vec3 at = PositionOf(*owner);
    // Placed over the owner's ground position but at the height of its body bone.
    fx.SetPosition({at.x, owner->TranBone()->Position().y, at.z});
    fx.SetLocalScale({_fxBaseScale, _fxBaseScale, _fxBaseScale});
    fx.SetRotation(owner->SelfTrans().Rotation());
}

// Only lets go of the handle, so the object is not handed back to the pool from here.
void BuffFlash::FxOver() { _fx = nullptr; }

// --- Exchange ---------------------------------------------------------------------------

void BuffExchangePosition::StartLogic() {
    CharacterBaseCtrl* owner = Owner();
    CharacterBaseCtrl* atker = Atker();
    if (owner == nullptr || atker == nullptr || atker == owner) return;
    // Both positions are read before either is written, or the second move would use the changed
    // one. Heights are not swapped: an owner at (1, 0, 2) and an attacker at (5, 3, 6) end at (5,
    // 0, 6) and (1, 3, 2).
    const engine::Vec3 o = PositionOf(*owner);
    const engine::Vec3 a = PositionOf(*atker);
    atker->SelfTrans().SetPosition({o.x, a.y, o.z});
    owner->SelfTrans().SetPosition({a.x, o.y, a.z});
}

// --- Chicken ----------------------------------------------------------------------------

void BuffBecomeChicken::StartLogic() {
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    if (GamePool* pool = GamePool::instance()) chicken = pool->GetGO(kChickenModel, true, PoolType::Model);
    if (chicken) {
        engine::Transform& t = chicken->Transform();
        t.SetParent(&owner->SelfTrans(), false);
        // Divides out the owner's scale, which the chicken inherits as its child: for an owner
        // scaled 1.4 the local scale is 0.4, and the result is 0.56 again.
        const float scale = kChickenScale / owner->SelfTrans().LocalScale().x;
        t.SetLocalScale({scale, scale, scale});
        t.SetLocalPosition({0.0f, 0.0f, 0.0f});
        t.SetLocalRotation(engine::Quat::Identity());
    }
    buff_moves::ShutDownCurrentSkill(*owner);
    if (ModelEntity* model = owner->modelEntity()) model->SetIsActive(false);
    BuffBase::StartLogic();
    // The full number is saved because halving rounds and cannot be reversed: 5 becomes 2, and 7
    // becomes 4. `Finish` writes the saved value back.
    _attack = owner->ppData->Attack;
    owner->ppData->Attack = RoundHalfEven(static_cast<float>(_attack) * 0.5f);
}

void BuffBecomeChicken::Finish() {
    if (_isOver) return;
    const auto keep = shared_from_this();
    BuffBase::Finish();
    CharacterBaseCtrl* owner = Owner();
    if (owner == nullptr) return;
    if (ModelEntity* model = owner->modelEntity()) model->SetIsActive(true);
    ReturnToPool(chicken);
    owner->Base_RefreshState(false);
    owner->ppData->Attack = _attack;
}

}  // namespace game
