#include "ui/lobby/wnd_ability.h"

namespace game {

void WndAbilityMono::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

}  // namespace game
