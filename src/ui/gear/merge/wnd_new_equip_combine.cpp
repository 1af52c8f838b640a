#include "ui/gear/merge/wnd_new_equip_combine.h"

namespace game {

void WndNewEquipCombineMono::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

void WndNewEquipCombine::Select(const ItemPtr& /*item*/) {}
void WndNewEquipCombine::Inverse(const ItemPtr& /*item*/) {}

}  // namespace game
