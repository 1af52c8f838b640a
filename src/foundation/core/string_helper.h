#pragma once
/// Count-down texts, Chinese numerals and integer lists in text.
///
/// The count-down forms that report `secondChange` share one memory of the last whole second
/// they saw (`m_lastSecond`), across all their callers, for the running game's life: a call
/// reports a change when its count is below the lowest count seen so far.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/calendar.h"

namespace game {

/// A length of time in 100 ns ticks, as the calendar counts them.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

class StringHelper {
public:
    StringHelper() = default;

    /// "2 day" or "2d 5h" from one whole day on; "hh:mm:ss" below (negative parts keep
    /// their sign).
    static std::string GetTimeCountDownString(TimeSpan ts);
    /// "hh:mm:ss" of the span's whole seconds, which go to `leftSecond`; "00:00:00" and 0 for
    /// a span that has run out.
    static std::string GetTimeCountDownString(int64_t& leftSecond, bool& secondChange, TimeSpan timeSpan);
    /// The same for the span from `start` to `end`.
    static std::string GetTimeCountDownString(engine::DateTime start, engine::DateTime end,
                                              int64_t& leftSecond, bool& secondChange);
    /// "hh:mm:ss", or "mm:ss" without `showHour` (whole hours then do not show).
    static std::string GetTimeCountDownString(int leftTime, bool showHour);

    /// `arraySize` integers read from a list split at "," and "|" (empty pieces dropped);
    /// all zeros when a piece is not an integer or there are more pieces than room.
    static std::vector<int> TransStringToIntArray(std::string_view str, int arraySize);

    /// "一" to "九" for 1 to 9, "" otherwise.
    static std::string GetChineseSingleNumber(int number);
    /// The Chinese numeral of 0 to 999 ("" for 0, negatives and 1000 up): 105 is 一百零五.
    static std::string GetChineseNumber(int number);

    /// The lowest whole-second count seen so far (0 before the first).
    static int64_t LastSecond();
};

}  // namespace game
