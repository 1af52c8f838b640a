/*
 * Shows the levels that carry a pass reward in a recycling strip and pays the current one, once or
 * three times over after a rewarded video. Opening runs RefreshData, which builds the list and
 * finds the current entry from Save::LastReward; RefreshState then sets the tip and the button and
 * loads that level's rewards into lstData. RecvReward pays what lstData holds, saves the level as
 * the last claimed, and slides the strip to the next entry before refreshing the state. Bind must
 * have run for the view first, as it hooks up the buttons and the strip.
 */
#include "ui/shop/tasks/wnd_pass_reward.h"

#include <algorithm>
#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/widgets.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/lobby/wnd_new_main.h"
#include "ui/shop/tasks/task_rules.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

constexpr std::string_view kDiamond = "钻石";
constexpr std::string_view kMethod = "通关章节奖励获取";
constexpr std::string_view kAdsMethod = "通关章节奖励广告额外获取";

// Does nothing when there is no report manager, so a claim goes through without one.
void ReportDiamonds(std::string_view method, int count) {
    EventReportManager* report = EventReportManager::Ins();
    if (!report) return;
    report->ReportForReYun(ReportType_Ver2::gt_get_coins, {{"coin_type", std::string(kDiamond)},
                                                           {"method", std::string(method)},
                                                           {"coin_num", static_cast<int64_t>(count)}});
}

}  // namespace

// --- A level cell -----------------------------------------------------------------------------

WndItemLevelMono& WndItemLevelMono::AttachTo(engine::GameObject& cell) {
    // Called on every render of a cell. Getting the component before adding one keeps a reused
    // cell at a single WndItemLevelMono, whose parts are looked up again each time.
    WndItemLevelMono& item = cell.GetOrAddComponent<WndItemLevelMono>();
    using passive_parts::Find;
    const engine::Transform& root = cell.Transform();
    item.go = engine::Ref<engine::GameObject>(&cell);
    Find(root, "txtChapter", item.txtChapter);
    Find(root, "txtLevel", item.txtLevel);
    Find(root, "imgBoss", item.imgBoss);
    Find(root, "imgLine", item.imgLine);
    return item;
}

// --- The window -------------------------------------------------------------------------------

void WndPassRewardMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The reward cell has a description of its own under the same name.
    if (name == "txtDesc" && txtDesc) return;
#define KEEP(field) Keep(name, object, #field, field)
    // The chain stops at the first field that takes the node; its result is dropped because
    // nothing follows it.
    KEEP(btnClose) || KEEP(objCloseBg) || KEEP(txtTitle) || KEEP(txtDesc) || KEEP(rectContent) ||
        KEEP(wndItemMono) || KEEP(scrollView) || KEEP(txtReward) || KEEP(tranRewardGird) ||
        KEEP(rewardMono) || KEEP(txtRecvTip) || KEEP(goRecv) || KEEP(btnRecv) || KEEP(txtRecv) ||
        KEEP(btnAdRecv) || KEEP(txtAdRecv) || KEEP(goRecv_IAP) || KEEP(txtRecv_IAP);
#undef KEEP
}

void WndPassReward::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

void WndPassReward::OnInit(WndPassRewardMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndPassReward::Bind() {
    // The cells belonged to the view of an earlier binding; the list is built anew from the
    // claims of the next opening.
    lstReward.clear();
    lstPassReward.clear();
    lstData.clear();
    current = 0;
    WndPassRewardMono* view = mono.TryGet();
    if (!view) return;
    SetCloseClick(view->btnClose.TryGet(), view->objCloseBg.TryGet(),
                  VoidDelegate::Bind<&WndPassReward::OnClickClose>(*this));
    SetObjActive(view->goRecv_IAP, false);
    SetButtonClick(view->btnRecv.TryGet(), VoidDelegate::Bind<&WndPassReward::RecvOnClick>(*this));
    if (engine::GameObject* ad = view->btnAdRecv.TryGet())
        if (auto* button = ad->GetComponent<engine::Button>()) {
            // The old handler is removed first, so binding the same view twice does not make one
            // press start two videos.
            button->onClick.RemoveTarget(this);
            button->onClick.Add(engine::Delegate<void()>::Bind<&WndPassReward::AdRecvOnClick>(*this));
        }
    if (engine::RecyclingStrip* strip = view->scrollView.TryGet()) {
        strip->onRender.RemoveTarget(this);
        strip->onRender.Add(
            engine::Delegate<void(int, engine::GameObject&)>::Bind<&WndPassReward::OnItemRender>(*this));
        // The provider captures the two references by value instead of the view pointer, and tests
        // both on each call, so it returns no cell when either is empty.
        const engine::Ref<engine::GameObject> prototype = view->wndItemMono;
        const engine::Ref<engine::RecyclingStrip> list = view->scrollView;
        strip->SetCellProvider([prototype, list](int) -> engine::GameObject* {
            return prototype && list ? list->Take(*prototype) : nullptr;
        });
    }
    if (view->wndItemMono) view->wndItemMono->SetActive(false);
    // The view's own reward cell becomes the first entry and the template for the others. While
    // lstReward is empty, ShowRewardItem has nothing to clone and draws no rewards.
    if (view->rewardMono) lstReward.push_back(&WndItemRewardMono::AttachTo(*view->rewardMono));
}

void WndPassReward::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndPassRewardMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->txtReward.TryGet(), kRewardText);
    SetText(view->txtRecv.TryGet(), kRecvText);
    SetText(view->txtAdRecv.TryGet(), kAdRecvText);
    SetText(view->txtRecv_IAP.TryGet(), kIapText);
    RefreshData();
}

