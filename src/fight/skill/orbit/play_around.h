#pragma once
/// The orbit trigger: it keeps one blade (the sub-skill's effect object, a blade, gun, knight,
/// fist or bullet) on a horizontal ring around the caster, turning at a speed that the
/// caster's stats raise. It is also the base of the weapons that fly out of the ring: each
/// frame it computes the ring place and facing (`Calcute`) that they use whenever a weapon is
/// on the ring or comes back to it, and it holds the flight steps that they are built from.
///
///     cast.Sub<SubSkillAround>("_1", 0).Opening()
///         .Now(cast::PlayFx{.fxName = "Knife_2"})
///         .OnFx(cast::PlayAround{.speed = data.Speed, .radius = data.Distance});
///
/// Geometry: angles are degrees; a yaw of θ faces (sin θ, 0, cos θ). On the outer ring
/// (`forward` +1) the angle grows and the blade sits on the -x side of its yaw, on the inner
/// ring (-1) it shrinks and the blade sits on the +x side, so the yaw is always the direction
/// of motion. A frame time of 0 (play paused by the time scale) does not turn the ring.
///
/// The plain trigger moves its blade in every game-mode state and answers no message: the
/// ring's fly and reset messages (129, 130) are for the flying kinds, which also stand still
/// outside `MissionStart` (`FightRunLink::InMissionStart`).
///
/// The caster is read through the sub-skill's held caster: once it has died the ring keeps
/// its last place and the angle still turns.
#include <utility>

#include "engine/core/math.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/main/around_trigger.h"
#include "fight/skill/triggers/skill_trigger_base.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CharacterBaseCtrl;

namespace SkillTrigger {
class SkillTrigger_PlayAround;
}

namespace cast {
/// A blade on the ring, for the orbit trigger `T`: every kind of the family takes these
/// values. Configurations give the record's `Speed` and `Distance`.
template <class T>
struct Orbit {
    using Trigger = T;
    /// Degrees a second on the ring, and the flight speed (a flight covers 0.1 × speed units
    /// a second), both before the caster's bonus.
    float speed = 0.0f;
    /// Units, before the caster's bonus.
    float radius = 0.0f;
    /// Degrees.
    float startAngle = 0.0f;
    /// +1 the outer ring, -1 the inner ring.
    int forward = 1;
    /// The ring's centre: `None` the caster's effect root, `Hand` its hand raised by 0.5.
    BodyBips bodyBip = BodyBips::None;
    /// Degrees of yaw that turn the model away from its motion (times `forward`).
    float angleOffset = -20.0f;
    /// The flying kinds hide the weapon when they start; the plain ring does not.
    bool hide = true;
};
/// The plain ring.
using PlayAround = Orbit<SkillTrigger::SkillTrigger_PlayAround>;
}  // namespace cast

namespace SkillTrigger {

class SkillTrigger_PlayAround : public SkillTriggerBase, public AroundTrigger {
public:
    /// Local yaw of the weapon model on the outer and on the inner ring, degrees.
    static constexpr float OutsideAngle = -20.0f;
    static constexpr float InsideAngle = 90.0f;
    /// The height at which a reset puts the weapon, whatever the caster's.
    static constexpr float kResetHeight = 2.255085f;

    /// The sub-skill must be initialised (caster and bus exist): the flying kinds listen on
    /// its bus from their construction.
    SkillTrigger_PlayAround(int index, SubSkillBase& subSkill, ConditionPtr condition, float speed,
                            float radius, float startAngle, int forward, BodyBips bodyBip, float angleOffset,
                            bool hide);
    /// From a parameter struct with the fields of `cast::Orbit`.
    template <class Params>
    SkillTrigger_PlayAround(int index, SubSkillBase& subSkill, ConditionPtr condition, const Params& params)
        : SkillTrigger_PlayAround(index, subSkill, std::move(condition), params.speed, params.radius,
                                  params.startAngle, params.forward, params.bodyBip, params.angleOffset,
                                  params.hide) {}

    /// Releases what `ListenToRing` registered.
    ~SkillTrigger_PlayAround() override;

    /// Turns the effect by the start angle.
    void Start() override;
    /// `SetVelocity`, `Calcute`, then the effect takes the ring place and facing.
    void Action() override;
    /// Ends the trigger and releases what `ListenToRing` registered.
    void End() override;

