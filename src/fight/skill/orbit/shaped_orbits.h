#pragma once
/// Orbit weapons that change their shape or path instead of leaving the ring in a line.
///
/// - `SkillTrigger_PlayAround_FlyCircle`: while the hero stands still the ring widens by the
///   fire power that its main skill sends (133, up to 1.5); when it moves the blades glide back
///   to the normal ring in 0.1 s.
/// - `SkillTrigger_PlayAround_Longer`: while the hero stands still each blade grows from 2.5 to
///   8.5 long (hit box and model) in 0.5 s (less with the speed bonus) and the ring turns at
///   0.65 × its speed; a recall, a reset or the end shrinks it at once.
/// - `SkillTrigger_PlayAround_Fist`: the fists stay on the ring (turning at 0.1 × its speed
///   while set to strike) and strike at the hero's current target, stretching the arm up to a
///   reach of 10, and snap back on a hit. A fist is idle (`SubSkillAround_Bullet::FlyIdle`)
///   once its arm is back; a recall or a reset puts the arm back at once and makes it idle, so
///   the ring's next volley is never blocked. Its end also puts the arm back.
/// - `SkillTrigger_PlayAround_DirFly`: while the joystick is held (129 false) the blades chase
///   the ground point under its thumb; when it is released they circle the last point
///   reached. Between two rays a blade keeps steering at the last point; before its first one
///   it circles the hero.
///
/// Every `Action` does nothing outside `MissionStart`.
#include <limits>

#include "engine/core/ref.h"
#include "fight/skill/orbit/play_around.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace game {

namespace SkillTrigger {
class SkillTrigger_PlayAround_FlyCircle;
class SkillTrigger_PlayAround_Longer;
class SkillTrigger_PlayAround_Fist;
class SkillTrigger_PlayAround_DirFly;
}  // namespace SkillTrigger

namespace cast {
/// A ring that widens with fire power (weapon passives 200028, 200029), under the main skill
/// `SkillMainAround_FlyCircle`.
using PlayAround_FlyCircle = Orbit<SkillTrigger::SkillTrigger_PlayAround_FlyCircle>;
/// Blades that grow longer (200036, 200037).
using PlayAround_Longer = Orbit<SkillTrigger::SkillTrigger_PlayAround_Longer>;
/// Fists (200042, 200043); the fist's sub-skill is a `SubSkillAround_Bullet`.
using PlayAround_Fist = Orbit<SkillTrigger::SkillTrigger_PlayAround_Fist>;
/// Blades steered by the joystick (200020, 200021).
using PlayAround_DirFly = Orbit<SkillTrigger::SkillTrigger_PlayAround_DirFly>;
}  // namespace cast

namespace SkillTrigger {

class SkillTrigger_PlayAround_FlyCircle : public SkillTrigger_PlayAround {
public:
    static constexpr float kFlyBackTime = 0.1f;

    /// Hears 129, 130 and 133 (`SetFirePower`) until `End`.
    SkillTrigger_PlayAround_FlyCircle(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                      const cast::PlayAround_FlyCircle& params);
    ~SkillTrigger_PlayAround_FlyCircle() override;

    void Start() override { StartHidden(); }
    void Action() override;
    void End() override;
    /// The fire power widens the ring; the shove strength is 0 where its formula has no value
    /// (fire power 0.5).
    void SetVelocity() override;
    void Fly(bool activeFly);
    void SetFirePower(float firePower) { _firePower = firePower; }

    float FirePower() const { return _firePower; }
    bool IsBigger() const { return _isBiggeer; }

private:
    void ReleasePower();

    FlyBack _recall{._flyBackTime = kFlyBackTime};
    float _firePower = 0.0f;
    bool _isBiggeer = false;
    Callback<float> _onFirePower;
    bool _powerListening = false;
};

class SkillTrigger_PlayAround_Longer : public SkillTrigger_PlayAround {
public:
    /// The blade's hit box at rest, on both rings.
    static constexpr engine::Vec3 kRestBox{2.5f, 4.38f, 1.5f};

