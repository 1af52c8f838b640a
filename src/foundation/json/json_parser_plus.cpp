#include "foundation/json/json_parser_plus.h"

#include <fmt/format.h>

#include "engine/core/parse.h"
#include "engine/core/text.h"

namespace game {

namespace {

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

JsonHeld JsonParserPlus::Decode() {
    if (json.empty()) return {};
    return ParseValue(0);
}

int JsonParserPlus::ParseSingleChar(char c1, int multipliyer) {
    if (c1 >= '0' && c1 <= '9') return (c1 - '0') * multipliyer;
    if (c1 >= 'A' && c1 <= 'F') return (c1 - 'A' + 10) * multipliyer;
    if (c1 >= 'a' && c1 <= 'f') return (c1 - 'a' + 10) * multipliyer;
    return 0;
}

int64_t JsonParserPlus::CreateLong(std::string_view s) {
    size_t at = 0;
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        at = 1;
    }
    // The magnitude may reach 2^63 for the most negative value.
    constexpr uint64_t kMaxMagnitude = uint64_t{1} << 63;
    const uint64_t limit = negative ? kMaxMagnitude : kMaxMagnitude - 1;
    uint64_t value = 0;
    for (; at < s.size(); ++at) {
        const char c = s[at];
        if (c < '0' || c > '9') throw engine::ParseError(fmt::format("\"{}\" is not a number", s));
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (value > (limit - digit) / 10) throw JsonParseError(fmt::format("{} is outside 64 bits", s));
        value = value * 10 + digit;
    }
    if (!negative) return static_cast<int64_t>(value);
    return value == kMaxMagnitude ? INT64_MIN : -static_cast<int64_t>(value);
}

JsonParserPlus::Token JsonParserPlus::LookAhead() {
    if (lookAheadToken == Token::None) lookAheadToken = NextToken();
    return lookAheadToken;
}

JsonParserPlus::Token JsonParserPlus::NextToken() {
    while (index < json.size()) {
        const char c = json[index];
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ') break;
        ++index;
    }
    if (index >= json.size()) throw JsonParseError("Reached end of string unexpectedly");
    const char c = json[index++];
    switch (c) {
        case '{':
            return Token::Curly_Open;
        case '}':
            return Token::Curly_Close;
        case '[':
            return Token::Squared_Open;
        case ']':
            return Token::Squared_Close;
        case ':':
            return Token::Colon;
        case ',':
            return Token::Comma;
        case '"':
            return Token::String;
        default:
            break;
    }
    if (c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9')) return Token::Number;
    // A word counts only whole; any other character reads as null and is consumed alone.
    const auto word = [&](std::string_view rest, Token token) {
        if (json.substr(index, rest.size()) != rest) return Token::Null;
        index += rest.size();
        return token;
    };
    if (c == 't') return word("rue", Token::True);
    if (c == 'f') return word("alse", Token::False);
    if (c == 'n') return word("ull", Token::Null);
    return Token::Null;
}

JsonHeld JsonParserPlus::ParseValue(int depth) {
    switch (LookAhead()) {
        case Token::Curly_Open:
            Consume();
            return ParseObject(depth + 1);
        case Token::Squared_Open:
            Consume();
            return ParseArray(depth + 1);
        case Token::String:
            Consume();
            return ParseString();
        case Token::Number:
            Consume();
            return ParseNumber();
        case Token::True:
            Consume();
            return true;
        case Token::False:
            Consume();
            return false;
        case Token::Null:
            Consume();
            return {};
        default:
            // A closing bracket, colon or comma gives nothing and stays for the caller.
            return {};
    }
}

JsonHeld JsonParserPlus::ParseObject(int depth) {
    if (depth > kMaxDepth) {
        throw JsonParseError(fmt::format("Nested deeper than {} levels at index {}", kMaxDepth, index));
    }
    auto object = std::make_shared<JsonObject>();
    while (true) {
        const Token token = LookAhead();
        Consume();
        if (token == Token::Comma) continue;
        if (token == Token::Curly_Close) return object;
        std::string key = ParseString();
        if (LookAhead() != Token::Colon)
            throw JsonParseError(fmt::format("Expected colon at index {}", index));
        Consume();
        // A repeated key keeps its first place and takes the last value.
        object->Set(key, ParseValue(depth));
    }
}

JsonHeld JsonParserPlus::ParseArray(int depth) {
    if (depth > kMaxDepth) {
        throw JsonParseError(fmt::format("Nested deeper than {} levels at index {}", kMaxDepth, index));
    }
    auto array = std::make_shared<JsonArray>();
    while (true) {
        const Token token = LookAhead();
        if (token == Token::Comma) {
            Consume();
            continue;
        }
        if (token == Token::Squared_Close) {
            Consume();
            return array;
        }
        // Reading a value here would leave the token in place and never end.
        if (token == Token::Curly_Close || token == Token::Colon) {
            throw JsonParseError(fmt::format("Expected a value or ']' at index {}", index - 1));
        }
        array->push_back(ParseValue(depth));
    }
}

uint32_t JsonParserPlus::ReadHex4(size_t at) const {
    return static_cast<uint32_t>(ParseSingleChar(json[at], 4096) + ParseSingleChar(json[at + 1], 256) +
                                 ParseSingleChar(json[at + 2], 16) + ParseSingleChar(json[at + 3], 1));
}

std::string JsonParserPlus::ParseString() {
    const size_t start = index;
    const size_t end = json.find_first_of("\"\\", start);
    if (end == std::string_view::npos) throw JsonParseError("Unexpectedly reached end of string");
    if (json[end] == '"') {
        index = end + 1;
        return std::string(json.substr(start, end - start));
    }
    s.assign(json.substr(start, end - start));
    index = end;
    while (true) {
        if (index >= json.size()) throw JsonParseError("Unexpectedly reached end of string");
        const char c = json[index++];
        if (c == '"') break;
        if (c != '\\') {
            s += c;
            continue;
        }
        if (index >= json.size()) throw JsonParseError("Unexpectedly reached end of string");
        const char escaped = json[index++];
        switch (escaped) {
            case '/':
                s += '/';
                break;
            case 'u': {
                // Too few characters left: nothing is added and they read as plain text.
                if (json.size() - index < 4) break;
                uint32_t unit = ReadHex4(index);
                index += 4;
                // A UTF-16 pair written as two escapes is one character.
                if (IsHighSurrogate(unit) && json.size() - index >= 6 && json[index] == '\\' &&
                    json[index + 1] == 'u') {
                    const uint32_t low = ReadHex4(index + 2);
                    if (IsLowSurrogate(low)) {
                        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                        index += 6;
                    }
                }
                engine::AppendUtf8(s, unit);
                break;
            }
            case '"':
            case '\\':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                s += '\\';
                s += escaped;
                break;
            default:
                break;
        }
    }
    return s;
}

JsonHeld JsonParserPlus::ParseNumber() {
    // The token's own character has been consumed: the run starts one before `index`.
    const size_t start = index - 1;
    size_t end = start;
    while (end < json.size() && IsNumberChar(json[end])) ++end;
    index = end;
    const std::string_view run = json.substr(start, end - start);
    if (run.find_first_of(".eE") != std::string_view::npos) return engine::Parse<double>(run);
    return CreateLong(run);
}

}  // namespace game
