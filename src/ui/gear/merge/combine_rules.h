#pragma once
/// The rules of the merge window, apart from its views: which owned pieces may go into the
/// merge, what a merge makes and costs, and what upgrade material comes back.
///
/// A merge takes identical unworn pieces (same table row) and makes one piece of the row a
/// fixed step further on: equipment rows go up by 16, relic rows by 100, which is where the
/// tables keep the next quality of the same piece. The new piece starts at level 1, so the
/// material that was spent on the used pieces' levels is given back.
#include <string>
#include <vector>

#include "foundation/json/json_value.h"
#include "ui/gear/gear_items.h"

namespace game::combine_rules {

/// Row steps from a used piece to the piece that a merge makes.
inline constexpr int kEquipResultStep = 16;
inline constexpr int kRelicResultStep = 100;
/// Candidates: equipment up to this quality (1..5), relics below this one (0..4).
inline constexpr int kEquipTopMergeQuality = 4;
inline constexpr int kRelicTopQuality = 4;
/// The price shown before the slots are first filled, and the price of what cannot merge.
inline constexpr int kFirstDiamondCost = 100;
inline constexpr int kNoDiamondCost = 999;

/// The row id that merging pieces like `item` makes (it may name no row).
int ResultRowId(const BaseItemInfo& item);

/// Diamonds for merging pieces like `first`, by quality from the lowest: 10, 30, 100, 300;
/// 999 for no piece or any other quality.
int DiamondCost(const BaseItemInfo* first);

/// The upgrade material that a merge of the filled slots gives back.
struct ReturnedMats {
    int mat = 0;
    /// The material item of the first filled slot's kind; 0 with no filled slot.
    int matId = 0;
};
/// Sums over the filled slots (null entries skipped) what their levels above 1 have cost.
ReturnedMats ReturnMats(const std::vector<ItemPtr>& slots);

/// Whether enough candidates (the piece itself included) can merge with `item` to fill
/// `slotCount` slots.
bool IsMergeReady(const BaseItemInfo& item, const std::vector<ItemPtr>& candidates, int slotCount);

/// The grid's candidates: every unworn owned piece of equipment (from the owned map
/// `equipData` and the worn map `worn`) whose row exists and may merge, then every unworn
/// relic of `relics` that may merge, sorted by kind (equipment first), quality, row id and
/// level, each ascending.
std::vector<ItemPtr> Candidates(const JsonPtr& equipData, const JsonPtr& worn,
                                const std::vector<RelicPtr>& relics);

/// The merge slots: which piece each holds. Slot 0 decides what may be merged; the others
/// are filled in order.
class CombineSlots {
public:
    explicit CombineSlots(int count = 0) : items_(static_cast<size_t>(count > 0 ? count : 0)) {}

    int Count() const { return static_cast<int>(items_.size()); }
    const ItemPtr& At(int index) const { return items_.at(static_cast<size_t>(index)); }
    const std::vector<ItemPtr>& Items() const { return items_; }
    /// The piece in slot 0, or null.
    const ItemPtr& First() const;

    /// Every slot holds a piece (false with no slots).
    bool IsFull() const;
    /// A slot holds the piece with this unique id.
    bool IsCheck(const std::string& uniqueId) const;

    /// Puts the piece into the first empty slot: the slot index, or -1 when it is not
    /// placed (no piece, top quality, no empty slot, already in a slot, or not mergeable with
    /// slot 0's piece).
    int Select(const ItemPtr& item);
    /// Takes the piece out: out of slot 0 every slot is emptied, out of another only that
    /// one. The slot it was found in, or -1 when no slot holds it.
    int Inverse(const ItemPtr& item);
    void Clear();

private:
    std::vector<ItemPtr> items_;
};

}  // namespace game::combine_rules
