#include "ui/gear/panel/wnd_relic_panel.h"

#include "ui/gear/choosers/wnd_equip_chosen_list.h"
#include "ui/gear/choosers/wnd_feed_chosen_lists.h"
#include "ui/gear/choosers/wnd_relic_chosen_list.h"
#include "ui/gear/panel/wnd_new_equip_item.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"
#include "ui/gear/upgrade/wnd_relic_upgrade.h"

namespace game {

void WndRelicPanelMono::HostSubPanels() {}
void WndRelicPanelMono::OpenAsMdiWnd() { BaseMono::OpenAsMdiWnd(); }
void WndRelicPanelMono::BindNode(std::string_view /*name*/, engine::GameObject& /*object*/) {}

WndRelicPanel::~WndRelicPanel() = default;

void WndRelicPanel::OnInit(engine::GameObject* _wnd) { BaseWndSingleton::OnInit(_wnd); }
void WndRelicPanel::OnOpen() { BaseWndSingleton::OnOpen(); }
void WndRelicPanel::AddListener() {}
void WndRelicPanel::RemoveListener() {}

void WndRelicPanel::RefreshRoles() {}
void WndRelicPanel::RefreshEquipData() {}
void WndRelicPanel::RefreshRelicInfo() {}
void WndRelicPanel::RefreshLocalText() {}
void WndRelicPanel::RefreshCurrencyEXP() {}
void WndRelicPanel::CheckRedDot() {}
void WndRelicPanel::OpenMask(bool /*open*/) {}

WndNewEquipItem* WndRelicPanel::GetEquipItem(std::string_view part) const {
    for (const SlotCell& cell : equipItemDic) {
        if (cell.key == part) return cell.item.get();
    }
    return nullptr;
}
std::string WndRelicPanel::GetEquipPart(std::string_view /*id*/) const { return {}; }
std::optional<std::string> WndRelicPanel::TryGetEmptyPart(std::string_view /*type*/, bool /*allSlot*/) const {
    return std::nullopt;
}
void WndRelicPanel::AddEquipOutsideClick() {}
void WndRelicPanel::AddEquipInsideClick() {}

namespace {
template <class T>
T* Hosted(const engine::Ref<WndRelicPanelMono>& mono, engine::Ref<T> WndRelicPanelMono::*field) {
    WndRelicPanelMono* view = mono.TryGet();
    return view ? (view->*field).TryGet() : nullptr;
}
}  // namespace

WndEquipUpgrade* WndRelicPanel::EquipUpgrade() const {
    return Hosted(mono, &WndRelicPanelMono::equipUpgrade);
}
WndRelicUpgrade* WndRelicPanel::RelicUpgrade() const {
    return Hosted(mono, &WndRelicPanelMono::relicUpgrade);
}
WndRelicUpgradeResult* WndRelicPanel::RelicUpgradeResult() const {
    return Hosted(mono, &WndRelicPanelMono::relicUpgradeResult);
}
WndEquipChosenList* WndRelicPanel::EquipChosenList() const {
    return Hosted(mono, &WndRelicPanelMono::chosenEquipList);
}
WndRelicChosenList* WndRelicPanel::RelicChosenList() const {
    return Hosted(mono, &WndRelicPanelMono::chosenList);
}
WndAllChosenList_Upgrade* WndRelicPanel::AllChosenList_Upgrade() const {
    return Hosted(mono, &WndRelicPanelMono::chosenAllList_Upgrade);
}
WndEquipChosenList_Upgrade* WndRelicPanel::EquipChosenList_Upgrade() const {
    return Hosted(mono, &WndRelicPanelMono::chosenEquipList_Upgrade);
}
WndRelicChosenList_Upgrade* WndRelicPanel::RelicChosenList_Upgrade() const {
    return Hosted(mono, &WndRelicPanelMono::chosenList_Upgrade);
}

}  // namespace game
