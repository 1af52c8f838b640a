#include "lab/usage_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/reward/ref_reward_list.h"
#include "lab/content_check.h"
#include "lab_paths.h"

namespace lab {
namespace {

constexpr int kEquip = static_cast<int>(game::RewardType::Equip);
constexpr int kRelic = static_cast<int>(game::RewardType::Relic);
constexpr int kShards = static_cast<int>(game::RewardType::HeroFragment);

/// The entries of the section whose title starts with `title`; empty when it found nothing.
std::vector<std::string> Found(const std::vector<UsageSection>& sections, const std::string& title) {
    for (const UsageSection& section : sections)
        if (section.title.starts_with(title)) return section.entries;
    return {};
}

bool Lists(const std::vector<UsageSection>& sections, const std::string& title, const std::string& entry) {
    const std::vector<std::string> found = Found(sections, title);
    return std::find(found.begin(), found.end(), entry) != found.end();
}

/// No code names of its own, so that each case states what names its row.
const CodeNames kNoCode{.monsters = {}, .passives = {}, .rewards = {}, .items = {}, .heroes = {}};

TEST(UsageCheck, AMonsterIsUsedWhenAnythingNamesIt) {
    UsageFacts facts;
    for (int id : {10, 11, 12, 13, 14, 15, 16}) facts.monsters[id] = {};
    facts.monsters[20] = {.type = 1};
    facts.monsters[21] = {.type = 1};
    facts.monsters[11].extend = {12};
    facts.groups[1] = {.monsters = {11}};
    facts.steps.push_back({.chapter = 1, .type = 4, .param = "13|0:0:0"});
    facts.sceneMonsters = {14};
    CodeNames code = kNoCode;
    code.monsters = {15};

    const std::vector<UsageSection> found = FindUnused(facts, code);
    EXPECT_EQ(Found(found, "monsters"), (std::vector<std::string>{"10", "16", "20", "21"}))
        << "named by a group (11), a fighter's extension (12), a boss step (13), a scene (14), the code (15)";

    // A random boss step may draw any boss, and only bosses.
    facts.steps.push_back({.chapter = 1, .type = 4, .param = "0|0:0:0"});
    EXPECT_EQ(Found(FindUnused(facts, code), "monsters"), (std::vector<std::string>{"10", "16"}));
}

TEST(UsageCheck, AGroupIsUsedWhenALevelOrAnEndlessStageDrawsIt) {
    UsageFacts facts;
    for (int id : {1, 2, 3, 4, 5, 6, 101, 10001, 20001})
        facts.groups[id] = {.element = -1, .unlockMin = 1, .unlockMax = 7};
    facts.groups[3] = {.element = 2, .unlockMin = 4, .unlockMax = 7};   // ice, chapter 4 on
    facts.groups[4] = {.element = 1, .unlockMin = 4, .unlockMax = 7};   // fire: no fire level
    facts.groups[5] = {.element = -1, .unlockMin = 8, .unlockMax = 9};  // waves stop changing at 7
    facts.groups[6] = {.element = -1, .unlockMin = 1, .unlockMax = 3};
    // Chapter 2 names group 1; chapter 4's step names 6, which its waves ignore.
    facts.steps.push_back({.chapter = 2, .type = 0, .groups = {1}});
    facts.steps.push_back({.chapter = 4, .type = 0, .groups = {6}});
    facts.levels.push_back({.chapter = 2, .element = 2});
    facts.levels.push_back({.chapter = 9, .element = 2});
    facts.endlessPools = {{101, 101}};

    std::vector<UsageSection> found = FindUnused(facts, kNoCode);
    EXPECT_EQ(Found(found, "monster groups"), (std::vector<std::string>{"4", "5", "6", "10001", "20001"}))
        << "chapter 2 draws what it names (1); chapter 9 draws as chapter 7 does, by element (2, 3); the "
           "endless pool draws 101";

    // A tower-defence level from chapter 4 on draws both of its families.
    facts.levels.push_back({.chapter = 5, .element = 2, .towerDefence = true});
    found = FindUnused(facts, kNoCode);
    EXPECT_FALSE(Lists(found, "monster groups", "10001"));
    EXPECT_FALSE(Lists(found, "monster groups", "20001"));
}

TEST(UsageCheck, ARewardIsUsedWhenATableOrTheCodeNamesIt) {
    UsageFacts facts;
    for (int id : {5001, 5002, 5003, 5004, 5005}) facts.rewards[id] = {.type = 1, .param = "50"};
    facts.paidRewards = {{5001, 5002}};
    facts.shownRewards = {{5003, 5003}};
    CodeNames code = kNoCode;
    code.rewards = {{5004, 5004}};
    EXPECT_EQ(Found(FindUnused(facts, code), "rewards"), (std::vector<std::string>{"5005"}));
}

TEST(UsageCheck, APassiveIsUsedWhenARunOffersItOrARowNamesIt) {
    UsageFacts facts;
    facts.chapters = 3;
    facts.passives["100001"] = {.active = true, .unlockChapter = 3};  // offered
    facts.passives["100002"] = {.active = true, .unlockChapter = 4};  // opens after the last chapter
    facts.passives["100003"] = {.active = false, .unlockChapter = 1};
    facts.passives["100004"] = {.active = true, .needCombine = true, .unlockChapter = 1};
    facts.passives["100005"] = {.active = false, .unlockChapter = 1};
    facts.passives["100006"] = {.active = false, .unlockChapter = 1};
    facts.namedPassives = {"100004", "100005"};  // a recipe's result, an event's lesson
    CodeNames code = kNoCode;
    code.passives = {"100006"};
    EXPECT_EQ(Found(FindUnused(facts, code), "passives"), (std::vector<std::string>{"100002", "100003"}));
}

TEST(UsageCheck, AnIconIsUsedWhenARowNamesIt) {
    UsageFacts facts;
    facts.iconSprites = {"Passive_100001", "Event_Spring", "Event_Old"};
    facts.namedIcons = {"Passive_100001", "Event_Spring"};
    EXPECT_EQ(Found(FindUnused(facts, kNoCode), "passive and adventure icons"),
              (std::vector<std::string>{"Event_Old"}));
}

/// Two weapon families of five qualities (ids base + 16 x (quality - 1)), an off-hand one, a
/// relic set of two qualities and two heroes.
UsageFacts Armoury() {
    UsageFacts facts;
    for (int q = 1; q <= 5; ++q) {
        facts.items[10001 + 16 * (q - 1)] = {"Weapon", q};
        facts.items[10002 + 16 * (q - 1)] = {"Weapon", q};
        facts.items[20001 + 16 * (q - 1)] = {"SubWeapon", q};
    }
    facts.relics = {{1001, 0}, {1101, 1}, {2001, 0}};
    facts.items[11001] = {"HeroFragment", 4};
    facts.items[11002] = {"HeroFragment", 4};
    facts.heroes = {{1001, 11001}, {1002, 11002}};
    return facts;
}

TEST(UsageCheck, GearIsGivenByPaidRewardsMergesShopsAndCardFlips) {
    UsageFacts facts = Armoury();
    facts.rewards[5041] = {kEquip, "10001"};
    facts.rewards[5042] = {kEquip, "10002"};  // named by no paying table
    facts.rewards[5066] = {kRelic, "1001"};
    facts.paidRewards = {{5041, 5041}, {5066, 5066}};
    facts.shownRewards = {{5042, 5042}};
    CodeNames code = kNoCode;
    code.heroes = {1001};

    std::vector<UsageSection> found = FindUnused(facts, code);
    // The daily shop sells weapons, off-hands and shards above quality 1: of the second
    // family only its first is missing; a merge makes the first family's 2-4 but never 5, which
    // the shop sells; the off-hand's first quality comes from nowhere.
    EXPECT_EQ(Found(found, "gear"), (std::vector<std::string>{"10002", "20001"}));
    EXPECT_EQ(Found(found, "relics"), (std::vector<std::string>{"2001"})) << "1101 is 1001 merged";
    EXPECT_TRUE(Found(found, "heroes").empty()) << "the shop sells shards of quality 4";

    // A shop adventure sells weapons up to quality 4; a card flip pays a hero's shards.
    facts.eventShop = true;
    facts.items[11002].quality = 1;
    found = FindUnused(facts, code);
    EXPECT_EQ(Found(found, "gear"), (std::vector<std::string>{"20001"}));

    facts.eventShop = false;
    EXPECT_EQ(Found(FindUnused(facts, code), "heroes"), (std::vector<std::string>{"1002"}));
    facts.cardShards = {11002};
    EXPECT_TRUE(Found(FindUnused(facts, code), "heroes").empty());
    // Shards paid by a reward.
    facts.cardShards.clear();
    facts.rewards[5090] = {kShards, "11002_5"};
    facts.paidRewards.emplace_back(5090, 5090);
    EXPECT_TRUE(Found(FindUnused(facts, code), "heroes").empty());
}

/// All the files of the sections that count, and those of the dormant one.
std::vector<std::string> UnusedFiles(const std::vector<UsageSection>& sections) {
    std::vector<std::string> out;
    for (const UsageSection& section : sections)
        if (section.title.starts_with("files that nothing uses"))
            out.insert(out.end(), section.entries.begin(), section.entries.end());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(UsageCheck, AFileIsUsedWhenATableAFileOrTheCodeNamesIt) {
    struct Case {
        const char* file;
        /// What a table cell writes; empty when the code writes `code` instead.
        const char* named;
        const char* code = "";
    };
    const Case cases[] = {
        {"Models/Rock.json", "Models/Rock"},              // the resource path
        {"Audio/Theme.abc", "Audio/Theme.abc"},           // with its extension
        {"Sprite/Icon_Gold.svg", "Icon_Gold"},            // a name in a folder that code looks in
        {"Sprite/UI/Button_Main.svg", "UI/Button_Main"},  // the folder's subfolders too
        {"Scenes/Meadow_1.json", "Meadow_1"},
        {"Animators/Saw_Spin.json", "Saw_Spin"},
        {"Ads/Crate.json", "Crate"},
        {"UI/Layouts/Hud.json", "", "UI/Layouts/Hud"},  // a literal of the code
        {"Model/Squire_UI.json", "Squire"},             // a hero's model + "_UI"
        {"Models/Hero_Squire_fragment.json", "Hero_Squire"},
        {"Models/Axe_L.json", "Axe"},
        {"KQ_Skill/NewEffect/Slash_4_a.json", "", "Slash_4"},
        {"Sprite/Quality_3.svg", ""},  // "Quality_" + a number, made by the code
        {"KQ_Skill/NewEffect/109061_2.json", ""},
        {"Effect/UI/Quality_glow_Blue.json", "Quality_Blue"},  // the glow of a named frame
        {"Sprite/BOSS_HP_BAR_Fire.svg", "", "Fire"},
    };
    for (const Case& c : cases) {
        FileFacts facts;
        facts.files["RefData/Level.json"] = {};
        if (*c.named) facts.files["RefData/Level.json"].insert(c.named);
        if (*c.code) facts.code.insert(c.code);
        facts.files[c.file] = {};
        facts.files["Sprite/Lone.svg"] = {};
        EXPECT_EQ(UnusedFiles(FindUnusedFiles(facts)), (std::vector<std::string>{"Sprite/Lone.svg"}))
            << c.file;
    }

    // Near misses: a join's middle that is not a number, a head without its "_", a folder that no
    // code looks names up in.
    FileFacts facts;
    facts.files["RefData/Level.json"] = {"Meadowy", "Gold", "Rock"};
    for (const char* file : {"Sprite/Quality_Gold.svg", "Sprite/Meadow.svg", "Materials/Rock.json"})
        facts.files[file] = {};
    EXPECT_EQ(
        UnusedFiles(FindUnusedFiles(facts)),
        (std::vector<std::string>{"Materials/Rock.json", "Sprite/Meadow.svg", "Sprite/Quality_Gold.svg"}));

    // A chapter's picture goes by the head of its levels' scenes, while one of them is in use.
    facts.files["Scenes/Meadow_3.json"] = {};
    EXPECT_EQ(UnusedFiles(FindUnusedFiles(facts)),
              (std::vector<std::string>{"Materials/Rock.json", "Scenes/Meadow_3.json", "Sprite/Meadow.svg",
                                        "Sprite/Quality_Gold.svg"}));
    facts.files["RefData/Level.json"].insert("Meadow_3");
    EXPECT_EQ(UnusedFiles(FindUnusedFiles(facts)),
              (std::vector<std::string>{"Materials/Rock.json", "Sprite/Quality_Gold.svg"}));
}

TEST(UsageCheck, AFileNamedOnlyByItselfOrByUnusedFilesIsUnused) {
    FileFacts facts;
    // A pooled body names its model and itself; nothing names the body.
    facts.files["Model/Bee.json"] = {"Bee", "Models/Bee"};
    facts.files["Models/Bee.json"] = {"Bee"};
    facts.files["Models/Rock.json"] = {};
    facts.files["Scenes/Sample.json"] = {"Models/Rock"};
    // Tables are read whole, so they are never reported.
    facts.files["RefData/Monster.json"] = {};
    const std::vector<std::string> all{"Model/Bee.json", "Models/Bee.json", "Models/Rock.json",
                                       "Scenes/Sample.json"};
    EXPECT_EQ(UnusedFiles(FindUnusedFiles(facts)), all);

    const std::vector<UsageSection> sections = FindUnusedFiles(facts);
    ASSERT_EQ(sections.size(), 3U);
    EXPECT_EQ(sections[0].title, "files that nothing uses: Model");
    EXPECT_EQ(sections[1].title, "files that nothing uses: Models");

    facts.files["RefData/Monster.json"] = {"Bee"};
    EXPECT_EQ(UnusedFiles(FindUnusedFiles(facts)),
              (std::vector<std::string>{"Models/Rock.json", "Scenes/Sample.json"}));
}

TEST(UsageCheck, FilesThatOnlyDormantCodeUsesAreListedApart) {
    FileFacts facts;
    facts.files["UI/Layouts/Lobby/Dormant/WndOld.json"] = {"Sprite/UI/Rank/Medal_1"};
    facts.files["Sprite/UI/Rank/Medal_1.svg"] = {};
    facts.files["Sprite/Lone.svg"] = {};
    facts.dormantCode = {"WndOld"};
    const std::vector<UsageSection> sections = FindUnusedFiles(facts);
    EXPECT_EQ(UnusedFiles(sections), (std::vector<std::string>{"Sprite/Lone.svg"}));
    EXPECT_EQ(
        Found(sections, std::string(kDormantFilesTitle)),
        (std::vector<std::string>{"Sprite/UI/Rank/Medal_1.svg", "UI/Layouts/Lobby/Dormant/WndOld.json"}))
        << "the layout by the window's name, its sprite through the layout";

    // Live code's name wins.
    facts.code = {"WndOld"};
    EXPECT_TRUE(Found(FindUnusedFiles(facts), std::string(kDormantFilesTitle)).empty());
}

TEST(UsageCheck, TheNamesOfAFileAreItsStringsTheirPiecesAndItsNumbers) {
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "usage_names";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "RefData");
    std::filesystem::create_directories(root / "Sprite");
    std::ofstream(root / "RefData/Level.json")
        << R"([{"Id": 1001, "Icon": "Gold|Silver;Copper", "Scale": 1.5, "Note": "a \"quoted\" word"}])";
    std::ofstream(root / "Sprite/Gold.svg") << R"(<svg id="Silver"/>)";
    const FileFacts facts = ReadFileFacts(root.string());
    ASSERT_EQ(facts.files.size(), 2U);
    const std::set<std::string>& names = facts.files.at("RefData/Level.json");
    for (const char* name :
         {"Id", "1001", "Gold|Silver;Copper", "Gold", "Silver", "Copper", "a \\\"quoted\\\" word"})
        EXPECT_TRUE(names.contains(name)) << name;
    EXPECT_FALSE(names.contains("1")) << "a fraction is no number";
    EXPECT_TRUE(facts.files.at("Sprite/Gold.svg").empty()) << "a picture names nothing";
}

