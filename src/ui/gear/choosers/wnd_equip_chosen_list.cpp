#include "ui/gear/choosers/wnd_equip_chosen_list.h"

namespace game {

void WndEquipChosenListItem::SetData(const EquipPtr& equip, int chooseType) {
    EquipInfo = equip;
    ChosenType = chooseType;
}
void WndEquipChosenListItem::SetDataWithUpgrade(const EquipPtr& equip, int /*index*/) { EquipInfo = equip; }
void WndEquipChosenListItem::UseRelic(engine::GameObject* /*go*/) {}
void WndEquipChosenListItem::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

void WndEquipChosenList::OnOpen(EquipType /*equipType*/, const std::string& /*indexName*/) {}
void WndEquipChosenList::OnOpen(int /*tarEquipID*/, const std::string& /*indexName*/) {}
void WndEquipChosenList::OnClose(engine::GameObject* /*go*/) {}
void WndEquipChosenList::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

}  // namespace game
