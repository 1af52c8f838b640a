/*
 * Drives the season pass window: a task list and a level reward list on two tabs, a level bar, a
 * countdown and a tip for the next highlighted reward. WndSeasonPass holds the window's state and
 * reads progress from MgrSeasonPass, while WndSeasonPassMono holds the scene nodes and runs the
 * coroutines that first fill the lists. Bind must run for a view before the lists are used, since
 * it resets the caches and seeds the row lists. Claims go from a row to the model, and messenger
 * events bring the resulting changes back to the window.
 */
#include "ui/shop/pass/wnd_season_pass.h"

#include <algorithm>
#include <string>

#include "config/reward/ref_reward_list.h"
#include "config/task/ref_season_pass_list.h"
#include "config/task/ref_task_list.h"
#include "config/text/ref_language_list.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/widgets.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/timers/timer.h"
#include "profile/common/common_time.h"
#include "profile/tasks/mgr_season_pass.h"
#include "services/time/network_time.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/framework/rewards/wnd_reward_info.h"
#include "ui/lobby/scroll_panel.h"
#include "ui/lobby/wnd_new_main.h"
#include "ui/shop/pass/season_pass_rules.h"
#include "ui/shop/pass/wnd_season_pass_unlock.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace rules = season_pass_rules;

namespace {

MgrSeasonPass& Model() { return MgrSeasonPass::Instance(); }
RefSeasonPassList& Levels() { return RefSeasonPassList::Instance(); }
int LevelCount() { return static_cast<int>(Levels().Rows().size()); }

// Looks a record up by position in the table, unlike Levels().Get. The window uses a row's
// position as its level number too, so the table's order has to match its levels.
const SeasonPassData* LevelRow(int index) {
    auto& rows = Levels().Rows();
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(index)];
}

/// The reward record of `id`, logged when the table lacks it.
const RewardData* RewardOf(int id) {
    const RewardData* reward = RefRewardList::Instance().Get(id);
    if (!reward) engine::log::Error("Reward Id {}不存在", id);
    return reward;
}

/// The fly effect of a claim starts at the pressed button.
void FlyFrom(const engine::GameObject* go) {
    if (go) WndNewMain::Instance().SetUIFXPos(&go->Transform());
}

// Hides a list without deactivating it. Raycasts are switched off along with the alpha, otherwise
// the invisible list would still take the taps meant for the other one.
void Fade(engine::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(shown);
    group->SetInteractable(shown);
}

engine::RectTransform* RectOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

// --- A level row ------------------------------------------------------------------------------

WndItemSPRewardMono& WndItemSPRewardMono::AttachTo(engine::GameObject& row) {
    // May run repeatedly on the same row: an existing component is reused, and its parts are found
    // again before the buttons are bound to them.
    WndItemSPRewardMono& item = row.GetOrAddComponent<WndItemSPRewardMono>();
    item.FindParts();
    SetButtonClick(item.goPurchase.TryGet(),
                   VoidDelegate::Bind<&WndItemSPRewardMono::PurchaseReward1OnClick>(item));
    SetButtonClick(item.goFree.TryGet(), VoidDelegate::Bind<&WndItemSPRewardMono::FreeRewardOnClick>(item));
    return item;
}

void WndItemSPRewardMono::FindParts() {
    using passive_parts::Find;
    using passive_parts::FindObject;
    const engine::Transform& root = Transform();
    Find(root, "goPurchase", goPurchase);
    Find(root, "txtPurchaseTitle", txtPurchaseTitle);
    Find(root, "goLockPurchase", goLockPurchase);
    Find(root, "goRecvPurchase", goRecvPurchase);
    Find(root, "goRedPointPurchase", goRedPointPurchase);
    Find(root, "goFree", goFree);
    Find(root, "txtFreeTitle", txtFreeTitle);
    Find(root, "goRecvFree", goRecvFree);
    Find(root, "goRedPointFree", goRedPointFree);
    Find(root, "imgLevel", imgLevel);
    Find(root, "txtLevel", txtLevel);
    Find(root, "goSplit", goSplit);
    Find(root, "goRecvTip", goRecvTip);
    Find(root, "goFx", goFx);
    if (engine::GameObject* cell = FindObject(root, "itemPurchase"))
        itemPurchase = engine::Ref<WndItemRewardMono>(&WndItemRewardMono::AttachTo(*cell));
    if (engine::GameObject* cell = FindObject(root, "itemFree"))
        itemFree = engine::Ref<WndItemRewardMono>(&WndItemRewardMono::AttachTo(*cell));
}

// The flag selects the track: true asks for the reward that needs the unlock, false for the free
// one. A row without data counts as not claimed.
bool WndItemSPRewardMono::IsPurchaseRecved() const { return Data && Model().IsRewardRecved(Data->ID, true); }

bool WndItemSPRewardMono::IsFreeRecved() const { return Data && Model().IsRewardRecved(Data->ID, false); }

