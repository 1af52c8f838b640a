/*
 * Scales a skill's base range by a factor picked by how many times the skill's id stands in the
 * record's passive list.
 */
#include <algorithm>

#include "config/dormant/skill_catalogs.h"
#include "engine/core/log.h"
#include "fight/controls/auxiliary_input.h"
#include "foundation/core/value_parse_tool.h"

// Kept apart: the legacy skill catalogue declares its own effect kinds.
namespace game {

float InductorManager::FinalSkillRange(const RefSkillInfo& info) const {
    float range = info.skillRange;
    if (!playerCtrl || !_record) return range;
    const std::vector<int>& passives = _record->passiveSkillIdList;
    const auto n = std::count(passives.begin(), passives.end(), info.skillId);
    const std::vector<std::string> parts = ValueParseTool::ToStrs(info.skillLevelUpDistance, '|');
    if (n > 0 && parts.size() > 1 && static_cast<size_t>(n) <= parts.size()) {
        // With two copies of the id and the parts "1.2|1.5", n is 2, so the second part turns a
        // range of 100 into 150.
        const float factor = ValueParseTool::ToFloat(parts[static_cast<size_t>(n) - 1]);
        range *= factor;
        engine::log::Debug("触发技能距离加成，加成比例为：{}", factor);
        range = std::clamp(range, 0.0f, 600.0f);
    }
    return range;
}

}  // namespace game
