/*
 * Gives the key texts of the save rows constant names, in two namespaces that draw on the same
 * `keys_*.h` headers. A constant carries the text alone. The row's fallback and value kind do not
 * come with it, so a caller of `GetInt` supplies the fallback and must pick the accessor that fits
 * the stored value. The accessors that add a suffix, such as `GetBool`, take the constant as it is
 * and append to it themselves. A few constants are literals or plain numbers with no row behind
 * them.
 */
#pragma once
/// The names of the save keys as constants, for code that reaches the store by key text (the
/// generic accessors, the wipe, tools). Each is the key of its row, so the two cannot drift.
#include <string_view>

#include "profile/save/keys_gear.h"
#include "profile/save/keys_profile.h"
#include "profile/save/keys_progress.h"
#include "profile/save/keys_shop.h"

namespace game::GameDataManager {

// `GetRoleModeName` looks up the hero by the number saved here, and `PrefKey_PlayerRolesUpgradeCD`
// appends it to its own text. That key is a function rather than a constant because its text
// changes with this value.
inline constexpr std::string_view PrefKey_PlayerCurrentRole = PlayerCurrentRole.key;
// When a row's key text is edited, its constant follows, but a value saved earlier stays under the
// old text and is no longer found by the new one.
inline constexpr std::string_view PrefKey_Energy = Energy.key;
inline constexpr std::string_view PrefKey_EnergyCounter = EnergyCounter.key;
inline constexpr std::string_view PrefKey_EnergyAdCount = Energy_AdCount.key;
inline constexpr std::string_view PrefKey_EnergyDiamondCount = Energy_DiamondCount.key;
// Comes from the row `EnergyAdCounter`, while `PrefKey_EnergyAdCount` comes from `Energy_AdCount`.
// Both constants are plain text views, so the compiler does not notice when one is used for the
// other.
inline constexpr std::string_view PrefKey_EnergyAdCounter = EnergyAdCounter.key;
// The prefix here is `PreKey_`, so a search for `PrefKey_` passes over it. This is the key of the
// row that `StartBonusCycle` resets.
inline constexpr std::string_view PreKey_DailyBonusTicks = DailyBonusTicks.key;
// Not the row behind `key_LastOnlineTime` in the second namespace; that one is `LastOnlineTime`.
inline constexpr std::string_view PrefKey_LastOnlineTimeForBonus = LastOnlineTimeForBonus.key;
inline constexpr std::string_view PrefKey_PlayerRelicBagData = PlayerRelicBagData.key;
inline constexpr std::string_view PrefKey_PlayerRelicData = PlayerRelicData.key;
inline constexpr std::string_view PrefKey_NewEquipFlag = NewEquipFlag.key;
// The constant turns the row's name round: `EquipUnLock` stands for `IsUnLockEquip`, just as
// `ChestUnLock` further down stands for `IsUnLockChest`.
inline constexpr std::string_view PrefKey_EquipUnLock = IsUnLockEquip.key;
inline constexpr std::string_view PrefKey_PlayerRoles = PlayerRoles.key;
inline constexpr std::string_view PrefKey_PlayerHeroFragments = PlayerHeroFragments.key;
inline constexpr std::string_view PrefKey_PlayerItems = PlayerItems.key;
inline constexpr std::string_view PrefKey_NewSkillFlag = NewSkillFlag.key;
// The chest rows hold counts and times, but the upper limits have no key here:
// `DiamondChestMaxCount` and its siblings work them out from the VIP level's row at each call.
inline constexpr std::string_view PrefKey_DiamondChestCount = DiamondChestCount.key;
inline constexpr std::string_view PrefKey_DiamondChestTime = DiamondChestTime.key;
inline constexpr std::string_view PrefKey_GoldChestCount = GoldChestCount.key;
inline constexpr std::string_view PrefKey_GoldChestTime = GoldChestTime.key;
inline constexpr std::string_view PrefKey_ItemChestCount = ItemChestCount.key;
inline constexpr std::string_view PrefKey_ItemChestTime = ItemChestTime.key;
inline constexpr std::string_view PrefKey_ExpChestCount = ExpChestCount.key;
inline constexpr std::string_view PrefKey_ExpChestTime = ExpChestTime.key;
inline constexpr std::string_view PrefKey_FreeGoldChestCount = FreeGoldChestCount.key;
inline constexpr std::string_view PrefKey_FreeGoldChestTime = FreeGoldChestTime.key;
inline constexpr std::string_view PrefKey_FreeBigChestCount = FreeBigChestCount.key;
inline constexpr std::string_view PrefKey_EpicChestCount = EpicChestCount.key;
inline constexpr std::string_view PrefKey_EpicChestTime = EpicChestTime.key;
inline constexpr std::string_view PrefKey_EpicChestGuarant = EpicChestGuarant.key;
// `ChestKey_1` is the row's own name. The constant is the text under which that row is saved, not
// the value it holds.
inline constexpr std::string_view PrefKey_ChestKey_1 = ChestKey_1.key;
inline constexpr std::string_view PrefKey_ChestKey_2 = ChestKey_2.key;
inline constexpr std::string_view PrefKey_ChestUnLock = IsUnLockChest.key;
inline constexpr std::string_view PrefKey_FightLotteryNineCount = FightLotteryNineCount.key;
inline constexpr std::string_view PrefKey_LotteryVersion2_GuaranteeValue_Low =
    LotteryVersion2_GuaranteeValue_Low.key;
inline constexpr std::string_view PrefKey_LotteryVersion2_GuaranteeValue_High =
    LotteryVersion2_GuaranteeValue_High.key;
inline constexpr std::string_view PrefKey_DailyFastLevelRewardCount = DailyFastLevelRewardCount.key;
// A saved row in spite of the `Max` in its name, unlike the chest limits, which are computed and
// cannot be changed by a write to the store.
inline constexpr std::string_view PrefKey_DailyFastLevelRewardAdsMax = DailyFastLevelRewardAdsMax.key;
// The count limits read this level at each call, so a new value under this key changes all of them
// from the next call on.
inline constexpr std::string_view PrefKey_VIP_Level = VIP_Level.key;
inline constexpr std::string_view PrefKey_VIP_DailyLogin = VIP_DailyLogin.key;
// `VIP_TaskTotalNum` and `VIP_AdsCount` hold their row as a member, so the key is reached through
// `row`. A write by key text with `SetInt` goes straight to the store and calls no other function
// of the save layer, `CheckVipAfterWrite` included.
inline constexpr std::string_view PrefKey_VIP_TaskTotalNum = VIP_TaskTotalNum.row.key;
inline constexpr std::string_view PrefKey_VIP_AdsCount = VIP_AdsCount.row.key;
inline constexpr std::string_view PrefKey_CurrentMaxChapter = CurrentMaxChapter.key;
inline constexpr std::string_view PrefKey_LastReward = LastReward.key;
inline constexpr std::string_view PrefKey_DieWaitForAds = DieWaitForAds.key;
inline constexpr std::string_view PrefKey_SkillPanelChoosen = SkillPanelChoosen.key;
inline constexpr std::string_view PrefKey_SkillPanel2Choosen = SkillPanel2Choosen.key;
// A third row beside `SkillPanelChoosen` and `SkillPanel2Choosen`. Writing one of the three by key
// text leaves the other two as they were.
inline constexpr std::string_view PrefKey_SkillPanel2ChoosenHasUsed = SkillPanel2ChoosenHasUsed.key;
inline constexpr std::string_view PrefKey_EndlessChoosen = EndlessChoosen.key;
inline constexpr std::string_view PrefKey_EndlessHaveChoosen = EndlessHaveChoosen.key;
inline constexpr std::string_view PrefKey_EndlessBossId = EndlessBossId.key;
inline constexpr std::string_view PrefKey_CurrentEcId = CurrentEcId.key;
inline constexpr std::string_view PrefKey_EndlessCount = EndlessCount.key;
inline constexpr std::string_view PrefKey_EndlessDailyFreeCount = EndlessDailyFreeCount.key;
inline constexpr std::string_view PrefKey_EndlessTime = EndlessTime.key;
// The five constants from here to `PrefKey_EndlessUnEleId` leave out the underscore of their rows,
// such as `Endless_FireId`. To find every use of a value, search for both spellings.
inline constexpr std::string_view PrefKey_EndlessFireId = Endless_FireId.key;
inline constexpr std::string_view PrefKey_EndlessIceId = Endless_IceId.key;
inline constexpr std::string_view PrefKey_EndlessWaterId = Endless_WaterId.key;
inline constexpr std::string_view PrefKey_EndlessLightningId = Endless_LightningId.key;
inline constexpr std::string_view PrefKey_EndlessUnEleId = Endless_UnEleId.key;
inline constexpr std::string_view PrefKey_ReviveFree = ReviveFree.key;
inline constexpr std::string_view PrefKey_ReviveFirst = ReviveFirst.key;
inline constexpr std::string_view PrefKey_TalentFirst = TalentFirst.key;
inline constexpr std::string_view PrefKey_LearnTrialFirst = LearnTrialFirst.key;
inline constexpr std::string_view PrefKey_UseExtraWeaponFirst = UseExtraWeaponFirst.key;
// Leaves out the `Times` of its row `GuideChooseSkillTimes`.
inline constexpr std::string_view PrefKey_GuideChooseSkill = GuideChooseSkillTimes.key;
inline constexpr std::string_view PrefKey_GuideChooseAdsWeaponFirst = GuideChooseAdsWeaponFirst.key;
inline constexpr std::string_view PrefKey_GetAllFrist = GetAllFrist.key;
inline constexpr std::string_view PrefKey_GetSkillDoubleFrist = GetSkillDoubleFrist.key;
inline constexpr std::string_view PrefKey_DailyTaskRecardDay = DailyTaskRecardDay.key;
inline constexpr std::string_view PrefKey_DailyTaskBonus_StarNum = DailyTaskBonus_StarNum.key;
// The three numbered bonuses are separate rows, and nothing here builds a key from the number, so
// a loop over them needs a list of the three constants.
inline constexpr std::string_view PrefKey_DailyTaskBonus_1 = DailyTaskBonus_1.key;
inline constexpr std::string_view PrefKey_DailyTaskBonus_2 = DailyTaskBonus_2.key;
inline constexpr std::string_view PrefKey_DailyTaskBonus_3 = DailyTaskBonus_3.key;
inline constexpr std::string_view PrefKey_SeasonPass = SeasonPass.key;
inline constexpr std::string_view PrefKey_Achievement = Achievement.key;
// A literal, not taken from a row, so no edit to a row changes it. The text has an "r" that the
// constant's name lacks: "TimerTasks" against `TimeTasks`.
inline constexpr std::string_view PrefKey_TimeTasks = "TimerTasks";
// The name ends in `Max`, but the row behind it is `TimerTaskExtraAdsCount`.
inline constexpr std::string_view Key_TimerTaskExtraAdsMax = TimerTaskExtraAdsCount.key;

}  // namespace game::GameDataManager

