/*
 * Shows the effects of a skill: borrows them from the game pool, places, turns and scales them,
 * and gives them back. In the `SkillTrigger_PlayFx` family, `Start` works out a point,
 * `CreateAfterDelay` waits if asked, and `CreateFx` builds the effect or reuses the one the
 * sub-skill already holds. An effect announced on the sub-skill's bus belongs to the sub-skill
 * from then on, while one that was not announced is returned by its trigger's `End`. The triggers
 * of one sub-skill meet through its `Fx`, `SkillTarget` and `InitPos`. A bus message can set off
 * the end of the sub-skill, so the senders here hold a shared pointer to it across the send.
 */
#include "fight/skill/triggers/effect_triggers.h"

#include <utility>
#include <vector>

#include "engine/platform/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/camera/game_camera.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/rune_skill_data.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/fx/fx_behaviours.h"
#include "foundation/fx/fx_duration.h"
#include "foundation/pool/game_pool.h"

namespace game {

namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;
// The gun and weapon effects ride on their parent this long before they fly free.
constexpr int kGunDetachMs = 100;
// How far the search of `PlayFxBySearchType` looks.
constexpr float kSearchDistance = 200.0f;
// How far a chain shot looks for its next fighter.
constexpr float kAutoAimDistance = 20.0f;
// A passive's weapon effect lies turned on its first child.
const engine::Vec3 kPassiveFxEuler{-270.0f, -90.0f, -90.0f};
// The longest skill id still treated as a passive's: the tests use `<=`, so an id of six
// characters counts as passive and one of seven does not.
constexpr size_t kPassiveIdLength = 6;

// A sub-skill scale of zero or less counts as unset and reads as 1, so it can be multiplied in
// without making the effect vanish or flip.
float SubSkillScale(const SubSkillBase& subSkill) {
    return subSkill.FxScale > 0.0f ? subSkill.FxScale : 1.0f;
}

float FrameTime() { return engine::World::Current().Time().deltaTime; }

// Sets the turn rather than adding to it, so a pooled effect that comes through here again ends up
// the same. An effect without children is left as it is.
void TurnFirstChild(engine::GameObject& fx) {
    if (fx.Transform().ChildCount() > 0)
        fx.Transform().Children()[0]->SetLocalRotation(engine::Quat::Euler(kPassiveFxEuler));
}

// Takes the effect out of its holder, so that a later return finds nothing to give back.
engine::GameObject* Forget(engine::Ref<engine::GameObject>& held) {
    // The pointer has to be read before the reference is cleared. A second call on the same holder
    // gives null, which is what makes a repeated `End` harmless to the pool.
    engine::GameObject* fx = held.TryGet();
    held = nullptr;
    return fx;
}

// Counts a lifetime down by one frame; true once it has run out.
bool RunOut(float& lifeTime) {
    // Works on the caller's own field. At 0.02 s a frame, a lifetime of 0.05 goes to 0.03, 0.01
    // and then below zero, so the third call returns true. It stays true on later calls, so a
    // caller that must act once has to stop asking. A lifetime that starts at zero is over on the
    // first call.
    lifeTime -= FrameTime();
    return lifeTime <= 0.0f;
}

// Hangs the effect under the caster, turned with it.
void FollowCaster(engine::Transform& t, CharacterBaseCtrl& caster) {
    // The parent comes first, because the local rotation set next is measured against it: identity
    // then means facing as the caster does.
    t.SetParent(&caster.SelfTrans(), true);
    t.SetLocalRotation(engine::Quat::Identity());
}

// Lifts the effect to the height of the caster's bone, when it has one.
void LiftToBone(engine::Transform& t, const CharacterBaseCtrl& caster) {
    // Replaces the world height and keeps x and z. Callers do this after placing the effect, and
    // just when the configured offset has no height of its own.
    if (const engine::Transform* bone = caster.TranBone()) {
        const engine::Vec3 at = t.Position();
        t.SetPosition({at.x, bone->Position().y, at.z});
    }
}

// Turns the effect as the target started, or as its parent when the target has no turn.
void TurnToStart(engine::Transform& t, const SkillTargetPtr& target) {
    // Needs the parent to be set already, since the identity case takes its meaning from it. With
    // a recorded turn the world rotation is set instead, and the parent's facing no longer matters
    // at that moment.
    if (!target || !target->HasTurn()) {
        t.SetLocalRotation(engine::Quat::Identity());
    } else {
        t.SetRotation(engine::Quat::Euler(target->StartEuler));
    }
}

}  // namespace

