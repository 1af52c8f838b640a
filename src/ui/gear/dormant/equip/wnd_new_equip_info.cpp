/*
 * Draws one piece of equipment in a detail window and carries out what its buttons ask for: equip,
 * unequip, upgrade, resolve, or a move between the two weapon kinds. SetData puts the piece in
 * nowInfo, and the drawing and the action buttons all work from that one field. The actions change
 * the saved state first and then have WndNewEquip or WndRelicPanel redraw from it, so the order of
 * those two steps matters. Equipping picks its slot through WndNewEquip, while the move between
 * weapon kinds works on the slots of WndRelicPanel. Binding has to come before drawing, because
 * RefreshData fills the effect lines that Bind collected.
 */
#include "ui/gear/dormant/equip/wnd_new_equip_info.h"

#include <string>
#include <utility>
#include <vector>

#include "config/text/ref_language_list.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_gear.h"
#include "profile/save/keys_profile.h"
#include "profile/save/saved_json.h"
#include "profile/tasks/mgr_season_pass.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/gear/bag/wnd_equip_resolve.h"
#include "ui/gear/cells/item_look.h"
#include "ui/gear/dormant/equip/equip_rules.h"
#include "ui/gear/dormant/equip/wnd_new_equip.h"
#include "ui/gear/merge/wnd_item_equip_effect_mono.h"
#include "ui/gear/merge/wnd_new_equip_combine.h"
#include "ui/gear/panel/hero_panel_rules.h"
#include "ui/gear/panel/wnd_relic_panel.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

// Ids from the language table. OnOpen sets all of them as captions except the last, which
// UpgradeEquip shows as a hint when gold falls short.
constexpr int kTitleText = 2061;
constexpr int kEquipText = 2062;
constexpr int kUnequipText = 2063;
constexpr int kUpgradeText = 2064;
constexpr int kAttrTitleText = 2065;
constexpr int kWeapon1Text = 2069;
constexpr int kWeapon2Text = 2070;
constexpr int kResolveText = 2103;
constexpr int kUpgradeCostText = 1307;
constexpr int kGoldShortHint = 1010;

// Goes to the error log, not to the player: "Error: taking off a weapon that is not worn".
// UnUseEquip logs it for a piece of any kind, and also when no piece is set.
constexpr std::string_view kUnequipNotWorn = "错误：卸下未装备的武器";

// Only the two weapon slot buttons take their caption through here, so OnOpen hands SetText a
// finished string for those and a bare id for the others.
std::string NoBreak(int textId) {
    return RefLanguageList::ClearSpace(RefLanguageList::Instance().GetNewLanguage(textId));
}

}  // namespace

void WndNewEquipInfoMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first Keep that returns true, so one node fills at most one field. A
    // new field needs its own link here, or it stays unbound.
    Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "objClose", objClose) ||
        Keep(name, object, "itemQuality", itemQuality) || Keep(name, object, "itemType", itemType) ||
        Keep(name, object, "itemIcon", itemIcon) || Keep(name, object, "txtLvl", txtLvl) ||
        Keep(name, object, "txtName", txtName) || Keep(name, object, "txtDesc", txtDesc) ||
        Keep(name, object, "txtQuality", txtQuality) || Keep(name, object, "txtAttrTitle", txtAttrTitle) ||
        Keep(name, object, "txtAttrDetail", txtAttrDetail) || Keep(name, object, "goAttrGrid", goAttrGrid) ||
        Keep(name, object, "btnEquip", btnEquip) ||
        Keep(name, object, "txtEquip_Language", txtEquip_Language) ||
        Keep(name, object, "btnUnequip", btnUnequip) ||
        Keep(name, object, "txtUnequip_Language", txtUnequip_Language) ||
        Keep(name, object, "btnupgrade", btnupgrade) ||
        Keep(name, object, "txtUpgrade_Language", txtUpgrade_Language) ||
        Keep(name, object, "txtUpgradeValue", txtUpgradeValue) ||
        Keep(name, object, "btnEquipWeapon1", btnEquipWeapon1) ||
        Keep(name, object, "txtEquipWeapon1_Language", txtEquipWeapon1_Language) ||
        Keep(name, object, "btnEquipWeapon2", btnEquipWeapon2) ||
        Keep(name, object, "txtEquipWeapon2_Language", txtEquipWeapon2_Language) ||
        Keep(name, object, "goUpgrade", goUpgrade) || Keep(name, object, "txtUpgrade", txtUpgrade) ||
        Keep(name, object, "imgMaterial", imgMaterial) || Keep(name, object, "txtMaterial", txtMaterial) ||
        Keep(name, object, "btnResolve", btnResolve) || Keep(name, object, "txtResolve", txtResolve);
}

