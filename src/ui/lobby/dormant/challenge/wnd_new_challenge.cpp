/*
 * Shows five daily steps with their diamonds and one of three buttons, all derived from saved
 * player values. BindNode attaches a cell component to each step node and gives it its row; Bind
 * then wraps the cells in items, and OnData redraws the buttons and the items through
 * challenge_rules. The saved PlayerSeasonAiLevel serves as the count of cleared steps, and
 * PlayerSeasonCanBattle decides between video and battle. The get button and the paid video write
 * saved values first and redraw from them after, so the view holds no progress of its own.
 */
#include "ui/lobby/dormant/challenge/wnd_new_challenge.h"

#include <string>

#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/dialog_links.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

constexpr std::string_view kItemPrefix = "item_";

/// The saved claim of steps 3 to 5; null for the steps that keep none.
const Pref<int>* ClaimFlag(int step) {
    // Returning a pointer lets one lookup serve both the read in SetData and the write in
    // OnClickGet.
    switch (step) {
        case 3:
            return &Save::PlayerSeasonGetReward3;
        case 4:
            return &Save::PlayerSeasonGetReward4;
        case 5:
            return &Save::PlayerSeasonGetReward5;
        default:
            return nullptr;
    }
}

/// The place (0 to 4) of a node named "item_1" to "item_5"; -1 for another name.
int StepPlace(std::string_view name) {
    // The length test allows one character after the prefix: "item_3" gives 3 - 1 = 2, while
    // "item_10" is too long and "item_7" fails the range test.
    if (!name.starts_with(kItemPrefix) || name.size() != kItemPrefix.size() + 1) return -1;
    const int step = name.back() - '0';
    return step >= 1 && step <= challenge_rules::kSteps ? step - 1 : -1;
}

}  // namespace

// --- A step -------------------------------------------------------------------------------------

WndNewChallengeItemMono& WndNewChallengeItemMono::AttachTo(engine::GameObject& cell,
                                                           challenge_rules::StepRow row) {
    // Reuses a component already on the cell, so attaching again refreshes its row and parts
    // instead of adding a second one.
    WndNewChallengeItemMono& item = cell.GetOrAddComponent<WndNewChallengeItemMono>();
    item.itemIndex = row.step;
    item.itemValue = row.diamonds;
    using passive_parts::Find;
    const engine::Transform& root = item.Transform();
    Find(root, "txtItemName", item.txtItemName);
    Find(root, "objItemToggle", item.objItemToggle);
    Find(root, "objItemLock", item.objItemLock);
    Find(root, "objCurrency", item.objCurrency);
    Find(root, "txtCurrency", item.txtCurrency);
    Find(root, "btnGet", item.btnGet);
    Find(root, "txtGetName", item.txtGetName);
    Find(root, "btnDisable", item.btnDisable);
    Find(root, "txtDisableName", item.txtDisableName);
    return item;
}

void WndNewChallengeItem::SetData() {
    WndNewChallengeItemMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->btnGet.TryGet(), VoidDelegate::Bind<&WndNewChallengeItem::OnClickGet>(*this));
    const int step = view->itemIndex;
    if (const std::optional<int> name = challenge_rules::StepNameText(step))
        SetText(view->txtItemName.TryGet(), *name);
    SetText(view->txtGetName.TryGet(), kButtonText);
    SetText(view->txtDisableName.TryGet(), kButtonText);
    SetObjActive(view->btnGet, false);
    SetObjActive(view->btnDisable, false);
    SetText(view->txtCurrency, std::to_string(view->itemValue));
    SetObjActive(view->objCurrency, view->itemValue > 0);
    // Steps 1 and 2 have no flag and pass 0. For step 3 with 30 diamonds, three cleared steps and
    // a flag of 1, Look sets cleared and claimed, so the toggle and the disabled button show.
    const Pref<int>* flag = ClaimFlag(step);
    const challenge_rules::StepLook look =
        challenge_rules::Look(step, view->itemValue, Save::PlayerSeasonAiLevel.Get(), flag ? flag->Get() : 0);
    SetObjActive(view->objItemLock, look.locked);
    SetObjActive(view->objItemToggle, look.cleared);
    SetObjActive(view->btnGet, look.get);
    SetObjActive(view->btnDisable, look.claimed);
}

void WndNewChallengeItem::OnClickGet(engine::GameObject* /*go*/) {
    WndNewChallengeItemMono* view = mono.TryGet();
    if (!view) return;
    if (view->itemValue > 0) CommonFunction::ProcessingPlayerCT(view->itemValue, true);
    // Saved before SetData, which reads the flag again: for steps 3 to 5 the get button then gives
    // way to the disabled one.
    if (const Pref<int>* flag = ClaimFlag(view->itemIndex)) flag->Set(1);
    SetData();
}