namespace fx {

// Gives an empty reference when there is no pool or the name is empty, so callers test the result
// before touching the transform.
engine::Ref<engine::GameObject> Take(const std::string& fxName, bool active) {
    GamePool* pool = GamePool::instance();
    if (!pool || fxName.empty()) return {};
    return pool->GetGO(fxName, active, PoolType::Effect);
}

// The pool is told the object's own name, so an effect must not be renamed while it is out. Null
// is accepted, which lets callers pass on whatever they still hold.
void Return(engine::GameObject* fx) {
    GamePool* pool = GamePool::instance();
    if (fx && pool) pool->RecycleGO(fx->Name(), &fx->Transform());
}

// Tells an effect that carries its own positive duration from one that has to be handed back. The
// `End` methods that ask this leave the first kind to finish by itself.
bool RemovesItself(const engine::GameObject& fx) {
    const FxDuration* duration = fx.GetComponent<FxDuration>();
    return duration && duration->DestroyTime > 0;
}

// A relative offset follows the turn and scale of the reference, a plain one the world axes. For a
// reference at (10, 0, 0) with unit scale whose local z axis points along world x, the offset (0,
// 0, 2) gives (12, 0, 0) when relative and (10, 0, 2) when not.
engine::Vec3 Offset(const engine::Transform& reference, engine::Vec3 offset, bool relative) {
    return relative ? reference.TransformPoint(offset) : reference.Position() + offset;
}

// The sub-skill hears of the trigger either way: `CreateFx` carries the effect, and `BroadTrigger`
// stands in when there is none, for instance because the pool had nothing to give. Callers must
// keep the sub-skill alive across this call.
void Announce(SubSkillBase& subSkill, engine::GameObject* fx) {
    if (fx) {
        FightBus<FightMsg::CreateFx>::Send(subSkill.Notify(), *fx);
    } else {
        FightBus<FightMsg::BroadTrigger>::Send(subSkill.Notify());
    }
}

// Shakes the camera just for casts of the local player. Casts by other fighters, and a caster that
// is already gone, leave the view still.
void KickCamera(const CharacterBaseCtrl* caster, const std::string& mainSkillId, SkillShakeType type) {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!caster || !hero || caster != static_cast<const CharacterBaseCtrl*>(hero)) return;
    if (GameCamera* camera = GameCamera::instance()) camera->AtkShake(mainSkillId, type);
}

void ActivateRoot(engine::GameObject& fx) {
    const SkillCollider* collider = fx.GetComponent<SkillCollider>();
    if (collider && collider->Root) collider->Root->SetActive(true);
}

}  // namespace fx

