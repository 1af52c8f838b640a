#include "foundation/json/json_utility_plus.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "foundation/json/json_parser_plus.h"
#include "foundation/json/json_writer.h"

namespace game {

namespace {

template <class T, class Get>
void CopyList(const JsonPtr& node, std::vector<T>& list, Get get) {
    list.clear();
    if (JsonUtilityPlus::IsNull(node) || !node->IsArray()) return;
    const int length = node->GetLength();
    for (int i = 0; i < length; ++i) list.push_back(get(*node->Get(i)));
}

/// The member `key`, or null when it is missing, null or blank.
JsonPtr Member(const JsonPtr& node, std::string_view key) {
    if (!node) return nullptr;
    JsonPtr member = node->Get(key);
    return JsonUtilityPlus::IsNull(member) ? nullptr : member;
}

/// The member's typed value, or `defaultVal` when it is missing, null or blank.
template <class T>
T ValueOr(const JsonPtr& node, std::string_view key, T defaultVal, T (JsonValue::*get)() const) {
    const JsonPtr member = Member(node, key);
    return member ? ((*member).*get)() : defaultVal;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

uint32_t ReadHex4(std::string_view text, size_t at) {
    uint32_t unit = 0;
    for (size_t i = at; i < at + 4; ++i) {
        const int digit = i < text.size() ? HexDigit(text[i]) : -1;
        if (digit < 0)
            throw JsonParseError(fmt::format("\"\\u\" without four hexadecimal digits at {}", at - 2));
        unit = unit * 16 + static_cast<uint32_t>(digit);
    }
    return unit;
}

}  // namespace

JsonPtr JsonUtilityPlus::ToObject(std::string_view text) {
    return std::make_shared<JsonValue>(JsonParserPlus(text).Decode());
}

std::string JsonUtilityPlus::ToString(const JsonPtr& node) { return JsonWriter::Write(node); }

std::string JsonUtilityPlus::EscapeJavascriptString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\b':
                out += "\\b";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\r':
                out += "\\r";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string JsonUtilityPlus::UnEscapeJavascriptString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A final backslash is dropped.
        if (i + 1 >= text.size()) break;
        const char escaped = text[++i];
        switch (escaped) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                uint32_t unit = ReadHex4(text, i + 1);
                i += 4;
                if (unit >= 0xD800 && unit < 0xDC00 && text.substr(i + 1, 2) == "\\u") {
                    const uint32_t low = ReadHex4(text, i + 3);
                    if (low >= 0xDC00 && low < 0xE000) {
                        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                        i += 6;
                    }
                }
                engine::AppendUtf8(out, unit);
                break;
            }
            default:
                // The backslash goes; the character after it is read as usual.
                --i;
                break;
        }
    }
    return out;
}

std::string JsonUtilityPlus::ToStringForJS(const JsonPtr& node) {
    return EscapeJavascriptString(JsonWriter::Write(node));
}

JsonPtr JsonUtilityPlus::ToObjectFromJS(std::string_view text) {
    return ToObject(UnEscapeJavascriptString(text));
}

bool JsonUtilityPlus::IsNull(const JsonPtr& node) { return !node || node->IsNull(); }

int JsonUtilityPlus::GetInt(const JsonPtr& node, std::string_view key, int defaultVal) {
    return ValueOr(node, key, defaultVal, &JsonValue::GetInt);
}
float JsonUtilityPlus::GetFloat(const JsonPtr& node, std::string_view key, float defaultVal) {
    return ValueOr(node, key, defaultVal, &JsonValue::GetFloat);
}
int64_t JsonUtilityPlus::GetLong(const JsonPtr& node, std::string_view key, int64_t defaultVal) {
    return ValueOr(node, key, defaultVal, &JsonValue::GetLong);
}
double JsonUtilityPlus::GetDouble(const JsonPtr& node, std::string_view key, double defaultVal) {
    return ValueOr(node, key, defaultVal, &JsonValue::GetDouble);
}
std::string JsonUtilityPlus::GetString(const JsonPtr& node, std::string_view key,
                                       std::string_view defaultVal) {
    return ValueOr(node, key, std::string(defaultVal), &JsonValue::GetString);
}
bool JsonUtilityPlus::GetBoolean(const JsonPtr& node, std::string_view key, bool defaultVal) {
    return ValueOr(node, key, defaultVal, &JsonValue::GetBoolean);
}

int JsonUtilityPlus::GetIntOr(const JsonPtr& node, std::string_view key1, std::string_view key2) {
    if (const JsonPtr first = Member(node, key1)) return first->GetInt();
    return GetInt(node, key2, 0);
}

void JsonUtilityPlus::CopyJsonToStringList(const JsonPtr& node, std::vector<std::string>& list) {
    CopyList(node, list, [](const JsonValue& element) { return element.GetString(); });
}
void JsonUtilityPlus::CopyJsonToIntList(const JsonPtr& node, std::vector<int>& list) {
    CopyList(node, list, [](const JsonValue& element) { return element.GetInt(); });
}
void JsonUtilityPlus::CopyJsonToFloatList(const JsonPtr& node, std::vector<float>& list) {
    CopyList(node, list, [](const JsonValue& element) { return element.GetFloat(); });
}

}  // namespace game
