#pragma once
/// What the two upgrade panels share: the feed slots, the two-layer experience bar and the
/// feed upgrade itself. A feed upgrade plays the bar first and only at its end eats the fed
/// pieces and saves what the piece took, in one step, so quitting while the bar runs loses
/// nothing and a second tap while it runs starts nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/gear/upgrade/feed_model.h"

namespace game {

class WndAllUpgradeItem;

class FeedPanel : public BaseMono {
public:
    FeedPanel() { isALLWnd = false; }

    /// The feed slots, in view order.
    std::vector<engine::Ref<WndAllUpgradeItem>> upgradeItems;
    /// The piece's experience table: entry L takes it from level L to L + 1.
    std::vector<int> upgradeExp;
    int prepareExp = 0;
    bool prepareExpMax = false;
    engine::Ref<engine::Label> itemLvl, sliderText, sliderUpgradeText;
    engine::Ref<engine::UiImage> slider_Img, sliderUpgrade_Img;

    /// The panel is shown.
    bool IsShown() const;
    /// The feed slots as the feed model sees them.
    std::vector<FeedSlot*> Slots() const;
    /// A feed upgrade's bar is running.
    bool IsUpgrading() const { return tween_.has_value(); }

protected:
    /// Keeps the feed's own parts of the view; true for them and for every node inside a feed
    /// slot, which the panel must not take for its own parts of the same names.
    bool KeepFeedParts(std::string_view name, engine::GameObject& object);
    /// Empties the slots once, at the first opening; later openings keep what they hold.
    void PrepareSlots();
    void ClearSlots();
    /// Empties the slots whose piece must not be eaten: worn, no longer owned, or the target.
    void DropStaleSlots(const std::string& targetUniId);
    /// Shows where `prepared` experience takes the target, and notes whether that is the end.
    void ShowPreview(const FeedTarget& target, int prepared);
    /// Plays the bar from `target` by `add`, then calls `SaveFeed`; at once when hidden.
    void StartFeed(const FeedTarget& target, int add);
    /// Takes the fed pieces out of the save.
    void EatFeed();
    /// The last step of a feed upgrade: eat the feed (`EatFeed`), take `add` and save.
    virtual void SaveFeed(int add) = 0;

    /// Hidden while the bar ran (the hero panel closed it, or the lobby went): nothing is eaten
    /// and the feed stays in its slots.
    void OnDisable() override;

private:
    engine::Routine UpgradeTweener(int add);
    void EndFeed(int add);

    std::optional<feed::FeedTween> tween_;
    bool slotsReady_ = false;
};

}  // namespace game
