/*
 * Steers weapons that circle a caster and can be sent off their ring and called back. `Fly`
 * switches between the two, and each frame `Action` advances the ring first and then picks recall,
 * flight or ring placement, with a running recall taking precedence. The basic blade flies
 * straight and bounces, the gun keeps its ring place and shoots, the knight hovers beside a target
 * and fires, and the chain bullet goes from fighter to fighter. They share `_activeFly` and
 * `_recall`, whose clock changes its meaning with the phase and is therefore reset at most
 * switches.
 */
#include "fight/skill/orbit/flying_orbits.h"

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/character_base_ctrl.h"
#include "fight/fighter/roster/skill_tools.h"
#include "fight/records/rune_skill_data.h"
#include "fight/records/skill_target.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/registry/parse_skill_txt.h"
#include "fight/skill/sub_skill.h"
#include "foundation/core/random_tool.h"

namespace game::SkillTrigger {

namespace {

using engine::Quat;
using engine::Vec3;

// The wall ray of a flying blade is cast at most this often.
constexpr float kWallRayInterval = 0.03333f;
constexpr float kRecallSeconds = SkillTrigger_PlayAround_Fly::kFlyBackTime;
constexpr float kKnightFlyMin = 0.3f;
constexpr float kKnightFlyMax = 0.8f;
constexpr float kKnightAttackSeconds = 0.25f;
constexpr int kHoverMinGap = 4;
constexpr int kHoverGapEnd = 8;
constexpr float kSearchRange = 999.0f;
// A chain bullet is home once closer than √2 to the hero.
constexpr float kHomeSqrDistance = 2.0f;

Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

// A sub-skill without a target record is treated as aimed at enemies.
SkillTargetEnum SideOf(const SubSkillBase& subSkill) {
    const SkillTargetPtr& target = subSkill.SkillTarget();
    return target ? target->TargetType : SkillTargetEnum::Enemy;
}

}  // namespace

// --- SkillTrigger_PlayAround_Fly ----------------------------------------------------------

void SkillTrigger_PlayAround_Fly::Start() { StartHidden(); }

void SkillTrigger_PlayAround_Fly::Action() {
    if (!AdvanceRing()) return;
    if (_recall._hasFlyBack) {
        ReturnGlide(_recall, {});
    } else if (_activeFly) {
        // In flight the clock paces the wall ray.
        _recall._curTime += FrameTime();
        NormalFly();
    } else {
        PlaceOnRing();
    }
}

void SkillTrigger_PlayAround_Fly::NormalFly() {
    engine::GameObject* fx = Fx();
    if (!fx) return;
    FlyStraight();
    // A bounce turns the effect itself, so the heading is read back from its transform. Flattening
    // keeps the flight level.
    if (EdgeBounce()) _dir = Flat(fx->Transform().Forward());
    if (_recall._curTime >= kWallRayInterval) {
        // Subtracting the interval, not zeroing the clock, carries the remainder over. With frames
        // of 0.02 s the second one reaches 0.04, casts the ray and leaves 0.00667. One frame casts
        // one ray at most, however long it was.
        _recall._curTime -= kWallRayInterval;
        if (WallBounce()) _dir = Flat(fx->Transform().Forward());
    }
}

// Leaves the recall clock as it is; the gun and the chain bullet zero it themselves at the end of
// their `Fly`.
void SkillTrigger_PlayAround_Fly::BeginRecall() {
    _recall._hasFlyBack = true;
    NoteRecallStart();
    _speed = RecordSpeed();
}

// Serves the knight and the chain bullet both for a recall and for waiting without a target. Their
// `Action` clears `_hasFlyBack` itself once `kRecallSeconds` have passed.
void SkillTrigger_PlayAround_Fly::GlideHome() {
    ReturnGlide(_recall, {.facePhase = false, .holdAtEnd = true});
}

void SkillTrigger_PlayAround_Fly::Fly(bool activeFly) {
    // A recall flies at the skill's own speed, undoing any slow-down.
    if (!activeFly && _activeFly) _speed = RecordSpeed();
    // Has to follow the test above, which needs the flight flag as it stood before this call.
    SwitchFlight(_recall, activeFly, true, [this] { AimOutward(); });
}

void SkillTrigger_PlayAround_Fly::ResetPosition() {
    SkillTrigger_PlayAround::ResetPosition();
    // As a recall does: the flight speed without any slow-down.
    _speed = RecordSpeed();
}

// --- SkillTrigger_PlayAround_Gun ----------------------------------------------------------

SkillTrigger_PlayAround_Gun::SkillTrigger_PlayAround_Gun(int index, SubSkillBase& subSkill,
                                                         ConditionPtr condition,
                                                         const cast::PlayAround_Gun& params)
    : SkillTrigger_PlayAround_Fly(index, subSkill, std::move(condition), params),
      _dt(ParseSkillTxt::Instance().GetRuneSkillData(subSkill.MainSkillId())),
      _restRunningSpeed(_dt ? _dt->Speed : params.speed) {}

// The inside angle applies to a flying weapon and to one whose `_forward` is -1; the outside angle
// is left for a resting weapon with any other value.
void SkillTrigger_PlayAround_Gun::SetBlateAngle(bool fly) {
    SetModelYaw(fly || _forward == -1 ? InsideAngle : OutsideAngle);
}

// Stores an absolute game time, so `Action` needs only a comparison and no countdown.
void SkillTrigger_PlayAround_Gun::ScheduleNextShot() {
    const float pause = RandomTool::Range(_randomCd.x, _randomCd.y);
    _nextUseTime = GameTime() + pause;
}

void SkillTrigger_PlayAround_Gun::Fly(bool activeFly) {
    // Only the change from rest to firing draws a new pause. A repeated `Fly(true)` therefore does
    // not push the next shot back.
    if (!_activeFly && activeFly) ScheduleNextShot();
    if (activeFly) {
        // Computed from the stored rest speed and not from the current one, so repeated calls do
        // not slow the ring further and further.
        _defaultRunningSpeed = kFiringRingShare * _restRunningSpeed;
        FaceOutward();
        _recall._hasFlyBack = false;
    } else if (_activeFly) {
        _defaultRunningSpeed = _restRunningSpeed;
        BeginRecall();
    }
    _activeFly = activeFly;
    _recall._curTime = 0.0f;
}

void SkillTrigger_PlayAround_Gun::ResetPosition() {
    SkillTrigger_PlayAround_Fly::ResetPosition();
    _defaultRunningSpeed = _restRunningSpeed;
}

void SkillTrigger_PlayAround_Gun::Action() {
    if (!AdvanceRing()) return;
    engine::GameObject* fx = Fx();
    if (!fx) return;
    if (_recall._hasFlyBack) {
        // Only the facing glides: the gun never leaves its ring place.
        ReturnGlide(_recall, {});
    } else if (_activeFly) {
        SetBlateAngle(true);
        // `Attack` sets the next time only after it has sent a shot. Without an effect or a caster
        // it returns early, and the due shot is tried again on the next frame.
        if (GameTime() >= _nextUseTime) Attack();
        fx->Transform().SetRotation(_forward == 1 ? Quat::Euler(0.0f, _startAngle - 180.0f, 0.0f) : _fxRot);
    } else {
        SetBlateAngle(false);
        fx->Transform().SetRotation(_fxRot);
    }
    // Set after every branch, so the gun moves with its ring while resting, firing and being
    // recalled.
    fx->Transform().SetPosition(_calculatePos);
}

void SkillTrigger_PlayAround_Gun::Attack() {
    engine::GameObject* fx = Fx();
    CharacterBaseCtrl* caster = Caster();
    if (!fx || !caster) return;
    const SkillCollider* collider = fx->GetComponent<SkillCollider>();
    engine::GameObject* rootObject = collider ? collider->Root.TryGet() : nullptr;
    // The shot starts from the collider's `Root` where there is one, otherwise from the effect
    // itself; position and angles come from the same transform.
    engine::Transform& root = rootObject ? rootObject->Transform() : fx->Transform();
    auto target = std::make_shared<SkillTarget_Gun>(root.EulerAngles(), root.Position(), "0",
                                                    SkillTargetEnum::Enemy, true, &root);
    FightBus<FightMsg::UseSkillNoCondition>::Send(caster->Notify(), kGunSkill, target, 1);
    ScheduleNextShot();
}

// --- SkillTrigger_PlayAround_KnightSys ----------------------------------------------------

SkillTrigger_PlayAround_KnightSys::SkillTrigger_PlayAround_KnightSys(int index, SubSkillBase& subSkill,
                                                                     ConditionPtr condition,
                                                                     const cast::PlayAround_KnightSys& params)
    : SkillTrigger_PlayAround_Fly(index, subSkill, std::move(condition), params), FireId(params.fireId) {}

// The laser is looked up once, after the base start. Without a knight collider the reference stays
// empty, and the code that uses it tests for that.
void SkillTrigger_PlayAround_KnightSys::Start() {
    SkillTrigger_PlayAround_Fly::Start();
    engine::GameObject* fx = Fx();
    const auto* knight = fx ? fx->GetComponent<SkillCollider_KnightSys>() : nullptr;
    _laserFx = knight ? knight->LaserFx.TryGet() : nullptr;
}

void SkillTrigger_PlayAround_KnightSys::HideLaser() {
    engine::GameObject* laser = _laserFx.TryGet();
    if (!laser) return;
    laser->SetActive(false);
    // The depth goes to 0 as well, because `FlyToTarget` only activates the laser and would
    // otherwise show it at the length it had last time.
    laser->Transform().SetLocalScale({1.0f, 1.0f, 0.0f});
}

// Undoes what `SearchTarget` switched off for the trip, namely the `Root` object and the body
// collider. Recall, reset, end and a lost target all pass through here, so the knight does not
// stay without its body hits on the ring.
void SkillTrigger_PlayAround_KnightSys::StandDownParts() {
    HideLaser();
    engine::GameObject* fx = Fx();
    if (!fx) return;
    const auto* knight = fx->GetComponent<SkillCollider_KnightSys>();
    if (engine::GameObject* root = knight ? knight->Root.TryGet() : nullptr) root->SetActive(true);
    if (auto* body = fx->GetComponent<engine::Collider>()) body->SetEnabled(true);
}

// Only state 1 has an effect, which is to put the knight to sleep in its ring pose; other values
// are ignored.
void SkillTrigger_PlayAround_KnightSys::ChangeAttitude(int state) {
    if (state != 1) return;
    StandDownParts();
    _curState = KnightState::Sleep;
}

void SkillTrigger_PlayAround_KnightSys::Fly(bool activeFly) {
    engine::GameObject* fx = Fx();
    if (activeFly) {
        // A recall that is still running finishes first.
        _curState = KnightState::SearchTarget;
        // A glide home starts from `_startBackPos`, so it is noted here in case the first search
        // finds nobody.
        if (fx) _startBackPos = fx->Transform().Position();
    } else if (_activeFly) {
        ChangeAttitude(1);
        _recall._hasFlyBack = true;
        if (fx) _startBackPos = fx->Transform().Position();
    }
    _activeFly = activeFly;
    if (_target) _recall._curTime = 0.0f;
}

void SkillTrigger_PlayAround_KnightSys::ResetPosition() {
    SkillTrigger_PlayAround_Fly::ResetPosition();
    ChangeAttitude(1);
}

void SkillTrigger_PlayAround_KnightSys::End() {
    // The effect goes back to the pool after this: in its ring pose.
    ChangeAttitude(1);
    SkillTrigger_PlayAround_Fly::End();
}

void SkillTrigger_PlayAround_KnightSys::Action() {
    if (!AdvanceRing()) return;
    engine::GameObject* fx = Fx();
    if (!fx) return;
    if (_recall._hasFlyBack) {
        FlyAround();
        // The glide holds at its end, so the recall is closed here by its clock. The next frame
        // then places the knight on the ring, or starts searching if flight was switched on in the
        // meantime.
        if (_recall._curTime >= kRecallSeconds) {
            _recall._hasFlyBack = false;
            _recall._curTime = 0.0f;
        }
        return;
    }
    if (!_activeFly) {
        PlaceOnRing();
        return;
    }
    // The search, the flight and the attack each return at once unless `_curState` is theirs, so
    // they can be called in a row. One frame can pass through several states: a knight that finds
    // a target also makes its first flight step, and one that arrives also fires.
    SearchTarget();
    const CharacterBaseCtrl* target = _target.TryGet();
    if (target && !target->HasDead) {
        SetBlateAngle(true);
        FlyToTarget();
        Attack();
        return;
    }
    // Still being in this state means that this frame's search found nobody. The knight glides
    // home meanwhile and searches again on each frame.
    if (_curState == KnightState::SearchTarget) {
        FlyAround();
        return;
    }
    // The target was lost on the way or in the attack: search again from here.
    _curState = KnightState::SearchTarget;
    // The glide must restart from zero and from the present place; with an old clock or an old
    // start point the knight would jump.
    _recall._curTime = 0.0f;
    _startBackPos = fx->Transform().Position();
    SetBlateAngle(false);
    StandDownParts();
}

void SkillTrigger_PlayAround_KnightSys::FlyAround() { GlideHome(); }

// Timers and laser are reset before the search, so they are clean for the next attack even when no
// target turns up. The search is centred on the caster, not on the knight, so a knight far out
// does not change who is in range.
void SkillTrigger_PlayAround_KnightSys::SearchTarget() {
    if (_curState != KnightState::SearchTarget) return;
    _attackTime = 0.0f;
    _flyTime = 0.0f;
    HideLaser();
    CharacterBaseCtrl* caster = Caster();
    engine::GameObject* fx = Fx();
    if (!caster || !fx) return;
    CharacterBaseCtrl* target = SkillTools::GetSkillTarget_Random(
        *caster, caster->Transform().Position(), SideOf(SubSkill()), true, kSearchRange, nullptr);
    // Stored even when null, so that a target from an earlier round is not attacked again.
    _target = target;
    if (!target) return;
    _curState = KnightState::FlyToTarget;
    _flyStartPos = fx->Transform().Position();
    const int yaw = RandomTool::Range(-180, 180);
    const int gap = RandomTool::Range(kHoverMinGap, kHoverGapEnd);
    // A random direction times the target's radius plus the gap: radius 1 and gap 5 give a hover
    // point 6 units from the target's centre. The offset is drawn once for each approach, and
    // flight and attack both add it to the target's current position.
    _stayOffser = Quat::Euler(0.0f, static_cast<float>(yaw), 0.0f) * Vec3::Forward() *
                  (target->ppData->ModelRadius + static_cast<float>(gap));
    const float flight = RandomTool::Range(kKnightFlyMin, kKnightFlyMax);
    // The drawn 0.3 to 0.8 s are scaled by `TimeShare()`: a draw of 0.6 with a share of 0.5 gives
    // a flight of 0.3 s.
    _flyTotalTime = flight * TimeShare();
    // Away from its ring the knight shows only its flight pose and deals no body hits.
    const auto* knight = fx->GetComponent<SkillCollider_KnightSys>();
    if (engine::GameObject* root = knight ? knight->Root.TryGet() : nullptr) root->SetActive(false);
    if (auto* body = fx->GetComponent<engine::Collider>()) body->SetEnabled(false);
    SetBlateAngle(true);
}

void SkillTrigger_PlayAround_KnightSys::FlyToTarget() {
    if (_curState != KnightState::FlyToTarget) return;
    engine::GameObject* fx = Fx();
    const CharacterBaseCtrl* target = _target.TryGet();
    const engine::Transform* root = target ? target->TranFx() : nullptr;
    if (!fx || !root) return;
    engine::Transform& trans = fx->Transform();
    _flyTime += FrameTime();
    // Recomputed each frame, so the flight ends beside the target even if it has moved since the
    // search.
    _flyEndPos = root->Position() + _stayOffser;
    // A flight time of zero counts as already arrived, which also avoids dividing by zero.
    const float share = _flyTotalTime > 0.0f ? _flyTime / _flyTotalTime : 1.0f;
    trans.SetPosition(engine::Lerp(_flyStartPos, _flyEndPos, share));
    const Vec3 away = Flat(trans.Position() - root->Position());
    // At the target's exact spot there is no direction to look along, so the rotation is kept.
    // Otherwise the knight turns its front away from the target, with a weight that grows twice as
    // fast as the flight and reaches 1 halfway.
    if (away.SqrMagnitude() > 0.0f)
        trans.SetRotation(
            engine::Slerp(trans.Rotation(), Quat::LookRotation(away.Normalized()), 2.0f * share));
    if (_flyTime >= _flyTotalTime) {
        _curState = KnightState::Attack;
        // `Action` calls `Attack` right after this, so the laser must already be active: its
        // position is the origin of the shot.
        if (engine::GameObject* laser = _laserFx.TryGet()) laser->SetActive(true);
    }
}

void SkillTrigger_PlayAround_KnightSys::Attack() {
    if (_curState != KnightState::Attack) return;
    engine::GameObject* fx = Fx();
    CharacterBaseCtrl* caster = Caster();
    const CharacterBaseCtrl* target = _target.TryGet();
    const engine::Transform* root = target ? target->TranFx() : nullptr;
    if (!fx || !root) return;
    engine::Transform& trans = fx->Transform();
    // Repeated on each attack frame, so the knight stays at its offset and keeps facing a target
    // that moves.
    trans.SetPosition(root->Position() + _stayOffser);
    FaceToward(root->Position());
    // Zero marks the first frame of an attack, since `SearchTarget` resets the time and the
    // addition below moves it on. The shot therefore goes out at the start, and the remaining time
    // is only held.
    if (_attackTime == 0.0f && caster) {
        const engine::GameObject* laser = _laserFx.TryGet();
        const Vec3 from = laser ? laser->Transform().Position() : trans.Position();
        auto aim = std::make_shared<SkillTarget>(trans.EulerAngles(), from, target->OwnerID(),
                                                 SkillTargetEnum::Enemy, true);
        FightBus<FightMsg::UseSkill>::Send(caster->Notify(), FireId, aim, 1);
    }
    _attackTime += FrameTime();
    if (_attackTime >= _attackTotalTime) {
        _curState = KnightState::SearchTarget;
        // Sets the length of the next attack, not of this one, so a change in `TimeShare()` takes
        // effect one attack later. A share of 0.5 gives 0.125 s.
        _attackTotalTime = kKnightAttackSeconds * TimeShare();
    }
}

// --- SkillTrigger_PlayAround_ChainBullet --------------------------------------------------

SkillTrigger_PlayAround_ChainBullet::SkillTrigger_PlayAround_ChainBullet(
    int index, SubSkillBase& subSkill, ConditionPtr condition, const cast::PlayAround_ChainBullet& params)
    : SkillTrigger_PlayAround_Fly(index, subSkill, std::move(condition), params) {
    // Listening begins at construction, before `Start`. The callback captures `this`, so it must
    // be released before the trigger is destroyed; `_hitListening` lets either `End` or the
    // destructor do so, but not both.
    _onHit = Callback<engine::Collider&, Vec3, OnTriggerType>::From(
        [this](engine::Collider& collider, Vec3 point, OnTriggerType kind) {
            WhenHit(collider, point, kind);
        });
    FightBus<FightMsg::HitBroadcast>::Listen(subSkill.Notify(), _onHit);
    _hitListening = true;
}

SkillTrigger_PlayAround_ChainBullet::~SkillTrigger_PlayAround_ChainBullet() {
    // Covers a trigger destroyed without `End`. It reaches the bus through the sub-skill, which
    // must still exist at this point.
    if (_hitListening) FightBus<FightMsg::HitBroadcast>::Release(SubSkill().Notify(), _onHit);
}

void SkillTrigger_PlayAround_ChainBullet::End() {
    SkillTrigger_PlayAround_Fly::End();
    if (!_hitListening) return;
    _hitListening = false;
    FightBus<FightMsg::HitBroadcast>::Release(SubSkill().Notify(), _onHit);
}

void SkillTrigger_PlayAround_ChainBullet::Fly(bool activeFly) {
    engine::GameObject* fx = Fx();
    if (activeFly) {
        // No aim: the bullet keeps its target, and without one its first flight frame searches.
        _recall._hasFlyBack = false;
        if (fx) _startBackPos = fx->Transform().Position();
    } else if (_activeFly) {
        // Every claim of the caster goes, also those of its other weapons.
        if (CharacterBaseCtrl* caster = Caster(); caster && caster->SkillComponent())
            caster->SkillComponent()->SkillTargetDic.clear();
        // With no last victim recorded, the next flight may pick any fighter first.
        SubSkill().LastHitPlayer = nullptr;
        BeginRecall();
    }
    _activeFly = activeFly;
    _recall._curTime = 0.0f;
}

void SkillTrigger_PlayAround_ChainBullet::Action() {
    if (!AdvanceRing()) return;
    if (_recall._hasFlyBack) {
        FlyAround();
        // Ends the recall by the clock, as the glide itself holds at home. The clock is zeroed
        // because a flight without a target uses it again for its own glide.
        if (_recall._curTime >= kRecallSeconds) {
            _recall._hasFlyBack = false;
            _recall._curTime = 0.0f;
        }
    } else if (_activeFly) {
        NormalFly();
    } else {
        PlaceOnRing();
    }
}

void SkillTrigger_PlayAround_ChainBullet::FlyAround() { GlideHome(); }

void SkillTrigger_PlayAround_ChainBullet::DropTarget() {
    _target = nullptr;
    _recall._curTime = 0.0f;
    if (engine::GameObject* fx = Fx()) _startBackPos = fx->Transform().Position();
}

// Chases the current target, and as soon as there is none searches within the same frame. Only
// when that also fails does the bullet glide home, and the search is repeated on the next frame.
void SkillTrigger_PlayAround_ChainBullet::NormalFly() {
    engine::GameObject* fx = Fx();
    if (!fx) return;
    if (CharacterBaseCtrl* target = _target.TryGet()) {
        SetBlateAngle(true);
        FaceToward(target->Transform().Position());
        if (target->HasDead) {
            DropTarget();
        } else {
            // Left unnormalised on purpose of the test below, which reads the distance from it.
            // The offset is taken before this frame's step: (1, 0, 0.9) has a squared length of
            // 1.81 and counts as home, (1, 0, 1.1) with 2.21 does not.
            _dir = Flat(target->Transform().Position() - fx->Transform().Position());
            FlyAlong(_dir);
            // Distance ends only the trip back to the caster; a chase of another fighter moves on
            // through `WhenHit`. Clearing the last victim here lets the bullet go out to the same
            // fighter again.
            if (target == Caster() && _dir.SqrMagnitude() < kHomeSqrDistance) {
                DropTarget();
                SubSkill().LastHitPlayer = nullptr;
            }
        }
    }
    if (_target) return;
    SearchTarget(false);
    if (!_target) FlyAround();
}

// Works in two rounds. The first draws among fighters no weapon has claimed and claims its pick;
// the second runs only if someone is in range and ignores claims. With a single enemy that was
// just struck, both rounds reject it and the caster becomes the target, so the bullet returns and
// can then strike that enemy again.
void SkillTrigger_PlayAround_ChainBullet::SearchTarget(bool /*firstTime*/) {
    CharacterBaseCtrl* caster = Caster();
    engine::GameObject* fx = Fx();
    if (!caster || !fx) return;
    const Vec3 at = fx->Transform().Position();
    const SkillTargetEnum side = SideOf(SubSkill());
    CharacterBaseCtrl* lastHit = SubSkill().LastHitPlayer.TryGet();
    CharacterBaseCtrl* candidate =
        SkillTools::GetSkillTarget_Random(*caster, at, side, false, kSearchRange, nullptr);
    // A draw that hits the last victim counts as no draw; it is not repeated, and the second round
    // decides.
    if (candidate == lastHit) candidate = nullptr;
    if (candidate) {
        _target = candidate;
        // An existing claim on this fighter is kept, because `try_emplace` does not overwrite it.
        if (SkillComponentBase* component = caster->SkillComponent())
            component->SkillTargetDic.try_emplace(candidate->OwnerID(), SubSkill().MainSkillId());
        return;
    }
    _target = nullptr;
    if (!SkillTools::GetSkillTargets(*caster, at, side, kSearchRange, true).empty()) {
        // Claimed fighters are allowed now, only the last one struck is left out; with none
        // the bullet comes home.
        const std::vector<CharacterBaseCtrl*> leaveOut{lastHit};
        CharacterBaseCtrl* other =
            SkillTools::GetSkillTarget_Random(*caster, at, side, true, kSearchRange, &leaveOut);
        _target = other ? other : caster;
    }
    // Nobody is in range, so the glide home will start from the bullet's present place.
    if (!_target) _startBackPos = at;
}

void SkillTrigger_PlayAround_ChainBullet::WhenHit(engine::Collider& collider, Vec3 /*hitPoint*/,
                                                  OnTriggerType /*type*/) {
    CharacterBaseCtrl* target = _target.TryGet();
    if (!target) return;
    // Must precede the search below, which reads this field to avoid choosing the same fighter
    // twice in a row.
    SubSkill().LastHitPlayer = target;
    const CharacterBaseCtrl* struck = collider.GameObject().GetComponent<CharacterBaseCtrl>();
    // Contact with a fighter other than the one being chased does not redirect the bullet.
    if (struck != target) return;
    SearchTarget(false);
    // The claim is dropped only after the search, so the struck fighter still counts as claimed
    // while the next target is drawn. Afterwards other weapons may choose it again.
    if (CharacterBaseCtrl* caster = Caster(); caster && caster->SkillComponent())
        caster->SkillComponent()->SkillTargetDic.erase(struck->OwnerID());
}

}  // namespace game::SkillTrigger
