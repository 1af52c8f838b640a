/*
 * Shows the top achievement task and pays its reward, either once or multiplied by 2 to 10 after a
 * video. Opening copies the top task into `task`, and both claim paths work from that copy. The
 * video draws the multiple into `nowMultipleNum` and spins the strip to its stop; only the press
 * on the strip's own button then claims. After a successful claim the window opens again on the
 * next top task, or closes when none is left.
 */
#include "ui/shop/tasks/wnd_achievement_detail.h"

#include <cmath>
#include <string>

#include "config/reward/ref_reward_list.h"
#include "config/task/ref_task_list.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/random_tool.h"
#include "foundation/core/value_parse_tool.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/shop/tasks/task_rules.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

// These go out with the diamond reports and are not shown on screen.
constexpr std::string_view kDiamond = "钻石";
constexpr std::string_view kMethod = "成就奖励获取";
constexpr std::string_view kAdsMethod = "成就奖励广告额外获取";
constexpr std::string_view kStripName = "Strip";
constexpr std::string_view kStripCell = "StripCell";

void ReportDiamonds(std::string_view method, int count) {
    EventReportManager::ReportCoins(ReportType_Ver2::gt_get_coins, kDiamond, method, count);
}

RewardData* RewardOf(const MgrAchievement::SeasonTask& task) {
    const TaskData* data = task.Data();
    // Here the task's `Rewards` text is the id of a reward row, not an amount of diamonds as for
    // the daily tasks. A task without a data row has no reward, so callers must test for null.
    return data ? RefRewardList::Instance().Get(ValueParseTool::ToInt(data->Rewards)) : nullptr;
}

engine::Transform* StripOf(WndAchievementDetailMono* view) {
    engine::GameObject* strip = view ? view->lotteryObj.TryGet() : nullptr;
    return strip ? strip->Transform().Find(kStripName) : nullptr;
}

}  // namespace

void WndAchievementDetailMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
#define KEEP(field) Keep(name, object, #field, field)
    // Each field is looked for under its own name, so renaming a field also changes the node it
    // binds to. The chain stops at the first `Keep` that returns true.
    KEEP(btnClose) || KEEP(objCloseBg) || KEEP(txtTitle) || KEEP(txtDesc) || KEEP(txtCount) ||
        KEEP(imgProgress) || KEEP(txtRewardCaption) || KEEP(imgRewardFrame) || KEEP(imgRewardIcon) ||
        KEEP(txtRewardNum) || KEEP(multipleGetBtn) || KEEP(txtMultipleGet) || KEEP(normalGetBtn) ||
        KEEP(txtNormalGet) || KEEP(lotteryObj) || KEEP(lotteryRootObj) || KEEP(lotteryRewardBtn) ||
        KEEP(txtLotteryReward);
#undef KEEP
}