void WndItemSPRewardMono::SetData(const SeasonPassData& data, int index) {
    // Keeps a pointer into the level table, not a copy, so the record must outlive the row.
    // Together with index_ it lets Refill repeat this call.
    Data = &data;
    index_ = index;
    MgrSeasonPass& model = Model();
    const int lv = model.Data().Lv;
    // A record with ID 0 or less shows the two column titles in place of a level number, split
    // marker and level icon. Its rewards and claim states are filled like those of other rows.
    if (data.ID <= 0) {
        SetText(txtFreeTitle.TryGet(), kFreeTitleText);
        SetText(txtPurchaseTitle.TryGet(), kSecondTitleText);
    } else {
        SetText(txtLevel, std::to_string(data.ID));
        SetObjActive(goSplit, rules::ShowSplit(index, lv, LevelCount()));
        CommonFunction::SetIcon(imgLevel.TryGet(), "UI/Pass/" + rules::LevelIcon(data.ID, Levels().Part));
    }
    if (const RewardData* reward = RewardOf(data.Reward); reward && itemPurchase)
        itemPurchase->SetData(*reward, true, 0);
    if (const RewardData* reward = RewardOf(data.FreeReward); reward && itemFree)
        itemFree->SetData(*reward, true, 0);
    const bool unlocked = model.UnLock();
    const bool secondClaimed = IsPurchaseRecved();
    const bool freeClaimed = IsFreeRecved();
    SetObjActive(goLockPurchase, !unlocked);
    SetObjActive(goRecvPurchase, secondClaimed);
    SetObjActive(goRecvFree, freeClaimed);
    // At pass level 5, a level 3 row with the free reward claimed, the second unclaimed and the
    // pass unlocked gets only the second red point, and goRecvTip shows too.
    const rules::RowDots dots = rules::Dots(data.ID, lv, freeClaimed, secondClaimed, unlocked);
    SetObjActive(goRedPointFree, dots.free);
    SetObjActive(goRedPointPurchase, dots.second);
    SetObjActive(goRecvTip, dots.free || dots.second);
    // ToggleOnValueChanged switches this effect off when the task tab opens; filling the row again
    // brings it back.
    SetObjActive(goFx, !data.Tip.empty());
}

void WndItemSPRewardMono::Refill() {
    if (Data) SetData(*Data, index_);
}

void WndItemSPRewardMono::PurchaseReward1OnClick(engine::GameObject* /*go*/) {
    if (!Data) return;
    MgrSeasonPass& model = Model();
    const int id = Data->ID;
    // The tap is judged from the model's state at this moment, not from what the row last drew.
    switch (rules::SecondTap(id, model.Data().Lv, IsPurchaseRecved(), model.UnLock())) {
        case rules::Tap::Nothing:
            return;
        case rules::Tap::Preview:
            // Preview covers two cases. Level 3 at pass level 5 without the unlock shows
            // kLockedTip; level 7 at pass level 5 with the unlock shows kNotReachedTip.
            WndRewardInfo::Instance().Show(Data->Reward, model.UnLock() ? kNotReachedTip : kLockedTip);
            return;
        case rules::Tap::Claim:
            // The start point is set before the claim, so that an effect started by the claim
            // leaves from this button.
            FlyFrom(goPurchase.TryGet());
            model.GetSeasonReward(id, true);
            // Redraws this row at once, so that its claimed mark and red points follow the model.
            Refill();
            return;
    }
}

void WndItemSPRewardMono::FreeRewardOnClick(engine::GameObject* /*go*/) {
    if (!Data) return;
    MgrSeasonPass& model = Model();
    const int id = Data->ID;
    switch (rules::FreeTap(id, model.Data().Lv, IsFreeRecved())) {
        case rules::Tap::Nothing:
            return;
        // The free track doesn't depend on the unlock, so a preview here can only mean that the
        // level isn't reached.
        case rules::Tap::Preview:
            WndRewardInfo::Instance().Show(Data->FreeReward, kNotReachedTip);
            return;
        case rules::Tap::Claim:
            FlyFrom(goFree.TryGet());
            model.GetSeasonReward(id, false);
            Refill();
            return;
    }
}

// --- A task row -------------------------------------------------------------------------------

WndItemSPTaskMono& WndItemSPTaskMono::AttachTo(engine::GameObject& row) {
    WndItemSPTaskMono& item = row.GetOrAddComponent<WndItemSPTaskMono>();
    item.FindParts();
    SetButtonClick(item.goGet.TryGet(), VoidDelegate::Bind<&WndItemSPTaskMono::RecvOnClick>(item));
    return item;
}

void WndItemSPTaskMono::FindParts() {
    using passive_parts::Find;
    using passive_parts::FindObject;
    const engine::Transform& root = Transform();
    imgBg = engine::Ref<engine::UiImage>(GameObject().GetComponent<engine::UiImage>());
    Find(root, "txtName", txtName);
    Find(root, "txtDesc", txtDesc);
    if (engine::GameObject* bar = FindObject(root, "sliderProgress"))
        sliderProgress = engine::Ref<engine::Slider>(bar->GetComponent<engine::Slider>());
    Find(root, "txtProgress", txtProgress);
    Find(root, "goGet", goGet);
    Find(root, "goMask", goMask);
    Find(root, "txtRewardCaption", txtRewardCaption);
    Find(root, "txtPoints", txtPoints);
    Find(root, "txtState", txtState);
    Find(root, "goRecved", goRecved);
    Find(root, "txtRecved", txtRecved);
    Find(root, "goGetTip", goGetTip);
    // Nothing in this class turns this object on again.
    SetObjActive(goGetTip, false);
}

