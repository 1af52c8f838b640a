#include "lab/campaign.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "lab/cli.h"
#include "lab_paths.h"

namespace lab {
namespace {

namespace fs = std::filesystem;

// The chapters of the shipped level table and the number of levels of each (rows of id above 0).
std::map<int, int> LevelsByChapter() {
    std::ifstream file(test_paths::SourceDir() / "data/RefData/Level.json");
    const nlohmann::json rows = nlohmann::json::parse(file, nullptr, true, true);
    std::map<int, int> levels;
    for (const auto& row : rows)
        if (row["Id"].get<int>() > 0) ++levels[row["Chapter"].get<int>()];
    return levels;
}

struct CsvRow {
    int chapter = 0, tries = 0, furthest = 0, cleared = 0;
};

std::vector<CsvRow> ReadCsv(const fs::path& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);  // the header
    std::vector<CsvRow> rows;
    while (std::getline(file, line)) {
        std::vector<std::string> cells;
        std::stringstream stream(line);
        for (std::string cell; std::getline(stream, cell, ',');) cells.push_back(cell);
        if (cells.size() < 10) continue;
        rows.push_back({std::stoi(cells[1]), std::stoi(cells[2]), std::stoi(cells[4]), std::stoi(cells[9])});
    }
    return rows;
}

struct Campaigned {
    int code;
    std::string out, err;
    std::vector<CsvRow> rows;
};

Campaigned Campaign(std::vector<std::string> more) {
    const fs::path csv = fs::temp_directory_path() / ("campaign-" + std::to_string(::getpid()) + ".csv");
    std::vector<std::string> args = {"campaign",         "--seed", "1",         "--date",
                                     "2027-01-04T10:00", "--csv",  csv.string()};
    args.insert(args.end(), more.begin(), more.end());
    std::ostringstream out, err;
    const int code = RunLab(args, out, err);
    Campaigned played{code, out.str(), err.str(), ReadCsv(csv)};
    fs::remove(csv);
    return played;
}

// A strong save goes through every level of the table, chapter by chapter, then the
// day's endless run through its twenty stages, pressing only what a player could press and
// logging no error on the way.
TEST(Campaign, AStrongSavePlaysEveryLevelAndTheDaysEndlessRun) {
    const Campaigned played = Campaign({"--save", "strong", "--endless"});
    ASSERT_EQ(played.code, kExitOk) << played.err;
    const std::map<int, int> levels = LevelsByChapter();
    ASSERT_EQ(played.rows.size(), levels.size()) << played.out;
    for (const CsvRow& row : played.rows) {
        SCOPED_TRACE("chapter " + std::to_string(row.chapter));
        EXPECT_EQ(row.cleared, 1);
        EXPECT_GE(row.tries, 1);
        EXPECT_EQ(row.furthest, levels.at(row.chapter));
    }
    EXPECT_NE(played.out.find("1 endless run, the last to stage 21,"), std::string::npos) << played.out;
}

// A bot that never spends keeps the strong save's gold (the run's takings come on top) and
// stops once the asked chapters are cleared.
TEST(Campaign, ABotThatNeverUpgradesKeepsItsGold) {
    const Campaigned played = Campaign({"--save", "strong", "--no-upgrade", "--chapters", "1"});
    ASSERT_EQ(played.code, kExitOk) << played.err;
    ASSERT_EQ(played.rows.size(), 1u) << played.out;
    EXPECT_EQ(played.rows[0].cleared, 1);
    const size_t gold = played.out.find(" lobby taps, gold ");
    ASSERT_NE(gold, std::string::npos) << played.out;
    EXPECT_GE(std::stoll(played.out.substr(gold + 18)), 5'000'000) << played.out;
}

// The trace tells how a fall came: a new save that never spends clears chapter 1 and its first
// endless run, then falls in chapter 2, and the line names the heaviest blow, out of the hero's
// most health. It also names what each run took and, at a chapter's clear, what the hero wore,
// by the rows' names.
TEST(Campaign, TheTraceNamesTheHeaviestBlowAtAFallAndWhatTheHeroCarried) {
    // Chapter 2's first fall comes a little past 24 minutes, at its eighth level.
    const Campaigned played = Campaign({"--no-upgrade", "--chapters", "2", "--minutes", "26", "--trace"});
    ASSERT_EQ(played.code, kExitOk) << played.err;
    std::smatch fall;
    ASSERT_TRUE(std::regex_search(played.out, fall,
                                  std::regex(R"(the hero falls at level \d+ after \d+ s; the heaviest )"
                                             R"(blow took (\d+) of (\d+) health, leaving (\d+), )")))
        << played.out;
    const int blow = std::stoi(fall[1].str()), most = std::stoi(fall[2].str()),
              left = std::stoi(fall[3].str());
    EXPECT_GT(blow, 0);
    EXPECT_LE(blow + left, most);

    std::smatch took;
    ASSERT_TRUE(std::regex_search(played.out, took, std::regex(R"(the run took ([^\n]+))"))) << played.out;
    EXPECT_TRUE(std::regex_match(
        took[1].str(), std::regex(R"([A-Z][A-Za-z0-9 +%:'-]*( x\d+)?(, [A-Z][A-Za-z0-9 +%:'-]*( x\d+)?)*)")))
        << took[1];
    EXPECT_NE(played.out.find("chapter 1 cleared at try 1"), std::string::npos) << played.out;
    EXPECT_TRUE(
        std::regex_search(played.out, std::regex(R"(wearing (SubWeapon|Weapon)_1 Gale Sword at level 1)")))
        << played.out;
}

// The newcomer's bot plays the campaign: the trace shows it walking three quarters of the
// fights, where the campaign's bot stands most of them.
TEST(Campaign, TheNewcomerWalksThreeQuartersOfTheFights) {
    const std::regex walked(R"(the hero walked (\d+) % of the fights so far)");
    for (const bool newcomer : {false, true}) {
        std::vector<std::string> args = {"--no-upgrade", "--chapters", "1", "--trace"};
        if (newcomer) args.push_back("--newcomer");
        const Campaigned played = Campaign(args);
        ASSERT_EQ(played.code, kExitOk) << played.err;
        std::smatch share;
        ASSERT_TRUE(std::regex_search(played.out, share, walked)) << played.out;
        if (newcomer)
            EXPECT_GE(std::stoi(share[1].str()), 75);
        else
            EXPECT_LT(std::stoi(share[1].str()), 60);
    }
}

// A save made by playing `lines` (a play script) as the game, under a temporary name that
// `name` starts; the caller removes it.
fs::path SavePlayed(const std::string& name, const std::string& lines) {
    const std::string stem = name + "-" + std::to_string(::getpid());
    fs::path save = fs::temp_directory_path() / (stem + ".db");
    const fs::path script = fs::temp_directory_path() / (stem + ".play");
    std::ofstream(script) << lines;
    std::ostringstream out, err;
    const int code = RunLab({"play", script.string(), "--game", "--seed", "1", "--date", "2027-01-04T10:00",
                             "--save", save.string()},
                            out, err);
    fs::remove(script);
    EXPECT_EQ(code, kExitOk) << err.str();
    return save;
}

// Out of energy and of the day's energy videos, the bot moves the clock on by the five points
// that a run costs (30 minutes) and plays.
TEST(Campaign, WithoutEnergyTheClockMovesOnByWhatARunCosts) {
    // 2027-01-04T10:00 UTC: energy last counted now, so none comes back by itself.
    const fs::path save = SavePlayed("campaign-energy", R"(wait 0.5
set-pref gameDataHandGuideLevel int 11
set-pref PrefKey_FirstEndlessGuideKey int 1
set-pref PrefKey_TalentFrist int 1
set-pref Energy int 0
set-pref EnergyAd int 0
set-pref EnergyCounter text 1799056800
restart
wait 1
expect text WndNewMain.txtEnergy 0/40
)");
    const Campaigned played = Campaign({"--save", save.string(), "--chapters", "1"});
    fs::remove(save);
    ASSERT_EQ(played.code, kExitOk) << played.err;
    EXPECT_NE(played.out.find("1 run, "), std::string::npos) << played.out;
    EXPECT_NE(played.out.find(", 0.5 h of clock moved on,"), std::string::npos) << played.out;
}

// The talent list is longer than the page: a save that has reached every talent, with gold to
// spare, buys each row, dragging the list up for the rows under the tab bar and below the page.
TEST(Campaign, TheTalentErrandScrollsToEveryRowOfTheList) {
    // Level 5-1: the last five talents unlock there. The new hero falls soon, then shops.
    const fs::path save = SavePlayed("campaign-talents", R"(wait 0.5
set-pref gameDataHandGuideLevel int 11
set-pref PrefKey_FirstEndlessGuideKey int 1
set-pref PrefKey_TalentFrist int 1
set-pref CurrentLevel int 41
set-pref GameData_PlayerGD text 500000
restart
wait 1
)");
    const Campaigned played = Campaign({"--save", save.string(), "--minutes", "5", "--trace"});
    fs::remove(save);
    ASSERT_EQ(played.code, kExitOk) << played.err;
    std::ifstream file(test_paths::SourceDir() / "data/RefData/TalentEffect.json");
    const nlohmann::json talents = nlohmann::json::parse(file, nullptr, true, true);
    ASSERT_GT(talents.size(), 5u);
    for (const auto& talent : talents) {
        const std::string row = fmt::format("Content/Train_{}/btnUpgrade\n", talent["ID"].get<int>());
        EXPECT_NE(played.out.find("tap Canvas/Ui_Offline/ScrollPanel/Pager/scrollRect/gridPanel/WndTrain/"
                                  "scrollRect/" +
                                  row),
                  std::string::npos)
            << "no press of " << row;
    }
    EXPECT_NE(played.out.find(" min: drag "), std::string::npos) << played.out;
}

}  // namespace
}  // namespace lab
