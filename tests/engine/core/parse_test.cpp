/*
 * Checks text-to-value parsing for integers, reals and switches through two helpers, one for texts
 * that must read and one for texts that must be refused. TryParse reports failure by its result
 * and leaves the target alone, while Parse throws ParseError. Blanks around a value are allowed,
 * but the rest of the text must be used up.
 */
#include "engine/core/parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

template <class T>
struct Good {
    const char* text;
    T value;
};

template <class T>
void ExpectReads(std::initializer_list<Good<T>> cases) {
    for (const auto& c : cases) {
        T value{};
        EXPECT_TRUE(TryParse(c.text, value)) << '"' << c.text << '"';
        // Compared exactly, also for reals: the parsed value must be the very one the compiler
        // gives the literal.
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

template <class T>
void ExpectRejects(std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        // Starts at 1 and not 0, so that a failed parse which zeroes its target is noticed.
        T value = T(1);
        EXPECT_FALSE(TryParse(text, value)) << '"' << text << '"';
        EXPECT_EQ(value, T(1)) << "changed by \"" << text << '"';
        EXPECT_THROW(Parse<T>(text), ParseError) << '"' << text << '"';
    }
}

}  // namespace

TEST(Parse, Integers) {
    ExpectReads<int32_t>({
        {"42", 42},
        {" 42 ", 42},
        {"\t-12\r\n", -12},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
    });
    // The limits are overstepped by exactly one. The last two texts hold a non-ASCII digit and a
    // no-break space, neither of which counts as a digit or a blank.
    ExpectRejects<int32_t>({"", "  ", "12a", "1.0", "1 2", "2147483648", "-2147483649", "0x10", "+", "--1",
                            "1,000", "1e3", "\u0663", "\u00A042"});
    ExpectReads<int64_t>({
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"639346536000000000", 639346536000000000},
    });
    ExpectRejects<int64_t>({"9223372036854775808", "-9223372036854775809", "99999999999999999999"});
}

TEST(Parse, Reals) {
    ExpectReads<float>({
        {"1.5", 1.5f},
        {" -0.25 ", -0.25f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1e3", 1000.0f},
        {"1E-3", 0.001f},
        {"+2.5e+2", 250.0f},
        {"0.1", 0.1f},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"1e-50", 0.0f},  // too small: zero
        {"Infinity", std::numeric_limits<float>::infinity()},
        {"-Infinity", -std::numeric_limits<float>::infinity()},
        {"0000000000000000000000001", 1.0f},
    });
    // Too large is refused and does not become infinity, unlike too small, which reads as zero.
    // The words for infinity and NaN must have their exact capitals.
    ExpectRejects<float>({"", ".", "e5", "1e", "1e+", "1.2.3", "1,5", "inf", "nan", "infinity", "0x1p3",
                          "1e39", "-3.5e38", "1 .5", "- 1", "1f"});
    ExpectReads<double>({
        {"0.1", 0.1},
        {"-1.7976931348623157e308", -std::numeric_limits<double>::max()},
        {"1e-400", 0.0},
        {"4.9e-324", std::numeric_limits<double>::denorm_min()},
        {"123456789012345678", 123456789012345678.0},
    });
    ExpectRejects<double>({"1e309", "1e99999999999999999999", "0x10"});

    // NaN differs from itself, so the equality check in ExpectReads could not pass for it.
    double nan = 0;
    EXPECT_TRUE(TryParse("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
    float negativeZero = 1;
    EXPECT_TRUE(TryParse("-0.0", negativeZero));
    // -0.0 == 0.0 holds, so only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(negativeZero));
}

TEST(Parse, Switches) {
    ExpectReads<bool>({{"True", true}, {"false", false}, {" TRUE ", true}, {"fAlSe", false}});
    for (const char* text : {"", "1", "0", "yes", "Truee", "T"}) {
        bool value = true;
        EXPECT_FALSE(TryParse(text, value)) << text;
        EXPECT_TRUE(value);
        EXPECT_THROW(Parse<bool>(text), ParseError) << text;
    }
}

TEST(Parse, ErrorNamesTextAndType) {
    try {
        Parse<int>("12a");
        FAIL() << "no error";
    } catch (const ParseError& e) {
        EXPECT_STREQ(e.what(), "\"12a\" is not a valid int");
    }
    try {
        Parse<float>(std::string(200, '9') + "x");
        FAIL() << "no error";
    } catch (const ParseError& e) {
        // The text alone has 201 characters, so a message below 120 cannot contain all of it.
        EXPECT_LT(std::string(e.what()).size(), 120u) << "a long text is quoted in part";
    }
}
