#pragma once
/// The finish behaviours of the projectile, chain, split and delay kinds. Each ends the
/// sub-skill's triggers and either returns its effect object to the pool or hands it to a
/// follow-up, which then owns its return; the richer kinds start the follow-ups where the
/// effect ended, facing a freshly found fighter (chains), fanned out (splits) or carrying the
/// same effect on (ricochets).
///
/// A sub-skill returns each effect at most once and never one it has handed on: handing on
/// goes through `SubSkillBase::HandOnFx`, and when several follow-ups start, the effect goes
/// to the first of them only. The timers of the delaying kinds hold their sub-skill weakly and
/// do nothing once it is gone.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "foundation/timers/timer_system.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterBaseCtrl;

/// Returns the effect 2 s of game time later, whatever its own lifetime; starts nothing.
class SkillPerfAppoint : public SkillPerfBase {
public:
    using SkillPerfBase::SkillPerfBase;
    void SkillFinish(bool FinishByHit) override;
};

/// Ends the flights at once and shows a finish effect; the rest ends, and the follow-ups
/// start, `_delayTime` seconds later.
class SkillPerfBase_DelayByFx : public SkillPerfBase {
public:
    SkillPerfBase_DelayByFx(SubSkillBase& subSkill, float delayTime, std::string finishFx)
        : SkillPerfBase(subSkill), _delayTime(delayTime), _finishFxStr(std::move(finishFx)) {}
    void SkillFinish(bool FinishByHit) override;
    /// Also returns the finish effect and cancels the pending end: no follow-up starts.
    void FastFinish() override;

    bool Pending() const { return _timer != nullptr; }

    /// The effect shown where the sub-skill finishes.
    const std::string& FinishFx() const { return _finishFxStr; }

private:
    void Finish();
    void ReturnFinishFx();

    float _delayTime = 0.0f;
    std::string _finishFxStr;
    engine::Ref<engine::GameObject> _finishFx;
    TimerSystem::TimerHandle _timer;
};

/// Hands the effect and the hit history on to the follow-ups.
class SkillPerfDelayDamage : public SkillPerfBase {
public:
    using SkillPerfBase::SkillPerfBase;
    void SkillFinish(bool FinishByHit) override;
};

/// A projectile: on a hit the follow-ups start on this sub-skill's own target; otherwise the
/// vanish effects show. The effect goes back either way.
class SkillPerfFlyBase : public SkillPerfBase {
public:
    using SkillPerfBase::SkillPerfBase;
    void SkillFinish(bool FinishByHit) override;

protected:
    /// Turns the effect towards `target` and gives the euler angles of that turn.
    engine::Vec3 Face(const CharacterBaseCtrl& target) const;
    /// The old side of this sub-skill's target.
    SkillTargetEnum OldSide() const;
    engine::Vec3 OldEuler() const;
};

/// One link of a bouncing chain: after a short wait that shrinks with the skill's speed, the
/// effect flies on to the nearest other fighter within 7 units.
class SkillPerfFlyChain : public SkillPerfFlyBase {
public:
    using SkillPerfFlyBase::SkillPerfFlyBase;
    void SkillFinish(bool FinishByHit) override;
    /// Milliseconds before the next link: 200 at speed 4 or less, shorter when faster.
    static int ChainDelayMs(float speed);

private:
    void ChainStep(const TriggerPtr& flight);
    bool _finishiByHit = false;
};

/// One link of a ricochet: the effect goes on to the nearest fighter within 20 units that the
/// chain has not struck yet.
class SkillPerfFlashChain_Once : public SkillPerfFlyBase {
public:
    using SkillPerfFlyBase::SkillPerfFlyBase;
    void SkillFinish(bool FinishByHit) override;

private:
    bool _finishiByHit = false;
};

/// As the ricochet with its own search distance and one follow-up; the effect goes back,
/// perhaps after a delay, when the chain stops.
class SkillPerfSingleChain_Once : public SkillPerfFlyBase {
public:
    SkillPerfSingleChain_Once(SubSkillBase& subSkill, float delayDestroy, float dis)
        : SkillPerfFlyBase(subSkill), _delay(delayDestroy), _dis(dis) {}
    void SkillFinish(bool FinishByHit) override;

private:
    void Recycle();
    bool _finishiByHit = false;
    float _delay = 0.0f;
    float _dis = 0.0f;
};

/// On a hit the follow-ups turn further by the caster's facing and aim at the fighter struck.
class SkillPerfFlyCurveFollow : public SkillPerfFlyBase {
public:
    using SkillPerfFlyBase::SkillPerfFlyBase;
    void SkillFinish(bool FinishByHit) override;
};

/// Splits where it struck: the follow-ups fan out by 15 degrees each.
class SkillPerfFlyDivision : public SkillPerfFlyBase {
public:
    using SkillPerfFlyBase::SkillPerfFlyBase;
    void SkillFinish(bool FinishByHit) override;
};

/// Hands the same effect on, aimed back at the caster; without follow-ups (or with a dead
/// caster) the effect goes back at once.
class SkillPerfFly_SameFx : public SkillPerfFlyBase {
public:
    using SkillPerfFlyBase::SkillPerfFlyBase;
    void SkillFinish(bool FinishByHit) override;
};

/// Shows a finish effect on the ground where the projectile stopped and, on a hit, starts the
/// follow-ups from there.
class SkillPerfFly_NextSkill : public SkillPerfBase {
public:
    SkillPerfFly_NextSkill(SubSkillBase& subSkill, std::string finishFx)
        : SkillPerfBase(subSkill), _finishFxStr(std::move(finishFx)) {}
    void SkillFinish(bool FinishByHit) override;

    /// The effect shown where the sub-skill finishes.
    const std::string& FinishFx() const { return _finishFxStr; }

private:
    std::string _finishFxStr;
    engine::Ref<engine::GameObject> _finishFx;
};

/// The closing steps, the vanish effects and the return; no configuration uses it.
class SkillPerfFly_NoSub : public SkillPerfBase {
public:
    using SkillPerfBase::SkillPerfBase;
    void SkillFinish(bool FinishByHit) override;
};

/// The finish of the orbiting weapons and many others: a finish effect, then every follow-up
/// starts where the effect was.
class SkillPerfSpecial_NextSkill : public SkillPerfBase {
public:
    SkillPerfSpecial_NextSkill(SubSkillBase& subSkill, std::string finishFx)
        : SkillPerfBase(subSkill), _finishFxStr(std::move(finishFx)) {}
    void SkillFinish(bool FinishByHit) override;

    /// The effect shown where the sub-skill finishes.
    const std::string& FinishFx() const { return _finishFxStr; }

private:
    std::string _finishFxStr;
    engine::Ref<engine::GameObject> _finishFx;
};

/// As `SkillPerfSpecial_NextSkill` without a finish effect.
class SkillPerfSpecial_NextSkillEnd : public SkillPerfBase {
public:
    using SkillPerfBase::SkillPerfBase;
    void SkillFinish(bool FinishByHit) override;
};

}  // namespace game
