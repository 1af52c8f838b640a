/*
 * Shows the popup's texts and buttons and pays the diamonds of the record in `_levelDt`.
 * `BindNode` fills the node references and the first `OnEnable` that finds a node to set wires the
 * buttons. The plain and free buttons pay at once, while the video button pays from a callback. A
 * claim with a record adds the diamonds and reports them before `OnClose` hides the popup and
 * shows the result panel.
 */
#include "ui/fight/result/level_up_panel.h"

#include "engine/scene/game_object.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/fight/result/result_panel.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

constexpr std::string_view kDiamond = "钻石";
// A doubled claim is reported as two entries, one under each of these names.
constexpr std::string_view kLevelUpMethod = "角色升级奖励";
constexpr std::string_view kLevelUpAdsMethod = "角色升级奖励广告额外获取";

void ReportCoins(std::string_view method, int count) {
    EventReportManager::ReportCoins(ReportType_Ver2::gt_get_coins, kDiamond, method, count);
}

void AddDiamonds(int count) {
    GameDataManager::PlayerCurrencyCT.Set(GameDataManager::PlayerCurrencyCT.Get() + count);
}

}  // namespace

void LevelUpPanel::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
// The node's name is compared with the member's own name, so renaming a member unbinds it from the
// layout.
#define KEEP(field) Keep(name, object, #field, field)
    KEEP(LevelUpTxt) || KEEP(LevelTxt) || KEEP(RewardTitleTxt) || KEEP(AdsBtnTxt) || KEEP(UnAdsBtnTxt) ||
        KEEP(FreeBtnTxt) || KEEP(RewardCount) || KEEP(RewardIcon) || KEEP(AdsPanel) || KEEP(FreePanel) ||
        KEEP(AdsBtn) || KEEP(UnAdsBtn) || KEEP(FreeBtn);
#undef KEEP
}

void LevelUpPanel::OnEnable() {
    // A layout adds the view before it binds the nodes: the set-up waits for a showing with
    // nodes to set.
    const bool bound = RewardTitleTxt || AdsBtn || UnAdsBtn || FreeBtn;
    if (setUp_ || !bound) return;
    setUp_ = true;
    SetText(RewardTitleTxt.TryGet(), kRewardTitleText);
    SetText(UnAdsBtnTxt.TryGet(), kUnAdsText);
    SetText(AdsBtnTxt.TryGet(), kAdsText);
    SetText(FreeBtnTxt.TryGet(), kFreeText);
    SetButtonClick(AdsBtn.TryGet(), VoidDelegate::Bind<&LevelUpPanel::AdsBtnClick>(*this));
    SetButtonClick(UnAdsBtn.TryGet(), VoidDelegate::Bind<&LevelUpPanel::UnAdsBtnClick>(*this));
    // The free button shares the plain claim, so it pays the single amount.
    SetButtonClick(FreeBtn.TryGet(), VoidDelegate::Bind<&LevelUpPanel::UnAdsBtnClick>(*this));
}

void LevelUpPanel::OnClose() {
    GameObject().SetActive(false);
    // The result panel shows again, with play running.
    if (ResultPanel* result = resultPanel.TryGet()) result->OnShow();
}

void LevelUpPanel::UnAdsBtnClick(engine::GameObject* /*go*/) {
    if (_levelDt) {
        AddDiamonds(_levelDt->RewardDiamond);
        ReportCoins(kLevelUpMethod, _levelDt->RewardDiamond);
    }
    OnClose();
}

void LevelUpPanel::AdsBtnClick(engine::GameObject* /*go*/) {
    if (!_levelDt) {
        OnClose();
        return;
    }
    // Without an ads manager the click does nothing and the popup stays open.
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowRewardVideo(ADType::Ads_LevelUp, Callback<>::Bind<&LevelUpPanel::OnVideoPaid>(*this));
    }
}

void LevelUpPanel::OnVideoPaid() {
    // `_levelDt` is public and can change while the video plays, so it is tested again.
    if (!_levelDt) return;
    // A record of 50 diamonds adds 100 here, reported below as 50 and 50.
    AddDiamonds(2 * _levelDt->RewardDiamond);
    ReportCoins(kLevelUpMethod, _levelDt->RewardDiamond);
    ReportCoins(kLevelUpAdsMethod, _levelDt->RewardDiamond);
    OnClose();
}

}  // namespace game
