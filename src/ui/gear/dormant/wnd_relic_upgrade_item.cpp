/*
 * Holds one relic for feeding. `ClearInfo` empties the slot and binds its buttons, `SetData` fills
 * it, and a click on the remove button empties it again. That click is the one step here that
 * calls the relic upgrade panel; `SetData` leaves the panel's bar untouched.
 */
#include "ui/gear/dormant/wnd_relic_upgrade_item.h"

#include "profile/common/common_upgrade.h"
#include "profile/items/relic_info.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/wnd_relic_upgrade.h"

namespace game {

void WndRelicUpgradeItem::BindNode(std::string_view name, engine::GameObject& object) {
    // This override replaces the base one, so without this call the shared icon, value and buttons
    // would stay unbound.
    OlderFeedSlot::BindNode(name, object);
    view_binding::Keep(name, object, "quality_Img", quality_Img);
}

void WndRelicUpgradeItem::SetData(const RelicPtr& relic) {
    relicInfo = relic;
    CommonFunction::SetObjActive(reduceBtn, true);
    if (!relic) return;
    ShowItem(CommonFunction::GetRelicEatExp(*relic), relic->ItemIcon);
    // The strip gets a picture chosen by quality, where the equipment slot tints its strip
    // instead.
    CommonFunction::SetIcon(qualitybar_Img.TryGet(), CommonFunction::GetRelicQualityImgName(relic->Quality));
}

// Dropping the pointer also gives up this slot's share in keeping the relic alive.
void WndRelicUpgradeItem::Empty() {
    relicInfo = nullptr;
    ShowEmpty();
}

void WndRelicUpgradeItem::ClearInfo(int index) {
    Empty();
    itemIndex = index;
    using Delegate = EventTriggerListener::VoidDelegate;
    CommonFunction::SetButtonClick(addBtn.TryGet(), Delegate::Bind<&WndRelicUpgradeItem::ClickAddBtn>(*this));
    CommonFunction::SetButtonClick(reduceBtn.TryGet(),
                                   Delegate::Bind<&WndRelicUpgradeItem::ClickReduceBtn>(*this));
}

void WndRelicUpgradeItem::ClickReduceBtn(engine::GameObject* /*go*/) {
    Empty();
    if (WndRelicUpgrade* panel = WndRelicPanel::Instance().RelicUpgrade()) panel->RefreshSlider();
}

}  // namespace game