void WndItemSPTaskMono::SetData(int id, int64_t num, int status) {
    // Cleared first, so that only the claimable branch below arms the button. A row reused for
    // another task can't claim its previous one.
    taskId = 0;
    TaskData* data = RefTaskList::Instance().Get(id);
    // An id without a record gives blank texts, a target of 0 and an empty bar.
    const int target = data ? data->Num() : 0;
    SetText(txtName, data ? data->GetName() : std::string());
    SetText(txtDesc, data ? data->GetDesc() : std::string());
    SetText(txtProgress, std::to_string(num) + "/" + std::to_string(target));
    if (engine::Slider* bar = sliderProgress.TryGet()) {
        bar->SetRange(0, 1);
        // Progress 3 of 5 fills 0.6. Progress 7 of 5 still reads "7/5" while the bar stops at 1,
        // and a target of 0 never reaches the division.
        bar->SetValue(
            target > 0 ? std::clamp(static_cast<float>(num) / static_cast<float>(target), 0.0f, 1.0f) : 0.0f);
    }
    // A claimed row hides goGet and returns, leaving the caption, points and state text as they
    // were.
    if (status == 2) {
        SetObjActive(goRecved, true);
        SetText(txtRecved.TryGet(), kClaimedText);
        SetObjActive(goGet, false);
        return;
    }
    // Rows are reused after sorting, so a row that showed a claimed task has to lose that mark
    // here and get goGet back at the end.
    SetObjActive(goRecved, false);
    SetText(txtRewardCaption.TryGet(), kRewardCaptionText);
    SetText(txtPoints, "x" + std::to_string(data ? data->RewardPoints() : 0));
    if (status == 1) {
        SetText(txtState.TryGet(), kClaimableText);
        SetObjActive(goMask, false);
        taskId = id;
    } else {
        SetText(txtState.TryGet(), kRunningText);
        SetObjActive(goMask, true);
    }
    SetObjActive(goGet, true);
}

void WndItemSPTaskMono::RecvOnClick(engine::GameObject* /*go*/) {
    // Running and claimed rows have taskId 0, so their taps end here.
    if (taskId <= 0) return;
    // The claim refills the rows, this one too: keep what it needs first.
    const int id = taskId;
    taskId = 0;
    // The position is read before the claim, while the button still belongs to the claimed task.
    if (engine::GameObject* button = goGet.TryGet())
        WndSeasonPass::Instance().PlayTaskRewardAni(button->Transform().Position());
    Model().GetTaskReward(id);
}

// --- The view ---------------------------------------------------------------------------------

void WndSeasonPassMono::BindNode(std::string_view name, engine::GameObject& object) {
    // The level rows below reuse some of the window's names ("goPurchase", "txtLevel"): the
    // window's own node comes first and is the one kept.
    const auto first = [&](std::string_view fieldName, auto& field) {
        if (name != fieldName) return false;
        if (!field) view_binding::Keep(name, object, fieldName, field);
        // True also for a repeated name whose node was dropped, which stops the chain of tests
        // below.
        return true;
    };
// The node name is made from the member's own name, so renaming a member means renaming its node
// in the layout.
#define KEEP(field) first(#field, field)
    if (KEEP(txtTitle) || KEEP(btnClose) || KEEP(txtClose) || KEEP(goPurchase) || KEEP(txtPassName) ||
        KEEP(goPurchaseTip) || KEEP(txtPurchaseTip) || KEEP(txtCountdown) || KEEP(txtPointsCaption) ||
        KEEP(sliderExp) || KEEP(txtExp) || KEEP(txtLevel) || KEEP(toggleTask) || KEEP(toggleReward) ||
        KEEP(txtTaskTab) || KEEP(txtRewardTab) || KEEP(goRedPoint) || KEEP(scrollTask) ||
        KEEP(wndItemSPTaskMono) || KEEP(scrollReward) || KEEP(wndItemSPRewardMono1) ||
        KEEP(wndItemSPRewardMono2) || KEEP(goRewardTip) || KEEP(txtRewardTip) || KEEP(goRewardFx) ||
        KEEP(tranFlyTo) || KEEP(goUnlockFx))
        return;
#undef KEEP
    // This field holds a cell view and not the node itself, so the view is attached to the node
    // first.
    if (name == "tipReward") tipReward = engine::Ref<WndItemRewardMono>(&WndItemRewardMono::AttachTo(object));
}

void WndSeasonPassMono::OpenAsMdiWnd() {
    BaseMono::OpenAsMdiWnd();
    WndSeasonPass::Instance().OnOpen();
    ScrollRepeater::RegistOnDrag(this, scrollTask.TryGet(), true);
    ScrollRepeater::RegistOnDrag(this, scrollReward.TryGet(), true);
}

void WndSeasonPassMono::StartFill(bool task, int count) {
    // A reference to the member, so that the new routine below replaces the stored one. Each list
    // has its own slot and can fill while the other does.
    engine::Ref<engine::RoutineState>& running = task ? taskFill_ : rewardFill_;
    // Two fills of the same list would write the same rows and, for rewards, add to lstTip twice.
    if (running) StopRoutine(running);
    running = StartRoutine(FillRows(task, count));
}

void WndSeasonPassMono::StopFills() {
    if (taskFill_) StopRoutine(taskFill_);
    if (rewardFill_) StopRoutine(rewardFill_);
}

