/*
 * Checks the hero table and the talent table: lookup by id, the text picked for the current
 * language, the derived values, and the faults that CheckRows reports. Each table test writes its
 * JSON into a GameWorld first and then calls Init on the shared list, which reads it. CheckRows
 * adds its findings to a TableCheck, and the tests compare the whole list, so both the wording and
 * the order of the faults count. Where a check looks into another table, such as equipment or
 * levels, that table is loaded beforehand.
 */
#include "config/role/ref_role_list.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <utility>

#include "config/gear/ref_equip_list.h"
#include "config/level/ref_level_list.h"
#include "config/role/ref_talent_effect_list.h"
#include "config/text/system_language.h"
#include "engine/core/format.h"
#include "support/game_world.h"
#include "support/log_guard.h"

using game::RefRoleList;
using game::RefTalentEffectList;

namespace {

// One ball is enough: the checks ask whether a model exists, not what it looks like.
constexpr const char* kModel = R"({"parts": [{"shape": "ball", "color": "#ffffff", "size": [1, 1, 1]}]})";

// The first row serves the lookups and passes the checks. The second names a shard item of the
// wrong kind, the third repeats id 1001 and breaks many cells at once, and the fourth borrows the
// shard of hero 1001. Fault messages name rows by their position from 0, so moving or inserting a
// row here changes the expected texts below.
constexpr const char* kHeroes = R"([
    {"Id": 1001, "Name": "铁卫", "Name_enUS": "Warden", "Desc": "守护者", "Desc_enUS": "A guard",
     "PassiveSkill_IDs": "100001|100002", "PassiveSkill_UnlockImprove": "0|2", "Icon": "Hero_Warden",
     "Model": "Warden", "FragmentID": 11001, "Upgrade": 100, "UnlockCost": 0, "Improve": 10,
     "ImproveLimit": "10|20", "Attack": 100, "Attack_Add": 5.5, "Defence": 20, "Defence_Add": 1,
     "HP": 500, "HP_Add": 25, "CritDamage": 150, "Crit": 5, "StrongProperty_Name": "Attack",
     "StrongProperty_Value_Add": 0.015},
    {"Id": 1002, "Name": "无名", "Name_enUS": "Nobody", "Desc": "无", "Desc_enUS": "None",
     "Icon": "Hero_Nobody", "Model": "Warden", "FragmentID": 3001, "Upgrade": 100, "Improve": 10,
     "StrongProperty_Name": "NULL"},
    {"Id": 1001, "Name": "重复", "Name_enUS": "Again", "Desc": "重复", "Desc_enUS": "Again",
     "PassiveSkill_IDs": "100001", "PassiveSkill_UnlockImprove": "0|x", "Icon": "", "Model": "Ghost",
     "FragmentID": 0, "Upgrade": 0, "Improve": 10, "ImproveLimit": "10|y", "Crit": 120,
     "StrongProperty_Name": "Speed"},
    {"Id": 1003, "Name": "借影", "Name_enUS": "Borrower", "Desc": "无", "Desc_enUS": "None",
     "Icon": "Hero_Nobody", "Model": "Warden", "FragmentID": 11001, "Upgrade": 100, "Improve": 10,
     "StrongProperty_Name": "NULL"}
])";

// A hero needs two models, the named one and the same name with _UI, so both files are written for
// Warden. Ghost gets neither, which the check test relies on.
void WriteHeroes(test::GameWorld& game) {
    game.Write("RefData/Role.json", kHeroes);
    game.Write("Models/Warden.json", kModel);
    game.Write("Models/Warden_UI.json", R"({"base": "Models/Warden"})");
    RefRoleList::Instance().Init();
}

}  // namespace

