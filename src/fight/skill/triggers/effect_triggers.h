#pragma once
/// The triggers that show a cast: they take effects from the pool, place, parent, scale and
/// turn them, keep them for a time and give them back.
///
/// - The sub-skill effect: `SkillTrigger_PlayFx` and its kinds make (or adopt) the one effect
///   that carries the sub-skill and announce it with `CreateFx` (105); from then on the
///   sub-skill owns it (flights move it, hit volumes ride on it, the finish behaviour returns
///   it). Such a trigger returns an effect itself only when it never reached the sub-skill.
/// - Side effects: cast flashes, warnings, slashes. Each trigger owns its own effect and
///   returns it at its `End`, once, and forgets it; `PlayFxInSelfRotation` and
///   `PlayFxAtAutoAimTarget` also announce theirs, and on returning it clear the sub-skill's
///   effect when it is the same object, so it never goes back twice.
///
///     cast.Sub("1").Opening()
///         .At(0.3f, cast::PlayFxAtAtkPos{.fxName = "AttackWarning1", .lifeTime = 0.8f})
///         .On("StartAttack", cast::PlayFx{.fxName = "Slash", .isAddToTarget = true, .lifeTime = 1});
///
/// Delayed creation and the 100 ms detach of gun and weapon effects run on mode timers that
/// do nothing once their trigger has ended.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/cast_content.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "foundation/timers/timer_system.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CharacterBaseCtrl;
enum class SkillShakeType : int32_t;

namespace SkillTrigger {
class SkillTrigger_PlayFx;
class SkillTrigger_PlayFxAtTargetIdPos;
class SkillTrigger_PlayFxAtTargetPos;
class SkillTrigger_PlayFxByScreenPos;
class SkillTrigger_PlayFxBySearchType;
class SkillTrigger_PlayGunFx;
class SkillTrigger_PlayWponFx;
class SkillTrigger_PlayCastFx;
class SkillTrigger_PlayFxAtAtkPos;
class SkillTrigger_PlayFxAtAimPos;
class SkillTrigger_PlayFxAtInitPos;
class SkillTrigger_PlayFxInSelfRotation;
class SkillTrigger_PlayFxAtAutoAimTarget;
class SkillTrigger_PlayFxWarning;
}  // namespace SkillTrigger

