#pragma once
/// The shop's rules, apart from its views: the four free items that the shop page and the mini
/// shop share, their 120 s spacing and daily refills, the glory chest's wait, the packs' amounts,
/// the shop tab's red dot, the lobby free-chest button's state and the VIP hints.
///
/// A free item is (opens left today, time of the last open): it can be opened while opens are
/// left and the spacing has passed; the first look on a later calendar day than the last open
/// refills a count below its VIP maximum.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "profile/save/pref_kinds.h"
#include "services/ads/ads_manager.h"

namespace game {

struct RelicData;
struct RewardData;
struct VIPData;

namespace shop_rules {

/// Seconds between two opens of a free item or of the free silver chest.
inline constexpr int kSpacing = 120;
/// The free relic: a relic of a quality drawn from 1 to 3, or of one of the other two when the
/// table has none of the drawn one; null when it has none of the three.
const RelicData* DrawFreeRelic();
/// The reward record that grants `relic`.
RewardData RelicReward(const RelicData& relic);

/// The glory chest's wait between two free opens.
inline constexpr int64_t kEpicWait = 86400;
/// Hours that one video cuts off the glory chest's wait.
inline constexpr int kCutHours = 12;

enum class FreeKind { Diamond, Exp, Gold, Relic };

/// One free item, as both shops show and pay it.
struct FreeItem {
    FreeKind kind;
    const VipFallbackPref* count;
    const LongPref* time;
    int (*maxCount)();
    /// Its rewarded video, the same in both shops.
    ADType placement;
    /// The VIP column its hint reads (`VipColumn`).
    int vipType;
    /// The picture of what it pays; empty for the diamonds, whose amount is drawn.
    std::string_view icon;
    int pageTitle;
    int miniTitle;
};

/// The four free items in the order that the refills, the readiness and the redraws walk them:
/// diamonds, experience, gold, relic.
std::span<const FreeItem> FreeItems();
const FreeItem& Item(FreeKind kind);

/// Seconds of spacing left after an open at `lastOpen`: 0 once `spacing` has passed.
int Wait(int64_t now, int64_t lastOpen, int spacing = kSpacing);
/// A count below its maximum on a later calendar day than the last open is refilled.
bool RefillDue(int count, int most, int64_t now, int64_t lastOpen);
/// Opens are left and the spacing has passed.
bool Ready(int count, int64_t now, int64_t lastOpen);
/// Whether one of the four free items can be opened now (the mini shop button's red point).
bool AnyFreeItemReady(int64_t now);
/// The refills of the four free items; true when any was refilled.
bool RefillFreeItems(int64_t now);

/// The glory chest's wait from its last free open; the free open is back once it is 0.
int64_t EpicWait(int64_t now, int64_t epicTime);

/// A diamond pack: what it gives, its description and its diamond price.
struct Pack {
    int64_t amount;
    int lang;
    int diamonds;
};
/// The two gold packs for the reference gold `g`, and the two experience packs for `e`.
std::array<Pack, 2> GoldPacks(int g);
std::array<Pack, 2> ExpPacks(int e);

/// The shop tab's red dot: the number of chests to open, as text; empty for none.
std::string RedDotText(bool freeSilverReady, bool gloryVideoShown);

/// What the lobby's free-chest button shows.
enum class AdsChestLook { Glory, Silver, Hidden };
struct AdsChestState {
    AdsChestLook look;
    /// Seconds of the silver chest's spacing left; 0 = ready.
    int coolSec;
};
/// The glory look needs a free glory open and a glory video left today (`gloryVideos`), as the
/// shop page's own video button does; without one the silver chest is shown, or nothing.
AdsChestState AdsChest(int epicCount, int gloryVideos, int freeCount, int freeMost, int64_t now,
                       int64_t freeTime);
/// Seconds as "hh:mm:ss" (00:01:05 for 65).
std::string ClockText(int seconds);

/// The VIP column of a hint type: 1 free diamonds, 2 gold, 3 relics, 4 free silver chests,
/// 5 glory chest videos, 6 experience; null for any other type.
int VIPData::*VipColumn(int type);
/// The first row from list position `level` upwards whose column exceeds `current`; null when
/// none does.
const VIPData* NextRaise(std::span<const VIPData* const> rows, int level, int VIPData::*column, int current);

}  // namespace shop_rules
}  // namespace game
