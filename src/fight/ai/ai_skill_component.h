#pragma once
/// The skill component of every fighter other than the hero: AI skill entities for its
/// active skills, passive entities fired by its passive events, and the answers to the
/// fighter's skill messages (cast, cast a passive, cast outside the lists, passive event).
#include <map>
#include <string>
#include <vector>

#include "fight/skill/component/skill_component_base.h"
#include "foundation/events/callback.h"

namespace game {

struct PassiveItemParam;

class AISkillComponent : public SkillComponentBase, public engine::Tracked {
public:
    /// Only the first call does anything.
    void Init(CharacterBaseCtrl& ctrl, const std::vector<std::string>& skillIds) override;
    /// Stops listening to the skill messages.
    void Clear() override;
    void UseSkill(const std::string& skillId, SkillTargetPtr skillTarget, int skillStep) override;
    void UsePassiveSkill(const std::string& skillId, SkillTargetPtr skillTarget) override;
    /// Casts a fresh entity of any id at once, outside the lists and without cool-down.
    void UseSkillNoCondition(const std::string& skillId, SkillTargetPtr skillTarget, int skillStep) override;
    void AddSkill(const std::string& skillId, bool needAI) override;
    void AddPassive(const std::string& subPassiveId) override;
    void RemovePassive(const std::string& subPassiveId) override;

    void SyncPassiveSkill(SkillEntity_Passive& item, const PassiveItemParam& param);
    void CheckPassive(ConditionType type, const PassiveItemParam& param);

    /// Queued sub-skills by skill id.
    std::map<std::string, std::vector<SubSkillPtr>> Dic;

private:
    void OnUseSkill(const std::string& skillId, SkillTargetPtr target, int step) {
        UseSkill(skillId, std::move(target), step);
    }
    void OnUsePassiveSkill(const std::string& skillId, SkillTargetPtr target) {
        UsePassiveSkill(skillId, std::move(target));
    }
    void OnUseSkillNoCondition(const std::string& skillId, SkillTargetPtr target, int step) {
        UseSkillNoCondition(skillId, std::move(target), step);
    }
    void OnCheckPassive(ConditionType type, const PassiveItemParam& param) { CheckPassive(type, param); }
    /// The caster checks a skill's start buffs on itself, each marked as its own.
    void ApplyStartBuffs(const SkillEntityBase& entity);

    bool _isInit = false;
    Callback<const std::string&, SkillTargetPtr, int> _useListener;
    Callback<const std::string&, SkillTargetPtr> _usePassiveListener;
    Callback<const std::string&, SkillTargetPtr, int> _noConditionListener;
    Callback<ConditionType, const PassiveItemParam&> _checkPassiveListener;
};

}  // namespace game