namespace game::GameDataParamName {

// The rows need the `GameDataManager::` in front because name lookup from this namespace reaches
// `game`, but not the namespaces nested beside this one.
inline constexpr std::string_view gameDataPlayerId = GameDataManager::PlayerID.key;
inline constexpr std::string_view gameDataPlayerName = GameDataManager::PlayerNickname.key;
inline constexpr std::string_view gameDataIsTempData = GameDataManager::IsTempData.key;
inline constexpr std::string_view gameDataPlayerRank = GameDataManager::PlayerRank.key;
inline constexpr std::string_view gameDataPlayerRankLevel = GameDataManager::RankLevel.key;
inline constexpr std::string_view gameDataMaxRankLevel = GameDataManager::MaxRankLevel.key;
inline constexpr std::string_view gameDataPlayerRecordsMax = GameDataManager::PlayerRecordsMax.key;
inline constexpr std::string_view gameDataPlayerAliveTimeMax = GameDataManager::PlayerAliveTimeMax.key;
inline constexpr std::string_view gameDataPlayerKillNum = GameDataManager::PlayerKillNum.key;
inline constexpr std::string_view gameDataPlayerBattleNum = GameDataManager::PlayerBattleNum.key;
// `PlayerKillsNum` and `PlayerKillNum` are two rows whose constants differ by one letter, so check
// which one a caller means before changing it.
inline constexpr std::string_view gameDataPlayerKillsNum = GameDataManager::PlayerKillsNum.key;
inline constexpr std::string_view gameDataPlayerOnesNum = GameDataManager::PlayerOnesNum.key;
// Spelled with `Adds` here and with `Adss` in the row, `PlayerAdssNum`.
inline constexpr std::string_view gameDataPlayerAddsNum = GameDataManager::PlayerAdssNum.key;
// The value under this key is a JSON record, not a number. `PlayerLevel` parses it and takes its
// "Level", so use that function rather than `GetInt` to learn the level.
inline constexpr std::string_view gameDataPlayerLevelUpData = GameDataManager::PlayerLevelUpData.key;
inline constexpr std::string_view gameDataPlayerCurrModelId = GameDataManager::PlayerCurrModelId.key;
inline constexpr std::string_view gameDataPlayerMaxModelId = GameDataManager::PlayerMaxModelId.key;
// The two currencies `GD` and `CT` are reached through `row`, while `EXP` below is a plain row
// with its own `key`.
inline constexpr std::string_view gameDataPlayerGD = GameDataManager::PlayerCurrencyGD.row.key;
inline constexpr std::string_view gameDataPlayerCT = GameDataManager::PlayerCurrencyCT.row.key;
inline constexpr std::string_view gameDataPlayerEXP = GameDataManager::PlayerCurrencyEXP.key;
// A row apart from `PlayerCurrencyGD`, whose constant is `gameDataPlayerGD`.
inline constexpr std::string_view gameDataPlayerGDData = GameDataManager::PlayerGDData.key;
inline constexpr std::string_view gameDataPlayerLastIncomeTimeStamp =
    GameDataManager::PlayerLastIncomeTimeStamp.key;
inline constexpr std::string_view gameDataSystemSoundFx = GameDataManager::SystemSoundFx.key;
inline constexpr std::string_view gameDataSystemBGM = GameDataManager::SystemBGM.key;
inline constexpr std::string_view gameDataSystemRegisterDate = GameDataManager::SystemRegisterDate.key;
inline constexpr std::string_view gameDataSystemLoginDate = GameDataManager::SystemLoginDate.key;
// The player's and the system's login numbers are separate rows, and only the player's is wrapped
// in an object with a `row` member.
inline constexpr std::string_view gameDataPlayerLoginNum = GameDataManager::PlayerLoginNum.row.key;
inline constexpr std::string_view gameDataSystemLoginNum = GameDataManager::SystemLoginNum.key;
inline constexpr std::string_view gameDataSystemAdsRewardDate = GameDataManager::SystemAdsRewardDate.key;
// Has the prefix `key_` where its neighbours have `gameData`.
inline constexpr std::string_view key_LastOnlineTime = GameDataManager::LastOnlineTime.key;
inline constexpr std::string_view gameDataRetryInitData = GameDataManager::RetryInitData.key;
inline constexpr std::string_view gameDataPlayerEquipData = GameDataManager::PlayerEquipData.key;
inline constexpr std::string_view gameDataPlayerEquips = GameDataManager::PlayerEquips.key;
inline constexpr std::string_view gameDataPlayerModelData = GameDataManager::PlayerModelData.key;
inline constexpr std::string_view gameDataPlayerModelRecords = GameDataManager::PlayerModelRecords.key;
inline constexpr std::string_view gameDataReviveCardNum = GameDataManager::GameDataReviveCardNum.key;
inline constexpr std::string_view gameDataLevelUpCardNum = GameDataManager::GameDataLevelUpCardNum.key;
inline constexpr std::string_view gameDataPlayerAdsRewardCount = GameDataManager::PlayerAdsRewardCount.key;
inline constexpr std::string_view gameDataPlayerAdsRewardTime = GameDataManager::PlayerAdsRewardTime.key;
// One row per numbered gift, as with the daily task bonuses: a new gift needs its own row and its
// own constant.
inline constexpr std::string_view gameDataGiftBuyTime_1 = GameDataManager::SystemGiftBuyTime1.key;
inline constexpr std::string_view gameDataGiftBuyTime_2 = GameDataManager::SystemGiftBuyTime2.key;
inline constexpr std::string_view gameDataGiftBuyTime_3 = GameDataManager::SystemGiftBuyTime3.key;
inline constexpr std::string_view gameDataGiftHadBuy_999 = GameDataManager::GameDataGiftHadBuy999.key;
inline constexpr std::string_view blateLevel = GameDataManager::BlateLevel.key;
inline constexpr std::string_view gameDataPlayerGuideLevel = GameDataManager::GuideLevel.key;
inline constexpr std::string_view gameDataPlayerGuideOpen = GameDataManager::IsOpenGuide.row.key;
inline constexpr std::string_view gameDataPlayerTasks = GameDataManager::PlayerTasks.key;
inline constexpr std::string_view gamedataPlayerDailyTasks = GameDataManager::PlayerDaliyTasks.key;
inline constexpr std::string_view gameDataPlayerRecordsCount = GameDataManager::PlayerRecordsCount.key;
inline constexpr std::string_view gameDataPlayerSeasonAiLevel = GameDataManager::PlayerSeasonAiLevel.key;
inline constexpr std::string_view gameDataPlayerSeasonCanBattle = GameDataManager::PlayerSeasonCanBattle.key;
// The season rewards run downwards, 5, 4, 3, each with a row of its own.
inline constexpr std::string_view gameDataPlayerSeasonGetReward5 =
    GameDataManager::PlayerSeasonGetReward5.key;
inline constexpr std::string_view gameDataPlayerSeasonGetReward4 =
    GameDataManager::PlayerSeasonGetReward4.key;
inline constexpr std::string_view gameDataPlayerSeasonGetReward3 =
    GameDataManager::PlayerSeasonGetReward3.key;
inline constexpr std::string_view gameDataPlayerSeasonTime = GameDataManager::PlayerSeasonTime.key;
inline constexpr std::string_view gameDataBattleWinningStreak = GameDataManager::BattleWinningStreak.key;
inline constexpr std::string_view gameDataBattleLevel = GameDataManager::BattleLevel.key;
inline constexpr std::string_view gameDataPlayerGainLevel = GameDataManager::PlayerGainLevel.key;
inline constexpr std::string_view gameDataPlayerDiscountLevel = GameDataManager::PlayerDiscountLevel.key;
// The rows with `game::` in front, from here on, are declared in `game` itself and not in
// `GameDataManager`.
inline constexpr std::string_view gameDataSystemLanguage = game::SystemLanguage.key;
inline constexpr std::string_view gameDataPlayerDaliySynthesisNum = game::PlayerDaliySynthesisNum.key;
inline constexpr std::string_view gameDataPlayerDaliyAdsNum = game::PlayerDaliyAdsNum.key;
// The `game::` is required. A name is already in scope in its own initializer, so a bare
// `gameDataRoomType` would mean this constant, which has no `key`, and not the row.
inline constexpr std::string_view gameDataRoomType = game::gameDataRoomType.key;
inline constexpr std::string_view gameDataHandGuideLevel = game::HandGuideLevel.key;
// Constant and row have the same name here. Inside this namespace a bare `Chapter` is the key
// text, and code that opens both namespaces with `using namespace` gets an ambiguous name. The
// same goes for `GameProgressData` and `HasLottery`.
inline constexpr std::string_view Chapter = GameDataManager::Chapter.key;
inline constexpr std::string_view GameProgressData = GameDataManager::GameProgressData.key;
inline constexpr std::string_view HasLottery = GameDataManager::HasLottery.key;
inline constexpr std::string_view HasLearnSkill = game::HasLearnSkill.key;
/// A key that no value uses.
inline constexpr std::string_view gameDataSystemAdsRewardCount = "GameData_SystemAdsRewardCount";

// The three language texts are literals tied to no row; the row for the language is
// `SystemLanguage`, whose key is `gameDataSystemLanguage` above.
inline constexpr std::string_view gameDataLanguage_Chinese = "Chinese";
inline constexpr std::string_view gameDataLanguage_Chinese2 = "Chinese2";
inline constexpr std::string_view gameDataLanguage_English = "English";

// From here on the constants are numbers, not keys, although several share the `gameData` prefix.
// An `int` does not convert to the `string_view` that the accessors take, so passing one as a key
// does not compile.
inline constexpr int gameDataPlayerRankReward = 100;
inline constexpr int gameDataUnlockBattleByLevel = 8;
inline constexpr int gameDataUnlockTimeShopByLevel = 10;
inline constexpr int gameDataChallengeBattleByLevel = 13;
inline constexpr int gameDataPlayerTaskTimes = 45;
inline constexpr int gameDataPlayerOfflineTimes = 300;
inline constexpr int gameDataPlayerOfflineMaxTimes = 86400;
inline constexpr int maxAdsRewardCount = 5;
inline constexpr int maxOfflineGoldParam = 10;
inline constexpr int maxSwitchGoldParam = 1000;
inline constexpr int maxSwitchDiamonAddParam = 100;

}  // namespace game::GameDataParamName
