#pragma once
/// The finish behaviour of a sub-skill: what happens when it is done. The base ends the
/// triggers, returns the effect object and starts nothing; the kinds start the next
/// sub-skills, chain to the next target, split or delay (`skill_perfs.h`).
///
/// The sub-skill owns its finish behaviour; the finish behaviour owns the follow-ups.
#include <memory>
#include <optional>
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

protected:
    /// Ends every trigger not yet ended and cleans the sub-skill's bus.
    void CloseSteps();

    SubSkillBase* _subSkill;
    std::optional<SubSkillQueue> _nextSubSkill;
};

}  // namespace game
