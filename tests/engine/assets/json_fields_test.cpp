/*
 * Checks how records are read from JSON and written back through their Fields method, which hands
 * each member and its key to a visitor and so serves both directions. The first tests cover values
 * that must survive unchanged, the later ones lenient input, mismatches and tables of rows. Where
 * a read should fail, a test::ExpectError is created first and has to stay alive during the call,
 * because it is what receives the message. The record is then checked to see that the faulty
 * member kept its default.
 */
#include "engine/assets/json_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/log_guard.h"

using namespace engine;

namespace {

// JSON holds the number, not the name: "Fire" as text is refused further down. The gap before 7
// shows that the value itself is carried and not the position in the list.
enum class Element { None = 0, Fire = 1, Ice = 2, Poison = 7 };

struct Reward {
    int32_t Id = 0;
    int32_t Count = 1;
    void Fields(FieldVisitor& v) { v("Id", Id)("Count", Count); }
};

// One member for each kind of value the visitor handles. SceneName, Speed and Reward's Count have
// defaults other than zero or empty, so a member that was left alone can be told from one that was
// cleared.
struct Level {
    int32_t Id = 0;
    std::string SceneName = "Unnamed";
    std::vector<int32_t> Drops;
    Element Kind = Element::None;
    int64_t Ticks = 0;
    float Speed = 1.5f;
    double Ratio = 0;
    bool Boss = false;
    Vec3 Spawn;
    Color Tint;
    std::vector<Reward> Rewards;
    Reward First;
    // The order of these calls is the order of the members in written text. A member left out here
    // would be neither written nor read.
    void Fields(FieldVisitor& v) {
        v("Id", Id)("SceneName", SceneName)("Drops", Drops)("Kind", Kind)("Ticks", Ticks)("Speed", Speed)(
            "Ratio", Ratio)("Boss", Boss)("Spawn", Spawn)("Tint", Tint)("Rewards", Rewards)("First", First);
    }
};

struct Row {
    int32_t Id = 0;
    std::string Model;
    void Fields(FieldVisitor& v) { v("Id", Id)("Model", Model); }
};

}  // namespace

