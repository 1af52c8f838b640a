/*
 * Shows one relic, raises it by a material upgrade or a feed upgrade, and compares its values
 * before and after a feed in a popup. OnOpen takes the relic, wires the buttons, loads the
 * experience table and redraws the preview; both upgrades end up calling it again. For a feed,
 * OnUpgrede checks the slots, has the popup record the old values and starts the bar, then
 * SaveFeed spends the slots, saves the relic and opens the popup with the new values. relicInfo is
 * changed in place, so the old values must be recorded before SaveFeed runs.
 */
#include "ui/gear/upgrade/wnd_relic_upgrade.h"

#include <algorithm>
#include <string>

#include "config/gear/ref_equip_list.h"
#include "profile/common/common_format.h"
#include "profile/common/common_inventory.h"
#include "profile/common/common_upgrade.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/gear/bag/wnd_equip_resolve.h"
#include "ui/gear/cells/item_look.h"
#include "ui/gear/choosers/wnd_relic_chosen_list.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/feed_bar.h"
#include "ui/gear/upgrade/wnd_all_upgrade_item.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

// The panel marks a finished relic this way; FillColumn writes the plain LevelText, so the popup's
// columns carry no such mark.
std::string RelicLevelText(const RelicInfo& relic) {
    return LevelText(relic.Level) + (relic.IsMaxLevel() ? "(Max)" : "");
}

}  // namespace

void WndRelicUpgrade::BindNode(std::string_view name, engine::GameObject& object) {
    if (KeepFeedParts(name, object)) return;
    using view_binding::Keep;
    Keep(name, object, "quality_Img", quality_Img) || Keep(name, object, "icon_Img", icon_Img) ||
        Keep(name, object, "upgrade_Mat_Img", upgrade_Mat_Img) ||
        Keep(name, object, "upgrade_Mat_Quality_Img", upgrade_Mat_Quality_Img) ||
        Keep(name, object, "titleTxt", titleTxt) || Keep(name, object, "nameTxt", nameTxt) ||
        Keep(name, object, "mainPropertyDes", mainPropertyDes) ||
        Keep(name, object, "partPropertyDes", partPropertyDes) ||
        Keep(name, object, "relicGroupTitleText", relicGroupTitleText) ||
        Keep(name, object, "relicGroupDesText", relicGroupDesText) ||
        Keep(name, object, "upgradeBtnTxt", upgradeBtnTxt) ||
        Keep(name, object, "changeBtnTxt", changeBtnTxt) ||
        Keep(name, object, "splitBtn_Text", splitBtn_Text) ||
        Keep(name, object, "fastPutBtnTxt", fastPutBtnTxt) ||
        Keep(name, object, "equipedBtnTxt", equipedBtnTxt) ||
        Keep(name, object, "upgradeTitleTxt", upgradeTitleTxt) ||
        Keep(name, object, "upgrade_MatCount_Text", upgrade_MatCount_Text) ||
        Keep(name, object, "feedBtnTxt", feedBtnTxt) || Keep(name, object, "closeBtn", closeBtn) ||
        Keep(name, object, "objCloseBg", objCloseBg) || Keep(name, object, "upgradeBtn", upgradeBtn) ||
        Keep(name, object, "changeBtn", changeBtn) || Keep(name, object, "splitBtn", splitBtn) ||
        Keep(name, object, "fastPutBtn", fastPutBtn) || Keep(name, object, "equipBtn", equipBtn) ||
        Keep(name, object, "reddotReplace", reddotReplace);
}

// Fast put and the feed upgrade arrive here by method name. The upgrade, change, split and close
// buttons do not: OnOpen binds them directly.
engine::Delegate<void()> WndRelicUpgrade::ClickMethod(std::string_view method) {
    using D = engine::Delegate<void()>;
    if (method == "OnFastPut") return D::Owned(*this, [this] { OnFastPut(nullptr); });
    if (method == "OnUpgrede") return D::Owned(*this, [this] { OnUpgrede(nullptr); });
    return BaseMono::ClickMethod(method);
}

FeedTarget WndRelicUpgrade::Target() const {
    FeedTarget target;
    target.table = upgradeExp;
    if (relicInfo) {
        target.level = relicInfo->Level;
        target.exp = relicInfo->Exp;
    }
    return target;
}