namespace cast {

/// The sub-skill effect at the caster's effect point plus `fxOffset` ("x|y|z"), or exactly at
/// the target's start point when it has one.
struct PlayFx {
    using Trigger = SkillTrigger::SkillTrigger_PlayFx;
    void Names(CastContent& content) const { content.Effect(fxName); }
    std::string fxName;
    std::string fxOffset = "0|0|0";
    bool isAddToTarget = false;
    /// Seconds until the sub-skill finishes; 0: no lifetime.
    float lifeTime = 0.0f;
    float fxScale = 1.0f;
    float delayShowTime = 0.0f;
    bool relativeOffset = false;
    BodyBips bip = BodyBips::BodyEffectRoot;
};
/// The placement of a sub-skill effect that its kinds share, field for field; `T` is the
/// trigger that reads it.
template <class T>
struct FxPlacement {
    using Trigger = T;
    void Names(CastContent& content) const { content.Effect(fxName); }
    std::string fxName;
    std::string fxOffset = "0|0|0";
    bool isAddToTarget = false;
    float lifeTime = 0.0f;
    float fxScale = 1.0f;
    float delayShowTime = 0.0f;
    bool relativeOffset = false;
};
/// At the fighter of the target's id; without one the sub-skill stops.
using PlayFxAtTargetIdPos = FxPlacement<SkillTrigger::SkillTrigger_PlayFxAtTargetIdPos>;
/// At the target's aimed point, offset in world space.
using PlayFxAtTargetPos = FxPlacement<SkillTrigger::SkillTrigger_PlayFxAtTargetPos>;
/// At the top middle of the screen, at the hero's effect height, turned to `euler`.
struct PlayFxByScreenPos {
    using Trigger = SkillTrigger::SkillTrigger_PlayFxByScreenPos;
    void Names(CastContent& content) const { content.Effect(fxName); }
    std::string fxName;
    std::string fxOffset = "0|0|0";
    engine::Vec3 euler{0.0f, 0.0f, 0.0f};
    bool isAddToTarget = false;
    float lifeTime = 0.0f;
    float fxScale = 1.0f;
    float delayShowTime = 0.0f;
    bool relativeOffset = false;
};
/// At a fighter found by the main skill's search rule; without one the sub-skill stops.
struct PlayFxBySearchType {
    using Trigger = SkillTrigger::SkillTrigger_PlayFxBySearchType;
    void Names(CastContent& content) const { content.Effect(fxName); }
    std::string fxName;
    std::string fxOffset = "0|0|0";
    bool isAddToTarget = false;
    float lifeTime = 0.0f;
    float fxScale = 1.0f;
    float delayShowTime = 0.0f;
    bool relativeOffset = false;
    bool ignoreRepeat = false;
};
/// Hung under the orbiting gun's effect parent for 100 ms.
using PlayGunFx = FxPlacement<SkillTrigger::SkillTrigger_PlayGunFx>;
/// As the gun's, with the projectile of the target skill's record.
using PlayWponFx = FxPlacement<SkillTrigger::SkillTrigger_PlayWponFx>;
/// A cast flash at the caster's effect point; lasts until the sub-skill finishes.
struct PlayCastFx {
    using Trigger = SkillTrigger::SkillTrigger_PlayCastFx;
    void Names(CastContent& content) const { content.Effect(fxName); }
    std::string fxName;
    engine::Vec3 fxOffset{0.0f, 0.0f, 0.0f};
    bool isAddToTarget = false;
    float fxScale = 1.0f;
    bool justFollow = false;
    bool relativeOffset = false;
};
/// A warning or other effect at the caster, for `lifeTime` seconds.
struct PlayFxAtAtkPos {
    using Trigger = SkillTrigger::SkillTrigger_PlayFxAtAtkPos;
    void Names(CastContent& content) const { content.Effect(fxName); }
    std::string fxName;
    float lifeTime = 0.0f;
    engine::Vec3 offset{0.0f, 0.0f, 0.0f};
    bool relative = false;
    bool addToTarget = false;
    engine::Vec3 scale{1.0f, 1.0f, 1.0f};
    bool useBulletPoint = false;
};
/// At the aimed fighter, for `lifeTime` seconds.
struct PlayFxAtAimPos {
    using Trigger = SkillTrigger::SkillTrigger_PlayFxAtAimPos;
    void Names(CastContent& content) const { content.Effect(fxName); }
    std::string fxName;
    float lifeTime = 0.0f;
    engine::Vec3 offset{0.0f, 0.0f, 0.0f};
    bool relative = false;
    bool addToTarget = false;
    engine::Vec3 scale{1.0f, 1.0f, 1.0f};
};
/// Where the caster stood when the sub-skill started, for `lifeTime` seconds.
struct PlayFxAtInitPos {
    using Trigger = SkillTrigger::SkillTrigger_PlayFxAtInitPos;
    void Names(CastContent& content) const { content.Effect(fxName); }
    std::string fxName;
    float lifeTime = 0.0f;
    engine::Vec3 offset{0.0f, 0.0f, 0.0f};
    bool addToTarget = false;
    float scale = 1.0f;
};
/// A slash that turns with the caster when parented; also the sub-skill effect.
struct PlayFxInSelfRotation {
    using Trigger = SkillTrigger::SkillTrigger_PlayFxInSelfRotation;
    void Names(CastContent& content) const { content.Effect(fxName); }
    std::string fxName;
    float lifeTime = 0.0f;
    engine::Vec3 offset{0.0f, 0.0f, 0.0f};
    bool relative = false;
    bool addToTarget = false;
    engine::Vec3 scale{1.0f, 1.0f, 1.0f};
    bool needFinish = false;
    bool useBulletPoint = false;
};
/// One bounce of a chain shot: from the fighter just hit towards the next within 20 units.
struct PlayFxAtAutoAimTarget {
    using Trigger = SkillTrigger::SkillTrigger_PlayFxAtAutoAimTarget;
    void Names(CastContent& content) const { content.Effect(fxName); }
    std::string fxName;
    float lifeTime = 0.0f;
};
/// A growing ground warning; no skill uses it.
struct PlayFxWarning {
    using Trigger = SkillTrigger::SkillTrigger_PlayFxWarning;
    void Names(CastContent& content) const { content.Effect(fxName); }
    std::string fxName;
    float lifeTime = 0.0f;
    engine::Vec3 offset{0.0f, 0.0f, 0.0f};
    bool relative = false;
    bool addToTarget = false;
    engine::Vec3 scale{1.0f, 1.0f, 1.0f};
    float tweenerTime = 1.0f;
};

}  // namespace cast

