/*
 * Shows one piece of equipment and spends items on it, by a one-level material upgrade or a feed
 * upgrade. Both OnOpen overloads set the mode and the piece, wire the buttons and call Show, which
 * loads the experience table, fills the labels and redraws the preview. The slots and the chosen
 * material count hold the pending feed; the slider, the step buttons and the fast-put handlers
 * change it and then call RefreshSlider. OnUpgrede checks that feed and starts the bar, and
 * SaveFeed later pays, saves and reopens the panel. isBag decides which overload a reopening uses.
 */
#include "ui/gear/upgrade/wnd_equip_upgrade.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "engine/ui/widgets.h"
#include "profile/common/common_format.h"
#include "profile/common/common_inventory.h"
#include "profile/common/common_upgrade.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/gear/bag/wnd_equip_resolve.h"
#include "ui/gear/cells/item_look.h"
#include "ui/gear/choosers/wnd_equip_chosen_list.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/feed_bar.h"
#include "ui/gear/upgrade/wnd_all_upgrade_item.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

// The base class gets the node first. After that the || chain stops at the first Keep that returns
// true, so a node is bound to one field at most.
void WndEquipUpgrade::BindNode(std::string_view name, engine::GameObject& object) {
    if (KeepFeedParts(name, object)) return;
    using view_binding::Keep;
    Keep(name, object, "titleTxt", titleTxt) || Keep(name, object, "nameTxt", nameTxt) ||
        Keep(name, object, "improveLvl", improveLvl) ||
        Keep(name, object, "improvelvl_Text", improvelvl_Text) ||
        Keep(name, object, "mainPropertyDes", mainPropertyDes) ||
        Keep(name, object, "partPropertyTitle", partPropertyTitle) ||
        Keep(name, object, "partPropertyDes", partPropertyDes) ||
        Keep(name, object, "changeBtnTxt", changeBtnTxt) ||
        Keep(name, object, "upgradeBtnTxt", upgradeBtnTxt) ||
        Keep(name, object, "fastPutBtnTxt", fastPutBtnTxt) ||
        Keep(name, object, "upgradeTitleTxt", upgradeTitleTxt) ||
        Keep(name, object, "improveBtnTxt", improveBtnTxt) ||
        Keep(name, object, "splitBtnText", splitBtnText) ||
        Keep(name, object, "slider_Mat_Text", slider_Mat_Text) ||
        Keep(name, object, "upgrade_MatCount_Text", upgrade_MatCount_Text) ||
        Keep(name, object, "feedBtnTxt", feedBtnTxt) || Keep(name, object, "icon_Img", icon_Img) ||
        Keep(name, object, "quality_Img", quality_Img) ||
        Keep(name, object, "upgrade_Mat_Img", upgrade_Mat_Img) || Keep(name, object, "closeBtn", closeBtn) ||
        Keep(name, object, "objCloseBg", objCloseBg) || Keep(name, object, "equipBtn", equipBtn) ||
        Keep(name, object, "changeBtn", changeBtn) || Keep(name, object, "upgradeBtn", upgradeBtn) ||
        Keep(name, object, "splitBtn", splitBtn) || Keep(name, object, "fastPutBtn", fastPutBtn) ||
        Keep(name, object, "fastPutMatBtn", fastPutMatBtn) || Keep(name, object, "improveBtn", improveBtn) ||
        Keep(name, object, "matAddBtn", matAddBtn) || Keep(name, object, "matReduseBtn", matReduseBtn) ||
        Keep(name, object, "reddotReplace", reddotReplace) || Keep(name, object, "feedBtn", feedBtn) ||
        Keep(name, object, "slider_Mat", slider_Mat);
}

engine::Delegate<void()> WndEquipUpgrade::ClickMethod(std::string_view method) {
    using D = engine::Delegate<void()>;
    if (method == "OnFastPut") return D::Owned(*this, [this] { OnFastPut(nullptr); });
    if (method == "OnFastMatPut") return D::Owned(*this, [this] { OnFastMatPut(nullptr); });
    if (method == "OnUpgrede") return D::Owned(*this, [this] { OnUpgrede(nullptr); });
    if (method == "OnImprove") return D::Owned(*this, [this] { OnImprove(nullptr); });
    if (method == "OnMatAdd") return D::Owned(*this, [this] { StepMaterial(1); });
    if (method == "OnMatReduce") return D::Owned(*this, [this] { StepMaterial(-1); });
    return BaseMono::ClickMethod(method);
}

