#pragma once
/// One live piece of a cast. A main skill is a list of steps, each a `SubSkillQueue`; a
/// sub-skill knows its caster, its main and sub-skill ids, its target, its numbered
/// triggers, its own bus on which those triggers cooperate, the effect object that carries
/// it, its finish behaviour and whom it has hit.
///
/// Built fresh by a configuration for every cast, started once (`StartLogic`, perhaps after a
/// delay), and ended once by one of: `SkillFinish` (a trigger decided it is done; the finish
/// behaviour ends the triggers, returns the effect and may start follow-ups), `FastStop` (no
/// follow-ups), `SkillShutdown` (its main skill shut down, or the caster died) or, for the
/// running list only, `AdvanceSkillFinish`. Once the finish behaviour has run, the bus is
/// cleaned and later messages on it reach nobody.
///
/// Shared-owned (`std::make_shared`): the main skill's steps, a finish behaviour's follow-ups,
/// the caster's running list and every live trigger may each keep it alive. The caster is
/// held by `engine::Held`, so that a sub-skill whose caster has died still reads its id,
/// side and attack.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/skill_target.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "ui/framework/common/common_element.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CharacterBaseCtrl;
class SkillPerfBase;

/// Target owner id to the game time (s) until which this sub-skill cannot hit it again.
/// Shared: the links of a chain keep one record of the fighters already struck.
using HitHistory = std::map<std::string, float>;
using HitHistoryPtr = std::shared_ptr<HitHistory>;

/// The abstract base of the sub-skills: the caster and the target.
class SkillBase_Abs {
public:
    virtual ~SkillBase_Abs() = default;

    /// The caster; its plain fields stay readable after its death. Test `Ctrl()` (or use
    /// `Ctrl().Live()`) before calling into it.
    const engine::Held<CharacterBaseCtrl>& Ctrl() const { return _ctrl; }
    const SkillTargetPtr& SkillTarget() const { return _skillTarget; }

    virtual const std::string& SubSkillId() const = 0;
    /// Not implemented by any sub-skill: the hit trigger computes damage itself.
    virtual void CalculateDamage() = 0;
    virtual void Init(const std::string& mainSkillId, const std::string& subSkillId,
                      const std::string& configStr) = 0;
    virtual void StartLogic(const std::string& atkerId) = 0;
    virtual void SetSkillTarget(SkillTargetPtr skillTarget) = 0;

protected:
    engine::Held<CharacterBaseCtrl> _ctrl;
    SkillTargetPtr _skillTarget;
};

class SubSkillBase : public SkillBase_Abs, public std::enable_shared_from_this<SubSkillBase> {
public:
    /// `Alive`: starts only while the caster lives and is shut down when it dies. `None`:
    /// runs regardless (death effects that outlive their caster).
    enum class UseLimits : int32_t { None = 0, Alive = 1 };

    SubSkillBase();
    /// With false the sub-skill does not count as its caster's running skill.
    explicit SubSkillBase(bool addToRunningList);
    ~SubSkillBase() override;
    SubSkillBase(const SubSkillBase&) = delete;
    SubSkillBase& operator=(const SubSkillBase&) = delete;

    /// The form every configuration uses: stores the caster, makes the bus and listens to
    /// 105, 106, 134 and 135 on it, takes the caster's id and side.
    void Init(CharacterBaseCtrl& ctrl, const std::string& mainSkillId, const std::string& subSkillId);
    /// The text-script form, which hands the text to the skill registry; no flow uses it.
    void Init(const std::string& mainSkillId, const std::string& subSkillId,
              const std::string& configStr) override;

    const std::string& SubSkillId() const override { return _subSkillId; }
    [[noreturn]] void CalculateDamage() override;
    /// Starts the sub-skill (after `_delayTime`, when set); `atkerId` is not used.
    void StartLogic(const std::string& atkerId) override;
    void SetSkillTarget(SkillTargetPtr skillTarget) override { _skillTarget = std::move(skillTarget); }
    /// Whether a contact may count as a hit now; walls and props always pass.
    virtual bool CheckHistory(engine::Collider& other, float checkInterval);
    /// Merges a cast's target into this sub-skill's own, in place: positions and euler angles
    /// add, the rest is copied.
    virtual void Combine(const game::SkillTarget& b);

    const std::string& MainSkillId() const { return _mainSkillId; }
    const std::vector<TriggerPtr>& Triggers() const { return _triggers; }
    FightNotify& Notify() { return _notify; }
    /// The effect object that carries the sub-skill; pooled, so it may be gone.
    engine::GameObject* Fx() const;
    SkillPerfBase* SkillPerf() const { return _skillPerf.get(); }
    void SetSkillPerf(std::unique_ptr<SkillPerfBase> perf);
    const HitHistoryPtr& HitHistory() const { return _hitHistory; }
    const std::string& ConfigStr() const { return _configStr; }
    /// Six-character main ids are passives.
    bool IsPassiveSkill() const { return _mainSkillId.size() == 6; }
    /// The element digit of the main id (its second character).
    Element skillElement() const;
    UseLimits useLimit() const { return useLimits; }
    const std::string& AtkerId() const { return _atkerId; }
    int SkillSideId() const { return _skillSideId; }

