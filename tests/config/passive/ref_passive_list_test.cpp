/*
 * Tests the texts, limits, learned state and row checks of the passive table on a few rows at a
 * time. Names and descriptions are built on request from the row's text in the current language,
 * its value and the stats of the fighter connected through the links, so a test that expects an
 * amount taken from a stat has to connect a fighter first. Row checks write into a TableCheck,
 * whose fault list follows the order of the rows.
 */
#include "config/passive/ref_passive_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "config/text/system_language.h"
#include "passive_fixtures.h"
#include "support/game_world.h"

using game::PassiveLinks;
using game::PassiveType;
using game::RefPassiveList;
using game::ShowNameType;

namespace {

const std::vector<std::string> kTexts = {
    test::Passive("100001", 1, 3,
                  R"("ShowNameType": 1, "Value": 0.5, "Name": "攻击+{0}", "English": "Attack +{0}",
                     "Description": "攻击提高{0}点", "Description_English": "Attack +{0}")"),
    test::Passive("100002", 1, 2, R"("ShowNameType": 2, "Value": 0.15, "English": "Speed +{0}%")"),
    test::Passive(
        "100003", 1, 16,
        R"("ShowNameType": 0, "Value": 0.5, "English": "Heart {0}", "Description_English": "Health +{0}")"),
    test::Passive("100004", 2, 9, R"("Description_English": "Sometimes {0} kills")"),
};

}  // namespace

// ShowNameType decides how Value enters the name: 1 shows it as a share of a stat, here attack, 2
// as a percentage, and 0 not at all.
TEST(RefPassiveList, NamesShowTheirValueByShowType) {
    test::GameWorld game;
    RefPassiveList& passives = test::LoadPassives(game, kTexts);
    game::SystemLanguage.Set("English");
    test::FakeFighter fighter;
    PassiveLinks::Current().localFighter.Connect(fighter);

    // 101 * 0.5 is 50.5 and gives 50; 103 * 0.5 is 51.5 and gives 52. Cutting off the fraction
    // would give 51 for the second, and rounding halves up 51 for the first, so the pair tells the
    // three ways apart.
    const struct {
        int attack;
        const char* name;
    } attacks[] = {{101, "Attack +50"}, {103, "Attack +52"}};
    for (const auto& c : attacks) {
        fighter.attack = c.attack;
        EXPECT_EQ(passives.GetName(*passives.Get("100001")), c.name) << "halves go to the even neighbour";
    }
    EXPECT_EQ(passives.GetName(*passives.Get("100002")), "Speed +15%");
    EXPECT_EQ(passives.GetName(*passives.Get("100003")), "Heart {0}")
        << "a name without value stays as written";
    game::SystemLanguage.Set("Chinese2");
    EXPECT_EQ(passives.GetName(*passives.Get("100001")), "攻击+52");
}

TEST(RefPassiveList, WithoutLocalFighterStatAmountsAreEmpty) {
    test::GameWorld game;
    RefPassiveList& passives = test::LoadPassives(game, kTexts);
    game::SystemLanguage.Set("English");
    // A missing stat fills the placeholder with nothing, unlike a name that takes no value, which
    // keeps its {0}.
    EXPECT_EQ(passives.GetName(*passives.Get("100001")), "Attack +");
    EXPECT_EQ(passives.Get("100001")->GetDesc(), "Attack +");
    EXPECT_EQ(passives.Get("100003")->GetDesc(), "Health +");

    // A fighter that ends reads as none from then on.
    auto fighter = std::make_unique<test::FakeFighter>();
    fighter->attack = 10;
    PassiveLinks::Current().localFighter.Connect(*fighter);
    EXPECT_EQ(passives.Get("100001")->GetDesc(), "Attack +5");
    // No Disconnect is called: the link itself has to notice that the tracked fighter is gone.
    fighter.reset();
    EXPECT_EQ(passives.Get("100001")->GetDesc(), "Attack +");
}

