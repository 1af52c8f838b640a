/*
 * Checks the lenient JSON reader, the compact writer and the helpers around them. Text goes
 * through ToObject into a tree of shared nodes, and JsonWriter turns the tree back into text. Most
 * escapes stay in their escaped form inside a node, which is what lets the writer copy them out
 * unchanged. Stray commas and unknown words are tolerated, but broken structure, numbers outside
 * 64 bits and nesting beyond 512 levels throw.
 */
#include <gtest/gtest.h>

#include "engine/core/parse.h"
#include "foundation/json/json_parser_plus.h"
#include "foundation/json/json_utility_plus.h"
#include "foundation/json/json_writer.h"

namespace game {
namespace {

// Turns a parse failure into its message so that a table can compare it. Other exception types,
// such as engine::ParseError, pass through and fail the test.
std::string ErrorOf(std::string_view text) {
    try {
        JsonUtilityPlus::ToObject(text);
    } catch (const JsonParseError& error) {
        return error.what();
    }
    return "no error";
}

TEST(JsonText, EmptyTextIsANodeHoldingNothing) {
    JsonPtr node = JsonUtilityPlus::ToObject("");
    EXPECT_TRUE(node->IsNull());
    EXPECT_FALSE(node->IsObject());
    // A node that holds nothing is not a container, so the Add is ignored and the node still
    // writes as an empty text. A null pointer, in contrast, writes no characters at all.
    node->Add("a", 1);
    EXPECT_EQ(JsonWriter::Write(node), "\"\"");
    EXPECT_EQ(JsonWriter::Write(JsonPtr()), "");
}

TEST(JsonText, ReadsNumbersByTheirForm) {
    // Digits alone give a Long; a point or an exponent gives a Double. The value of m is the
    // lowest 64-bit integer: its digits without the sign would not fit, so the sign has to take
    // part in the conversion.
    JsonPtr node = JsonUtilityPlus::ToObject(R"({"n":12,"r":1.5,"e":2e3,"b":true,"m":-9223372036854775808})");
    EXPECT_EQ(node->Get("n")->GetValueType(), JsonValueType::Long);
    EXPECT_EQ(node->Get("n")->GetLong(), 12);
    EXPECT_EQ(node->Get("r")->GetValueType(), JsonValueType::Double);
    EXPECT_DOUBLE_EQ(node->Get("r")->GetDouble(), 1.5);
    EXPECT_DOUBLE_EQ(node->Get("e")->GetDouble(), 2000);
    EXPECT_TRUE(node->Get("b")->GetBoolean());
    EXPECT_EQ(node->Get("m")->GetLong(), INT64_MIN);
    EXPECT_EQ(JsonUtilityPlus::ToObject("+5")->GetLong(), 5);
}

TEST(JsonText, WritesSaveEntriesInTheCompactForm) {
    JsonPtr entry = JsonValue::Object();
    JsonPtr list = JsonValue::Array();
    list->Add(1).Add(2);
    entry->Add("id", "E1").Add("Level", 3).Add("x", JsonNull::GetInstance()).Add("list", list);
    EXPECT_EQ(JsonWriter::Write(entry), R"({"id":"E1","Level":3,"x":"","list":[1,2]})");

    // A JSON null and a blank text go out as empty texts.
    EXPECT_EQ(JsonUtilityPlus::ToString(JsonUtilityPlus::ToObject(R"({"a":null,"b":"  ","c":0.5})")),
              R"({"a":"","b":"","c":0.5})");
}

TEST(JsonText, KeepsEscapesAsTheyCame) {
    const struct {
        const char* name;
        const char* text;
        const char* held;
    } cases[] = {
        {"quote", R"("a\"b")", R"(a\"b)"},
        {"backslash", R"("a\\b")", R"(a\\b)"},
        {"line feed", R"("a\nb")", R"(a\nb)"},
        {"slash", R"("a\/b")", "a/b"},
        {"unicode", R"("\u0041")", "A"},
        {"odd hex digits count as 0", R"("\u00G1")", "\x01"},
        {"pair", R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {"other escape dropped", R"("a\qb")", "ab"},
        {"short unicode reads as text", R"("\u41")", "41"},
    };
    for (const auto& c : cases) {
        JsonPtr node = JsonUtilityPlus::ToObject(c.text);
        EXPECT_EQ(node->GetString(), c.held) << c.name;
    }
    JsonPtr entry = JsonUtilityPlus::ToObject(R"({"k":"say \"hi\"\n"})");
    // The text comes out as it went in because the held backslashes are not escaped a second time.
    EXPECT_EQ(JsonWriter::Write(entry), R"({"k":"say \"hi\"\n"})");
}

TEST(JsonText, IsLenientAboutCommasAndWords) {
    EXPECT_EQ(JsonWriter::Write(JsonUtilityPlus::ToObject("[,1,,2,]")), "[1,2]");
    EXPECT_EQ(JsonWriter::Write(JsonUtilityPlus::ToObject("[1 2]")), "[1,2]");
    EXPECT_EQ(JsonWriter::Write(JsonUtilityPlus::ToObject(R"({,"a":1,,"b":2,})")), R"({"a":1,"b":2})");
    // A repeated key replaces the value but keeps the place of its first appearance.
    EXPECT_EQ(JsonWriter::Write(JsonUtilityPlus::ToObject(R"({"a":1,"a":2,"b":3})")), R"({"a":2,"b":3})");
    // A word that starts with the whole literal is enough for true; a shorter piece of it reads as
    // nothing.
    EXPECT_TRUE(JsonUtilityPlus::ToObject("trueish")->GetBoolean());
    EXPECT_TRUE(JsonUtilityPlus::ToObject("tru")->IsNull());
    EXPECT_EQ(JsonWriter::Write(JsonUtilityPlus::ToObject("[x,1]")), R"(["",1])");
    // Reading ends with the first complete value, so what follows it is not looked at.
    EXPECT_EQ(JsonUtilityPlus::ToObject("1 trailing }")->GetInt(), 1);
}

TEST(JsonText, RejectsMalformedText) {
    // The index is where the reader stands when it gives up, which can be one past the culprit:
    // counted from 0, the digit in {"a" 1} is at 5 and the message says 6. Likewise the 513th
    // bracket is at 512 and is reported as 513.
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"no colon", R"({"a" 1})", "Expected colon at index 6"},
        {"open text", R"(["abc)", "Unexpectedly reached end of string"},
        {"final backslash", "\"abc\\", "Unexpectedly reached end of string"},
        {"blanks only", "   ", "Reached end of string unexpectedly"},
        {"open object", R"({"a":1)", "Reached end of string unexpectedly"},
        {"brace in array", "[1}", "Expected a value or ']' at index 2"},
        {"colon in array", "[1:2]", "Expected a value or ']' at index 2"},
        {"integer above 64 bits", "9223372036854775808", "9223372036854775808 is outside 64 bits"},
        {"integer below 64 bits", "[-9223372036854775809]", "-9223372036854775809 is outside 64 bits"},
        {"too deep", std::string(600, '['), "Nested deeper than 512 levels at index 513"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.name;

    // These fail while the number itself is converted, with another exception type, so they are
    // checked apart from the table.
    EXPECT_THROW(JsonUtilityPlus::ToObject("1.2.3"), engine::ParseError);
    EXPECT_THROW(JsonUtilityPlus::ToObject("1-2"), engine::ParseError);
    // As deep as the limit still reads.
    const std::string deep = std::string(512, '[') + std::string(512, ']');
    EXPECT_EQ(JsonWriter::Write(JsonUtilityPlus::ToObject(deep)), deep);
}

TEST(JsonText, EscapingForScriptsRoundTrips) {
    // The vertical tab, the slash and the bytes above ASCII have no escape here and pass through
    // untouched.
    const std::string text = "a\bb\tc\nd\fe\rf\"g\\h\x0Bi/j\xE5\x89\x91\n";
    const std::string escaped = JsonUtilityPlus::EscapeJavascriptString(text);
    EXPECT_EQ(escaped, "a\\bb\\tc\\nd\\fe\\rf\\\"g\\\\h\x0Bi/j\xE5\x89\x91\\n");
    EXPECT_EQ(JsonUtilityPlus::UnEscapeJavascriptString(escaped), text);
    // An unknown escape loses its backslash but keeps its letter, unlike in ToObject, where both
    // go. A lone backslash at the end is dropped.
    EXPECT_EQ(JsonUtilityPlus::UnEscapeJavascriptString(R"(\u0041\q\)"), "Aq");
    // ToObject counts a bad hex digit as 0; this function throws.
    EXPECT_THROW(JsonUtilityPlus::UnEscapeJavascriptString(R"(\u00G1)"), JsonParseError);
    EXPECT_EQ(JsonUtilityPlus::EscapeJavascriptString(""), "");

    JsonPtr record = JsonUtilityPlus::ToObject(R"({"name":"a\"b","n":[1,2]})");
    // ToStringForJS escapes the written JSON once more, so ToObjectFromJS has to undo that layer
    // before it parses. The quote inside the name is therefore escaped twice on the way.
    EXPECT_EQ(
        JsonUtilityPlus::ToString(JsonUtilityPlus::ToObjectFromJS(JsonUtilityPlus::ToStringForJS(record))),
        R"({"name":"a\"b","n":[1,2]})");
}