// The split button's visibility stores the flag: OnOpen shows it just when hasEquiped is false, so
// opening with true reads back true here. With no split button bound the answer is true.
bool WndRelicUpgrade::HasEquiped() const { return !(splitBtn && splitBtn->ActiveSelf()); }

void WndRelicUpgrade::OnOpen(const RelicPtr& relic, bool bag, bool hasEquiped) {
    // Refused before a field changes, so a call without a usable relic leaves the shown one as it
    // was.
    if (!relic || !relic->Data) return;
    isBag = bag;
    prepareExpMax = false;
    GameObject().SetActive(true);
    PrepareSlots();
    SetObjActive(splitBtn, !hasEquiped);
    SetCloseClick(closeBtn.TryGet(), objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndRelicUpgrade::OnClose>(*this));
    SetButtonClick(upgradeBtn.TryGet(), VoidDelegate::Bind<&WndRelicUpgrade::NewUpgrade>(*this));
    SetButtonClick(changeBtn.TryGet(), VoidDelegate::Bind<&WndRelicUpgrade::OnChange>(*this));
    // Bound before relicInfo is assigned below, so the handler reads the field at the tap; a copy
    // taken here would be the former relic.
    SetButtonClick(splitBtn.TryGet(), VoidDelegate::From([this](engine::GameObject*) {
                       if (relicInfo) WndEquipResolve::Instance().SetData(relicInfo);
                   }));
    SetObjActive(changeBtn, !isBag);

    relicInfo = relic;
    RelicInfo& shown = *relicInfo;
    groupData = RefRelicGroupList::Instance().Get(shown.Data->GroupID);
    // Without a set row the description is emptied, or the former relic's text would stay, and
    // equipBtn is hidden further down.
    if (groupData) {
        SetText(equipedBtnTxt, groupData->Name_Local());
        SetText(relicGroupDesText, groupData->BuffDesAll());
    } else {
        SetText(relicGroupDesText, std::string());
    }
    SetObjActive(equipBtn, groupData != nullptr);

    SetText(titleTxt.TryGet(), kTitleText);
    SetText(changeBtnTxt.TryGet(), kChangeText);
    SetText(fastPutBtnTxt.TryGet(), kFastPutText);
    SetText(upgradeTitleTxt.TryGet(), kUpgradeTitleText);
    SetText(upgradeBtnTxt.TryGet(), kUpgradeText);
    SetText(splitBtn_Text.TryGet(), kSplitText);
    SetText(relicGroupTitleText.TryGet(), kGroupTitleText);
    SetText(feedBtnTxt.TryGet(), kFeedText);

    // Must be set before RefreshSlider, which passes this table on through Target; one left from
    // another quality would give wrong bars.
    upgradeExp = CommonFunction::GetRelicUpgradeExp(shown.Quality);
    ShowLook(LookOf(shown), quality_Img.TryGet(), icon_Img.TryGet(), nameTxt.TryGet());
    SetText(itemLvl, RelicLevelText(shown));
    SetText(mainPropertyDes, shown.GetMainPropertyDes());
    SetText(partPropertyDes, shown.GetPartPropertyDes());

    const std::vector<RelicPtr>& relics = WndRelicPanel::Instance().relicInfos;
    // Lights for a strictly better relic of the same type: while quality 3 is shown, another of 4
    // lights it and another of 3 does not. The relic itself and entries without data are passed
    // over.
    SetObjActive(reddotReplace, std::any_of(relics.begin(), relics.end(), [&](const RelicPtr& other) {
                     return other && other->UniID != shown.UniID && other->Data &&
                            other->Data->Type == shown.Data->Type && other->Quality > shown.Quality;
                 }));
    ShowMaterial();
    // The bars follow the relic shown, not the one shown before it.
    RefreshSlider();
}