/// Taking, placing and giving back pooled effects, for every presentation trigger.
namespace fx {
/// A pooled effect of that name, active or not; null when the pool has none.
engine::Ref<engine::GameObject> Take(const std::string& fxName, bool active);
/// Gives the effect back under its own name, when it is still there.
void Return(engine::GameObject* fx);
/// Whether the effect gives itself back by its own lifetime (`FxDuration`).
bool RemovesItself(const engine::GameObject& fx);
/// `reference`'s position plus `offset`, in its local space when `relative`.
engine::Vec3 Offset(const engine::Transform& reference, engine::Vec3 offset, bool relative);
/// Announces the sub-skill effect (105); without one the waiting triggers are released all the
/// same (104).
void Announce(SubSkillBase& subSkill, engine::GameObject* fx);
/// The camera kick of the main skill, when the caster is the local hero.
void KickCamera(const CharacterBaseCtrl* caster, const std::string& mainSkillId, SkillShakeType type);
/// Activates the object of the effect's hit volume root, when it has one.
void ActivateRoot(engine::GameObject& fx);
/// Whether the vector is exactly zero (the approximate `==` would take near-zero points too).
inline bool IsZero(engine::Vec3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
}  // namespace fx

namespace SkillTrigger {

/// Makes or adopts the sub-skill effect and announces it; finishes the sub-skill by lifetime.
class SkillTrigger_PlayFx : public SkillTriggerBase {
public:
    SkillTrigger_PlayFx(int index, SubSkillBase& subSkill, ConditionPtr condition,
                        const cast::PlayFx& params);
    ~SkillTrigger_PlayFx() override;

    void Start() override;
    void Action() override;
    void End() override;
    bool IsPlayFx() const override { return true; }
    /// Makes (or adopts) the effect at `initPos` and announces it.
    virtual void CreateFx(engine::Vec3 initPos);

    /// The effect this trigger placed or adopted (not owned once announced).
    engine::GameObject* fxObject() const { return _fx.TryGet(); }
    float LifeTime() const { return _lifeTime; }

protected:
    /// The creation point of the base: the effect point plus the offset, or the target's start
    /// point.
    engine::Vec3 DefaultPoint() const;
    /// Runs `CreateFx(point)` now or after `_delayShowTime`.
    void CreateAfterDelay(engine::Vec3 point);
    /// Takes and sets up a new effect (parent by `parent`, position, scale, rotation, active).
    engine::Ref<engine::GameObject> MakeFx(engine::Vec3 initPos, engine::Transform* parent);
    /// Announces `_fx` and kicks the camera.
    void Announce();
    /// The bind point a parented effect hangs on.
    engine::Transform* BindPoint() const;
    /// Runs `action` after `ms` of game time on a mode timer, unless this trigger has ended
    /// by then.
    TimerSystem::TimerHandle After(int ms, std::function<void(SkillTrigger_PlayFx&)> action);

    std::string _fxName;
    engine::Vec3 _fxOffset{0.0f, 0.0f, 0.0f};
    bool _isAddToTarget = false;
    float _lifeTime = 0.0f;
    bool _isLifeTime = false;
    float _fxScale = 1.0f;
    engine::Ref<engine::GameObject> _fx;
    float _delayShowTime = 0.0f;
    TimerSystem::TimerHandle _timer;
    bool _relativeOffset = false;
    BodyBips _bip = BodyBips::BodyEffectRoot;

private:
    // Set once `_fx` has reached the sub-skill: it is the sub-skill's to return from then on.
    bool _announced = false;
    // Lives as long as the trigger; timers hold it weakly.
    std::shared_ptr<int> _lifeToken = std::make_shared<int>(0);
};

class SkillTrigger_PlayFxAtTargetIdPos : public SkillTrigger_PlayFx {
public:
    SkillTrigger_PlayFxAtTargetIdPos(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                     const cast::PlayFxAtTargetIdPos& params);
    void Start() override;
};

class SkillTrigger_PlayFxAtTargetPos : public SkillTrigger_PlayFx {
public:
    SkillTrigger_PlayFxAtTargetPos(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                   const cast::PlayFxAtTargetPos& params);
    void Start() override;
};

class SkillTrigger_PlayFxByScreenPos : public SkillTrigger_PlayFx {
public:
    SkillTrigger_PlayFxByScreenPos(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                   const cast::PlayFxByScreenPos& params);
    void Start() override;

private:
    engine::Vec3 _euler{0.0f, 0.0f, 0.0f};
};

class SkillTrigger_PlayFxBySearchType : public SkillTrigger_PlayFx {
public:
    SkillTrigger_PlayFxBySearchType(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                    const cast::PlayFxBySearchType& params);
    void Start() override;

private:
    bool _ignoreRepeat = false;
};

class SkillTrigger_PlayGunFx : public SkillTrigger_PlayFx {
public:
    SkillTrigger_PlayGunFx(int index, SubSkillBase& subSkill, ConditionPtr condition,
                           const cast::PlayGunFx& params);
    SkillTrigger_PlayGunFx(int index, SubSkillBase& subSkill, ConditionPtr condition,
                           const cast::PlayFx& params);
    void CreateFx(engine::Vec3 initPos) override;

protected:
    /// The base's creation with the gun's parent and the 100 ms detach; `prepare` runs on a
    /// new effect before it shows.
    void CreateOnGun(engine::Vec3 initPos, const std::function<void(engine::GameObject&)>& prepare);
    TimerSystem::TimerHandle _detachTimer;
};

class SkillTrigger_PlayWponFx : public SkillTrigger_PlayGunFx {
public:
    SkillTrigger_PlayWponFx(int index, SubSkillBase& subSkill, ConditionPtr condition,
                            const cast::PlayWponFx& params);
    void CreateFx(engine::Vec3 initPos) override;
    const std::string& FxName() const { return _fxName; }
};

/// A cast flash; never ends by itself.
class SkillTrigger_PlayCastFx : public SkillTriggerBase {
public:
    SkillTrigger_PlayCastFx(int index, SubSkillBase& subSkill, ConditionPtr condition,
                            const cast::PlayCastFx& params);
    void Start() override;
    void Action() override;
    void End() override;
    bool IsPlayFx() const override { return true; }
    virtual void CreateFx(engine::Vec3 initPos);
    engine::GameObject* fxObject() const { return _fx.TryGet(); }

private:
    engine::Vec3 Point(const CharacterBaseCtrl& caster) const;