// Without a piece the level and experience keep FeedTarget's defaults. The table is whatever Show
// stored last, so the target fits a piece only once Show has run for it.
FeedTarget WndEquipUpgrade::Target() const {
    FeedTarget target;
    target.table = upgradeExp;
    if (equipInfo) {
        target.level = equipInfo->Level;
        target.exp = equipInfo->Exp;
    }
    return target;
}

int WndEquipUpgrade::MaterialExp() const {
    return chosenMatCount > 0 ? feed::kMaterialExp * chosenMatCount : 0;
}

// Both OnOpen overloads set isBag before calling this, since it picks the button to wire. It runs
// again at every reopening, so what it adds must not pile up.
void WndEquipUpgrade::BindButtons() {
    SetCloseClick(closeBtn.TryGet(), objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndEquipUpgrade::OnClose>(*this));
    SetButtonClick(upgradeBtn.TryGet(), VoidDelegate::Bind<&WndEquipUpgrade::OnNewUpgrade>(*this));
    if (isBag) {
        // The handler reads equipInfo when the tap comes, so it passes on the piece held then, not
        // the one held at binding.
        SetButtonClick(splitBtn.TryGet(), VoidDelegate::From([this](engine::GameObject*) {
                           if (equipInfo) WndEquipResolve::Instance().SetData(equipInfo);
                       }));
    } else {
        SetButtonClick(changeBtn.TryGet(), VoidDelegate::Bind<&WndEquipUpgrade::OnChange>(*this));
    }
    if (engine::Slider* slider = slider_Mat.TryGet()) {
        // Removing this panel's earlier listener first keeps one slider change from calling
        // OnMatSliderChange several times after a few reopenings.
        slider->onValueChanged.RemoveTarget(this);
        slider->onValueChanged.Add(
            engine::Delegate<void(float)>::Bind<&WndEquipUpgrade::OnMatSliderChange>(*this));
    }
}

void WndEquipUpgrade::OnOpen(const EquipPtr& equip, EquipType type, const std::string& indexName) {
    // While the panel is hidden, the stored key may belong to an earlier piece, so an empty key is
    // refused before any field changes.
    if (indexName.empty() && !IsShown()) {
        engine::log::Warning("首次打开武器详情页要带indexName");
        return;
    }
    // SaveFeed and OnNewUpgrade reopen with an empty key, which leaves the slot set earlier in
    // place. OnChange and OnImprove pass that key to the chooser.
    if (!indexName.empty()) nowEquipIndexName = indexName;
    equipInfo = equip;
    nowEquipType = type;
    prepareExpMax = false;
    GameObject().SetActive(true);
    isBag = false;
    SetObjActive(changeBtn, true);
    SetObjActive(splitBtn, false);
    BindButtons();
    SetObjActive(equipBtn, false);
    Show();
}

void WndEquipUpgrade::OnOpen(const EquipPtr& equip, bool openSplit) {
    equipInfo = equip;
    nowEquipIndexName = "Weapon_1";
    nowEquipType = EquipType::Weapon;
    prepareExpMax = false;
    GameObject().SetActive(true);
    isBag = true;
    SetObjActive(changeBtn, false);
    SetObjActive(splitBtn, openSplit);
    BindButtons();
    SetObjActive(equipBtn, false);
    Show();
}

void WndEquipUpgrade::OnClose(engine::GameObject* /*go*/) { GameObject().SetActive(false); }

