#include "ui/gear/bag/wnd_bag.h"

namespace game {

void WndBagMono::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

}  // namespace game
