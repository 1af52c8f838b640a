/*
 * Pays the player for time spent away. OfflineManager compares the saved last-online time with the
 * clock, once after start and again on each return from a pause, and builds a panel when enough
 * time has passed. OfflineMono shows the gold and hero experience, pays them once, tripled after a
 * video, and destroys itself. The saved time links the two halves: leaving stores it, and a
 * finished check moves it on.
 */
#include "ui/shop/idle/offline_manager.h"

#include <string>

#include "config/text/ref_language_list.h"
#include "engine/scene/world.h"
#include "profile/common/common_time.h"
#include "profile/common/common_upgrade.h"
#include "profile/launch/launch_manager.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/framework/text_components.h"
#include "ui/framework/view_builder.h"
#include "ui/gear/train/wnd_train.h"
#include "ui/shop/idle/idle_rules.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

constexpr std::string_view kCoinType = "金币";
constexpr std::string_view kAwayMethod = "离线收益获取";
constexpr std::string_view kAwayAdsMethod = "离线收益广告额外获取";
constexpr int kLobbyScene = 0;
constexpr int kGuideDone = 4;

void ReportCoins(std::string_view method, int64_t count) {
    EventReportManager::ReportCoins(ReportType_Ver2::gt_get_coins, kCoinType, method, count);
}

// The amount is stored as text; GetReward turns the gold back into a number for its report.
RewardData Record(RewardType type, int amount) {
    RewardData data;
    data.RewardType = type;
    data.RewardParam = std::to_string(amount);
    return data;
}

}  // namespace

// --- The panel --------------------------------------------------------------------------------

void OfflineMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "totalText", totalText) || Keep(name, object, "offlineTimeText", offlineTimeText) ||
        Keep(name, object, "adsButtonText", adsButtonText) ||
        Keep(name, object, "closeButton1", closeButton1) || Keep(name, object, "adsButton", adsButton) ||
        Keep(name, object, "cell", cell) || Keep(name, object, "Grid", Grid);
}

// Clears everything from an earlier opening first, including the paid mark and the cloned cells,
// so old rewards are neither shown nor paid again.
void OfflineMono::Open(int timeInt) {
    GameObject().SetActive(true);
    paid_ = false;
    rewardDatas.clear();
    rewardDatasTriple.clear();
    for (const engine::Ref<engine::GameObject>& made : cells_)
        if (made) engine::Destroy(*made);
    cells_.clear();
    RefreshData(timeInt);
    SetText(totalText.TryGet(), kTotalText);
    SetText(offlineTimeText, RefLanguageList::Instance().GetNewLanguage(kAwayText) + ": " +
                                 CommonFunction::GetStringTime(timeInt));
    SetText(adsButtonText.TryGet(), kVideoText);
    SetButtonClick(closeButton1.TryGet(), VoidDelegate::Bind<&OfflineMono::OnClickClaim>(*this));
    SetButtonClick(adsButton.TryGet(), VoidDelegate::Bind<&OfflineMono::OnClickAds>(*this));
}

// Builds both lists up front, but draws only the plain one. An hour away at 100 gold an hour gives
// six steps of 16, so 96 plain and 288 with the video.
void OfflineMono::RefreshData(int rewardTime) {
    const idle_rules::AwayReward plain = idle_rules::AwayPay(rewardTime, WndTrain::Instance().GetAllCost(),
                                                             CommonFunction::GetRoleUpdateCostMax());
    rewardDatas = {Record(RewardType::Gold, plain.gold), Record(RewardType::HeroExp, plain.exp)};
    rewardDatasTriple = {Record(RewardType::Gold, 3 * plain.gold),
                         Record(RewardType::HeroExp, 3 * plain.exp)};
    engine::GameObject* templ = cell.TryGet();
    engine::GameObject* grid = Grid.TryGet();
    // The lists are already filled, so a panel without cells can still pay.
    if (!templ || !grid) return;
    // The template only serves for copying; each clone is switched on by itself below.
    templ->SetActive(false);
    for (const RewardData& record : rewardDatas) {
        engine::GameObject& copy = CommonFunction::detail::CloneCell(*templ, grid->Transform());
        copy.SetActive(true);
        WndItemRewardMono& view = WndItemRewardMono::AttachTo(copy);
        view.SetData(record, false, 0);
        SetText(view.txtName, "");
        cells_.emplace_back(&copy);
    }
}

