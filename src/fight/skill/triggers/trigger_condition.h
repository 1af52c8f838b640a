#pragma once
/// The gate of a skill trigger, and of a passive: the trigger starts in the frame in which
/// its condition first holds. The base holds at once; the kinds (time, animation event,
/// broadcast, probability, health) are in `trigger_conditions.h`.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class SkillTriggerConditionBase {
public:
    virtual ~SkillTriggerConditionBase() = default;

    /// Parameters of a passive event; may be missing.
    virtual void Init(const std::optional<std::vector<std::string>>& /*param*/) {}
    virtual bool CheckCondition() { return true; }
    /// Once per frame before `CheckCondition`, while the trigger waits.
    virtual void OnUpdate() {}
};

using ConditionPtr = std::unique_ptr<SkillTriggerConditionBase>;

}  // namespace game
