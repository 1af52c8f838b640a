/*
 * Calculates what the shop's views show and decide: waits, refills, pack contents, button looks
 * and VIP hints. Times come in as arguments and no function here reads the clock, so a caller can
 * judge a whole redraw by one moment. RefillFreeItems is the one function that writes saved
 * values; the free-item functions all walk the same table.
 */
#include "ui/shop/store/shop_rules.h"

#include <cstdio>

#include "config/gear/ref_relic_list.h"
#include "config/reward/ref_reward_list.h"
#include "config/vip/ref_vip_list.h"
#include "foundation/core/random_tool.h"
#include "profile/common/common_time.h"
#include "profile/save/game_data_manager.h"

namespace game::shop_rules {

namespace Save = GameDataManager;

namespace {

// Rows hold pointers to the saved values and a function for the maximum, so each pass reads
// current numbers instead of copies taken at start-up.
constexpr FreeItem kFreeItems[] = {
    {FreeKind::Diamond, &Save::DiamondChestCount, &Save::DiamondChestTime, &Save::DiamondChestMaxCount,
     ADType::Ads_Shop_FreeDiamond, 1, "", 2000, 2000},
    {FreeKind::Exp, &Save::ExpChestCount, &Save::ExpChestTime, &Save::ExpChestMaxCount,
     ADType::Ads_Shop_FreeExp, 6, "Icon_EXP", 2282, 2262},
    {FreeKind::Gold, &Save::GoldChestCount, &Save::GoldChestTime, &Save::GoldChestMaxCount,
     ADType::Ads_Shop_FreeGold, 2, "Icon_Gold", 2014, 2016},
    {FreeKind::Relic, &Save::ItemChestCount, &Save::ItemChestTime, &Save::ItemChestMaxCount,
     ADType::Ads_Shop_FreeRelic, 3, "Icon_Chest42", 2261, 2261},
};

}  // namespace

std::span<const FreeItem> FreeItems() { return kFreeItems; }

const FreeItem& Item(FreeKind kind) {
    for (const FreeItem& item : kFreeItems)
        if (item.kind == kind) return item;
    // A kind without a row yields the diamond row, which keeps the returned reference valid.
    return kFreeItems[0];
}

// With 120 s spacing, an open 50 s ago leaves 70; at exactly 120 s the result is 0.
int Wait(int64_t now, int64_t lastOpen, int spacing) {
    const int64_t elapsed = now - lastOpen;
    return elapsed < spacing ? static_cast<int>(spacing - elapsed) : 0;
}

bool RefillDue(int count, int most, int64_t now, int64_t lastOpen) {
    return count < most && CommonFunction::GetDays(now, lastOpen) > 0;
}

bool Ready(int count, int64_t now, int64_t lastOpen) { return count > 0 && now - lastOpen >= kSpacing; }

bool AnyFreeItemReady(int64_t now) {
    for (const FreeItem& item : kFreeItems)
        if (Ready(item.count->Get(), now, item.time->Get())) return true;
    return false;
}

bool RefillFreeItems(int64_t now) {
    bool any = false;
    for (const FreeItem& item : kFreeItems) {
        const int most = item.maxCount();
        if (!RefillDue(item.count->Get(), most, now, item.time->Get())) continue;
        // Sets the count to the maximum without adding leftovers, and leaves the time of the last
        // open alone. The open that follows must store its time, or the next pass would refill the
        // item again.
        item.count->Set(most);
        any = true;
    }
    return any;
}

const RelicData* DrawFreeRelic() {
    RefRelicList& relics = RefRelicList::Instance();
    // The loop starts at the drawn quality and wraps round: a draw of 3 tries 3, 1, 2, so each
    // quality is tried at most once.
    const int first = RandomTool::Range(1, 4);
    for (int step = 0; step < 3; ++step)
        if (const RelicData* relic = relics.GetRandomRelicForQuality((first - 1 + step) % 3 + 1))
            return relic;
    return nullptr;
}

RewardData RelicReward(const RelicData& relic) {
    RewardData reward;
    reward.RewardType = RewardType::Relic;
    reward.RewardParam = std::to_string(relic.Id);
    return reward;
}

// 50000 s after the last free open, 36400 s are left.
int64_t EpicWait(int64_t now, int64_t epicTime) {
    const int64_t elapsed = now - epicTime;
    return elapsed < kEpicWait ? kEpicWait - elapsed : 0;
}

// For g = 100 the packs are 300 for 200 diamonds and 900 for 500.
std::array<Pack, 2> GoldPacks(int g) { return {Pack{3LL * g, 2015, 200}, Pack{9LL * g, 2016, 500}}; }

std::array<Pack, 2> ExpPacks(int e) { return {Pack{4LL * e, 2283, 200}, Pack{12LL * e, 2284, 500}}; }

std::string RedDotText(bool freeSilverReady, bool gloryVideoShown) {
    const int n = (freeSilverReady ? 1 : 0) + (gloryVideoShown ? 1 : 0);
    return n > 0 ? std::to_string(n) : std::string();
}

AdsChestState AdsChest(int epicCount, int gloryVideos, int freeCount, int freeMost, int64_t now,
                       int64_t freeTime) {
    // Glory is tested first and hides the silver chest's state, even when that one is ready too.
    if (epicCount > 0 && gloryVideos > 0) return {AdsChestLook::Glory, 0};
    if (freeCount <= 0) return {AdsChestLook::Hidden, 0};
    // A full day's count has never been spent today: no spacing runs, whatever the stamp says.
    if (freeCount == freeMost) return {AdsChestLook::Silver, 0};
    // With 2 of 3 opens left and the last one 30 s ago, this gives Silver with 90 s to wait.
    return {AdsChestLook::Silver, Wait(now, freeTime)};
}

std::string ClockText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    // Only minutes and seconds wrap; hours run on, so 90000 s reads 25:00:00.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

int VIPData::*VipColumn(int type) {
    switch (type) {
        case 1:
            return &VIPData::DailyGiftDiamond;
        case 2:
            return &VIPData::DailyGiftGold;
        case 3:
            return &VIPData::DailyGiftMat;
        case 4:
            return &VIPData::ShopMidChest;
        case 5:
            return &VIPData::ShopBigChest;
        case 6:
            return &VIPData::DailyGiftExp;
        default:
            return nullptr;
    }
}

const VIPData* NextRaise(std::span<const VIPData* const> rows, int level, int VIPData::*column, int current) {
    // A null column, as VipColumn returns for an unknown type, is accepted, so the two calls can
    // be chained.
    if (!column || level < 0) return nullptr;
    // Null rows are skipped and equal values do not count: from position 2 with current 3, column
    // values 1, 2, 3, 3, 5 give the row at position 4.
    for (size_t i = static_cast<size_t>(level); i < rows.size(); ++i)
        if (rows[i] && rows[i]->*column > current) return rows[i];
    return nullptr;
}

}  // namespace game::shop_rules