void WndAchievementDetail::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndAchievementDetail::OnInit(WndAchievementDetailMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndAchievementDetail::Bind() {
    nowMultipleNum = 1;
    stripOffset_ = 0;
    WndAchievementDetailMono* view = mono.TryGet();
    if (!view) return;
    using D = VoidDelegate;
    SetCloseClick(view->btnClose.TryGet(), view->objCloseBg.TryGet(),
                  D::Bind<&WndAchievementDetail::OnClickClose>(*this));
    SetButtonClick(view->multipleGetBtn.TryGet(), D::Bind<&WndAchievementDetail::OnClickVideo>(*this));
    SetButtonClick(view->lotteryRewardBtn.TryGet(), D::Bind<&WndAchievementDetail::OnClickStripClaim>(*this));
    SetButtonClick(view->normalGetBtn.TryGet(), D::Bind<&WndAchievementDetail::OnClickNormal>(*this));
    // The strip overlay stays hidden until a video has been paid.
    SetObjActive(view->lotteryRootObj, false);
    BuildStrip();
}

void WndAchievementDetail::BuildStrip() {
    // The strip's rows, one per multiple at its stop, painted three periods long so that any
    // offset shows a full window of it.
    engine::Transform* strip = StripOf(mono.TryGet());
    engine::Transform* cell = strip ? strip->Find(kStripCell) : nullptr;
    // The template cell is the one child at first. Once the 27 rows (9 multiples in 3 periods)
    // have been added, another `Bind` stops here instead of cloning them again.
    if (!cell || strip->ChildCount() > 1) return;
    // The cell is only a template and stays hidden, which is why each clone is switched on below.
    cell->GameObject().SetActive(false);
    for (int period = -1; period <= 1; ++period) {
        for (int multiple = task_rules::kMinMultiple; multiple <= task_rules::kMaxMultiple; ++multiple) {
            engine::GameObject& row = CommonFunction::detail::CloneCell(cell->GameObject(), *strip);
            row.SetName("x" + std::to_string(multiple));
            row.SetActive(true);
            const float stop = ReturnFloatByIndex(multiple);
            // Only the stop's fraction places the row. Multiple 2 stops at about 4.125, so its
            // middle row lies 0.125 of a period below the origin, and the strip's shift at that
            // offset, 0.125 upwards, brings it exactly to 0.
            const float y = -(stop - std::floor(stop) + static_cast<float>(period)) * kStripPeriod;
            if (auto* rect = row.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, y});
            if (auto* label = row.GetComponentInChildren<engine::Label>(true))
                label->SetText("x" + std::to_string(multiple));
        }
    }
    SetStripOffset(stripOffset_);
}

void WndAchievementDetail::SetStripOffset(float offset) {
    // The full offset is kept, whole turns included, because the spin's tween reads it back as its
    // current value.
    stripOffset_ = offset;
    engine::Transform* strip = StripOf(mono.TryGet());
    auto* rect = strip ? strip->GameObject().GetComponent<engine::RectTransform>() : nullptr;
    // The texture repeats: only the offset's fraction moves the painted rows.
    if (rect) rect->SetAnchoredPosition({0, (offset - std::floor(offset)) * kStripPeriod});
}

void WndAchievementDetail::OnOpen() {
    BaseWndSingleton::OnOpen();
    nowMultipleNum = 1;
    RefreshTask();
    WndAchievementDetailMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtMultipleGet.TryGet(), kVideoText, task_rules::kMinMultiple, task_rules::kMaxMultiple);
    SetText(view->txtNormalGet.TryGet(), kPlainText);
}

void WndAchievementDetail::RefreshTask() {
    MgrAchievement::SeasonTask* top = MgrAchievement::Instance().GetTopTask();
    if (!top) {
        // No task is left to show, which is also how the window closes after the last claim.
        OnClose();
        return;
    }
    // A copy, so the claim buttons act on the task on display even if the top task changes
    // meanwhile.
    task = *top;
    WndAchievementDetailMono* view = mono.TryGet();
    if (!view) return;
    const TaskData* data = task.Data();
    SetText(view->txtDesc, data ? data->GetDesc() : std::string());
    SetText(view->txtTitle, data ? data->GetName() : std::string());
    SetText(view->txtRewardCaption.TryGet(), kRewardCaption);
    if (engine::UiImage* bar = view->imgProgress.TryGet()) bar->SetFillAmount(task.GetCompletePercent());
    SetText(view->txtCount, std::to_string(task.Num) + "/" + std::to_string(data ? data->Num() : 0));
    if (const RewardData* reward = RewardOf(task)) {
        const bool diamond = reward->RewardType == RewardType::Diamond;
        if (diamond || reward->RewardType == RewardType::Gold) {
            CommonFunction::SetIcon(view->imgRewardFrame.TryGet(),
                                    diamond ? "Quality_Diamond" : "Quality_Gold");
            CommonFunction::SetIcon(view->imgRewardIcon.TryGet(), reward->Icon);
            SetText(view->txtRewardNum, "x" + reward->RewardParam);
        }
    }
    // Only status 1 can be claimed. Otherwise the video button is greyed and the plain one hidden.
    const bool claimable = task.Status == 1;
    CommonFunction::SetGray(view->multipleGetBtn.TryGet(), !claimable, true);
    SetObjActive(view->normalGetBtn, claimable);
}

