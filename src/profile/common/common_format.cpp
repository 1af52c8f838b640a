/*
 * Converts amounts, digit texts, '|' lists and colours to and from short strings. The functions
 * share no state; the random digits come from the engine's generator.
 */
#include "profile/common/common_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/world.h"

namespace game::CommonFunction {

std::string GetGoldValueToNewFormat(int64_t _value) {
    constexpr int64_t kShownMost = 9'900'000'000;
    const int64_t value = std::min(_value, kShownMost);
    // Negative amounts also leave here as plain numbers.
    if (value < 1000) return std::to_string(value);
    double divisor = 1e9;
    char letter = 'B';
    if (value < 1'000'000) {
        divisor = 1e3;
        letter = 'K';
    } else if (value < 1'000'000'000) {
        divisor = 1e6;
        letter = 'M';
    }
    // The quotient is kept in single precision, printed to seven significant digits.
    const float quotient = static_cast<float>(static_cast<double>(value) / divisor);
    char buffer[32];
    // %.7g drops trailing zeros, so 2000 becomes "2K" and not "2.00K".
    const int length = std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(quotient));
    if (length <= 0 || length >= static_cast<int>(sizeof buffer)) return std::to_string(value);
    std::string text(buffer, static_cast<size_t>(length));
    if (text.find_first_of("eE") != std::string::npos) return std::to_string(value);
    // Keeps the point and two digits after it by cutting the text: "1.234567" has its point at 1
    // and is resized to 4 characters, "1.23". Rounding instead would turn 999,999 from 999.99K
    // into 1000K.
    if (const size_t point = text.find('.'); point != std::string::npos && text.size() - point - 1 > 2)
        text.resize(point + 3);
    return text + letter;
}

std::string GetRandomString2(int iLength) {
    constexpr std::string_view kDigits = "0123456789";
    std::string text;
    // A length of 0 or less gives an empty text. Leading zeros are possible, so the result is a
    // text and not a number of fixed size.
    for (int i = 0; i < iLength; ++i) {
        const int at = engine::World::Current().Random().Range(0, static_cast<int>(kDigits.size()));
        text += kDigits[static_cast<size_t>(at)];
    }
    return text;
}

std::vector<std::string> ParseString(std::string_view param) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = param.find('|', start);
        // Empty parts are kept: "a||b" gives "a", "" and "b", and an empty text gives one empty
        // part, so the list has at least one entry.
        parts.emplace_back(
            param.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) return parts;
        start = bar + 1;
    }
}

std::string ColorToHex(const engine::Color& color) {
    const auto byte = [](float channel) {
        // Clamping keeps each channel within two hex digits, so eight digits and the terminator
        // fill the buffer exactly. A channel of 0.5 becomes 127.5, rounds to 128 and prints as 80.
        return static_cast<unsigned>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return text;
}

engine::Color HexToColor(std::string_view hex) {
    // The text must come without '#', which is added below for the parser.
    if (hex.size() != 8) return engine::Color::Clear();
    return engine::ParseHexColor("#" + std::string(hex)).value_or(engine::Color::Clear());
}

}  // namespace game::CommonFunction