    SkillTrigger_PlayAround_Longer(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                   const cast::PlayAround_Longer& params);

    void Start() override;
    void Action() override;
    /// Ends the trigger with the blade back at its rest size.
    void End() override;
    /// Turns at 0.65 × the ring speed while set to fly.
    void Calcute() override;
    /// The ring's tilt whatever `fly` is.
    void SetBlateAngle(bool fly) override;
    void ResetPosition() override;
    void Fly(bool activeFly);

    float ChangeMaxTime() const { return _changeMaxTime; }

private:
    void Shrink(bool resetClock);

    float _changeTime = 0.0f;
    float _changeMaxTime = 0.5f;
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<engine::GameObject> _longerFx;
};

class SkillTrigger_PlayAround_Fist : public SkillTrigger_PlayAround {
public:
    static constexpr float kFlyBackTime = 0.15f;
    /// The reach of a strike, from the ring.
    static constexpr float kMaxDis = 10.0f;

    /// Hears 129, 130, 103 (`ReceiveHit`) and 132 (`Fire`) until `End`.
    SkillTrigger_PlayAround_Fist(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                 const cast::PlayAround_Fist& params);
    ~SkillTrigger_PlayAround_Fist() override;

    void Start() override;
    void Action() override;
    /// Ends the trigger with the arm back at rest.
    void End() override;
    /// Turns at 0.1 × the ring speed while set to strike.
    void Calcute() override;
    void ResetPosition() override;
    void Fly(bool activeFly);
    /// Strikes at the hero's current target; without one the fist turns to its ring angle and
    /// stays idle.
    void Fire();
    /// A hit on a fighter retracts the fist.
    virtual void ReceiveHit(engine::Collider& collider, engine::Vec3 hitPoint, OnTriggerType type);
    /// One frame of the strike.
    void NormalFly();

    bool Extending() const { return _fire; }
    CharacterBaseCtrl* Target() const { return _target.TryGet(); }

private:
    void RestArm();
    void SetIdle(bool idle);
    void ReleaseOwn();

    FlyBack _recall{._flyBackTime = kFlyBackTime};
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<engine::GameObject> Fist;
    engine::Ref<engine::GameObject> Link;
    /// The collider centre's z and the fist's local height at rest.
    float _resetColCenterZ = 0.75f;
    float _resetFistPosY = 1.0f;
    float _acceleration = 140.0f;
    float _playTime = 0.0f;
    float _fireSpeed = 0.0f;
    bool _fire = false;
    // The first strike is never held back.
    float _startPlayTime = std::numeric_limits<float>::lowest();
    engine::Ref<CharacterBaseCtrl> _target;
    Callback<engine::Collider&, engine::Vec3, OnTriggerType> _onHit;
    Callback<> _onFire;
    bool _ownListening = false;
};

class SkillTrigger_PlayAround_DirFly : public SkillTrigger_PlayAround {
public:
    /// Hears 129 only: the joystick's blades answer no reset.
    SkillTrigger_PlayAround_DirFly(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                   const cast::PlayAround_DirFly& params);

    void Start() override { StartHidden(); }
    void Action() override;
    /// Circles the last ground point reached (the caster before the first), at the flight
    /// speed, at the height of the caster's effect root.
    void Calcute() override;
    /// The flag is inverted: false (joystick held) steers, true circles.
    void Fly(bool activeFly);

    bool Steering() const { return _activeFly; }
    bool Circling() const { return _hasFlyBack; }
    engine::Vec3 Point() const { return _point; }

private:
    // Casts the joystick's ray; true on a ground hit.
    bool AimAtThumb();

    bool _hasFlyBack = false;
    float _curTime = 0.0f;
    float _offset = 0.0f;
    float lerpValue = 0.4f;
    float _lerpSpeed = 5.0f;
    engine::Vec3 _point{0.0f, 0.0f, 0.0f};
    engine::Vec3 _clickPoint{0.0f, 0.0f, 0.0f};
    bool _hasClickPoint = false;
    engine::Quat _wantRot = engine::Quat::Identity();
};

}  // namespace SkillTrigger
}  // namespace game
