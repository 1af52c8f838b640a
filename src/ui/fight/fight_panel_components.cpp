#include "ui/fight/fight_panel_components.h"

#include <mutex>

#include "engine/scene/component_registry.h"
#include "ui/fight/hp/hp_bar_ctrl.h"

namespace game {

void RegisterFightPanelComponents() {
    static std::once_flag once;
    std::call_once(once, [] { engine::RegisterComponent<HpBarCtrl>("HpBarCtrl"); });
}

}  // namespace game
