#pragma once
/// The AI actions that cast: search a target by the skill's search type, close in (the
/// plain kind only), cast through the fighter's skill component when the target is in
/// range, and hold the action until the cast's delay has passed. The hero's automatic
/// skills use the kind without chasing; their claims on targets keep them apart.
#include <set>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "fight/ai/ai_action_base.h"
#include "fight/records/rune_skill_data.h"
#include "foundation/timers/timer_system.h"

namespace game {

class AIActionUseSkill : public AIActionBase {
public:
    /// Throws when the skill id has no data in the skill registry.
    AIActionUseSkill(CharacterBaseCtrl& ctrl, const std::string& param);
    ~AIActionUseSkill() override;
    void Action() override;
    /// Finished; every target claim that this action made is released.
    void Finish() override;

    void SearchTarget();
    void FollowTarget();
    void CheckHazard();
    void GoToCD();

    /// The action's own skill timer has run out.
    bool _isInCd() const;
    CharacterBaseCtrl* Target() const { return _target.TryGet(); }

protected:
    AIActionUseSkill(CharacterBaseCtrl& ctrl, const std::string& param, float extraRange);
    std::string _skillIdStr;
    RuneSkillDataPtr _runeSkillDt;
    float _range = 0.0f;
    engine::Ref<CharacterBaseCtrl> _target;
    float _nextUseTime = 0.0f;
    float _searchTime = 0.0f;
    float _followTime = 0.0f;
    float _raycastTime = 0.0f;
    float _finishTime = 0.0f;
    /// Fighter ids this action entered in the hero's `SkillTargetDic`.
    std::set<std::string> _claims;
    /// The finish timers of this action's casts, cancelled with the action.
    std::vector<TimerSystem::TimerHandle> _finishTimers;
};

class AIActionUseSkillOnly : public AIActionUseSkill {
public:
    AIActionUseSkillOnly(CharacterBaseCtrl& ctrl, const std::string& param);
    void Action() override;
};

}  // namespace game