namespace SkillTrigger {

// Compares before clearing, so an effect that another trigger gave to the sub-skill stays
// registered. Call it before `fx::Return`; afterwards the sub-skill would still point at an object
// that is back in the pool.
void ForgetAsSubSkillFx(SubSkillBase& subSkill, const engine::GameObject* fx) {
    if (fx && subSkill.Fx() == fx) subSkill.SetFx(nullptr);
}

// --- SkillTrigger_PlayFx -----------------------------------------------------------------

SkillTrigger_PlayFx::SkillTrigger_PlayFx(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                         const cast::PlayFx& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _fxName(params.fxName),
      _fxOffset(ValueParseTool::ToVector(params.fxOffset, '|')),
      _isAddToTarget(params.isAddToTarget),
      _lifeTime(params.lifeTime),
      _isLifeTime(params.lifeTime > 0.0f),
      _fxScale(params.fxScale),
      _delayShowTime(params.delayShowTime),
      _relativeOffset(params.relativeOffset),
      _bip(params.bip) {}

// A trigger can be destroyed without `End` having run, so the delay timer is taken out here as
// well.
SkillTrigger_PlayFx::~SkillTrigger_PlayFx() {
    if (_timer) TimerSystem::Inst().Remove(_timer);
}

// A recorded start position wins and is used as it is, without `_fxOffset`; a zero position counts
// as not recorded. Next comes the caster's effect point with the offset applied. With neither, the
// offset itself serves as a world position.
engine::Vec3 SkillTrigger_PlayFx::DefaultPoint() const {
    const SkillTargetPtr& target = SubSkill().SkillTarget();
    if (target && !fx::IsZero(target->StartPos)) return target->StartPos;
    const CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    const engine::Transform* point = caster ? caster->TranFx() : nullptr;
    return point ? fx::Offset(*point, _fxOffset, _relativeOffset) : _fxOffset;
}

TimerSystem::TimerHandle SkillTrigger_PlayFx::After(int ms,
                                                    std::function<void(SkillTrigger_PlayFx&)> action) {
    // The callback carries a raw pointer, and this weak token tells whether the pointer may still
    // be used. That is why `expired()` is tested before `self->IsEnded()`: in the other order the
    // test itself would read a destroyed trigger.
    const std::weak_ptr<int> alive = _lifeToken;
    SkillTrigger_PlayFx* self = this;
    return TimerSystem::Inst().AddModeTimer(ms, Callback<>::From([alive, self, action = std::move(action)] {
                                                // Once the trigger has ended its effect may serve another
                                                // cast.
                                                if (alive.expired() || self->IsEnded()) return;
                                                action(*self);
                                            }),
                                            true);
}

void SkillTrigger_PlayFx::CreateAfterDelay(engine::Vec3 point) {
    // The point is copied into the callback, so a delayed effect appears where it was worked out
    // at the start, even if the fighter has moved since. A delay of 0.25 becomes 250 ms, and
    // fractions of a millisecond are cut off. Without a delay `CreateFx` runs before this method
    // returns.
    if (_delayShowTime > 0.0f) {
        const int ms = static_cast<int>(_delayShowTime * kMillisecondsPerSecond);
        _timer = After(ms, [point](SkillTrigger_PlayFx& self) {
            // Cleared before the effect is made: should the announcement inside `CreateFx` lead to
            // `End`, that finds no handle and does not try to remove the timer that is just
            // firing.
            self._timer.reset();
            self.CreateFx(point);
        });
        return;
    }
    CreateFx(point);
}

void SkillTrigger_PlayFx::Start() {
    SkillTriggerBase::Start();
    CreateAfterDelay(DefaultPoint());
}

// Null means no parent, so the effect stands free in the world. The kinds built through `Base` ask
// for `BodyEffectRoot`, which has no case of its own and lands in the default branch, at the
// caster's surround point.
engine::Transform* SkillTrigger_PlayFx::BindPoint() const {
    const CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    if (!caster) return nullptr;
    switch (_bip) {
        case BodyBips::None:
            return caster->TranBone();
        case BodyBips::FirePoint:
            return caster->TranShootStartPoint();
        default:
            return caster->TranSurroundFxStay();
    }
}

engine::Ref<engine::GameObject> SkillTrigger_PlayFx::MakeFx(engine::Vec3 initPos, engine::Transform* parent) {
    // Taken inactive and switched on after parent, place, scale and turn are set, so that nothing
    // is shown or started where the pooled object last stood.
    engine::Ref<engine::GameObject> made = fx::Take(_fxName, false);
    if (!made) return made;
    engine::Transform& t = made->Transform();
    // Parenting precedes the scale and the turn because both are local to the parent. The position
    // is a world one and is set after it, so the parent does not shift the effect.
    t.SetParent(parent, false);
    t.SetPosition(initPos);
    // The two scales multiply: an `_fxScale` of 1.5 with a sub-skill scale of 2 gives 3. The
    // `FxScaleChange` component is handed the plain 1.5.
    t.SetLocalScale(engine::Vec3::One() * (_fxScale * SubSkillScale(SubSkill())));
    if (FxScaleChange* change = made->GetComponent<FxScaleChange>()) change->SetConfig(_fxScale);
    TurnToStart(t, SubSkill().SkillTarget());
    made->SetActive(true);
    fx::ActivateRoot(*made);
    return made;
}

void SkillTrigger_PlayFx::Announce() {
    // From here on the sub-skill owns the effect (its finish returns it).
    if (_fx) _announced = true;
    // Handlers of the announcement may drop the last other reference to the sub-skill, and
    // `SubSkill()` is still needed for the camera kick after it.
    const auto keep = SubSkill().shared_from_this();
    fx::Announce(SubSkill(), _fx.TryGet());
    fx::KickCamera(SubSkill().Ctrl().Live(), SubSkill().MainSkillId(), SkillShakeType::Fire);
}

// `initPos` matters just for a new effect; one that the sub-skill already holds keeps its place,
// scale and turn. When the pool gives nothing, `_fx` is empty and the announcement still goes out,
// as `BroadTrigger`.
void SkillTrigger_PlayFx::CreateFx(engine::Vec3 initPos) {
    if (engine::GameObject* held = SubSkill().Fx()) {
        // A second effect trigger of one sub-skill re-announces the one effect.
        _fx = held;
    } else {
        _fx = MakeFx(initPos, _isAddToTarget ? BindPoint() : nullptr);
    }
    Announce();
}

void SkillTrigger_PlayFx::Action() {
    engine::GameObject* fx = _fx.TryGet();
    const CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    // An attached effect that hangs anywhere but on the caster's surround point has its local
    // scale set back to `_fxScale` on each call. One on that point keeps the scale from `MakeFx`.
    // A lost caster counts as hanging elsewhere.
    if (_isAddToTarget && fx && (!caster || fx->Transform().Parent() != caster->TranSurroundFxStay())) {
        fx->Transform().SetLocalScale(engine::Vec3::One() * _fxScale);
    }
    // A lifetime configured as zero or less means no time limit here, unlike in the
    // `SkillTrigger_PlayFxAtAtkPos` family, where it ends the trigger on the first `Action`.
    if (!_isLifeTime) return;
    if (RunOut(_lifeTime)) {
        // Running out does not end this trigger directly: it asks the sub-skill to finish, with
        // false for "not by a hit". The shared pointer keeps the sub-skill, and with it this
        // trigger's surroundings, in place until the send returns.
        const auto keep = SubSkill().shared_from_this();
        FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), false);
    }
}

// Ending during the delay finds no effect, which `fx::Return` accepts, and removing the timer then
// stops the effect from appearing late. The return has to come before `_fx` is cleared, or the
// effect would be lost to the pool.
void SkillTrigger_PlayFx::End() {
    // Only an effect that never reached the sub-skill is this trigger's to return.
    if (!_announced && !SubSkill().Fx()) fx::Return(_fx.TryGet());
    _fx = nullptr;
    if (_timer) {
        TimerSystem::Inst().Remove(_timer);
        _timer.reset();
    }
    SkillTriggerBase::End();
}

// --- The kinds of SkillTrigger_PlayFx ----------------------------------------------------