// --- Binding and opening -------------------------------------------------------------------

void WndNewEquipInfo::OnInit(WndNewEquipInfoMono* view) {
    // Bind takes the view from mono and not from the argument, so the base init has to run first.
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndNewEquipInfo::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

// Wires the buttons and collects the effect lines. Both OnInit overloads end here, so it must cope
// with running again for another view. Without a view the effect list is left empty.
void WndNewEquipInfo::Bind() {
    // The lines of an earlier binding belong to a view that is gone.
    equipEffects.clear();
    WndNewEquipInfoMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->objClose.TryGet(), VoidDelegate::Bind<&WndNewEquipInfo::OnClickClose>(*this));
    SetButtonClick(view->btnEquip.TryGet(), VoidDelegate::Bind<&WndNewEquipInfo::UseEquip>(*this));
    SetButtonClick(view->btnUnequip.TryGet(), VoidDelegate::Bind<&WndNewEquipInfo::UnUseEquip>(*this));
    SetButtonClick(view->btnupgrade.TryGet(), VoidDelegate::Bind<&WndNewEquipInfo::UpgradeEquip>(*this));
    SetButtonClick(view->btnEquipWeapon1.TryGet(),
                   VoidDelegate::Bind<&WndNewEquipInfo::EquipToWeapon1>(*this));
    SetButtonClick(view->btnEquipWeapon2.TryGet(),
                   VoidDelegate::Bind<&WndNewEquipInfo::EquipToWeapon2>(*this));
    SetButtonClick(view->btnResolve.TryGet(), VoidDelegate::Bind<&WndNewEquipInfo::OnClickResolve>(*this));
    if (engine::GameObject* grid = view->goAttrGrid.TryGet()) {
        engine::Transform& lines = grid->Transform();
        // Child order decides which effect a line shows: RefreshData gives effect 0 to the first
        // child, effect 1 to the second, and so on.
        for (int i = 0; i < lines.ChildCount(); ++i)
            equipEffects.emplace_back(&WndItemEquipEffectMono::AttachTo(lines.Child(i).GameObject()));
    }
}

// Sets the fixed captions, which don't depend on the piece. They are looked up again at each
// opening rather than once at binding.
void WndNewEquipInfo::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndNewEquipInfoMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->txtEquip_Language.TryGet(), kEquipText);
    SetText(view->txtUnequip_Language.TryGet(), kUnequipText);
    SetText(view->txtUpgrade_Language.TryGet(), kUpgradeText);
    SetText(view->txtAttrTitle.TryGet(), kAttrTitleText);
    SetText(view->txtEquipWeapon1_Language.TryGet(), NoBreak(kWeapon1Text));
    SetText(view->txtEquipWeapon2_Language.TryGet(), NoBreak(kWeapon2Text));
    SetText(view->txtResolve.TryGet(), kResolveText);
    SetText(view->txtUpgrade.TryGet(), kUpgradeCostText);
}

// The entry point for showing a piece. nowInfo must be set before RefreshData, which reads it, and
// the content is drawn before the window opens.
void WndNewEquipInfo::SetData(const EquipPtr& item) {
    nowInfo = item;
    RefreshData();
    OnOpen();
}

void WndNewEquipInfo::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

// Passes the piece on to the resolve window; this window is not closed here.
void WndNewEquipInfo::OnClickResolve(engine::GameObject* /*go*/) {
    if (nowInfo) WndEquipResolve::Instance().SetData(nowInfo);
}

void WndNewEquipInfo::SetGray(engine::GameObject* target, bool on) {
    WndNewEquipCombine::Instance().SetGray(target, on);
}

// --- The piece -----------------------------------------------------------------------------