// Returns before writing a label when the piece or its row is missing; the slots are prepared even
// then.
void WndEquipUpgrade::Show() {
    PrepareSlots();
    if (!equipInfo || !equipInfo->Data) return;
    EquipInfo& equip = *equipInfo;
    // Must come before the RefreshSlider call at the end, because Target hands this table to the
    // preview. An older table would measure the new piece by another quality.
    upgradeExp = CommonFunction::GetEquipUpgradeExp(equip.Data->Quality);
    SetText(improvelvl_Text, std::to_string(equip.ImproveLvl));
    SetText(titleTxt.TryGet(), kTitleText);
    SetText(changeBtnTxt.TryGet(), kChangeText);
    SetText(fastPutBtnTxt.TryGet(), kFastPutText);
    SetText(upgradeTitleTxt.TryGet(), kUpgradeTitleText);
    SetText(improveBtnTxt.TryGet(), kImproveText);
    SetText(partPropertyTitle.TryGet(), kPropertyTitleText);
    SetText(splitBtnText.TryGet(), kSplitText);
    SetText(upgradeBtnTxt.TryGet(), kUpgradeText);
    SetText(feedBtnTxt.TryGet(), kFeedText);
    SetText(improveLvl, "<color=yellow>" + RefLanguageList::Instance().GetNewLanguage(kImproveLevelText) +
                            ":" + std::to_string(equip.ImproveLvl) + "</color>");
    SetText(itemLvl, LevelText(equip.Level) + (equip.IsMaxLevel() ? "(Max)" : ""));
    const ItemLook look = LookOf(equip);
    ShowLook(look, quality_Img.TryGet(), icon_Img.TryGet(), nameTxt.TryGet());
    // Has to follow ShowLook, which is given the same label, so that the text with the quality
    // name in brackets is the one that stays.
    SetText(nameTxt, look.name + "(" + look.qualityName + ")");
    SetText(mainPropertyDes, equip.Data->Desc_Local());
    SetText(partPropertyDes, equip.GetAttrStr());
    const std::vector<EquipPtr>& unworn = WndRelicPanel::Instance().equipInfos;
    // The dot needs a strictly higher quality: for a piece of quality 3, another of 4 lights it
    // and another of 3 does not. Null entries are skipped.
    SetObjActive(reddotReplace, std::any_of(unworn.begin(), unworn.end(), [&](const EquipPtr& other) {
                     return other && other->Quality > equip.Quality;
                 }));
    ShowMaterial();
    // The bars follow the piece shown, not the one shown before it.
    RefreshSlider(true);
}

// Dereferences equipInfo and its Data without a test of its own, so it relies on the one at the
// top of Show.
void WndEquipUpgrade::ShowMaterial() {
    EquipInfo& equip = *equipInfo;
    const int id = equip.MaterialId();
    const EquipData* row = RefEquipList::Instance().Get(id);
    const int have = CommonFunction::GetPlayerItemCount(std::to_string(id));
    using CommonFunction::GetGoldValueToNewFormat;
    if (equip.Level < equip.Data->MaxLevel) {
        // With no row for the material there is no icon name to read, so the count and icon stay
        // as they are and the button is shown with its grey off.
        if (!row) {
            SetObjActive(upgradeBtn, true);
            CommonFunction::SetGray(upgradeBtn.TryGet(), false, true);
            return;
        }
        const int need = equip.UpgradeMat();
        std::string count = GetGoldValueToNewFormat(have) + "/" + GetGoldValueToNewFormat(need);
        if (have < need) count = "<color=#EC2F2FFF>" + count + "</color>";
        SetText(upgrade_MatCount_Text, count);
        CommonFunction::SetIcon(upgrade_Mat_Img.TryGet(), row->IconName);
        SetObjActive(upgradeBtn, true);
        CommonFunction::SetGray(upgradeBtn.TryGet(), have < need, true);
        return;
    }
    if (row) {
        SetText(upgrade_MatCount_Text, GetGoldValueToNewFormat(have) + "/0");
        CommonFunction::SetIcon(upgrade_Mat_Img.TryGet(), row->IconName);
    }
    SetObjActive(upgradeBtn, false);
}