namespace {

// Copies the fields that the parameter structs of these kinds share into a `cast::PlayFx`. The
// relative flag is passed separately because `SkillTrigger_PlayFxAtTargetPos` always adds its
// offset along the world axes and passes false.
template <class P>
cast::PlayFx Base(const P& p, bool relativeOffset) {
    return {.fxName = p.fxName,
            .fxOffset = p.fxOffset,
            .isAddToTarget = p.isAddToTarget,
            .lifeTime = p.lifeTime,
            .fxScale = p.fxScale,
            .delayShowTime = p.delayShowTime,
            .relativeOffset = relativeOffset,
            .bip = BodyBips::BodyEffectRoot};
}

}  // namespace

SkillTrigger_PlayFxAtTargetIdPos::SkillTrigger_PlayFxAtTargetIdPos(int index, SubSkillBase& subSkill,
                                                                   ConditionPtr condition,
                                                                   const cast::PlayFxAtTargetIdPos& params)
    : SkillTrigger_PlayFx(index, subSkill, std::move(condition), Base(params, params.relativeOffset)) {}

void SkillTrigger_PlayFxAtTargetIdPos::Start() {
    // Goes straight to the base class: `SkillTrigger_PlayFx::Start` would also create an effect at
    // the default point. The other kinds with a `Start` of their own do the same.
    SkillTriggerBase::Start();
    CharacterBaseCtrl* fighter = TargetFighter(SubSkill());
    if (!fighter) {
        // Without its fighter the sub-skill would wait for good: stop it, with no follow-ups.
        const auto keep = SubSkill().shared_from_this();
        // The trigger ends before the sub-skill is stopped, so it is already closed when
        // `FastStop` runs. The shared pointer above is needed because `SubSkill()` is used again
        // after `End`.
        End();
        SubSkill().FastStop();
        return;
    }
    CreateAfterDelay(fx::Offset(fighter->SelfTrans(), _fxOffset, _relativeOffset));
}

SkillTrigger_PlayFxAtTargetPos::SkillTrigger_PlayFxAtTargetPos(int index, SubSkillBase& subSkill,
                                                               ConditionPtr condition,
                                                               const cast::PlayFxAtTargetPos& params)
    : SkillTrigger_PlayFx(index, subSkill, std::move(condition), Base(params, false)) {}

void SkillTrigger_PlayFxAtTargetPos::Start() {
    SkillTriggerBase::Start();
    const SkillTargetPtr& target = SubSkill().SkillTarget();
    // Uses the position recorded in the target, not the fighter's present one, so the effect does
    // not chase anyone. Without a target the offset alone is the world position.
    CreateAfterDelay((target ? target->TargerPos : engine::Vec3::Zero()) + _fxOffset);
}

SkillTrigger_PlayFxByScreenPos::SkillTrigger_PlayFxByScreenPos(int index, SubSkillBase& subSkill,
                                                               ConditionPtr condition,
                                                               const cast::PlayFxByScreenPos& params)
    : SkillTrigger_PlayFx(index, subSkill, std::move(condition), Base(params, params.relativeOffset)),
      _euler(params.euler) {}

// Takes x and z from the world point under the middle of the screen's lower edge, and the height
// from the local player's effect point, whoever the caster is. With a world point of (4, 9, -2), a
// height of 1 and an offset of (0, 2, 3) the effect stands at (4, 3, 1). A missing camera or
// player leaves zeros in its share of the sum.
void SkillTrigger_PlayFxByScreenPos::Start() {
    SkillTriggerBase::Start();
    engine::Vec3 world{0.0f, 0.0f, 0.0f};
    if (const engine::Camera* camera = engine::Camera::Main())
        world = camera->ScreenToWorldPoint({engine::kScreenWidth / 2.0f, 0.0f, 0.0f});
    float height = 0.0f;
    if (const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance()) {
        if (const engine::Transform* point = hero->TranFx()) height = point->Position().y;
    }
    CreateAfterDelay({world.x + _fxOffset.x, height + _fxOffset.y, world.z + _fxOffset.z});
    // `MakeFx` sets a rotation of its own, so the configured one has to be applied after creation
    // to take effect.
    if (engine::GameObject* held = SubSkill().Fx())
        held->Transform().SetRotation(engine::Quat::Euler(_euler));
}

SkillTrigger_PlayFxBySearchType::SkillTrigger_PlayFxBySearchType(int index, SubSkillBase& subSkill,
                                                                 ConditionPtr condition,
                                                                 const cast::PlayFxBySearchType& params)
    : SkillTrigger_PlayFx(index, subSkill, std::move(condition), Base(params, params.relativeOffset)),
      _ignoreRepeat(params.ignoreRepeat) {}

