/*
 * Checks how configuration text becomes numbers, lists, vectors and id ranges. Two kinds of
 * failure are kept apart: text that cannot be read throws ParseError, while a missing piece throws
 * std::out_of_range.
 */
#include "foundation/core/value_parse_tool.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/parse.h"

using game::IdRange;
using game::ValueParseTool;

TEST(ValueParseTool, ReadsNumbersAndSwitchesStrictly) {
    EXPECT_EQ(ValueParseTool::ToInt(""), 0);
    EXPECT_EQ(ValueParseTool::ToInt("  "), 0);
    EXPECT_EQ(ValueParseTool::ToInt(" -42 "), -42);
    EXPECT_THROW(ValueParseTool::ToInt("12a"), engine::ParseError);
    EXPECT_THROW(ValueParseTool::ToInt("2147483648"), engine::ParseError);
    EXPECT_FLOAT_EQ(ValueParseTool::ToFloat("1.5"), 1.5f);
    // Blank text reads as 0 for an integer but is an error for a float.
    EXPECT_THROW(ValueParseTool::ToFloat(""), engine::ParseError);

    EXPECT_TRUE(ValueParseTool::ToBool("1"));
    // Only the number 1 means true; other numbers read as false and words throw.
    EXPECT_FALSE(ValueParseTool::ToBool("2"));
    EXPECT_FALSE(ValueParseTool::ToBool("0"));
    EXPECT_FALSE(ValueParseTool::ToBool(" "));
    EXPECT_THROW(ValueParseTool::ToBool("yes"), engine::ParseError);
}

TEST(ValueParseTool, SplitsListsKeepingEmptyPieces) {
    EXPECT_EQ(ValueParseTool::ToInts("3||5", '|'), (std::vector<int>{3, 0, 5}));
    // Empty text still counts as one empty piece, hence a single 0.
    EXPECT_EQ(ValueParseTool::ToInts("", '|'), (std::vector<int>{0}));
    EXPECT_EQ(ValueParseTool::ToStrs("a||b", '|'), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_THROW(ValueParseTool::ToFloats("1.5|", '|'), engine::ParseError);
    EXPECT_EQ(ValueParseTool::ToFloats("1.5|-2", '|'), (std::vector<float>{1.5f, -2.0f}));
}

TEST(ValueParseTool, ReadsVectorsFromTheirFirstThreePieces) {
    const engine::Vec3 v = ValueParseTool::ToVector("1|2.5|-3|9", '|');
    EXPECT_EQ(v, engine::Vec3(1, 2.5f, -3));
    EXPECT_THROW(ValueParseTool::ToVector("1|2", '|'), std::out_of_range);
    // Here all three pieces exist, but the empty one is no float, so the error differs from the
    // line above.
    EXPECT_THROW(ValueParseTool::ToVector("1||3", '|'), engine::ParseError);
}

TEST(ValueParseTool, AddsRangesInRisingOrderSkippingHeldIds) {
    std::vector<int> list;
    ValueParseTool::AddIntRanges(list, "1001_1003;2005_2005", ';', '_');
    EXPECT_EQ(list, (std::vector<int>{1001, 1002, 1003, 2005}));

    std::vector<int> held{1002};
    ValueParseTool::AddIntRanges(held, "1001_1003", ';', '_');
    // The id already held keeps its place at the front and is not added again.
    EXPECT_EQ(held, (std::vector<int>{1002, 1001, 1003}));

    std::vector<int> none;
    ValueParseTool::AddIntRanges(none, "", ';', '_');
    // A range that runs backwards adds nothing, and empty entries are skipped.
    ValueParseTool::AddIntRanges(none, "5_3;;", ';', '_');
    EXPECT_TRUE(none.empty());
    EXPECT_THROW(ValueParseTool::AddIntRanges(none, "7", ';', '_'), std::out_of_range);
    // Over two thousand million ids are refused instead of being expanded.
    EXPECT_THROW(ValueParseTool::AddIntRanges(none, "0_2147483647", ';', '_'), engine::ParseError);
}

TEST(ValueParseTool, WeightedRangesNeedTheirWeight) {
    const std::vector<IdRange> ranges = ValueParseTool::ToRanges("1_3_10;;7_7_5", ';', '_', true);
    ASSERT_EQ(ranges.size(), 2u);
    // Both ends belong to the range: 1, 2 and 3.
    EXPECT_EQ(ranges[0].Count(), 3);
    EXPECT_EQ(ranges[1].Weight, 5);
    EXPECT_THROW(ValueParseTool::ToRanges("1_3", ';', '_', true), std::out_of_range);
    // Kept empty entries read as a range without its end.
    EXPECT_THROW(ValueParseTool::ToRanges("1_3_1;", ';', '_', true, false), std::out_of_range);
}
