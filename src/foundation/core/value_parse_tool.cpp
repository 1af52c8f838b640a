/*
 * Converts table cell text to numbers, lists, vectors and id ranges. The list readers split the
 * text and hand each piece to a scalar reader, and ToRanges builds on ToInts, so a blank number
 * inside a range entry reads as 0. AddIntRanges expands what ToRanges returns. Nothing is kept
 * between calls, and errors leave as exceptions.
 */
#include "foundation/core/value_parse_tool.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <unordered_set>

#include "engine/core/parse.h"
#include "engine/core/text.h"

namespace game {

namespace {

int ParseInt(std::string_view piece) { return engine::Parse<int32_t>(piece); }

float ParseFloat(std::string_view piece) { return engine::Parse<float>(piece); }

}  // namespace

int ValueParseTool::ToInt(std::string_view str) {
    if (engine::Trim(str).empty()) return 0;
    return ParseInt(str);
}

float ValueParseTool::ToFloat(std::string_view str) { return ParseFloat(str); }

bool ValueParseTool::ToBool(std::string_view str) {
    if (engine::Trim(str).empty()) return false;
    return ParseInt(str) == 1;
}

std::vector<std::string> ValueParseTool::ToStrs(std::string_view str, char separator) {
    std::vector<std::string> out;
    for (std::string_view piece : engine::Split(str, separator)) out.emplace_back(piece);
    return out;
}

std::vector<int> ValueParseTool::ToInts(std::string_view str, char separator) {
    std::vector<int> out;
    for (std::string_view piece : engine::Split(str, separator)) out.push_back(ToInt(piece));
    return out;
}

std::vector<float> ValueParseTool::ToFloats(std::string_view str, char separator) {
    std::vector<float> out;
    // Calls the strict parser, so unlike in ToInts a blank piece does not become 0.
    for (std::string_view piece : engine::Split(str, separator)) out.push_back(ParseFloat(piece));
    return out;
}

engine::Vec3 ValueParseTool::ToVector(std::string_view str, char separator) {
    const std::vector<std::string_view> pieces = engine::Split(str, separator);
    if (pieces.size() < 3) {
        throw std::out_of_range(fmt::format("vector \"{}\" has {} of its 3 components", str, pieces.size()));
    }
    return {ParseFloat(pieces[0]), ParseFloat(pieces[1]), ParseFloat(pieces[2])};
}

std::vector<IdRange> ValueParseTool::ToRanges(std::string_view str, char split, char separator, bool weighted,
                                              bool skipEmpty) {
    std::vector<IdRange> out;
    for (std::string_view entry : engine::Split(str, split)) {
        if (skipEmpty && entry.empty()) continue;
        const std::vector<int> numbers = ToInts(entry, separator);
        // A third number is optional without `weighted`, but it is still stored as the weight when
        // present.
        const size_t needed = weighted ? 3 : 2;
        if (numbers.size() < needed) {
            throw std::out_of_range(
                fmt::format("range \"{}\" has {} of its {} numbers", entry, numbers.size(), needed));
        }
        IdRange range{numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0};
        // The subtraction is done in 64 bits because the ends may lie further apart than an int
        // can hold. 1 to 1000000 differs by 999999 and passes with exactly a million ids; 1 to
        // 1000001 is refused. The limit also bounds the loop in AddIntRanges.
        if (int64_t{range.Max} - range.Min >= kMaxRangeIds) {
            throw engine::ParseError(fmt::format("range \"{}\" names more than {} ids", entry, kMaxRangeIds));
        }
        out.push_back(range);
    }
    return out;
}

void ValueParseTool::AddIntRanges(std::vector<int>& list, std::string_view str, char split, char separator) {
    if (str.empty()) return;
    // The whole cell is parsed before the list is touched, so a malformed entry throws with the
    // list unchanged.
    const std::vector<IdRange> ranges = ToRanges(str, split, separator, false);
    std::unordered_set<int> held(list.begin(), list.end());
    for (const IdRange& range : ranges) {
        // The 64-bit counter can step past a `Max` equal to the largest int, so the loop ends. A
        // list holding 5 and the cell "4_6;6_7" ends as 5, 4, 6, 7.
        for (int64_t id = range.Min; id <= range.Max; ++id) {
            if (held.insert(static_cast<int>(id)).second) list.push_back(static_cast<int>(id));
        }
    }
}

}  // namespace game
