/*
 * Sells energy for diamonds or for watching a reward video, each with its own count of uses left
 * in the save. Opening the window refreshes it, and a refresh on a later day than the saved time
 * stamp first restores both counts. A button press merely starts a payment; the count, the stamp
 * and the energy change in the paid callbacks, which then refresh the view. Both kinds of payment
 * write the same stamp.
 */
#include "ui/shop/chest/wnd_add_energy.h"

#include <map>
#include <string>

#include "config/text/ref_language_list.h"
#include "profile/common/common_time.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_confirmation.h"
#include "ui/lobby/wnd_new_main.h"
#include "ui/lobby/wnd_return_game.h"
#include "ui/shop/chest/chest_rules.h"

namespace game {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;
namespace Save = GameDataManager;

namespace {

// The fly effect starts at the pressed button.
void FlyFrom(engine::GameObject* button) {
    // Without a button the effect keeps the start position it had before.
    if (button) WndNewMain::Instance().SetUIFXPos(&button->Transform());
}

}  // namespace

void WndAddEnergyMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first Keep that returns true, so one object fills at most one field;
    // the result of the whole expression is not needed.
    Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "goClose", goClose) ||
        Keep(name, object, "objCloseBg", objCloseBg) || Keep(name, object, "btnDiamond", btnDiamond) ||
        Keep(name, object, "txtDiamondGet", txtDiamondGet) ||
        Keep(name, object, "txtDiamondCast", txtDiamondCast) ||
        Keep(name, object, "goDiamondCount", goDiamondCount) ||
        Keep(name, object, "txtDiamondCount", txtDiamondCount) || Keep(name, object, "goVideo", goVideo) ||
        Keep(name, object, "btnVideo", btnVideo) || Keep(name, object, "txtVideoGet", txtVideoGet) ||
        Keep(name, object, "txtVideoTimes", txtVideoTimes) ||
        Keep(name, object, "goVideoCount", goVideoCount) ||
        Keep(name, object, "txtVideoCount", txtVideoCount);
}

void WndAddEnergy::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    // Both OnInit overloads end in Bind, so the handlers are attached whichever way the view
    // arrives.
    Bind();
}

void WndAddEnergy::OnInit(WndAddEnergyMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndAddEnergy::Bind() {
    WndAddEnergyMono* view = mono.TryGet();
    if (!view) return;
    using CommonFunction::SetButtonClick;
    using CommonFunction::SetCloseClick;
    using CommonFunction::VoidDelegate;
    SetCloseClick(view->goClose.TryGet(), view->objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndAddEnergy::OnClickClose>(*this));
    SetButtonClick(view->btnDiamond.TryGet(), VoidDelegate::Bind<&WndAddEnergy::OnClickDiamond>(*this));
    SetButtonClick(view->btnVideo.TryGet(), VoidDelegate::Bind<&WndAddEnergy::OnClickVideo>(*this));
    // These amounts are constants, so they are written once here; the counts that change are
    // written by RefreshUI.
    SetText(view->txtVideoGet, "X" + std::to_string(ByVideo));
    SetText(view->txtDiamondGet, "X" + std::to_string(ByDiamond));
    SetText(view->txtDiamondCast, std::to_string(DiamondCast));
}

void WndAddEnergy::OnOpen() {
    BaseWndSingleton::OnOpen();
    RefreshUI();
}

void WndAddEnergy::OnClose() {
    BaseWndSingleton::OnClose();
    // With run progress still present, closing this window brings up the return-to-game window
    // after it.
    if (MgrNewMain::GameProgressData()) WndReturnGame::Instance().OnOpen();
}

void WndAddEnergy::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

void WndAddEnergy::RefreshUI() { RefreshUI(MgrNewMain::Now()); }

void WndAddEnergy::RefreshUI(int64_t dt) {
    // The refill does not write the stamp; a payment does. With the last payment on Monday, each
    // refresh on Tuesday writes full counts again, harmlessly, until the first payment on Tuesday
    // stamps that day. From then on the reduced counts stay. This runs before the view check, so
    // the save is brought up to date even without a view.
    if (chest_rules::EnergyRefillDue(dt, Save::EnergyAdCounter.Get())) {
        Save::Energy_AdCount.Set(DailyCount);
        Save::Energy_DiamondCount.Set(DailyCount);
    }
    WndAddEnergyMono* view = mono.TryGet();
    if (!view) return;
    const int videos = Save::Energy_AdCount.Get();
    const int diamonds = Save::Energy_DiamondCount.Get();
    SetText(view->txtVideoCount, std::to_string(videos));
    SetText(view->txtDiamondCount, std::to_string(diamonds));
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->txtVideoTimes.TryGet(), kVideoTimesText);
    // At zero the button turns gray and its count badge is hidden; the click handlers test the
    // saved count themselves and do not rely on the gray look.
    CommonFunction::SetGray(view->btnVideo.TryGet(), videos <= 0, true);
    CommonFunction::SetGray(view->btnDiamond.TryGet(), diamonds <= 0, true);
    SetObjActive(view->goVideoCount, videos > 0);
    SetObjActive(view->goDiamondCount, diamonds > 0);
}

