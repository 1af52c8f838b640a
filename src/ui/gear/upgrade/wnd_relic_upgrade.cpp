#include "ui/gear/upgrade/wnd_relic_upgrade.h"

#include "ui/gear/upgrade/wnd_all_upgrade_item.h"

namespace game {

void WndRelicUpgrade::OnOpen(const RelicPtr& /*relic*/, bool /*isBag*/, bool /*hasEquiped*/) {}
void WndRelicUpgrade::OnClose(engine::GameObject* /*go*/) {}
bool WndRelicUpgrade::IsShown() const { return GameObject().ActiveSelf(); }
bool WndRelicUpgrade::CanUpgrade() { return false; }
void WndRelicUpgrade::RefreshSlider() {}
void WndRelicUpgrade::NewUpgrade(engine::GameObject* /*go*/) {}
void WndRelicUpgrade::OnChange(engine::GameObject* /*go*/) {}
void WndRelicUpgrade::OnFastPut(engine::GameObject* /*go*/) {}
void WndRelicUpgrade::OnUpgrede(engine::GameObject* /*go*/) {}
void WndRelicUpgrade::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

void WndRelicUpgradeResult::SetOldData(const RelicPtr& /*relic*/) {}
void WndRelicUpgradeResult::OnOpenWithNewData(const RelicPtr& /*relic*/) {}
void WndRelicUpgradeResult::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

}  // namespace game
