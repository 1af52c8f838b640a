/*
 * Shows one piece with the materials it would return, and on confirmation pays them and removes
 * the piece. `SetData` fills the display and then opens the dialog; both buttons lead to
 * `ResolveOnClick`, the plain one directly and the other through the reward video's callback.
 * There ownership is checked and the yield worked out again, the materials are paid, and the piece
 * is removed as the panels close. `equipInfo` and `relicInfo` decide which kind is handled, so an
 * opening clears the one it does not use.
 */
#include "ui/gear/bag/wnd_equip_resolve.h"

#include <string>

#include "config/gear/ref_equip_list.h"
#include "profile/common/common_inventory.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/gear/bag/bag_rules.h"
#include "ui/gear/cells/item_look.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/wnd_equip_upgrade.h"
#include "ui/gear/upgrade/wnd_relic_upgrade.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

void WndEquipResolveMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "btnClose", btnClose) || Keep(name, object, "objCloseBg", objCloseBg) ||
        Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "txtDesc", txtDesc) ||
        Keep(name, object, "itemQuality", itemQuality) || Keep(name, object, "itemIcon", itemIcon) ||
        Keep(name, object, "itemType", itemType) || Keep(name, object, "txtLv", txtLv) ||
        Keep(name, object, "imgMaterial", imgMaterial) || Keep(name, object, "txtMaterial", txtMaterial) ||
        Keep(name, object, "btnResolve", btnResolve) || Keep(name, object, "txtResolve", txtResolve) ||
        Keep(name, object, "btnAdResolve", btnAdResolve) ||
        Keep(name, object, "txtAdResolve", txtAdResolve) || Keep(name, object, "imgGold", imgGold) ||
        Keep(name, object, "txtGold", txtGold);
}

void WndEquipResolve::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndEquipResolve::OnInit(WndEquipResolveMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

// Each opening reuses these handlers; they read the current piece from the fields when pressed, so
// nothing is bound per piece.
void WndEquipResolve::Bind() {
    WndEquipResolveMono* view = mono.TryGet();
    if (!view) return;
    SetCloseClick(view->btnClose.TryGet(), view->objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndEquipResolve::OnClickClose>(*this));
    SetButtonClick(view->btnResolve.TryGet(), VoidDelegate::Bind<&WndEquipResolve::OnClickResolve>(*this));
    SetButtonClick(view->btnAdResolve.TryGet(),
                   VoidDelegate::Bind<&WndEquipResolve::OnClickAdResolve>(*this));
}

// Sets only the fixed texts. What depends on the piece was already filled in by `RefreshData`,
// which `SetData` calls first.
void WndEquipResolve::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndEquipResolveMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->txtResolve.TryGet(), kResolveText);
    SetText(view->txtDesc.TryGet(), kDescText);
    SetText(view->txtAdResolve.TryGet(), kAdResolveText);
}

void WndEquipResolve::SetData(const EquipPtr& data) {
    relicInfo = nullptr;
    RefreshData(data);
    OnOpen();
}

void WndEquipResolve::SetData(const RelicPtr& data) {
    // Without this a piece of equipment from an earlier opening would be dismantled in place of
    // the relic, because `ResolveOnClick` looks at `equipInfo` first.
    equipInfo = nullptr;
    RefreshData(data);
    OnOpen();
}

void WndEquipResolve::ShowYield(BaseItemInfo& item) {
    const bag_rules::ResolveYield yield = bag_rules::YieldOf(item);
    // The fields are updated even when there is no view to show them. A `mat` of 6 is displayed as
    // "x6", the amount for a single, undoubled dismantling.
    gold = yield.gold;
    mat = yield.mat;
    WndEquipResolveMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtLv, LevelText(item.Level));
    SetText(view->txtMaterial, "x" + std::to_string(mat));
    // The material's icon name comes from the equipment table; an id without a row gives an empty
    // name.
    const EquipData* material = RefEquipList::Instance().Get(yield.materialId);
    CommonFunction::SetIcon(view->imgMaterial.TryGet(), material ? material->IconName : std::string());
}

void WndEquipResolve::RefreshData(const EquipPtr& data) {
    // Stored before the null test, so a null piece replaces the former one and only the drawing is
    // skipped.
    equipInfo = data;
    if (!data) return;
    if (WndEquipResolveMono* view = mono.TryGet())
        ShowLook(LookOf(*data), view->itemQuality.TryGet(), view->itemIcon.TryGet(), nullptr,
                 view->itemType.TryGet());
    ShowYield(*data);
}

void WndEquipResolve::RefreshData(const RelicPtr& data) {
    relicInfo = data;
    if (!data) return;
    if (WndEquipResolveMono* view = mono.TryGet()) {
        ItemLook look = LookOf(*data);
        // A relic shows no type badge here.
        look.typeIcon.clear();
        ShowLook(look, view->itemQuality.TryGet(), view->itemIcon.TryGet(), nullptr, view->itemType.TryGet());
    }
    ShowYield(*data);
}

void WndEquipResolve::ResolveOnClick(int multiple) {
    // Held here: the panels closed below may drop their own references to the piece.
    const EquipPtr equip = equipInfo;
    // Equipment takes precedence, so at most one of the two locals is set; with neither, `item` is
    // null and the call ends below.
    const RelicPtr relic = equip ? nullptr : relicInfo;
    BaseItemInfo* item = equip ? static_cast<BaseItemInfo*>(equip.get()) : relic.get();
    // Only a piece still in its bag pays: a second press, or a video that ends after the piece
    // went another way, finds nothing.
    if (!item || !bag_rules::StillOwned(*item)) return;
    // Worked out afresh from the piece, so the payment does not depend on what the dialog last
    // displayed.
    const bag_rules::ResolveYield yield = bag_rules::YieldOf(*item);
    gold = yield.gold;
    // Still the single amount; the payment below multiplies it. A `mat` of 6 pays 6 for `multiple`
    // 1 and 12 for `multiple` 2.
    mat = yield.mat;
    WndNewMain::Instance().SetUIFXPos(0, 0, 0, true);
    // The materials are saved at once; only their icon's flight waits.
    CommonFunction::ProcessingPlayerItem(std::to_string(yield.materialId), multiple * mat, true, {}, true);
    WndRelicPanel& panel = WndRelicPanel::Instance();
    // In both branches the piece is removed after the payment. Once it has left its map,
    // `StillOwned` turns a further call away.
    if (equip) {
        if (WndEquipUpgrade* upgrade = panel.EquipUpgrade()) upgrade->OnClose(nullptr);
        OnClose();
        // The local `equip` keeps the piece alive past the two closes, so its `UniID` can still be
        // read here.
        CommonFunction::RemoveEquip(equip->UniID);
    } else {
        CommonFunction::RemoveRelic(relic->UniID);
        if (WndRelicUpgrade* upgrade = panel.RelicUpgrade()) upgrade->OnClose(nullptr);
        OnClose();
    }
}

void WndEquipResolve::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

void WndEquipResolve::OnClickResolve(engine::GameObject* /*go*/) { ResolveOnClick(1); }

void WndEquipResolve::OnClickAdResolve(engine::GameObject* /*go*/) {
    // Nothing is paid at this point: the payment waits for `OnVideoPaid`. Without an ads manager
    // the press has no effect.
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardVideo(ADType::Ads_MainUI_OfflineReward,
                             Callback<>::Bind<&WndEquipResolve::OnVideoPaid>(*this));
}

// The piece is read from the fields only now, when the video reports back, and goes through the
// same ownership check as a plain press.
void WndEquipResolve::OnVideoPaid() { ResolveOnClick(2); }

}  // namespace game
