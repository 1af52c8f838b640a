/*
 * Filters and sorts the owned pieces for display, and looks a piece up in the saved maps to tell
 * whether it still exists. Equipment is built afresh from JSON records, while relics arrive as
 * ready objects; both lists end up sorted by the same comparison. Ownership is read from the save
 * at the time of the call, not from a list made earlier.
 */
#include "ui/gear/bag/bag_rules.h"

#include <algorithm>

#include "config/gear/ref_equip_list.h"
#include "foundation/core/value_parse_tool.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"

namespace game::bag_rules {

namespace {

bool IsBagKind(EquipType type) { return type == EquipType::Weapon || type == EquipType::SubWeapon; }

// A missing map, a map that is not an object and a null record all count as not owned.
bool InMap(const TextPref& pref, const std::string& id) {
    const JsonPtr map = ReadSavedJson(pref.key, pref.fallback);
    if (!map || !map->IsObject()) return false;
    const JsonPtr record = map->Get(id);
    return record && !record->IsNull();
}

}  // namespace

// Equal pieces must compare false both ways, as `std::sort` requires. Quality 4 precedes quality 3
// at any level; within one quality id 101 precedes 102, and only for the same id does level 9
// precede level 8.
bool ComesFirst(const BaseItemInfo& a, const BaseItemInfo& b) {
    if (a.Quality != b.Quality) return a.Quality > b.Quality;
    if (a.ItemID() != b.ItemID()) return a.ItemID() < b.ItemID();
    return a.Level > b.Level;
}

std::vector<EquipPtr> BagEquipment(const JsonPtr& equipMap) {
    std::vector<EquipPtr> items;
    if (!equipMap || !equipMap->IsObject()) return items;
    for (const std::string& key : equipMap->GetKeys()) {
        const JsonPtr record = equipMap->Get(key);
        if (!record || record->IsNull()) continue;
        std::unique_ptr<EquipInfo> piece = EquipInfo::Create(record);
        if (piece && IsBagKind(piece->Data->EquipType())) items.emplace_back(std::move(piece));
    }
    std::sort(items.begin(), items.end(),
              [](const EquipPtr& a, const EquipPtr& b) { return ComesFirst(*a, *b); });
    return items;
}

std::vector<RelicPtr> BagRelics(const std::vector<RelicPtr>& relics) {
    std::vector<RelicPtr> items;
    // Null entries are dropped here because the comparison below dereferences both sides.
    for (const RelicPtr& relic : relics)
        if (relic) items.push_back(relic);
    std::sort(items.begin(), items.end(),
              [](const RelicPtr& a, const RelicPtr& b) { return ComesFirst(*a, *b); });
    return items;
}

ResolveYield YieldOf(BaseItemInfo& item) {
    ResolveYield yield;
    item.GetResolveMatsNum(yield.gold, yield.mat, true);
    yield.materialId = item.MaterialId();
    return yield;
}

bool StillOwned(const BaseItemInfo& item) {
    // The key is `UniID`, since several pieces can share one `ItemID`.
    if (item.ItemType == BaseItemType::Relic) return InMap(GameDataManager::PlayerRelicBagData, item.UniID);
    return InMap(GameDataManager::PlayerEquipData, item.UniID);
}

}  // namespace game::bag_rules