    float StartAngle() const override { return _startAngle; }
    void StartAngle(float degrees) override { _startAngle = degrees; }

    /// Flight speed with the caster's `KnifeSpeed_1`.
    float Speed() const;
    /// Degrees a second on the ring with the caster's `KnifeSpeed_1`.
    float RunningSpeed() const;
    /// Sets the flight speed before the bonus (the blade slow-down hit, recalls).
    void SpeedFloat(float speed) { _speed = speed; }

    /// Advances the angle by one frame and computes the ring place and facing. Without a
    /// centre (another body point, or no live caster) the place keeps its last value.
    virtual void Calcute();
    /// The model's local yaw: 0 in flight, else the ring's (`OutsideAngle`, `InsideAngle`).
    virtual void SetBlateAngle(bool fly);
    /// Copies the caster's ring-size bonus and tells an orbit sub-skill its speed along the
    /// ring, which its hit trigger uses for the strength of its shoves.
    virtual void SetVelocity();
    /// Puts the weapon back on its ring place at `kResetHeight` (the flying kinds' answer to
    /// the ring's reset).
    virtual void ResetPosition();

    const engine::Vec3& CalculatePos() const { return _calculatePos; }
    engine::Quat FxRot() const { return _fxRot; }
    float RadiusAdd() const { return _radiusAdd; }
    bool ActiveFly() const { return _activeFly; }

protected:
    /// A recall in progress: the subclasses each keep one, with their own time.
    struct FlyBack {
        bool _hasFlyBack = false;
        float _flyBackTime = 0.0f;
        float _curTime = 0.0f;
    };
    /// Variants of the return glide.
    struct GlideOptions {
        /// Face the caster for the first fifth of the time.
        bool facePhase = true;
        /// Start from the weapon's position of each frame instead of `_startBackPos`.
        bool fromCurrent = false;
        /// Hold the weapon at its ring place once the time is up, with the clock running on,
        /// instead of ending the recall (the caller decides when it ends).
        bool holdAtEnd = false;
    };

    /// Seconds of scaled game time this frame.
    static float FrameTime();
    /// The live caster, or null.
    CharacterBaseCtrl* Caster() const;
    /// The effect object, or null.
    engine::GameObject* Fx() const;

    /// Hears the ring's 129 with `onFly` and, with `reset`, 130 with `ResetPosition`, on the
    /// sub-skill's bus until `ReleaseRing` (at the latest when the trigger is destroyed).
    void ListenToRing(Callback<bool> onFly, bool reset = true);
    void ReleaseRing();
    /// The two halves of `Calcute`: the angle advances by `degrees` and the facings follow;
    /// then the ring place round `centre`.
    void Turn(float degrees);
    void PlaceAround(engine::Vec3 centre);
    /// The ring's centre by `_bip`; false when there is none to read.
    bool Centre(engine::Vec3& centre) const;
    /// The usual answer to 129 of the kinds that leave their ring: the model flat for flight;
    /// with `activeFly` `launch` runs and no recall; a flight called back starts its recall
    /// (from where the weapon is, with `noteStart`). Then the flag is stored and the recall
    /// clock cleared.
    template <class Launch>
    void SwitchFlight(FlyBack& recall, bool activeFly, bool noteStart, Launch&& launch) {
        SetBlateAngle(true);
        if (activeFly) {
            launch();
            recall._hasFlyBack = false;
        } else if (_activeFly) {
            recall._hasFlyBack = true;
            if (noteStart) NoteRecallStart();
        }
        _activeFly = activeFly;
        recall._curTime = 0.0f;
    }
    /// `_startBackPos` becomes where the weapon is.
    void NoteRecallStart();
    /// Faces the nearest enemy from the launch place (the weapon put there).
    void AimFromRing();
    /// Where a weapon leaves its ring from: its ring place, or the caster's effect root when an
    /// air wall or wall (layers 10, 16) lies on the straight way from that root to the ring
    /// place, as it does when the ring place is inside one.
    engine::Vec3 LaunchPlace() const;
    /// Sets the local yaw of the weapon model (the effect's first child), keeping its pitch
    /// and roll.
    void SetModelYaw(float degrees);
    /// The caster's summed `KnifeSpeed_1`; 0 without a caster.
    float KnifeSpeed() const;
    /// The share of their time that timed moves take with the caster's speed bonus:
    /// 1 − `KnifeSpeed_1`, at least 0.3.
    float TimeShare() const;
    /// The speed along a ring of 5 units widened by `bonus` at `degreesPerSecond`, which an
    /// orbit sub-skill's hit shoves with; 0 for a ring that stands still.
    static float ShoveVelocity(float bonus, float degreesPerSecond);
    /// The scaled game clock, seconds.
    static float GameTime();
    /// Whether the flying kinds act this frame (`MissionStart`).
    static bool Acting();
    /// The opening of a frame of the flying kinds: false outside `MissionStart`, where nothing
    /// moves; else `SetVelocity` and `Calcute` have run.
    bool AdvanceRing();
    /// The caster's effect root, or null.
    engine::Transform* CasterRoot() const;
    /// The registry's flight speed of the sub-skill's main skill, which a recall restores
    /// (undoing a slow-down); the current `_speed` when the skill has no record.
    float RecordSpeed() const;
    /// The base `Start`, then the weapon hidden when `_hide` is set (the ring's main skill shows
    /// it when the mission starts).
    void StartHidden();
    /// Turns the effect object along `dir` on the ground plane; nothing for a zero direction.
    void FaceAlong(engine::Vec3 dir);
    /// Faces `point` on the level of the effect object's own height.
    void FaceToward(engine::Vec3 point);
    /// Faces straight out from the caster's effect root through the weapon, without a wall
    /// test.
    void FaceOutward();
    /// Whether the point 1.25 ahead of the weapon is off the screen.
    bool AheadOffScreen() const;
    /// Whether an air wall or wall (layers 10, 16) stands within 1.25 ahead of the weapon.
    bool WallAhead() const;