void WndEquipUpgrade::OnNewUpgrade(engine::GameObject* /*go*/) {
    if (!equipInfo || IsUpgrading()) return;
    EquipInfo& equip = *equipInfo;
    const std::string id = std::to_string(equip.MaterialId());
    const int need = equip.UpgradeMat();
    if (CommonFunction::GetPlayerItemCount(id) < need) return;
    // The material, the level and the record change in one step.
    CommonFunction::ProcessingPlayerItem(id, need, false, {}, true);
    equip.NewUpgrade();
    CommonFunction::AddNewOrUpdateEquip(equip.UniID, std::to_string(equip.Data->Id), equip.Level, equip.Exp,
                                        equip.ImproveLvl);
    if (isBag) {
        // The split button's current visibility serves as the openSplit flag, so the reopened
        // panel keeps offering it or keeps it hidden.
        OnOpen(equipInfo, splitBtn && splitBtn->ActiveSelf());
    } else {
        OnOpen(equipInfo, nowEquipType, "");
    }
}

void WndEquipUpgrade::OnChange(engine::GameObject* /*go*/) {
    if (WndEquipChosenList* chooser = WndRelicPanel::Instance().EquipChosenList())
        chooser->OnOpen(nowEquipType, nowEquipIndexName);
}

// Pass false when the slider itself caused the change, so its handle is not written back during a
// drag. The preview is redrawn either way, from the experience of materials and slots together.
void WndEquipUpgrade::RefreshSlider(bool refreshSliderMatValue) {
    using CommonFunction::GetGoldValueToNewFormat;
    SetText(slider_Mat_Text,
            GetGoldValueToNewFormat(chosenMatCount) + "/" + GetGoldValueToNewFormat(maxMatCount));
    if (refreshSliderMatValue) {
        if (engine::Slider* slider = slider_Mat.TryGet())
            slider->SetValueWithoutNotify(static_cast<float>(chosenMatCount));
    }
    ShowPreview(Target(), MaterialExp() + feed::SlotsValue(Slots()));
}

void WndEquipUpgrade::RefreshMaxMatCount() {
    if (!equipInfo) return;
    const int left = equipInfo->GetExpToMax() - feed::SlotsValue(Slots());
    // Rounds up, so a partly used unit still counts: were a unit worth 10, 25 experience left
    // would give (25 + 9) / 10 = 3. Nothing left gives 0.
    const int useful = left > 0 ? (left + feed::kMaterialExp - 1) / feed::kMaterialExp : 0;
    // The range still covers the count already chosen when fewer units would do, but maxMatCount
    // overrides both: at 0 the range is 0.
    chooseMaxMatCount = std::min(maxMatCount, std::max(chosenMatCount, useful));
    using CommonFunction::GetGoldValueToNewFormat;
    SetText(slider_Mat_Text,
            GetGoldValueToNewFormat(chosenMatCount) + "/" + GetGoldValueToNewFormat(maxMatCount));
    if (engine::Slider* slider = slider_Mat.TryGet()) {
        slider->SetRange(0.0f, static_cast<float>(chooseMaxMatCount));
        slider->SetValueWithoutNotify(static_cast<float>(chosenMatCount));
    }
}

void WndEquipUpgrade::OnMatSliderChange(float val) {
    chosenMatCount = static_cast<int>(val);
    RefreshSlider(false);
}

void WndEquipUpgrade::StepMaterial(int delta) {
    // chooseMaxMatCount must not be below 0, since std::clamp needs its low bound not above its
    // high one. A step outward from either end changes nothing and skips the redraw.
    const int next = std::clamp(chosenMatCount + delta, 0, chooseMaxMatCount);
    if (next == chosenMatCount) return;
    chosenMatCount = next;
    RefreshSlider(true);
}

// Passes with a piece, room in its table and prepareExpMax unset, which OnOpen clears. The hint is
// held back while one is open, so repeated taps do not show it again.
bool WndEquipUpgrade::CanUpgrade() {
    if (equipInfo && feed::CanGrow(Target()) && !prepareExpMax) return true;
    if (!WndNewHint::Instance().isOpen) WndNewHint::Instance().Show(kFullHint);
    return false;
}

void WndEquipUpgrade::OnFastPut(engine::GameObject* /*go*/) {
    if (!CanUpgrade()) return;
    WndRelicPanel& panel = WndRelicPanel::Instance();
    const std::vector<ItemPtr> candidates = feed::Candidates(
        panel.relicInfos, [](const RelicInfo& r) { return CommonFunction::HasRelicEquiped(r.UniID); },
        panel.equipInfos, equipInfo->UniID, Slots());
    // The plan is made once, before the first SetData, so filling slots cannot alter it midway.
    // Experience from the materials already chosen is passed in as well.
    for (const feed::Placement& put : feed::FastPut(Slots(), candidates, Target(), MaterialExp())) {
        if (WndAllUpgradeItem* slot = upgradeItems[put.slot].TryGet()) slot->SetData(put.item);
    }
    RefreshSlider(true);
}

