#pragma once
/// Time, date and duration helpers of the game's common functions, on the running world's
/// clock. Time stamps are whole seconds (or milliseconds) since 1970-01-01 00:00 UTC; days
/// are local calendar days of the device's zone, written yyyymmdd, each placed in the
/// offset in force at its own instant (a summer date in summer time, a winter one in winter
/// time). Stamps that pass through `GetLongTime` or `GetIntTime` are 32-bit, as saved.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/calendar.h"
#include "foundation/events/callback.h"

namespace game::CommonFunction {

/// Unix seconds now.
int64_t NowUnixSeconds();
/// Now as milliseconds since 1970 UTC.
int64_t GetNowLongTime();
/// A new id: `GetNowLongTime` + "_" + a count that rises with each id of this run, so two ids
/// made in one millisecond still differ, e.g. "1700000000000_7".
std::string NewUniqueID();

/// Seconds from 1970 UTC to the local date and time `d`, cut to a 32-bit integer.
int64_t GetLongTime(engine::DateTime d);
/// The same as a 32-bit integer: the time base of every cool-down key.
int GetIntTime(engine::DateTime d);
/// `GetIntTime` of now.
int NowIntTime();
/// The local date of a time stamp as yyyymmdd. A stamp beyond the years 1 to 9999 (a damaged
/// save's) reads as the nearest day inside them, here and in `GetDays`.
int GetDateTime(int64_t _time);
/// Today's local date as yyyymmdd; the "_Date" companions of daily counts hold it.
int NowDateFor_8Int();
/// Calendar days from `_LastTime` to `_nowTime` on the local calendar: 0 on the same day,
/// negative when the last stamp is later in the same year; across a year's end the days
/// between the two instants rounded to the nearest (halves to even), but at least 1.
int GetDays(int64_t _nowTime, int64_t _LastTime);
/// Whole days from the date of `dateStart` to the date of `dateEnd`.
int DateDiff(engine::DateTime dateStart, engine::DateTime dateEnd);
/// The local date and time of a time stamp.
engine::DateTime ConvertStringToDateTime(int timeStamp);

/// Runs `cb` (when given) and stores the time now under `timeKey` when more than `cd` seconds
/// have passed since the time stored there (absent: 0); otherwise does nothing.
void DoSomethingWithCDTime(std::string_view timeKey, int cd, const Callback<>& cb);

/// hh:mm:ss of a duration in seconds, hours not wrapped at 24 (100000 gives 27:46:40).
std::string GetTimeToStr_xx_xx_xx(int _Time);
std::string GetStringTime(int secondTime);
/// The time left until `_LastTime` (in `GameDataManager::LocalServerTime` seconds) in the
/// Chinese form 01小时01分钟01秒, with days first when there are any; "" once it has passed.
std::string GetShowStrBetweenTwoTime(int _LastTime);
/// The same; without days "hh:mm:ss", with days the Chinese form down to the minute.
std::string GetShowStrBetweenTwoTime2(int _LastTime);
/// The time left of a buff in the Chinese form, "无" when none is left.
std::string GetBuffTime(int buffTime);
/// The time left until `_LastTime`, also given in `TimeSecond`; "0" once it has passed.
std::string GetTimeEndTwoTime(int _LastTime, int& TimeSecond);
/// A countdown in the player's language: days and hours, hours and minutes, or minutes and
/// seconds; "" for a negative duration.
std::string ParseSecondsToString(int sec);

/// The time to the next day's boundary, reckoned from the running time
/// (`GameDataManager::LocalServerTime` seconds after 1970) with the boundary 8 hours before
/// local midnight: type 1 gives "HH:mm:ss", any other type 01小时01分钟01秒.
std::string GetNextDayCountTime(int TimeTyp);
/// The same duration in whole seconds; the type is not used.
int GetNextDayNewCoungTime2(int TimeTyp);
/// A duration of `ticks` seconds as total hours, minutes and seconds, "hh:mm:ss", hours not
/// wrapped at 24.
std::string GetNextDayNewCoungTime(int ticks);

/// Eases the game's time scale from 1 to 0 over `slowTime` seconds of real time, then runs
/// `act`; the time scale stays 0 until something restores it.
void SlowTimeToDo(float slowTime, const Callback<>& act);

}  // namespace game::CommonFunction