void WndNewEquipInfo::RefreshData() {
    WndNewEquipInfoMono* view = mono.TryGet();
    // With no piece or no view nothing is drawn, and the piece's new mark is left as it was.
    if (!nowInfo || !view) return;
    EquipInfo& item = *nowInfo;
    const ItemLook look = LookOf(item);
    ShowLook(look, view->itemQuality.TryGet(), view->itemIcon.TryGet(), nullptr, view->itemType.TryGet());
    if (engine::Label* name = view->txtName.TryGet()) {
        name->SetText(engine::Format("{0}\n({1})", look.name, look.qualityName));
        CommonFunction::SetColor(name, look.color);
    }
    SetText(view->txtLvl.TryGet(), LevelText(item.Level));
    SetText(view->txtDesc.TryGet(), item.Data->Desc_Local());
    SetText(view->txtAttrDetail.TryGet(), item.GetAttrStr());
    const std::vector<EquipEffectData*> effects = item.GetEffectData();
    // Runs over the lines, not the effects. With 5 lines and 3 effects, the last two lines get
    // null, so they don't keep the previous piece's effects; with 3 lines and 5 effects, the last
    // two effects are not shown.
    for (size_t i = 0; i < equipEffects.size(); ++i)
        if (WndItemEquipEffectMono* line = equipEffects[i].TryGet())
            line->SetData(i < effects.size() ? effects[i] : nullptr);

    const bool worn = CommonFunction::HasEquiped(item.UniID);
    // A type name that matches no known kind counts as None, so the button choice still gets a
    // valid value.
    const auto type = EquipTypeByName(item.Data->TypeString);
    const equip_rules::DetailButtons buttons = equip_rules::ButtonsFor(worn, type.value_or(EquipType::None));
    SetObjActive(view->btnEquip.TryGet(), buttons.equip);
    SetObjActive(view->btnUnequip.TryGet(), buttons.unequip);
    SetObjActive(view->btnEquipWeapon1.TryGet(), buttons.weaponSlots);
    SetObjActive(view->btnEquipWeapon2.TryGet(), buttons.weaponSlots);
    SetObjActive(view->btnResolve.TryGet(), buttons.resolve);

    const int materialId = item.Data->GetMaterialId();
    const equip_rules::UpgradeCheck check =
        equip_rules::CheckUpgrade(item, CommonFunction::GetPlayerItemCount(std::to_string(materialId)),
                                  GameDataManager::PlayerCurrencyGD.Get());
    SetObjActive(view->goUpgrade.TryGet(), check.belowMax);
    SetObjActive(view->btnupgrade.TryGet(), check.belowMax);
    // When belowMax is false the button and the cost group were hidden above, so the cost texts
    // simply keep their old values.
    if (check.belowMax) {
        if (const EquipData* material = RefEquipList::Instance().Get(check.materialId)) {
            CommonFunction::SetIcon(view->imgMaterial.TryGet(), material->IconName);
            SetText(view->txtMaterial.TryGet(), equip_rules::MaterialText(check));
        }
        SetText(view->txtUpgradeValue.TryGet(), equip_rules::GoldText(check));
        // A price the player can't pay greys the button but leaves it visible. UpgradeEquip checks
        // the price again for itself.
        SetGray(view->btnupgrade.TryGet(), !check.CanPay());
    }
    // Drawing the piece counts as having seen it, so its new mark is dropped here, also on the
    // redraw after an upgrade.
    CommonFunction::SetNewEquipFlag(item.UniID, false);
}

// --- The buttons ---------------------------------------------------------------------------

void WndNewEquipInfo::UseEquip(engine::GameObject* /*go*/) {
    if (nowInfo) EquipToPart(nowInfo->Data->TypeString);
}

// Takes one of three ways, by the slot found. With "Weapon", Weapon_1 taken and Weapon_2 free, the
// piece goes into Weapon_2. With both taken the answer is an empty string, and the page starts an
// exchange in which the player picks the slot. With no slot of that kind nothing is equipped. The
// window closes in all three cases.
void WndNewEquipInfo::EquipToPart(std::string_view typeName) {
    if (!nowInfo) return;
    WndNewEquip& page = WndNewEquip::Instance();
    const std::optional<std::string> slot = page.TryGetEmptyPart(typeName, false);
    if (slot && !slot->empty()) {
        // A piece already in the slot goes back to the bag.
        CommonFunction::UseEquip(*slot, nowInfo->UniID);
        // The redraw has to follow UseEquip, since the page reads the worn pieces back from the
        // save.
        page.RefreshEquipGrid();
        page.ResetScrollPos();
    } else if (slot) {
        page.StartExchange(nowInfo);
    }
    OnClose();
}

void WndNewEquipInfo::UnUseEquip(engine::GameObject* /*go*/) {
    if (nowInfo && CommonFunction::HasEquiped(nowInfo->UniID))
        CommonFunction::TakeOffEquipFromUniID(nowInfo->UniID);
    else
        engine::log::Error("{}", kUnequipNotWorn);
    OnClose();
    WndNewEquip::Instance().RefreshEquipGrid();
}

// An unworn piece goes to a Weapon slot, a piece worn as SubWeapon moves over, and one already in
// a Weapon slot only closes the window.
void WndNewEquipInfo::EquipToWeapon1(engine::GameObject* /*go*/) {
    if (!nowInfo) return;
    const std::string slot = WndRelicPanel::Instance().GetEquipPart(nowInfo->UniID);
    if (slot.empty()) return EquipToPart(EquipTypeName(EquipType::Weapon));
    if (slot.starts_with("SubWeapon"))
        return SwitchWeapons(EquipTypeName(EquipType::SubWeapon), EquipTypeName(EquipType::Weapon));
    OnClose();
}