void SkillTrigger_PlayFxBySearchType::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    const auto data = ParseSkillTxt::Instance().GetRuneSkillData(SubSkill().MainSkillId());
    CharacterBaseCtrl* found = nullptr;
    // The search needs both the caster and the record of the main skill, which says whom to look
    // for. Without either, `found` stays null and the sub-skill is stopped just as when nobody is
    // in range.
    if (caster && data) {
        found = SkillTools::GetTargetBySeachType(*caster, data->SearchType,
                                                 static_cast<SkillTargetEnum>(data->runeFxData().skillTarget),
                                                 caster->isRobot, kSearchDistance, false, _ignoreRepeat);
    }
    if (!found) {
        // Nothing to show or hit: stop the sub-skill, without follow-ups or a finish effect.
        const auto keep = SubSkill().shared_from_this();
        End();
        SubSkill().FastStop();
        return;
    }
    // The found fighter and point are written back before the effect is created, because the
    // announcement can already set off code that reads them. `TargetId` is what
    // `SkillTrigger_PlayFxAtAutoAimTarget` starts from, and `InitPos` is where
    // `SkillTrigger_PlayFxAtInitPos` puts its effect.
    if (const SkillTargetPtr& target = SubSkill().SkillTarget()) target->TargetId = found->OwnerID();
    const engine::Vec3 point = fx::Offset(found->SelfTrans(), _fxOffset, _relativeOffset);
    SubSkill().InitPos = point;
    CreateAfterDelay(point);
}

SkillTrigger_PlayGunFx::SkillTrigger_PlayGunFx(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                               const cast::PlayGunFx& params)
    : SkillTrigger_PlayFx(index, subSkill, std::move(condition), Base(params, params.relativeOffset)) {}

SkillTrigger_PlayGunFx::SkillTrigger_PlayGunFx(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                               const cast::PlayFx& params)
    : SkillTrigger_PlayFx(index, subSkill, std::move(condition), params) {}

// Like the plain `CreateFx`, but hung on the gun instead of a body point and let go after 100 ms.
// `prepare` runs on a new effect just before it is announced, so listeners get it already
// adjusted; a reused effect skips it.
void SkillTrigger_PlayGunFx::CreateOnGun(engine::Vec3 initPos,
                                         const std::function<void(engine::GameObject&)>& prepare) {
    if (engine::GameObject* held = SubSkill().Fx()) {
        _fx = held;
        Announce();
        return;
    }
    engine::Transform* parent = nullptr;
    if (_isAddToTarget) {
        // The cast gives null for a target of another kind and for no target at all, so both leave
        // the effect without a parent, and then no detach timer is needed.
        if (const auto* gun = dynamic_cast<const SkillTarget_Gun*>(SubSkill().SkillTarget().get()))
            parent = gun->FxParent.TryGet();
    }
    _fx = MakeFx(initPos, parent);
    if (_fx && prepare) prepare(*_fx);
    if (_fx && parent) {
        // The callback holds its own reference to this very effect instead of reading `_fx` later,
        // and lets it go without changing its place in the world.
        const engine::Ref<engine::GameObject> placed = _fx;
        _detachTimer = After(kGunDetachMs, [placed](SkillTrigger_PlayFx&) {
            // Only while the effect is still this cast's (the trigger has not ended).
            if (placed) placed->Transform().SetParent(nullptr, true);
        });
    }
    Announce();
}

void SkillTrigger_PlayGunFx::CreateFx(engine::Vec3 initPos) { CreateOnGun(initPos, {}); }

SkillTrigger_PlayWponFx::SkillTrigger_PlayWponFx(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                 const cast::PlayWponFx& params)
    : SkillTrigger_PlayGunFx(index, subSkill, std::move(condition), Base(params, params.relativeOffset)) {}

// The effect name comes from the record of the target's skill and replaces the configured one;
// without a record the configured name stays. The lookup is skipped when the sub-skill already
// holds an effect, since no new one will be made.
void SkillTrigger_PlayWponFx::CreateFx(engine::Vec3 initPos) {
    std::shared_ptr<RuneSkillData> data;
    const SkillTargetPtr& target = SubSkill().SkillTarget();
    if (!SubSkill().Fx() && target) {
        data = ParseSkillTxt::Instance().GetRuneSkillData(target->SkillId);
        if (data) _fxName = data->runeFxData().projectile;
    }
    // `data` is filled just where `target` was found non-null, so testing it first also covers the
    // use of `target` here.
    const bool passive = data && target->SkillId.size() <= kPassiveIdLength;
    CreateOnGun(initPos, [passive](engine::GameObject& made) {
        if (passive) TurnFirstChild(made);
    });
}

// --- SkillTrigger_PlayCastFx -------------------------------------------------------------

SkillTrigger_PlayCastFx::SkillTrigger_PlayCastFx(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                 const cast::PlayCastFx& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)), _p(params) {}

engine::Vec3 SkillTrigger_PlayCastFx::Point(const CharacterBaseCtrl& caster) const {
    const engine::Transform* point = caster.TranFx();
    return point ? fx::Offset(*point, _p.fxOffset, _p.relativeOffset)
                 : caster.SelfTrans().Position() + _p.fxOffset;
}

