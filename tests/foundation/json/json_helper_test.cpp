/*
 * Checks reading JSON text into typed records and writing them back, through two readers of
 * different strictness. A record lists its members once, in Fields, and that list supplies the
 * names and order for both directions. JsonHelper refuses a text where an int is declared, while
 * JsonHelperPlus ignores the case of names, converts between numbers and texts, and throws
 * JsonTypedError when a value cannot be converted exactly.
 */
#include "foundation/json/json_helper.h"

#include <gtest/gtest.h>

#include "support/log_guard.h"

namespace game {
namespace {

// The initial values count: a member absent from the JSON keeps them, so an empty object reads
// with Scale 1.
struct Cell {
    int Id = 0;
    std::string Name;
    float Scale = 1;
    bool Open = false;
    std::vector<int> Ids;
    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Name", Name)("Scale", Scale)("Open", Open)("Ids", Ids);
    }
};

TEST(JsonHelper, ReadsABareArrayThroughTheFieldNameReader) {
    const std::vector<Cell> cells =
        JsonHelper::getJsonArray<Cell>(R"([{"Id": 1}, {"Id": 2, "Name": "b"}])", true);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1].Name, "b");
    // True stands for a bare list, false for a text that already wraps its list in an object under
    // "array".
    EXPECT_EQ(JsonHelper::getJsonArray<Cell>(R"({"array": [{"Id": 3}]})", false)[0].Id, 3);

    test::ExpectError fault("expected");
    EXPECT_THROW(JsonHelper::getJsonArray<Cell>(R"([{"Id": "x"}])", true), JsonTypedError);
}

TEST(JsonHelper, TemplateListsSaveWhole) {
    JsonTemplate<Cell> saved;
    saved.values.push_back({.Id = 4, .Name = "d", .Scale = 1, .Open = false, .Ids = {}});
    JsonTemplate<Cell> read;
    ASSERT_TRUE(engine::ReadJson(engine::WriteJson(saved), read, "test"));
    ASSERT_EQ(read.values.size(), 1u);
    EXPECT_EQ(read.values[0].Name, "d");
}

TEST(JsonHelperPlus, MatchesNamesInAnyCaseAndConvertsNumbersAndTexts) {
    const std::optional<Cell> cell = JsonHelperPlus::FromJson<Cell>(
        R"({"id": "7", "NAME": 12, "scale": 2, "open": true, "ids": [1, 2.0]})");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->Id, 7);
    EXPECT_EQ(cell->Name, "12");
    EXPECT_FLOAT_EQ(cell->Scale, 2.0f);
    EXPECT_TRUE(cell->Open);
    // 2.0 passes as an int because it is whole; 1.5 throws below.
    EXPECT_EQ(cell->Ids, (std::vector<int>{1, 2}));
    // Empty text gives an empty optional, while broken text such as a lone brace throws.
    EXPECT_FALSE(JsonHelperPlus::FromJson<Cell>(""));

    // Missing members keep what the constructor gave.
    const auto rows = JsonHelperPlus::FromJsonArray<Cell>(R"([{"Id": 1}, {}])");
    ASSERT_TRUE(rows);
    EXPECT_FLOAT_EQ((*rows)[1].Scale, 1.0f);

    EXPECT_THROW(JsonHelperPlus::FromJson<Cell>(R"({"Id": 1.5})"), JsonTypedError);
    EXPECT_THROW(JsonHelperPlus::FromJson<Cell>(R"({"Id": [1]})"), JsonTypedError);
    EXPECT_THROW(JsonHelperPlus::FromJson<Cell>("{"), JsonTypedError);
    EXPECT_THROW(JsonHelperPlus::FromJsonArray<Cell>("{}"), JsonTypedError);

    // Names go out as Fields spells them, whatever case they were read in.
    EXPECT_EQ(JsonHelperPlus::ToJson(*cell), R"({"Id":7,"Name":"12","Scale":2.0,"Open":true,"Ids":[1,2]})");
    EXPECT_EQ(JsonHelperPlus::FromJson<Cell>(JsonHelperPlus::ToJson(*cell))->Ids, cell->Ids);
}

}  // namespace
}  // namespace game
