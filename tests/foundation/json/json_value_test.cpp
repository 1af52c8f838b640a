/*
 * Checks the JSON node itself: what it holds, how it converts and how containers keep their
 * members. Nodes are shared pointers, so a child taken from a parent is the parent's own child and
 * changes to it show in the parent. Reading an absent member gives one common null node, which
 * answers with zero values and ignores changes. Typed getters convert where the value allows it
 * and throw otherwise.
 */
#include "foundation/json/json_value.h"

#include <gtest/gtest.h>

#include "engine/core/parse.h"
#include "foundation/json/json_utility_plus.h"
#include "foundation/json/json_writer.h"

namespace game {
namespace {

// The argument's own type picks what the node holds, which is why the callers spell out int32_t,
// int64_t or std::string.
JsonPtr Holding(JsonHeld value) { return std::make_shared<JsonValue>(std::move(value)); }

TEST(JsonValue, AbsentMemberReadsAsTheNullNode) {
    JsonPtr object = JsonValue::Object();
    JsonPtr missing = object->Get("nothing");
    EXPECT_EQ(missing, JsonNull::GetInstance());
    EXPECT_EQ(missing->GetInt(), 0);
    EXPECT_EQ(missing->GetString(), "");
    EXPECT_FALSE(missing->GetBoolean());
    EXPECT_EQ(missing->GetLength(), 0);
    EXPECT_TRUE(missing->IsNull());
    EXPECT_FALSE(missing->HasKey("a"));
    // The null node spares a check for one step only: a further Get on it gives a null pointer.
    EXPECT_EQ(missing->Get("a"), nullptr);
    EXPECT_EQ(missing->Get(0), nullptr);

    // One node stands for the absent members of all objects, so a change that stuck here would
    // show up in unrelated reads.
    missing->Add("a", 1).Add(2).Remove("a");
    EXPECT_EQ(JsonWriter::Write(missing), "\"\"");
    EXPECT_EQ(JsonNull::GetInstance()->GetLength(), 0);
}

TEST(JsonValue, NullnessFollowsTheTextForm) {
    // A node is null when its text form is blank. 0 and false have a text, and containers are not
    // null even when empty. INVOID_LENGTH marks nodes that are not containers.
    const struct {
        const char* name;
        JsonHeld held;
        bool isNull;
        int length;
    } cases[] = {
        {"nothing", JsonHeld(), true, JsonValue::INVOID_LENGTH},
        {"three spaces", std::string("   "), true, JsonValue::INVOID_LENGTH},
        {"text", std::string("a"), false, JsonValue::INVOID_LENGTH},
        {"integer 0", int32_t{0}, false, JsonValue::INVOID_LENGTH},
        {"false", false, false, JsonValue::INVOID_LENGTH},
        {"empty object", std::make_shared<JsonObject>(), false, 0},
        {"empty array", std::make_shared<JsonArray>(), false, 0},
    };
    for (const auto& c : cases) {
        JsonPtr node = Holding(c.held);
        EXPECT_EQ(node->IsNull(), c.isNull) << c.name;
        EXPECT_EQ(node->GetLength(), c.length) << c.name;
        if (c.isNull) {
            // The three spaces are not handed back: a blank text reads as empty.
            EXPECT_EQ(node->GetString(), "") << c.name;
        }
    }
}

TEST(JsonValue, MembersKeepTheirPlacesAndNewKeysTakeFreedOnes) {
    JsonPtr object = JsonValue::Object();
    // Adding an existing key replaces its value in place, so a stays before b.
    object->Add("a", 1).Add("b", 2).Add("a", 3);
    EXPECT_EQ(JsonWriter::Write(object), R"({"a":3,"b":2})");

    object->Remove("a");
    object->Add("c", 4);
    EXPECT_EQ(JsonWriter::Write(object), R"({"c":4,"b":2})");

    // Freed places are taken most recent first; with none left, new keys go to the end.
    object->Add("d", 5).Add("e", 6);
    // The places are now c, b, d, e. Removing c and then e frees 0 and then 3, so f takes 3, g
    // takes 0, and h finds none free and goes to the end.
    object->Remove("c").Remove("e");
    object->Add("f", 7).Add("g", 8).Add("h", 9);
    EXPECT_EQ(JsonWriter::Write(object), R"({"g":8,"b":2,"d":5,"f":7,"h":9})");
    EXPECT_EQ(object->GetKeys(), (std::vector<std::string>{"g", "b", "d", "f", "h"}));
}

TEST(JsonValue, AddsOnlyToTheirOwnKindOfContainer) {
    JsonPtr object = JsonValue::Object();
    JsonPtr array = JsonValue::Array();
    // An object ignores an Add without a key, an array ignores one with a key, and a text node
    // ignores both.
    object->Add(1);
    array->Add("k", 1);
    EXPECT_EQ(object->GetLength(), 0);
    EXPECT_EQ(array->GetLength(), 0);

    JsonPtr text = Holding(std::string("t"));
    text->Add("k", 1).Add(1);
    EXPECT_EQ(text->GetString(), "t");
}

TEST(JsonValue, ChildContainersAreSharedWithTheParent) {
    JsonPtr root = JsonValue::Object();
    root->Add("child", JsonValue::Object()).Add("list", JsonValue::Array());
    root->Get("child")->Add("x", 1);
    root->Get("list")->Add("a").Add(JsonNull::GetInstance()).Add(true);
    EXPECT_EQ(JsonWriter::Write(root), R"({"child":{"x":1},"list":["a","",true]})");
    EXPECT_EQ(root->Get("list")->Get(1)->GetValueType(), JsonValueType::NullNode);
    EXPECT_TRUE(root->Get("list")->Get(1)->IsNull());
    // A bad index into an array throws, but an index into an object gives a null pointer.
    EXPECT_THROW(root->Get("list")->Get(3), std::out_of_range);
    EXPECT_THROW(root->Get("list")->Get(-1), std::out_of_range);
    EXPECT_EQ(root->Get(0), nullptr);
    EXPECT_TRUE(JsonUtilityPlus::IsNull(root->Get(0)));
}

TEST(JsonValue, TypedGettersConvertOrThrow) {
    EXPECT_EQ(Holding(int64_t{12})->GetInt(), 12);
    // 1 << 31 is 2147483648, one more than a 32-bit int can hold.
    EXPECT_THROW(Holding(int64_t{1} << 31)->GetInt(), JsonConversionError);
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    EXPECT_EQ(Holding(2.5)->GetInt(), 2);
    EXPECT_EQ(Holding(3.5)->GetInt(), 4);
    EXPECT_EQ(Holding(-2.5)->GetLong(), -2);
    EXPECT_THROW(Holding(3e9)->GetInt(), JsonConversionError);
    EXPECT_EQ(Holding(3e9)->GetLong(), 3000000000);
    EXPECT_THROW(Holding(9.3e18)->GetLong(), JsonConversionError);
    EXPECT_EQ(Holding(std::string(" -12 "))->GetInt(), -12);
    EXPECT_EQ(Holding(std::string("+7"))->GetInt(), 7);
    // The exception type tells the cause: text that is no number throws engine::ParseError, while
    // a value of the wrong kind or range throws JsonConversionError.
    EXPECT_THROW(Holding(std::string("1x"))->GetInt(), engine::ParseError);
    EXPECT_EQ(Holding(true)->GetInt(), 1);
    EXPECT_THROW(Holding(JsonHeld())->GetInt(), JsonConversionError);
    EXPECT_THROW(Holding(std::make_shared<JsonArray>())->GetInt(), JsonConversionError);

    EXPECT_EQ(Holding(std::string("18446744073709551615"))->GetULong(), UINT64_MAX);
    EXPECT_THROW(Holding(int64_t{-1})->GetULong(), JsonConversionError);
    EXPECT_THROW(Holding(std::string("-1"))->GetULong(), engine::ParseError);

    EXPECT_FLOAT_EQ(Holding(int64_t{3})->GetFloat(), 3.0f);
    EXPECT_DOUBLE_EQ(Holding(std::string("0.25"))->GetDouble(), 0.25);
    EXPECT_THROW(Holding(std::string("1,5"))->GetFloat(), engine::ParseError);

    EXPECT_TRUE(Holding(true)->GetBoolean());
    // The conversion goes one way: true reads as 1, but 1 does not read as a boolean.
    EXPECT_THROW(Holding(int32_t{1})->GetBoolean(), JsonConversionError);
    // GetString capitalises booleans, unlike JsonWriter, which writes true in lower case.
    EXPECT_EQ(Holding(true)->GetString(), "True");
    EXPECT_EQ(Holding(false)->GetString(), "False");
    EXPECT_EQ(Holding(int64_t{-40})->GetString(), "-40");
    EXPECT_EQ(Holding(0.1)->GetString(), "0.1");
    // A float is printed with its own precision; widened to double first, it would show extra
    // digits.
    EXPECT_EQ(Holding(0.1f)->GetString(), "0.1");
    EXPECT_EQ(Holding(1e20)->GetString(), "1E+20");
}

TEST(JsonValue, FindsATextAmongTheMembers) {
    JsonPtr object = JsonValue::Object();
    const std::string_view id = "E1";
    object->Add("a", id).Add("b", 3);
    EXPECT_TRUE(object->IsGetValue("E1"));
    // The search compares text members only, so the number 3 does not match "3".
    EXPECT_FALSE(object->IsGetValue("3"));
    EXPECT_FALSE(JsonValue::Array()->IsGetValue("E1"));
}

}  // namespace
}  // namespace game
