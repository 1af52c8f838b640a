/*
 * Runs a feed upgrade for a panel, from filled slots to the saved result. StartFeed puts up the
 * mask and starts UpgradeTweener, which draws a frame at a time until EndFeed hands over to the
 * panel's own SaveFeed. The optional `tween_` is the state they share: it is set while a feed
 * runs, and whoever resets it first decides whether the feed is saved or dropped.
 */
#include "ui/gear/upgrade/feed_panel.h"

#include "profile/common/common_inventory.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/gear/cells/item_look.h"
#include "ui/gear/panel/wnd_relic_panel.h"
#include "ui/gear/upgrade/feed_bar.h"
#include "ui/gear/upgrade/wnd_all_upgrade_item.h"

namespace game {

bool FeedPanel::IsShown() const { return GameObject().ActiveSelf(); }

std::vector<FeedSlot*> FeedPanel::Slots() const { return feed_view::SlotsOf(upgradeItems); }

// The slot test comes first, so nodes inside a slot never reach the name matches below it.
bool FeedPanel::KeepFeedParts(std::string_view name, engine::GameObject& object) {
    if (feed_view::KeepFeedSlot(name, object, upgradeItems)) return true;
    feed_view::PrepareIcon(name, object);
    using view_binding::Keep;
    return Keep(name, object, "itemLvl", itemLvl) || Keep(name, object, "sliderText", sliderText) ||
           Keep(name, object, "sliderUpgradeText", sliderUpgradeText) ||
           Keep(name, object, "slider_Img", slider_Img) ||
           Keep(name, object, "sliderUpgrade_Img", sliderUpgrade_Img);
}

// Clearing also numbers the slots and binds their buttons, so this must run before a slot can be
// tapped.
void FeedPanel::PrepareSlots() {
    if (slotsReady_) return;
    slotsReady_ = true;
    ClearSlots();
}

void FeedPanel::ClearSlots() {
    for (int i = 0; i < static_cast<int>(upgradeItems.size()); ++i) {
        if (WndAllUpgradeItem* slot = upgradeItems[i].TryGet()) slot->ClearInfo(i);
    }
}

void FeedPanel::DropStaleSlots(const std::string& targetUniId) {
    for (int i : feed::StaleSlots(Slots(), targetUniId, feed::IsFeedable)) {
        if (WndAllUpgradeItem* slot = upgradeItems[i].TryGet()) slot->ClearInfo(i);
    }
}

void FeedPanel::ShowPreview(const FeedTarget& target, int prepared) {
    prepareExp = prepared;
    prepareExpMax = feed_view::ShowPreview(
        {slider_Img.TryGet(), sliderUpgrade_Img.TryGet(), sliderText.TryGet(), sliderUpgradeText.TryGet()},
        target, prepared);
}

void FeedPanel::StartFeed(const FeedTarget& target, int add) {
    tween_.emplace(target, add);
    WndRelicPanel::Instance().OpenMask(true);
    if (engine::UiImage* preview = sliderUpgrade_Img.TryGet()) preview->SetFillAmount(0.0f);
    CommonFunction::SetText(sliderUpgradeText, std::string());
    if (IsShown()) {
        StartRoutine(UpgradeTweener(add));
    } else {
        // A hidden panel has no bar to play, so the feed is saved right away.
        EndFeed(add);
    }
}

engine::Routine FeedPanel::UpgradeTweener(int add) {
    // `tween_` is tested again on each pass because OnDisable may have reset it during the wait.
    // EndFeed then finds it gone and saves nothing.
    while (tween_ && tween_->Step()) {
        feed_view::ShowTween({slider_Img.TryGet(), sliderUpgrade_Img.TryGet(), sliderText.TryGet(),
                              sliderUpgradeText.TryGet()},
                             *tween_);
        CommonFunction::SetText(itemLvl, LevelText(tween_->Level()));
        co_await engine::WaitEndOfFrame{};
    }
    EndFeed(add);
}

// The tween is dropped before SaveFeed, so IsUpgrading is already false while the panel saves, and
// a second call does nothing. The mask stays up until the save has returned.
void FeedPanel::EndFeed(int add) {
    if (!tween_) return;
    tween_.reset();
    SaveFeed(add);
    WndRelicPanel::Instance().OpenMask(false);
}

// Takes the pieces out of the save only; the slots still hold them afterwards until they are
// cleared.
void FeedPanel::EatFeed() {
    for (FeedSlot* slot : Slots()) {
        if (const ItemPtr item = slot->baseInfo) CommonFunction::RemoveBaseItem(*item);
    }
}

// With no feed running the mask is left alone, since this panel did not put it up.
void FeedPanel::OnDisable() {
    if (!tween_) return;
    tween_.reset();
    WndRelicPanel::Instance().OpenMask(false);
}

}  // namespace game
