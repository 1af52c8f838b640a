// The older skill records come from the catalog tables, whose effect kinds are opaque; this
// file keeps them apart from the fight's own effect kinds.
#include "config/dormant/skill_catalogs.h"
#include "fight/ai/ai_tools.h"
#include "fight/ai/legacy_ai_components.h"

namespace game {

// --- Older skill records --------------------------------------------------------------------

void AI::SkillBase::GoToCD(int aiLevel) {
    const float cd = _dt ? _dt->skillCDTimes : 0.0f;
    const float now = ai_tools::Now();
    _nextSkillTime = aiLevel < 6 ? now + cd : now + (1.0f - 0.05f * static_cast<float>(aiLevel)) * cd;
}

bool AI::SkillBase::IsInCD() const { return ai_tools::Now() < _nextSkillTime; }

}  // namespace game
