/*
 * Looks a skill up in the catalog singleton and returns nothing, rather than 0, when its row is
 * missing.
 */
#include "fight/buff/ignition_catalog.h"

#include "config/dormant/skill_catalogs.h"

namespace game {

std::optional<float> IgnitionCatalogRate(int skillId) {
    if (const RefSkillInfo* row = RefSkillInfoList::Instance().GetRefSkillInfoBySkillId(skillId)) {
        return row->skillValueRate;
    }
    return std::nullopt;
}

}  // namespace game