TEST(RefRoleList, LooksUpTheFirstRowAndPicksItsTexts) {
    test::GameWorld game;
    WriteHeroes(game);
    RefRoleList& heroes = RefRoleList::Instance();
    // The repeated id stays in Rows, which therefore holds 4 entries. Lookup by id gives the first
    // of the two, so the later row can be reached only through Rows.
    ASSERT_EQ(heroes.Rows().size(), 4u);
    ASSERT_NE(heroes.Get(1001), nullptr);
    EXPECT_EQ(heroes.Get(1001), &heroes.Rows()[0]);
    EXPECT_EQ(heroes.Get(42), nullptr);

    const game::RoleData& hero = *heroes.Get(1001);
    EXPECT_FLOAT_EQ(hero.Attack_Add, 5.5f);
    // The list in this cell is kept as plain text; the load does not split it.
    EXPECT_EQ(hero.ImproveLimit, "10|20");
    const struct {
        const char* language;
        const char* name;
        const char* desc;
    } cases[] = {
        {"Chinese", "铁卫", "守护者"},
        {"Chinese2", "铁卫", "守护者"},
        {"English", "Warden", "A guard"},
        {"French", "Warden", "A guard"},
    };
    for (const auto& c : cases) {
        // The language is read at each call, so the same row changes its texts without a new load.
        // Both Chinese settings give the base text, and a language without texts of its own, such
        // as French, falls back to English.
        game::SystemLanguage.Set(c.language);
        EXPECT_EQ(hero.Name_Local(), c.name) << c.language;
        EXPECT_EQ(hero.Desc_Local(), c.desc) << c.language;
    }
}

TEST(RefRoleList, StrongPropertyMatchesOnlyItsOwnCode) {
    const struct {
        const char* name;
        int code;
        bool strong;
    } cases[] = {
        {"Attack", 101, true},  {"Attack", 102, false}, {"Attack", 201, false},    {"HP", 201, true},
        {"Defence", 301, true}, {"Crit", 401, true},    {"CritDamage", 501, true}, {"CritDamage", 401, false},
        {"NULL", 101, false},   {"NULL", 0, false},     {"", 101, false},
    };
    // Each property has one code: Attack 101, HP 201, Defence 301, Crit 401 and CritDamage 501. A
    // neighbour such as 102 does not match Attack, and NULL or an empty name matches nothing, not
    // even code 0.
    for (const auto& c : cases) {
        game::RoleData hero;
        hero.StrongProperty_Name = c.name;
        EXPECT_EQ(hero.IsStrongProperty(c.code), c.strong) << c.name << " " << c.code;
    }
}

TEST(RefRoleList, ChecksReportEveryBrokenCellOfARow) {
    test::GameWorld game;
    // Shards are looked up in the equipment table, so it must be loaded before CheckRows runs.
    // Item 11001 is of the right kind and 3001 is not.
    game.Write("RefData/Equip.json", R"([{"Id": 11001, "TypeString": "HeroFragment"},
        {"Id": 3001, "TypeString": "Material"}])");
    game::RefEquipList::Instance().Init();
    WriteHeroes(game);
    game::TableCheck check("Role");
    {
        // Looking for the missing model logs an error, which has to be announced before the check.
        // The block limits that allowance to the one call.
        test::ExpectError missing("Models/Ghost");
        RefRoleList::Instance().CheckRows(check);
    }
    const std::string prefix = "RefData/Role: rows[2] (Id 1001).";
    // Rows report in file order, and a row can report the same cell twice: 0|x holds an unreadable
    // entry and is also one entry too long for a single passive. Row 1 reports only the wrong kind
    // of item 3001, though 3001 modulo 10000 is not 1002 either. Row 3 has the right kind, so the
    // id rule applies: 11001 modulo 10000 is 1001, not 1003.
    const std::vector<std::string> expected = {
        "RefData/Role: rows[1] (Id 1002).FragmentID: names item 3001 of kind Material, not HeroFragment",
        prefix + "Id: repeats an earlier row, which hides it",
        prefix + "PassiveSkill_UnlockImprove: \"x\" is not a valid int",
        prefix + "PassiveSkill_UnlockImprove: has 2 entries for the 1 passives of PassiveSkill_IDs",
        prefix + "ImproveLimit: \"y\" is not a valid int",
        prefix + "Model: no model \"Models/Ghost\"",
        prefix + "Model: no model \"Models/Ghost_UI\"",
        prefix + "Icon: is empty",
        prefix + "FragmentID: names no item 0",
        prefix + "Upgrade: must be above 0, or levels cost nothing",
        prefix + "Crit: is a percentage, from 0 to 100",
        prefix + "StrongProperty_Name: \"Speed\" is none of Attack, HP, Defence, Crit, CritDamage, NULL",
        // Windows find the hero of a shard by its id modulo 10000.
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one row spans two literals
        "RefData/Role: rows[3] (Id 1003).FragmentID: names item 11001, whose id modulo 10000 is not the "
        "hero's, so shard rewards show another hero",
    };
    EXPECT_EQ(check.Faults(), expected);
}

