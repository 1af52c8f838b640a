/*
 * Turns the world's clock and saved stamps into local dates, day counts, cool-down checks and
 * duration texts. Stamps given to GetDateTime and GetDays pass through InsideCalendar before the
 * calendar sees them. Countdowns to an end stamp are measured from
 * GameDataManager::LocalServerTime, not from the clock directly. State outlives a call in three
 * places: the id counter among the world's services, the cool-down stamps in the preference store,
 * and the world's time scale.
 */
#include "profile/common/common_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "config/text/ref_language_list.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "foundation/core/prefs.h"
#include "profile/save/game_data_manager.h"

namespace game::CommonFunction {

namespace {

constexpr int kSecondsPerDay = 86400;

const engine::Clock& WorldClock() { return engine::World::Current().Clock(); }

// A saved stamp kept inside the calendar. Only a damaged save holds one beyond the years 1 to
// 9999, which the calendar refuses with an exception: such a stamp reads as the nearest day
// inside, a day short of each end, so that the zone's offset stays inside too.
int64_t InsideCalendar(int64_t unixSeconds) {
    constexpr int64_t kFirstSeconds = -62'135'596'800 + kSecondsPerDay;  // 0001-01-02
    constexpr int64_t kLastSeconds = 253'402'300'799 - kSecondsPerDay;   // 9999-12-30
    return std::clamp(unixSeconds, kFirstSeconds, kLastSeconds);
}

// The local date of a saved stamp.
engine::DateTime SavedStampToLocal(int64_t unixSeconds) {
    return engine::ToLocal(WorldClock(), InsideCalendar(unixSeconds));
}

// The count behind `NewUniqueID`; it lives as long as the running game.
struct UniqueCounter : engine::Service {
    int64_t UniqueCount = 0;
};

std::string TwoDigits(int64_t value) {
    char text[24];
    // Two is the least width, not the greatest: 5 gives "05" and 123 gives "123". The buffer has
    // room for the longest 64-bit value, 20 characters with its sign.
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

// hh小时mm分钟ss秒, with the days in front when there are any.
std::string ChineseDuration(int seconds) {
    // Each unit is the remainder of the one above it: 90061 seconds give 1天01小时01分钟01秒.
    const int days = seconds / kSecondsPerDay;
    std::string text = days > 0 ? std::to_string(days) + "天" : "";
    text += TwoDigits(seconds % kSecondsPerDay / 3600) + "小时";
    text += TwoDigits(seconds % 3600 / 60) + "分钟";
    text += TwoDigits(seconds % 60) + "秒";
    return text;
}

// Seconds from the running time to the next day's boundary (8 hours before local midnight).
int64_t SecondsToNextDay() {
    const int64_t now = GameDataManager::LocalServerTime();
    const engine::DateTime local = engine::ToLocal(WorldClock(), now);
    const int64_t midnightAsUtc = local.Date().UnixSeconds();
    const engine::DateTime boundary =
        engine::ToLocal(WorldClock(), midnightAsUtc).AddSeconds(-8 * 3600).AddDays(1);
    return std::llabs(boundary.UnixSeconds() - local.UnixSeconds());
}

}  // namespace

int64_t NowUnixSeconds() { return engine::UnixSecondsNow(WorldClock()); }

int64_t GetNowLongTime() { return engine::UnixMillisNow(WorldClock()); }

std::string NewUniqueID() {
    UniqueCounter& counter = engine::World::Current().Get<UniqueCounter>();
    // Raised before it is read, so the first id of a fresh counter ends in "_1".
    ++counter.UniqueCount;
    return std::to_string(GetNowLongTime()) + "_" + std::to_string(counter.UniqueCount);
}

int64_t GetLongTime(engine::DateTime d) { return GetIntTime(d); }

int GetIntTime(engine::DateTime d) {
    // Saved stamps are 32-bit; a later instant wraps as it always has.
    return static_cast<int32_t>(static_cast<uint32_t>(engine::LocalToUnixSeconds(WorldClock(), d)));
}

// Cut through an unsigned type so that the wrap keeps the low 32 bits: 2147483648 becomes
// -2147483648.
int NowIntTime() { return static_cast<int32_t>(static_cast<uint32_t>(NowUnixSeconds())); }

int GetDateTime(int64_t _time) { return SavedStampToLocal(_time).DateInt(); }

int NowDateFor_8Int() { return GetDateTime(NowIntTime()); }

int GetDays(int64_t _nowTime, int64_t _LastTime) {
    // Both stamps are clamped before they are subtracted below, so a damaged value cannot overflow
    // the difference.
    _nowTime = InsideCalendar(_nowTime);
    _LastTime = InsideCalendar(_LastTime);
    const engine::DateTime now = SavedStampToLocal(_nowTime);
    const engine::DateTime last = SavedStampToLocal(_LastTime);
    // Day numbers restart on 1 January, so across a year's end the elapsed seconds are used
    // instead. From 23:00 on 31 December to 01:00 is 7200 seconds, which rounds to 0 days and is
    // raised to 1.
    if (last.Year() < now.Year()) {
        const double days = static_cast<double>(_nowTime - _LastTime) / kSecondsPerDay;
        // Rounded to the nearest whole day, halves to the even one.
        return std::max(1, static_cast<int>(std::nearbyint(days)));
    }
    // Within one year the hour does not matter: 23:59 to 00:01 on the next date counts as 1.
    return now.DayOfYear() - last.DayOfYear();
}

int DateDiff(engine::DateTime dateStart, engine::DateTime dateEnd) {
    // The times of day are dropped first, so 23:00 to 01:00 on the next date is 1 and not 0. An
    // end before the start gives a negative count.
    return static_cast<int>((dateEnd.Date().Ticks() - dateStart.Date().Ticks()) /
                            engine::DateTime::kTicksPerDay);
}

// A 32-bit stamp spans only the years 1901 to 2038, so it needs no InsideCalendar.
engine::DateTime ConvertStringToDateTime(int timeStamp) { return engine::ToLocal(WorldClock(), timeStamp); }

void DoSomethingWithCDTime(std::string_view timeKey, int cd, const Callback<>& cb) {
    engine::PreferenceStore& store = PlayerPrefs::Store();
    const int now = NowIntTime();
    // Widened to 64 bits so that the subtraction cannot overflow. With 1000 stored and a cd of 60,
    // a call at 1060 is refused and one at 1061 runs. A stored stamp later than now gives a
    // negative difference, which a cd of 0 or more also refuses.
    if (static_cast<int64_t>(now) - store.GetInt(timeKey, 0) <= cd) return;
    // Stored before the callback runs, so a callback that asks for the same key again finds the
    // cool-down already started.
    store.SetInt(timeKey, now);
    if (cb) cb();
}

std::string GetTimeToStr_xx_xx_xx(int _Time) {
    return TwoDigits(_Time / 3600) + ":" + TwoDigits(_Time % 3600 / 60) + ":" + TwoDigits(_Time % 60);
}

std::string GetStringTime(int secondTime) { return GetTimeToStr_xx_xx_xx(secondTime); }

std::string GetShowStrBetweenTwoTime(int _LastTime) {
    const int left = _LastTime - GameDataManager::LocalServerTime();
    // Exactly 0 seconds left still shows as 00小时00分钟00秒; the text is empty only from the next
    // second on.
    return left < 0 ? "" : ChineseDuration(left);
}

std::string GetShowStrBetweenTwoTime2(int _LastTime) {
    const int left = _LastTime - GameDataManager::LocalServerTime();
    if (left < 0) return "";
    const int days = left / kSecondsPerDay;
    const int hours = left % kSecondsPerDay / 3600;
    const int minutes = left % 3600 / 60;
    // Seconds appear only in this form: 3661 gives 01:01:01, while 90061 gives 1天01小时01分钟.
    if (days == 0) return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(left % 60);
    return std::to_string(days) + "天" + TwoDigits(hours) + "小时" + TwoDigits(minutes) + "分钟";
}

std::string GetBuffTime(int buffTime) {
    const int left = std::max(0, buffTime - GameDataManager::LocalServerTime());
    return left == 0 ? "无" : ChineseDuration(left);
}

std::string GetTimeEndTwoTime(int _LastTime, int& TimeSecond) {
    // The caller gets the raw difference, which is negative once the time has passed although the
    // text then reads "0".
    TimeSecond = _LastTime - GameDataManager::LocalServerTime();
    return TimeSecond <= 0 ? "0" : ChineseDuration(TimeSecond);
}

std::string ParseSecondsToString(int sec) {
    if (sec < 0) return "";
    const RefLanguageList& texts = RefLanguageList::Instance();
    const int days = sec / kSecondsPerDay;
    const int hours = sec % kSecondsPerDay / 3600;
    const int minutes = sec % 3600 / 60;
    // Only the two largest units are shown: 7325 seconds give 2 hours and 2 minutes, and the last
    // 5 seconds are dropped.
    if (days > 0) return texts.GetNewLanguage(2114, std::to_string(days), std::to_string(hours));
    if (hours > 0) return texts.GetNewLanguage(2115, std::to_string(hours), std::to_string(minutes));
    // Below one minute the minutes text is left out, so 45 gives the seconds text alone.
    std::string text = minutes > 0 ? texts.GetNewLanguage(2132, std::to_string(minutes)) : "";
    return text + texts.GetNewLanguage(2133, std::to_string(sec % 60));
}

std::string GetNextDayCountTime(int TimeTyp) {
    const int64_t left = SecondsToNextDay();
    const int64_t hours = left % kSecondsPerDay / 3600;
    const int64_t minutes = left % 3600 / 60;
    const int64_t seconds = left % 60;
    if (TimeTyp == 1) return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    return TwoDigits(hours) + "小时" + TwoDigits(minutes) + "分钟" + TwoDigits(seconds) + "秒";
}

int GetNextDayNewCoungTime2(int) { return static_cast<int>(SecondsToNextDay()); }

std::string GetNextDayNewCoungTime(int ticks) { return GetTimeToStr_xx_xx_xx(ticks); }

void SlowTimeToDo(float slowTime, const Callback<>& act) {
    // Held by shared pointer because the tween's callbacks use it after this function has
    // returned.
    auto scale = std::make_shared<float>(1.0f);
    // The ease starts from 1 whatever the time scale is now. It runs on unscaled time because it
    // slows the very scale it would otherwise be timed by, and the end would keep receding.
    engine::tween::To<float>([scale] { return *scale; },
                             [scale](const float& value) {
                                 *scale = value;
                                 engine::World::Current().SetTimeScale(value);
                             },
                             0.0f, slowTime)
        .SetUnscaled()
        .OnComplete([act] {
            if (act) act();
        });
}

}  // namespace game::CommonFunction
