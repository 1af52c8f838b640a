/*
 * Checks the item table with ten rows of JSON: values that grow by level, the material of each
 * kind, random draws, the element behind a skill and texts by language. The tests get their table
 * through LoadItems, which writes the file, runs Init and hands back the shared instance, so rows
 * can be looked up only after it. Random draws also leave the drawn id in lastRandomId, which the
 * draw test reads back.
 */
#include "config/gear/ref_equip_list.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "config/text/system_language.h"
#include "support/game_world.h"

using game::EquipProperty;
using game::RefEquipList;

namespace {

// Two weapon kinds of one family (ids 16 apart, one quality up), a material, the material
// that draws skip, an off-hand weapon, an armour, a fragment and an item.
constexpr const char* kItems = R"([
    {"Id": 10001, "TypeString": "Weapon", "Quality": 1, "Element": "Fire", "SkillId": "210022|210023",
     "KeyName": "HpFixed", "KeyNameBase": 120, "KeyNameLevelAdd": 30, "Name": "火刃", "Name_enUS": "Fire Blade",
     "Desc": "烫", "Desc_enUS": "Hot", "Attack": 10, "AttackLevelAdd": 1.5, "ImproveLevelAdd": 1.2},
    {"Id": 10017, "TypeString": "Weapon", "Quality": 2, "Element": "None", "SkillId": "200022|200023|20000052"},
    {"Id": 10018, "TypeString": "Weapon", "Quality": 2, "Element": "Ice", "SkillId": "220024|220025"},
    {"Id": 10033, "TypeString": "Weapon", "Quality": 3, "Element": "None", "SkillId": "200026|200027"},
    {"Id": 20001, "TypeString": "SubWeapon", "Quality": 2, "Element": "None", "SkillId": "200028|200029"},
    {"Id": 31001, "TypeString": "Armor", "Quality": 2, "Element": "None", "KeyName": ""},
    {"Id": 3001, "TypeString": "Material", "Quality": 2, "Element": "None"},
    {"Id": 9001, "TypeString": "Material", "Quality": 2, "Element": "None"},
    {"Id": 11001, "TypeString": "HeroFragment", "Quality": 5, "Element": "None"},
    {"Id": 8001, "TypeString": "Item", "Quality": 1, "Element": "None"}
])";

RefEquipList& LoadItems(test::GameWorld& game, const char* rows = kItems) {
    // Init reads the file, so the write has to come first. Passing other rows replaces the whole
    // file, not single rows of it.
    game.Write("RefData/Equip.json", rows);
    RefEquipList::Instance().Init();
    return RefEquipList::Instance();
}

}  // namespace

TEST(RefEquipList, KeyPropertyGrowsLinearlyForItsOwnPropertyOnly) {
    test::GameWorld game;
    RefEquipList& items = LoadItems(game);
    const game::EquipData& row = *items.Get(10001);
    // The key columns hold hundredths and the first level adds nothing: level 1 gives 120 / 100 =
    // 1.2, and level 4 gives (120 + 30 × 3) / 100 = 2.1.
    EXPECT_FLOAT_EQ(RefEquipList::GetLevelValue(row, 1, EquipProperty::HpFixed), 1.2f);
    EXPECT_FLOAT_EQ(RefEquipList::GetLevelValue(row, 4, EquipProperty::HpFixed), 2.1f);
    for (EquipProperty other : {EquipProperty::HpPer, EquipProperty::AtkPer, EquipProperty::EleIce})
        EXPECT_EQ(RefEquipList::GetLevelValue(row, 4, other), 0.0f) << static_cast<int>(other);
    // An empty key names no property, also none without a name.
    const game::EquipData& armour = *items.Get(31001);
    EXPECT_EQ(RefEquipList::GetLevelValue(armour, 3, EquipProperty::HpFixed), 0.0f);
    EXPECT_EQ(RefEquipList::GetLevelValue(armour, 3, static_cast<EquipProperty>(0)), 0.0f);
    // A value without a name is printed as its number instead of failing.
    EXPECT_EQ(game::EquipPropertyName(static_cast<EquipProperty>(7)), "7");
}

TEST(RefEquipList, AttackGrowsByLevelAndImprove) {
    test::GameWorld game;
    const game::EquipData& row = *LoadItems(game).Get(10001);
    // Level and improve both count from 1, so at 1 and 1 neither adds anything: (10 + 1.5 × 0) ×
    // 1.2⁰ = 10.
    EXPECT_EQ(RefEquipList::GetAttack(row, 1, 1), 10);
    // (10 + 1.5 × 3) × 1.2² = 20.88, rounded up.
    EXPECT_EQ(RefEquipList::GetAttack(row, 4, 3), 21);
}