TEST(RefRoleList, ChecksThatTheStarterExists) {
    test::GameWorld game;
    game.Write("RefData/Role.json", "[]");
    RefRoleList::Instance().Init();
    game::TableCheck check("Role");
    RefRoleList::Instance().CheckRows(check);
    // No row means no row faults, so the missing starter is the only finding. The size is asserted
    // first because the next line indexes the list.
    ASSERT_EQ(check.Faults().size(), 1u);
    EXPECT_EQ(check.Faults()[0], "RefData/Role: no row for the starting hero 1001");
}

namespace {

// Talent 9 passes the checks. Talent 10 shows {1} although only one value is passed, and 16 lies
// past the last kind. The growth per level is read from the key Upgarde, spelled exactly so.
constexpr const char* kTalents = R"([
    {"ID": 9, "UnlockLv": 0, "Quality": 1, "BaseValue": 10, "Upgarde": 2.5, "Cost": 100, "Icon": "Talent_9",
     "Title": "饰品", "Title_enUS": "Jewels", "Title_zhTW": "飾品",
     "Description": "饰品属性+{0}%", "Description_enUS": "Jewellery +{0}%", "Description_zhTW": "飾品+{0}%"},
    {"ID": 10, "UnlockLv": 20, "Quality": 2, "BaseValue": 1, "Upgarde": 0.5, "Cost": 200, "Icon": "Talent_10",
     "Title": "暴击", "Title_enUS": "Crit", "Description": "暴击{1}", "Description_enUS": "Crit"},
    {"ID": 16, "Quality": 0, "Cost": 0, "Icon": "Talent_16", "Title": "空", "Title_enUS": "",
     "Description": "", "Description_enUS": "{0}"}
])";

}  // namespace

TEST(RefTalentEffectList, FormatsTheValueOfALevel) {
    test::GameWorld game;
    game.Write("RefData/TalentEffect.json", kTalents);
    RefTalentEffectList::Instance().Init();
    const game::TalentEffectData& talent = *RefTalentEffectList::Instance().Get(9);
    game::SystemLanguage.Set("English");
    // The value is BaseValue plus Upgarde for each level after the first: 10 at level 1, 10 + 2.5
    // = 12.5 at level 2 and 10 + 2 * 2.5 = 15 at level 3. Whole results show no decimals.
    EXPECT_EQ(talent.GetDescriptionByLevel(1), "Jewellery +10%");
    EXPECT_EQ(talent.GetDescriptionByLevel(3), "Jewellery +15%");
    EXPECT_EQ(talent.GetDescriptionByLevel(2), "Jewellery +12.5%");
    game::SystemLanguage.Set("Chinese2");
    EXPECT_EQ(talent.GetDescriptionByLevel(3), "饰品属性+15%");
    // The language is still Chinese2 here, which picks the text with {1}. The English text of
    // talent 10 has no placeholder at all, so the setting matters for this line.
    EXPECT_THROW(RefTalentEffectList::Instance().Get(10)->GetDescription({}), engine::FormatError);
}

TEST(RefTalentEffectList, FallsBackToChineseForAnyLanguageButEnglish) {
    test::GameWorld game;
    game.Write("RefData/TalentEffect.json", kTalents);
    RefTalentEffectList::Instance().Init();
    const game::TalentEffectData& talent = *RefTalentEffectList::Instance().Get(9);
    // This differs from the hero texts, where French gets English. The row also has texts under
    // zhTW, but Chinese2 does not use them.
    for (const char* language : {"Chinese", "Chinese2", "French", ""}) {
        game::SystemLanguage.Set(language);
        EXPECT_EQ(talent.GetName(), "饰品") << language;
    }
    game::SystemLanguage.Set("English");
    EXPECT_EQ(talent.GetName(), "Jewels");
}

