#pragma once
/// The orbit weapons that leave the ring aimed at an enemy rather than straight outward.
///
/// - `SkillTrigger_PlayAround_FlyBulletGroup`: at 129 true every blade jumps to its ring place,
///   turns to the nearest enemy and flies, bouncing off the screen edges and walls, until 129
///   false calls it back in 0.3 s (or 999 s of flight pass). A ring place behind or inside a
///   wall is left for the hero's effect root (`LaunchPlace`).
/// - `SkillTrigger_PlayAround_FlyBullet_TurnBack`: the bullets leave 0.3 s apart by blade
///   number toward the nearest enemy; at a wall or the screen edge a bullet spins home to its
///   ring place in 0.4 s and, while the hero still stands, fires again.
/// - `SkillTrigger_PlayAround_FlyBulletAimTarget`: each blade flies a curve past the nearest
///   enemy and back (`FlyAction_BladesFollowCurve`), settles on its ring place and reports
///   itself idle (`SubSkillAround_Bullet::FlyIdle`); the ring fires the next volley once every
///   blade is idle.
/// - Kinds that no weapon uses yet: `SkillTrigger_PlayAround_FlyBulletGroup_Screen` (flies
///   straight out and, leaving the fight's canvas, jumps back to the camera wall or map border
///   behind it), `SkillTrigger_PlayAround_FlyBulletGroup_Screen_Aim` (the same, aimed at the
///   nearest enemy) and `SkillTrigger_PlayAround_FlyBullet` (0.1 s apart; at a wall or edge
///   straight back to its ring place, re-aimed).
///
///     .OnFx(cast::PlayAround_FlyBulletAimTarget{.speed = data.Speed, .radius = 2.5f})
///
/// A reset (130) puts the weapon on its ring place and clears its flight. Every `Action` does
/// nothing outside `MissionStart`.
#include <memory>

#include "engine/core/ref.h"
#include "fight/skill/orbit/play_around.h"

namespace game {

class FlyAction_BladesFollowCurve;

namespace SkillTrigger {
class SkillTrigger_PlayAround_FlyBulletGroup;
class SkillTrigger_PlayAround_FlyBulletGroup_Screen;
class SkillTrigger_PlayAround_FlyBulletGroup_Screen_Aim;
class SkillTrigger_PlayAround_FlyBullet_TurnBack;
class SkillTrigger_PlayAround_FlyBullet;
class SkillTrigger_PlayAround_FlyBulletAimTarget;
}  // namespace SkillTrigger

namespace cast {
/// Volleys at the nearest enemy (weapon passives 200022, 200023).
using PlayAround_FlyBulletGroup = Orbit<SkillTrigger::SkillTrigger_PlayAround_FlyBulletGroup>;
using PlayAround_FlyBulletGroup_Screen = Orbit<SkillTrigger::SkillTrigger_PlayAround_FlyBulletGroup_Screen>;
using PlayAround_FlyBulletGroup_Screen_Aim =
    Orbit<SkillTrigger::SkillTrigger_PlayAround_FlyBulletGroup_Screen_Aim>;
/// Bullets that turn back at walls and edges (200024, 200025).
using PlayAround_FlyBullet_TurnBack = Orbit<SkillTrigger::SkillTrigger_PlayAround_FlyBullet_TurnBack>;
using PlayAround_FlyBullet = Orbit<SkillTrigger::SkillTrigger_PlayAround_FlyBullet>;
/// Blades that curve past the nearest enemy, fired by the ring (200026, 200027); the blade's
/// sub-skill is a `SubSkillAround_Bullet`.
using PlayAround_FlyBulletAimTarget = Orbit<SkillTrigger::SkillTrigger_PlayAround_FlyBulletAimTarget>;
}  // namespace cast

namespace SkillTrigger {

class SkillTrigger_PlayAround_FlyBulletGroup : public SkillTrigger_PlayAround {
public:
    static constexpr float kFlyBackTime = 0.3f;

    SkillTrigger_PlayAround_FlyBulletGroup(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                           const cast::PlayAround_FlyBulletGroup& params);

    void Start() override { StartHidden(); }
    void Action() override;
    void Fly(bool activeFly);

private:
    FlyBack _recall{._flyBackTime = kFlyBackTime};
    /// The longest flight before the blade comes back by itself, seconds.
    float _flyForwarTime = 999.0f;
};

class SkillTrigger_PlayAround_FlyBulletGroup_Screen : public SkillTrigger_PlayAround {
public:
    static constexpr float kFlyBackTime = 0.3f;

    template <class Params>
    SkillTrigger_PlayAround_FlyBulletGroup_Screen(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                                  const Params& params)
        : SkillTrigger_PlayAround(index, subSkill, std::move(condition), params) {
        ListenToRing(Callback<bool>::From([this](bool fly) { Fly(fly); }));
    }

