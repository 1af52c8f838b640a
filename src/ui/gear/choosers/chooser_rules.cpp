/*
 * Filters the hero panel's item lists down to what a chooser offers and sorts the result. Each
 * function gathers the pointers it keeps into a new vector, skipping null entries, before it
 * sorts, so the comparators dereference without checks. Nothing is remembered between calls.
 */
#include "ui/gear/choosers/chooser_rules.h"

#include <algorithm>

namespace game::chooser_rules {
namespace {

// The table's quality wins over the piece's own, which counts only when there is no table row.
// `FeedItems` does not use this and compares the piece's own value.
int TableQuality(const EquipInfo& equip) { return equip.Data ? equip.Data->Quality : equip.Quality; }

template <class Ptr, class Keep>
std::vector<Ptr> Filter(const std::vector<Ptr>& from, Keep keep) {
    std::vector<Ptr> kept;
    for (const Ptr& item : from)
        if (item && keep(*item)) kept.push_back(item);
    return kept;
}

}  // namespace

std::vector<EquipPtr> SlotEquips(const std::vector<EquipPtr>& unworn) {
    // The test accepts everything, but `Filter` still drops null entries, which the comparator
    // would dereference.
    std::vector<EquipPtr> list = Filter(unworn, [](const EquipInfo&) { return true; });
    std::stable_sort(list.begin(), list.end(), [](const EquipPtr& a, const EquipPtr& b) {
        // For example, pieces with (quality, id, level) of (3, 20, 1), (4, 30, 2), (3, 10, 5) and
        // (3, 10, 8) come out as (4, 30, 2), (3, 10, 8), (3, 10, 5), (3, 20, 1).
        if (TableQuality(*a) != TableQuality(*b)) return TableQuality(*a) > TableQuality(*b);
        if (a->ItemID() != b->ItemID()) return a->ItemID() < b->ItemID();
        return a->Level > b->Level;
    });
    return list;
}

std::vector<EquipPtr> ImproveCopies(const std::vector<EquipPtr>& unworn, int equipId,
                                    std::string_view heldId) {
    std::vector<EquipPtr> list = Filter(unworn, [&](const EquipInfo& equip) {
        // A piece without table data is never a copy here, although `SlotEquips` keeps such a
        // piece.
        return equip.Data && equip.ItemID() == equipId && equip.UniID != heldId;
    });
    std::stable_sort(list.begin(), list.end(),
                     [](const EquipPtr& a, const EquipPtr& b) { return a->Level > b->Level; });
    return list;
}

std::vector<RelicPtr> SlotRelics(const std::vector<RelicPtr>& relics, RelicType type,
                                 std::string_view heldId) {
    std::vector<RelicPtr> list = Filter(relics, [&](const RelicInfo& relic) {
        return relic.Data && relic.Data->Type == type && relic.UniID != heldId;
    });
    std::stable_sort(list.begin(), list.end(),
                     [](const RelicPtr& a, const RelicPtr& b) { return a->Quality > b->Quality; });
    return list;
}

std::vector<ItemPtr> FeedItems(const std::vector<EquipPtr>& unworn, const std::vector<RelicPtr>& relics,
                               const FeedExclusions& out) {
    std::vector<ItemPtr> list;
    for (const EquipPtr& equip : unworn)
        if (equip && equip->UniID != out.heldEquip) list.push_back(equip);
    for (const RelicPtr& relic : relics)
        if (relic && relic->UniID != out.heldRelic && !out.wornRelics.contains(relic->UniID))
            list.push_back(relic);
    // Equipment was appended first and the sort is stable, so it stays ahead of relics of equal
    // quality: equipment 2, 1 and relics 1, 0 give relic 0, equipment 1, relic 1, equipment 2.
    std::stable_sort(list.begin(), list.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->Quality < b->Quality; });
    // Erasing keeps the order of the rest, so the result is the same as if slotted items had been
    // left out before the sort.
    std::erase_if(list, [&](const ItemPtr& item) { return out.slotted.contains(item->UniID); });
    return list;
}

std::vector<EquipPtr> FeedEquips(const std::vector<EquipPtr>& unworn, const FeedExclusions& out) {
    std::vector<EquipPtr> list = Filter(unworn, [&](const EquipInfo& equip) {
        return equip.UniID != out.heldEquip && !out.slotted.contains(equip.UniID);
    });
    std::stable_sort(list.begin(), list.end(), [](const EquipPtr& a, const EquipPtr& b) {
        return TableQuality(*a) < TableQuality(*b);
    });
    return list;
}

std::vector<RelicPtr> FeedRelics(const std::vector<RelicPtr>& relics, const FeedExclusions& out) {
    std::vector<RelicPtr> list = Filter(relics, [&](const RelicInfo& relic) {
        return relic.UniID != out.heldRelic && !out.wornRelics.contains(relic.UniID) &&
               !out.slotted.contains(relic.UniID);
    });
    std::stable_sort(list.begin(), list.end(),
                     [](const RelicPtr& a, const RelicPtr& b) { return a->Quality < b->Quality; });
    return list;
}

}  // namespace game::chooser_rules
