/*
 * Works out what a feed is worth, which pieces go into which slots and how the experience bar
 * moves, without touching a widget. Candidates feeds its ordered list to FastPut, which asks
 * Preview after each piece whether the table's end is reached. StaleSlots checks the slots again
 * through a test such as IsFeedable. FeedTween then splits the same gain into frames, keeping its
 * own copy of the target.
 */
#include "ui/gear/upgrade/feed_model.h"

#include <algorithm>
#include <utility>

#include "profile/common/common_inventory.h"
#include "profile/common/common_upgrade.h"
#include "profile/items/equip_info.h"
#include "profile/items/relic_info.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"

namespace game::feed {

// The runtime type picks the rule, so an item that is neither equipment nor a relic is worth 0.
int FeedValue(const BaseItemInfo& item) {
    if (const auto* equip = dynamic_cast<const EquipInfo*>(&item))
        return CommonFunction::GetEquipEatExp(*equip);
    if (const auto* relic = dynamic_cast<const RelicInfo*>(&item))
        return CommonFunction::GetRelicEatExp(*relic);
    return 0;
}

void Put(FeedSlot& slot, const ItemPtr& item) {
    slot.baseInfo = item;
    if (item && (AsEquip(item) || AsRelic(item))) slot.upNumInt = FeedValue(*item);
}

void Empty(FeedSlot& slot) {
    slot.baseInfo = nullptr;
    slot.upNumInt = 0;
}

int SlotsValue(const std::vector<FeedSlot*>& slots) {
    int sum = 0;
    for (const FeedSlot* slot : slots) {
        // The piece decides, not the number: a value without a piece adds nothing.
        if (slot && slot->baseInfo) sum += slot->upNumInt;
    }
    return sum;
}

bool AnyFilled(const std::vector<FeedSlot*>& slots) {
    return std::any_of(slots.begin(), slots.end(), [](const FeedSlot* s) { return s && s->baseInfo; });
}

bool Holds(const std::vector<FeedSlot*>& slots, const std::string& uniId) {
    return std::any_of(slots.begin(), slots.end(),
                       [&](const FeedSlot* s) { return s && s->baseInfo && s->baseInfo->UniID == uniId; });
}

// The piece's own experience is added to the feed first, and PrepareUpdate fills in the levels and
// the surplus.
FeedPreview Preview(const FeedTarget& target, int add) {
    FeedPreview preview;
    preview.reachesEnd = CommonFunction::PrepareUpdate(target.table, target.level, target.exp + add,
                                                       preview.levels, preview.surplus);
    return preview;
}

// A table of 4 entries ends at index 3, so level 3 can still grow and level 4 cannot.
bool CanGrow(const FeedTarget& target) { return target.level < static_cast<int>(target.table.size()); }

std::vector<ItemPtr> Candidates(const std::vector<RelicPtr>& relics,
                                const std::function<bool(const RelicInfo&)>& worn,
                                const std::vector<EquipPtr>& equips, const std::string& targetUniId,
                                const std::vector<FeedSlot*>& slots) {
    std::vector<ItemPtr> list;
    for (const RelicPtr& relic : relics) {
        if (relic && relic->UniID != targetUniId && !(worn && worn(*relic))) list.push_back(relic);
    }
    for (const EquipPtr& equip : equips) {
        if (equip && equip->UniID != targetUniId) list.push_back(equip);
    }
    // The sort must be stable: it keeps relics ahead of equipment within one quality, as they were
    // pushed.
    std::stable_sort(list.begin(), list.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->Quality < b->Quality; });
    std::erase_if(list, [&](const ItemPtr& item) { return Holds(slots, item->UniID); });
    return list;
}

// Only plans the filling: the slots are left unchanged and the caller carries out the placements.
// What the slots already hold is summed once in `base`, and the newly placed pieces are added on
// top in `sum`.
std::vector<Placement> FastPut(const std::vector<FeedSlot*>& slots, const std::vector<ItemPtr>& candidates,
                               const FeedTarget& target, int extra) {
    std::vector<Placement> placed;
    const int base = SlotsValue(slots) + extra;
    int sum = 0;
    size_t next = 0;
    for (int i = 0; i < static_cast<int>(slots.size()) && next < candidates.size(); ++i) {
        // A filled slot is passed over without using up a candidate.
        if (!slots[i] || slots[i]->baseInfo) continue;
        const ItemPtr& item = candidates[next++];
        placed.push_back({i, item});
        sum += FeedValue(*item);
        // The test follows the placing, so the piece that crosses the end is still included. With
        // 100 missing and pieces worth 60 each, two are placed and the third stays out.
        if (Preview(target, base + sum).reachesEnd) break;
    }
    return placed;
}

// Reads the saved bag afresh instead of relying on the item object, which may outlive its record.
// A missing or null record counts as no longer owned.
bool IsFeedable(const BaseItemInfo& item) {
    namespace GDM = GameDataManager;
    const bool relic = item.ItemType == BaseItemType::Relic;
    const JsonPtr owned = relic ? ReadSavedJson(GDM::PlayerRelicBagData.key, GDM::PlayerRelicBagData.fallback)
                                : ReadSavedJson(GDM::PlayerEquipData.key, GDM::PlayerEquipData.fallback);
    const JsonPtr record = owned && owned->IsObject() ? owned->Get(item.UniID) : nullptr;
    if (!record || record->IsNull()) return false;
    return relic ? !CommonFunction::HasRelicEquiped(item.UniID) : !CommonFunction::HasEquiped(item.UniID);
}

std::vector<int> StaleSlots(const std::vector<FeedSlot*>& slots, const std::string& targetUniId,
                            const std::function<bool(const BaseItemInfo&)>& usable) {
    std::vector<int> stale;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const FeedSlot* slot = slots[i];
        if (!slot || !slot->baseInfo) continue;
        // Without a `usable` test only the target itself is stale.
        if (slot->baseInfo->UniID == targetUniId || (usable && !usable(*slot->baseInfo))) stale.push_back(i);
    }
    return stale;
}

// `target_` is declared before `shown_`, so it is initialised first and `shown_` reads the
// experience already moved into it. A target at the end starts out done, and Step then returns
// false at once.
FeedTween::FeedTween(FeedTarget target, int add)
    : target_(std::move(target)), add_(std::max(add, 0)), shown_(target_.exp) {
    if (AtEnd()) done_ = add_;
}

int FeedTween::Need() const { return AtEnd() ? 0 : target_.table[Level()]; }

bool FeedTween::Step() {
    if (Done()) return false;
    const int need = Need();
    // Steps below 20 experience would never move the bar.
    const int step = std::max(need / 20, 1);
    // The last frame adds only what is left. With a step of 20 and 50 to add, the frames add 20,
    // 20 and 10.
    const int rest = add_ - done_;
    shown_ += std::min(rest, step);
    done_ = rest < step ? add_ : done_ + step;
    if (shown_ >= need) {
        // The excess carries over: 390 of 400 plus 20 makes 410, which shows as 10 in the next
        // level.
        shown_ -= need;
        ++levels_;
    }
    // Experience beyond the last level is not played: the walk is marked done, and Need would be 0
    // from here on.
    if (AtEnd()) {
        done_ = add_;
        shown_ = 0;
    }
    return true;
}

}  // namespace game::feed