// Creates and fills one row per frame, to spread the cost of a long list. The flag that marks a
// list as loaded is set only after the last row, and from then on refreshes write the existing
// rows directly.
engine::Routine WndSeasonPassMono::FillRows(bool task, int count) {
    WndSeasonPass& window = WndSeasonPass::Instance();
    // Levels are appended in ascending order below, an order that GridRewardOnValueChanged depends
    // on.
    if (!task) window.lstTip.clear();
    for (int i = 0; i < count; ++i) {
        // A row that can't be made ends the fill without marking the list as loaded, so the next
        // request starts it over.
        if (task ? !window.TaskRow(i) : !window.RewardRow(i)) co_return;
        // The row is created before the wait and filled after it.
        co_await engine::WaitEndOfFrame{};
        if (task) {
            window.FillTaskRow(i);
        } else {
            window.FillRewardRow(i);
            if (const SeasonPassData* row = LevelRow(i); row && !row->Tip.empty()) window.lstTip.push_back(i);
        }
    }
    if (task)
        window.TaskLoaded();
    else
        window.RewardLoaded();
}

// --- The window -------------------------------------------------------------------------------

void WndSeasonPass::OnInit(WndSeasonPassMono* view) {
    BaseWndSingleton::OnInit(view);
    Bind();
}

void WndSeasonPass::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    Bind();
}

// Connects the window to a new view. All cached rows, canvas groups and load flags belong to the
// previous view, so they are dropped first, even when the new view turns out to be missing.
void WndSeasonPass::Bind() {
    StopTimer();
    taskLst.clear();
    rewardLst.clear();
    lstTip.clear();
    currentTip = 0;
    hasInit = false;
    hasTaskLoaded = false;
    hasRewardLoaded = false;
    cgReward = nullptr;
    cgTask = nullptr;
    WndSeasonPassMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->btnClose.TryGet(), VoidDelegate::Bind<&WndSeasonPass::OnClickClose>(*this));
    SetButtonClick(view->goPurchase.TryGet(), VoidDelegate::Bind<&WndSeasonPass::PurchaseOnClick>(*this));
    SetButtonClick(view->goRewardTip.TryGet(), VoidDelegate::Bind<&WndSeasonPass::RewardTipOnClick>(*this));
    using Toggled = engine::Delegate<void(bool)>;
    for (engine::Toggle* toggle : {view->toggleTask.TryGet(), view->toggleReward.TryGet()}) {
        if (!toggle) continue;
        // The tabs share their parent's group, so that one of them is always on.
        if (engine::Transform* parent = toggle->Transform().Parent())
            if (auto* group = parent->GameObject().GetComponent<engine::ToggleGroup>())
                toggle->SetGroup(group);
        // Removing this window's handler before adding it keeps a second Bind on the same view
        // from calling it twice per change.
        toggle->onValueChanged.RemoveTarget(this);
        toggle->onValueChanged.Add(Toggled::Bind<&WndSeasonPass::ToggleOnValueChanged>(*this));
    }
    if (engine::ScrollRect* list = view->scrollReward.TryGet()) {
        list->onValueChanged.RemoveTarget(this);
        list->onValueChanged.Add(
            engine::Delegate<void(engine::Vec2)>::Bind<&WndSeasonPass::GridRewardOnValueChanged>(*this));
    }
    if (engine::ScrollRect* list = view->scrollReward.TryGet())
        cgReward = &list->GameObject().GetOrAddComponent<engine::CanvasGroup>();
    if (engine::ScrollRect* list = view->scrollTask.TryGet())
        cgTask = &list->GameObject().GetOrAddComponent<engine::CanvasGroup>();
    // The task row is also the template of the others; it and the first two level rows are
    // the view's own.
    if (engine::GameObject* row = view->wndItemSPTaskMono.TryGet()) WndItemSPTaskMono::AttachTo(*row);
    if (engine::GameObject* row = view->wndItemSPRewardMono1.TryGet()) WndItemSPRewardMono::AttachTo(*row);
    // Only the second level row enters rewardLst. Slot n therefore holds level row n + 1, and
    // level row 0 stays outside the list; RewardRow and RefreshSeasonReward count on this offset.
    if (engine::GameObject* row = view->wndItemSPRewardMono2.TryGet())
        rewardLst.push_back(&WndItemSPRewardMono::AttachTo(*row));
    // Applies the current tab by hand, since no toggle has changed yet. It needs the two canvas
    // groups found above.
    ToggleOnValueChanged(true);
    // This object is only a template: PlayTaskRewardAni clones it and activates the clone.
    SetObjActive(view->goRewardFx, false);
}

void WndSeasonPass::StopTimer() {
    if (timer) Timer::DelTimer(timer);
    // The null pointer is what tells OnOpen to create a new timer.
    timer = nullptr;
}

void WndSeasonPass::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndSeasonPassMono* view = mono.TryGet();
    if (!view) return;
    // Fills the task list as well as the texts, through RefreshSeasonInfo.
    RefreshLocalText();
    if (engine::Toggle* toggle = view->toggleTask.TryGet()) toggle->SetIsOn(true);
    SetObjActive(view->goRewardTip, false);
    // Draws the time left at once; the timer's first call comes later.
    SeasonCountdown();
    // Opening again without a close keeps the running timer instead of adding a second one.
    if (!timer) {
        timer = Timer::AddTimer(1, kTimerFlag, true, false);
        timer->OnCompleted(Callback<>::Bind<&WndSeasonPass::SeasonCountdown>(*this));
    }
    RefreshUnlockState();
    Model().CheckSeasonRewardState();
}

void WndSeasonPass::OnClose() {
    BaseWndSingleton::OnClose();
    // The countdown runs only while the window is open; the next OnOpen starts it again.
    StopTimer();
}

void WndSeasonPass::OnClickClose(engine::GameObject* /*go*/) { OnClose(); }

