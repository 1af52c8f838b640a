#pragma once
/// The finish behaviour of a sub-skill: what happens when it is done. The base ends the
/// triggers, returns the effect object and starts nothing; the kinds start the next
/// sub-skills, chain to the next target, split or delay (`skill_perfs.h`).
///
/// The sub-skill owns its finish behaviour; the finish behaviour owns the follow-ups.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fight/skill/sub_skill.h"

namespace game {

class SkillPerfBase {
public:
    explicit SkillPerfBase(SubSkillBase& subSkill) : _subSkill(&subSkill) {}
    virtual ~SkillPerfBase() = default;
    SkillPerfBase(const SkillPerfBase&) = delete;
    SkillPerfBase& operator=(const SkillPerfBase&) = delete;

    virtual void SetNextSkill(SubSkillQueue nextSkill) { _nextSubSkill = std::move(nextSkill); }
    /// Runs this kind's own `SkillFinish(false)`.
    virtual void ShutDown() { SkillFinish(false); }
    /// The closing steps, then the effect object goes back to the pool. No follow-ups.
    virtual void FastFinish();
    /// The base finishes exactly as `FastFinish`.
    virtual void SkillFinish(bool FinishByHit);

    SubSkillBase& subSkill() const { return *_subSkill; }
    const std::optional<SubSkillQueue>& NextSubSkill() const { return _nextSubSkill; }
    /// The follow-ups in order; none when never set.
    const SubSkillQueue& NextSkills() const;

protected:
    /// Cleans the sub-skill's bus (every listener goes), then ends every trigger not yet ended.
    void CloseSteps();
    /// Ends every trigger, also those already ended.
    void EndAllTriggers();
    /// Aims a follow-up at `target` and starts it for the caster.
    void StartNext(SubSkillBase& next, SkillTargetPtr target) const;
    /// A target made by a finish: never relative.
    static SkillTargetPtr NewTarget(engine::Vec3 euler, engine::Vec3 pos, std::string targetId,
                                    SkillTargetEnum side);
    /// Starts every follow-up at the effect position (the old start position without an
    /// effect), aimed at nobody ("0") on the old side, with the old euler or with none.
    void StartNextAtFx(bool keepEuler) const;
    /// The sub-skill's effect position, or `fallback` without an effect object.
    engine::Vec3 FxPosition(engine::Vec3 fallback) const;

    SubSkillBase* _subSkill;
    std::optional<SubSkillQueue> _nextSubSkill;
};

}  // namespace game
