#pragma once
/// What the choosers list and in which order, apart from the views that show it.
///
/// Inputs are the hero panel's lists (unworn weapons and sub-weapons; every owned relic) and
/// the ids to leave out; outputs are new lists, so the caller's lists stay as they were. Sorts
/// are stable: pieces equal in every key keep the order of the input lists.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/gear/ref_relic_list.h"
#include "ui/gear/gear_items.h"

namespace game::chooser_rules {

/// Unique ids, for the pieces that a list leaves out.
using IdSet = std::set<std::string, std::less<>>;

/// The slot chooser: every unworn weapon and sub-weapon, whatever the slot's kind; higher table
/// quality first, then lower table id, then higher level.
std::vector<EquipPtr> SlotEquips(const std::vector<EquipPtr>& unworn);

/// The improve entry: the unworn copies of table row `equipId` other than `heldId`, higher level
/// first.
std::vector<EquipPtr> ImproveCopies(const std::vector<EquipPtr>& unworn, int equipId,
                                    std::string_view heldId);

/// The relic chooser: the relics of one kind other than `heldId`, worn ones included, higher
/// quality first.
std::vector<RelicPtr> SlotRelics(const std::vector<RelicPtr>& relics, RelicType type,
                                 std::string_view heldId);

/// What may be fed to the piece of an upgrade panel.
struct FeedExclusions {
    /// The piece that the panel upgrades (an equipment or a relic id), or "".
    std::string heldEquip;
    std::string heldRelic;
    /// Relics worn by the hero.
    IdSet wornRelics;
    /// Items already in one of the panel's feed slots.
    IdSet slotted;
};

/// The combined feed chooser: equipment, then relics, lowest quality first. Qualities are
/// compared as the pieces hold them, so a relic of quality 1 sorts with equipment of quality 1.
std::vector<ItemPtr> FeedItems(const std::vector<EquipPtr>& unworn, const std::vector<RelicPtr>& relics,
                               const FeedExclusions& out);
/// The equipment feed chooser: lowest table quality first.
std::vector<EquipPtr> FeedEquips(const std::vector<EquipPtr>& unworn, const FeedExclusions& out);
/// The relic feed chooser: lowest quality first.
std::vector<RelicPtr> FeedRelics(const std::vector<RelicPtr>& relics, const FeedExclusions& out);

}  // namespace game::chooser_rules