void WndSeasonPass::AddListener() {
    using E = MessengerEvent;
    Messenger::AddListener(E::RefreshRedDot_SPReward,
                           Callback<std::string_view>::Bind<&WndSeasonPass::OnRedDot>(*this));
    Messenger::AddListener(E::RefreshSeasonInfo, Callback<>::Bind<&WndSeasonPass::RefreshSeasonInfo>(*this));
    Messenger::AddListener(E::RefreshSeasonReward,
                           Callback<>::Bind<&WndSeasonPass::RefreshSeasonReward>(*this));
    Messenger::AddListener(E::UnlockSeason, Callback<>::Bind<&WndSeasonPass::RefreshSeasonState>(*this));
    Messenger::AddListener(E::UpdateSeasonLevelSlider,
                           Callback<std::vector<int>>::Bind<&WndSeasonPass::OnLevelSlider>(*this));
}

// Mirrors AddListener: each event is removed with a callback bound to the same method and object.
// A listener added there needs its counterpart here.
void WndSeasonPass::RemoveListener() {
    using E = MessengerEvent;
    Messenger::RemoveListener(E::RefreshRedDot_SPReward,
                              Callback<std::string_view>::Bind<&WndSeasonPass::OnRedDot>(*this));
    Messenger::RemoveListener(E::RefreshSeasonInfo,
                              Callback<>::Bind<&WndSeasonPass::RefreshSeasonInfo>(*this));
    Messenger::RemoveListener(E::RefreshSeasonReward,
                              Callback<>::Bind<&WndSeasonPass::RefreshSeasonReward>(*this));
    Messenger::RemoveListener(E::UnlockSeason, Callback<>::Bind<&WndSeasonPass::RefreshSeasonState>(*this));
    Messenger::RemoveListener(E::UpdateSeasonLevelSlider,
                              Callback<std::vector<int>>::Bind<&WndSeasonPass::OnLevelSlider>(*this));
}

void WndSeasonPass::OnRedDot(std::string_view count) {
    // Only emptiness counts: any text shows the point, even "0".
    if (WndSeasonPassMono* view = mono.TryGet()) SetObjActive(view->goRedPoint, !count.empty());
}

void WndSeasonPass::OnLevelSlider(std::vector<int> values) {
    // The values are old points, new points, old level and new level, in that order. A shorter
    // list is ignored.
    if (values.size() < 4) return;
    UpdateSeasonLevelSlider(values[0], values[1], values[2], values[3]);
}

void WndSeasonPass::RefreshLocalText() {
    WndSeasonPassMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtTitle.TryGet(), kTitleText);
    SetText(view->txtPassName.TryGet(), kPassNameText);
    SetText(view->txtPurchaseTip.TryGet(), kUnlockEntryText);
    SetText(view->txtPointsCaption.TryGet(), kPointsCaptionText);
    SetText(view->txtTaskTab.TryGet(), kTaskTabText);
    SetText(view->txtRewardTab.TryGet(), kRewardTabText);
    SetText(view->txtClose.TryGet(), kCloseText);
    // Task names and descriptions are texts too, so the rows are filled again along with the
    // captions.
    RefreshSeasonInfo();
    // Forgetting the shown level makes RefreshRewardTip write its text again, which it skips for
    // an unchanged level.
    currentTip = 0;
    if (view->toggleReward && view->toggleReward->IsOn()) GridRewardOnValueChanged();
}

void WndSeasonPass::RefreshSeasonInfo() {
    WndSeasonPassMono* view = mono.TryGet();
    if (!view || !isOpen) return;
    MgrSeasonPass& model = Model();
    // A reference, so the sort reorders the model's own list. FillTaskRow then finds the task for
    // row i simply at index i.
    std::vector<MgrSeasonPass::SeasonTask>& tasks = model.Data().Tasks;
    std::sort(tasks.begin(), tasks.end(),
              [](const auto& a, const auto& b) { return rules::TaskBefore(a.Status, a.Id, b.Status, b.Id); });
    // The bar is set directly only once per view. Later changes arrive through
    // UpdateSeasonLevelSlider, and setting the bar here as well would jump ahead of its animation.
    if (!hasInit) SetSeasonLevel();
    if (engine::GameObject* row = view->wndItemSPTaskMono.TryGet()) {
        WndItemSPTaskMono& special = WndItemSPTaskMono::AttachTo(*row);
        const MgrSeasonPass::SeasonTask& task = model.Data().SpecialTask;
        special.SetData(task.Id, task.Num, task.Status);
        // The special task's row has no background. Since it is also the template, its clones can
        // inherit that, and FillTaskRow turns theirs on.
        if (special.imgBg) special.imgBg->SetEnabled(false);
    }
    FillData_Task();
}

// The bar shows progress towards the next level: at level 4 with 30 points and 100 needed it shows
// level 5, "30/100" and a fill of 0.3. At the top level there is no next record, so the text is
// empty and the bar full.
void WndSeasonPass::SetSeasonLevel() {
    hasInit = true;
    const MgrSeasonPass::SeasonPass& data = Model().Data();
    const SeasonPassData* next = Levels().Get(data.Lv + 1);
    SetBar(data.Point, next ? next->Points : 0, data.Lv + 1);
}

// The single place that writes the bar, shared by the direct setting and the tween, so both show
// points and levels alike.
void WndSeasonPass::SetBar(int points, int need, int level) {
    WndSeasonPassMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->txtLevel, std::to_string(level));
    SetText(view->txtExp, rules::ProgressText(points, need));
    if (engine::Slider* bar = view->sliderExp.TryGet()) {
        bar->SetRange(0, 1);
        bar->SetValue(rules::Fill(points, need));
    }
}

