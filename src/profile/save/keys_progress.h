#pragma once
/// Save keys: level progress, endless mode, run state, tutorial and task flags.
/// Encodings and the rules that all keys share are in `pref_kinds.h`.
#include "config/table_keys.h"
#include "profile/save/pref_kinds.h"
#include "profile/save/save_rules.h"
#include "profile/save/saved_rows.h"

namespace game::GameDataManager {

/// Highest level id reached; the result panel stores the larger of the stored and the played level
/// id; when a chapter run is won the solo mode moves it to the first level of the next chapter
/// (never lowering it), or sets `GameClear` when it is already at the table's last level; read by
/// the lobby, level select, fights and drop tables; the level table (`RefLevelList`) re-checks it
/// when it loads.
inline constexpr const auto& CurrentLevel = game::PrefKey_CurrentLevel;

/// Highest chapter reached, raised by the result panel.
inline constexpr Pref<int> CurrentMaxChapter{"PrefKey_CurrentMaxChapter", 0};

/// Every chapter cleared: set by the solo mode as described for `CurrentLevel`; the level table may
/// set it back to false when it loads.
inline constexpr FlagPref GameClear{PrefKey_GameClear.key};

/// Id of the last claimed chapter-pass reward.
inline constexpr Pref<int> LastReward{"LastReward", 0};

/// No reader or writer.
inline constexpr Pref<int> Chapter{"Chapter", 1};

/// No reader or writer.
inline constexpr Pref<int> BlateLevel{"BlateLevel", 1};

/// Mode of the next or current run: 12 `BlateSolo` (chapter run) or 13 `BlateEndless`; set by the
/// run launcher when a run starts.
inline constexpr EnumPref<game::RoomType> RoomType{gameDataRoomType};

/// The run snapshot; "" when no run is saved; written at each level backup by the
/// mission flow and read by the lobby controller at start to offer resuming.
inline constexpr TextPref GameProgressData{"GameProgressData", ""};

/// 1 while the end-of-level lottery of the current level is still to come: the mission flow writes
/// 0 when it places the lottery at the end of a level that has one, and 1 when the level ends; also
/// set back to 1 whenever the saved run is cleared.
inline constexpr Pref<int> HasLottery{"HasLottery", 1};

/// 1 while the player has died and a revive by ad is pending; when the lobby's tutorial check finds
/// it 1 it writes 0 and clears the saved run instead of offering to resume.
inline constexpr Pref<int> DieWaitForAds{"PrefKey_DieWaitForAds", 0};

/// The skill panel's current offer as the engine field-name JSON of a `SkillChooseData` (`Level`:
/// the level id, `Passives`: passive ids joined with "|"); the panel shows the stored offer again
/// while `Level` equals the current level and no re-roll was asked for, and otherwise draws and
/// stores a new one.
inline constexpr TextPref SkillPanelChoosen{"PrefKey_SkillPanelChoosen", ""};

/// The second skill panel's current offer as passive ids joined with "|"; the panel shows it again
/// while it is not empty and draws and stores a new offer when it is.
inline constexpr TextPref SkillPanel2Choosen{"PrefKey_SkillPanel2Choosen", ""};

/// 1 once a choice from the second panel's offer was taken to its confirm panel (or the merge
/// confirm panel opened); login writes 0.
inline constexpr Pref<int> SkillPanel2ChoosenHasUsed{"PrefKey_SkillPanel2ChoosenHasUsed", 0};

/// The endless-mode skill panels' current offer as the engine field-name JSON of a
/// `SkillChooseData` (`Level`: the panel's page, `Passives`: ids joined with "|"); shown again
/// while the page matches.
inline constexpr TextPref EndlessChoosen{"PrefKey_EndlessChoosen", ""};

/// Passives already chosen in the endless run, as a `SkillChooseData` whose `Passives` grows by "|"
/// and the new ids (themselves joined with "|") at each choice and whose `Level` takes the page of
/// each choice that gives one (a page of −1 leaves it unchanged).
inline constexpr TextPref EndlessHaveChoosen{"PrefKey_EndlessHaveChoosen", ""};

/// Boss of the current endless stage, 0 when none.
inline constexpr Pref<int> EndlessBossId{"PrefKey_EndlessBossId", 0};

/// Endless configuration id (row of the endless table) chosen for the next endless run; a resumed
/// run takes the snapshot's instead.
inline constexpr Pref<int> CurrentEcId{"CurrentEcId", 1};

/// Endless runs left today; the challenge window refills it to `DailyRelicBattleMaxCount` when the
/// common functions' day count from `EndlessTime` to now is above 0.
inline constexpr VipFallbackPref EndlessCount{"EndlessCount", &DailyRelicBattleMaxCount};

/// Free endless runs left today; refilled to 1 by the same rule.
inline constexpr Pref<int> EndlessDailyFreeCount{"PrefKey_EndlessDailyFreeCount", 1};

/// Unix time (seconds) from which the endless day count runs, written when an endless run is
/// started. It has a key of its own: sharing the epic chest's "EpicChestTime" made every
/// endless start restart the free chest's wait, and every chest opening move the endless day.
inline constexpr LongPref EndlessTime{"PrefKey_EndlessTime", 0};

/// Best endless stage reached with the fire element, raised by the endless result panel, shown by
/// the challenge window.
inline constexpr Pref<int> Endless_FireId{"PrefKey_EndlessFireId", 1};

/// The same for ice.
inline constexpr Pref<int> Endless_IceId{"PrefKey_EndlessIceId", 1};

/// The same for water.
inline constexpr Pref<int> Endless_WaterId{"PrefKey_EndlessWaterId", 1};

/// The same for lightning.
inline constexpr Pref<int> Endless_LightningId{"PrefKey_EndlessLightningId", 1};

/// The same without element.
inline constexpr Pref<int> Endless_UnEleId{"PrefKey_EndlessUnEleId", 1};

/// Tutorial step; the tutorial window reads fixed steps from it (below 6: the first-login guide
/// runs; 6: the combat guide is over; 8: the new-equipment step), the tutorial, the merge guide and
/// the solo mode advance it; while it is 4 or less a run costs no stamina.
using game::HandGuideLevel;

/// Read by the random skill, map and AI pickers of fights; nothing writes it, so it reads 10.
inline constexpr Pref<int> GuideLevel{"GameData_PlayerGuideLevel", 10};

/// Read by the fight camera, the run launcher and the room set-up; there is no setter, so it reads
/// false.
inline constexpr ReadOnly<FlagPref> IsOpenGuide{{"GameData_PlayerGuideOpen"}};

/// No reader or writer.
inline constexpr FlagPref GuideElement_IsOver{"PrefKey_GuideTick_Element", FlagPref::Reads::ExactlyOne};

/// Free revives owned; the revive panel spends one.
inline constexpr Pref<int> ReviveFree{"PrefKey_ReviveFree", 0};

/// 1 once the first free revive was used; the key is spelled "Frist".
inline constexpr Pref<int> ReviveFirst{"PrefKey_ReviveFrist", 0};

/// 1 once the talent guide was shown; the key is spelled "Frist".
inline constexpr Pref<int> TalentFirst{"PrefKey_TalentFrist", 0};

/// 1 once the guide of the timed-task ("trial") function was shown.
inline constexpr Pref<int> LearnTrialFirst{"PrefKey_LearnTrialFirst", 0};

/// 1 once the extra-weapon guide was shown.
inline constexpr Pref<int> UseExtraWeaponFirst{"PrefKey_UseExtraWeaponFirst", 0};

/// How often the second skill panel was opened; the panel guides the choice while it is 0.
inline constexpr Pref<int> GuideChooseSkillTimes{"PrefKey_GuideChooseSkill", 0};

/// 1 once the first ad-weapon event guide was shown.
inline constexpr Pref<int> GuideChooseAdsWeaponFirst{"PrefKey_GuideChooseAdsWeaponFirst", 0};

/// No reader or writer.
inline constexpr Pref<int> GetAllFrist{"PrefKey_GetAllFrist", 0};

/// No reader or writer.
inline constexpr Pref<int> GetSkillDoubleFrist{"PrefKey_GetSkillDoubleFrist", 0};

/// Date (yyyymmdd) on which the daily task window last reset its bonus keys: when it opens on
/// another date it stores today and writes 0 to the three bonus flags and the star count.
inline constexpr Pref<int> DailyTaskRecardDay{"PrefKey_DailyTaskRecardDay", 0};

/// Stars collected today from claimed daily tasks (three times a task's stars when the claim is
/// doubled).
inline constexpr Pref<int> DailyTaskBonus_StarNum{"PrefKey_DailyTaskBonus_StarNum", 0};

/// 1 once today's first star bonus was claimed.
inline constexpr Pref<int> DailyTaskBonus_1{"PrefKey_DailyTaskBonus_1", 0};

/// The same for the second star bonus.
inline constexpr Pref<int> DailyTaskBonus_2{"PrefKey_DailyTaskBonus_2", 0};

/// The same for the third star bonus.
inline constexpr Pref<int> DailyTaskBonus_3{"PrefKey_DailyTaskBonus_3", 0};

/// The season pass record, read and written only by the season pass manager (`MgrSeasonPass`).
inline constexpr TextPref SeasonPass{"SeasonPass", ""};

/// No reader or writer (achievements are saved as a whole record).
inline constexpr TextPref Achievement{"PrefKey_Achievement", ""};

/// Older quest records, an object keyed by task id, read and written by the older quest windows.
inline constexpr TextPref PlayerTasks{"GameData_PlayerTasks", ""};

/// Older daily quest records, an object from task id to a record with "TaskId", "TaskDate"
/// (yyyymmdd), "TaskStatus" and "TaskType"; the lobby controller resets the records of earlier days
/// (status 0, date today) and, when any was reset, writes 3 to `PlayerRecordsCount`.
inline constexpr TextPref PlayerDaliyTasks{"Gamedata_PlayerDailyTasks", ""};

/// Older daily merge counter; 0 at first run and when a type-1 daily quest is reset.
using game::PlayerDaliySynthesisNum;

/// Older daily ad counter; 0 at first run and when a type-2 daily quest is reset.
using game::PlayerDaliyAdsNum;

/// Battle tickets left: the lobby's battle button takes one, or opens the ticket window at 0; the
/// ticket window adds one; 3 at first run and after a daily quest reset.
inline constexpr Pref<int> PlayerRecordsCount{"GameData_PlayerRecordsCount", 0};

/// Progress of the older daily challenge window (its battle button shows while it is below 5).
inline constexpr Pref<int> PlayerSeasonAiLevel{"GameData_PlayerSeasonAiLevel", 0};

/// 1 while that window allows a battle; above 0 shows the battle button, else the ad button.
inline constexpr Pref<int> PlayerSeasonCanBattle{"GameData_PlayerSeasonCanBattle", 0};

/// 1 once that window's reward 5 was claimed.
inline constexpr Pref<int> PlayerSeasonGetReward5{"GameData_PlayerSeasonGetReward5", 0};

/// The same for reward 4.
inline constexpr Pref<int> PlayerSeasonGetReward4{"GameData_PlayerSeasonGetReward4", 0};

/// The same for reward 3.
inline constexpr Pref<int> PlayerSeasonGetReward3{"GameData_PlayerSeasonGetReward3", 0};

/// Unix time (seconds) stamped by that window; the lobby controller's daily refresh (which runs
/// only while the older daily quest records are not empty) resets the five keys above (AI level 0,
/// can-battle 1, rewards 0) when this time falls on an earlier calendar day than the refresh time.
inline constexpr LongPref PlayerSeasonTime{"GameData_PlayerSeasonTime", 0};

/// Written 0 by the first-run profile; never read.
inline constexpr Pref<int> BattleWinningStreak{"gameData_BattleWinningStreak", 0};

/// Read by the older unlock window, which writes 0 when it is above 0.
inline constexpr Pref<int> BattleLevel{"gameData_BattleLevel", 0};

/// No reader or writer.
inline constexpr Pref<int> PlayerGainLevel{"GameDataPlayerGainLevel", 0};

/// No reader or writer.
inline constexpr Pref<int> PlayerDiscountLevel{"GameDataPlayerDiscountLevel", 0};

/// Every row above, for checks over the whole save.
inline constexpr SavedRow kProgressRows[] = {
    Listed<CurrentLevel>(),
    Listed<CurrentMaxChapter>(),
    Listed<GameClear>(),
    Listed<LastReward>(),
    Listed<Chapter>(),
    Listed<BlateLevel>(),
    Listed<RoomType>(),
    ListedJson<GameProgressData>(),
    Listed<HasLottery>(),
    Listed<DieWaitForAds>(),
    Listed<SkillPanelChoosen>(),
    Listed<SkillPanel2Choosen>(),
    Listed<SkillPanel2ChoosenHasUsed>(),
    Listed<EndlessChoosen>(),
    Listed<EndlessHaveChoosen>(),
    Listed<EndlessBossId>(),
    Listed<CurrentEcId>(),
    Listed<EndlessCount>(),
    Listed<EndlessDailyFreeCount>(),
    Listed<EndlessTime>(),
    Listed<Endless_FireId>(),
    Listed<Endless_IceId>(),
    Listed<Endless_WaterId>(),
    Listed<Endless_LightningId>(),
    Listed<Endless_UnEleId>(),
    Listed<HandGuideLevel>(),
    Listed<GuideLevel>(),
    Listed<IsOpenGuide>(),
    Listed<GuideElement_IsOver>(),
    Listed<ReviveFree>(),
    Listed<ReviveFirst>(),
    Listed<TalentFirst>(),
    Listed<LearnTrialFirst>(),
    Listed<UseExtraWeaponFirst>(),
    Listed<GuideChooseSkillTimes>(),
    Listed<GuideChooseAdsWeaponFirst>(),
    Listed<GetAllFrist>(),
    Listed<GetSkillDoubleFrist>(),
    Listed<DailyTaskRecardDay>(),
    Listed<DailyTaskBonus_StarNum>(),
    Listed<DailyTaskBonus_1>(),
    Listed<DailyTaskBonus_2>(),
    Listed<DailyTaskBonus_3>(),
    ListedJson<SeasonPass>(),
    Listed<Achievement>(),
    ListedJson<PlayerTasks>(),
    ListedJson<PlayerDaliyTasks>(),
    Listed<PlayerDaliySynthesisNum>(),
    Listed<PlayerDaliyAdsNum>(),
    Listed<PlayerRecordsCount>(),
    Listed<PlayerSeasonAiLevel>(),
    Listed<PlayerSeasonCanBattle>(),
    Listed<PlayerSeasonGetReward5>(),
    Listed<PlayerSeasonGetReward4>(),
    Listed<PlayerSeasonGetReward3>(),
    Listed<PlayerSeasonTime>(),
    Listed<BattleWinningStreak>(),
    Listed<BattleLevel>(),
    Listed<PlayerGainLevel>(),
    Listed<PlayerDiscountLevel>(),
};

}  // namespace game::GameDataManager
