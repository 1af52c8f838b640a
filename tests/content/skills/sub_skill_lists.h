#pragma once
// The sub-skills that a skill's tree builds, as the tests read them: their ids in order, and
// stopping every one of a tree that was built only to be read.
#include <string>
#include <vector>

#include "fight/skill/sub_skill.h"

namespace test {

/// The sub-skill ids of `subs`, in their order.
inline std::vector<std::string> SubSkillIds(const game::SubSkillQueue& subs) {
    std::vector<std::string> ids;
    for (const game::SubSkillPtr& s : subs) ids.push_back(s->SubSkillId());
    return ids;
}

/// Stops each of `subs` at once, leaving nothing of it in the fight.
inline void StopAll(const game::SubSkillQueue& subs) {
    for (const game::SubSkillPtr& s : subs) s->FastStop();
}

}  // namespace test
