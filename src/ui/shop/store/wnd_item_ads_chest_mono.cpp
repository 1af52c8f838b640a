/*
 * Polls the saved chest counts and times once a second and turns them into what the button shows.
 * RefreshChestState passes them to shop_rules::AdsChest, then sets the two chest icons, the
 * countdown and coolSec from the answer. A press reads only that stored result, so it opens the
 * chest that is drawn, and WndAdShop does the opening. Parts must be bound before any text or
 * state is written.
 */
#include "ui/shop/store/wnd_item_ads_chest_mono.h"

#include <vector>

#include "config/text/ref_language_list.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/common/common_time.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/passives/passive_parts.h"
#include "ui/shop/store/shop_rules.h"
#include "ui/shop/store/wnd_ad_shop.h"

namespace game {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;
namespace Save = GameDataManager;

void WndItemAdsChestMono::FindParts() {
    using passive_parts::Find;
    const engine::Transform& root = Transform();
    Find(root, "goRoot", goRoot);
    Find(root, "goChestEpic", goChestEpic);
    Find(root, "goChestFree", goChestFree);
    Find(root, "goRedPoint", goRedPoint);
    Find(root, "txtChest", txtChest);
    Find(root, "txtCountDown", txtCountDown);
}

void WndItemAdsChestMono::Awake() { FindParts(); }

void WndItemAdsChestMono::Start() {
    // The layout's children exist by now.
    FindParts();
    CommonFunction::SetButtonClick(
        goRoot.TryGet(), CommonFunction::VoidDelegate::Bind<&WndItemAdsChestMono::OnRootClick>(*this));
    RefreshLocalText();
    Messenger::AddListener(MessengerEvent::RefreshLocalText,
                           Callback<>::Bind<&WndItemAdsChestMono::RefreshLocalText>(*this));
    // Set once the listener is in, so that OnDestroy removes it only if Start ran; a component
    // destroyed earlier has nothing to take off.
    listening_ = true;
    StartRoutine(Tick());
}

void WndItemAdsChestMono::OnDestroy() {
    if (!listening_) return;
    Messenger::RemoveListener(MessengerEvent::RefreshLocalText,
                              Callback<>::Bind<&WndItemAdsChestMono::RefreshLocalText>(*this));
    listening_ = false;
}

void WndItemAdsChestMono::OnRootClick(engine::GameObject* /*go*/) { ButtonOnClick(); }

engine::Routine WndItemAdsChestMono::Tick() {
    while (true) {
        RefreshChestState();
        // Must follow RefreshChestState, which has just set coolSec: at 0 the point lights, at 30
        // it stays dark.
        SetObjActive(goRedPoint, coolSec == 0);
        co_await engine::WaitRealSeconds{1.0f};
    }
}

void WndItemAdsChestMono::RefreshLocalText() { SetText(txtChest.TryGet(), kLabelText); }

void WndItemAdsChestMono::RefreshLocalTextIn(engine::GameObject& root) {
    std::vector<WndItemAdsChestMono*> buttons;
    root.GetComponentsInChildren<WndItemAdsChestMono>(buttons, true);
    for (WndItemAdsChestMono* button : buttons) {
        // A button whose Awake has not run yet has no label bound, so its parts are found first.
        if (!button->txtChest) button->FindParts();
        button->RefreshLocalText();
    }
}

void WndItemAdsChestMono::RefreshChestState() {
    const shop_rules::AdsChestState state = shop_rules::AdsChest(
        Save::EpicChestCount.Get(), Save::FreeBigChestCount.Get(), Save::FreeGoldChestCount.Get(),
        Save::FreeGoldChestMaxCount(), MgrNewMain::Now(), Save::FreeGoldChestTime.Get());
    if (state.look == shop_rules::AdsChestLook::Hidden) {
        // Leaves before the icons and coolSec are written; they keep their last values until a
        // chest is back.
        SetObjActive(goRoot, false);
        return;
    }
    // Shown again whenever a chest is there to open: the counts refill on a new day.
    SetObjActive(goRoot, true);
    const bool glory = state.look == shop_rules::AdsChestLook::Glory;
    SetObjActive(goChestEpic, glory);
    SetObjActive(goChestFree, !glory);
    coolSec = state.coolSec;
    SetText(txtCountDown, coolSec > 0 ? shop_rules::ClockText(coolSec) : std::string());
}

void WndItemAdsChestMono::ButtonOnClick() {
    // With coolSec at 45 a press only shows the waiting toast for 45 seconds and opens nothing.
    if (coolSec > 0) {
        WndNewHint::Instance().Show(RefLanguageList::Instance().GetNewLanguage(
            kWaitToast, CommonFunction::ParseSecondsToString(coolSec)));
        return;
    }
    // The icons set by the last refresh choose the chest; if neither is active, nothing is opened.
    const engine::GameObject* epic = goChestEpic.TryGet();
    const engine::GameObject* free = goChestFree.TryGet();
    if (epic && epic->ActiveSelf())
        WndAdShop::Instance().FreeEpicChestOnClick();
    else if (free && free->ActiveSelf())
        WndAdShop::Instance().FreeChestOnClick();
    // Updates icon and countdown at once instead of at the next tick; the red point follows with
    // Tick.
    RefreshChestState();
}

}  // namespace game