void WndEquipUpgrade::OnFastMatPut(engine::GameObject* /*go*/) {
    if (!CanUpgrade() || maxMatCount <= 0) return;
    const int need = equipInfo->GetExpToMax() - feed::SlotsValue(Slots());
    if (need <= 0) return;
    chosenMatCount = std::min(maxMatCount, (need + feed::kMaterialExp - 1) / feed::kMaterialExp);
    RefreshSlider(true);
}

void WndEquipUpgrade::OnUpgrede(engine::GameObject* /*go*/) {
    // A second tap while the bar runs must not start a second payment.
    if (!equipInfo || IsUpgrading()) return;
    DropStaleSlots(equipInfo->UniID);
    // Only materials the player still has count.
    chosenMatCount = std::min(chosenMatCount, CommonFunction::GetPlayerItemCount(feed::kMaterialId));
    if (!feed::AnyFilled(Slots()) && chosenMatCount <= 0) {
        RefreshSlider(true);
        return;
    }
    // A piece at its table's end would eat the feed for nothing.
    if (!feed::CanGrow(Target())) {
        // Called for its hint alone; it cannot return true here, as CanGrow has just failed.
        CanUpgrade();
        return;
    }
    StartFeed(Target(), MaterialExp() + feed::SlotsValue(Slots()));
}

// Tests the piece, the bar, the feed and the table as OnUpgrede does, but changes nothing: the
// slots stay as they are and the owned count caps a local copy, not chosenMatCount.
bool WndEquipUpgrade::FeedCanAct() const {
    if (!equipInfo || IsUpgrading()) return false;
    const int materials = std::min(chosenMatCount, CommonFunction::GetPlayerItemCount(feed::kMaterialId));
    return (feed::AnyFilled(Slots()) || materials > 0) && feed::CanGrow(Target());
}

// EatFeed takes no argument and works from the slots, so it has to run before ClearSlots empties
// them.
void WndEquipUpgrade::SaveFeed(int add) {
    if (!equipInfo) return;
    const int materials = chosenMatCount;
    EatFeed();
    if (materials > 0) CommonFunction::ProcessingPlayerItem(feed::kMaterialId, materials, false);
    EquipInfo& equip = *equipInfo;
    equip.Upgrade(add);
    CommonFunction::AddNewOrUpdateEquip(equip.UniID, std::to_string(equip.Data->Id), equip.Level, equip.Exp,
                                        equip.ImproveLvl);
    // Slots and count are emptied before reopening, or Show's preview would add the spent feed on
    // top of the experience just gained.
    ClearSlots();
    chosenMatCount = 0;
    if (isBag) {
        OnOpen(equipInfo, splitBtn && splitBtn->ActiveSelf());
    } else {
        OnOpen(equipInfo, nowEquipType, "");
    }
}

void WndEquipUpgrade::OnImprove(engine::GameObject* /*go*/) {
    if (!equipInfo) return;
    if (equipInfo->ImproveLvl >= kImproveMax) {
        WndNewHint::Instance().Show(kFullHint);
        return;
    }
    ClearSlots();
    RefreshSlider(true);
    if (WndEquipChosenList* chooser = WndRelicPanel::Instance().EquipChosenList())
        chooser->OnOpen(equipInfo->Data->Id, nowEquipIndexName);
}

// Changes and saves the piece in place without redrawing the panel, then returns the same pointer.
// The result is null when no piece is set.
EquipPtr WndEquipUpgrade::EquipImprove(int add) {
    if (!equipInfo) return nullptr;
    EquipInfo& equip = *equipInfo;
    equip.Improve(add);
    CommonFunction::AddNewOrUpdateEquip(equip.UniID, std::to_string(equip.Data->Id), equip.Level, equip.Exp,
                                        equip.ImproveLvl);
    return equipInfo;
}

}  // namespace game
