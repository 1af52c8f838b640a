#include "ui/gear/upgrade/wnd_equip_upgrade.h"

#include "ui/gear/upgrade/wnd_all_upgrade_item.h"

namespace game {

void WndEquipUpgrade::OnOpen(const EquipPtr& /*equip*/, EquipType /*type*/,
                             const std::string& /*indexName*/) {}
void WndEquipUpgrade::OnOpen(const EquipPtr& /*equip*/, bool /*openSplit*/) {}
void WndEquipUpgrade::OnClose(engine::GameObject* /*go*/) {}
bool WndEquipUpgrade::IsShown() const { return GameObject().ActiveSelf(); }
void WndEquipUpgrade::OnNewUpgrade(engine::GameObject* /*go*/) {}
void WndEquipUpgrade::OnChange(engine::GameObject* /*go*/) {}
void WndEquipUpgrade::OnFastPut(engine::GameObject* /*go*/) {}
bool WndEquipUpgrade::CanUpgrade() { return false; }
void WndEquipUpgrade::RefreshSlider(bool /*refreshSliderMatValue*/) {}
void WndEquipUpgrade::RefreshMaxMatCount() {}
void WndEquipUpgrade::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

}  // namespace game
