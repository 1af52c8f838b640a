/*
 * Runs the reward popup: binds its view's nodes, turns a '|'-separated list of reward ids into
 * cells, and passes a claim back to the opener through a callback. The claim popups fill the cells
 * first, then overwrite captions and switch buttons, store the callbacks and open last; the order
 * matters because a fill rewrites the cells' texts. `lstReward` and `used_` carry the result of
 * the fill to the later steps. Both claim buttons end in `RecvReward`, which closes the popup
 * before the callback gets its multiple: 1 from the plain button, 2 after the video.
 */
#include "ui/framework/rewards/wnd_reward_info.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "foundation/core/value_parse_tool.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/rewards/reward_links.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetCloseClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;

namespace {

constexpr std::string_view kCellName = "wndItemReward";
// Caption of the plain claim button, and in the extra popup also that of the video button, where
// the plain one is hidden.
constexpr int kRecvText = 1016;
constexpr int kDoubleText = 1019;
constexpr int kRewardsTitle = 2118;
constexpr int kExtraTitle = 2179;
constexpr int kExtraLeftText = 2009;

template <class T>
T* Get(const engine::Ref<T>& ref) {
    return ref.TryGet();
}

}  // namespace

void WndRewardInfoMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // Cell nodes return before the chain below. The field is set on the exact name alone, so a
    // numbered sibling gets a cell view without replacing the template whose parent `FillRewards`
    // uses.
    if (name.starts_with(kCellName)) {
        WndItemRewardMono& cell = WndItemRewardMono::AttachTo(object);
        if (name == kCellName) wndItemReward = engine::Ref<WndItemRewardMono>(cell);
        return;
    }
    Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "btnClose", btnClose) ||
        Keep(name, object, "objCloseBg", objCloseBg) || Keep(name, object, "txtTip", txtTip) ||
        Keep(name, object, "goBtn", goBtn) || Keep(name, object, "btnAdRecv", btnAdRecv) ||
        Keep(name, object, "txtAdRecv", txtAdRecv) || Keep(name, object, "btnRecv", btnRecv) ||
        Keep(name, object, "txtRecv", txtRecv) || Keep(name, object, "goSpace", goSpace);
}

void WndRewardInfo::OnInit(WndRewardInfoMono* _T2) {
    BaseWndSingleton::OnInit(_T2);
    // The list holds plain pointers to cells, so those of an earlier view must not outlive it
    // here. `used_` is reset along with it because the caption loops index `lstReward` up to
    // `used_`.
    lstReward.clear();
    used_ = 0;
    if (!mono) return;
    SetCloseClick(Get(mono->btnClose), Get(mono->objCloseBg),
                  VoidDelegate::Bind<&WndRewardInfo::OnClickClose>(*this));
    SetButtonClick(Get(mono->btnAdRecv), VoidDelegate::Bind<&WndRewardInfo::OnClickAdRecv>(*this));
    SetButtonClick(Get(mono->btnRecv), VoidDelegate::Bind<&WndRewardInfo::OnClickRecv>(*this));
}

void WndRewardInfo::OnOpen() {
    BaseWndSingleton::OnOpen();
    if (!mono) return;
    // The show methods call this last, so the rebuild works on cells and captions that are already
    // set.
    engine::UiSystem::Current().RebuildNow();
    SetText(Get(mono->txtRecv), kRecvText);
}

void WndRewardInfo::OnClose() {
    BaseWndSingleton::OnClose();
    // The callback is moved out and the field emptied before the call: a second close finds
    // nothing to run, and a callback that shows the popup again can store a new `cbOnClose`
    // without losing it. `callback` is left alone, since `RecvReward` still needs it after
    // closing.
    Callback<> onClose = std::move(cbOnClose);
    cbOnClose = {};
    if (onClose) onClose();
}

void WndRewardInfo::FillRewards(std::string_view reward, float multiple) {
    if (!mono || !mono->wndItemReward) return;
    engine::Transform* parent = mono->wndItemReward->Transform().Parent();
    if (!parent) return;
    const std::vector<int> ids = ValueParseTool::ToInts(reward, '|');
    for (size_t i = 0; i < ids.size(); ++i) {
        WndItemRewardMono* cell = CommonFunction::GetNewItem(lstReward, static_cast<int>(i), *parent);
        if (!cell) return;
        const RewardData* row = RefRewardList::Instance().Get(ids[i]);
        // An id without a row keeps its place as a hidden cell and still counts in `used_`: for
        // three ids with the second unknown, cells 0 and 2 show and `used_` is 3.
        if (!row) {
            cell->GameObject().SetActive(false);
            continue;
        }
        // Must come before the multiple is applied, as it sets the amount that `Num()` returns.
        // The product is rounded down and changes the label alone: an amount of 5 at 1.5 gives
        // 7.5, shown as "x7", while `Num()` stays 5.
        cell->SetData(*row, true, 0);
        // Counts of one stay as they are.
        if (multiple != 1 && cell->Num() > 1)
            SetText(Get(cell->txtNum),
                    "x" + std::to_string(static_cast<int64_t>(std::floor(cell->Num() * multiple))));
        cell->GameObject().SetActive(true);
    }
    used_ = static_cast<int>(ids.size());
    // Cells beyond this list stay in `lstReward` for reuse and are just switched off: after a fill
    // of 4, a fill of 2 hides cells 2 and 3.
    for (size_t i = ids.size(); i < lstReward.size(); ++i) lstReward[i]->GameObject().SetActive(false);
}

