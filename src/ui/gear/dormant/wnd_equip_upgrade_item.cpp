/*
 * Holds one piece of equipment for feeding and reports to the equipment upgrade panel when a piece
 * is set or removed by a click. `ClearInfo` prepares the slot: it binds the remove button, which
 * no other method here does.
 */
#include "ui/gear/dormant/wnd_equip_upgrade_item.h"

#include "profile/common/common_upgrade.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"

namespace game {

void WndEquipUpgradeItem::SetData(const EquipPtr& equip) {
    equipInfo = equip;
    CommonFunction::SetObjActive(reduceBtn, true);
    if (equip) {
        ShowItem(CommonFunction::GetEquipEatExp(*equip), equip->ItemIcon);
        // The table row's quality decides the tint; the piece's own value stands in when it has no
        // row.
        CommonFunction::SetColor(
            qualitybar_Img.TryGet(),
            CommonFunction::GetQualityColor(equip->Data ? equip->Data->Quality : equip->Quality));
    }
    // The relic panel may have no equipment upgrade panel to hand, hence the null test.
    if (WndEquipUpgrade* panel = WndRelicPanel::Instance().EquipUpgrade()) panel->RefreshMaxMatCount();
}

void WndEquipUpgradeItem::Empty() {
    equipInfo = nullptr;
    ShowEmpty();
}

void WndEquipUpgradeItem::ClearInfo(int index) {
    Empty();
    itemIndex = index;
    CommonFunction::SetButtonClick(
        reduceBtn.TryGet(),
        EventTriggerListener::VoidDelegate::Bind<&WndEquipUpgradeItem::ClickReduceBtn>(*this));
}

// The slot is emptied before the panel's refreshes run, so they never meet the removed piece in
// it.
void WndEquipUpgradeItem::ClickReduceBtn(engine::GameObject* /*go*/) {
    Empty();
    if (WndEquipUpgrade* panel = WndRelicPanel::Instance().EquipUpgrade()) {
        panel->RefreshMaxMatCount();
        panel->RefreshSlider(true);
    }
}

}  // namespace game
