#pragma once
/// The base of every skill trigger, and the one driver that updates every live trigger.
///
/// A cast is cut into sub-skills, and each sub-skill carries numbered triggers: small timed
/// actions (play an effect, fly, switch on a hit volume, deal a hit, summon, end the
/// sub-skill) that wait for their condition and then run:
///
///     Ready --condition holds--> Running (Start, then Action every frame) --> End
///
/// `End` may come from the trigger itself, from its sub-skill's finish behaviour, or from
/// the manager's `RemoveAll` at the end of a run, also to a trigger that never started or
/// has already ended: every `End` must release what it holds and be safe to repeat.
/// Triggers are never restarted; a new cast builds new ones.
///
/// Ownership: the sub-skill owns its triggers; a live trigger also keeps its sub-skill alive
/// through the manager, so a trigger may always follow `SubSkill()`.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "fight/skill/triggers/trigger_condition.h"

namespace game {
class CharacterBaseCtrl;
class SubSkillBase;
}  // namespace game

namespace game::SkillTrigger {

enum class TriggerState : int32_t { Ready = 0, Running = 1, End = 2 };

class SkillTriggerBase {
public:
    /// `index` is the trigger's place in its sub-skill, from 1; it only enters the id.
    SkillTriggerBase(int index, SubSkillBase& subSkill, ConditionPtr condition);
    virtual ~SkillTriggerBase() = default;
    SkillTriggerBase(const SkillTriggerBase&) = delete;
    SkillTriggerBase& operator=(const SkillTriggerBase&) = delete;

    SubSkillBase& SubSkill() const { return *_subSkill; }
    SkillTriggerConditionBase* Condition() const { return _condition.get(); }
    /// Caster id, sub-skill id, index and nine random digits; unique with high probability.
    const std::string& TriggerId() const { return _triggerId; }
    TriggerState triggerState() const { return _triggerState; }
    bool IsEnded() const { return _triggerState == TriggerState::End; }

    /// One-time work; the base sets `Running`.
    virtual void Start();
    /// Per-frame work while running.
    virtual void Action() {}
    /// Releases what the trigger holds; the base sets `End`.
    virtual void End();
    /// True for the fly triggers (the plain one and its kinds), which some finish behaviours
    /// end first or keep running.
    virtual bool IsFlight() const { return false; }
    /// The per-frame step: a waiting trigger whose condition holds starts and runs its first
    /// `Action` in the same frame.
    virtual TriggerState OnUpdate();
    /// Effect-playing triggers answer true: a caster's death lets an attack whose effect is
    /// already out play to its end.
    virtual bool IsPlayFx() const { return false; }

protected:
    // Declared position; always 0, since the constructor does not store its argument.
    int _index = 0;
    TriggerState _triggerState = TriggerState::Ready;

private:
    SubSkillBase* _subSkill;
    ConditionPtr _condition;
    std::string _triggerId;
};

using TriggerPtr = std::shared_ptr<SkillTriggerBase>;

/// The registered fighter of the sub-skill target's id, dead or alive; null without a target,
/// a fighter registry or such a fighter.
CharacterBaseCtrl* TargetFighter(const SubSkillBase& subSkill);

/// Updates every live trigger of every fighter once per frame and drops the ended ones. One
/// per run, on the game-mode manager's object; also keeps per-key values that triggers keep
/// across casts for the run.
class SkillTriggerManager : public engine::Component {
public:
    /// The live manager, or null.
    static SkillTriggerManager* Instance();

    /// Registers a trigger and runs its first update at once. Adding a live trigger again
    /// logs an error and changes nothing.
    void AddTrigger(const TriggerPtr& trigger);
    SkillTriggerBase* GetTrigger(const std::string& triggerId) const;
    void RemoveTrigger(const std::string& triggerId);
    /// Ends every live trigger, last added first (also those already ended this frame), then
    /// forgets them. The trigger data stays.
    void RemoveAll();

    void SetTriggerData(const std::string& triggerId, std::any value);
    /// The stored value, or T's default when nothing is stored; another type throws
    /// `std::bad_any_cast`.
    template <class T>
    T GetTriggerData(const std::string& triggerId) const {
        const auto entry = triggerData.find(triggerId);
        return entry == triggerData.end() ? T{} : std::any_cast<T>(entry->second);
    }

    size_t LiveCount() const { return _list.size(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Live {
        // The trigger's sub-skill stays alive while the trigger is live, whoever let go of it.
        // Declared first so that it goes last: the trigger's condition may still listen on
        // the sub-skill's bus.
        std::shared_ptr<SubSkillBase> owner;
        TriggerPtr trigger;
    };

    std::vector<Live> _list;
    std::vector<SkillTriggerBase*> _removeList;
    std::map<std::string, std::any> triggerData;
};

}  // namespace game::SkillTrigger

namespace game {
using SkillTrigger::TriggerPtr;
using SkillTrigger::TriggerState;
}  // namespace game