TEST(RefEquipList, MaterialsFollowTheKind) {
    test::GameWorld game;
    RefEquipList& items = LoadItems(game);
    const struct {
        int id;
        int material;
    } cases[] = {{10001, 3001}, {20001, 3001}, {31001, 3002}, {3001, 0}, {11001, 0}, {8001, 0}};
    // Weapons and off-hand weapons share material 3001 and armour takes 3002. A result of 0 means
    // that the kind has no material, so callers must not look it up as an item.
    for (const auto& c : cases) EXPECT_EQ(items.Get(c.id)->GetMaterialId(), c.material) << c.id;
    EXPECT_EQ(items.Get(20001)->EquipTypeInt(), 1);

    game::EquipData unknown;
    // Kind names match by exact case. "weapon" is no kind, and the material lookup throws as well
    // instead of answering 0.
    unknown.TypeString = "weapon";
    EXPECT_THROW(unknown.EquipType(), std::invalid_argument);
    EXPECT_THROW(unknown.GetMaterialId(), std::invalid_argument);
}

TEST(RefEquipList, RandomDataKeepsToKindAndQuality) {
    test::GameWorld game;
    RefEquipList& items = LoadItems(game);
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) {
        // Both quality bounds are included: 2 to 2 still finds rows, while weapon 10001 of quality
        // 1 and 10033 of quality 3 stay out. Off-hand weapon 20001 has the right quality but
        // another kind.
        const game::EquipData& row = items.RandomData("Weapon", 2, 2);
        EXPECT_EQ(row.Quality, 2);
        EXPECT_EQ(items.lastRandomId, row.Id);
        drawn.insert(row.Id);
    }
    // If both rows are equally likely, 50 draws miss one of them with a chance of 2 / 2⁵⁰, so this
    // comparison does not fail by bad luck.
    EXPECT_EQ(drawn, (std::set<int>{10017, 10018}));
    // The material that draws skip is never drawn; the other one always.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(items.RandomData("Material", 0, 5).Id, 3001);

    // A draw without candidates throws and leaves lastRandomId at the last successful draw, here
    // 3001.
    const int last = items.lastRandomId;
    // The table does hold an Armor, a SubWeapon and an Item row of fitting quality, yet these
    // kinds throw just like the empty name: random draws do not serve them.
    for (const char* type : {"Armor", "SubWeapon", "Item", ""}) {
        EXPECT_THROW(items.RandomData(type, 0, 5), std::out_of_range) << type;
    }
    // The best weapon in the rows has quality 3, so the kind is right but the range 4 to 5 is
    // empty.
    EXPECT_THROW(items.RandomData("Weapon", 4, 5), std::out_of_range);
    EXPECT_EQ(items.lastRandomId, last);
}

TEST(RefEquipList, ElementComesFromTheFirstRowWhoseSkillsContainTheId) {
    test::GameWorld game;
    RefEquipList& items = LoadItems(game);
    // Fire is reported as 1 and Ice as 2; a skill that no row contains gives 0, not an error.
    EXPECT_EQ(items.GetEquipElement("210022"), 1);
    // A substring inside a longer id matches as well.
    EXPECT_EQ(items.GetEquipElement("0025"), 2);
    EXPECT_EQ(items.GetEquipElement("999999"), 0);
    EXPECT_EQ(RefEquipList::GetEquipSkill("200022|200023|20000052"),
              (std::vector<std::string>{"200022", "200023", "20000052"}));
    // An empty cell gives an empty list, not a list with one empty string.
    EXPECT_TRUE(RefEquipList::GetEquipSkill("").empty());

    test::GameWorld other;
    RefEquipList& broken =
        LoadItems(other, R"([{"Id": 1, "TypeString": "Weapon", "Element": "Wind", "SkillId": "5"}])");
    // Among the rows loaded before, "5" would match 220025 and give 2. The throw shows that this
    // table no longer holds them, and that an element name it does not know is refused.
    EXPECT_THROW(broken.GetEquipElement("5"), std::invalid_argument);
}

TEST(RefEquipList, TextsFollowTheSavedLanguage) {
    test::GameWorld game;
    const game::EquipData& row = *LoadItems(game).Get(10001);
    const struct {
        const char* language;
        const char* name;
        const char* desc;
    } cases[] = {{"Chinese", "火刃", "烫"},
                 {"Chinese2", "火刃", "烫"},
                 {"English", "Fire Blade", "Hot"},
                 {"French", "Fire Blade", "Hot"}};
    // Both Chinese settings read the plain columns. French has no columns of its own and gets the
    // English texts.
    for (const auto& c : cases) {
        game::SystemLanguage.Set(c.language);
        EXPECT_EQ(row.Name_Local(), c.name) << c.language;
        EXPECT_EQ(row.Desc_Local(), c.desc) << c.language;
    }
}

TEST(RefEquipList, GetByTypeAndRangeHelpers) {
    test::GameWorld game;
    RefEquipList& items = LoadItems(game);
    // The quality must match exactly, unlike the range of RandomData, and the rows come back in
    // file order.
    const std::vector<game::EquipData*> rows = items.GetEquipsByType("Weapon", 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Id, 10017);
    EXPECT_EQ(rows[1]->Id, 10018);
    int range[2] = {0, 0};
    // A single number fills both ends of the caller's two-element array, so the range is 7 to 7.
    game::EquipData::GetRange(7, range);
    EXPECT_EQ(range[0], 7);
    EXPECT_EQ(range[1], 7);
    EXPECT_EQ(items.Get(12345), nullptr);
}