void WndSeasonPass::FillData_Task() {
    WndSeasonPassMono* view = mono.TryGet();
    if (!view) return;
    const int count = static_cast<int>(Model().Data().Tasks.size());
    // Once the first fill is complete the rows are rewritten at once; before that, a call restarts
    // the coroutine from the first row.
    if (hasTaskLoaded) {
        for (int i = 0; i < count; ++i) {
            if (!TaskRow(i)) break;
            FillTaskRow(i);
        }
    } else {
        view->StartFill(true, count);
    }
    SetObjActive(view->wndItemSPTaskMono, true);
    // Position 1 is the top of the list, where sorting has put the claimable tasks.
    if (engine::ScrollRect* list = view->scrollTask.TryGet()) list->SetVerticalNormalizedPosition(1);
}

WndItemSPTaskMono* WndSeasonPass::TaskRow(int index) {
    WndSeasonPassMono* view = mono.TryGet();
    if (!view || index < 0) return nullptr;
    // Rows are cloned only as far as they are asked for and then kept. The special task's row is
    // the template and isn't part of taskLst.
    while (static_cast<int>(taskLst.size()) <= index) {
        engine::GameObject* tmpl = view->wndItemSPTaskMono.TryGet();
        engine::ScrollRect* list = view->scrollTask.TryGet();
        if (!tmpl || !list || !list->Content) return nullptr;
        engine::GameObject& copy = CommonFunction::detail::CloneCell(*tmpl, list->Content->Transform());
        copy.SetName(std::to_string(taskLst.size()));
        taskLst.push_back(&WndItemSPTaskMono::AttachTo(copy));
    }
    return taskLst[static_cast<size_t>(index)];
}

// Row 0 is the view's first row and lies outside rewardLst. Row 3 needs three entries in the list
// and is rewardLst[2]; the first entry came from Bind, the others are clones of the view's second
// row.
WndItemSPRewardMono* WndSeasonPass::RewardRow(int index) {
    WndSeasonPassMono* view = mono.TryGet();
    if (!view || index < 0) return nullptr;
    if (index == 0) {
        engine::GameObject* row = view->wndItemSPRewardMono1.TryGet();
        return row ? row->GetComponent<WndItemSPRewardMono>() : nullptr;
    }
    while (static_cast<int>(rewardLst.size()) < index) {
        engine::GameObject* tmpl = view->wndItemSPRewardMono2.TryGet();
        engine::ScrollRect* list = view->scrollReward.TryGet();
        if (!tmpl || !list || !list->Content) return nullptr;
        engine::GameObject& copy = CommonFunction::detail::CloneCell(*tmpl, list->Content->Transform());
        rewardLst.push_back(&WndItemSPRewardMono::AttachTo(copy));
    }
    return rewardLst[static_cast<size_t>(index - 1)];
}

void WndSeasonPass::FillTaskRow(int index) {
    WndItemSPTaskMono* row = TaskRow(index);
    const auto& tasks = Model().Data().Tasks;
    // The task list can change while a fill is waiting between frames, so the index is checked
    // again here.
    if (!row || index >= static_cast<int>(tasks.size())) return;
    const MgrSeasonPass::SeasonTask& task = tasks[static_cast<size_t>(index)];
    row->SetData(task.Id, task.Num, task.Status);
    if (row->imgBg) row->imgBg->SetEnabled(true);
}

void WndSeasonPass::FillRewardRow(int index) {
    WndItemSPRewardMono* row = RewardRow(index);
    const SeasonPassData* data = LevelRow(index);
    if (row && data) row->SetData(*data, index);
}

void WndSeasonPass::TaskLoaded() { hasTaskLoaded = true; }

void WndSeasonPass::RewardLoaded() { hasRewardLoaded = true; }

void WndSeasonPass::FillData_Reward() {
    WndSeasonPassMono* view = mono.TryGet();
    if (!view) return;
    if (!hasRewardLoaded) {
        view->StartFill(false, LevelCount());
        return;
    }
    // Rebuilt in row order, since the tip search takes the first match.
    lstTip.clear();
    for (int i = 0; i < LevelCount(); ++i) {
        FillRewardRow(i);
        if (!LevelRow(i)->Tip.empty()) lstTip.push_back(i);
    }
    if (engine::ScrollRect* list = view->scrollReward.TryGet()) list->SetVerticalNormalizedPosition(1);
}

void WndSeasonPass::RefreshSeasonReward() {
    // Row 0 isn't in rewardLst and is redrawn separately. Rows without data haven't been reached
    // by the fill yet and are skipped.
    if (WndItemSPRewardMono* first = RewardRow(0); first && first->Data) first->SetData(*first->Data, 0);
    for (size_t i = 0; i < rewardLst.size(); ++i) {
        WndItemSPRewardMono* row = rewardLst[i];
        // Slot i holds level row i + 1.
        if (row && row->Data) row->SetData(*row->Data, static_cast<int>(i) + 1);
    }
}

void WndSeasonPass::RefreshSeasonState() {
    RefreshUnlockState();
    PlayUnlockAni();
}

void WndSeasonPass::RefreshUnlockState() {
    // The unlock hint shows only while the pass is locked.
    if (WndSeasonPassMono* view = mono.TryGet()) SetObjActive(view->goPurchaseTip, !Model().UnLock());
}