bool WndAchievementDetail::Claim(int multiple) {
    // The model first: a claim it refuses (the task is not complete, or is claimed already)
    // pays nothing.
    const int id = task.Id;
    RewardData* reward = RewardOf(task);
    if (!MgrAchievement::Instance().GetTaskReward(id)) return false;
    CommonFunction::AddNewReward(reward, static_cast<float>(multiple));
    if (reward && reward->RewardType == RewardType::Diamond) {
        const int amount = task_rules::FirstParamNumber(reward->RewardParam);
        ReportDiamonds(kMethod, amount);
        // The plain share and the video's extra are reported apart: 50 diamonds at multiple 4
        // report 50 and then 150, together the 200 paid.
        if (multiple > 1) ReportDiamonds(kAdsMethod, amount * (multiple - 1));
    }
    return true;
}

void WndAchievementDetail::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

void WndAchievementDetail::OnClickNormal(engine::GameObject* /*go*/) {
    // A refused claim leaves the window as it is; a successful one reopens it to load the next
    // task.
    if (!Claim(1)) return;
    OnOpen();
}

void WndAchievementDetail::OnClickVideo(engine::GameObject* /*go*/) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The paid video only opens the strip. The task stays unclaimed until the strip's button is
    // pressed.
    ads->ShowRewardVideo(ADType::Ads_MainUI_AchievementRewardMultiple,
                         Callback<>::Bind<&WndAchievementDetail::OpenMultiple>(*this));
}

void WndAchievementDetail::OnClickStripClaim(engine::GameObject* /*go*/) {
    // Read before `OnOpen`, which sets the multiple back to 1.
    const int multiple = nowMultipleNum;
    if (WndAchievementDetailMono* view = mono.TryGet()) SetObjActive(view->lotteryRootObj, false);
    if (!Claim(multiple)) return;
    OnOpen();
}

void WndAchievementDetail::OpenMultiple() {
    WndAchievementDetailMono* view = mono.TryGet();
    if (!view) return;
    SetObjActive(view->lotteryRootObj, true);
    // Hidden while the strip spins and shown again on completion, so the claim cannot come before
    // the stop is seen.
    SetObjActive(view->lotteryRewardBtn, false);
    LotteryAni();
}

void WndAchievementDetail::LotteryAni() {
    // The upper bound is exclusive, hence the + 1 to include 10. The result is settled before the
    // spin, which merely runs to its stop.
    nowMultipleNum = RandomTool::Range(task_rules::kMinMultiple, task_rules::kMaxMultiple + 1);
    WndAchievementDetailMono* view = mono.TryGet();
    engine::GameObject* strip = view ? view->lotteryObj.TryGet() : nullptr;
    if (!strip) return;
    // Ends a spin still running on this strip, so that two tweens never write the offset at once.
    // It finds the earlier one by the target set below.
    engine::tween::Kill(strip->Transform());
    SetStripOffset(0);
    // The stops lie between 4 and 5, so the strip makes four full turns plus the fraction that
    // brings up the drawn row: 6 ends at about 4.551. The easing slows it towards the end.
    engine::tween::To<float>([this] { return stripOffset_; }, [this](float value) { SetStripOffset(value); },
                             ReturnFloatByIndex(nowMultipleNum), kSpinSeconds)
        .SetEase(engine::Ease::OutQuart)
        .SetTarget(strip->Transform())
        .OnComplete([this] {
            // Looked up afresh, since the view may be gone by the time the spin ends.
            WndAchievementDetailMono* shown = mono.TryGet();
            if (!shown) return;
            SetObjActive(shown->lotteryRewardBtn, true);
            SetText(shown->txtLotteryReward.TryGet(), kStripClaimText);
        });
}

float WndAchievementDetail::ReturnFloatByIndex(int multiple) {
    return task_rules::ReturnFloatByIndex(multiple);
}

}  // namespace game
