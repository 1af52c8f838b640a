/*
 * Calls RunLab in process with argument lists and string streams, so that exit codes and messages
 * can be read directly, then tests the option parsers on their own. The parsers return whether the
 * text was valid and write the value through their reference arguments.
 */
#include "lab/cli.h"

#include <gtest/gtest.h>

#include <sstream>

#include "lab/options.h"

namespace lab {
namespace {

TEST(Cli, ABadCommandLineExitsTwoNamingWhatIsWrong) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        // A piece of the text that `err` must hold: the offending word itself, or the name of what
        // is lacking.
        const char* message;
    } cases[] = {
        {"no command", {}, "subcommand"},
        {"unknown command", {"bake"}, "bake"},
        {"unknown option", {"check", "--colour"}, "--colour"},
        {"preview without output", {"preview", "Sprite/UI/Panel"}, "--output"},
        {"preview without paths", {"preview", "-o", "x.png"}, "paths"},
        {"bad size", {"preview", "Sprite/UI/Panel", "-o", "x.png", "--size", "540by960"}, "540by960"},
        {"bad times", {"preview", "Sprite/UI/Panel", "-o", "x.png", "--times", "0.1,,2"}, "0.1,,2"},
        {"play without script", {"play"}, "script"},
        {"bad date", {"play", "s.play", "--date", "2027-02-30T10:00"}, "2027-02-30T10:00"},
        {"bad seed", {"play", "s.play", "--seed", "many"}, "many"},
        {"scene and layout", {"play", "s.play", "--scene", "A", "--layout", "B"}, "not both"},
        {"campaign with no weapon row", {"campaign", "--weapon", "0"}, "--weapon"},
        {"weapons of no quality", {"weapons", "--quality", "6"}, "--quality"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(RunLab(c.args, out, err), kExitUsage) << c.name;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.name << ": " << err.str();
    }
}

TEST(Cli, HelpIsNoError) {
    std::ostringstream out, err;
    // Asked-for help is a result, so it goes to `out` with the success code, unlike the usage
    // errors above.
    EXPECT_EQ(RunLab({"--help"}, out, err), kExitOk);
    EXPECT_NE(out.str().find("preview"), std::string::npos) << out.str();
}

TEST(Options, ReadSizesTimesAndDates) {
    int width = 0, height = 0;
    EXPECT_TRUE(ParseSize("540x960", width, height));
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    // In turn: one side only, an empty side, a zero, a negative, a third part and a fraction.
    for (const char* bad : {"540", "x960", "0x10", "-5x10", "5x10x2", "5.5x10"})
        EXPECT_FALSE(ParseSize(bad, width, height)) << bad;

    std::vector<double> times;
    EXPECT_TRUE(ParseTimes("0,0.25,1", times));
    EXPECT_EQ(times, (std::vector<double>{0, 0.25, 1}));
    for (const char* bad : {"", ",", "1,", "-1", "nan", "1;2"}) EXPECT_FALSE(ParseTimes(bad, times)) << bad;

    int64_t micros = 0;
    EXPECT_TRUE(ParseDate("2027-01-04T10:00", micros));
    // The date has no zone and is read as UTC: 20,822 days of 86,400 s since 1970 plus 10 hours
    // (36,000 s) make 1,799,056,800 s, given in microseconds.
    EXPECT_EQ(micros, 1799056800LL * 1'000'000);
    EXPECT_TRUE(ParseDate("2027-01-04T10:00:30", micros));
    EXPECT_EQ(micros, 1799056830LL * 1'000'000);
    // A missing time, a 13th month, a space for the "T" and a 25th hour.
    for (const char* bad : {"2027-01-04", "2027-13-01T00:00", "2027-01-04 10:00", "2027-01-04T25:00"})
        EXPECT_FALSE(ParseDate(bad, micros)) << bad;
}

}  // namespace
}  // namespace lab
