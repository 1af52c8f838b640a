/*
 * Shows and pays out the diamonds saved up for chapters reached since the last claim. OnOpen fills
 * the labels and shows either the claim button or the VIP level that is needed. A press runs
 * through OnClickGet and GetReward to a rewarded video, whose callback, OnVideoPaid, pays. The sum
 * itself is not stored: Amount derives it from the saved level and the claimed chapter in
 * PlayerPrefs, so recording a new claimed chapter is what empties the box.
 */
#include "ui/shop/vip/wnd_vip_bank.h"

#include <algorithm>
#include <string>
#include <vector>

#include "config/level/ref_level_list.h"
#include "config/text/ref_language_list.h"
#include "config/vip/ref_vip_list.h"
#include "foundation/core/prefs.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/shop/vip/vip_rules.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

const LevelData* ReachedLevel() {
    RefLevelList& levels = RefLevelList::Instance();
    // A saved level past the end of the table is held to the last level: with 200 levels, a saved
    // 201 still reads level 200. The result can be null, so callers test it.
    return levels.Get(std::min(Save::CurrentLevel.Get(), levels.LastLevel()));
}

}  // namespace

void WndVIPBankMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first Keep that returns true, and the names after it are not tried
    // for this object.
    Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "btnClose", btnClose) ||
        Keep(name, object, "objCloseBg", objCloseBg) || Keep(name, object, "txtDes", txtDes) ||
        Keep(name, object, "txtChapter", txtChapter) || Keep(name, object, "txtNum", txtNum) ||
        Keep(name, object, "btnGet", btnGet) || Keep(name, object, "txtGet", txtGet) ||
        Keep(name, object, "txtVipNeed", txtVipNeed);
}

int WndVIPBank::CurrentChapter() {
    const LevelData* level = ReachedLevel();
    return level ? level->Chapter : 0;
}

int WndVIPBank::ClaimedChapter() { return PlayerPrefs::Store().GetInt(keyHasGet, 1); }

// Before the first claim the count starts from chapter 1, so a player in chapter 4 is owed for 3
// chapters, 300 diamonds.
int WndVIPBank::Amount() { return vip_rules::BankAmount(CurrentChapter(), ClaimedChapter()); }

void WndVIPBank::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndVIPBank::Bind() {
    WndVIPBankMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->btnGet.TryGet(), VoidDelegate::Bind<&WndVIPBank::OnClickGet>(*this));
    SetCloseClick(view->btnClose.TryGet(), view->objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndVIPBank::OnClickClose>(*this));
}

void WndVIPBank::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndVIPBankMono* view = mono.TryGet();
    if (!view) return;
    nowLevelData = ReachedLevel();
    RefLanguageList& texts = RefLanguageList::Instance();
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->txtDes.TryGet(), kDesText);
    SetText(view->txtChapter, texts.GetNewLanguage(kChapterText) +
                                  RefLanguageList::ClearSpace(texts.GetNewLanguage(
                                      kChapterNumText, nowLevelData ? nowLevelData->Chapter : 0)));
    ShowAmount();
    const VIPData* vip = RefVIPList::Instance().Get(Save::VIP_Level.Get());
    // A VIP level without a row in the table counts as having no privilege, so the hint is shown
    // in place of the button.
    const bool privileged = vip && vip->VIPBankLimit > 0;
    SetObjActive(view->btnGet, privileged);
    SetObjActive(view->txtVipNeed ? &view->txtVipNeed->GameObject() : nullptr, !privileged);
    if (privileged) {
        SetText(view->txtGet.TryGet(), kGetText);
        return;
    }
    std::vector<const VIPData*> rows;
    for (const VIPData& row : RefVIPList::Instance().Rows()) rows.push_back(&row);
    const VIPData* need = vip_rules::BankRequirement(rows, Save::VIP_Level.Get());
    // With no level that has the safe box there is nothing to name.
    SetText(view->txtVipNeed, need ? texts.GetNewLanguage(kVipNeedText, need->Id) : std::string());
}

void WndVIPBank::ShowAmount() {
    currencyNum = Amount();
    if (WndVIPBankMono* view = mono.TryGet()) SetText(view->txtNum, std::to_string(currencyNum));
}

void WndVIPBank::GetReward() {
    // Tests the amount last put on show, so an empty box gives a hint and does not cost the player
    // a video.
    if (currencyNum <= 0) {
        WndNewHint::Instance().Show(kEmptyText);
        return;
    }
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The callback captures nothing and finds the window through Instance() when it runs, so it
    // holds no pointer to this object.
    ads->ShowRewardVideo(ADType::Ads_MainUI_VipBank,
                         Callback<>::From([] { WndVIPBank::Instance().OnVideoPaid(); }));
}

void WndVIPBank::OnVideoPaid() {
    // Paid from the save, not from what was on show: two videos for one box pay it once.
    const int amount = Amount();
    if (amount <= 0) return;
    // The amount must be read before this write: afterwards Amount() counts from the current
    // chapter and there is nothing left to pay.
    PlayerPrefs::Store().SetInt(keyHasGet, CurrentChapter());
    CommonFunction::ProcessingPlayerCT(amount, true);
    EventReportManager::ReportCoins(ReportType_Ver2::gt_get_coins, "钻石", "保险箱获取", amount);
    // Besides the label this renews currencyNum, so the next press of the button meets the
    // empty-box hint.
    ShowAmount();
    Messenger::Broadcast(MessengerEvent::RefreshVIP);
}

void WndVIPBank::OnClickGet(engine::GameObject* /*go*/) { GetReward(); }
void WndVIPBank::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

}  // namespace game
