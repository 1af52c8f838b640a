/*
 * Draws the feed's progress on a two-layer bar and finds the slot widgets that supply it.
 * KeepFeedSlot and PrepareIcon run while a layout's nodes are bound, and SlotsOf turns the kept
 * references into the plain slots the feed arithmetic works on. ShowPreview paints a feed that is
 * still being prepared and ShowTween one frame of a feed being played. Both leave out a bar image
 * that is null.
 */
#include "ui/gear/upgrade/feed_bar.h"

#include <string>

#include "ui/framework/common/common_widgets.h"
#include "ui/gear/cells/item_look.h"
#include "ui/gear/upgrade/wnd_all_upgrade_item.h"

namespace game::feed_view {
namespace {

constexpr std::string_view kSlotPrefix = "upgradeItem";
constexpr const char* kMaxText = "Max";

void Fill(engine::UiImage* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

float Ratio(int part, int whole) {
    // A step of 0 or less gives an empty bar instead of a division by zero.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

std::string Levels(int levels) { return levels > 0 ? "+" + std::to_string(levels) : std::string(); }

}  // namespace

bool KeepFeedSlot(std::string_view name, engine::GameObject& object,
                  std::vector<engine::Ref<WndAllUpgradeItem>>& slots) {
    if (name.starts_with(kSlotPrefix)) {
        if (auto* slot = object.GetComponent<WndAllUpgradeItem>()) {
            // The parts are looked up before the slot is kept, so whoever clears or fills it later
            // finds them bound.
            slot->FindParts();
            slots.emplace_back(slot);
            return true;
        }
    }
    return object.GetComponentInParent<WndAllUpgradeItem>() != nullptr;
}

void PrepareIcon(std::string_view name, engine::GameObject& object) {
    if (name != "icon_Img" && name != "icon_Img2" && name != "upgrade_Mat_Img") return;
    // A node that already has an image keeps it as it is, raycasts included.
    if (object.GetComponent<engine::UiImage>()) return;
    engine::UiImage& image = object.AddComponent<engine::UiImage>();
    image.SetRaycastTarget(false);
    image.SetEnabled(false);
}

std::vector<FeedSlot*> SlotsOf(const std::vector<engine::Ref<WndAllUpgradeItem>>& slots) {
    std::vector<FeedSlot*> out;
    for (const engine::Ref<WndAllUpgradeItem>& slot : slots) {
        if (WndAllUpgradeItem* live = slot.TryGet()) out.push_back(live);
    }
    return out;
}

// A target already at the table's end returns before the table is indexed, because its level is no
// valid entry there.
bool ShowPreview(const FeedBar& bar, const FeedTarget& target, int prepared) {
    using CommonFunction::SetText;
    if (!feed::CanGrow(target)) {
        Fill(bar.current, 1.0f);
        Fill(bar.preview, 1.0f);
        SetText(bar.levelsText, std::string());
        SetText(bar.text, kMaxText);
        return true;
    }
    const FeedPreview preview = feed::Preview(target, prepared);
    if (preview.reachesEnd) {
        Fill(bar.preview, 1.0f);
        if (preview.levels > 0) Fill(bar.current, 0.0f);
        SetText(bar.levelsText, Levels(preview.levels));
        SetText(bar.text, kMaxText);
        return true;
    }
    // The surplus counts towards the level after those paid for, so its step is read that many
    // entries further on. At level 3 with 2 levels paid, a surplus of 50 and table[5] = 200, the
    // text is "50/200", the preview layer is a quarter full and the lower layer is empty.
    const int step = target.table[target.level + preview.levels];
    Fill(bar.current, preview.levels == 0 ? Ratio(target.exp, target.table[target.level]) : 0.0f);
    Fill(bar.preview, Ratio(preview.surplus, step));
    SetText(bar.text, std::to_string(preview.surplus) + "/" + std::to_string(step));
    SetText(bar.levelsText, Levels(preview.levels));
    return false;
}

// Only the lower layer and the main text move here; the preview layer and the levels text stay as
// the caller left them.
void ShowTween(const FeedBar& bar, const feed::FeedTween& tween) {
    using CommonFunction::SetText;
    if (tween.AtEnd()) {
        Fill(bar.current, 1.0f);
        SetText(bar.text, kMaxText);
        return;
    }
    Fill(bar.current, Ratio(tween.Shown(), tween.Need()));
    SetText(bar.text, std::to_string(tween.Shown()) + "/" + std::to_string(tween.Need()));
}

}  // namespace game::feed_view