void WndRelicUpgrade::ShowMaterial() {
    RelicInfo& relic = *relicInfo;
    const int id = relic.MaterialId();
    const EquipData* row = RefEquipList::Instance().Get(id);
    const int have = CommonFunction::GetPlayerItemCount(std::to_string(id));
    using CommonFunction::GetGoldValueToNewFormat;
    // At the top level nothing more is owed, so the need is written as 0 and the upgrade button
    // goes away.
    if (relic.IsMaxLevel()) {
        if (row) {
            SetText(upgrade_MatCount_Text, GetGoldValueToNewFormat(have) + "/0");
            CommonFunction::SetIcon(upgrade_Mat_Img.TryGet(), row->IconName);
        }
        SetObjActive(upgradeBtn, false);
        return;
    }
    SetObjActive(upgradeBtn, true);
    if (!row) {
        CommonFunction::SetGray(upgradeBtn.TryGet(), false, true);
        return;
    }
    const int need = relic.UpgradeMat();
    std::string count = GetGoldValueToNewFormat(have) + "/" + GetGoldValueToNewFormat(need);
    // Having 3 of 5 needed turns the count red and, below, greys the button; 5 of 5 does neither.
    if (have < need) count = "<color=#EC2F2FFF>" + count + "</color>";
    SetText(upgrade_MatCount_Text, count);
    CommonFunction::SetIcon(upgrade_Mat_Img.TryGet(), row->IconName);
    CommonFunction::SetGray(upgradeBtn.TryGet(), have < need, true);
}

void WndRelicUpgrade::OnClose(engine::GameObject* /*go*/) { GameObject().SetActive(false); }

void WndRelicUpgrade::NewUpgrade(engine::GameObject* /*go*/) {
    if (!relicInfo || IsUpgrading()) return;
    RelicInfo& relic = *relicInfo;
    const std::string id = std::to_string(relic.MaterialId());
    const int need = relic.UpgradeMat();
    if (CommonFunction::GetPlayerItemCount(id) < need) return;
    // The material and the level change in one step.
    CommonFunction::ProcessingPlayerItem(id, need, false, {}, true);
    relic.NewUpgrade();
    CommonFunction::AddRelicNewOrUpdate(relic, true);
    // HasEquiped is worked out before OnOpen's body runs, so it reads the split button as it was
    // last set and the reopened panel keeps that state.
    OnOpen(relicInfo, isBag, HasEquiped());
}

void WndRelicUpgrade::OnChange(engine::GameObject* /*go*/) {
    if (!relicInfo || !relicInfo->Data) return;
    if (WndRelicChosenList* chooser = WndRelicPanel::Instance().RelicChosenList())
        chooser->OnOpen(relicInfo->Data->Type);
}

// Needs a relic, room in its table and prepareExpMax unset. Otherwise it shows the hint, unless a
// hint is already open, and the caller must stop.
bool WndRelicUpgrade::CanUpgrade() {
    if (relicInfo && feed::CanGrow(Target()) && !prepareExpMax) return true;
    if (!WndNewHint::Instance().isOpen) WndNewHint::Instance().Show(kFullHint);
    return false;
}

// The slots are the whole feed here: unlike the equipment panel, this one has no chosen material
// count to add to the preview.
void WndRelicUpgrade::RefreshSlider() { ShowPreview(Target(), feed::SlotsValue(Slots())); }

void WndRelicUpgrade::OnFastPut(engine::GameObject* /*go*/) {
    if (!CanUpgrade()) return;
    WndRelicPanel& panel = WndRelicPanel::Instance();
    const std::vector<ItemPtr> candidates = feed::Candidates(
        panel.relicInfos, [](const RelicInfo& r) { return CommonFunction::HasRelicEquiped(r.UniID); },
        panel.equipInfos, relicInfo->UniID, Slots());
    // The 0 says that no experience beyond the slots is pending. FastPut finishes its plan before
    // the first SetData, and a placement's slot is an index into upgradeItems.
    for (const feed::Placement& put : feed::FastPut(Slots(), candidates, Target(), 0)) {
        if (WndAllUpgradeItem* slot = upgradeItems[put.slot].TryGet()) slot->SetData(put.item);
    }
    RefreshSlider();
}