void WndSeasonPass::PlayUnlockAni() {
    WndSeasonPassMono* view = mono.TryGet();
    engine::GameObject* fx = view ? view->goUnlockFx.TryGet() : nullptr;
    if (!fx) return;
    // The effect plays on a clone, so the template stays ready for another unlock. The clone is
    // destroyed after kUnlockFxSeconds.
    engine::GameObject& copy = CommonFunction::detail::CloneCell(*fx, view->Transform());
    copy.SetActive(true);
    copy.Transform().SetLocalScale({1, 1, 1});
    copy.Transform().SetLocalPosition({0, 0, 0});
    engine::Destroy(copy, kUnlockFxSeconds);
}

void WndSeasonPass::PlayTaskRewardAni(engine::Vec3 start) {
    WndSeasonPassMono* view = mono.TryGet();
    engine::GameObject* fx = view ? view->goRewardFx.TryGet() : nullptr;
    engine::GameObject* to = view ? view->tranFlyTo.TryGet() : nullptr;
    if (!fx || !to) return;
    engine::Transform* parent = fx->Transform().Parent();
    if (!parent) return;
    // Each claim flies its own clone, so several claims in quick succession don't disturb each
    // other.
    engine::GameObject& copy = CommonFunction::detail::CloneCell(*fx, *parent);
    copy.SetActive(true);
    copy.Transform().SetLocalScale({1, 1, 1});
    copy.Transform().SetPosition(start);
    // The completion callback holds a reference that it can test, because the clone may be
    // destroyed before the flight ends.
    engine::Ref<engine::GameObject> flying(&copy);
    engine::tween::Move(copy.Transform(), to->Transform().Position(), flyDuration)
        .SetTarget(copy)
        .OnComplete([flying] {
            if (flying) engine::Destroy(*flying);
        });
}

void WndSeasonPass::UpdateSeasonLevelSlider(int oldPoints, int newPoints, int oldLevel, int newLevel) {
    WndSeasonPassMono* view = mono.TryGet();
    // Without a record after the old level the bar was already full at the top level, so there is
    // nothing to run.
    if (!view || !Levels().Get(oldLevel + 1)) return;
    std::vector<int> need;
    // From level 2 to 4 this collects the points of records 3, 4 and 5: two levels passed and the
    // one being filled at the end.
    for (int k = 0; k <= newLevel - oldLevel; ++k) {
        const SeasonPassData* row = Levels().Get(oldLevel + 1 + k);
        need.push_back(row ? row->Points : 0);
    }
    const rules::BarRun run(oldPoints, newPoints, oldLevel, std::move(need));
    // The getter, setter and update callbacks run after this method has returned, so they share
    // the value on the heap.
    auto value = std::make_shared<int>(run.StartValue());
    engine::Ref<WndSeasonPassMono> target(view);
    // One tween runs through all the levels: BarRun turns each value into a level with its points,
    // and the delay holds it back until a reward effect launched at the same time has landed.
    engine::tween::To<int>([value] { return *value; }, [value](const int& v) { *value = v; }, run.EndValue(),
                           kBarSeconds)
        .SetDelay(flyDuration)
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(*view)
        .OnUpdate([this, run, value, target] {
            // The view may be gone while the tween is still running.
            if (!target) return;
            const rules::BarFrame frame = run.At(*value);
            SetBar(frame.points, frame.need, frame.level);
        });
}

void WndSeasonPass::SeasonCountdown() {
    WndSeasonPassMono* view = mono.TryGet();
    if (!view) {
        // The timer's callback stops the timer itself when the view no longer exists.
        StopTimer();
        return;
    }
    const double left = NetworkTime::Instance().GetSeconds(Model().Data().EndDate);
    if (!rules::CountdownKnown(left)) {
        SetText(view->txtCountdown.TryGet(), kCountdownText, "N/A");
        return;
    }
    SetText(view->txtCountdown.TryGet(), kCountdownText,
            CommonFunction::ParseSecondsToString(static_cast<int>(left)));
}

void WndSeasonPass::ToggleOnValueChanged(bool on) {
    WndSeasonPassMono* view = mono.TryGet();
    // Both toggles call this method. The one going off reports false and is ignored, so a switch
    // is handled once.
    if (!on || !view) return;
    // The reward toggle alone decides the tab; without it the task tab is assumed.
    const bool task = !view->toggleReward || !view->toggleReward->IsOn();
    Fade(cgTask.TryGet(), task);
    Fade(cgReward.TryGet(), !task);
    if (!task) {
        if (currentTip > 0) SetObjActive(view->goRewardTip, true);
        // Rows that are already loaded only need their states redrawn; otherwise the coroutine
        // fill is started, so the level rows aren't built before the tab is first opened.
        if (hasRewardLoaded)
            RefreshSeasonReward();
        else
            FillData_Reward();
        return;
    }
    SetObjActive(view->goRewardTip, false);
    // The highlight effects of hidden rows are turned off one by one. Returning to the reward tab
    // refills the rows and turns them on where the level has a Tip.
    for (WndItemSPRewardMono* row : rewardLst)
        if (row) SetObjActive(row->goFx, false);
}

// Gives the centre of `rect` in the local coordinates of `frame`, so that rectangles with
// different parents can be compared.
engine::Vec2 WndSeasonPass::GetWorldPointInWidget(engine::RectTransform& frame, engine::RectTransform& rect) {
    return frame.WorldToLocal(rect.WorldRect().Center());
}