void WndNewEquipInfo::EquipToWeapon2(engine::GameObject* /*go*/) {
    if (!nowInfo) return;
    const std::string slot = WndRelicPanel::Instance().GetEquipPart(nowInfo->UniID);
    if (slot.empty()) return EquipToPart(EquipTypeName(EquipType::SubWeapon));
    // The test looks at the start of the key, so "SubWeapon_1" doesn't match "Weapon" even though
    // it contains the word.
    if (slot.starts_with("Weapon"))
        return SwitchWeapons(EquipTypeName(EquipType::Weapon), EquipTypeName(EquipType::SubWeapon));
    OnClose();
}

void WndNewEquipInfo::SwitchWeapons(std::string_view fromType, std::string_view toType) {
    WndRelicPanel& panel = WndRelicPanel::Instance();
    // The piece leaves its own slot for the first free slot of the other kind, or else trades
    // places with the piece in that kind's first slot. (The first free slot of each kind would
    // swap two empty slots whenever both kinds have one, and move nothing.) An extra slot that
    // is not open takes nothing: the panel's next tick would take the piece off again.
    const std::string from = nowInfo ? panel.GetEquipPart(nowInfo->UniID) : std::string();
    // Keeps only the slots that may be used, in the panel's order, each with whether it is empty.
    std::vector<std::pair<std::string, bool>> open;
    for (const WndRelicPanel::SlotCell& slot : panel.equipItemDic)
        if (CommonFunction::CanUseExtWeapon(slot.key)) open.emplace_back(slot.key, slot.item->IsEmpty());
    // No slot of the kind and no free slot both end as an empty string here, and the loop below
    // tells them apart. With Weapon_1 and Weapon_2 both taken it picks Weapon_1 for the trade;
    // with no open Weapon slot the target stays empty and nothing is saved.
    std::string to = hero_panel::PickEmptySlot(open, toType, false).value_or("");
    if (to.empty()) {
        for (const auto& [key, empty] : open) {
            if (!std::string_view(key).starts_with(toType)) continue;
            to = key;
            break;
        }
    }
    // A piece that is not worn, or a missing one, gives an empty source key, which fails this test
    // and leaves the save alone.
    if (std::string_view(from).starts_with(fromType) && !to.empty()) {
        const JsonPtr worn =
            ReadSavedJson(GameDataManager::PlayerEquips.key, GameDataManager::PlayerEquips.fallback);
        // Changes the parsed map in place; the line below then writes the whole map back, and
        // without it the swap would be lost.
        equip_rules::SwapSlots(worn, from, to);
        GameDataManager::PlayerEquips.Set(JsonUtilityPlus::ToString(worn));
    }
    panel.RefreshEquipData();
    OnClose();
}

void WndNewEquipInfo::UpgradeEquip(engine::GameObject* /*go*/) {
    if (!nowInfo) return;
    const std::string materialId = std::to_string(nowInfo->Data->GetMaterialId());
    const int need = nowInfo->UpgradeMat();
    // Having exactly the needed amount is enough: with 3 needed, 3 pass and 2 return without a
    // hint. Material and gold are both checked before either is taken, so a shortage of one never
    // costs the other.
    if (CommonFunction::GetPlayerItemCount(materialId) < need) return;
    const int cost = nowInfo->CostGD();
    if (GameDataManager::PlayerCurrencyGD.Get() < cost) {
        WndNewHint::Instance().Show(kGoldShortHint);
        return;
    }
    CommonFunction::ProcessingPlayerItem(materialId, need, false);
    CommonFunction::ProcessingPlayerGold(cost, false);
    std::unique_ptr<EquipInfo> upgraded = CommonFunction::EquipUpgrade(nowInfo->UniID);
    if (!upgraded) {
        OnClose();
        return;
    }
    // The upgraded piece replaces the shown one, so the redraw and a further press of the button
    // work with its new level and cost.
    nowInfo = EquipPtr(std::move(upgraded));
    RefreshData();
    // Reached only after a successful upgrade, and counts as one step for the season pass task.
    MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::EquipUpgrade, {}, 1);
    WndNewEquip::Instance().RefreshEquipGrid();
}

// Removes the piece, then closes the window and redraws the page, so the grid is read again
// without it.
void WndNewEquipInfo::SellEquip(engine::GameObject* /*go*/) {
    if (nowInfo) CommonFunction::RemoveEquip(nowInfo->UniID);
    OnClose();
    WndNewEquip::Instance().RefreshEquipGrid();
}

}  // namespace game