TEST(RefTalentEffectList, FloatEffectsAreTheKindsTenToFifteen) {
    // Both ends of the range are tried with their outer neighbours: 9 and 16 are out, 10 and 15
    // are in.
    for (const auto& [id, fractional] :
         {std::pair{9, false}, {10, true}, {15, true}, {16, false}, {1, false}}) {
        game::TalentEffectData talent;
        talent.ID = id;
        EXPECT_EQ(talent.IsFloatEffect(), fractional) << id;
    }
}

TEST(RefTalentEffectList, ChecksKindsCostsAndDescriptions) {
    test::GameWorld game;
    game.Write("RefData/TalentEffect.json", kTalents);
    RefTalentEffectList::Instance().Init();
    game::TableCheck check("TalentEffect");
    RefTalentEffectList::Instance().CheckRows(check);
    // Talent 10 gets two faults for one Chinese text, as it lacks {0} and also asks for an
    // argument that is not there. Its unlock level of 20 raises nothing, because no level table is
    // loaded and 20 thus lies beyond the last level.
    const std::vector<std::string> expected = {
        "RefData/TalentEffect: rows[1] (ID 10).Description: does not show the value {0}",
        "RefData/TalentEffect: rows[1] (ID 10).Description: format \"暴击{1}\": index 1 but 1 argument(s)",
        "RefData/TalentEffect: rows[1] (ID 10).Description_enUS: does not show the value {0}",
        "RefData/TalentEffect: rows[2] (ID 16).ID: is no talent kind (1 to 15)",
        "RefData/TalentEffect: rows[2] (ID 16).Quality: is outside 1 to 5",
        "RefData/TalentEffect: rows[2] (ID 16).Cost: must be above 0, or upgrades cost nothing",
        "RefData/TalentEffect: rows[2] (ID 16).Title_enUS: is empty, so English players see no name",
        "RefData/TalentEffect: rows[2] (ID 16).Description: is empty",
    };
    EXPECT_EQ(check.Faults(), expected);
}

TEST(RefTalentEffectList, UnlocksOnALevelOfTheTableOrBeyondItsLast) {
    test::GameWorld game;
    // Level 3 is left out on purpose: it lies below the last level, 4, yet has no row, so a talent
    // unlocking there is reported.
    game.Write("RefData/Level.json",
               R"([{"Id": 1, "Chapter": 1}, {"Id": 2, "Chapter": 1}, {"Id": 4, "Chapter": 1}])");
    game::RefLevelList::Instance().Init();
    std::string talents = "[";
    for (const auto& [id, unlock] : {std::pair{1, 0}, {2, 2}, {3, 3}, {4, 41}}) {
        // Doubled braces come out of fmt::format as single ones, so {{0}} reaches the file as {0},
        // the placeholder of the talent text. The first argument is the comma that parts a row
        // from the one before.
        talents += fmt::format(R"({}{{"ID": {}, "UnlockLv": {}, "Quality": 1, "Cost": 10, "Icon": "Talent",
            "Title": "天赋", "Title_enUS": "Talent", "Description": "+{{0}}", "Description_enUS": "+{{0}}"}})",
                               id > 1 ? "," : "", id, unlock);
    }
    game.Write("RefData/TalentEffect.json", talents + "]");
    RefTalentEffectList::Instance().Init();
    game::TableCheck check("TalentEffect");
    RefTalentEffectList::Instance().CheckRows(check);
    // 0 hides the talent; 41 waits for chapters to come.
    EXPECT_EQ(check.Faults(), std::vector<std::string>{
                                  "RefData/TalentEffect: rows[2] (ID 3).UnlockLv: names no level 3: a talent "
                                  "unlocks on a level of RefData/Level, or on one beyond the last for the "
                                  "chapters to come"});
}
