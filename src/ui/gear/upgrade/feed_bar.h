#pragma once
/// What both upgrade panels show of their feed: the feed slots found in their layouts, and the
/// two-layer experience bar (the piece's own experience and, over it, where the feed takes it).
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/gear/upgrade/feed_model.h"

namespace game {

class WndAllUpgradeItem;

namespace feed_view {

/// Keeps a node named "upgradeItem…" that carries a feed slot, with its parts found, in
/// `slots`. True for such a node and for every node inside one, which the panel must not take
/// for its own parts of the same names.
bool KeepFeedSlot(std::string_view name, engine::GameObject& object,
                  std::vector<engine::Ref<WndAllUpgradeItem>>& slots);
/// An icon node of the upgrade views ("icon_Img", "icon_Img2", "upgrade_Mat_Img") is authored
/// without a picture: it gets an image that shows nothing until an icon is set.
void PrepareIcon(std::string_view name, engine::GameObject& object);
/// The live slots in order.
std::vector<FeedSlot*> SlotsOf(const std::vector<engine::Ref<WndAllUpgradeItem>>& slots);

struct FeedBar {
    engine::UiImage* current = nullptr;
    engine::UiImage* preview = nullptr;
    engine::Label* text = nullptr;
    engine::Label* levelsText = nullptr;
};
/// Shows where `prepared` experience takes the target; true when it reaches the table's end
/// (or the target stands there already).
bool ShowPreview(const FeedBar& bar, const FeedTarget& target, int prepared);
/// Shows one frame of a feed upgrade's bar.
void ShowTween(const FeedBar& bar, const feed::FeedTween& tween);

}  // namespace feed_view
}  // namespace game