    void SetUseLimits(UseLimits limits) { useLimits = limits; }
    void SetSubSkillId(std::string id) { _subSkillId = std::move(id); }
    void SetTriggers(std::vector<TriggerPtr> triggers) { _triggers = std::move(triggers); }
    void SetStartParam(float delayTime) { _delayTime = delayTime; }
    void SetFx(engine::GameObject* fx);
    /// Shares a hit history with this (follow-up) sub-skill.
    void SetNextSkillHitHistory(HitHistoryPtr history) { _hitHistory = std::move(history); }

    /// Returns the effect object to the pool, unless it removes itself by its own lifetime,
    /// and forgets it: a sub-skill returns each effect at most once.
    void RecycleGo();
    /// Gives the effect object away (to a follow-up, which then owns its return): this
    /// sub-skill forgets it.
    engine::GameObject* HandOnFx();
    /// Shows the main skill's vanish effects (its registry record's `disappear`) at the effect
    /// object; takes none without one.
    void PlayHitFx();
    /// Stores the sub-skill's effect and opens the triggers waiting for it (104).
    void CreateFx(engine::GameObject& fx);
    /// Leaves the caster's running list only; the triggers keep running.
    void AdvanceSkillFinish();
    void SkillShutdown();
    void SkillFinish(bool FinishByHit);
    void FastStop();

    /// Ended by a finish, a fast stop or a shut-down; such a sub-skill never starts.
    bool HasEnded() const { return _hasEnded; }

    /// Effect scale that content sets for the presentation triggers.
    float FxScale = 0.0f;
    /// The caster's position when the triggers were registered.
    engine::Vec3 InitPos{0.0f, 0.0f, 0.0f};
    /// The last fighter accepted by `CheckHistory`.
    engine::Ref<CharacterBaseCtrl> LastHitPlayer;

protected:
    void LeaveRunningList();
    // Step 2 on of the start, once any delay has passed.
    void StartNow();

    float _delayTime = 0.0f;
    std::string _mainSkillId;
    std::string _subSkillId;
    std::vector<TriggerPtr> _triggers;
    FightNotify _notify;
    std::unique_ptr<SkillPerfBase> _skillPerf;
    HitHistoryPtr _hitHistory;
    std::string _configStr;
    UseLimits useLimits = UseLimits::Alive;
    int _skillSideId = 0;
    std::string _atkerId;
    bool _addToRunningList = true;

private:
    engine::Ref<engine::GameObject> _fx;
    bool _hasEnded = false;
};

using SubSkillPtr = std::shared_ptr<SubSkillBase>;

/// One step of a main skill, or the follow-ups of a finish behaviour.
using SubSkillQueue = std::vector<SubSkillPtr>;

/// One blade of an orbiting weapon.
class SubSkillAround : public SubSkillBase {
public:
    explicit SubSkillAround(int index) : _index(index) {}

    bool Pause = false;
    int Index() const { return _index; }
    bool Fly() const { return _fly; }
    float AroundVelocity() const { return _aroundVelocity; }

    void SetSpeed(float velocity) { _aroundVelocity = velocity; }
    /// Stores the flag and sends `BlatesActiveFly` with it.
    void ActiveFly(bool fly);
    void ActiveFlyEffect(bool active);
    /// Sends `BlateResetPosition`.
    void Reset();

protected:
    int _index = 0;
    bool _fly = false;
    float _aroundVelocity = 0.0f;
};

/// A blade that can be fired.
class SubSkillAround_Bullet : public SubSkillAround {
public:
    using SubSkillAround::SubSkillAround;

    bool FlyIdle() const { return _flyIdle; }
    void SetFlyIdle(bool idle) { _flyIdle = idle; }
    /// Sends `BlatesActiveFly` with true.
    void Fire();

private:
    bool _flyIdle = true;
};

/// The orbiting gun's sub-skill; its merge also takes the gun's effect parent.
class SubSkill_Gun : public SubSkillBase {
public:
    void Combine(const game::SkillTarget& b) override;
};

/// An area; no flow of the game creates it.
class SubSkill_Area : public SubSkillBase {
public:
    explicit SubSkill_Area(bool isChannel) : _isChannel(isChannel) {}
    bool IsChannel() const { return _isChannel; }
    /// A channelled area returns its effect at once, any other 3 s of game time later.
    void RecycleFx();

private:
    bool _isChannel = false;
};

}  // namespace game
