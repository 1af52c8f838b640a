/*
 * Carries out the reads and writes of the saved kinds that need parsing, a date check or joining.
 * Long values pass through `ParseLong`, and the time kind borrows `LongPref` for both directions.
 * Both day-based kinds rely on `RollOverDay`, which moves the stored date as it answers, so a new
 * day is reported once per key and the caller must act on it at once.
 */
#include "profile/save/pref_kinds.h"

#include <charconv>
#include <string>

#include "profile/common/common_time.h"
#include "profile/save/saved_json.h"

namespace game {

namespace {

std::string DateKey(std::string_view key) { return std::string(key) + "_Date"; }

// True when the day under the key's "_Date" companion is before today; then it becomes today.
bool RollOverDay(std::string_view key) {
    engine::PreferenceStore& store = PlayerPrefs::Store();
    const std::string dateKey = DateKey(key);
    const int today = CommonFunction::NowDateFor_8Int();
    // Dates compare as plain numbers, 20240131 < 20240201; a clock set back rolls nothing over.
    if (store.GetInt(dateKey, 0) >= today) return false;
    store.SetInt(dateKey, today);
    return true;
}

}  // namespace

std::optional<int64_t> ParseLong(std::string_view text) {
    // `from_chars` takes a minus sign but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops before the end and an overflowing number sets `error`; both give nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

int64_t LongPref::Get() const {
    const std::string text = PlayerPrefs::Store().GetString(key, std::to_string(fallback));
    if (const std::optional<int64_t> value = ParseLong(text)) return *value;
    LogDamagedValue(key, text, "not a whole number");
    return fallback;
}

void LongPref::Set(int64_t value) const { PlayerPrefs::Store().SetString(key, std::to_string(value)); }

int DailyCounterPref::Get() const {
    if (RollOverDay(key)) PlayerPrefs::Store().SetInt(key, refill());
    // The fallback counts only when the date is current but the count is absent.
    return PlayerPrefs::Store().GetInt(key, fallback());
}

int DayCountPref::Get() const {
    engine::PreferenceStore& store = PlayerPrefs::Store();
    int days = store.GetInt(key, 0);
    if (RollOverDay(key)) {
        ++days;
        store.SetInt(key, days);
    }
    return days;
}

// An absent time is not stored here, so it moves on with each read.
int64_t NowFallbackPref::Get() const { return LongPref{key, CommonFunction::NowUnixSeconds()}.Get(); }

void NowFallbackPref::Set(int64_t value) const { LongPref{key, 0}.Set(value); }

void AppendingTextPref::Set(std::string_view value) const {
    engine::PreferenceStore& store = PlayerPrefs::Store();
    const std::string stored = store.GetString(key, "");
    if (stored.empty()) {
        store.SetString(key, value);
    } else {
        // Marks "a" then "b" give "a|b"; a repeated mark is kept twice.
        store.SetString(key, stored + "|" + std::string(value));
    }
}

}  // namespace game