void WndSeasonPass::GridRewardOnValueChanged(engine::Vec2 /*position*/) {
    WndSeasonPassMono* view = mono.TryGet();
    engine::ScrollRect* list = view ? view->scrollReward.TryGet() : nullptr;
    engine::RectTransform* frame = list ? RectOf(&list->GameObject()) : nullptr;
    if (!frame) return;
    // The frame's lower edge, measured from its centre.
    const float bottom = -frame->Size().y / 2;
    int level = 0;
    // Finds the first highlighted level that isn't fully in view yet. With a frame 600 high the
    // edge is at -300; a row centred at -280 and 100 high reaches down to -330, so it is picked.
    // Rows in view or scrolled off the top lie above the edge and are passed over.
    for (int index : lstTip) {
        WndItemSPRewardMono* row = RewardRow(index);
        engine::RectTransform* rect = row ? RectOf(&row->GameObject()) : nullptr;
        if (!rect) continue;
        const engine::Vec2 centre = GetWorldPointInWidget(*frame, *rect);
        if (centre.y - rect->Size().y / 2 < bottom) {
            level = index;
            break;
        }
    }
    // Level 0 means that no highlighted row remains below, and it hides the tip.
    RefreshRewardTip(level);
}

void WndSeasonPass::RefreshRewardTip(int level) {
    WndSeasonPassMono* view = mono.TryGet();
    if (!view) return;
    // currentTip is kept while the tip is hidden, so the same level comes back without being
    // rewritten or sliding in again.
    if (level == 0) {
        SetObjActive(view->goRewardTip, false);
        return;
    }
    SetObjActive(view->goRewardTip, true);
    // Scrolling calls this constantly; without this check the slide would restart on each call.
    if (level == currentTip) return;
    // Stored before the lookups, so a missing reward is logged once and not again at every scroll
    // step.
    currentTip = level;
    const SeasonPassData* data = Levels().Get(level);
    const RewardData* reward = data ? RewardOf(data->Reward) : nullptr;
    if (!reward) return;
    if (view->tipReward) view->tipReward->SetData(*reward, false, 0);
    SetText(view->txtRewardTip.TryGet(), kTipText, level, WndItemRewardMono::GetName(*reward));
    if (engine::GameObject* tip = view->goRewardTip.TryGet()) {
        // Starts the tip at a fixed place, so that a slide still in progress doesn't shift the new
        // one.
        tip->Transform().SetLocalPosition({0, -40, 0});
        engine::tween::LocalMove(tip->Transform(), {0, 60, 0}, kTipSeconds).SetTarget(*tip);
    }
}

void WndSeasonPass::RewardTipOnClick(engine::GameObject* /*go*/) {
    WndSeasonPassMono* view = mono.TryGet();
    engine::ScrollRect* list = view ? view->scrollReward.TryGet() : nullptr;
    // currentTip is 0 until a tip has been chosen, and then there is no row to scroll to.
    WndItemSPRewardMono* row = currentTip > 0 ? RewardRow(currentTip) : nullptr;
    engine::RectTransform* cell = row ? RectOf(&row->GameObject()) : nullptr;
    if (list && cell) MoveToItem(*list, *cell, kTipSeconds, false);
}

void WndSeasonPass::MoveToItem(engine::ScrollRect& list, engine::RectTransform& cell, float time,
                               bool toTop) {
    engine::RectTransform* frame = RectOf(&list.GameObject());
    engine::RectTransform* viewport = list.Viewport ? list.Viewport.TryGet() : frame;
    engine::RectTransform* content = list.Content.TryGet();
    if (!frame || !viewport || !content) return;
    // The distance by which the cell's centre lies off the viewport's centre, both measured in the
    // list's frame.
    engine::Vec2 offset = GetWorldPointInWidget(*frame, *viewport) - GetWorldPointInWidget(*frame, cell);
    if (toTop) offset.y -= (viewport->Size().y - cell.Size().y) / 2;
    // Scroll positions run from 0 to 1 over the part of the content that doesn't fit. With 1600 of
    // content in a viewport of 600, a cell 200 below the centre gives 200 / 1000 = 0.2 and moves
    // position 1 to 0.8.
    const engine::Vec2 range = content->Size() - viewport->Size();
    // Content exactly as large as the viewport has a range of 0, which must not be divided by.
    if (range.x != 0) offset.x /= range.x;
    if (range.y != 0) offset.y /= range.y;
    engine::Vec2 to = list.NormalizedPosition() - offset;
    // Cells near either end can't be centred; the list stops at its edge instead.
    to.x = std::clamp(to.x, 0.0f, 1.0f);
    to.y = std::clamp(to.y, 0.0f, 1.0f);
    if (time <= 0) {
        list.SetNormalizedPosition(to);
        return;
    }
    // The tween outlives this call, so its callbacks test a reference before touching the list.
    engine::Ref<engine::ScrollRect> scroll(&list);
    engine::tween::To<engine::Vec2>(
        [scroll] { return scroll ? scroll->NormalizedPosition() : engine::Vec2{}; },
        [scroll](const engine::Vec2& v) {
            if (scroll) scroll->SetNormalizedPosition(v);
        },
        to, time)
        .SetTarget(list);
}

void WndSeasonPass::PurchaseOnClick(engine::GameObject* /*go*/) { WndSeasonPassUnlock::Instance().OnOpen(); }

}  // namespace game
