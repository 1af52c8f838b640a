#pragma once
/// Save keys of the player as a whole: identity and rank, account level, currencies, stamina,
/// settings, and the login, registration and offline stamps.
/// Encodings and the rules that all keys share are in `pref_kinds.h`.
#include "config/text/system_language.h"
#include "profile/save/pref_kinds.h"
#include "profile/save/save_rules.h"
#include "profile/save/saved_rows.h"

namespace game::GameDataManager {

/// The player id: the device's unique id, written by the first-run profile; an empty value is what
/// makes login create the first-run profile; used as the fighter id in runs.
inline constexpr TextPref PlayerID{"GameData_PlayerId", ""};

/// Display name; the first-run profile writes "Player" followed by 4 random characters; shown in
/// the lobby and rank rows and sent with the leaderboard post.
inline constexpr TextPref PlayerNickname{"GameData_PlayerName", "未设置昵称"};

/// 1 marks a profile whose records are not uploaded: the lobby controller's record uploads stop at
/// once while it reads 1; the first-run profile writes 1.
inline constexpr Pref<int> IsTempData{"gameDataIsTempData", 1};

/// Rank score; picks the current rank row of the rank table, shown in the lobby and rank rows, sent
/// with the leaderboard post.
inline constexpr Pref<int> PlayerRank{"GameData_PlayerRank", 0};

/// Read when the run room is joined, value not used further; never written.
inline constexpr Pref<int> RankLevel{"GameData_PlayerRankLevel", 1000};

/// Written 1 by the first-run profile; never read.
inline constexpr Pref<int> MaxRankLevel{"GameData_MaxRankLevel", 1};

/// Best record as decimal text; shown in the lobby and rank rows and sent with the leaderboard post
/// ("0" is sent while empty).
inline constexpr TextPref PlayerRecordsMax{"GameData_PlayerRecordsMax", ""};

/// Longest survival time as decimal text; the solo and endless modes replace it at the end of a run
/// when beaten.
inline constexpr TextPref PlayerAliveTimeMax{"GameData_PlayerAliveTimeMax", "0"};

/// Written by the lobby controller; never read.
inline constexpr Pref<int> PlayerKillNum{"GameData_PlayerKillNum", 0};

/// Running total of battles; added to by the login manager's record update only.
inline constexpr Pref<int> PlayerBattleNum{"GameData_PlayerBattleNum", 0};

/// Running total of kills; same writer.
inline constexpr Pref<int> PlayerKillsNum{"GameData_PlayerKillsNum", 0};

/// Running total of first places; same writer.
inline constexpr Pref<int> PlayerOnesNum{"GameData_PlayerOnesNum", 0};

/// No reader or writer.
inline constexpr Pref<int> PlayerAdssNum{"GameData_PlayerAddsNum", 0};

/// The account level as the object {"Level": int, "Exp": int}; the first-run profile writes
/// {"Level":1,"Exp":0}; the run result panel writes the new level and experience; `PlayerLevel`
/// reads "Level" from it.
inline constexpr TextPref PlayerLevelUpData{"GameDataPlayerLevelUpData", ""};

/// Role id of the selected hero; picks the role table row for stats, model name and the upgrade
/// cool-down key.
inline constexpr Pref<int> PlayerCurrentRole{"PrefKey_PlayerCurrentRole", 1001};

/// Hero model id of the older model-unlock windows; put into the room record.
inline constexpr Pref<int> PlayerCurrModelId{"GameDataPlayerCurrModelId", 1};

/// Highest model id unlocked in the older model-unlock windows.
inline constexpr Pref<int> PlayerMaxModelId{"GameDataPlayerMaxModelId", 1};

/// Gold; the first-run profile writes 1000; the setter reports the value at most once per 300
/// seconds, keeping the time of the last report as an integer (Unix seconds) under
/// "PlayerCurrencyGD_RecordTime".
inline constexpr Watched<LongPref> PlayerCurrencyGD{LongPref{"GameData_PlayerGD", 0}, nullptr, &ReportGold};

/// Diamonds; the setter reports every new value.
inline constexpr Watched<Pref<int>> PlayerCurrencyCT{Pref<int>{"GameData_PlayerCT", 0}, nullptr,
                                                     &ReportDiamonds};

/// The experience currency spent on upgrades, shown in the lobby and the hero panel.
inline constexpr Pref<int> PlayerCurrencyEXP{"GameData_PlayerEXP", 0};

/// An older large-number form of gold: an object with one integer member per `CurrencyType` name
/// ("A", "K", "M", "B", "T", "AA", "AB", "AC", "AD", "AE", "AF", "AG"), kept by the big-number gold
/// routines of the common functions.
inline constexpr TextPref PlayerGDData{"GameDataPlayerGDData", ""};

/// Written 0 by the first-run profile; never read.
inline constexpr NowFallbackPref PlayerLastIncomeTimeStamp{"GameDataPlayerLastIncomeTimeStamp"};

/// Stamina points; a run costs stamina through the common functions, nothing while the
/// tutorial step (`HandGuideLevel`) is 4 or less.
inline constexpr Pref<int> Energy{"Energy", 40};

/// Unix time (seconds) from which regeneration counts: set to the current time when spending drops
/// stamina from 40 or more to below 40; the lobby adds one point per full 360 seconds
/// (`Energy_RecoverSec`) since this time, up to 40, and moves the time on by the seconds used.
inline constexpr LongPref EnergyCounter{"EnergyCounter", 0};

/// Stamina refills by rewarded ad left today; the refill window writes 3 again when the common
/// functions' day count (`CommonFunction::GetDays`) from "EnergyAdCounter" to now is above
/// 0.
inline constexpr Pref<int> Energy_AdCount{"EnergyAd", 3};

/// Stamina refills for diamonds left today; same daily reset as above.
inline constexpr Pref<int> Energy_DiamondCount{"PrefKey_EnergyDiamondCount", 3};

/// Unix time (seconds) of the last refill by ad or diamonds.
inline constexpr LongPref EnergyAdCounter{"EnergyAdCounter", 0};

/// Language name of all texts: "Chinese", "Chinese2" or "English"; the first-run profile writes the
/// device language; the settings window changes it; every localised lookup reads it.
using game::SystemLanguage;

/// Sound effects on exactly when the text is "1"; the settings window writes "1" or "0"; read by
/// the music and sound service.
inline constexpr TextPref SystemSoundFx{"GameData_SystemMusic", "1"};

/// Background music on exactly when the text is "1"; the settings window writes "1" or "0" and
/// starts or stops the music.
inline constexpr TextPref SystemBGM{"GameData_SystemMusicBg", "1"};

/// Unix time (seconds) of the first launch, written by the first-run profile; read for the days
/// since registration (analytics) and by the gift offer window.
inline constexpr LongPref SystemRegisterDate{" GameData_SystemRegisterDate", 0};

/// When the last login bonus was claimed: the daily bonus window stores the Unix time (seconds) of
/// the claim and offers the next claim when the common functions' day count from it to now is above
/// 0; the older eight-day window stores and compares the date as yyyymmdd instead; the first-run
/// profile writes 0.
inline constexpr Pref<int> SystemLoginDate{"GameData_SystemLoginDate", 0};

/// Count of claimed login days; the setter may clear "DailyBonusTicks" first.
inline constexpr Watched<Pref<int>> PlayerLoginNum{Pref<int>{"GameData_PlayerLoginNum", 0}, &StartBonusCycle,
                                                   nullptr};

/// Marks of the current seven-day cycle of the daily bonus: decimal numbers joined with "|" (the
/// setter appends); the ad-doubled claim appends the new login number, a
/// bonus day's own extra claim appends that day's index, and the daily bonus window treats a
/// claimed day as marked when its index's decimal text occurs anywhere in the stored text.
inline constexpr AppendingTextPref DailyBonusTicks{"DailyBonusTicks"};

/// Written 0 by the first-run profile; never read.
inline constexpr Pref<int> SystemLoginNum{"GameData_SystemLoginNum", 0};

/// Written 0 by the first-run profile; never read.
inline constexpr LongPref SystemAdsRewardDate{"GameData_SystemAdsRewardDate", 0};

/// Unix time (seconds) of the last pause or offline check: pausing the application stores the
/// current time when it is later than the stored one; the offline check (skipped while the offline
/// panel is open or a run scene is loaded) opens the offline panel for the time away clamped to
/// 600..28800 seconds when the stored time is above 0 and more than 600 seconds old, then stores
/// the current time.
inline constexpr Pref<int> LastOnlineTime{"key_LastOnlineTime", 0};

/// Unix time (seconds) from which the offline reward window counts accrued time; the first-run
/// profile writes the current time, the window writes it again when it pays out.
inline constexpr LongPref LastOnlineTimeForBonus{"PrefKey_LastOnlineTimeForBonus", 0};

/// Data-version marker of the one-time wipe: while it reads 1, login deletes every key and writes
/// 0.
inline constexpr Pref<int> RetryInitData{"GameData_RetryInitData_5", 1};

/// Every row above, for checks over the whole save.
inline constexpr SavedRow kProfileRows[] = {
    Listed<PlayerID>(),
    Listed<PlayerNickname>(),
    Listed<IsTempData>(),
    Listed<PlayerRank>(),
    Listed<RankLevel>(),
    Listed<MaxRankLevel>(),
    Listed<PlayerRecordsMax>(),
    Listed<PlayerAliveTimeMax>(),
    Listed<PlayerKillNum>(),
    Listed<PlayerBattleNum>(),
    Listed<PlayerKillsNum>(),
    Listed<PlayerOnesNum>(),
    Listed<PlayerAdssNum>(),
    ListedJson<PlayerLevelUpData>(),
    Listed<PlayerCurrentRole>(),
    Listed<PlayerCurrModelId>(),
    Listed<PlayerMaxModelId>(),
    Listed<PlayerCurrencyGD>(),
    Listed<PlayerCurrencyCT>(),
    Listed<PlayerCurrencyEXP>(),
    ListedJson<PlayerGDData>(),
    Listed<PlayerLastIncomeTimeStamp>(),
    Listed<Energy>(),
    Listed<EnergyCounter>(),
    Listed<Energy_AdCount>(),
    Listed<Energy_DiamondCount>(),
    Listed<EnergyAdCounter>(),
    Listed<SystemLanguage>(),
    Listed<SystemSoundFx>(),
    Listed<SystemBGM>(),
    Listed<SystemRegisterDate>(),
    Listed<SystemLoginDate>(),
    Listed<PlayerLoginNum>(),
    Listed<DailyBonusTicks>(),
    Listed<SystemLoginNum>(),
    Listed<SystemAdsRewardDate>(),
    Listed<LastOnlineTime>(),
    Listed<LastOnlineTimeForBonus>(),
    Listed<RetryInitData>(),
};

}  // namespace game::GameDataManager
