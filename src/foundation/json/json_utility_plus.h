#pragma once
/// The facade of the game's JSON: text to node and back, the escaping of a JSON text carried
/// inside another text, read-with-default accessors and list copies.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/json_value.h"

namespace game {

class JsonUtilityPlus {
public:
    /// A new node holding what the reader makes of `text`; for empty text a node holding
    /// nothing (null, and not an object, so `Add` on it changes nothing). Throws the reader's
    /// errors.
    static JsonPtr ToObject(std::string_view text);
    /// The writer's text of the node; empty text for no node.
    static std::string ToString(const JsonPtr& node);

    /// Backspace, tab, line feed, form feed, carriage return, double quote and backslash as
    /// backslash escapes; every other character unchanged.
    static std::string EscapeJavascriptString(std::string_view text);
    /// The inverse, also decoding "\uXXXX"; a backslash before any other character is
    /// dropped, as is a final one. Throws `JsonParseError` when "\u" is not followed by four
    /// hexadecimal digits.
    static std::string UnEscapeJavascriptString(std::string_view text);
    static std::string ToStringForJS(const JsonPtr& node);
    static JsonPtr ToObjectFromJS(std::string_view text);

    /// True for no node, else the node's `IsNull`.
    static bool IsNull(const JsonPtr& node);

    /// The member's typed value, or `defaultVal` when it is missing, null or blank.
    static int GetInt(const JsonPtr& node, std::string_view key, int defaultVal = 0);
    static float GetFloat(const JsonPtr& node, std::string_view key, float defaultVal = 0);
    static int64_t GetLong(const JsonPtr& node, std::string_view key, int64_t defaultVal = 0);
    static double GetDouble(const JsonPtr& node, std::string_view key, double defaultVal = 0);
    static std::string GetString(const JsonPtr& node, std::string_view key, std::string_view defaultVal = {});
    static bool GetBoolean(const JsonPtr& node, std::string_view key, bool defaultVal = false);
    /// The integer of `key1`, or of `key2` when `key1`'s member is null or missing.
    static int GetIntOr(const JsonPtr& node, std::string_view key1, std::string_view key2);

    /// Clear the list, then append each element's typed value when the node is an array.
    static void CopyJsonToStringList(const JsonPtr& node, std::vector<std::string>& list);
    static void CopyJsonToIntList(const JsonPtr& node, std::vector<int>& list);
    static void CopyJsonToFloatList(const JsonPtr& node, std::vector<float>& list);
};

}  // namespace game
