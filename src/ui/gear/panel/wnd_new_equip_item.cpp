#include "ui/gear/panel/wnd_new_equip_item.h"

namespace game {

void WndNewEquipItemMono::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

WndNewEquipItem::WndNewEquipItem(WndNewEquipItemMono* view, EquipType type_)
    : BaseWndItem(view), type(type_) {}

ItemPtr WndNewEquipItem::BaseInfo() const {
    if (_selfEquipInfo) return _selfEquipInfo;
    return _selfRelicInfo;
}

void WndNewEquipItem::SetData(const std::string& /*part*/, const JsonPtr& /*playerEquips*/,
                              const JsonPtr& /*playerEquipData*/) {}
void WndNewEquipItem::SetCombineData(const EquipPtr& /*equip*/) {}
void WndNewEquipItem::SetCombineData(const RelicPtr& /*relic*/) {}
void WndNewEquipItem::Clear(bool /*isCombine*/) {}
void WndNewEquipItem::ExchangeEquip(engine::GameObject* /*go*/) {}

}  // namespace game