void WndAddEnergy::OnClickDiamond(engine::GameObject* /*go*/) {
    if (Save::Energy_DiamondCount.Get() <= 0) return;
    // The dialog gets the same two constants that the payment uses, so the price and amount shown
    // match what is charged and granted.
    WndNewConfirmation3::Instance().Show(
        RefLanguageList::Instance().GetNewLanguage(kConfirmText, DiamondCast, ByDiamond),
        Callback<>::From([this] {
            // The count may have gone while the dialog was up.
            if (Save::Energy_DiamondCount.Get() <= 0) return;
            // Nothing is deducted from the count here; that waits for OnDiamondPaid, so a dialog
            // that is dismissed costs no use.
            CommonFunction::ProcessingPlayerCT(DiamondCast, false,
                                               Callback<>::Bind<&WndAddEnergy::OnDiamondPaid>(*this));
        }));
}

void WndAddEnergy::OnDiamondPaid() {
    Save::Energy_DiamondCount.Set(Save::Energy_DiamondCount.Get() - 1);
    // The stamp must be written before RefreshUI below: with an older day still saved, the refresh
    // would count as due and restore the use just taken.
    Save::EnergyAdCounter.Set(MgrNewMain::Now());
    // The start position is set before the energy is granted, so that the effect of this gain can
    // begin at the pressed button.
    if (WndAddEnergyMono* view = mono.TryGet()) FlyFrom(view->btnDiamond.TryGet());
    CommonFunction::ProcessingPlayerEnergy(ByDiamond, true);
    RefreshUI();
    EventReportManager::ReportCoins(ReportType_Ver2::gt_cost_coins, EventReportManager::kCoinDiamond,
                                    "购买体力消耗", DiamondCast);
}

void WndAddEnergy::OnClickVideo(engine::GameObject* /*go*/) {
    if (Save::Energy_AdCount.Get() <= 0) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The count is left alone until OnVideoPaid, so asking for a video does not use one up.
    ads->ShowRewardVideo(ADType::Ads_Common_Energy, Callback<>::Bind<&WndAddEnergy::OnVideoPaid>(*this));
}

void WndAddEnergy::OnVideoPaid() {
    // A second video asked for before the first paid cannot pay beyond the day's count.
    if (Save::Energy_AdCount.Get() <= 0) return;
    // One reading of the time serves both the stamp and the refresh, so midnight passing between
    // them cannot make a refill due and undo the decrement.
    const int64_t dt = MgrNewMain::Now();
    if (WndAddEnergyMono* view = mono.TryGet()) FlyFrom(view->btnVideo.TryGet());
    CommonFunction::ProcessingPlayerEnergy(ByVideo, true);
    Save::Energy_AdCount.Set(Save::Energy_AdCount.Get() - 1);
    Save::EnergyAdCounter.Set(dt);
    RefreshUI(dt);
}

}  // namespace game
