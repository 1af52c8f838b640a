/*
 * Turns parsed JSON values into plain numbers, flags, texts, colours and vectors. Each read tests
 * the value's type first and writes its target as the last step; a value that fails the test goes
 * through Fault, which logs it under the source name and raises the count. The reads don't stop
 * anything themselves: a caller can go on after false, gather further faults in the same pass and
 * look at Faults() at the end. ColourText goes the other way, from a colour back to hex text.
 */
#include "engine/model/model_json.h"
#include "engine/assets/json_reader.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <cstdio>

#include <fmt/format.h>

#include "engine/assets/json_reader.h"
#include "engine/core/log.h"

namespace engine::model {

using json = nlohmann::json;

namespace {}  // namespace

void JsonChecker::Fault(std::string_view entry, std::string_view reason) {
    ++faults_;
    if (entry.empty()) {
        log::Error("{}: {}", source_, reason);
    } else {
        log::Error("{}: {}: {}", source_, entry, reason);
    }
}

bool JsonChecker::Number(const json& value, std::string_view entry, float& out) {
    if (!value.is_number()) {
        Fault(entry, "expected a number, found " + assets::Describe(value));
        return false;
    }
    const double number = value.get<double>();
    if (!std::isfinite(number)) {
        Fault(entry, "expected a finite number");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool JsonChecker::Integer(const json& value, std::string_view entry, int& out) {
    // Tests how the number was written, not its value: 2 passes, while 2.0 is stored as a
    // floating-point number and is refused.
    if (!value.is_number_integer()) {
        Fault(entry, "expected a whole number, found " + assets::Describe(value));
        return false;
    }
    const int64_t number = value.get<int64_t>();
    // The limits lie well inside the range of int, so the cast below can't cut the number short.
    if (number < -1000000 || number > 1000000) {
        Fault(entry, "the number is out of range");
        return false;
    }
    out = static_cast<int>(number);
    return true;
}

bool JsonChecker::Flag(const json& value, std::string_view entry, bool& out) {
    // Short files write 1 and 0 for flags as often as true and false.
    if (value.is_boolean()) {
        out = value.get<bool>();
        return true;
    }
    // The integer test comes first, so 1.0 and "1" are refused; 2 is an integer but fails both
    // comparisons and falls through to the fault.
    if (value.is_number_integer() && (value.get<int64_t>() == 0 || value.get<int64_t>() == 1)) {
        out = value.get<int64_t>() == 1;
        return true;
    }
    Fault(entry, "expected true or false, found " + assets::Describe(value));
    return false;
}

bool JsonChecker::Text(const json& value, std::string_view entry, std::string& out) {
    if (!value.is_string()) {
        Fault(entry, "expected text, found " + assets::Describe(value));
        return false;
    }
    out = value.get<std::string>();
    return true;
}

std::string ColourText(const Color& colour) {
    auto byte = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0f)); };
    // Opacity is judged after rounding to a byte: an alpha of 0.999 gives about 254.7, rounds to
    // 255 and is left out, while 0.5 gives 127.5 and is written as 80.
    if (byte(colour.a) == 255)
        return fmt::format("#{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b));
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(colour.r), byte(colour.g), byte(colour.b),
                       byte(colour.a));
}

bool JsonChecker::Object(const json& value, std::string_view entry, std::string_view shape) {
    if (value.is_object()) return true;
    Fault(entry, "expected " + std::string(shape) + ", found " + assets::Describe(value));
    return false;
}

bool JsonChecker::Colour(const json& value, std::string_view entry, Color& out) {
    const std::optional<Color> color =
        value.is_string() ? ParseHexColor(value.get_ref<const std::string&>()) : std::nullopt;
    if (!color) {
        Fault(entry, "expected a colour \"#rrggbb\", found " + assets::Describe(value));
        return false;
    }
    out = *color;
    return true;
}

// Checks the length and then each member before writing, so a list such as [1, "a", 3] changes
// nothing. With `least` 2, [25, -7] sets x and y and leaves z to the caller.
bool JsonChecker::Vector(const json& value, std::string_view entry, Vec3& out, int least) {
    const bool shaped = value.is_array() && value.size() >= static_cast<size_t>(least) && value.size() <= 3;
    bool numbers = shaped;
    if (shaped) {
        for (const json& member : value) numbers = numbers && member.is_number();
    }
    if (!numbers) {
        const std::string wanted = least == 3   ? "[x, y, z]"
                                   : least == 2 ? "[x, y] or [x, y, z]"
                                                : "1 to 3 numbers";
        Fault(entry, "expected " + wanted + ", found " + assets::Describe(value));
        return false;
    }
    for (size_t i = 0; i < value.size(); ++i) out[static_cast<int>(i)] = value[i].get<float>();
    return true;
}

void JsonChecker::OnlyKnown(const json& object, std::string_view entry,
                            std::initializer_list<std::string_view> known) {
    for (const auto& [key, member] : object.items()) {
        bool found = false;
        for (std::string_view name : known) found = found || key == name;
        if (!found) Fault(entry, "unknown member \"" + key + "\"");
    }
}

}  // namespace engine::model