TEST(JsonFields, RoundTripsEveryKindOfField) {
    Level level;
    level.Id = 12;
    level.SceneName = "Level_12 \"north\"";
    level.Drops = {3, 5, 8};
    level.Kind = Element::Poison;
    // 100 ns ticks of a date in 2027: well above 2^53, so a double would round them.
    level.Ticks = 639'000'000'000'000'123LL;
    // Neither 0.1 nor 1/3 has an exact binary form, yet the checks below use plain equality. The
    // written digits must therefore lead back to the very same float and double.
    level.Speed = 0.1f;
    level.Ratio = 1.0 / 3.0;
    level.Boss = true;
    level.Spawn = {1.25f, -2, 1e-3f};
    level.Tint = {0.5f, 0.25f, 1, 0.75f};
    level.Rewards = {{1001, 2}, {2002, 40}};
    level.First = {7, 9};

    const std::string text = WriteJson(level);
    Level back;
    ASSERT_TRUE(ReadJson(text, back, "level"));
    EXPECT_EQ(back.Id, 12);
    EXPECT_EQ(back.SceneName, level.SceneName);
    EXPECT_EQ(back.Drops, level.Drops);
    EXPECT_EQ(back.Kind, Element::Poison);
    EXPECT_EQ(back.Ticks, 639'000'000'000'000'123LL);
    EXPECT_EQ(back.Speed, 0.1f);
    EXPECT_EQ(back.Ratio, 1.0 / 3.0);
    EXPECT_TRUE(back.Boss);
    EXPECT_EQ(back.Spawn.z, 1e-3f);
    EXPECT_EQ(back.Tint.a, 0.75f);
    ASSERT_EQ(back.Rewards.size(), 2u);
    EXPECT_EQ(back.Rewards[1].Id, 2002);
    EXPECT_EQ(back.Rewards[1].Count, 40);
    EXPECT_EQ(back.First.Count, 9);
}

TEST(JsonFields, WritesMembersInDeclarationOrderAndFloatsShort) {
    Reward reward{5, 3};
    EXPECT_EQ(WriteJson(reward), R"({"Id":5,"Count":3})");
    Level level;
    level.Speed = 0.1f;
    const std::string text = WriteJson(level);
    // The comma in the pattern matters: the digits must end right after 0.1. Printed as a double,
    // 0.1f would give 0.10000000149011612.
    EXPECT_NE(text.find(R"("Speed":0.1,)"), std::string::npos) << text;
    EXPECT_LT(text.find("\"SceneName\""), text.find("\"Drops\""));
    EXPECT_LT(text.find("\"Rewards\""), text.find("\"First\""));
}

// A reader that went through double would turn 2^53 + 1 into 9007199254740992 and could not hold
// either limit exactly. 3.0 passes because its fraction is zero, whereas 2.5 is refused in the
// mismatch test.
TEST(JsonFields, Reads64BitIntegersExactly) {
    const struct {
        const char* text;
        int64_t expected;
    } cases[] = {
        {R"({"Ticks": 9007199254740993})", 9007199254740993LL},  // 2^53 + 1
        {R"({"Ticks": 9223372036854775807})", INT64_MAX},
        {R"({"Ticks": -9223372036854775808})", INT64_MIN},
        {R"({"Ticks": 3.0})", 3},
    };
    for (const auto& c : cases) {
        Level level;
        EXPECT_TRUE(ReadJson(c.text, level, "ticks")) << c.text;
        EXPECT_EQ(level.Ticks, c.expected) << c.text;
    }
}

TEST(JsonFields, MissingKeepsDefaultsUnknownIgnoredNullIsEmpty) {
    Level level;
    // Starts with an element, so that a null which merely left the list alone would be noticed.
    level.Drops = {1};
    ASSERT_TRUE(ReadJson(R"({"Id": 4, "Unheard": {"deep": [1, 2]}, "Drops": null, "SceneName": null})", level,
                         "level"));
    EXPECT_EQ(level.Id, 4);
    EXPECT_EQ(level.SceneName, "") << "a null text reads as empty";
    EXPECT_TRUE(level.Drops.empty()) << "a null list reads as empty";
    EXPECT_EQ(level.Speed, 1.5f) << "a missing member keeps its default";
    EXPECT_EQ(level.First.Count, 1);
}

TEST(JsonFields, ReadsVectorsAsListsOrObjectsAndAllowsComments) {
    Level level;
    // The nines show which parts get written: the object form sets only x and z, so y stays 9.
    level.Spawn = {9, 9, 9};
    ASSERT_TRUE(ReadJson(R"({
        // where the hero lands
        "Spawn": {"x": 1, "z": 3},   /* y stays */
        "Tint": [0.5, 0.5, 0.5],
        "Drops": [1, 2, 3,],
    })",
                         level, "level"));
    EXPECT_EQ(level.Spawn, Vec3(1, 9, 3));
    // Three numbers are enough for a colour, and alpha is then 1. A Vec3 given as a list needs all
    // of its three.
    EXPECT_EQ(level.Tint, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(level.Drops, (std::vector<int32_t>{1, 2, 3}));
}

