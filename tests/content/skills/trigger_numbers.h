#pragma once
// The numbers that a sub-skill's triggers were built with, read back from their ids (the
// caster, the sub-skill id, the number and nine random digits), in the trigger array's order.
#include <string>
#include <vector>

#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/skill_trigger_base.h"

namespace test {

inline int TriggerNumber(const game::SkillTrigger::SkillTriggerBase& trigger) {
    const std::string& id = trigger.TriggerId();
    const std::string& sub = trigger.SubSkill().SubSkillId();
    const std::string head = id.substr(0, id.size() - 9);
    return std::stoi(head.substr(head.rfind(sub) + sub.size()));
}

inline std::vector<int> TriggerNumbers(const game::SubSkillBase& sub) {
    std::vector<int> numbers;
    for (const game::TriggerPtr& t : sub.Triggers()) numbers.push_back(TriggerNumber(*t));
    return numbers;
}

}  // namespace test