    cast::PlayCastFx _p;
    engine::Ref<engine::GameObject> _fx;
};

/// The side effects that count their own lifetime down.
class SkillTrigger_PlayFxAtAtkPos : public SkillTriggerBase {
public:
    SkillTrigger_PlayFxAtAtkPos(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                const cast::PlayFxAtAtkPos& params);
    void Start() override;
    void Action() override;
    void End() override;
    bool IsPlayFx() const override { return true; }
    engine::GameObject* fxObject() const { return _fx.TryGet(); }

protected:
    /// The caster's position plus the offset, or the shoot-start point.
    engine::Vec3 AtkPoint(const CharacterBaseCtrl& caster) const;

    std::string _fxName;
    float _lifeTime = 0.0f;
    engine::Vec3 _offset{0.0f, 0.0f, 0.0f};
    bool _relative = false;
    bool _addToTarget = false;
    engine::Vec3 _scale{1.0f, 1.0f, 1.0f};
    bool _useBulletPoint = false;
    engine::Ref<engine::GameObject> _fx;
};

class SkillTrigger_PlayFxAtAimPos : public SkillTrigger_PlayFxAtAtkPos {
public:
    SkillTrigger_PlayFxAtAimPos(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                const cast::PlayFxAtAimPos& params);
    void Start() override;
};

class SkillTrigger_PlayFxAtInitPos : public SkillTriggerBase {
public:
    SkillTrigger_PlayFxAtInitPos(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                 const cast::PlayFxAtInitPos& params);
    void Start() override;
    void Action() override;
    void End() override;
    bool IsPlayFx() const override { return true; }
    engine::GameObject* fxObject() const { return _fx.TryGet(); }

private:
    cast::PlayFxAtInitPos _p;
    float _lifeTime = 0.0f;
    engine::Ref<engine::GameObject> _fx;
};

class SkillTrigger_PlayFxInSelfRotation : public SkillTrigger_PlayFxAtAtkPos {
public:
    SkillTrigger_PlayFxInSelfRotation(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                      const cast::PlayFxInSelfRotation& params);
    void Start() override;
    void End() override;

private:
    bool _needFinish = false;
};

class SkillTrigger_PlayFxAtAutoAimTarget : public SkillTriggerBase {
public:
    SkillTrigger_PlayFxAtAutoAimTarget(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                       const cast::PlayFxAtAutoAimTarget& params);
    void Start() override;
    void Action() override;
    void End() override;
    bool IsPlayFx() const override { return true; }
    engine::GameObject* fxObject() const { return _fx.TryGet(); }

private:
    void ReturnFx();

    std::string _fxName;
    float _lifeTime = 0.0f;
    bool _hasLifeTime = false;
    engine::Ref<engine::GameObject> _fx;
};

class SkillTrigger_PlayFxWarning : public SkillTrigger_PlayFxAtAtkPos {
public:
    SkillTrigger_PlayFxWarning(int index, SubSkillBase& subSkill, ConditionPtr condition,
                               const cast::PlayFxWarning& params);
    void Start() override;
    void End() override;

private:
    float _tweenerTime = 1.0f;
};

/// Hands a returned side effect's place in the sub-skill back: the sub-skill forgets `fx`
/// when it holds that very object.
void ForgetAsSubSkillFx(SubSkillBase& subSkill, const engine::GameObject* fx);

}  // namespace SkillTrigger
}  // namespace game
