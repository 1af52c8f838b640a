/*
 * Switches a feed slot between its filled and its empty face and passes its taps on. ClearInfo has
 * to come first, as it gives the slot its position and binds both buttons; SetData then fills it,
 * and the reduce button empties it again. The slot keeps no pointer to its panel but looks it up
 * through its parents each time, and so serves both the equipment and the relic panel.
 */
#include "ui/gear/upgrade/wnd_all_upgrade_item.h"

#include <string>

#include "ui/framework/common/common_widgets.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/gear/cells/item_look.h"
#include "ui/gear/choosers/wnd_feed_chosen_lists.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/feed_bar.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"
#include "ui/gear/upgrade/wnd_relic_upgrade.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

void WndAllUpgradeItem::FindParts() {
    using passive_parts::Find;
    const engine::Transform& root = Transform();
    Find(root, "icon_Img", icon_Img);
    Find(root, "quality_Img", quality_Img);
    Find(root, "qualitybar_Img", qualitybar_Img);
    Find(root, "upNum", upNum);
    Find(root, "addBtn", addBtn);
    Find(root, "reduceBtn", reduceBtn);
}

// A panel that is found but not shown counts as none, so a slot changed while its panel is hidden
// asks for no refresh.
WndEquipUpgrade* WndAllUpgradeItem::EquipPanel() const {
    WndEquipUpgrade* panel = GameObject().GetComponentInParent<WndEquipUpgrade>();
    return panel && panel->IsShown() ? panel : nullptr;
}

WndRelicUpgrade* WndAllUpgradeItem::RelicPanel() const {
    WndRelicUpgrade* panel = GameObject().GetComponentInParent<WndRelicUpgrade>();
    return panel && panel->IsShown() ? panel : nullptr;
}

void WndAllUpgradeItem::SetData(const ItemPtr& item) {
    // The piece goes in first because the label below prints the value this sets: a piece worth
    // 120 shows "+120".
    feed::Put(*this, item);
    SetObjActive(reduceBtn, true);
    SetText(upNum, "+" + std::to_string(upNumInt));
    if (item) {
        const ItemLook look = LookOf(*item);
        ShowLook(look, qualitybar_Img.TryGet(), icon_Img.TryGet());
        // ShowEmpty switched the strip off, so a filled slot has to switch it on again.
        if (engine::UiImage* strip = qualitybar_Img.TryGet()) strip->GameObject().SetActive(true);
    }
    if (WndEquipUpgrade* panel = EquipPanel()) panel->RefreshMaxMatCount();
}

// Changes the contents and the look only. The position and the button bindings survive, so a slot
// emptied by hand can be filled again without another ClearInfo.
void WndAllUpgradeItem::ShowEmpty() {
    feed::Empty(*this);
    CommonFunction::SetIcon(icon_Img.TryGet(), kEmptyIcon);
    if (engine::UiImage* strip = qualitybar_Img.TryGet()) strip->GameObject().SetActive(false);
    SetText(upNum, std::string());
    SetObjActive(reduceBtn, false);
}

void WndAllUpgradeItem::ClearInfo(int index) {
    ShowEmpty();
    // OnClickAdd passes this position to the chooser, so it must match the slot's place in the
    // panel's list.
    itemIndex = index;
    SetButtonClick(addBtn.TryGet(), VoidDelegate::Bind<&WndAllUpgradeItem::OnClickAdd>(*this));
    SetButtonClick(reduceBtn.TryGet(), VoidDelegate::Bind<&WndAllUpgradeItem::ClickReduceBtn>(*this));
}

void WndAllUpgradeItem::ClickReduceBtn(engine::GameObject* /*go*/) {
    // The slot is emptied before the panel is told, so the panel's new totals no longer count the
    // removed piece.
    ShowEmpty();
    if (WndEquipUpgrade* panel = EquipPanel()) {
        panel->RefreshMaxMatCount();
        panel->RefreshSlider(true);
    } else if (WndRelicUpgrade* relicPanel = RelicPanel()) {
        // The relic panel has no material count to bring up to date here, only its bar.
        relicPanel->RefreshSlider();
    }
}

// The panel that is shown decides which kind of list opens. Without a chooser, or with neither
// panel shown, the tap does nothing.
void WndAllUpgradeItem::OnClickAdd(engine::GameObject* /*go*/) {
    WndAllChosenList_Upgrade* chooser = WndRelicPanel::Instance().AllChosenList_Upgrade();
    if (!chooser) return;
    if (EquipPanel()) {
        chooser->OnOpenEquip(itemIndex);
    } else if (RelicPanel()) {
        chooser->OnOpenRelic(itemIndex);
    }
}

}  // namespace game