// Each message names the source, then the path to the value, with list positions counted from 0.
// Null is an error for a number though it empties a text or a list. In the syntax case the parser
// stops at "Boss", where a comma was due: two spaces and six characters put its closing quote at
// column 8.
TEST(JsonFields, ReportsEveryMismatchWithItsEntryAndKeepsTheField) {
    const struct {
        const char* name;
        const char* text;
        const char* message;
    } cases[] = {
        {"text for a number", R"({"Id": "12"})", "level.json: Id: expected an integer, found text \"12\""},
        {"fraction for an integer", R"({"Id": 2.5})", "level.json: Id: expected an integer, found 2.5"},
        {"too big for 32 bits", R"({"Id": 4294967296})",
         "Id: 4294967296 is out of range for a 32-bit integer"},
        {"number for text", R"({"SceneName": 3})", "level.json: SceneName: expected text, found 3"},
        {"number for a flag", R"({"Boss": 1})", "Boss: expected true or false, found 1"},
        {"text for an enum", R"({"Kind": "Fire"})", "Kind: expected the enum's number, found text \"Fire\""},
        {"null for a number", R"({"Speed": null})", "Speed: expected a number, found null"},
        {"nested element", R"({"Rewards": [{"Id": 1}, {"Count": "x"}]})",
         "level.json: Rewards[1].Count: expected an integer, found text \"x\""},
        {"list element", R"({"Drops": [1, true]})", "Drops[1]: expected an integer, found true"},
        {"object for a list", R"({"Drops": {"a": 1}})", "Drops: expected a list, found an object"},
        {"list for a record", R"({"First": [1]})", "First: expected an object, found a list"},
        {"short vector", R"({"Spawn": [1, 2]})", "Spawn: expected 3 numbers, found 2"},
        {"vector member", R"({"Spawn": {"y": "up"}})", "Spawn: y: expected a number, found text \"up\""},
        {"not an object", R"([1, 2])", "level.json: expected an object, found a list"},
        {"syntax", "{\n  \"Id\": 3\n  \"Boss\": true\n}", "level.json: line 3, column 8: syntax error"},
        {"empty text", "  \n", "level.json: the text is empty"},
    };
    for (const auto& c : cases) {
        Level level;
        // A new guard and a new record for each pass, so no case can be satisfied by the message
        // or the values of an earlier one.
        test::ExpectError expected(c.message);
        EXPECT_FALSE(ReadJson(c.text, level, "level.json")) << c.name;
        EXPECT_EQ(level.Id, 0) << c.name << ": a bad value is never stored";
        EXPECT_EQ(level.Speed, 1.5f) << c.name;
    }
}

// Both guards are alive during a single call, so the reader has to carry on after the first fault.
// The result is still false, although Speed has been stored.
TEST(JsonFields, ReadsAllFaultsOfATextInOnePass) {
    Level level;
    test::ExpectError id("Id: expected an integer");
    test::ExpectError name("SceneName: expected text");
    EXPECT_FALSE(ReadJson(R"({"Id": "a", "SceneName": 1, "Speed": 4})", level, "level.json"));
    EXPECT_EQ(level.Speed, 4.0f) << "good members are still read";
}

TEST(JsonFields, ReadsTablesOfRowsWithRowNumbersInMessages) {
    std::vector<Row> rows;
    // The empty object counts as a row and keeps every default, so three entries give three rows.
    ASSERT_TRUE(ReadJsonArray(R"([{"Id": 1, "Model": "Imp"}, {"Id": 2}, {}])", rows, "Monster.json"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Model, "Imp");
    EXPECT_EQ(rows[1].Id, 2);
    EXPECT_EQ(rows[1].Model, "");

    {
        // Positions count from 0, so rows[2] is the third row. The faulty member follows the
        // position; a row that is no object at all, as in the next block, is named by position
        // alone.
        test::ExpectError expected("RefData/Monster.json: rows[2].Model: expected text, found 3");
        EXPECT_FALSE(
            ReadJsonArray(R"([{"Id": 1}, {"Id": 2}, {"Id": 3, "Model": 3}])", rows, "RefData/Monster.json"));
    }
    {
        test::ExpectError expected("Monster.json: rows[1]: expected an object, found 5");
        EXPECT_FALSE(ReadJsonArray(R"([{"Id": 1}, 5])", rows, "Monster.json"));
    }
    {
        test::ExpectError expected("Monster.json: rows: expected a list of rows, found an object");
        EXPECT_FALSE(ReadJsonArray(R"({"Id": 1})", rows, "Monster.json"));
    }
    const std::vector<Row> written = {{1, "Imp"}, {2, "Golem"}};
    EXPECT_EQ(WriteJsonArray(written), R"([{"Id":1,"Model":"Imp"},{"Id":2,"Model":"Golem"}])");
}

TEST(JsonFields, KeepsCommasAndSlashesInsideTexts) {
    Row row;
    // All that looks like a comment or a trailing comma inside the quotes must survive, even after
    // the escaped quote, which does not end the text. The comma after the closing quote is a real
    // trailing one and is dropped.
    ASSERT_TRUE(ReadJson(R"({"Model": "a, ]b // not /* a comment */ \", }",})", row, "row"));
    EXPECT_EQ(row.Model, R"(a, ]b // not /* a comment */ ", })");
}