// Chooses the point as `DefaultPoint` does: a non-zero recorded start wins without the offset,
// then the caster's point, then the bare offset.
void SkillTrigger_PlayCastFx::Start() {
    SkillTriggerBase::Start();
    const SkillTargetPtr& target = SubSkill().SkillTarget();
    const CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    engine::Vec3 point = _p.fxOffset;
    if (target && !fx::IsZero(target->StartPos)) {
        point = target->StartPos;
    } else if (caster) {
        point = Point(*caster);
    }
    CreateFx(point);
}

// This effect is not announced, so the sub-skill knows nothing of it and `End` has to deal with
// it. The camera kick does not depend on the effect: it comes even if the pool gave none.
void SkillTrigger_PlayCastFx::CreateFx(engine::Vec3 initPos) {
    const CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    _fx = fx::Take(_p.fxName, false);
    if (_fx) {
        engine::Transform& t = _fx->Transform();
        t.SetParent(_p.isAddToTarget && caster ? caster->TranFx() : nullptr, false);
        t.SetPosition(initPos);
        t.SetLocalScale(engine::Vec3::One() * (_p.fxScale * SubSkillScale(SubSkill())));
        t.SetLocalRotation(engine::Quat::Identity());
        _fx->SetActive(true);
    }
    fx::KickCamera(caster, SubSkill().MainSkillId(), SkillShakeType::Cast);
}

void SkillTrigger_PlayCastFx::Action() {
    const CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    if (!_fx || !_p.justFollow || !caster) return;
    // Placed anew on each call. The world rotation is reset too, so the effect moves with the
    // caster but does not turn with it, even when it hangs under the caster's effect point.
    _fx->Transform().SetPosition(Point(*caster));
    _fx->Transform().SetRotation(engine::Quat::Identity());
}

void SkillTrigger_PlayCastFx::End() {
    engine::GameObject* fx = Forget(_fx);
    if (fx && !fx::RemovesItself(*fx)) fx::Return(fx);
    SkillTriggerBase::End();
}

// --- SkillTrigger_PlayFxAtAtkPos and SkillTrigger_PlayFxAtAimPos -------------------------

namespace {

// Brings the parameters of the related kinds into one form. The bullet point flag is a separate
// argument because just `SkillTrigger_PlayFxInSelfRotation` has it to pass; the aim and warning
// kinds give false.
template <class P>
cast::PlayFxAtAtkPos AtkPos(const P& p, bool useBulletPoint) {
    return {.fxName = p.fxName,
            .lifeTime = p.lifeTime,
            .offset = p.offset,
            .relative = p.relative,
            .addToTarget = p.addToTarget,
            .scale = p.scale,
            .useBulletPoint = useBulletPoint};
}

}  // namespace

SkillTrigger_PlayFxAtAtkPos::SkillTrigger_PlayFxAtAtkPos(int index, SubSkillBase& subSkill,
                                                         ConditionPtr condition,
                                                         const cast::PlayFxAtAtkPos& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _fxName(params.fxName),
      _lifeTime(params.lifeTime),
      _offset(params.offset),
      _relative(params.relative),
      _addToTarget(params.addToTarget),
      _scale(params.scale),
      _useBulletPoint(params.useBulletPoint) {}

// When the shoot point is wanted and exists, its position is taken bare and `_offset` is ignored.
// Otherwise the offset is applied to the caster.
engine::Vec3 SkillTrigger_PlayFxAtAtkPos::AtkPoint(const CharacterBaseCtrl& caster) const {
    if (_useBulletPoint) {
        if (const engine::Transform* shoot = caster.TranShootStartPoint()) return shoot->Position();
    }
    return fx::Offset(caster.SelfTrans(), _offset, _relative);
}

void SkillTrigger_PlayFxAtAtkPos::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    if (!caster) return;
    const engine::Vec3 point = AtkPoint(*caster);
    _fx = fx::Take(_fxName, true);
    if (!_fx) return;
    engine::Transform& t = _fx->Transform();
    t.SetPosition(point);
    if (_addToTarget) {
        FollowCaster(t, *caster);
    } else {
        const SkillTargetPtr& target = SubSkill().SkillTarget();
        t.SetRotation(engine::Quat::Euler(target ? target->StartEuler : engine::Vec3::Zero()));
    }
    // A height of exactly zero is read as "none given" and the effect goes to the bone's height.
    // Even a small value such as 0.1 keeps the height worked out above.
    if (_offset.y == 0.0f) {
        LiftToBone(t, *caster);
    }
    t.SetLocalScale(_scale);
    _fx->SetActive(true);
}

void SkillTrigger_PlayFxAtAtkPos::Action() {
    // Ends the trigger alone and sends no `SkillFinish`, so the sub-skill carries on after the
    // effect is gone.
    if (RunOut(_lifeTime)) End();
}

void SkillTrigger_PlayFxAtAtkPos::End() {
    SkillTriggerBase::End();
    engine::GameObject* fx = Forget(_fx);
    if (fx && !fx::RemovesItself(*fx)) fx::Return(fx);
}

SkillTrigger_PlayFxAtAimPos::SkillTrigger_PlayFxAtAimPos(int index, SubSkillBase& subSkill,
                                                         ConditionPtr condition,
                                                         const cast::PlayFxAtAimPos& params)
    : SkillTrigger_PlayFxAtAtkPos(index, subSkill, std::move(condition), AtkPos(params, false)) {}

