/*
 * Runs the content check over small fixtures with known faults, over the shipped content, and over
 * temporary folders that are either written by hand or copied from the shipped content and then
 * altered. CheckContent hands back a report whose fault texts are matched whole or in part; one
 * test goes through RunLab instead and reads the exit code and the streams. BrokenCopy makes the
 * altered copies by text search, so those tests lean on the exact spelling and spacing of the
 * shipped files: reformatting a table can make the searched text vanish.
 */
#include "lab/content_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "lab/cli.h"
#include "lab_paths.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

namespace lab {
namespace {

TEST(Check, ReportsEachFaultOnceWithItsFileAndLoadsTheRest) {
    // The guards are scoped objects, declared ahead of the check so that they are alive while it
    // runs.
    test::ExpectError torn("Torn.png");
    test::ExpectError hum("Hum.json");
    test::ExpectError ghost("Ghost.json");
    test::ExpectError cramped("Cramped.json");
    const CheckReport report = CheckContent(test_paths::Fixtures() / "data");

    // Row i is held against fault i, so the order of the rows is part of the test. Cramped.json
    // fills four of the seven, since one layout can yield several faults.
    const struct {
        const char* file;
        const char* entry;
    } expected[] = {
        {"data/Audio/Hum.json", "humming"},
        {"data/Sprite/Torn.png", ""},
        {"data/Templates/Ghost.json", "Haunting"},
        {"data/UI/Layouts/Cramped.json", "node txtTitle/Text: the text \"A title far too long to fit\""},
        {"data/UI/Layouts/Cramped.json",
         "node txtSmall/Text: drawn at 27 px, under the smallest label size of 28 px"},
        {"data/UI/Layouts/Cramped.json", "node txtShrunk/Text: drawn at 27 px"},
        {"data/UI/Layouts/Cramped.json", "U+10380"},
    };
    // This must stop the test on a mismatch: the loop and the two lookups after it index `faults`
    // without a bounds check.
    ASSERT_EQ(report.faults.size(), std::size(expected)) << ::testing::PrintToString(report.faults);
    // In file order, each naming its file under the content folder and the entry.
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_TRUE(report.faults[i].starts_with(expected[i].file)) << report.faults[i];
        EXPECT_NE(report.faults[i].find(expected[i].entry), std::string::npos) << report.faults[i];
        // One fault is one line; the command's test below counts line ends to count faults.
        EXPECT_EQ(report.faults[i].find('\n'), std::string::npos) << report.faults[i];
    }
    // Index 3 is the txtTitle row of the table and index 6 the U+10380 row, so a row added or
    // moved above them shifts both.
    EXPECT_NE(report.faults[3].find("does not fit 88 x 18 at 35 px"), std::string::npos) << report.faults[3];
    EXPECT_NE(report.faults[6].find("node txtRune/Text"), std::string::npos) << report.faults[6];

    // These counts describe the whole fixture folder: a file added there changes them even when it
    // has no fault.
    EXPECT_EQ(report.loaded, 8);
    EXPECT_EQ(report.unknown, 1) << "the note is no content";
    EXPECT_EQ(report.unknownFolders, std::vector<std::string>{"Notes/"});
}

TEST(Check, ExitsOneWithTheFaultsAndZeroWithASummary) {
    test::ExpectError faults("data/");
    std::ostringstream out, err;
    const std::string fixtures = (test_paths::Fixtures() / "data").string();
    EXPECT_EQ(RunLab({"check", "--data", fixtures}, out, err), 1);
    const std::string listed = out.str();
    // The same folder as in the test above gives the same seven faults. The list goes to `out`,
    // one line each, while the total goes to `err`, so a new faulty fixture changes both tests.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 7) << listed;
    EXPECT_NE(err.str().find("7 faults"), std::string::npos) << err.str();

    // Sound content: one line, with the count.
    const std::string sound = (test_paths::Fixtures() / "sound").string();
    std::ostringstream goodOut, goodErr;
    EXPECT_EQ(RunLab({"check", "--data", sound}, goodOut, goodErr), 0) << goodOut.str() << goodErr.str();
    EXPECT_EQ(goodOut.str(), "lab check: 2 resources loaded, no faults\n");
}

// A copy of the shipped content with one table's text replaced.
class BrokenCopy {
public:
    // Copies the whole content folder, not just the one table, because the check also looks at
    // what tables refer to, such as models and effects. `table` is a bare name: "Relic" becomes
    // RefData/Relic.json.
    BrokenCopy(const std::string& table, const std::string& from, const std::string& to) {
        std::filesystem::copy(test_paths::SourceDir() / "data", folder_.Path() / "data",
                              std::filesystem::copy_options::recursive);
        Replace("RefData/" + table + ".json", from, to);
    }
    /// Replaces the first `from` in another file of the copy, named under the content folder.
    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        const std::string path = (Data() / file).string();
        std::string text = test::ReadBytes(path);
        // An empty `from` is found at 0, so together with an empty `to` it writes the text back
        // unchanged.
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // The failed expectation above does not leave the function, and `replace` at npos would
        // throw std::out_of_range, hence the second test of `at`.
        if (at != std::string::npos) text.replace(at, from.size(), to);
        test::WriteBytes(path, text);
    }
    std::filesystem::path Data() const { return folder_.Path() / "data"; }

private:
    test::TempFolder folder_;
};

