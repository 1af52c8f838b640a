/*
 * Pins down the exact text that numbers, strings, nulls and durations turn into, and which formats
 * are refused. Most tests are tables of a format, its arguments and the expected result, which
 * ExpectAll runs through FormatList. Together the tables set the order of work for a number: it is
 * first brought to 7 digits for a float or 15 for a double, and then rounded to what the spec asks
 * for. The shortest form is the exception, as it has to read back through Parse to the same value.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <locale>

#include "engine/core/parse.h"
#include "engine/core/random.h"

using namespace engine;

namespace {

struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

// Runs every case even when one of them throws: the exception is caught and reported with the
// format that caused it, which would otherwise not be known.
void ExpectAll(std::initializer_list<Case> cases) {
    for (const auto& c : cases) {
        try {
            EXPECT_EQ(FormatList(c.format, c.args), c.expected) << c.format;
        } catch (const FormatError& e) {
            ADD_FAILURE() << c.format << " threw " << e.what();
        }
    }
}

// Products taken in float at run time, as the game computes them.
float FloatProduct(float a, float b) {
    // volatile keeps the compiler from working the product out beforehand, so 0.15f * 100.0f is
    // multiplied at run time and gives the float just above 15.
    volatile float x = a;
    return x * b;
}

}  // namespace

TEST(Format, ItemsAlignmentAndEscapes) {
    // A doubled brace stands for one brace, so "{{{0}}}" is a brace, an item and a brace. A
    // positive width pads on the left and a negative one on the right, and a text longer than its
    // width is not cut.
    ExpectAll({
        {"{0} of {1}", {3, 12}, "3 of 12"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"no items", {}, "no items"},
        {"{{{0}}}", {"x"}, "{x}"},
        {"{{0}}", {1}, "{0}"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0,2}]", {12345}, "[12345]"},
        {"[{0 , 6 :F1}]", {2.25f}, "[   2.3]"},
        {"[{0,4}]", {"\u221A\u00D7"}, "[  \u221A\u00D7]"},  // width counts code points
        {"<color=#{1}>{0}</color>", {"Lv.3", "FF0000FF"}, "<color=#FF0000FF>Lv.3</color>"},
    });
}

TEST(Format, NullsSwitchesAndTexts) {
    // A null with the type of a text, to reach FormatArg in another way than the bare nullptr
    // does.
    const char* noText = nullptr;
    ExpectAll({
        {"[{0}]", {nullptr}, "[]"},
        {"[{0}]", {noText}, "[]"},
        {"[{0}]", {std::optional<int>()}, "[]"},
        {"[{0}]", {std::optional<int>(4)}, "[4]"},
        {"{0}/{1}", {true, false}, "True/False"},
        {"{0:F2}", {"text"}, "text"},  // a text ignores its spec
        {"{0}", {'x'}, "x"},
        {"{0}", {std::string("\u4E2D\u6587")}, "\u4E2D\u6587"},
    });
}

TEST(Format, IntegerSpecs) {
    // The digits asked for do not include the sign, so -5 with D2 is "-05". The smallest int64_t
    // is here because its magnitude does not fit in an int64_t, and "#" shows nothing for a zero.
    ExpectAll({
        {"{0:00}:{1:00}", {4, 7}, "04:07"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {-5}, "-05"},
        {"{0:D2}", {5}, "05"},
        {"{0:d2}", {-5}, "-05"},
        {"{0:D2}", {123}, "123"},
        {"{0:D}", {0}, "0"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:#,##0}", {12}, "12"},
        {"{0:F2}", {5}, "5.00"},
        {"{0:G3}", {12345}, "1.23E+04"},
        {"{0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
        {"{0:#}", {0}, ""},
        {"Lv.{0}", {static_cast<short>(7)}, "Lv.7"},
    });
}

TEST(Format, GeneralFormKeepsSevenOrFifteenDigits) {
    // The exponent form starts when the whole part needs more digits than the type keeps: 1234567
    // as a float is written out, 12345678 becomes 1.234568E+07. Small numbers change over below
    // 0.0001.
    ExpectAll({
        {"{0}", {FloatProduct(0.15f, 100.0f)}, "15"},  // 15.000001 as a float
        {"{0}", {1.0f / 3.0f}, "0.3333333"},
        {"{0}", {1.0 / 3.0}, "0.333333333333333"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {0.1 + 0.2}, "0.3"},
        {"{0}", {1234567.0f}, "1234567"},
        {"{0}", {12345678.0f}, "1.234568E+07"},
        {"{0}", {1e7f}, "1E+07"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {123456789012345.0}, "123456789012345"},
        {"{0}", {0.0001f}, "0.0001"},
        {"{0}", {0.00001f}, "1E-05"},
        {"{0}", {-1.5e-7}, "-1.5E-07"},
        {"{0}", {-0.0f}, "0"},
        {"{0}", {-2.5f}, "-2.5"},
        {"{0:G3}", {3.14159}, "3.14"},
        {"{0:g2}", {0.000012345}, "1.2e-05"},
        {"{0}", {std::numeric_limits<float>::infinity()}, "Infinity"},
        {"{0:F2}", {-std::numeric_limits<double>::infinity()}, "-Infinity"},
        {"{0:00}", {std::nan("")}, "NaN"},
    });
}

TEST(Format, FixedFormsRoundHalfAwayOnDecimalDigits) {
    // Two roundings follow each other: 0.35f is first brought to 0.3500000 and only then rounded
    // to 0.4, where rounding the stored value at once would give 0.3. A carry may add a digit, as
    // in 9.96 to "10.0", and places beyond the digits kept are filled with zeros.
    ExpectAll({
        {"{0:F1}", {0.25f}, "0.3"},
        {"{0:F1}", {0.35f}, "0.4"},   // 0.3499999940 as a float, 0.3500000 in 7 digits
        {"{0:F2}", {2.675}, "2.68"},  // 2.67499999999999982 as a double
        {"{0:f2}", {1.0f / 3.0f}, "0.33"},
        {"{0:f1}", {2.0f / 3.0f}, "0.7"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {-2.5}, "-3"},
        {"{0:F}", {1.5}, "1.50"},
        {"{0:F1}", {-0.04f}, "0.0"},  // no minus sign on a zero
        {"{0:F1}", {9.96f}, "10.0"},
        {"{0:F3}", {0.1f}, "0.100"},
        {"{0:F9}", {0.1f}, "0.100000000"},  // a float has 7 digits to give
        {"{0:F1}", {1e20f}, "100000000000000000000.0"},
        {"{0:N2}", {-1234.5f}, "-1,234.50"},
        {"{0:N0}", {1234567.5}, "1,234,568"},
        {"{0:N1}", {999.96}, "1,000.0"},
    });
}

TEST(Format, Patterns) {
    // A 0 always shows a digit and a # only one that is needed, so 2.0 is "2" with "0.##" but
    // "2.0" with "0.0#". Quotes or a backslash make the next characters plain text, which is why
    // '%' is allowed here while a bare one throws in the test below.
    ExpectAll({
        {"{0:00}", {5.6f}, "06"},
        {"{0:0.00}", {1.005}, "1.01"},
        {"{0:0.##}", {1.5}, "1.5"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:0.0#}", {2.0}, "2.0"},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:.00}", {12.345}, "12.35"},
        {"{0:000.0}", {-1.25f}, "-001.3"},
        {"{0:0'%'}", {50}, "50%"},
        {"{0:0\\#}", {3}, "3#"},
        {"{0:0x}", {3}, "3x"},
        {"{0:0 kg}", {72.4}, "72 kg"},
    });
}

TEST(Format, MalformedFormatsThrow) {
    // Some of these are broken, such as an open brace or an index past the arguments; others are
    // well formed but refused, such as D2 for a fraction or a pattern with sections.
    const struct {
        const char* format;
        std::vector<FormatArg> args;
    } cases[] = {
        {"{0", {1}},       {"{0}}", {1}},   {"}", {}},           {"{a}", {1}},
        {"{}", {1}},       {"{1}", {1}},    {"{0,}", {1}},       {"{0:D2}", {1.5}},
        {"{0:X2}", {1}},   {"{0:0%}", {1}}, {"{0:0;-0}", {1}},   {"{0:abcd}", {1}},
        {"{0:F100}", {1}}, {"{0:'0}", {1}}, {"{0:0E+0}", {1.0}}, {"{0:R3}", {1.0}},
    };
    for (const auto& c : cases) EXPECT_THROW(FormatList(c.format, c.args), FormatError) << c.format;
}

TEST(Format, ShortestFormReadsBackExactly) {
    // As many digits as are needed to tell the float from its neighbours, which may be more than
    // the 7 of the general form: the product that prints as "15" there is "15.000001" here.
    const struct {
        float value;
        const char* text;
    } floats[] = {
        {0.1f, "0.1"},
        {FloatProduct(0.15f, 100.0f), "15.000001"},
        {1.0f / 3.0f, "0.33333334"},
        {FloatProduct(0.3f, 3.0f), "0.90000004"},
        {123456.0f, "123456"},
        {16777216.0f, "1.6777216E+07"},
        {-0.0f, "0"},
    };
    for (const auto& c : floats) {
        EXPECT_EQ(ToShortestString(c.value), c.text);
        EXPECT_EQ(ToString(c.value, "R"), c.text);
    }
    EXPECT_EQ(ToShortestString(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(ToShortestString(1e20), "1E+20");
    EXPECT_EQ(ToShortestString(std::numeric_limits<float>::quiet_NaN()), "NaN");

    // The seed is fixed, so a failure comes back on the next run.
    Random random(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bits, not random numbers in a range, reach every size of float, the very small
        // ones included.
        const uint32_t bits = random.NextBits();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // NaN does not equal even itself, so it could not pass the comparison below.
        if (!std::isfinite(f)) continue;
        const std::string text = ToShortestString(f);
        ASSERT_EQ(Parse<float>(text), f) << text;
    }
}

TEST(Format, UsesAPointWhateverTheLocale) {
    // Swaps the point and the comma, so a formatter that followed the global locale would write
    // 12345 as "12.345".
    struct CommaPunct : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale owns the CommaPunct and deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const std::string formatted = Format("{0} {1:F2} {2:N0}", 1.5f, 2.25, 12345);
    const double parsed = Parse<double>("1.5");
    // Put back before the checks, so that other tests and the output of failures do not run under
    // this locale.
    std::locale::global(previous);
    EXPECT_EQ(formatted, "1.5 2.25 12,345");
    EXPECT_EQ(parsed, 1.5);
}

TEST(Format, ToStringTakesOneValue) {
    EXPECT_EQ(ToString(2.5f, "F2"), "2.50");
    EXPECT_EQ(ToString(42), "42");
    EXPECT_EQ(ToString(0.5), "0.5");
    EXPECT_EQ(Format("{0}", std::string("{0}")), "{0}");  // arguments are not formats
}

TEST(Format, Durations) {
    // Days appear only when there are some, set off by a point: 90061 is 86400 + 3600 + 60 + 1, so
    // "1.01:01:01".
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},       {59, "00:00:59"},      {3600, "01:00:00"}, {86399, "23:59:59"},
        {86400, "1.00:00:00"}, {90061, "1.01:01:01"}, {-61, "-00:01:01"}, {100 * 86400 + 5, "100.00:00:05"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDuration(c.seconds), c.text) << c.seconds;
    // Turning the sign of this value around would overflow 64 bits, so its magnitude needs care.
    EXPECT_EQ(FormatDuration(std::numeric_limits<int64_t>::min()), "-106751991167300.15:30:08");
}

TEST(Format, ArgumentsOnlyFromValueTypes) {
    // A pointer would otherwise convert to bool and print "True".
    static_assert(!std::is_constructible_v<FormatArg, int*>);
    static_assert(std::is_constructible_v<FormatArg, bool>);
    EXPECT_EQ(Format("{0}", false), "False");
}