// SetPassReward on the main window runs on every close, whether or not a reward was claimed.
void WndPassReward::OnClose() {
    BaseWndSingleton::OnClose();
    WndNewMain::Instance().SetPassReward();
}

void WndPassReward::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

// Does nothing without a view, which lets RefreshState call it before it knows that there is one.
void WndPassReward::ShowRecvButton(bool value) {
    if (WndPassRewardMono* view = mono.TryGet()) SetObjActive(view->goRecv, value);
}

// Bind empties lstPassReward without changing the strip's count, so an index outside the list is
// ignored and the cell stays as it was.
void WndPassReward::OnItemRender(int index, engine::GameObject& item) {
    if (index < 0 || index >= static_cast<int>(lstPassReward.size())) return;
    SetItemData(WndItemLevelMono::AttachTo(item), *lstPassReward[static_cast<size_t>(index)]);
}

void WndPassReward::SetItemData(WndItemLevelMono& cell, const LevelData& level) {
    cell.SetId(level.Id);
    SetText(cell.txtLevel, std::to_string(level.Level));
    SetText(cell.txtChapter.TryGet(), kChapterText, level.Chapter);
}

// Computes the horizontal position from the entry's index, the spacing and the cell width, and
// keeps the present vertical position. Without a strip it returns a default vector.
engine::Vec2 WndPassReward::GetContentPos(int index) const {
    const WndPassRewardMono* view = mono.TryGet();
    const engine::RecyclingStrip* strip = view ? view->scrollView.TryGet() : nullptr;
    if (!strip) return {};
    return {task_rules::ContentX(index, strip->Spacing.x, strip->CellSize.x), strip->ContentPosition().y};
}

void WndPassReward::RefreshData() {
    WndPassRewardMono* view = mono.TryGet();
    engine::RecyclingStrip* strip = view ? view->scrollView.TryGet() : nullptr;
    RefLevelList& levels = RefLevelList::Instance();
    // Built when empty, so once per binding as long as there are entries; later openings keep the
    // list and just work out the current entry again. The entries point at level table rows that
    // the window does not own.
    if (lstPassReward.empty()) {
        for (const LevelData* row : task_rules::PassRewardLevels(
                 Save::LastReward.Get(), levels.LastLevel(), [&levels](int id) { return levels.Get(id); }))
            lstPassReward.push_back(const_cast<LevelData*>(row));
        if (strip) strip->SetCount(static_cast<int>(lstPassReward.size()));
    }
    std::vector<const LevelData*> entries(lstPassReward.begin(), lstPassReward.end());
    // The table is expected to hold a reward ahead; without one there is nothing to show.
    current = std::max(0, task_rules::CurrentIndex(entries, Save::LastReward.Get()));
    RefreshState();
    if (!strip) return;
    // Scrolling left over from an earlier drag is stopped first, as it would carry the content
    // away from the position set next.
    strip->StopMovement();
    strip->SetContentPosition(GetContentPos(current));
    strip->RefreshShown();
}

// Has to run after each change of current or LastReward: besides the tip and the button it reloads
// lstData, which is what the next claim pays. Without a view or a current entry it hides the
// button and leaves the rest alone.
void WndPassReward::RefreshState() {
    WndPassRewardMono* view = mono.TryGet();
    if (!view || current >= static_cast<int>(lstPassReward.size())) {
        ShowRecvButton(false);
        return;
    }
    const LevelData& level = *lstPassReward[static_cast<size_t>(current)];
    switch (task_rules::StateOf(level.Id, Save::LastReward.Get(), Save::CurrentLevel.Get(),
                                Save::GameClear.Get())) {
        case task_rules::PassState::Claimed:
            SetText(view->txtRecvTip.TryGet(), kClaimedTip);
            ShowRecvButton(false);
            break;
        case task_rules::PassState::Claimable:
            // A claimable level needs no tip, so the text of the previous state is cleared.
            SetText(view->txtRecvTip, std::string());
            ShowRecvButton(true);
            break;
        case task_rules::PassState::Locked:
            SetText(view->txtRecvTip.TryGet(), kLockedTip, level.Chapter, level.Level);
            ShowRecvButton(false);
            break;
    }
    SetText(view->txtDesc.TryGet(), kDescText, level.Chapter, level.Level);
    ShowRewardItem(level.PassReward);
}