// The aimed fighter sets the place once, at the start, and the effect does not move along with
// him. If he cannot be found the trigger ends at once, while the sub-skill goes on.
void SkillTrigger_PlayFxAtAimPos::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* aimed = TargetFighter(SubSkill());
    if (!aimed) {
        End();
        return;
    }
    const engine::Vec3 point = fx::Offset(aimed->SelfTrans(), _offset, _relative);
    _fx = fx::Take(_fxName, true);
    if (!_fx) return;
    engine::Transform& t = _fx->Transform();
    t.SetPosition(point);
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    if (_addToTarget && caster) {
        // It follows the caster, not the aimed fighter.
        FollowCaster(t, *caster);
    }
    t.SetLocalScale(_scale);
    _fx->SetActive(true);
}

// --- SkillTrigger_PlayFxAtInitPos --------------------------------------------------------

SkillTrigger_PlayFxAtInitPos::SkillTrigger_PlayFxAtInitPos(int index, SubSkillBase& subSkill,
                                                           ConditionPtr condition,
                                                           const cast::PlayFxAtInitPos& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)), _p(params), _lifeTime(params.lifeTime) {}

void SkillTrigger_PlayFxAtInitPos::Start() {
    SkillTriggerBase::Start();
    _fx = fx::Take(_p.fxName, true);
    if (!_fx) return;
    engine::Transform& t = _fx->Transform();
    // `InitPos` is read at this moment, so a trigger that sets it, such as
    // `SkillTrigger_PlayFxBySearchType`, has to start earlier in the same sub-skill.
    t.SetPosition(SubSkill().InitPos + _p.offset);
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    if (_p.addToTarget && caster) {
        FollowCaster(t, *caster);
    }
    t.SetLocalScale(engine::Vec3::One() * _p.scale);
    _fx->SetActive(true);
}

void SkillTrigger_PlayFxAtInitPos::Action() {
    if (RunOut(_lifeTime)) End();
}

void SkillTrigger_PlayFxAtInitPos::End() {
    SkillTriggerBase::End();
    engine::GameObject* fx = Forget(_fx);
    fx::Return(fx);
}

// --- SkillTrigger_PlayFxInSelfRotation ---------------------------------------------------

SkillTrigger_PlayFxInSelfRotation::SkillTrigger_PlayFxInSelfRotation(int index, SubSkillBase& subSkill,
                                                                     ConditionPtr condition,
                                                                     const cast::PlayFxInSelfRotation& params)
    : SkillTrigger_PlayFxAtAtkPos(index, subSkill, std::move(condition),
                                  AtkPos(params, params.useBulletPoint)),
      _needFinish(params.needFinish) {}

void SkillTrigger_PlayFxInSelfRotation::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    // The effect is taken just with a live caster, so the block below can use `*caster` after
    // testing `_fx` alone. Without one the announcement still goes out, as `BroadTrigger`.
    if (caster) _fx = fx::Take(_fxName, true);
    if (_fx) {
        engine::Transform& t = _fx->Transform();
        t.SetPosition(AtkPoint(*caster));
        if (_addToTarget) {
            FollowCaster(t, *caster);
        }
        if (_offset.y == 0.0f) {
            LiftToBone(t, *caster);
        }
        t.SetLocalScale(_scale);
        _fx->SetActive(true);
    }
    const auto keep = SubSkill().shared_from_this();
    fx::Announce(SubSkill(), _fx.TryGet());
}

void SkillTrigger_PlayFxInSelfRotation::End() {
    // Read before the base `End` changes the state. The finish message may lead back into `End`;
    // by then the trigger is no longer running, so the message is not sent a second time.
    const bool wasRunning = triggerState() == TriggerState::Running;
    SkillTriggerBase::End();
    engine::GameObject* fx = Forget(_fx);
    if (fx) {
        // Returned here, it must not go back again with the sub-skill's finish.
        ForgetAsSubSkillFx(SubSkill(), fx);
        fx::Return(fx);
    }
    if (_needFinish && wasRunning) {
        const auto keep = SubSkill().shared_from_this();
        FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), false);
    }
}

// --- SkillTrigger_PlayFxAtAutoAimTarget --------------------------------------------------

SkillTrigger_PlayFxAtAutoAimTarget::SkillTrigger_PlayFxAtAutoAimTarget(
    int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::PlayFxAtAutoAimTarget& params)
    : SkillTriggerBase(index, subSkill, std::move(condition)),
      _fxName(params.fxName),
      _lifeTime(params.lifeTime),
      _hasLifeTime(params.lifeTime > 0.0f) {}

