#pragma once
/// The numbers of the save store, the VIP-level limits that several counts default to, and the
/// actions that some writes trigger. The key rows in `keys_*.h` refer to them.
#include <cstdint>
#include <string>

namespace game::GameDataManager {

inline constexpr int DefaultRole = 1001;
inline constexpr int EquipImproveMax = 5;
inline constexpr int EquipLevelMax = 90;
inline constexpr int WeaponMatExp = 500;
inline constexpr int DiamondChestCoolTime = 120;
inline constexpr int GoldChestCoolTime = 120;
inline constexpr int ItemChestCoolTime = 120;
inline constexpr int ExpChestCoolTime = 120;
inline constexpr int FreeGoldChestCoolTime = 120;
inline constexpr int EpicChestMaxCount = 1;
inline constexpr int EpicChestCoolTime = 86400;
inline constexpr int EpicChestGuarantCount = 0;
inline constexpr int Energy_Max = 40;
inline constexpr int Energy_RecoverSec = 360;
inline constexpr int Energy_AdDailyCount = 3;
inline constexpr int Energy_DiamondDailyCount = 3;
inline constexpr int Energy_AdRecoverSec = 360;

/// Limits of the current VIP level (`VIP_Level`), read from its row at each call; a level
/// without a row gives the fixed value in brackets.
int LotteryAdsTimes();           // FightBonus (5)
int FightLotteryNineMaxCount();  // FightBonus (5)
int DiamondChestMaxCount();      // DailyGiftDiamond (5)
int ExpChestMaxCount();          // DailyGiftExp (5)
int GoldChestMaxCount();         // DailyGiftGold (1)
int ItemChestMaxCount();         // DailyGiftMat (2)
int FreeGoldChestMaxCount();     // ShopMidChest (5)
int FreeBigChestMaxCount();      // ShopBigChest (5)
int DailyRelicBattleMaxCount();  // DailyRelicBattleTimes (3)
int ExtWeaponMaxCount();         // ExtraWeaponCount (0)

/// Reports the new diamond balance.
void ReportDiamonds(const int& value);
/// Reports the new gold balance, at most once per 300 seconds.
void ReportGold(const int64_t& value);
/// Gives the VIP level-up check a chance after a VIP total grows.
void CheckVipAfterWrite(const int& value);
/// A login number of 8, 15, 22, … starts a new seven-day cycle of the daily bonus, so its
/// marks are cleared before the number is stored.
void StartBonusCycle(const int& value);

}  // namespace game::GameDataManager
