/*
 * Works out merges from item data alone. `Candidates` builds the sorted list, `CombineSlots` holds
 * the pieces picked from it, and the free functions, which keep no state, derive the result row,
 * price and returned material from those pieces. Slots hold shared pointers, so a placed piece
 * outlives a rebuilt list. Pieces are matched by unique id, since `Candidates` makes new equipment
 * objects on every call.
 */
#include "ui/gear/merge/combine_rules.h"

#include <algorithm>
#include <array>

#include "config/gear/ref_equip_list.h"
#include "foundation/core/value_parse_tool.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"

namespace game::combine_rules {

namespace {

constexpr std::array<int, 4> kDiamondCostByStep = {10, 30, 100, 300};

// A missing worn map, or one that is no object, counts as nothing worn.
bool IsWorn(const JsonPtr& worn, const std::string& uniqueId) {
    return worn && worn->IsObject() && worn->IsGetValue(uniqueId);
}

// Reads both pieces unchecked, so the list must hold no null. Pieces equal in all four keys may
// land in either order, as `std::sort` is not stable.
bool ComesFirst(const ItemPtr& a, const ItemPtr& b) {
    if (a->ItemType != b->ItemType) return a->ItemType < b->ItemType;
    if (a->Quality != b->Quality) return a->Quality < b->Quality;
    if (a->ItemID() != b->ItemID()) return a->ItemID() < b->ItemID();
    return a->Level < b->Level;
}

}  // namespace

// Equipment row 1005 gives 1021, relic row 1005 gives 1105. The table is not consulted.
int ResultRowId(const BaseItemInfo& item) {
    const int step = item.ItemType == BaseItemType::Relic ? kRelicResultStep : kEquipResultStep;
    return item.ItemID() + step;
}

// Equipment of quality 1 has step 0 and costs 10, quality 4 has step 3 and costs 300, and quality
// 5 has step 4, past the list, so 999. A relic of quality 0 already has step 0.
int DiamondCost(const BaseItemInfo* first) {
    if (!first) return kNoDiamondCost;
    // Both scales start the price list at their lowest quality.
    const int step = first->ItemType == BaseItemType::Relic ? first->Quality : first->Quality - 1;
    if (step < 0 || step >= static_cast<int>(kDiamondCostByStep.size())) return kNoDiamondCost;
    return kDiamondCostByStep[static_cast<size_t>(step)];
}

ReturnedMats ReturnMats(const std::vector<ItemPtr>& slots) {
    ReturnedMats back;
    for (const ItemPtr& item : slots) {
        if (!item) continue;
        int gold = 0;
        // The gold amount is discarded: a merge hands back material only.
        item->GetResolveMatsNum(gold, back.mat, false);
        if (back.matId == 0) back.matId = item->MaterialId();
    }
    return back;
}

// With three slots, three matching candidates are enough and two are not. The piece counts itself
// because it stands in the list too.
bool IsMergeReady(const BaseItemInfo& item, const std::vector<ItemPtr>& candidates, int slotCount) {
    const auto mates = std::count_if(candidates.begin(), candidates.end(),
                                     [&](const ItemPtr& other) { return other && item.CanCombine(*other); });
    return mates >= slotCount;
}

std::vector<ItemPtr> Candidates(const JsonPtr& equipData, const JsonPtr& worn,
                                const std::vector<RelicPtr>& relics) {
    std::vector<ItemPtr> list;
    if (equipData && equipData->IsObject()) {
        for (const std::string& key : equipData->GetKeys()) {
            const JsonPtr entry = equipData->Get(key);
            if (!entry || !entry->IsObject()) continue;
            const std::string id = JsonUtilityPlus::GetString(entry, "Id");
            if (IsWorn(worn, id)) continue;
            std::unique_ptr<EquipInfo> equip = EquipInfo::Create(entry);
            // `Data` is read without a test, which relies on `Create` giving no piece when the row
            // is missing.
            if (equip && equip->Data->Quality <= kEquipTopMergeQuality) list.emplace_back(std::move(equip));
        }
    }
    for (const RelicPtr& relic : relics) {
        // Quality 4 is the top for relics but one below the top for equipment, hence `>=` here and
        // `<=` above.
        if (!relic || relic->Quality >= kRelicTopQuality) continue;
        if (CommonFunction::HasRelicEquiped(relic->UniID)) continue;
        list.push_back(relic);
    }
    std::sort(list.begin(), list.end(), ComesFirst);
    return list;
}

// The static null lets an empty slot list still return a reference.
const ItemPtr& CombineSlots::First() const {
    static const ItemPtr kNone;
    return items_.empty() ? kNone : items_.front();
}

bool CombineSlots::IsFull() const {
    return !items_.empty() &&
           std::all_of(items_.begin(), items_.end(), [](const ItemPtr& item) { return !!item; });
}

bool CombineSlots::IsCheck(const std::string& uniqueId) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const ItemPtr& item) { return item && item->UniID == uniqueId; });
}

int CombineSlots::Select(const ItemPtr& item) {
    if (!item || item->Quality > kEquipTopMergeQuality) return -1;
    // The grid locks what cannot join slot 0 and turns a tap on a placed piece into a release;
    // holding to that here keeps a merge from ever taking a piece twice or a foreign piece.
    if (IsCheck(item->UniID)) return -1;
    if (const ItemPtr& first = First(); first && !first->CanCombine(*item)) return -1;
    // The search starts at slot 0, so a gap is filled first: with slots 0 and 2 taken, the next
    // piece goes to 1.
    const auto empty = std::find(items_.begin(), items_.end(), nullptr);
    if (empty == items_.end()) return -1;
    *empty = item;
    return static_cast<int>(empty - items_.begin());
}

// A return of 0 tells the caller that all slots were emptied, not just one.
int CombineSlots::Inverse(const ItemPtr& item) {
    if (!item) return -1;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i] || items_[i]->UniID != item->UniID) continue;
        // Slot 0 decides what may join, so without it none of the others stays.
        if (i == 0)
            Clear();
        else
            items_[i].reset();
        return static_cast<int>(i);
    }
    return -1;
}

// The slots are emptied but not removed, so `Count` stays the same.
void CombineSlots::Clear() {
    for (ItemPtr& item : items_) item.reset();
}

}  // namespace game::combine_rules