void WndRelicUpgrade::OnUpgrede(engine::GameObject* /*go*/) {
    // A second tap while the bar runs must not start a second payment.
    if (!relicInfo || IsUpgrading()) return;
    DropStaleSlots(relicInfo->UniID);
    if (!feed::AnyFilled(Slots())) {
        RefreshSlider();
        return;
    }
    // A relic at its table's end would eat the feed for nothing.
    if (!feed::CanGrow(Target())) {
        CanUpgrade();
        return;
    }
    // SaveFeed changes this same relic object, so its present values go into the popup's before
    // column now. This call does not open the popup.
    if (WndRelicUpgradeResult* result = WndRelicPanel::Instance().RelicUpgradeResult())
        result->SetOldData(relicInfo);
    StartFeed(Target(), feed::SlotsValue(Slots()));
}

// EatFeed takes no argument and needs the slots still filled, so it comes before ClearSlots.
// ClearSlots in turn comes before OnOpen, or the redrawn preview would count the eaten pieces
// again.
void WndRelicUpgrade::SaveFeed(int add) {
    if (!relicInfo) return;
    EatFeed();
    relicInfo->Upgrade(add);
    CommonFunction::AddRelicNewOrUpdate(*relicInfo, false);
    ClearSlots();
    OnOpen(relicInfo, isBag, HasEquiped());
    // Completes the pair that SetOldData began: the after column is read from the relic that now
    // holds the added experience.
    if (WndRelicUpgradeResult* result = WndRelicPanel::Instance().RelicUpgradeResult())
        result->OnOpenWithNewData(relicInfo);
}

// --- WndRelicUpgradeResult ------------------------------------------------------------

void WndRelicUpgradeResult::BindNode(std::string_view name, engine::GameObject& object) {
    // Runs ahead of the chain and does not end it, so a node prepared here can still be bound
    // below.
    feed_view::PrepareIcon(name, object);
    using view_binding::Keep;
    // Names ending in 2 belong to the after column and the plain ones to before: itemLvl goes to
    // before.itemLvl, itemLvl2 to after.itemLvl.
    Keep(name, object, "titleTxt", titleTxt) || Keep(name, object, "closeBtnTxt", closeBtnTxt) ||
        Keep(name, object, "closeBtn", closeBtn) || Keep(name, object, "quality_Img", before.quality_Img) ||
        Keep(name, object, "icon_Img", before.icon_Img) || Keep(name, object, "nameTxt", before.nameTxt) ||
        Keep(name, object, "itemLvl", before.itemLvl) ||
        Keep(name, object, "mainPropertyDes", before.mainPropertyDes) ||
        Keep(name, object, "partPropertyDes", before.partPropertyDes) ||
        Keep(name, object, "quality_Img2", after.quality_Img) ||
        Keep(name, object, "icon_Img2", after.icon_Img) || Keep(name, object, "nameTxt2", after.nameTxt) ||
        Keep(name, object, "itemLvl2", after.itemLvl) ||
        Keep(name, object, "mainPropertyDes2", after.mainPropertyDes) ||
        Keep(name, object, "partPropertyDes2", after.partPropertyDes);
}

namespace {

// Writes the values out as label texts, so a column keeps them when the relic changes later. That
// is what lets the before column outlast SaveFeed.
void FillColumn(const WndRelicUpgradeResult::Column& column, const RelicInfo& relic) {
    ShowLook(LookOf(relic), column.quality_Img.TryGet(), column.icon_Img.TryGet(), column.nameTxt.TryGet());
    SetText(column.itemLvl, LevelText(relic.Level));
    SetText(column.mainPropertyDes, relic.GetMainPropertyDes());
    SetText(column.partPropertyDes, relic.GetPartPropertyDes());
}

}  // namespace

void WndRelicUpgradeResult::SetOldData(const RelicPtr& relic) {
    if (relic) FillColumn(before, *relic);
}

// Expects SetOldData to have run for the same relic, or the before column holds what an earlier
// feed left there. A null relic still opens the popup, with the after column untouched.
void WndRelicUpgradeResult::OnOpenWithNewData(const RelicPtr& relic) {
    SetText(closeBtnTxt.TryGet(), kCloseText);
    SetText(titleTxt.TryGet(), kTitleText);
    if (relic) FillColumn(after, *relic);
    GameObject().SetActive(true);
    SetButtonClick(closeBtn.TryGet(), VoidDelegate::Bind<&WndRelicUpgradeResult::OnClose>(*this));
}

void WndRelicUpgradeResult::OnClose(engine::GameObject* /*go*/) { GameObject().SetActive(false); }

}  // namespace game
