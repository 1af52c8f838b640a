/*
 * Fills and drives three small offer windows of one shape: OnInit wires the buttons, opening (or
 * OnData for the offline gold) writes the texts, and a click either acts at once or hands a
 * callback to the currency or ads code. Those callbacks look their window up again through
 * Instance() and hold no pointer to it. The buff time lives in PlayerPrefs and the battle records
 * in the game save, while the offline gold is a text held by the window itself. Methods that wire
 * or fill a view return early when there is none.
 */
#include "ui/lobby/dormant/offers/shop_offers.h"

#include "foundation/audio/mgr_music.h"
#include "foundation/core/prefs.h"
#include "foundation/events/mgr_broad_cast.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/lobby/dormant/offers/offer_rules.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
using view_binding::Keep;
namespace Save = GameDataManager;

namespace {

/// The older windows' videos name no placement; the entry refuses it and runs nothing.
void AskVideo(Callback<> paid) {
    // Without an ads manager the request is dropped and `paid` never runs, so a reward must sit
    // inside the callback and not after this call.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardVideo(ADType::NULL_, std::move(paid));
}

}  // namespace

// --- Speed-up ----------------------------------------------------------------------------------

void WndNewSpeedUpMono::BindNode(std::string_view name, engine::GameObject& object) {
    // The || chain stops at the first Keep that returns true, so one node fills at most one field;
    // the result of the whole expression is not used.
    Keep(name, object, "title", title) || Keep(name, object, "textDescription", textDescription) ||
        Keep(name, object, "textContent", textContent) || Keep(name, object, "sliderImage", sliderImage) ||
        Keep(name, object, "textTime", textTime) || Keep(name, object, "castButton", castButton) ||
        Keep(name, object, "txtDiamond", txtDiamond) || Keep(name, object, "videoButton", videoButton) ||
        Keep(name, object, "txtAds_Language", txtAds_Language) ||
        Keep(name, object, "closeButton", closeButton);
}

// A key that was never saved reads as 0, the same as no buff.
int WndNewSpeedUp::BuffTime() { return PlayerPrefs::Store().GetInt(kBuffTimeKey, 0); }
void WndNewSpeedUp::SetBuffTime(int seconds) { PlayerPrefs::Store().SetInt(kBuffTimeKey, seconds); }

// The base runs first because `mono` is read right after it; without a view no button is wired.
void WndNewSpeedUp::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    WndNewSpeedUpMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->castButton.TryGet(), VoidDelegate::Bind<&WndNewSpeedUp::OnClickCast>(*this));
    SetButtonClick(view->videoButton.TryGet(), VoidDelegate::Bind<&WndNewSpeedUp::OnClickVideo>(*this));
    SetButtonClick(view->closeButton.TryGet(), VoidDelegate::Bind<&WndNewSpeedUp::OnClickClose>(*this));
}

void WndNewSpeedUp::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndNewSpeedUpMono* view = mono.TryGet();
    // An open that ends without a window or a view has nothing to fill, so the texts and the time
    // are skipped.
    if (!wnd || !view) return;
    SetText(view->textContent.TryGet(), kContentText);
    SetText(view->textDescription.TryGet(), kDescriptionText);
    SetText(view->title.TryGet(), kTitleText);
    SetText(view->txtAds_Language.TryGet(), kVideoText);
    // The label shows the same `_currCT` that OnClickCast charges, so a changed price stays in
    // step with its display.
    SetText(view->txtDiamond, std::to_string(_currCT));
    ShowTime();
}

// Reads the saved time again on each call, so it can run at any moment. 150 s shows as "02:30"
// with the slider at 150 / 3600, about 0.04; the full hour shows as "60:00" with the slider at 1.
void WndNewSpeedUp::ShowTime() {
    WndNewSpeedUpMono* view = wnd ? mono.TryGet() : nullptr;
    if (!view) return;
    const int time = BuffTime();
    SetText(view->textTime, offer_rules::BuffTimeText(time));
    if (engine::UiImage* slider = view->sliderImage.TryGet())
        slider->SetFillAmount(offer_rules::BuffFill(time));
}

// The new time is saved before ShowTime, which reads it back from the store; the other order would
// draw the old time. Near the cap only the rest is added: 3500 s becomes 3600 s, not 3650 s.
void WndNewSpeedUp::BuyBuff() {
    SetBuffTime(offer_rules::BuyBuffTime(BuffTime()));
    ShowTime();
    WndNewMain::Instance().SetCurrencyCT();
}

// The time is added only by the callback given to the currency call, never by the click itself, so
// the payment decides whether BuyBuff runs.
void WndNewSpeedUp::OnClickCast(engine::GameObject* /*go*/) {
    CommonFunction::ProcessingPlayerCT(_currCT, false,
                                       Callback<>::From([] { WndNewSpeedUp::Instance().BuyBuff(); }));
}

// Grants the same step as the diamond button: both callbacks end in BuyBuff, so a change there
// affects both ways to buy.
void WndNewSpeedUp::OnClickVideo(engine::GameObject* /*go*/) {
    AskVideo(Callback<>::From([] { WndNewSpeedUp::Instance().BuyBuff(); }));
}

void WndNewSpeedUp::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

// --- Battle ticket -----------------------------------------------------------------------------

