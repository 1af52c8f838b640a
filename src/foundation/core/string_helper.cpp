/*
 * Turns remaining time into text, reads integer lists, and writes small numbers as Chinese
 * numerals. The span and integer count-down forms with fixed fields pass their count to
 * NoteSecond, which keeps one lowest value in a service of the current world; the start/end form
 * forwards to the span form. Unrelated count-downs therefore affect each other's change reports.
 * The day-aware form and the list and numeral functions keep no state.
 */
#include "foundation/core/string_helper.h"

#include <array>

#include "engine/core/format.h"
#include "engine/core/parse.h"
#include "engine/scene/world.h"

namespace game {
namespace {

struct CountDownMemory : engine::Service {
    int64_t m_lastSecond = 0;
};

// Returns a reference into the world's service, so callers write the memory through it as well as
// read it.
int64_t& LastSeen() { return engine::World::Current().Get<CountDownMemory>().m_lastSecond; }

// Remembers the count; true when it is below every count seen before.
bool NoteSecond(int64_t seconds) {
    int64_t& last = LastSeen();
    // Zero stands for nothing seen yet, so the first count only fills the memory and reports no
    // change. Counts 10, 9, 9, 12, 8 give false, true, false, false, true: repeats and rises leave
    // the memory alone. Once 0 has been stored, the next call starts afresh from its own count.
    if (last == 0) last = seconds;
    if (last <= seconds) return false;
    last = seconds;
    return true;
}

constexpr std::array<std::string_view, 10> kDigits = {"",   "一", "二", "三", "四",
                                                      "五", "六", "七", "八", "九"};
constexpr std::string_view kTen = "十";
constexpr std::string_view kHundred = "百";
constexpr std::string_view kZero = "零";

constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;

}  // namespace

int64_t StringHelper::LastSecond() { return LastSeen(); }

std::string StringHelper::GetTimeCountDownString(TimeSpan ts) {
    const int64_t totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(ts).count();
    const int64_t days = totalSeconds / (24 * kSecondsPerHour);
    const int64_t hours = totalSeconds / kSecondsPerHour % 24;
    // From one day on, minutes and seconds are dropped: 180000 seconds is 50 hours and gives "2d
    // 2h", while 172800 gives "2 day".
    if (days > 0) {
        if (hours <= 0) return engine::Format("{0} day", days);
        return engine::Format("{0}d {1}h", days, hours);
    }
    const int64_t minutes = totalSeconds / kSecondsPerMinute % 60;
    const int64_t seconds = totalSeconds % kSecondsPerMinute;
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
}

std::string StringHelper::GetTimeCountDownString(int64_t& leftSecond, bool& secondChange, TimeSpan timeSpan) {
    const int64_t s = std::chrono::duration_cast<std::chrono::seconds>(timeSpan).count();
    if (LastSeen() == 0) LastSeen() = s;
    // Hours are not wrapped into days here, so 90000 seconds reads "25:00:00". For 3725 the parts
    // are h = 1, m = 62 - 60 = 2 and x = 125 - 120 = 5.
    const int64_t h = s / kSecondsPerHour;
    const int64_t m = s / kSecondsPerMinute - h * 60;
    const int64_t x = s % kSecondsPerHour - m * kSecondsPerMinute;
    secondChange = false;
    if (x < 0) {
        leftSecond = 0;
        return "00:00:00";
    }
    leftSecond = s;
    secondChange = NoteSecond(s);
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", h, m, x);
}

std::string StringHelper::GetTimeCountDownString(engine::DateTime start, engine::DateTime end,
                                                 int64_t& leftSecond, bool& secondChange) {
    return GetTimeCountDownString(leftSecond, secondChange, TimeSpan(end.Ticks() - start.Ticks()));
}

std::string StringHelper::GetTimeCountDownString(int leftTime, bool showHour) {
    const int h = leftTime / 3600;
    const int m = leftTime / 60 % 60;
    const int x = leftTime % 3600 - m * 60;
    // This form reports no change itself, but its count still lowers the shared memory that the
    // reporting forms compare against.
    NoteSecond(leftTime);
    if (x < 0) return showHour ? "00:00:00" : "00:00";
    if (showHour) return engine::Format("{0:D2}:{1:D2}:{2:D2}", h, m, x);
    return engine::Format("{0:D2}:{1:D2}", m, x);
}

std::vector<int> StringHelper::TransStringToIntArray(std::string_view str, int arraySize) {
    const size_t size = static_cast<size_t>(std::max(arraySize, 0));
    std::vector<int> values(size, 0);
    size_t piece = 0;
    size_t start = 0;
    // Running up to and including the text's end lets a trailing separator finish as an empty
    // piece. "1,,2|3" with room for 4 gives 1, 2, 3, 0: empty pieces use no slot, and unfilled
    // slots stay 0.
    while (start <= str.size()) {
        size_t end = str.find_first_of(",|", start);
        if (end == std::string_view::npos) end = str.size();
        if (end > start) {
            int value = 0;
            if (piece >= size || !engine::TryParse(str.substr(start, end - start), value))
                return std::vector<int>(size, 0);
            values[piece++] = value;
        }
        start = end + 1;
    }
    return values;
}

std::string StringHelper::GetChineseSingleNumber(int number) {
    if (number < 1 || number > 9) return "";
    return std::string(kDigits[static_cast<size_t>(number)]);
}

std::string StringHelper::GetChineseNumber(int number) {
    if (number < 10) return GetChineseSingleNumber(number);
    if (number >= 1000) return "";
    const auto digit = [](int d) { return kDigits[static_cast<size_t>(d)]; };
    const int hundreds = number / 100;
    const int tens = number / 10 % 10;
    const int units = number % 10;
    std::string out;
    if (hundreds == 0) {
        // 10 to 99: "十" alone for the tens digit 1.
        if (tens > 1) out += digit(tens);
        out += kTen;
        // The digit 0 is an empty text, so round tens need no case of their own: 20 gives "二十" and
        // 21 gives "二十一".
        out += digit(units);
        return out;
    }
    out += digit(hundreds);
    out += kHundred;
    if (tens == 0 && units == 0) return out;
    if (tens == 0) {
        out += kZero;
        out += digit(units);
        return out;
    }
    // After a hundred the tens digit is written even when it is 1: 115 is "一百一十五", whereas 15
    // alone is "十五".
    out += digit(tens);
    out += kTen;
    out += digit(units);
    return out;
}

}  // namespace game