// Ids without a record in the reward table are skipped. lstData is filled before the view is
// looked at, so the rewards to pay are known even when there is no grid to draw them in.
void WndPassReward::ShowRewardItem(std::string_view drops) {
    lstData.clear();
    for (const int id : task_rules::RewardIds(drops))
        if (RewardData* record = RefRewardList::Instance().Get(id)) lstData.push_back(record);
    WndPassRewardMono* view = mono.TryGet();
    engine::GameObject* grid = view ? view->tranRewardGird.TryGet() : nullptr;
    if (!grid || lstReward.empty()) return;
    // Cells are added as needed and then kept. Starting from one cell, three rewards clone two
    // more; a later level with one reward reuses the first and the loop below hides the other two.
    for (size_t i = 0; i < lstData.size(); ++i) {
        if (i >= lstReward.size()) {
            engine::GameObject& copy =
                CommonFunction::detail::CloneCell(lstReward.front()->GameObject(), grid->Transform());
            lstReward.push_back(&WndItemRewardMono::AttachTo(copy));
        }
        lstReward[i]->SetData(*lstData[i], true, 0);
        lstReward[i]->GameObject().SetActive(true);
    }
    for (size_t i = lstData.size(); i < lstReward.size(); ++i) lstReward[i]->GameObject().SetActive(false);
}

void WndPassReward::MoveFxTo(const engine::Ref<engine::GameObject>& button) {
    if (button) WndNewMain::Instance().SetUIFXPos(&button->Transform());
}

// The effect is moved to the pressed button before RecvReward adds the rewards.
void WndPassReward::RecvOnClick(engine::GameObject* /*go*/) {
    if (WndPassRewardMono* view = mono.TryGet()) MoveFxTo(view->btnRecv);
    RecvReward(1, kClaimDelay, kMoveSeconds);
}

// The video's callback fetches the view again rather than keeping the pointer, since the view may
// have changed while the video ran. Without an ads manager the press does nothing.
void WndPassReward::AdRecvOnClick() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    ads->ShowRewardVideo(ADType::Ads_Common_StageReward, Callback<>::From([this] {
                             if (WndPassRewardMono* view = mono.TryGet()) MoveFxTo(view->btnAdRecv);
                             RecvReward(3, kClaimDelay, kMoveSeconds);
                         }));
}

// Looks the strip up anew on each call, so the slide's callbacks get null instead of a stale
// pointer once it is gone.
engine::RecyclingStrip* WndPassReward::Strip() const {
    const WndPassRewardMono* view = mono.TryGet();
    return view ? view->scrollView.TryGet() : nullptr;
}

void WndPassReward::SetRewardCellsShown(bool shown) {
    if (WndPassRewardMono* view = mono.TryGet()) SetObjActive(view->tranRewardGird, shown);
}

// Here type is the multiple to pay, 1 for the plain claim and 3 after a video. delay and moveTm
// time the slide to the next entry and do not hold back the payment.
void WndPassReward::RecvReward(int type, float delay, float moveTm) {
    if (lstPassReward.empty()) return;
    const LevelData& level = *lstPassReward[static_cast<size_t>(current)];
    for (RewardData* record : lstData) {
        CommonFunction::AddNewReward(record, static_cast<float>(type));
        if (record->RewardType != RewardType::Diamond) continue;
        const int amount = task_rules::FirstParamNumber(record->RewardParam);
        ReportDiamonds(kMethod, amount);
        // The plain amount and the extra are reported apart: 50 diamonds at a multiple of 3 give
        // 50 under kMethod and 100 under kAdsMethod, together 150.
        if (type > 1) ReportDiamonds(kAdsMethod, amount * (type - 1));
    }
    ShowRecvButton(false);
    SetRewardCellsShown(false);
    // Saved before any RefreshState below, which compares the shown level with this value to
    // choose its state.
    Save::LastReward.Set(level.Id);
    // Stays on the last entry at the end of the list: with five entries, index 4 remains 4 and the
    // same level is judged again.
    current = std::min(current + 1, static_cast<int>(lstPassReward.size()) - 1);
    WndPassRewardMono* view = mono.TryGet();
    engine::RecyclingStrip* strip = view ? view->scrollView.TryGet() : nullptr;
    // Without a strip there is nothing to slide, so the steps that otherwise follow the tween are
    // done at once.
    if (!strip) {
        SetRewardCellsShown(true);
        RefreshState();
        return;
    }
    const engine::Vec2 to = GetContentPos(current);
    // Ends a slide still running on this strip, as two tweens would both be setting its content
    // position.
    engine::tween::Kill(*strip);
    // The tween dies with the strip; the window outlives both.
    engine::tween::To<engine::Vec2>(
        [this] {
            const engine::RecyclingStrip* shown = Strip();
            return shown ? shown->ContentPosition() : engine::Vec2{};
        },
        [this](const engine::Vec2& at) {
            if (engine::RecyclingStrip* shown = Strip()) shown->SetContentPosition(at);
        },
        to, moveTm)
        .SetDelay(delay)
        .SetTarget(*strip)
        .OnComplete([this] {
            // Shown first: a model icon set on a hidden cell does not draw.
            SetRewardCellsShown(true);
            // Until this point lstData still holds the rewards just paid; now the next level's
            // rewards, tip and button take their place.
            RefreshState();
        });
}

}  // namespace game
