#pragma once
/// What the bag and the dismantle dialog decide, apart from their views: which owned pieces the
/// bag lists and in what order, what a piece gives back when it is dismantled, and whether it is
/// still there to be dismantled.
#include <string>
#include <vector>

#include "foundation/json/json_value.h"
#include "ui/gear/gear_items.h"

namespace game::bag_rules {

/// The bag's order: higher quality first, then the lower table id, then the higher level. Pieces
/// equal in all three have no fixed order.
bool ComesFirst(const BaseItemInfo& a, const BaseItemInfo& b);

/// The weapons and sub-weapons of the owned-equipment map (worn ones too), in the bag's order.
/// Records without a table row and pieces of other kinds are left out.
std::vector<EquipPtr> BagEquipment(const JsonPtr& equipMap);
/// A copy of the relics in the bag's order.
std::vector<RelicPtr> BagRelics(const std::vector<RelicPtr>& relics);

/// What dismantling a piece gives back once: `mat` of the item `materialId`. `gold` is worked
/// out alongside and paid by nobody.
struct ResolveYield {
    int materialId = 0;
    int mat = 0;
    int gold = 0;
};
ResolveYield YieldOf(BaseItemInfo& item);

/// Whether the piece is still in its bag map (equipment or relics), so that dismantling it can
/// pay. A piece dismantled once is gone, and a second press finds nothing to pay for.
bool StillOwned(const BaseItemInfo& item);

}  // namespace game::bag_rules
