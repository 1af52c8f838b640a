#pragma once
/// Save keys: shop chests, lotteries, VIP and daily counters.
/// Encodings and the rules that all keys share are in `pref_kinds.h`.
#include "profile/save/pref_kinds.h"
#include "profile/save/save_rules.h"
#include "profile/save/saved_rows.h"

namespace game::GameDataManager {

/// Diamond chests left; a chest can be opened while the count is above 0 and 120 seconds
/// (`DiamondChestCoolTime`) have passed since its time; when a shop window refreshes and the count
/// is below its VIP maximum while the common functions' day count from the chest's last opening to
/// now is above 0, it writes the maximum.
inline constexpr VipFallbackPref DiamondChestCount{"DiamondChestCount", &DiamondChestMaxCount};

/// Last diamond chest opening.
inline constexpr LongPref DiamondChestTime{"DiamondChestTime", 0};

/// Gold chests left; same rules (`GoldChestCoolTime` 120).
inline constexpr VipFallbackPref GoldChestCount{"PrefKey_GoldChestCount", &GoldChestMaxCount};

/// Last gold chest opening.
inline constexpr LongPref GoldChestTime{"PrefKey_GoldChestTime", 0};

/// Item (relic) chests left; same rules (`ItemChestCoolTime` 120).
inline constexpr VipFallbackPref ItemChestCount{"PrefKey_ItemChestCount", &ItemChestMaxCount};

/// Last item chest opening.
inline constexpr LongPref ItemChestTime{"PrefKey_ItemChestTime", 0};

/// Experience chests left; same rules (`ExpChestCoolTime` 120).
inline constexpr VipFallbackPref ExpChestCount{"PrefKey_ExpChestCount", &ExpChestMaxCount};

/// Last experience chest opening.
inline constexpr LongPref ExpChestTime{"PrefKey_ExpChestTime", 0};

/// Free chests of the ad shop left; same rules (`FreeGoldChestCoolTime` 120).
inline constexpr VipFallbackPref FreeGoldChestCount{"FreeGoldChestCount", &FreeGoldChestMaxCount};

/// Last free chest opening.
inline constexpr LongPref FreeGoldChestTime{"FreeGoldChestTime", 0};

/// Ad openings of the epic chest left today; daily counter of the store: refilled to
/// `FreeBigChestMaxCount` when the date in "PrefKey_FreeBigChestCount_Date" is older than today;
/// the shop shows its ad button while it is above 0.
inline constexpr DailyCounterPref FreeBigChestCount{"PrefKey_FreeBigChestCount", &FreeBigChestMaxCount,
                                                    &FreeBigChestMaxCount};

/// Free epic chest available (0 or 1); the ad shop sets it back to 1 once 86400 seconds
/// (`EpicChestCoolTime`) have passed since "EpicChestTime".
inline constexpr Pref<int> EpicChestCount{"EpicChestCount", 1};

/// Last free epic chest opening; absent, the chest's first wait has already passed.
inline constexpr LongPref EpicChestTime{"EpicChestTime", 86400};

/// Epic chest guarantee counter, shown by the ad shop; never written.
inline constexpr LongPref EpicChestGuarant{"EpicChestGuarant", 0};

/// Keys of the normal chest; opening one costs one key.
inline constexpr Pref<int> ChestKey_1{"ChestKey_1", 0};

/// Keys of the epic chest; opening one costs one key; rewards can grant them.
inline constexpr Pref<int> ChestKey_2{"ChestKey_2", 0};

/// The getter returns true without reading the store, whatever is stored; the result panel writes
/// true when the level played reaches the global parameter `UnlockShopChest`.
inline constexpr UnlockedFlag IsUnLockChest{"ChestUnLock"};

/// Ad spins of the lottery window left; the window refills it to `LotteryAdsTimes` when the common
/// functions' day count from "GameDataPlayerAdsRewardTime" to now is above 0; the first-run profile
/// writes `LotteryAdsTimes`.
inline constexpr VipFallbackPref PlayerAdsRewardCount{"GameDataPlayerAdsRewardCount", &LotteryAdsTimes};

/// Unix time (seconds) of the last ad spin.
inline constexpr LongPref PlayerAdsRewardTime{"GameDataPlayerAdsRewardTime", 0};

/// Nine-card lotteries left today; daily counter of the store: refilled to
/// `FightLotteryNineMaxCount` via "PrefKey_FightLotteryNineCount_Date".
inline constexpr DailyCounterPref FightLotteryNineCount{"PrefKey_FightLotteryNineCount",
                                                        &FightLotteryNineMaxCount, &FightLotteryNineMaxCount};

/// First pity counter of the chest drop roll: the common functions add 1 to both pity counters at
/// each roll and set a counter back to 0 when its guaranteed drop is given.
inline constexpr Pref<int> LotteryVersion2_GuaranteeValue_Low{"PrefKey_LotteryVersion2_GuaranteeValue_Low",
                                                              0};

/// Second pity counter of the same roll.
inline constexpr Pref<int> LotteryVersion2_GuaranteeValue_High{"PrefKey_LotteryVersion2_GuaranteeValue_High",
                                                               0};

/// Quick rewards left today; daily counter of the store: refilled to 6 via
/// "PrefKey_DailyFastLevelRewardCount_Date".
inline constexpr DailyCounterPref DailyFastLevelRewardCount{"PrefKey_DailyFastLevelRewardCount",
                                                            [] { return 6; }, [] { return 0; }};

/// Ad-multiplied quick rewards left today; daily counter of the store: refilled to 10 via
/// "PrefKey_DailyFastLevelRewardAdsMax_Date".
inline constexpr DailyCounterPref DailyFastLevelRewardAdsMax{"PrefKey_DailyFastLevelRewardAdsMax",
                                                             [] { return 10; }, [] { return 0; }};

/// Extra ad completions of the timed-task window left; the window sets it to its own maximum and
/// takes one per use.
inline constexpr Pref<int> TimerTaskExtraAdsCount{"TimerTaskExtraAdsMax", 0};

/// Purchase time of gift pack 1; a value above 0 makes the gift offer window treat the pack as
/// bought; the first-run profile writes 0.
inline constexpr LongPref SystemGiftBuyTime1{"GameData_GiftBuyTime_1", 0};

/// The same for gift pack 2.
inline constexpr LongPref SystemGiftBuyTime2{"GameData_GiftBuyTime_2", 0};

/// The same for gift pack 3.
inline constexpr LongPref SystemGiftBuyTime3{"GameData_GiftBuyTime_3", 0};

/// Read by the second gift offer window, which treats 1 as bought; never written.
inline constexpr Pref<int> GameDataGiftHadBuy999{"GameData_GiftHadBuy_999", 0};

/// VIP level; selects the VIP table row behind the VIP-row values; written only by
/// `CommonFunction::CheckVipUpgrade`, one level at a time.
inline constexpr Pref<int> VIP_Level{"PrefKey_VIP_Level", 0};

/// Days on which the game was played, counted by the getter once per calendar day via
/// "PrefKey_VIP_DailyLogin_Date"; no setter.
inline constexpr DayCountPref VIP_DailyLogin{"PrefKey_VIP_DailyLogin"};

/// VIP points from daily tasks: the stars of each claimed daily task (three times as many when the
/// claim is doubled); the setter runs the VIP upgrade check.
inline constexpr Watched<Pref<int>> VIP_TaskTotalNum{Pref<int>{"PrefKey_VIP_TaskTotalNum", 0}, nullptr,
                                                     &CheckVipAfterWrite};

/// Rewarded ads watched to the end: the ad manager adds 1 when a rewarded video finishes; the
/// setter runs the VIP upgrade check.
inline constexpr Watched<Pref<int>> VIP_AdsCount{Pref<int>{"PrefKey_VIP_AdsCount", 0}, nullptr,
                                                 &CheckVipAfterWrite};

/// Every row above, for checks over the whole save.
inline constexpr SavedRow kShopRows[] = {
    Listed<DiamondChestCount>(),
    Listed<DiamondChestTime>(),
    Listed<GoldChestCount>(),
    Listed<GoldChestTime>(),
    Listed<ItemChestCount>(),
    Listed<ItemChestTime>(),
    Listed<ExpChestCount>(),
    Listed<ExpChestTime>(),
    Listed<FreeGoldChestCount>(),
    Listed<FreeGoldChestTime>(),
    Listed<FreeBigChestCount>(),
    Listed<EpicChestCount>(),
    Listed<EpicChestTime>(),
    Listed<EpicChestGuarant>(),
    Listed<ChestKey_1>(),
    Listed<ChestKey_2>(),
    Listed<IsUnLockChest>(),
    Listed<PlayerAdsRewardCount>(),
    Listed<PlayerAdsRewardTime>(),
    Listed<FightLotteryNineCount>(),
    Listed<LotteryVersion2_GuaranteeValue_Low>(),
    Listed<LotteryVersion2_GuaranteeValue_High>(),
    Listed<DailyFastLevelRewardCount>(),
    Listed<DailyFastLevelRewardAdsMax>(),
    Listed<TimerTaskExtraAdsCount>(),
    Listed<SystemGiftBuyTime1>(),
    Listed<SystemGiftBuyTime2>(),
    Listed<SystemGiftBuyTime3>(),
    Listed<GameDataGiftHadBuy999>(),
    Listed<VIP_Level>(),
    Listed<VIP_DailyLogin>(),
    Listed<VIP_TaskTotalNum>(),
    Listed<VIP_AdsCount>(),
};

}  // namespace game::GameDataManager
