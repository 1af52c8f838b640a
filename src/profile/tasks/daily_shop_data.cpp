/*
 * Draws the shop's daily offers from the equipment and relic tables and keeps them with the time
 * of the draw. Loading leads to `IsTimeOut`, which stamps the time, restores the redraw count and
 * calls `Refresh`; `Refresh` replaces the offers and saves the whole record. A direct call of
 * `Refresh` changes neither `Timespan` nor `Count`.
 */
#include "profile/tasks/daily_shop_data.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "foundation/core/random_tool.h"
#include "profile/common/common_time.h"
#include "profile/save/version_data_manager.h"
#include "profile/tasks/task_record_io.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 6> kLeftOutKinds = {"Material", "Item",     "Armor",
                                                           "Ring",     "Necklace", "Bracelet"};

/// Takes a random entry out of `pool`.
template <class T>
T* TakeRandom(std::vector<T*>& pool) {
    // The upper bound is exclusive, so the pool must hold at least one row. Erasing the pointer
    // keeps a row from being offered twice in one draw and leaves the table itself alone.
    const int index = RandomTool::Range(0, static_cast<int>(pool.size()));
    T* row = pool[index];
    pool.erase(pool.begin() + index);
    return row;
}

constexpr std::array<float, 4> kDiscounts = {0.95f, 0.90f, 0.85f, 0.80f};

/// 1 − 0.05 × k for k from 1 to 4.
float RandomDiscount() { return kDiscounts[RandomTool::Range(1, 5) - 1]; }

}  // namespace

void DailyShopData::OnLoad() { IsTimeOut(CommonFunction::NowUnixSeconds()); }

bool DailyShopData::IsTimeOut(int64_t now) {
    if (!VersionDataManager::NewVersionMiniShopRefresh() && CommonFunction::GetDays(now, Timespan) <= 0)
        return false;
    // The time and the count are set before `Refresh`, whose save then stores them with the new
    // offers.
    Timespan = now;
    Count = RefreshCount;
    Refresh();
    return true;
}

void DailyShopData::Refresh() {
    Data.clear();
    std::vector<EquipData*> equipPool;
    for (EquipData& row : RefEquipList::Instance().Rows()) {
        const bool leftOut =
            std::find(kLeftOutKinds.begin(), kLeftOutKinds.end(), row.TypeString) != kLeftOutKinds.end();
        if (!leftOut && row.Quality > 1) equipPool.push_back(&row);
    }
    std::vector<RelicData*> relicPool;
    for (RelicData& row : RefRelicList::Instance().Rows())
        if (row.Quality > 0) relicPool.push_back(&row);

    for (int i = 0; i < ItemCount; ++i) {
        const int r = engine::World::Current().Random().Range(0, 100);
        bool equip = r >= 50;
        // The two switches fall back to the pool that still has rows. With one relic and no
        // equipment, slot 0 takes the relic and slots 1 and 2 reach the `continue`.
        if (equip && equipPool.empty()) equip = false;
        if (!equip && relicPool.empty()) equip = true;
        if (equip && equipPool.empty()) continue;  // both pools are used up

        Info offer;
        offer.Uid = i;
        if (equip) {
            const EquipData* row = TakeRandom(equipPool);
            offer.Id = row->Id;
            offer.IsMaterial = row->TypeString == "Material";
            offer.IsHeroFragment = row->TypeString == "HeroFragment";
            offer.Discount = RandomDiscount();
            if (offer.IsMaterial) {
                offer.Num = 10 * RandomTool::Range(1, 5);
                offer.UseGold = true;
            } else {
                // Fragments come in stacks of 1 to 5, other pieces singly.
                offer.Num = offer.IsHeroFragment ? RandomTool::Range(1, 6) : 1;
            }
        } else {
            const RelicData* row = TakeRandom(relicPool);
            offer.Id = row->Id;
            offer.IsRelic = true;
            offer.Discount = RandomDiscount();
            offer.Num = 1;
        }
        Data.push_back(offer);
    }
    Save();
}

void DailyShopData::Purchased(int id) {
    // Matches the slot number in `Uid`, not the table row's `Id`.
    const auto offer =
        std::find_if(Data.begin(), Data.end(), [id](const Info& info) { return info.Uid == id; });
    if (offer == Data.end()) return;
    offer->Purchased = true;
    Save();
}

}  // namespace game