// --- The window ---------------------------------------------------------------------------------

void WndNewChallengeMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // Step nodes are taken first and return early, so they never reach the name chain below. The
    // place indexes both kStepRows and items, which keeps each cell matched to its row.
    if (const int place = StepPlace(name); place >= 0) {
        const challenge_rules::StepRow row = challenge_rules::kStepRows[static_cast<size_t>(place)];
        items[static_cast<size_t>(place)] =
            engine::Ref<WndNewChallengeItemMono>(&WndNewChallengeItemMono::AttachTo(object, row));
        return;
    }
    Keep(name, object, "btnClose", btnClose) || Keep(name, object, "txtCloseName", txtCloseName) ||
        Keep(name, object, "btnBattle", btnBattle) || Keep(name, object, "txtBattleName", txtBattleName) ||
        Keep(name, object, "btnAds", btnAds) || Keep(name, object, "txtAdsName", txtAdsName) ||
        Keep(name, object, "btnDisable", btnDisable) ||
        Keep(name, object, "txtDisableName", txtDisableName) || Keep(name, object, "txtTips", txtTips);
}

void WndNewChallenge::OnInit(WndNewChallengeMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndNewChallenge::Bind() {
    // Dropped before the view check, so items made for an earlier view don't outlive a rebind,
    // even when there is no view now.
    for (std::unique_ptr<WndNewChallengeItem>& item : _items) item.reset();
    WndNewChallengeMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->btnClose.TryGet(), VoidDelegate::Bind<&WndNewChallenge::OnClickClose>(*this));
    SetButtonClick(view->btnBattle.TryGet(), VoidDelegate::Bind<&WndNewChallenge::OnClickBattle>(*this));
    SetButtonClick(view->btnAds.TryGet(), VoidDelegate::Bind<&WndNewChallenge::OnClickAds>(*this));
    // A cell the view never found leaves its item null, and OnData skips it.
    for (size_t i = 0; i < _items.size(); ++i)
        if (WndNewChallengeItemMono* cell = view->items[i].TryGet())
            _items[i] = std::make_unique<WndNewChallengeItem>(cell);
}

void WndNewChallenge::OnOpen() {
    BaseWndSingleton::OnOpen();
    OnData();
}

void WndNewChallenge::OnData() {
    WndNewChallengeMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtBattleName.TryGet(), kBattleText);
    SetText(view->txtAdsName.TryGet(), kAdsText);
    SetText(view->txtDisableName.TryGet(), kBattleText);
    SetText(view->txtCloseName.TryGet(), kCloseText);
    SetText(view->txtTips.TryGet(), kTipsText);
    // All three are hidden first, so a redraw after a change of state leaves just the chosen one
    // showing.
    SetObjActive(view->btnBattle, false);
    SetObjActive(view->btnAds, false);
    SetObjActive(view->btnDisable, false);
    using challenge_rules::ChallengeButton;
    // With no battle allowed the video button shows whatever the step count; with 1 allowed and 3
    // steps cleared it is battle, with 1 and 5 the disabled button.
    switch (challenge_rules::Which(Save::PlayerSeasonCanBattle.Get(), Save::PlayerSeasonAiLevel.Get())) {
        case ChallengeButton::Video:
            SetObjActive(view->btnAds, true);
            break;
        case ChallengeButton::Battle:
            SetObjActive(view->btnBattle, true);
            break;
        case ChallengeButton::Disabled:
            SetObjActive(view->btnDisable, true);
            break;
    }
    for (const std::unique_ptr<WndNewChallengeItem>& item : _items)
        if (item) item->SetData();
}

void WndNewChallenge::SetDataInit(const std::vector<LaunchFighterRecord>& /*records*/) {
    WndNewMain::Instance().OnShowAds(true);
}

void WndNewChallenge::OnClickClose(engine::GameObject* /*go*/) {
    PlayDialogClick();
    OnClose();
}

void WndNewChallenge::OnClickBattle(engine::GameObject* /*go*/) {
    Save::PlayerSeasonTime.Set(MgrNewMain::Now());
    OnClose();
}

void WndNewChallenge::OnClickAds(engine::GameObject* /*go*/) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The older family asks for the placement that has no video: the success step never runs.
    ads->ShowRewardVideo(ADType::NULL_, Callback<>::From([] { WndNewChallenge::Instance().OnAdsPaid(); }));
}

void WndNewChallenge::OnAdsPaid() {
    // Both values are written before OnData reads them: zero cleared steps and one allowed battle
    // bring up the battle button, open step 1 and lock steps 2 to 5.
    Save::PlayerSeasonAiLevel.Set(0);
    Save::PlayerSeasonCanBattle.Set(1);
    OnData();
}

}  // namespace game