    // The shared flight steps; each does nothing without an effect object.
    /// Model tilt of the ring, facing `_fxRot`, position `_calculatePos`.
    void PlaceOnRing();
    /// Faces straight out from the caster's effect root, mirrored off a wall (layer 16)
    /// between the two.
    void AimOutward();
    /// Faces the nearest enemy on screen within 200; without one the caster's rotation.
    void AimNearestEnemy();
    /// Moves 0.1 × `Speed` × frame time along the facing.
    void FlyStraight();
    /// Moves 0.1 × `Speed` × frame time along `dir` on the ground plane, whatever the facing.
    void FlyAlong(engine::Vec3 dir);
    /// Mirrors the facing on the camera's right (left and right edges) or up axis (top and
    /// bottom) while the point 1.25 ahead is off screen; true when it did.
    bool EdgeBounce();
    /// Mirrors the facing off an air wall or wall (layers 10, 16) within 1.25 ahead; true
    /// when it did.
    bool WallBounce();
    /// One frame of the glide back to the ring place over `recall._flyBackTime` s; call after
    /// `Calcute`. Ends the recall when the time is up.
    void ReturnGlide(FlyBack& recall, GlideOptions options);
    /// The frame of the volley kinds: a recall glides home from where the blade is in each
    /// frame, a blade at rest keeps its ring place, and a flying one takes `flying`'s frame.
    template <class Flying>
    void VolleyFrame(FlyBack& recall, Flying&& flying) {
        if (!AdvanceRing()) return;
        if (recall._hasFlyBack) {
            ReturnGlide(recall, {.fromCurrent = true});
        } else if (!_activeFly) {
            PlaceOnRing();
        } else {
            flying();
        }
    }
    /// One frame of a bullet that leaves `delay` s after its fire: `time` counts, and once it
    /// is past the bullet flies straight on. True when the bullet then faces the screen's edge
    /// or a wall.
    bool DelayedFlight(float& time, float delay);

    float _defaultRunningSpeed = 0.0f;
    float _speed = 0.0f;
    float _radius = 0.0f;
    float _startAngle = 0.0f;
    int _forward = 1;
    BodyBips _bip = BodyBips::None;
    float _radiusAdd = 0.0f;
    float _angleOffset = 0.0f;
    bool _hide = false;
    engine::Vec3 _startBackPos{0.0f, 0.0f, 0.0f};
    engine::Vec3 _calculatePos{0.0f, 0.0f, 0.0f};
    engine::Quat _calculateRot = engine::Quat::Identity();
    engine::Quat _fxRot = engine::Quat::Identity();
    bool _activeFly = false;

private:
    Callback<bool> _onFly;
    Callback<> _onReset;
    bool _flyListening = false;
    bool _resetListening = false;
};

}  // namespace SkillTrigger
}  // namespace game