TEST(RefPassiveList, DescriptionArgumentsFollowTheKind) {
    test::GameWorld game;
    RefPassiveList& passives = test::LoadPassives(game, kTexts);
    test::FakeFighter fighter;
    // The numbers tell the stats apart: half the defense is 20, and half the health is 50 only if
    // 90 and 10 are added first.
    fighter.attack = 200;
    fighter.defense = 40;
    fighter.maxHealth = 90;
    fighter.hpFixed = 10;
    PassiveLinks::Current().localFighter.Connect(fighter);
    using V = std::vector<std::string>;
    // Kind 41 shows the plain value and kind 48 a percentage, 0.25 as 25. Kind 3 follows the show
    // type: 0.1 is 10 as Percent and 0.1 * 200 = 20 as Fixed. Kind 26 takes both values as shares
    // of attack, 20 and 40. Kind 9 and 50, which lies past the last kind the row checks accept,
    // give an empty list.
    const struct {
        int type;
        float value;
        float value2;
        ShowNameType show;
        V expected;
    } cases[] = {
        {41, 2.5f, 0, ShowNameType::None, V{"2.5"}},
        {9, 1, 0, ShowNameType::None, V{}},
        {48, 0.25f, 0, ShowNameType::None, V{"25"}},
        {3, 0.1f, 0, ShowNameType::Percent, V{"10"}},
        {3, 0.1f, 0, ShowNameType::Fixed, V{"20"}},
        {47, 0.5f, 0, ShowNameType::None, V{"20"}},
        {16, 0.5f, 0, ShowNameType::None, V{"50"}},
        {26, 0.1f, 0.2f, ShowNameType::None, V{"20", "40"}},
        {27, 0.1f, 0.3f, ShowNameType::None, V{"10", "30"}},
        {28, 0.1f, 0.3f, ShowNameType::None, V{"10", "60"}},
        {50, 1, 1, ShowNameType::None, V{}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(passives.GetDescValue(static_cast<PassiveType>(c.type), c.value, c.value2, c.show),
                  c.expected)
            << "type " << c.type;
    }
    game::SystemLanguage.Set("English");
    EXPECT_EQ(passives.Get("100004")->GetDesc(), "Sometimes {0} kills") << "no arguments: left unformatted";
}

TEST(RefPassiveList, TheFirstRowOfAKindSetsItsLimit) {
    test::GameWorld game;
    RefPassiveList& passives = test::LoadPassives(game, {test::Passive("100001", 1, 5, R"("MaxCount": 3)"),
                                                         test::Passive("100002", 1, 5, R"("MaxCount": 5)")});
    // The limit belongs to the kind and not to the row, so the 5 of the second row has no effect;
    // a kind without rows gives no value instead of 0.
    EXPECT_EQ(passives.MaxLimit(5), 3);
    EXPECT_EQ(passives.MaxLimit(6), std::nullopt);
    EXPECT_EQ(passives.TmpList().size(), 2u);
}

TEST(RefPassiveList, LearnedPassivesComeFromTheSavedList) {
    test::GameWorld game;
    RefPassiveList& passives = test::LoadPassives(game, kTexts);
    EXPECT_FALSE(passives.GetHasLearn("100001"));
    // Combined and directly learned entries count alike. The call above found nothing and the
    // calls below must see the new list, so that first answer may not be kept.
    game::HasLearnSkill.Set(
        R"({"array":[{"SkillId":"100004","IsCombineSkill":false},{"SkillId":"100002","IsCombineSkill":true}]})");
    EXPECT_TRUE(passives.GetHasLearn("100002"));
    EXPECT_TRUE(passives.GetHasLearn("100004"));
    EXPECT_FALSE(passives.GetHasLearn("100001"));
}

TEST(RefPassiveList, ChecksReportBrokenRows) {
    test::GameWorld game;
    // Row 1 breaks three rules, with a five-digit id, a kind past 49 and a quality past 3, and
    // each gets its own fault. Row 3 repeats the id of row 0.
    RefPassiveList& passives =
        test::LoadPassives(game, {
                                     test::Passive("100001", 1, 5, R"("Description": "{0} and {1}")"),
                                     test::Passive("10002", 4, 50),
                                     test::Passive("100003", 1, 9, R"("English": "Kill {0}", "MaxCount": 3)"),
                                     test::Passive("100001", 1, 5),
                                 });
    game::TableCheck check("Passive");
    passives.CheckRows(check);
    const std::vector<std::string>& faults = check.Faults();
    // Seven or more faults make the indexes 0 to 6 below valid; the number is left open because so
    // small a table also breaks rules about the table as a whole.
    ASSERT_GE(faults.size(), 7u) << ::testing::PrintToString(faults);
    EXPECT_TRUE(faults[0].starts_with("RefData/Passive: rows[0] (Id 100001).Description: ")) << faults[0];
    EXPECT_EQ(faults[1], "RefData/Passive: rows[1] (Id 10002).Id: must be six decimal digits");
    EXPECT_EQ(faults[2], "RefData/Passive: rows[1] (Id 10002).Type: must be a passive kind from 1 to 49");
    EXPECT_EQ(faults[3], "RefData/Passive: rows[1] (Id 10002).Quality: must be 1, 2 or 3");
    EXPECT_EQ(
        faults[4],
        "RefData/Passive: rows[2] (Id 100003).English: holds a placeholder, but this type and ShowNameType "
        "give the name no value");
    EXPECT_EQ(faults[5], "RefData/Passive: rows[3] (Id 100001).Id: repeats an earlier row, which hides it");
    EXPECT_EQ(faults[6], "RefData/Passive: has no row \"100048\", which the game names");
    // Searched for in the whole list, so its place does not matter. No row here has quality 2,
    // hence the 0.
    EXPECT_NE(
        std::find(faults.begin(), faults.end(),
                  "RefData/Passive: offers 0 passives of quality 2 in chapter 1 of room type 12; at least 3"),
        faults.end());
}

TEST(RefPassiveList, ChecksAskTheSkillRegistryWhenOneIsConnected) {
    struct Registry : engine::Tracked, game::PassiveRegistryView {
        bool KnowsPassive(std::string_view id) const override { return id != "100003"; }
    } registry;
    test::GameWorld game;
    RefPassiveList& passives = test::LoadPassives(game, kTexts);
    PassiveLinks::Current().registry.Connect(registry);
    game::TableCheck check("Passive");
    passives.CheckRows(check);
    ASSERT_FALSE(check.Faults().empty());
    // Rows 0 and 1 are known to the registry and add no fault before this one; what follows it is
    // left open.
    EXPECT_EQ(check.Faults()[0],
              "RefData/Passive: rows[2] (Id 100003).Id: is not a passive of the skill registry");
}
