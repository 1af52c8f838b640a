#pragma once
/// How a skill's cast tree is written. A configuration builds a fresh tree of sub-skills for
/// every cast; the builder makes that tree read like its description:
///
///     CastBuilder cast(ctrl, Data());
///     cast.Sub("1").Opening()
///         .At(1.1f, cast::PlayAnimation{"Skill1"})
///         .At(0.3f, cast::PlayFxAtAtkPos{.fxName = "AttackWarning1", .lifeTime = 0.8f})
///         .On("StartAttack", cast::PlayFx{.isAddToTarget = true, .lifeTime = 1})
///         .Finish<SkillPerfAppoint>();
///     return cast.FirstStep();
///
/// - `Sub(suffix)` makes a sub-skill, initialised for the caster with the id of the record
///   followed by `suffix`, aimed with the default target (no angle, no point, target "0",
///   the record's side). `Opening()` puts it in the first step; a sub-skill that is not in
///   the first step runs only when a finish behaviour names it (`Then`).
/// - Each trigger is its parameter struct (namespace `cast`, named after the trigger without
///   the `SkillTrigger_` prefix, the usual values as defaults) under a condition: `At`
///   (seconds after the start), `On` (an animation event of the caster), `OnFx` (once the
///   sub-skill's effect exists), `OnKey` (a keyed message on the sub-skill's bus), `Chance`
///   (a roll of p in 100) or `Now` (at once). Triggers are numbered 1, 2, ... in the order
///   written; `Index(n)` gives the next one another number, as some skills do.
/// - The order written is the order in which the engine registers and checks them.
///
/// A parameter struct names its trigger class: `using Trigger = SkillTrigger::SkillTrigger_X;`,
/// and that class is constructed as `(index, subSkill, condition, params)`.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fight/records/rune_skill_data.h"
#include "fight/skill/cast_content.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "fight/skill/triggers/trigger_condition.h"

namespace game {

class CharacterBaseCtrl;

/// The conditions the builder can put a trigger under.
ConditionPtr TimeCondition(float seconds);
ConditionPtr AnimationEventCondition(CharacterBaseCtrl& caster, const std::string& eventName);
ConditionPtr EffectReadyCondition(SubSkillBase& subSkill);
ConditionPtr KeyCondition(SubSkillBase& subSkill, const std::string& key);
ConditionPtr ChanceCondition(int probability);

class CastBuilder;

/// One sub-skill being written.
class SubSkillBuilder {
public:
    SubSkillBuilder(CastBuilder& cast, SubSkillPtr subSkill) : _cast(&cast), _subSkill(std::move(subSkill)) {}

    /// Puts the sub-skill in the cast's first step.
    SubSkillBuilder& Opening();
    SubSkillBuilder& Delay(float seconds) {
        _subSkill->SetStartParam(seconds);
        return *this;
    }
    SubSkillBuilder& Aim(SkillTargetPtr target) {
        _subSkill->SetSkillTarget(std::move(target));
        return *this;
    }
    SubSkillBuilder& Index(int index) {
        _nextIndex = index;
        return *this;
    }

    template <class P>
    SubSkillBuilder& Now(const P& params) {
        return Add(ConditionPtr{}, params);
    }
    template <class P>
    SubSkillBuilder& At(float seconds, const P& params) {
        return Add(TimeCondition(seconds), params);
    }
    template <class P>
    SubSkillBuilder& On(const std::string& animationEvent, const P& params) {
        if (CastContent* content = Content()) content->Event(animationEvent);
        return Add(AnimationEventCondition(Caster(), animationEvent), params);
    }
    template <class P>
    SubSkillBuilder& OnFx(const P& params) {
        return Add(EffectReadyCondition(*_subSkill), params);
    }
    template <class P>
    SubSkillBuilder& OnKey(const std::string& key, const P& params) {
        return Add(KeyCondition(*_subSkill, key), params);
    }
    template <class P>
    SubSkillBuilder& Chance(int probability, const P& params) {
        return Add(ChanceCondition(probability), params);
    }

    /// The finish behaviour, made on the sub-skill with `args` after it.
    template <class Perf, class... Args>
    SubSkillBuilder& Finish(Args&&... args) {
        auto perf = std::make_unique<Perf>(*_subSkill, std::forward<Args>(args)...);
        if constexpr (requires { perf->FinishFx(); }) {
            if (CastContent* content = Content()) content->Effect(perf->FinishFx());
        }
        _subSkill->SetSkillPerf(std::move(perf));
        return *this;
    }
    /// The sub-skills that the finish behaviour starts next; without a `Finish` written
    /// before, the plain chain (`SkillPerf_NextSkill`).
    SubSkillBuilder& Then(SubSkillQueue next);

    /// The triggers go to the sub-skill, and a sub-skill without a finish behaviour gets the
    /// base one; call once all are written (the builder's destructor does it otherwise).
    SubSkillPtr Done();
    ~SubSkillBuilder();
    SubSkillBuilder(SubSkillBuilder&&) = default;

    const SubSkillPtr& Skill() const { return _subSkill; }

private:
    template <class P>
    SubSkillBuilder& Add(ConditionPtr condition, const P& params) {
        if constexpr (requires(CastContent & content) { params.Names(content); }) {
            if (CastContent* content = Content()) params.Names(*content);
        }
        const int index = _nextIndex++;
        _triggers.push_back(
            std::make_shared<typename P::Trigger>(index, *_subSkill, std::move(condition), params));
        return *this;
    }
    CharacterBaseCtrl& Caster() const;
    CastContent* Content() const;

    CastBuilder* _cast;
    SubSkillPtr _subSkill;
    std::vector<TriggerPtr> _triggers;
    int _nextIndex = 1;
};

/// One cast of one skill, for one caster.
class CastBuilder {
public:
    /// With `content`, every name that the tree's triggers give of effects, sounds, states and
    /// clip events is noted there as they are written.
    CastBuilder(CharacterBaseCtrl& caster, const RuneSkillData& data, CastContent* content = nullptr)
        : _caster(&caster), _data(&data), _content(content) {}

    /// A new plain sub-skill (or `Kind`, constructed with `args`) named by the record's id
    /// and `suffix`.
    template <class Kind = SubSkillBase, class... Args>
    SubSkillBuilder Sub(const std::string& suffix, Args&&... args) {
        auto subSkill = std::make_shared<Kind>(std::forward<Args>(args)...);
        Prepare(*subSkill, suffix);
        return SubSkillBuilder(*this, std::move(subSkill));
    }

    CharacterBaseCtrl& Caster() const { return *_caster; }
    const RuneSkillData& Data() const { return *_data; }
    /// Where the names of the tree's content go; null when nobody asked.
    CastContent* Content() const { return _content; }
    /// The sub-skills put in the first step, in the order written.
    const SubSkillQueue& FirstStep() const { return _firstStep; }

private:
    friend class SubSkillBuilder;
    void Prepare(SubSkillBase& subSkill, const std::string& suffix);

    CharacterBaseCtrl* _caster;
    const RuneSkillData* _data;
    CastContent* _content;
    SubSkillQueue _firstStep;
};

}  // namespace game
