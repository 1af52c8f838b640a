#pragma once
/// The feed of both upgrade panels: the slots that hold owned pieces to be eaten by the
/// panel's piece, what each is worth in experience, where the feed takes the piece on its
/// experience table, the quick fill, the check that empties slots gone stale, and the walk of
/// the experience bar while a feed upgrade plays.
///
/// A slot keeps its piece between openings of a panel, so by the time a feed upgrade starts
/// that piece may have been put on, merged, dismantled or opened as the panel's own piece:
/// `StaleSlots` finds those before anything is eaten.
#include <functional>
#include <string>
#include <vector>

#include "ui/gear/gear_items.h"

namespace game {

/// What one feed slot holds; the slot cells of both panels are these.
struct FeedSlot {
    /// The piece in the slot, or null.
    ItemPtr baseInfo;
    /// Its feed value in experience; 0 when empty.
    int upNumInt = 0;
    /// The slot's position in its panel's list, set when the slot is emptied.
    int itemIndex = 0;
};

/// A piece's place on its experience table: entry L takes it from level L to L + 1.
struct FeedTarget {
    std::vector<int> table;
    int level = 1;
    int exp = 0;
};

/// Where prepared experience takes the piece.
struct FeedPreview {
    /// Levels paid for.
    int levels = 0;
    /// Experience left towards the level after those; 0 at the table's end.
    int surplus = 0;
    /// The feed reaches the table's end.
    bool reachesEnd = false;
};

namespace feed {

/// Experience that a generic material "9001" counts for.
inline constexpr int kMaterialExp = 500;
inline constexpr const char* kMaterialId = "9001";

/// The experience `item` gives when fed (equipment and relics by their own rules).
int FeedValue(const BaseItemInfo& item);
/// The slot takes `item` and its value; a piece of neither kind keeps the old value.
void Put(FeedSlot& slot, const ItemPtr& item);
/// The slot holds nothing and is worth nothing.
void Empty(FeedSlot& slot);

/// The sum of the slots' values (an empty slot counts 0).
int SlotsValue(const std::vector<FeedSlot*>& slots);
bool AnyFilled(const std::vector<FeedSlot*>& slots);
/// Whether a slot holds the piece of unique id `uniId`.
bool Holds(const std::vector<FeedSlot*>& slots, const std::string& uniId);

/// What `add` more experience does to the target.
FeedPreview Preview(const FeedTarget& target, int add);
/// Whether the target is below its table's end.
bool CanGrow(const FeedTarget& target);

/// The pieces that may be fed to the target, in the order the quick fill takes them: the
/// relics that are not worn, then the equipment, lowest quality first (equal qualities keep
/// that order), without the target itself and without what a slot already holds.
std::vector<ItemPtr> Candidates(const std::vector<RelicPtr>& relics,
                                const std::function<bool(const RelicInfo&)>& worn,
                                const std::vector<EquipPtr>& equips, const std::string& targetUniId,
                                const std::vector<FeedSlot*>& slots);

struct Placement {
    int slot = 0;
    ItemPtr item;
};
/// The quick fill: the empty slots in order take the candidates in order, until what the slots
/// hold, `extra` experience and the target's own reach the table's end.
std::vector<Placement> FastPut(const std::vector<FeedSlot*>& slots, const std::vector<ItemPtr>& candidates,
                               const FeedTarget& target, int extra);

/// Whether the save still owns `item` and does not wear it.
bool IsFeedable(const BaseItemInfo& item);

/// The positions of the slots whose piece must not be eaten: the target itself, or one that
/// `usable` refuses (worn, or no longer owned).
std::vector<int> StaleSlots(const std::vector<FeedSlot*>& slots, const std::string& targetUniId,
                            const std::function<bool(const BaseItemInfo&)>& usable);

/// The experience bar of a feed upgrade, one frame at a time: it fills by at most a twentieth
/// of the current level's step per frame and rolls over into the next level.
class FeedTween {
public:
    FeedTween(FeedTarget target, int add);

    /// Advances one frame; false (and nothing changes) once all is shown.
    bool Step();
    bool Done() const { return done_ >= add_; }
    /// The level shown.
    int Level() const { return target_.level + levels_; }
    /// The experience shown inside that level.
    int Shown() const { return shown_; }
    /// That level's step; 0 at the table's end.
    int Need() const;
    bool AtEnd() const { return Level() >= static_cast<int>(target_.table.size()); }

private:
    FeedTarget target_;
    int add_ = 0;
    int done_ = 0;
    int shown_ = 0;
    int levels_ = 0;
};

}  // namespace feed
}  // namespace game
