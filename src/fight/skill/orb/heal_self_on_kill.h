#pragma once
/// `SkillTrigger_HealSelfOnKill`: the dying monster's gift to the hero. At its start it sends
/// three healing orbs (`GhostTrail`) from the caster: orb i hops to a point 2 to 6 units away
/// along the caster's forward turned by i × 35..71 degrees, then flies to the hero and heals
/// `param[0]` % of the hero's maximum health. It ends inside its start and finishes its
/// sub-skill.
#include <vector>

#include "fight/skill/triggers/skill_trigger_base.h"

namespace game {

namespace SkillTrigger {
class SkillTrigger_HealSelfOnKill;
}

namespace cast {
struct HealSelfOnKill {
    using Trigger = SkillTrigger::SkillTrigger_HealSelfOnKill;
    /// [0]: the heal of each orb, in percent of the hero's maximum health; the passive's
    /// configuration always gives it.
    std::vector<int> param{};
};
}  // namespace cast

namespace SkillTrigger {

class SkillTrigger_HealSelfOnKill : public SkillTriggerBase {
public:
    static constexpr int kOrbCount = 3;

    SkillTrigger_HealSelfOnKill(int index, SubSkillBase& subSkill, ConditionPtr condition,
                                const cast::HealSelfOnKill& params);
    void Start() override;

    int Value() const { return _value; }

private:
    void SendOrbs();

    int _value = 0;
};

}  // namespace SkillTrigger
}  // namespace game