// Carries a chain shot on: from the fighter just hit, it looks for the nearest step to one not yet
// in the hit history, and sends the effect from the first toward the second. When the hit fighter,
// the caster or a next fighter is missing, the chain is over and the sub-skill is asked to finish.
void SkillTrigger_PlayFxAtAutoAimTarget::Start() {
    SkillTriggerBase::Start();
    const auto keep = SubSkill().shared_from_this();
    const SkillTargetPtr& target = SubSkill().SkillTarget();
    RoomDataManager* room = RoomDataManager::instance();
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    CharacterBaseCtrl* hit = room && target ? room->GetPlayerCtrl(target->TargetId) : nullptr;
    // `hit` can be non-null just when `room` and `target` are too, so this test also covers their
    // unchecked use below.
    if (!hit || !caster) {
        FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), false);
        return;
    }
    std::vector<CharacterBaseCtrl*> struck;
    for (const auto& [id, until] : *SubSkill().HitHistory()) struck.push_back(room->GetPlayerCtrl(id));
    const engine::Vec3 from = hit->SelfTrans().Position();
    CharacterBaseCtrl* next = SkillTools::GetSkillTarget_RemoveSomedies(from, *caster, target->TargetType,
                                                                        struck, kAutoAimDistance);
    if (!next) {
        FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), false);
        return;
    }
    // The direction runs between the two fighters' own positions, while the effect starts at the
    // hit fighter's effect point when he has one.
    const engine::Quat aim = engine::Quat::LookRotation(next->SelfTrans().Position() - from);
    const engine::Transform* point = hit->TranFx();
    const engine::Vec3 start = point ? point->Position() : from;
    std::string name = _fxName;
    bool fromSkill = false;
    // If the caster owns the target's skill, that skill's projectile replaces the configured
    // effect. `fromSkill` records this, so that the passive's turn of the first child is not
    // applied to an effect named in the parameters.
    if (!target->SkillId.empty() && caster->SkillComponent()) {
        if (SkillEntityBase* entity = caster->SkillComponent()->GetSkillItemBySkillId(target->SkillId)) {
            if (entity->RuneskillData()) {
                name = entity->RuneskillData()->runeFxData().projectile;
                fromSkill = true;
            }
        }
    }
    _fx = fx::Take(name, true);
    if (!_fx) return;
    if (fromSkill && target->SkillId.size() <= kPassiveIdLength) TurnFirstChild(*_fx);
    engine::Transform& t = _fx->Transform();
    t.SetPosition(start);
    t.SetLocalScale(engine::Vec3::One());
    _fx->SetActive(true);
    t.SetRotation(aim);
    fx::Announce(SubSkill(), _fx.TryGet());
}

void SkillTrigger_PlayFxAtAutoAimTarget::ReturnFx() {
    engine::GameObject* fx = Forget(_fx);
    if (!fx) return;
    ForgetAsSubSkillFx(SubSkill(), fx);
    fx::Return(fx);
}

void SkillTrigger_PlayFxAtAutoAimTarget::Action() {
    if (!_hasLifeTime) return;
    if (!RunOut(_lifeTime)) return;
    // Switched off so that a further `Action` neither counts on nor finishes the sub-skill twice.
    _hasLifeTime = false;
    const auto keep = SubSkill().shared_from_this();
    // The effect goes back before the finish is sent; `ReturnFx` also strikes it from the
    // sub-skill, whose finish would otherwise return it again.
    ReturnFx();
    FightBus<FightMsg::SkillFinish>::Send(SubSkill().Notify(), false);
}

void SkillTrigger_PlayFxAtAutoAimTarget::End() {
    // Its effect was announced: the sub-skill's finish returns it, unless it is already back.
    _fx = nullptr;
    SkillTriggerBase::End();
}

// --- SkillTrigger_PlayFxWarning ----------------------------------------------------------

SkillTrigger_PlayFxWarning::SkillTrigger_PlayFxWarning(int index, SubSkillBase& subSkill,
                                                       ConditionPtr condition,
                                                       const cast::PlayFxWarning& params)
    : SkillTrigger_PlayFxAtAtkPos(index, subSkill, std::move(condition), AtkPos(params, false)),
      _tweenerTime(params.tweenerTime) {}

void SkillTrigger_PlayFxWarning::Start() {
    SkillTriggerBase::Start();
    CharacterBaseCtrl* caster = SubSkill().Ctrl().Live();
    if (!caster) return;
    _fx = fx::Take(_fxName, true);
    if (!_fx) return;
    engine::Transform& t = _fx->Transform();
    t.SetPosition(fx::Offset(caster->SelfTrans(), _offset, _relative));
    if (_addToTarget) {
        FollowCaster(t, *caster);
    }
    if (_offset.y == 0.0f) {
        LiftToBone(t, *caster);
    }
    // Comes after the parenting and overrides the turn given there: a warning faces as the target
    // started, and falls back to its parent's facing when no turn was recorded.
    TurnToStart(t, SubSkill().SkillTarget());
    t.SetLocalScale(_scale);
    // The grow time is set before the restart below, so that the new run already uses it.
    if (ScaleTween* grow = _fx->GetComponent<ScaleTween>()) grow->SetTweenerTime(_tweenerTime);
    // Off and on again, so that the grow starts over.
    _fx->SetActive(false);
    _fx->SetActive(true);
}

void SkillTrigger_PlayFxWarning::End() {
    SkillTriggerBase::End();
    engine::GameObject* fx = Forget(_fx);
    fx::Return(fx);
}

}  // namespace SkillTrigger
}  // namespace game
