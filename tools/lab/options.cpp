/*
 * Turns the text of command-line values into numbers: a picture size, a list of times, a UTC
 * moment. Each parser works on local values and writes its output only once the whole text has
 * proved right, so a false return leaves the caller's value as it was. Whole numbers share one
 * strict reader, while times are read in place because they are decimals.
 */
#include "options.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/calendar.h"

namespace lab {
namespace {

template <class T>
bool ReadWhole(std::string_view text, T& out) {
    if (text.empty()) return false;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end pointer must reach the end of the text, so "12px" fails though 12 can be read from
    // it; a value too large for T fails through `fault`.
    return fault == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    if (!ReadWhole(text.substr(0, x), w) || !ReadWhole(text.substr(x + 1), h) || w <= 0 || h <= 0)
        return false;
    width = w;
    height = h;
    return true;
}

bool ParseTimes(std::string_view text, std::vector<double>& out) {
    std::vector<double> times;
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        double value = 0;
        const auto [end, fault] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        // from_chars also accepts "inf" and "nan", and nan < 0 is false, so isfinite has to turn
        // them away. "0.1,,1" and "0.1," fail on their empty entry.
        if (entry.empty() || fault != std::errc() || end != entry.data() + entry.size() ||
            !std::isfinite(value) || value < 0)
            return false;
        times.push_back(value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    out = std::move(times);
    return true;
}

bool ParseDate(std::string_view text, int64_t& utcMicros) {
    // yyyy-mm-ddThh:mm, optionally :ss
    if (text.size() != 16 && text.size() != 19) return false;
    // The length is now 16 or 19, so these fixed indexes lie inside the text.
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return false;
    if (text.size() == 19 && text[16] != ':') return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadWhole(text.substr(0, 4), year) || !ReadWhole(text.substr(5, 2), month) ||
        !ReadWhole(text.substr(8, 2), day) || !ReadWhole(text.substr(11, 2), hour) ||
        !ReadWhole(text.substr(14, 2), minute))
        return false;
    if (text.size() == 19 && !ReadWhole(text.substr(17, 2), second)) return false;
    try {
        const engine::DateTime moment = engine::DateTime::FromParts(year, month, day, hour, minute, second);
        utcMicros = moment.UnixSeconds() * 1'000'000;
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

}  // namespace lab
