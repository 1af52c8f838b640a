#include "ui/gear/dormant/wnd_equip_upgrade_item.h"

#include <string>

#include "profile/common/common_upgrade.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"

namespace game {
namespace {

/// The picture of an empty slot.
constexpr std::string_view kEmptyIcon = "Detail_Plus";

}  // namespace

void WndEquipUpgradeItem::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "icon_Img", icon_Img) || Keep(name, object, "qualitybar_Img", qualitybar_Img) ||
        Keep(name, object, "upNum", upNum) || Keep(name, object, "addBtn", addBtn) ||
        Keep(name, object, "reduceBtn", reduceBtn);
}

void WndEquipUpgradeItem::SetData(const EquipPtr& equip) {
    equipInfo = equip;
    CommonFunction::SetObjActive(reduceBtn, true);
    if (equip) {
        upNumInt = CommonFunction::GetEquipEatExp(*equip);
        CommonFunction::SetText(upNum, "+" + std::to_string(upNumInt));
        CommonFunction::SetObjActive(qualitybar_Img.TryGet() ? &qualitybar_Img->GameObject() : nullptr, true);
        CommonFunction::SetColor(
            qualitybar_Img.TryGet(),
            CommonFunction::GetQualityColor(equip->Data ? equip->Data->Quality : equip->Quality));
        CommonFunction::SetIcon(icon_Img.TryGet(), equip->ItemIcon);
    }
    if (WndEquipUpgrade* panel = WndRelicPanel::Instance().EquipUpgrade()) panel->RefreshMaxMatCount();
}

void WndEquipUpgradeItem::Empty() {
    equipInfo = nullptr;
    upNumInt = 0;
    CommonFunction::SetIcon(icon_Img.TryGet(), kEmptyIcon);
    CommonFunction::SetObjActive(qualitybar_Img.TryGet() ? &qualitybar_Img->GameObject() : nullptr, false);
    CommonFunction::SetText(upNum, std::string());
    CommonFunction::SetObjActive(reduceBtn, false);
}

void WndEquipUpgradeItem::ClearInfo(int index) {
    Empty();
    itemIndex = index;
    CommonFunction::SetButtonClick(
        reduceBtn.TryGet(),
        EventTriggerListener::VoidDelegate::Bind<&WndEquipUpgradeItem::ClickReduceBtn>(*this));
}

void WndEquipUpgradeItem::ClickReduceBtn(engine::GameObject* /*go*/) {
    Empty();
    if (WndEquipUpgrade* panel = WndRelicPanel::Instance().EquipUpgrade()) {
        panel->RefreshMaxMatCount();
        panel->RefreshSlider(true);
    }
}

}  // namespace game
