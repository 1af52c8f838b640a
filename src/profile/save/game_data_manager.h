#pragma once
/// The save store: the one place through which the game keeps the player's state. Every
/// saved value is a row of `GameDataManager` (see `pref_kinds.h` for the kinds and
/// `keys_*.h` for the rows); this header adds the generic accessors that take a key text,
/// and the members computed from other values.
///
/// Nothing is cached: every read goes to the preference store, which the world commits
/// once a step and when the game quits.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "profile/save/key_names.h"

namespace game {
struct RoleData;
}

namespace game::GameDataManager {

int GetInt(std::string_view key, int fallback);
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float fallback);
void SetFloat(std::string_view key, float value);
std::string GetString(std::string_view key, std::string_view fallback);
void SetString(std::string_view key, std::string_view value);
/// A 64-bit integer as decimal text; text that is not one is logged and reads as absent.
int64_t GetLong(std::string_view key, int64_t fallback);
void SetLong(std::string_view key, int64_t value);
/// "True" or "False" under key + "Bool"; anything else is logged and reads false.
bool GetBool(std::string_view key);
void SetBool(std::string_view key, bool value);

/// Arrays as a count under key + "IntArray" (or "FloatArray", "StringArray") and element i
/// under that + i. A count of 0 reads as one default element, never as an empty array;
/// elements beyond a shorter rewrite stay in the store.
std::vector<int> GetIntArray(std::string_view key);
void SetIntArray(std::string_view key, const std::vector<int>& values);
std::vector<float> GetFloatArray(std::string_view key);
void SetFloatArray(std::string_view key, const std::vector<float>& values);
std::vector<std::string> GetStringArray(std::string_view key);
void SetStringArray(std::string_view key, const std::vector<std::string>& values);

/// Every row of the save, as listed beside the rows.
inline constexpr std::array<std::span<const SavedRow>, 4> AllSavedRows{
    std::span<const SavedRow>(kProfileRows), std::span<const SavedRow>(kGearRows),
    std::span<const SavedRow>(kShopRows), std::span<const SavedRow>(kProgressRows)};

bool HasGetKey(std::string_view key);
/// Deletes every key of the store, also those of other users of it. The login's one-time wipe
/// follows it with `VersionDataManager::RunOnceAfterWipe`, so that the save repair's flag
/// reads 1 on the new profile.
void CleanAllKey();

/// A price text under key + "_Price_ID".
std::string GetPayItemPriceString(std::string_view key, std::string_view fallback);
void SetPayItemPriceString(std::string_view key, std::string_view value);

/// Seconds since the program started at which the last run was entered, as the run launcher
/// stores it; 0 at start.
float& GameTime();
/// Whole seconds since the program started.
int LocalServerTime();
/// The key under which the current hero's upgrade cool-down end (Unix seconds) is kept:
/// "PrefKey_PlayerRolesUpgradeCD_" + `PlayerCurrentRole`.
std::string PrefKey_PlayerRolesUpgradeCD();
/// "Level" of the account-level record `PlayerLevelUpData`; 0 when it holds no object or
/// its "Level" is no whole number (logged with the key).
int PlayerLevel();
/// The model of the current hero's row, with "_UI" for the interface's copy.
std::string GetRoleModeName(bool UIShow);
std::string GetRoleModeName(const RoleData& roleData, bool UIShow);

}  // namespace game::GameDataManager
