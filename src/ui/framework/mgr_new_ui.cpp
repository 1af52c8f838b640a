/*
 * Joins each row of `kLobbyWnds` to the binding its window registers, by one shared index, and
 * keeps the stack of open windows. `SetBinding` has to come before `Init`, which hands each filled
 * row its view and puts the main page at the bottom of the stack. `AddBaseWnd` and `DeleteBaseWnd`
 * then change the stack and switch the windows' scene objects on and off. `PressBack` does not
 * consult the stack: it finds the button by hit test, so it also reaches pop-ups that were never
 * pushed.
 */
#include "ui/framework/mgr_new_ui.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/back_button.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/wnd_new_mono.h"

namespace game {

namespace {
using F = WndBindForm;

// A mark outside any canvas counts as order 0.
int DrawSortOrderOf(const BackButton& mark) {
    const auto* canvas = mark.GameObject().GetComponentInParent<engine::Canvas>();
    return canvas ? canvas->DrawSortOrder() : 0;
}
}  // namespace

// A row's position is also its index in `bindings_`, so moving a row changes the bind order and
// nothing else. The names are matched as written, including case: `WndSelectLevelMono` starts with
// a capital where most view fields do not. The size is stated here and in the header, so a new row
// changes both.
const std::array<LobbyWndRow, 39> kLobbyWnds = {{
    {"WndNewMain", "wndNewMainMono", F::Object, true},
    {"WndNewSetting", "wndNewSettingMono", F::Object, true},
    {"WndNewEquip", "wndNewEquipMono", F::Object, true},
    {"WndNewEquipCombine", "wndNewEquipCombineMono", F::Object, true},
    {"WndNewEquipInfo", "wndNewEquipInfoMono", F::Object, true},
    {"WndNewConfirmation", "wndNewConfirmationMono", F::Object, true},
    {"WndNewConfirmation3", "wndNewConfirmationMono3", F::Object, true},
    {"WndNewWait", "wndNewWaitMono", F::Object, true},
    {"WndNewHint", "wndNewHintMono", F::View, true},
    {"WndAdShop", "wndAdShopMono", F::Object, true},
    {"WndChestReward", "wndChestRewardMono", F::Object, true},
    {"WndSelectLevel", "WndSelectLevelMono", F::View, true},
    {"WndPassReward", "wndPassRewardMono", F::View, true},
    {"WndCombineResult", "wndCombineResultMono", F::View, true},
    {"WndSeasonPass", "wndSeasonPassMono", F::View, true},
    {"WndSeasonPassUnlock", "wndSeasonPassUnlockMono", F::View, true},
    {"WndAddEnergy", "wndAddEnergyMono", F::View, true},
    {"WndEquipResolve", "wndEquipResolveMono", F::View, true},
    {"WndRewardInfo", "wndRewardInfoMono", F::View, true},
    {"WndTimerTask", "wndTimerTaskMono", F::View, true},
    {"WndCommonInfo", "wndCommonInfoMono", F::View, true},
    {"WndAbility", "wndAbilityMono", F::View, true},
    {"WndAbilityDetail", "wndAbilityDetailMono", F::View, false},
    {"WndPassiveDetail", "wndPassiveDetailMono", F::View, false},
    {"WndToutorial", "wndToutorialMono", F::View, true},
    {"WndReturnGame", "wndReturnGameMono", F::View, true},
    {"WndTrain", "wndTrainMono", F::View, true},
    {"WndTrainResult", "wndTrainResultMono", F::View, true},
    {"WndCurrencyExchange", "wndCurrencyExchangeMono", F::View, true},
    {"WndDailyBonus", "wndDailyBonusMono", F::View, false},
    {"WndDailyTask", "wndDailyTaskMono", F::View, true},
    {"WndRelicPanel", "wndRelicPanelMono", F::Object, true},
    {"WndBag", "wndBagMono", F::Object, true},
    {"WndVIP", "wndVIPMono", F::Object, true},
    {"WndOfflineReward", "wndOfflineRewardMono", F::Object, true},
    {"WndFastLevelReward", "WndFastLevelRewardMono", F::Object, true},
    {"WndVIPBank", "wndVIPBankMono", F::Object, true},
    {"WndAchievementDetail", "wndAchievementDetailMono", F::Object, true},
    {"WndChallenge", "WndChallengeMono", F::View, false},
}};

namespace {

constexpr std::string_view kBottomWindow = "WndNewMain";

// Compares whole names, case included: "WndNewHint" gives 8, a name outside the table gives -1.
int RowIndex(std::string_view window) {
    for (size_t i = 0; i < kLobbyWnds.size(); ++i) {
        if (kLobbyWnds[i].window == window) return static_cast<int>(i);
    }
    return -1;
}

// A window with no scene object is passed over, so stack entries need not have a view.
void Show(BaseWnd* window, bool shown) {
    if (window && window->wnd) window->wnd->SetActive(shown);
}

}  // namespace

void MgrNewUI::SetBinding(std::string_view window, WndBinding binding) {
    const int index = RowIndex(window);
    if (index < 0) {
        engine::log::Error("MgrNewUI: {} is not a lobby window of the binding table", window);
        return;
    }
    // This only stores the row, replacing an earlier binding; the window gets its view at the next
    // `Init`.
    bindings_[index] = binding;
}

const WndBinding* MgrNewUI::Binding(std::string_view window) const {
    const int index = RowIndex(window);
    // The `window` pointer doubles as the mark of a filled row. Callers use `isOpen` and `view`
    // without a test of their own, so a binding has to set those together with it.
    if (index < 0 || !bindings_[index].window) return nullptr;
    return &bindings_[index];
}

bool MgrNewUI::IsWndOpen(std::string_view window) const {
    const WndBinding* binding = Binding(window);
    return binding && binding->isOpen();
}

void MgrNewUI::Init(WndNewMono* wndMono) {
    if (!wndMono) return;
    rootView_ = engine::Ref<WndNewMono>(wndMono);
    // Lowered before the first bind, so that a repeated `Init` does not look finished while
    // windows are still being bound.
    InitDown = false;
    wndList.clear();
    for (size_t i = 0; i < kLobbyWnds.size(); ++i) {
        const WndBinding& binding = bindings_[i];
        if (!binding.window) continue;
        BaseMono* view = wndMono->View(kLobbyWnds[i].viewField);
        if (kLobbyWnds[i].form == WndBindForm::Object) {
            // A missing view is passed on as null, not skipped, so the bind step of a filled row
            // runs either way.
            binding.bindObject(view ? &view->GameObject() : nullptr);
        } else {
            binding.bindView(view);
        }
    }
    // The main page is the stack's bottom without being opened, unless the pager shows it as
    // a page (it clears the flag then).
    if (const WndBinding* main = Binding(kBottomWindow)) {
        // Has to follow the loop, which gives the window its view. With no view the stack starts
        // empty.
        BaseMono* view = main->view();
        if (view && view->isALLWnd) wndList.push_back(&main->window());
    }
    InitDown = true;
}

void MgrNewUI::Destroy() {
    InitDown = false;
    for (size_t i = 0; i < kLobbyWnds.size(); ++i) {
        // `destroy` is tested because a row may never have been filled. The stack and the root
        // view are left as they are.
        if (kLobbyWnds[i].destroyOnLeave && bindings_[i].destroy) bindings_[i].destroy();
    }
}

void MgrNewUI::AddBaseWnd(BaseWnd& _baseWnd) {
    // Counted before the push, so the loop stops short of the new entry: with two windows on the
    // stack, entries 0 and 1 are hidden. The new window is not shown here.
    const size_t below = wndList.size();
    wndList.push_back(&_baseWnd);
    for (size_t i = 0; i < below; ++i) Show(wndList[i], false);
}

void MgrNewUI::DeleteBaseWnd(BaseWnd& _baseWnd) {
    for (auto it = wndList.begin(); it != wndList.end(); ++it) {
        if (*it == &_baseWnd) {
            wndList.erase(it);
            // Erasing invalidates the iterator, so the loop must end here; one call removes one
            // entry.
            break;
        }
    }
    if (!wndList.empty()) Show(wndList.back(), true);
}

void MgrNewUI::ClearBaseWnd() { wndList.clear(); }

bool MgrNewUI::PressBack() {
    engine::World& world = engine::World::Current();
    const engine::EventSystem* events = world.Find<engine::EventSystem>();
    // Without an event system there is no hit test, so no button can be judged reachable.
    if (!events) return false;
    // The windows of both scenes, pop-ups and sub-panels too: only what is drawn on top is
    // reachable, so the hit test itself finds the top window.
    std::vector<BackButton*> marks;
    engine::SceneManager& scenes = world.Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i)
        for (const auto& root : scenes.SceneAt(i).Roots()) {
            std::vector<BackButton*> found;
            root->GetComponentsInChildren(found);
            marks.insert(marks.end(), found.begin(), found.end());
        }
    // A panel over part of its window can leave the window's own close uncovered, so more than
    // one mark may be reachable: the one drawn last is on top. Canvases draw in their sort
    // order, and each one in the order of its tree.
    std::reverse(marks.begin(), marks.end());
    // The sort must be stable to keep the reversed tree order among equal canvases: marks found
    // with orders 0, 5, 0 are tried as second, third, first.
    std::stable_sort(marks.begin(), marks.end(), [](const BackButton* a, const BackButton* b) {
        return DrawSortOrderOf(*a) > DrawSortOrderOf(*b);
    });
    for (BackButton* mark : marks) {
        if (!mark->IsActiveAndEnabled()) continue;
        const auto* rect = mark->GameObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const engine::Rect area = rect->WorldRect();
        const engine::Vec2 middle{area.x + area.width / 2, area.y + area.height / 2};
        // The click handler found from the hit must be the mark's own object. Anything drawn over
        // its middle leads to another object or to null, and the mark is passed over.
        engine::GameObject* reached =
            engine::FindHandler<engine::PointerClickHandler>(events->Raycast(middle));
        if (reached != &mark->GameObject()) continue;
        // Delivered as a tap delivers it, to whatever handlers the window put on its button.
        engine::PointerEventData tap;
        tap.position = tap.pressPosition = middle;
        engine::ExecuteOn<engine::PointerClickHandler>(
            reached, [&tap](engine::PointerClickHandler& handler) { handler.OnPointerClick(tap); });
        // One press per call. The handler may have closed windows, so the remaining pointers in
        // `marks` are not used after it.
        return true;
    }
    return false;
}

}  // namespace game
