/*
 * Looks a record up in a single map search that never inserts an entry for an unknown id.
 */
#include "fight/records/rune_skill_table.h"

namespace game {

std::shared_ptr<RuneSkillData> RuneSkillTable::Find(const std::string& skillId) const {
    const auto it = Records.find(skillId);
    return it == Records.end() ? nullptr : it->second;
}

}  // namespace game
