#include "lab/fight.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "lab/cli.h"
#include "support/log_guard.h"

namespace lab {
namespace {

TEST(Fight, ReadsDragsKeysAndStrikes) {
    FightDrag drag;
    ASSERT_TRUE(ParseFightDrag("0.5,540,400,540,700,1", drag));
    EXPECT_EQ(drag.start, 0.5);
    EXPECT_EQ(drag.x1, 540);
    EXPECT_EQ(drag.y2, 700);
    EXPECT_EQ(drag.seconds, 1);
    for (const char* bad : {"", "1,2,3,4,5", "1,2,3,4,5,0", "-1,2,3,4,5,1", "a,2,3,4,5,1", "1,2,3,4,5,6,7"})
        EXPECT_FALSE(ParseFightDrag(bad, drag)) << bad;

    FightKey key;
    ASSERT_TRUE(ParseFightKey("1, up ,0.5", key));
    EXPECT_EQ(key.key, "up");
    EXPECT_EQ(key.seconds, 0.5);
    for (const char* bad : {"1,,1", "1,up", "1,up,0", "x,up,1"}) EXPECT_FALSE(ParseFightKey(bad, key)) << bad;

    FightStrike strike;
    ASSERT_TRUE(ParseFightStrike("2,30", strike));
    EXPECT_EQ(strike.radius, 30);
    for (const char* bad : {"2", "2,0", "-1,3", "2,3,4"}) EXPECT_FALSE(ParseFightStrike(bad, strike)) << bad;
}

TEST(Fight, ABadInputLineExitsTwo) {
    std::ostringstream out, err;
    EXPECT_EQ(RunLab({"fight", "--drag", "1,2,3"}, out, err), kExitUsage);
    EXPECT_NE(err.str().find("--drag"), std::string::npos) << err.str();
}

// Reads "from (x, z) to (x, z)" of the hero line.
bool HeroTravel(const std::string& text, float& fromX, float& toX) {
    const std::regex line(R"(from \(([-0-9.]+), [-0-9.]+\) to \(([-0-9.]+), [-0-9.]+\))");
    std::smatch match;
    if (!std::regex_search(text, match, line)) return false;
    fromX = std::stof(match[1].str());
    toX = std::stof(match[2].str());
    return true;
}

// The shipped fight scene and first level, headless: the hero built from a fresh save walks
// up the screen (+x) by a drag and by a key, and the plain zombie, struck by the hero's blows,
// dies.
TEST(Fight, TheHeroMovesByDragAndKeysAndAStruckMonsterDies) {
    // The passives that the shipped tables hand every spawn have no configurations yet: their
    // look-ups fail with "no such id".
    test::AllowError unconfigured("查无此id");
    const struct {
        const char* name;
        std::vector<std::string> input;
    } cases[] = {
        {"drag", {"--drag", "0.2,540,500,540,800,0.6"}},
        {"key", {"--key", "0.2,up,0.6"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"fight", "--seconds", "1.5", "--monsters", "1"};
        args.insert(args.end(), c.input.begin(), c.input.end());
        std::ostringstream out, err;
        EXPECT_EQ(RunLab(args, out, err), kExitOk) << c.name << ": " << out.str() << err.str();
        float fromX = 0, toX = 0;
        ASSERT_TRUE(HeroTravel(out.str(), fromX, toX)) << c.name << ": " << out.str();
        EXPECT_GT(toX - fromX, 2.0f) << c.name << ": " << out.str();
    }

    std::ostringstream out, err;
    EXPECT_EQ(RunLab({"fight", "--seconds", "3", "--monsters", "1", "--strike", "0.5,40", "--strike", "1,40",
                      "--strike", "1.5,40", "--strike", "2,40"},
                     out, err),
              kExitOk)
        << out.str() << err.str();
    EXPECT_NE(out.str().find("monsters: 1 spawned, 1 hit, 1 dead"), std::string::npos) << out.str();
}

// The bot walks the hero up to the monster at the first spawn point (+x): the registry finds
// the first spawns by their ids, as a playable mode numbers them.
TEST(Fight, TheBotWalksTheHeroToTheFirstSpawn) {
    test::AllowError unconfigured("查无此id");
    std::ostringstream out, err;
    EXPECT_EQ(RunLab({"fight", "--seconds", "1.5", "--monsters", "1", "--bot"}, out, err), kExitOk)
        << out.str() << err.str();
    float fromX = 0, toX = 0;
    ASSERT_TRUE(HeroTravel(out.str(), fromX, toX)) << out.str();
    EXPECT_GT(toX - fromX, 2.0f) << out.str();
}

// With --until-clear the run ends where the last asked monster falls: the report still names
// its death, and a moment asked after it is never drawn.
TEST(Fight, UntilClearStopsOnceEveryMonsterIsDead) {
    test::AllowError unconfigured("查无此id");
    const std::string shots =
        (std::filesystem::temp_directory_path() / ("until-clear-" + std::to_string(::getpid()) + ".png"))
            .string();
    std::ostringstream out, err;
    EXPECT_EQ(RunLab({"fight", "--seconds", "30", "--monsters", "1", "--until-clear", "--strike", "0.5,40",
                      "--strike", "1,40", "--strike", "1.5,40", "--strike", "2,40", "--screenshot", shots,
                      "--times", "0.2,20"},
                     out, err),
              kExitOk)
        << out.str() << err.str();
    EXPECT_NE(out.str().find("; dead at"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("monsters: 1 spawned, 1 hit, 1 dead"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("0.2 s: "), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("20 s: "), std::string::npos) << "drawn after the last death: " << out.str();
    for (const char* moment : {"0.2", "20"}) {
        const std::filesystem::path path =
            std::filesystem::path(shots).parent_path() /
            ("until-clear-" + std::to_string(::getpid()) + "_" + moment + "s.png");
        std::filesystem::remove(path);
    }
}

// The fight's scene would start the saved run's mode, which builds a hidden hero of its own
// under the same player id: blows on the lab's hero then reached that one and logged errors.
TEST(Fight, AHurtHeroLogsNothing) {
    test::AllowError unconfigured("查无此id");
    std::ostringstream out, err;
    // The Orc boss makes sure of a blow within the time.
    EXPECT_EQ(RunLab({"fight", "--seconds", "8", "--monsters", "1", "1", "1", "2", "3", "300"}, out, err),
              kExitOk)
        << out.str() << err.str();
    EXPECT_EQ(out.str().find(" logged"), std::string::npos) << out.str() << err.str();
    EXPECT_EQ(out.str().find("health 1000/1000"), std::string::npos) << "the hero was hurt: " << out.str();
}

}  // namespace
}  // namespace lab
