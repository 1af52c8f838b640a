#pragma once
/// The flying blades: while the hero stands still (129 true) each weapon leaves its ring and
/// while it moves (129 false) it comes back in 0.15 s.
///
/// - `SkillTrigger_PlayAround_Fly`: straight out, bouncing off the screen edges and walls,
///   until it is recalled; a flight has no time limit.
/// - `SkillTrigger_PlayAround_Gun`: stays on its ring, which turns at 0.7 × its speed while
///   the gun faces outward and casts the gun skill "20000066" every 0.25 to 0.5 s of game time.
/// - `SkillTrigger_PlayAround_KnightSys`: flies to a random enemy, hovers beside it and fires
///   its laser skill (`fireId`), then picks the next enemy. While away its ring part (`Root`
///   of its `SkillCollider_KnightSys`) is hidden and its body collider off.
/// - `SkillTrigger_PlayAround_ChainBullet`: chases a random enemy that no other weapon of the
///   caster has claimed, hops to another one at each hit, and comes home to the hero when no
///   other enemy is on screen. Recalling it clears every claim of the caster, also those of
///   its other weapons.
///
///     cast.Sub<SubSkillAround>("_1", 0).Opening()
///         .Now(cast::PlayFx{.fxName = "Knight"})
///         .OnFx(cast::PlayAround_KnightSys{.speed = data.Speed, .radius = 3, .fireId = "20000070"});
///
/// A reset (130) puts the weapon back on its ring at once and undoes its flight: the gun's
/// ring speed, the knight's parts and laser, the flight speed; a recall already running goes
/// on from where it was. The knight also puts its parts back when it ends, since its effect
/// returns to the pool in that pose. Every `Action` does nothing outside `MissionStart`.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/orbit/play_around.h"

namespace engine {
class GameObject;
}

namespace game {

class RuneSkillData;

namespace SkillTrigger {
class SkillTrigger_PlayAround_Fly;
class SkillTrigger_PlayAround_Gun;
class SkillTrigger_PlayAround_KnightSys;
class SkillTrigger_PlayAround_ChainBullet;
}  // namespace SkillTrigger

namespace cast {
/// Blades that fly out straight (weapon passives 200014, 200018, 200034, 200035, 200019).
using PlayAround_Fly = Orbit<SkillTrigger::SkillTrigger_PlayAround_Fly>;
/// Guns that fire from their ring (200040, 200041).
using PlayAround_Gun = Orbit<SkillTrigger::SkillTrigger_PlayAround_Gun>;
/// Bullets that chain from enemy to enemy (200038, 200039).
using PlayAround_ChainBullet = Orbit<SkillTrigger::SkillTrigger_PlayAround_ChainBullet>;
/// Knights that hover beside an enemy and fire a laser (200032, 200033): the ring's values
/// and the id of the laser skill, which the caster must own.
struct PlayAround_KnightSys {
    using Trigger = SkillTrigger::SkillTrigger_PlayAround_KnightSys;
    float speed = 0.0f;
    float radius = 0.0f;
    float startAngle = 0.0f;
    int forward = 1;
    BodyBips bodyBip = BodyBips::None;
    float angleOffset = -20.0f;
    bool hide = true;
    std::string fireId;
};
}  // namespace cast

namespace SkillTrigger {

class SkillTrigger_PlayAround_Fly : public SkillTrigger_PlayAround {
public:
    /// Seconds of a recall.
    static constexpr float kFlyBackTime = 0.15f;

    /// Listens to 129 (`Fly`) and 130 (`ResetPosition`) on the sub-skill's bus until `End`.
    template <class Params>
    SkillTrigger_PlayAround_Fly(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                const Params& params)
        : SkillTrigger_PlayAround(index, subSkill, std::move(condition), params) {
        ListenToRing(Callback<bool>::From([this](bool fly) { Fly(fly); }));
    }

    void Start() override;
    void Action() override;
    /// Back on the ring at once; the flight's changes are undone (see the file's comment).
    void ResetPosition() override;

    /// One frame of the flight.
    virtual void NormalFly();
    /// 129: true sends the weapon out, false starts its recall.
    virtual void Fly(bool activeFly);

    bool FlyingBack() const { return _recall._hasFlyBack; }

protected:
    /// Starts the recall from where the weapon is, at the skill's own flight speed.
    void BeginRecall();
    /// One frame of the glide to the ring place without the facing phase; once there the
    /// weapon stays on its place while the clock runs on.
    void GlideHome();

