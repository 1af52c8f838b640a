/*
 * Reads and writes player values by key text, and computes others from saved rows and the
 * configuration tables. Plain numbers and texts go to the preference store under the key as given,
 * while booleans, arrays and price texts go under the key plus a suffix, so a reader must use the
 * accessor that matches the writer. The count limits look up the current VIP level's row at each
 * call. Other functions take a currency amount or count and report it or act on it. The run's
 * entry time is kept in the running world and is not saved.
 */
#include "profile/save/game_data_manager.h"

#include <exception>
#include <string>

#include "config/role/ref_role_list.h"
#include "config/vip/ref_vip_list.h"
#include "engine/scene/world.h"
#include "foundation/core/debug_game.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_time.h"
#include "profile/common/common_vip.h"
#include "profile/save/saved_json.h"
#include "services/report/event_report_manager.h"

namespace game::GameDataManager {

namespace {

engine::PreferenceStore& Store() { return PlayerPrefs::Store(); }

std::string Joined(std::string_view key, std::string_view suffix) {
    std::string joined(key);
    joined += suffix;
    return joined;
}

// One VIP-level limit: the column of the current level's row, or a fixed value without one.
int VipColumn(int VIPData::*column, int withoutRow) {
    // The level is read from the save at each call, so a limit follows a change of `VIP_Level`
    // from the next call on.
    const VIPData* row = RefVIPList::Instance().Get(VIP_Level.Get());
    return row ? row->*column : withoutRow;
}

// Takes the count first, then one key per element. For key "A" and kind "IntArray" with a count of
// 2 it reads "AIntArray", then "AIntArray0" and "AIntArray1". A missing element gets the default
// that `read` passes to the store.
template <class T, class Read>
std::vector<T> ReadArray(std::string_view key, std::string_view kind, Read read) {
    const std::string base = Joined(key, kind);
    const int count = Store().GetInt(base, 0);
    // An array never written, or written empty, reads as one default element.
    if (count <= 0) return std::vector<T>(1);
    std::vector<T> values;
    // The count is above 0 here; a negative one would turn into a huge size in this cast.
    values.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(read(base + std::to_string(i)));
    return values;
}

// Old elements are not deleted. Writing one value over an array of three leaves elements 1 and 2
// in the store, and the new count of 1 keeps `ReadArray` from reaching them.
template <class T, class Write>
void WriteArray(std::string_view key, std::string_view kind, const std::vector<T>& values, Write write) {
    const std::string base = Joined(key, kind);
    for (size_t i = 0; i < values.size(); ++i) write(base + std::to_string(i), values[i]);
    Store().SetInt(base, static_cast<int>(values.size()));
}

// The daily bonus window's once-only switch; nothing sets it.
constexpr bool kDailyBonusOnlyOnce = false;
constexpr int kBonusCycleDays = 7;
constexpr int kGoldReportSeconds = 300;
constexpr std::string_view kGoldReportTimeKey = "PlayerCurrencyGD_RecordTime";

}  // namespace

// Shares the `FightBonus` column with `FightLotteryNineMaxCount`, so an edit to that column moves
// both limits.
int LotteryAdsTimes() { return VipColumn(&VIPData::FightBonus, 5); }
int FightLotteryNineMaxCount() { return VipColumn(&VIPData::FightBonus, 5); }
int DiamondChestMaxCount() { return VipColumn(&VIPData::DailyGiftDiamond, 5); }
int ExpChestMaxCount() { return VipColumn(&VIPData::DailyGiftExp, 5); }
int GoldChestMaxCount() { return VipColumn(&VIPData::DailyGiftGold, 1); }
int ItemChestMaxCount() { return VipColumn(&VIPData::DailyGiftMat, 2); }
// The gold chest's limit comes from the column named `ShopMidChest`.
int FreeGoldChestMaxCount() { return VipColumn(&VIPData::ShopMidChest, 5); }
int FreeBigChestMaxCount() { return VipColumn(&VIPData::ShopBigChest, 5); }
int DailyRelicBattleMaxCount() { return VipColumn(&VIPData::DailyRelicBattleTimes, 3); }
int ExtWeaponMaxCount() { return VipColumn(&VIPData::ExtraWeaponCount, 0); }

void ReportDiamonds(const int& value) {
    if (EventReportManager* reports = EventReportManager::Ins()) {
        reports->Report(ReportType::Currency_Diamond, std::to_string(value));
    }
}

// The amount is turned into text before the cool-down helper is called and captured by copy, so
// the callback never reads through the reference `value`.
void ReportGold(const int64_t& value) {
    const std::string text = std::to_string(value);
    CommonFunction::DoSomethingWithCDTime(kGoldReportTimeKey, kGoldReportSeconds, Callback<>::From([text] {
                                              if (EventReportManager* reports = EventReportManager::Ins())
                                                  reports->Report(ReportType::Currency_Gold, text);
                                          }));
}

// Has the same shape as `StartBonusCycle`, but ignores the value it is handed.
void CheckVipAfterWrite(const int&) { CommonFunction::CheckVipUpgrade(); }

// Resets the ticks on the first day of each cycle after the first. With 7-day cycles, 8 and 15
// leave remainder 1 and reset; 1 also leaves remainder 1 but is not above 7, so the first cycle
// starts without a reset.
void StartBonusCycle(const int& value) {
    if (value % kBonusCycleDays == 1 && value > kBonusCycleDays && !kDailyBonusOnlyOnce)
        DailyBonusTicks.Reset();
}

int GetInt(std::string_view key, int fallback) { return Store().GetInt(key, fallback); }
void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
float GetFloat(std::string_view key, float fallback) { return Store().GetFloat(key, fallback); }
void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string GetString(std::string_view key, std::string_view fallback) {
    return Store().GetString(key, fallback);
}
void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
// Builds a `LongPref` around the key on the spot, so reading and writing by key text share that
// kind's decimal format.
int64_t GetLong(std::string_view key, int64_t fallback) { return LongPref{key, fallback}.Get(); }
void SetLong(std::string_view key, int64_t value) { LongPref{key, 0}.Set(value); }

// A key never written reads as "", which is neither word, so it is logged as well. Case does not
// matter: " TRUE " gives true.
bool GetBool(std::string_view key) {
    const std::string boolKey = Joined(key, "Bool");
    const std::string text = Store().GetString(boolKey, "");
    // Blanks around the word are ignored, not those inside it.
    constexpr std::string_view kBlanks = " \t\n\r\v\f";
    // Finds nothing in an empty or all-blank text; the check below then leaves `word` empty,
    // because `substr` throws for a start past the end.
    const size_t first = text.find_first_not_of(kBlanks);
    std::string word;
    if (first != std::string::npos) {
        // For " True " the first non-blank is at 1 and the last at 4, so 4 characters are taken.
        // Only A to Z are lowered, whatever the locale.
        for (const char c : std::string_view(text).substr(first, text.find_last_not_of(kBlanks) + 1 - first))
            word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (word == "true") return true;
    if (word == "false") return false;
    DebugGame::LogError("\"" + text + "\" under " + boolKey + " is not a boolean");
    return false;
}

// The capitalised words are fine for `GetBool`, which lowers them before comparing.
void SetBool(std::string_view key, bool value) {
    Store().SetString(Joined(key, "Bool"), value ? "True" : "False");
}

std::vector<int> GetIntArray(std::string_view key) {
    return ReadArray<int>(key, "IntArray", [](const std::string& k) { return Store().GetInt(k, 0); });
}
void SetIntArray(std::string_view key, const std::vector<int>& values) {
    WriteArray(key, "IntArray", values, [](const std::string& k, int v) { Store().SetInt(k, v); });
}
std::vector<float> GetFloatArray(std::string_view key) {
    return ReadArray<float>(key, "FloatArray",
                            [](const std::string& k) { return Store().GetFloat(k, 0.0f); });
}
void SetFloatArray(std::string_view key, const std::vector<float>& values) {
    WriteArray(key, "FloatArray", values, [](const std::string& k, float v) { Store().SetFloat(k, v); });
}
std::vector<std::string> GetStringArray(std::string_view key) {
    return ReadArray<std::string>(key, "StringArray",
                                  [](const std::string& k) { return Store().GetString(k, ""); });
}
void SetStringArray(std::string_view key, const std::vector<std::string>& values) {
    WriteArray(key, "StringArray", values,
               [](const std::string& k, const std::string& v) { Store().SetString(k, v); });
}

// Tests the exact text. For a value written by `SetBool` or an array setter, pass the key with its
// suffix, such as "Bool" or "IntArray".
bool HasGetKey(std::string_view key) { return Store().HasKey(key); }
void CleanAllKey() { Store().DeleteAll(); }

std::string GetPayItemPriceString(std::string_view key, std::string_view fallback) {
    return Store().GetString(Joined(key, "_Price_ID"), fallback);
}
void SetPayItemPriceString(std::string_view key, std::string_view value) {
    Store().SetString(Joined(key, "_Price_ID"), value);
}

namespace {
// Lives in the world as a service, so a new world starts again from 0.
struct RunClock : engine::Service {
    float GameTime = 0;
};
}  // namespace

// The reference points into the current world's service, so fetch it again rather than keep it
// beyond that world.
float& GameTime() { return engine::World::Current().Get<RunClock>().GameTime; }

// The cast drops the fraction: 12.9 seconds gives 12.
int LocalServerTime() { return static_cast<int>(engine::World::Current().Time().realtimeSinceStartup); }

std::string PrefKey_PlayerRolesUpgradeCD() {
    return "PrefKey_PlayerRolesUpgradeCD_" + std::to_string(PlayerCurrentRole.Get());
}

int PlayerLevel() {
    const JsonPtr record = ReadSavedJson(PlayerLevelUpData.key);
    // A "Level" that cannot be read as a whole number throws; catching it here gives the caller
    // level 0 instead of an exception.
    try {
        return record ? JsonUtilityPlus::GetInt(record, "Level") : 0;
    } catch (const std::exception& error) {
        LogDamagedValue(PlayerLevelUpData.key, PlayerLevelUpData.Get(), error.what());
        return 0;
    }
}

std::string GetRoleModeName(const RoleData& roleData, bool UIShow) {
    return UIShow ? roleData.Model + "_UI" : roleData.Model;
}

// Without a row the result is an empty string even when `UIShow` is true, never a bare "_UI".
std::string GetRoleModeName(bool UIShow) {
    const RoleData* row = RefRoleList::Instance().Get(PlayerCurrentRole.Get());
    if (!row) {
        DebugGame::LogError("no hero row for the current hero " + std::to_string(PlayerCurrentRole.Get()));
        return {};
    }
    return GetRoleModeName(*row, UIShow);
}

}  // namespace game::GameDataManager