TEST(JsonText, ReadsWithDefaultsAndCopiesLists) {
    JsonPtr node =
        JsonUtilityPlus::ToObject(R"({"a":5,"blank":" ","nul":null,"f":"2.5","list":[1,"2",3.5]})");
    EXPECT_EQ(JsonUtilityPlus::GetInt(node, "a", 9), 5);
    // A blank text, a JSON null and an absent member all count as no value and give the default.
    EXPECT_EQ(JsonUtilityPlus::GetInt(node, "blank", 9), 9);
    EXPECT_EQ(JsonUtilityPlus::GetInt(node, "nul", 9), 9);
    EXPECT_EQ(JsonUtilityPlus::GetInt(node, "missing", 9), 9);
    EXPECT_FLOAT_EQ(JsonUtilityPlus::GetFloat(node, "f", 0), 2.5f);
    EXPECT_EQ(JsonUtilityPlus::GetString(node, "nul", "d"), "d");
    // The last argument is a second key, not a default. With nul empty it reads a and gives 5;
    // when neither key has a value the result is 0.
    EXPECT_EQ(JsonUtilityPlus::GetIntOr(node, "nul", "a"), 5);
    EXPECT_EQ(JsonUtilityPlus::GetIntOr(node, "nul", "missing"), 0);

    // The old 7 must disappear: the copy replaces the list instead of appending. 3.5 becomes 4 in
    // the int list but stays "3.5" in the text list.
    std::vector<int> ints{7};
    JsonUtilityPlus::CopyJsonToIntList(node->Get("list"), ints);
    EXPECT_EQ(ints, (std::vector<int>{1, 2, 4}));
    std::vector<std::string> texts{"old"};
    JsonUtilityPlus::CopyJsonToStringList(node->Get("list"), texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3.5"}));
    // A null source still empties the target.
    JsonUtilityPlus::CopyJsonToIntList(nullptr, ints);
    EXPECT_TRUE(ints.empty());
}

}  // namespace
}  // namespace game