void WndNewTicketMono::BindNode(std::string_view name, engine::GameObject& object) {
    // The last name is spelled "Langugae" in the string as well as in the field; the string has to
    // match the node's name, so the two are not to be corrected on their own.
    Keep(name, object, "objClose", objClose) || Keep(name, object, "btnDiamond", btnDiamond) ||
        Keep(name, object, "txtDiamond", txtDiamond) || Keep(name, object, "btnAds", btnAds) ||
        Keep(name, object, "txtAds_Language", txtAds_Language) ||
        Keep(name, object, "txtTitleName_Language", txtTitleName_Language) ||
        Keep(name, object, "txtTitleDesc_Langugae", txtTitleDesc_Langugae);
}

void WndNewTicket::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    WndNewTicketMono* view = mono.TryGet();
    if (!view) return;
    // The diamond button pays nothing and grants nothing: only the video does.
    SetButtonClick(view->objClose.TryGet(), VoidDelegate::Bind<&WndNewTicket::OnClickClose>(*this));
    SetButtonClick(view->btnAds.TryGet(), VoidDelegate::Bind<&WndNewTicket::OnClickVideo>(*this));
}

// The price is written from `_currCT` for display; no handler in this window charges it.
void WndNewTicket::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndNewTicketMono* view = mono.TryGet();
    if (!wnd || !view) return;
    SetText(view->txtTitleDesc_Langugae.TryGet(), kDescriptionText);
    SetText(view->txtTitleName_Language.TryGet(), kTitleText);
    SetText(view->txtAds_Language.TryGet(), kVideoText);
    SetText(view->txtDiamond, std::to_string(_currCT));
}

// The count is saved before the broadcast so that a listener reading it gets the new value. With 2
// records saved, 3 are stored, then announced, then the window closes. WndNewMain::OnClickBattle2
// sends the same broadcast after taking one away.
void WndNewTicket::OnVideoPaid() {
    Save::PlayerRecordsCount.Set(Save::PlayerRecordsCount.Get() + 1);
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshBattleRecords);
    OnClose();
}

void WndNewTicket::OnClickVideo(engine::GameObject* /*go*/) {
    AskVideo(Callback<>::From([] { WndNewTicket::Instance().OnVideoPaid(); }));
}

void WndNewTicket::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

// --- Offline gold ------------------------------------------------------------------------------

void WndNewOfflineMono::BindNode(std::string_view name, engine::GameObject& object) {
    Keep(name, object, "txtTitleName", txtTitleName) || Keep(name, object, "txtTitleDesc", txtTitleDesc) ||
        Keep(name, object, "txtGoldNum", txtGoldNum) || Keep(name, object, "objClose", objClose) ||
        Keep(name, object, "objDiamond", objDiamond) ||
        Keep(name, object, "txtDiamond_Language", txtDiamond_Language) ||
        Keep(name, object, "objAds", objAds) || Keep(name, object, "txtAds_Language", txtAds_Language);
}

void WndNewOffline::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    WndNewOfflineMono* view = mono.TryGet();
    if (!view) return;
    // Close and diamond share one handler, so leaving by either collects the plain amount; only
    // the video button leads to the doubled one.
    SetButtonClick(view->objClose.TryGet(), VoidDelegate::Bind<&WndNewOffline::OnClickCollect>(*this));
    SetButtonClick(view->objDiamond.TryGet(), VoidDelegate::Bind<&WndNewOffline::OnClickCollect>(*this));
    SetButtonClick(view->objAds.TryGet(), VoidDelegate::Bind<&WndNewOffline::OnClickVideo>(*this));
}

// Puts the text back to "0" on each open, which discards an amount set earlier. A caller with a
// real amount has to set it after OnOpen and before OnData, which draws it.
void WndNewOffline::OnOpen() {
    BaseWndSingleton::OnOpen();
    if (wnd) _offlineGold.assign(1, '0');
}

// Draws what `_offlineGold` holds at this moment and computes nothing from its argument; the
// amount is not reset here, so a second call shows the same gold.
void WndNewOffline::OnData(int /*_offlineTimes*/) {
    WndNewOfflineMono* view = wnd ? mono.TryGet() : nullptr;
    if (!view) return;
    SetText(view->txtTitleName.TryGet(), kTitleText);
    SetText(view->txtTitleDesc.TryGet(), kDescriptionText);
    SetText(view->txtDiamond_Language.TryGet(), kDiamondText);
    SetText(view->txtAds_Language.TryGet(), kVideoText);
    SetText(view->txtGoldNum, _offlineGold);
}

// Closes first, then starts the gold effect. The amount is still there after the close, because
// this window resets it only in OnOpen. The 2 is the factor: a text of "50" stands for a payment
// of 100.
void WndNewOffline::OnVideoPaid() {
    OnClose();
    CommonFunction::GoldFlyEffect(CommonFunction::GoldParams(_offlineGold, 2));
}

// The same order as OnVideoPaid, with the text passed as it is, so the player gets the amount
// once.
void WndNewOffline::OnClickCollect(engine::GameObject* /*go*/) {
    OnClose();
    CommonFunction::GoldFlyEffect(_offlineGold);
}

void WndNewOffline::OnClickVideo(engine::GameObject* /*go*/) {
    AskVideo(Callback<>::From([] { WndNewOffline::Instance().OnVideoPaid(); }));
}

}  // namespace game