// The two groups are exact opposites, so one shows at a time. Callers check `mono` first; it is
// not checked here.
void WndRewardInfo::ShowButtons(bool claim) {
    SetObjActive(Get(mono->goBtn), claim);
    SetObjActive(Get(mono->goSpace), !claim);
}

void WndRewardInfo::Show(int rewardId, int tip) {
    FillRewards(std::to_string(rewardId), 1);
    if (mono) {
        WndItemRewardMono* first = Get(mono->wndItemReward);
        engine::Label* name = first ? Get(first->txtName) : nullptr;
        // The title takes the name that the fill has just written, so it has to be read before the
        // next line blanks it in the cell.
        SetText(Get(mono->txtTitle), name ? name->Text() : std::string());
        SetText(name, "");
        SetText(Get(mono->txtTip), tip);
        ShowButtons(false);
    }
    OnOpen();
}

void WndRewardInfo::Show(const RewardData& /*reward*/) {
    if (mono) {
        WndItemRewardMono* first = Get(mono->wndItemReward);
        engine::Label* name = first ? Get(first->txtName) : nullptr;
        SetText(Get(mono->txtTitle), name ? name->Text() : std::string());
        SetText(name, "");
        SetText(Get(mono->txtTip), "");
        SetObjActive(Get(mono->btnRecv), false);
        SetObjActive(Get(mono->goSpace), true);
    }
    OnOpen();
}

void WndRewardInfo::SetData(const RewardData& /*data*/, float /*multiple*/) {}

void WndRewardInfo::ShowTimerTaskReward(std::string_view reward, float multiple, Callback<float> cb) {
    FillRewards(reward, multiple);
    if (mono) {
        SetText(Get(mono->txtTip), "");
        SetText(Get(mono->txtTitle), kRewardsTitle);
        // Runs after the fill, which may have written descriptions, and stops at `used_` so that
        // it touches the cells of this fill and no spare ones.
        for (int i = 0; i < used_; ++i) SetText(Get(lstReward[i]->txtDesc), "");
        ShowButtons(true);
        SetText(Get(mono->txtAdRecv), kDoubleText);
        // Set explicitly because the view is reused and `ShowExtraReward` switches this button
        // off.
        SetObjActive(Get(mono->btnRecv), true);
    }
    callback = std::move(cb);
    OnOpen();
}

void WndRewardInfo::ShowExtraReward(std::string_view reward, float multiple, Callback<float> cb,
                                    Callback<> cb2) {
    FillRewards(reward, multiple);
    if (mono) {
        TimedTaskCounts* tasks = RewardLinks::Current().timedTasks.Get();
        SetText(Get(mono->txtTip), kExtraLeftText, tasks ? tasks->ExtraRewardCount() : 0);
        SetText(Get(mono->txtTitle), kExtraTitle);
        for (int i = 0; i < used_; ++i) {
            SetText(Get(lstReward[i]->txtName), "");
            SetText(Get(lstReward[i]->txtDesc), "");
        }
        ShowButtons(true);
        SetText(Get(mono->txtAdRecv), kRecvText);
        SetObjActive(Get(mono->btnRecv), false);
    }
    callback = std::move(cb);
    cbOnClose = std::move(cb2);
    OnOpen();
}

void WndRewardInfo::RecvReward(float multiple) {
    OnClose();
    // Taken out of the field before it runs, so a claim happens once, and a claim that opens the
    // popup again keeps the callback it stores.
    Callback<float> claim = std::move(callback);
    callback = {};
    if (claim) claim(multiple);
}

void WndRewardInfo::OnClickClose(engine::GameObject*) { OnClose(); }

void WndRewardInfo::OnClickRecv(engine::GameObject*) { RecvReward(1); }

void WndRewardInfo::OnClickAdRecv(engine::GameObject*) {
    // Nothing is claimed or closed here: the claim waits for `OnVideoWatched`. Without a linked
    // video service the press does nothing and the popup stays open.
    if (RewardVideo* video = RewardLinks::Current().video.Get())
        video->ShowRewardVideo(Ads_TimerTask_DoubleReward,
                               Callback<>::Bind<&WndRewardInfo::OnVideoWatched>(*this), Callback<>());
}

void WndRewardInfo::OnVideoWatched() {
    constexpr float kDoubled = 2;
    RecvReward(kDoubled);
}

}  // namespace game
