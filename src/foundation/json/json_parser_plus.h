#pragma once
/// The reader of the game's JSON text: a one-token look-ahead reader that builds the held
/// value of a `JsonValue`.
///
/// It is lenient, as saved texts and server answers need: commas are optional and may repeat,
/// a word it does not know reads as null, and whatever follows the first value is not looked
/// at. Text values keep most backslash escapes as the two characters they are (the writer puts
/// them out again unchanged); only "\/" and "\uXXXX" are decoded, and a backslash before any
/// other character is dropped with it.
///
/// Malformed text throws `JsonParseError` (or `engine::ParseError` for a malformed real);
/// nothing is caught inside and no partial value is returned. Nesting deeper than `kMaxDepth`
/// and an integer outside 64 bits are errors too, so no text makes the reader run away.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/json/json_value.h"

namespace game {

class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonParserPlus {
public:
    enum class Token {
        None = -1,
        Curly_Open = 0,
        Curly_Close = 1,
        Squared_Open = 2,
        Squared_Close = 3,
        Colon = 4,
        Comma = 5,
        String = 6,
        Number = 7,
        True = 8,
        False = 9,
        Null = 10,
    };

    /// Objects and arrays nested deeper than this are rejected. Saved entries nest a few
    /// levels; the limit keeps the reader's recursion far from the end of the stack.
    static constexpr int kMaxDepth = 512;

    explicit JsonParserPlus(std::string_view json) : json(json) {}

    /// The first value of the text; nothing for an empty text.
    JsonHeld Decode();

    /// One hexadecimal digit times `multipliyer`; 0 for a character that is no such digit.
    static int ParseSingleChar(char c1, int multipliyer);
    /// A whole text read by the reader's integer rule: an optional leading sign, then digits.
    static int64_t CreateLong(std::string_view s);

private:
    JsonHeld ParseValue(int depth);
    JsonHeld ParseObject(int depth);
    JsonHeld ParseArray(int depth);
    std::string ParseString();
    JsonHeld ParseNumber();
    Token LookAhead();
    Token NextToken();
    void Consume() { lookAheadToken = Token::None; }
    /// The 16-bit value of the four characters at `at` read as hexadecimal digits.
    uint32_t ReadHex4(size_t at) const;

    std::string_view json;
    // Reused for text values that contain an escape.
    std::string s;
    Token lookAheadToken = Token::None;
    size_t index = 0;
};

}  // namespace game