    void Start() override { StartHidden(); }
    void Action() override;
    /// One frame of the flight: straight on, and on leaving the canvas back to the camera
    /// wall or map border behind the blade.
    virtual void ScreenFly();
    virtual void Fly(bool activeFly);

    bool IsOutScreen() const { return isOutScreen; }

protected:
    FlyBack _recall{._flyBackTime = kFlyBackTime};

private:
    bool OutsideCanvas() const;

    bool isOutScreen = false;
};

class SkillTrigger_PlayAround_FlyBulletGroup_Screen_Aim
    : public SkillTrigger_PlayAround_FlyBulletGroup_Screen {
public:
    SkillTrigger_PlayAround_FlyBulletGroup_Screen_Aim(
        int index, SubSkillBase& subSkill, ConditionPtr condition,
        const cast::PlayAround_FlyBulletGroup_Screen_Aim& params)
        : SkillTrigger_PlayAround_FlyBulletGroup_Screen(index, subSkill, std::move(condition), params) {}

    /// As the volley's: aimed at the nearest enemy from the ring place.
    void Fly(bool activeFly) override;
};

/// What the two bullets that leave one after another share: blade i waits i × the kind's delay
/// per blade after each fire, and a recall brings it home in the kind's return time.
class StaggeredBullet : public SkillTrigger_PlayAround {
public:
    void Start() override { StartHidden(); }
    void Fly(bool activeFly);
    /// Flat for flight (with `fireFromRing`, back at its launch place), aimed at the nearest
    /// enemy, and its wait started.
    void StartFire();

    float DelayFlyTime() const { return _delayFlyTime; }

protected:
    /// Hears the ring's 129 and 130 from its construction.
    template <class Params>
    StaggeredBullet(int index, SubSkillBase& subSkill, ConditionPtr condition, const Params& params,
                    float flyBackTime, float delayPerBlade, bool fireFromRing)
        : SkillTrigger_PlayAround(index, subSkill, std::move(condition), params),
          _recall{._flyBackTime = flyBackTime},
          _fireFromRing(fireFromRing) {
        Stagger(delayPerBlade);
    }

    FlyBack _recall;
    float _delayFlyTime = 0.0f;
    float _time = 0.0f;

private:
    /// The blade's delay by its index, and the ring's messages heard.
    void Stagger(float delayPerBlade);

    bool _fireFromRing = false;
};

class SkillTrigger_PlayAround_FlyBullet_TurnBack : public StaggeredBullet {
public:
    static constexpr float kFlyBackTime = 0.4f;
    /// Seconds between the blades' departures, by blade index.
    static constexpr float kDelayPerBlade = 0.3f;

    SkillTrigger_PlayAround_FlyBullet_TurnBack(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                               const cast::PlayAround_FlyBullet_TurnBack& params);

    void Action() override;

    bool TurningBack() const { return _recall._hasFlyBack; }
};

class SkillTrigger_PlayAround_FlyBullet : public StaggeredBullet {
public:
    static constexpr float kFlyBackTime = 0.1f;
    static constexpr float kDelayPerBlade = 0.1f;

    SkillTrigger_PlayAround_FlyBullet(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                      const cast::PlayAround_FlyBullet& params);

    void Action() override;
};

class SkillTrigger_PlayAround_FlyBulletAimTarget : public SkillTrigger_PlayAround {
public:
    static constexpr float kFlyBackTime = 0.3f;

    /// Also hears 141 (`FlyEffect`) and 132 (`Fire`), until `End`.
    SkillTrigger_PlayAround_FlyBulletAimTarget(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                               const cast::PlayAround_FlyBulletAimTarget& params);
    ~SkillTrigger_PlayAround_FlyBulletAimTarget() override;

    void Start() override;
    void Action() override;
    void End() override;
    void Fly(bool activeFly);
    /// Sends the blade on its curve past the nearest enemy within 200 on screen; without one
    /// the blade stays where it is, idle.
    void Fire();
    /// The ring's effect switch; blades of this kind show no effect of their own for it.
    void FlyEffect(bool /*activeFlyeffect*/) {}

    CharacterBaseCtrl* Target() const { return _target.TryGet(); }

private:
    void SetIdle(bool idle);
    bool Idle() const;
    void ReleaseOwn();

    FlyBack _recall{._flyBackTime = kFlyBackTime};
    engine::Ref<CharacterBaseCtrl> _target;
    std::unique_ptr<FlyAction_BladesFollowCurve> _flyAction;
    Callback<bool> _onFlyEffect;
    Callback<> _onFire;
    bool _ownListening = false;
};

}  // namespace SkillTrigger
}  // namespace game