    FlyBack _recall{._flyBackTime = kFlyBackTime};

private:
    engine::Vec3 _dir{0.0f, 0.0f, 0.0f};
};

class SkillTrigger_PlayAround_Gun : public SkillTrigger_PlayAround_Fly {
public:
    /// The gun skill cast from the ring.
    static constexpr const char* kGunSkill = "20000066";
    /// The ring's speed while firing, as a share of the skill's.
    static constexpr float kFiringRingShare = 0.7f;

    SkillTrigger_PlayAround_Gun(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                const cast::PlayAround_Gun& params);

    void Action() override;
    /// 90 in flight and on the inner ring, `OutsideAngle` on the outer ring at rest.
    void SetBlateAngle(bool fly) override;
    void Fly(bool activeFly) override;
    void ResetPosition() override;
    /// Casts the gun skill from the gun's muzzle (`Root` of its `SkillCollider`).
    void Attack();

    float NextUseTime() const { return _nextUseTime; }

private:
    void ScheduleNextShot();

    float _nextUseTime = 0.0f;
    /// The range of the pause between two shots, seconds.
    engine::Vec2 _randomCd{0.25f, 0.5f};
    std::shared_ptr<RuneSkillData> _dt;
    // The ring's speed at rest: the skill's, else the configured one.
    float _restRunningSpeed = 0.0f;
};

class SkillTrigger_PlayAround_KnightSys : public SkillTrigger_PlayAround_Fly {
public:
    enum class KnightState { Sleep = 0, SearchTarget = 1, FlyToTarget = 2, Attack = 3 };

    SkillTrigger_PlayAround_KnightSys(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                      const cast::PlayAround_KnightSys& params);

    void Start() override;
    void Action() override;
    void Fly(bool activeFly) override;
    void ResetPosition() override;
    /// Ends the trigger with the knight's parts back in their ring pose.
    void End() override;

    /// Picks a random enemy (state `SearchTarget` only).
    void SearchTarget();
    void FlyToTarget();
    /// The glide back to the ring place without the facing phase.
    void FlyAround();
    void Attack();
    /// 1: the knight stands down on its ring (part shown, collider on, laser off, `Sleep`).
    void ChangeAttitude(int state);

    KnightState State() const { return _curState; }
    CharacterBaseCtrl* Target() const { return _target.TryGet(); }
    float FlyTotalTime() const { return _flyTotalTime; }
    float AttackTotalTime() const { return _attackTotalTime; }

    std::string FireId;

private:
    // Laser off and flat, ring part shown, body collider on.
    void StandDownParts();
    void HideLaser();

    engine::Ref<CharacterBaseCtrl> _target;
    KnightState _curState = KnightState::Sleep;
    engine::Vec3 _stayOffser{0.0f, 0.0f, 0.0f};
    float _flyTime = 0.0f;
    float _flyTotalTime = 0.3f;
    float _attackTime = 0.0f;
    float _attackTotalTime = 0.25f;
    engine::Vec3 _flyStartPos{0.0f, 0.0f, 0.0f};
    engine::Vec3 _flyEndPos{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> _laserFx;
};

class SkillTrigger_PlayAround_ChainBullet : public SkillTrigger_PlayAround_Fly {
public:
    /// Listens to 103 (`WhenHit`) besides the flight's messages, until `End`.
    SkillTrigger_PlayAround_ChainBullet(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                        const cast::PlayAround_ChainBullet& params);
    ~SkillTrigger_PlayAround_ChainBullet() override;

    void Action() override;
    void NormalFly() override;
    void Fly(bool activeFly) override;
    void End() override;

    /// A new target: an unclaimed enemy other than the last one struck, else any enemy but
    /// that one, else the caster while any enemy is on screen, else none.
    void SearchTarget(bool firstTime);
    void FlyAround();
    void WhenHit(engine::Collider& collider, engine::Vec3 hitPoint, OnTriggerType type);

    CharacterBaseCtrl* Target() const { return _target.TryGet(); }

private:
    void DropTarget();

    engine::Ref<CharacterBaseCtrl> _target;
    engine::Vec3 _dir{0.0f, 0.0f, 0.0f};
    Callback<engine::Collider&, engine::Vec3, OnTriggerType> _onHit;
    bool _hitListening = false;
};

}  // namespace SkillTrigger
}  // namespace game
