/*
 * Tests the monkey from its parts up to whole runs. HoldingFaults is checked on hand-made
 * holdings, then ReadHoldings on a store filled with the save's keys. After that the monkey
 * command runs through RunLab, first on two starts that must end without a fault, then on a save
 * spoiled beforehand, whose fault must yield a script that can be played again. The tests that
 * touch files keep them in a Folder of their own.
 */
#include "lab/monkey.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/store/preference_store.h"
#include "lab/cli.h"
#include "support/log_guard.h"

namespace lab {
namespace {

namespace fs = std::filesystem;

using Taken = std::map<std::string, int64_t, std::less<>>;

// A folder of the test's own, removed after it.
struct Folder {
    // The name holds only the process id, so every Folder in one process gets the same path. The
    // removal in the destructor is what gives the next test an empty folder, and two alive at once
    // would share their files.
    fs::path path = fs::temp_directory_path() / ("monkey-test-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
};

// A thing owned may fall by as much as the game took and no more: from 10 to 4 with 6 taken
// passes, from 10 to 3 with 6 taken is a fault, as 7 are gone. A key absent afterwards counts as
// 0, which is how a piece or a hero vanishes. Growth is no fault.
TEST(Monkey, HoldingsFaultNegativeBalancesAndWhatVanishedUntaken) {
    Holdings before;
    before.owned = {
        {"PlayerItems/3001", 10}, {"GameDataPlayerEquipData/s1", 1}, {"PrefKey_PlayerRoles/1001", 1}};
    const struct {
        const char* name;
        std::map<std::string, int64_t> owned;
        std::map<std::string, int64_t> balances;
        Taken taken;
        // Compared as a whole list, so the order counts too: the piece's fault comes before the
        // hero's, as their keys sort.
        std::vector<std::string> faults;
    } cases[] = {
        {"all kept, one more item",
         {{"PlayerItems/3001", 11}, {"GameDataPlayerEquipData/s1", 1}, {"PrefKey_PlayerRoles/1001", 1}},
         {{"GameData_PlayerGD", 0}},
         {},
         {}},
        {"materials spent by an upgrade",
         {{"PlayerItems/3001", 4}, {"GameDataPlayerEquipData/s1", 1}, {"PrefKey_PlayerRoles/1001", 1}},
         {},
         {{"PlayerItems/3001", 6}},
         {}},
        {"a piece fed to another",
         {{"PlayerItems/3001", 10}, {"PrefKey_PlayerRoles/1001", 1}},
         {},
         {{"GameDataPlayerEquipData/s1", 1}},
         {}},
        {"more gone than taken",
         {{"PlayerItems/3001", 3}, {"GameDataPlayerEquipData/s1", 1}, {"PrefKey_PlayerRoles/1001", 1}},
         {},
         {{"PlayerItems/3001", 6}},
         {"PlayerItems/3001 fell from 10 to 3, and the game took 6"}},
        {"a hero and a piece vanished",
         {{"PlayerItems/3001", 10}},
         {},
         {},
         {"GameDataPlayerEquipData/s1 fell from 1 to 0, and the game took nothing",
          "PrefKey_PlayerRoles/1001 fell from 1 to 0, and the game took nothing"}},
        {"a negative balance",
         {{"PlayerItems/3001", 10}, {"GameDataPlayerEquipData/s1", 1}, {"PrefKey_PlayerRoles/1001", 1}},
         {{"GameData_PlayerCT", -40}, {"Energy", 0}},
         {},
         {"GameData_PlayerCT is -40"}},
    };
    for (const auto& each : cases) {
        Holdings after;
        // The holdings before carry no balances, so a negative balance is judged from the later
        // holdings alone; 0 is still allowed.
        after.owned = each.owned;
        after.balances = each.balances;
        EXPECT_EQ(HoldingFaults(before, after, each.taken), each.faults) << each.name;
    }
}

TEST(Monkey, HoldingsAreReadFromTheSavesOwnForms) {
    Folder folder;
    // Declared after the folder, so it is destroyed first and the folder is removed only once the
    // store is let go.
    engine::StoreOpenResult opened =
        engine::PreferenceStore::Open({.path = (folder.path / "save.db").string()});
    ASSERT_TRUE(opened.store);
    engine::PreferenceStore& store = *opened.store;
    // Too large for 32 bits, so a reader that narrows the number fails the check below.
    store.SetString("GameData_PlayerGD", "5000000000");  // gold is a long, kept as text
    store.SetInt("GameData_PlayerCT", -3);
    store.SetString("PlayerItems", R"({"3001":7,"3002":0})");
    // Pieces are counted by their key in the map, not by EquipId: s1 and s2 are the same
    // equipment, yet each is owned once.
    store.SetString("GameDataPlayerEquipData", R"({"s1":{"EquipId":"10073"},"s2":{"EquipId":"10073"}})");
    // Text that does not parse must add nothing owned and must not stop the reading of the other
    // keys.
    store.SetString("PrefKey_PlayerRelicBagData", "not a map");
    const Holdings holdings = ReadHoldings(store);
    EXPECT_EQ(holdings.balances.at("GameData_PlayerGD"), 5'000'000'000);
    EXPECT_EQ(holdings.balances.at("GameData_PlayerCT"), -3);
    EXPECT_EQ(holdings.balances.at("Energy"), 0) << "an absent count reads 0";
    EXPECT_EQ(holdings.balances.at("PlayerItems/3001"), 7);
    // The whole map is compared, so an extra entry fails as well. An item with a count of 0 keeps
    // its entry, and the item counts appear here as well as among the balances.
    const std::map<std::string, int64_t> owned = {{"PlayerItems/3001", 7},
                                                  {"PlayerItems/3002", 0},
                                                  {"GameDataPlayerEquipData/s1", 1},
                                                  {"GameDataPlayerEquipData/s2", 1}};
    EXPECT_EQ(holdings.owned, owned);
}

// A short run of each start: random presses, drags, keys, restarts and clock jumps log no
// error, keep every balance and everything owned, and always leave a way on.
TEST(Monkey, TheMonkeyPlaysNewAndStrongSavesWithoutAFault) {
    Folder folder;
    // The seeds and the date are fixed, so that a run which fails can be started again with the
    // same input.
    const struct {
        const char* save;
        const char* seed;
        const char* seconds;
    } runs[] = {{"new", "11", "40"}, {"strong", "3", "60"}};
    for (const auto& run : runs) {
        std::ostringstream out, err;
        EXPECT_EQ(RunLab({"monkey", "--save", run.save, "--seed", run.seed, "--seconds", run.seconds,
                          "--date", "2027-01-04T10:00", "--script", (folder.path / "failed.play").string()},
                         out, err),
                  kExitOk)
            << run.save << ":\n"
            << err.str();
        EXPECT_NE(out.str().find(" restarts, "), std::string::npos) << out.str();
    }
}

// A fault found names the seed and writes a script that plays the same steps again, from a
// copy of the save as it was.
TEST(Monkey, AFaultNamesTheSeedAndWritesTheScriptThatRepeatsIt) {
    Folder folder;
    const std::string save = (folder.path / "save.db").string();
    {
        // Past the tutorial, with diamonds below zero.
        const std::string setup = (folder.path / "setup.play").string();
        // The temporary stream closes at the end of this statement, so the script is completely
        // written before RunLab reads it.
        std::ofstream(setup) << "wait 0.5\nset-pref gameDataHandGuideLevel int 11\n"
                                "set-pref GameData_PlayerCT int -5\nrestart\nwait 1\n";
        std::ostringstream out, err;
        ASSERT_EQ(RunLab({"play", setup, "--game", "--seed", "4", "--save", save}, out, err), kExitOk)
            << err.str();
    }
    const std::string script = (folder.path / "found.play").string();
    std::ostringstream out, err;
    // The save's diamonds are already at -5, so the fault does not depend on what the random steps
    // do. Here --save takes a path, where the test above passes the names of the built-in starts.
    ASSERT_EQ(RunLab({"monkey", "--save", save, "--seed", "4", "--seconds", "5", "--date", "2027-01-04T10:00",
                      "--script", script},
                     out, err),
              1);
    EXPECT_NE(err.str().find("seed 4"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("GameData_PlayerCT is -5"), std::string::npos) << err.str();
    // The command must match to the letter: the date comes back with its seconds, 10:00 as
    // 10:00:00, and the save is the copy beside the script, found.play.db, not the one the monkey
    // was given.
    const std::string repeat = "repeat it with: lab play " + script +
                               " --game --seed 4 --date 2027-01-04T10:00:00" + " --save " + script + ".db\n";
    EXPECT_NE(err.str().find(repeat), std::string::npos) << err.str();

    std::ifstream file(script);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find("wait "), std::string::npos) << text;
    std::ostringstream replayOut, replayErr;
    // Ends well although the balance is still negative: what is asked of the replay is that each
    // step can be played again, not that the holdings are sound.
    EXPECT_EQ(RunLab({"play", script, "--game", "--seed", "4", "--date", "2027-01-04T10:00:00", "--save",
                      script + ".db"},
                     replayOut, replayErr),
              kExitOk)
        << replayErr.str();
    // Opened after the replay, to show that the copy carried the faulty balance and that the
    // replay left it at -5.
    engine::StoreOpenResult replayed = engine::PreferenceStore::Open({.path = script + ".db"});
    ASSERT_TRUE(replayed.store);
    EXPECT_EQ(replayed.store->GetInt("GameData_PlayerCT"), -5);
}

}  // namespace
}  // namespace lab