TEST(Check, TheShippedTablesLoadAndKeepTheirRules) {
    // The tests that compare a broken copy's whole fault list count on this one: a fault in the
    // shipped content itself would turn up in their lists too.
    const CheckReport report = CheckContent(test_paths::SourceDir() / "data");
    EXPECT_TRUE(report.faults.empty()) << ::testing::PrintToString(report.faults);
}

TEST(Check, ABrokenRowIsNamedByTableRowAndField) {
    {
        BrokenCopy copy("Relic", "\"Type\": 1", "\"Type\": 9");
        const CheckReport report = CheckContent(copy.Data());
        const std::string expected =
            "RefData/Relic: rows[0] (Id 1001).Type: 9 is outside 1-4, the kinds with a slot";
        // The fault is searched for among the others, so further faults that the same change sets
        // off do not matter here.
        EXPECT_NE(std::find(report.faults.begin(), report.faults.end(), expected), report.faults.end())
            << ::testing::PrintToString(report.faults);
    }
    {
        // A timed task that names a reward of another use.
        BrokenCopy copy("Task", "\"Rewards\": \"23001|23002\"", "\"Rewards\": \"23001|5002\"");
        const CheckReport report = CheckContent(copy.Data());
        // Here the whole list is compared: the swap of 23002 for 5002 must give this fault and no
        // second one.
        EXPECT_EQ(report.faults,
                  std::vector<std::string>{"RefData/Task: rows[11] (Id 3000).Rewards: names reward "
                                           "5002; timed tasks pay only their own rows 23001-23006"});
    }
    {
        // A row that does not read stops the table, and the rules wait for it.
        test::ExpectError unread("RefData/Monster");
        // The old name moves into a field of its own, so the JSON stays well formed: `"Model":
        // "X"` becomes `"Model": 5, "Spare": "X"`, a number where text is due.
        BrokenCopy copy("Monster", "\"Model\": \"", "\"Model\": 5, \"Spare\": \"");
        const CheckReport report = CheckContent(copy.Data());
        // One bad value gives three faults in a fixed order: the field, the table that did not
        // load, then the rules that were held back.
        ASSERT_EQ(report.faults.size(), 3u) << ::testing::PrintToString(report.faults);
        EXPECT_EQ(report.faults[0], "RefData/Monster: rows[0].Model: expected text, found 5");
        EXPECT_NE(report.faults[1].find("Table Monster did not load"), std::string::npos);
        EXPECT_EQ(report.faults[2], "RefData: the rows' rules run once every table loads");
    }
}

TEST(Check, ATemplateThatAsksForASoundOffThePreloadListIsAFault) {
    test::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::filesystem::create_directories(data / "Templates");
    // This template is the folder's whole content. There is no Audio folder in which the name
    // could be found, and the single fault expected below shows that missing tables add none of
    // their own.
    test::WriteBytes((data / "Templates" / "Bell.json").string(), R"({"name": "Bell", "components": [
        {"type": "PlaySound", "EnableClip": "No_Such_Chime", "ClickClip": ""}]})");
    test::ExpectError silent("No_Such_Chime");
    const CheckReport report = CheckContent(data);
    ASSERT_EQ(report.faults.size(), 1u) << ::testing::PrintToString(report.faults);
    EXPECT_EQ(
        report.faults[0],
        "data/Templates/Bell.json: asks for the sound \"No_Such_Chime\", which is not under Audio/, so it "
        "stays silent");
}