// `isdouble` picks the tripled list, so the video pays three times the plain amount, not twice.
void OfflineMono::GetReward(bool isdouble) {
    // One payment per panel, whichever button came first.
    if (paid_) return;
    paid_ = true;
    std::vector<RewardData>& records = isdouble ? rewardDatasTriple : rewardDatas;
    for (RewardData& record : records) CommonFunction::AddNewReward(&record, 1);
    // Relies on gold being the first record, as RefreshData puts it. The plain list is read in
    // both cases.
    const int gold = rewardDatas.empty() ? 0 : std::stoi(rewardDatas.front().RewardParam);
    ReportCoins(kAwayMethod, gold);
    // The extra part is reported apart: with 96 plain gold, 96 and 192 add up to the 288 paid.
    if (isdouble) ReportCoins(kAwayAdsMethod, 2 * static_cast<int64_t>(gold));
}

void OfflineMono::OnClickClaim(engine::GameObject* /*go*/) {
    GetReward(false);
    Finish();
}

void OfflineMono::OnClickAds(engine::GameObject* /*go*/) {
    if (paid_) return;
    // Without an ads manager the tap does nothing and the panel stays, so the plain claim remains
    // open.
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardVideo(ADType::Ads_MainUI_OfflineReward,
                             Callback<>::Bind<&OfflineMono::OnVideoPaid>(*this));
}

void OfflineMono::OnVideoPaid() {
    GetReward(true);
    Finish();
}

void OfflineMono::Finish() { engine::Destroy(GameObject()); }

// --- The manager ------------------------------------------------------------------------------

void OfflineManager::Install() {
    LaunchManager* launcher = LaunchManager::Instance();
    if (!launcher) return;
    launcher->GameObject().GetOrAddComponent<OfflineManager>();
}

void OfflineManager::Start() { StartRoutine(FirstCheck()); }

// Waits until the guide level is above 4 and the language table is loaded, since the panel takes
// its texts from it. `initDown` is set last and opens the pause and quit handlers.
engine::Routine OfflineManager::FirstCheck() {
    while (Save::HandGuideLevel.Get() <= kGuideDone) co_await engine::WaitSeconds{1.0f};
    while (!RefLanguageList::Instance().IsLoaded()) co_await engine::WaitSeconds{0.1f};
    if (initDown) co_return;
    Check();
    initDown = true;
}

void OfflineManager::Check() {
    const int now = CommonFunction::NowIntTime();
    const int last = Save::LastOnlineTime.Get();
    // Zero means that no time was ever stored: nothing is paid, and the count starts now.
    if (last > 0) {
        // Away from the lobby (in a run) or with a panel up, the old time stays: the time away
        // counts from it.
        if (offlineGo || LaunchManager::nowLevel() != kLobbyScene) return;
        const int away = idle_rules::AwayToPay(now, last);
        if (away > 0) {
            OfflineMono* panel = BuildView<OfflineMono>(kPanelLayout, nullptr);
            if (panel) {
                engine::GameObject* root = &panel->GameObject();
                // Kept so that a later check sees the panel is still up and doesn't build another.
                offlineGo = engine::Ref<engine::GameObject>(root);
                UITextCollecter& texts = root->GetOrAddComponent<UITextCollecter>();
                texts.GetAllText();
                texts.RefreshFont();
                panel->Open(away);
            }
        }
    }
    // Reached after short absences too, so they don't add up: two of 500 seconds each pay nothing.
    Save::LastOnlineTime.Set(now);
}

void OfflineManager::StoreLeaving() {
    const int now = CommonFunction::NowIntTime();
    // Moves the time forward only: with 1000 stored and a clock at 900, the 1000 stays.
    if (now > Save::LastOnlineTime.Get()) Save::LastOnlineTime.Set(now);
}

void OfflineManager::OnApplicationPause(bool paused) {
    // Before the first check the stored time still has to be paid for; storing a new one on
    // leaving would wipe out that absence.
    if (!initDown) return;
    if (paused)
        StoreLeaving();
    else
        Check();
}

void OfflineManager::OnApplicationQuit() {
    if (initDown) StoreLeaving();
}

}  // namespace game
