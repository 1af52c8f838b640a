#include "fight/fight_components.h"

#include <mutex>

#include "engine/scene/component_registry.h"
#include "fight/skill/trigger/skill_trigger_base.h"
#include "ui/framework/ui_framework_components.h"

namespace game {

void RegisterFightComponents() {
    RegisterUiFrameworkComponents();
    static std::once_flag once;
    std::call_once(
        once, [] { engine::RegisterComponent<SkillTrigger::SkillTriggerManager>("SkillTriggerManager"); });
}

}  // namespace game