TEST(Check, AMissingFolderIsAFault) {
    const CheckReport report = CheckContent(test_paths::Fixtures() / "no-such-folder");
    // A missing folder comes back as a report with one fault, not as an exception.
    ASSERT_EQ(report.faults.size(), 1u);
    EXPECT_NE(report.faults[0].find("no-such-folder: no such content folder"), std::string::npos);
}

// Every cast tree is written on a fighter that casts it, and each name it gives is looked up on
// that fighter's model and among the content's effects and sounds.
TEST(Check, ASkillNamesOnlyStatesEventsAndEffectsThatItsCasterHas) {
    {
        // The blob takes the screamer's skill: it has neither the scream nor its event.
        BrokenCopy copy("Monster", "\"Skills\": \"0\"", "\"Skills\": \"20000046\"");
        const CheckReport report = CheckContent(copy.Data());
        const std::vector<std::string> expected = {
            "monster 1 (Gloop, model Gloop): skill 20000046 plays the state \"Scream\", which the model's "
            "animator Models/Gloop lacks",
            "monster 1 (Gloop, model Gloop): skill 20000046 waits for the clip event \"AddBuff\", which no "
            "clip "
            "of Models/Gloop sends"};
        for (const std::string& fault : expected) {
            EXPECT_NE(std::find(report.faults.begin(), report.faults.end(), fault), report.faults.end())
                << ::testing::PrintToString(report.faults);
        }
    }
    {
        // The run-around strike plays "Skill1Cast" and strikes on "StartAttack": another clip that
        // sends the event does not, for the cast waits in that state and would never strike.
        const struct {
            const char* name;
            const char* events;
            // Whether the report must hold the fault given below; other faults are ignored in both
            // cases.
            bool refused;
        } cases[] = {
            {"the played state's clip sends it", R"("events": {"Skill1Cast": [[0.3, "StartAttack"]]})",
             false},
            {"only another clip sends it", R"("events": {"show": [[0.3, "StartAttack"]]})", true},
        };
        const std::string fault =
            "monster 502 (Dashling, model Dashling): skill 20000079 waits for the clip event "
            "\"StartAttack\", "
            "which no state that it plays (Run, Skill1Cast) sends in Models/Dashling";
        for (const auto& c : cases) {
            // Each case needs a fresh copy, because the replacement below searches for the shipped
            // events, which an earlier case may have changed.
            BrokenCopy copy("Monster", "", "");
            // The first case puts the same text back and so proves that the untouched model
            // passes. The second keeps the event and its 0.3 but files it under "show", which is
            // not among the states that the skill plays.
            copy.Replace("Models/Dashling.json", R"("events": {"Skill1Cast": [[0.3, "StartAttack"]]})",
                         c.events);
            const CheckReport report = CheckContent(copy.Data());
            const bool refused =
                std::find(report.faults.begin(), report.faults.end(), fault) != report.faults.end();
            EXPECT_EQ(refused, c.refused) << c.name << ": " << ::testing::PrintToString(report.faults);
        }
    }
    {
        // The charge's aura is gone from the effects.
        BrokenCopy copy("Monster", "", "");
        // The monster table stays as shipped; the fault comes from the effect's file alone, and
        // its text gives the path without ".json".
        std::filesystem::remove(copy.Data() / "KQ_Skill" / "NewEffect" / "Skeleton_skill2.json");
        const CheckReport report = CheckContent(copy.Data());
        const std::string expected =
            "monster 3 (Rattler, model Rattler): skill 20000001 shows the effect \"Skeleton_skill2\", which "
            "KQ_Skill/NewEffect/Skeleton_skill2 lacks";
        EXPECT_NE(std::find(report.faults.begin(), report.faults.end(), expected), report.faults.end())
            << ::testing::PrintToString(report.faults);
    }
}

}  // namespace
}  // namespace lab