TEST(UsageCheck, EveryJoinRuleIsMadeOfTheCodesOwnLiterals) {
    FileFacts facts;
    AddCodeLiterals(facts);
    ASSERT_TRUE(facts.code.contains("Sprite/")) << "the build collects the code's literals";
    ASSERT_FALSE(facts.code.contains("Sprite/Lone")) << "but not this test's own";
    std::set<std::string> all = facts.code;
    all.insert(facts.dormantCode.begin(), facts.dormantCode.end());
    // A piece is in a literal ("Models/{}_UI" holds "_UI"), or is two literals joined
    // ("Sprite/" and "UI/Pass/").
    const auto inCode = [&all](const std::string& piece) {
        const auto holds = [&all](const std::string& part) {
            return std::any_of(all.begin(), all.end(), [&part](const std::string& literal) {
                return literal.find(part) != std::string::npos;
            });
        };
        if (holds(piece)) return true;
        for (size_t cut = 1; cut < piece.size(); ++cut)
            if (all.contains(piece.substr(0, cut)) && holds(piece.substr(cut))) return true;
        return false;
    };
    for (const JoinRule& rule : CodeJoinRules())
        for (const std::string& piece : {rule.folder, rule.prefix, rule.suffix, rule.written}) {
            if (piece.empty()) continue;
            EXPECT_TRUE(inCode(piece)) << rule.folder << rule.prefix << "…" << rule.suffix;
        }
}

TEST(UsageCheck, TheShippedGameGivesAllItsGearRelicsAndHeroes) {
    const CheckReport report = CheckContent(test_paths::SourceDir() / "data");
    ASSERT_TRUE(report.faults.empty()) << ::testing::PrintToString(report.faults);
    for (const char* title : {"gear", "relics", "heroes", "rewards", "passives",
                              "passive and adventure icons", "files that nothing uses"})
        EXPECT_TRUE(Found(report.usage, title).empty())
            << title << ": " << ::testing::PrintToString(Found(report.usage, title));

    std::ostringstream out;
    PrintUsage({{"monsters that no group, step, scene or fighter names", {"10", "16"}}}, out);
    EXPECT_EQ(out.str(), "monsters that no group, step, scene or fighter names (2): 10, 16\n");
}

}  // namespace
}  // namespace lab
