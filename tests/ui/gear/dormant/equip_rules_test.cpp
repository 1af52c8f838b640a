/*
 * Exercises the equip_rules functions on pieces built from saved-form JSON. Record makes the JSON
 * of one piece, Piece turns it into an object, and Ids reduces a result to its ids so that both
 * order and membership can be compared. The rules that work on the player's whole inventory get a
 * JSON map of records, and those that work on lists get Piece objects. Expected numbers that
 * depend on the tables are read from a piece rather than written out.
 */
#include "ui/gear/dormant/equip/equip_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "foundation/json/json_utility_plus.h"
#include "ui/gear/gear_world.h"

namespace game {
namespace {

using equip_rules::kSortByPart;
using equip_rules::kSortByQuality;

constexpr int kGreySword = 10001;   // weapon, quality 1
constexpr int kGreenSword = 10017;  // weapon, quality 2
constexpr int kGreyDirk = 11105;    // sub-weapon, quality 1
constexpr int kGreenDirk = 11121;   // sub-weapon, quality 2
constexpr int kArmor = 90001;
constexpr int kRing = 90002;

/// The shipped tables with one armour and one ring row, which the shipped game has none of.
class EquipRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Qualities 3 and 4 lie above the swords' and dirks' 1 and 2, so the two sort modes must
        // disagree: by part these two come last, by quality they come first.
        AddRow(kArmor, "Armor", 3);
        AddRow(kRing, "Ring", 4);
    }

    static void AddRow(int id, const std::string& type, int quality) {
        EquipData row;
        row.Id = id;
        row.TypeString = type;
        row.Quality = quality;
        // From here on both rows get the same values, so they differ only in id, kind and quality.
        row.MaxLevel = 20;
        row.UpgradeGD = 100;
        row.UpgradeMat = 2;
        row.KeyName = "HpFixed";
        row.KeyNameBase = 1000;
        row.KeyNameLevelAdd = 100;
        RefEquipList::Instance().Rows().Add(row);
    }

    // The id is spliced in as plain text, so it must not hold quotes or backslashes. Record("a",
    // 10001, 2) gives {"Id":"a","EquipId":10001,"EquipLvl":2,"EquipExp":0,"EquipImproveLvl":1}.
    static JsonPtr Record(const std::string& id, int row, int level) {
        return JsonUtilityPlus::ToObject(R"({"Id":")" + id + R"(","EquipId":)" + std::to_string(row) +
                                         R"(,"EquipLvl":)" + std::to_string(level) +
                                         R"(,"EquipExp":0,"EquipImproveLvl":1})");
    }
    static EquipPtr Piece(const std::string& id, int row, int level = 1) {
        return EquipPtr(EquipInfo::Create(Record(id, row, level)));
    }
    // Keeps the list's order and dereferences each item, so the list must hold no null.
    static std::vector<std::string> Ids(const std::vector<EquipPtr>& items) {
        std::vector<std::string> ids;
        ids.reserve(items.size());
        for (const EquipPtr& item : items) ids.push_back(item->UniID);
        return ids;
    }

    // Constructed with the fixture, before SetUp runs, so its constructor has loaded the tables by
    // the time AddRow extends them.
    gear_test::GearWorld world;
};

TEST_F(EquipRulesTest, SortsByPartWithBothWeaponKindsAsOneGroup) {
    std::vector<EquipPtr> items = {Piece("ring", kRing),
                                   Piece("greyDirk", kGreyDirk),
                                   Piece("armor", kArmor),
                                   Piece("greySword2", kGreySword, 2),
                                   Piece("greenDirk", kGreenDirk),
                                   Piece("greySword1", kGreySword, 1),
                                   Piece("greenSword", kGreenSword)};
    // Sort works in place, so each mode gets its own copy of the mixed list; sorting one list
    // twice would let the first order influence the second.
    std::vector<EquipPtr> byPart = items;
    // Both green pieces are level 1, so row 10017 comes before 11121. Among the grey ones level 2
    // leads, then at level 1 row 10001 comes before 11105.
    equip_rules::Sort(byPart, kSortByPart);
    // Weapons of either kind by quality, then level, then row id; then armour, then ring.
    EXPECT_EQ(Ids(byPart), (std::vector<std::string>{"greenSword", "greenDirk", "greySword2", "greySword1",
                                                     "greyDirk", "armor", "ring"}));
    std::vector<EquipPtr> byQuality = items;
    equip_rules::Sort(byQuality, kSortByQuality);
    EXPECT_EQ(Ids(byQuality), (std::vector<std::string>{"ring", "armor", "greenSword", "greenDirk",
                                                        "greySword2", "greySword1", "greyDirk"}));
}

TEST_F(EquipRulesTest, MovesTheFirstPieceOfARowToTheFront) {
    // Pieces b and c share row 20001. Only b, the first match, moves; a and c keep their order
    // behind it.
    std::vector<EquipPtr> items = {Piece("a", kGreySword), Piece("b", 20001), Piece("c", 20001)};
    EXPECT_TRUE(equip_rules::MoveRowFirst(items, 20001));
    EXPECT_EQ(Ids(items), (std::vector<std::string>{"b", "a", "c"}));
    // A row that no piece has reports false and must leave the list as it was.
    EXPECT_FALSE(equip_rules::MoveRowFirst(items, 99999));
    EXPECT_EQ(Ids(items), (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(EquipRulesTest, ListsOnlyUnwornPiecesThatHaveARow) {
    const JsonPtr map = JsonUtilityPlus::ToObject("{}");
    map->Add("worn", *Record("worn", kGreySword, 1));
    map->Add("free", *Record("free", kGreenSword, 1));
    // This piece is not worn, but row 55555 is expected to have no table entry, which alone keeps
    // it out of the list.
    map->Add("lost", *Record("lost", 55555, 1));
    map->Add("ring", *Record("ring", kRing, 1));
    // Maps slot name to piece id, so a piece counts as worn when its id appears as a value here.
    const JsonPtr worn = JsonUtilityPlus::ToObject(R"({"Weapon_1":"worn"})");
    EXPECT_EQ(Ids(equip_rules::UnwornEquipment(worn, map)), (std::vector<std::string>{"free", "ring"}));
    // A null inventory gives an empty list.
    EXPECT_TRUE(equip_rules::UnwornEquipment(worn, nullptr).empty());
}

TEST_F(EquipRulesTest, FindsAndSwapsWornSlots) {
    const JsonPtr worn = JsonUtilityPlus::ToObject(R"({"Weapon_1":"a","SubWeapon_1":"b"})");
    // The search goes by value and returns the key; an id found in no slot gives nullopt, not an
    // empty string.
    EXPECT_EQ(equip_rules::FirstKeyHolding(worn, "b"), "SubWeapon_1");
    EXPECT_EQ(equip_rules::FirstKeyHolding(worn, "c"), std::nullopt);
    // Changes the JSON object itself: const on `worn` fixes the pointer, not what it points to.
    equip_rules::SwapSlots(worn, "Weapon_1", "SubWeapon_1");
    EXPECT_EQ(JsonUtilityPlus::GetString(worn, "Weapon_1"), "b");
    EXPECT_EQ(JsonUtilityPlus::GetString(worn, "SubWeapon_1"), "a");
    // A slot without a piece hands over none.
    equip_rules::SwapSlots(worn, "Weapon_1", "Weapon_2");
    // Weapon_1 held b after the first swap and Weapon_2 had no key. The swap moves b across and
    // removes the Weapon_1 key instead of leaving an empty value behind.
    EXPECT_FALSE(worn->HasKey("Weapon_1"));
    EXPECT_EQ(JsonUtilityPlus::GetString(worn, "Weapon_2"), "b");
}

TEST_F(EquipRulesTest, StatsLineAndRedDot) {
    EXPECT_EQ(equip_rules::StatsLine(0, 135, 0), "Attack 0  Health 135  Damage cut 0");
    struct Case {
        bool ignore;
        std::string flag;
        int canUpgrade;
        std::string dot;
    };
    // A non-empty flag wins over the count, so "a;b" with 2 upgrades shows "New". With the flag
    // ignored the count shows, "2", and a count of 0 gives empty text in either case.
    for (const Case& c : std::vector<Case>{{false, "a;b", 2, "New"},
                                           {true, "a;b", 2, "2"},
                                           {false, "", 3, "3"},
                                           {false, "", 0, ""},
                                           {true, "a", 0, ""}})
        EXPECT_EQ(equip_rules::RedDotText(c.ignore, c.flag, c.canUpgrade), c.dot)
            << c.flag << " " << c.canUpgrade;
}

TEST_F(EquipRulesTest, MaxMaterialNeedTakesTheBestQualityOfTheKind) {
    const JsonPtr map = JsonUtilityPlus::ToObject("{}");
    EXPECT_EQ(equip_rules::MaxMaterialNeed(map, EquipType::Weapon), 0);
    // Quality 1 at level 15 against quality 2 at level 1: quality is compared first, and swords
    // and dirks compete as one kind.
    map->Add("grey", *Record("grey", kGreySword, 15));
    map->Add("dirk", *Record("dirk", kGreenDirk, 1));
    map->Add("ring", *Record("ring", kRing, 1));
    // The green sub-weapon outranks the grey sword however far that is levelled.
    EXPECT_EQ(equip_rules::MaxMaterialNeed(map, EquipType::Weapon), Piece("x", kGreenDirk)->UpgradeMat());
    EXPECT_EQ(equip_rules::MaxMaterialNeed(map, EquipType::Ring), Piece("x", kRing)->UpgradeMat());
    // The armour row exists in the table, but no armour is owned, so the need is 0.
    EXPECT_EQ(equip_rules::MaxMaterialNeed(map, EquipType::Armor), 0);
    // Now two pieces tie on quality 2, and the need expected is that of the level 10 one.
    map->Add("dirk2", *Record("dirk2", kGreenDirk, 10));
    EXPECT_EQ(equip_rules::MaxMaterialNeed(map, EquipType::Weapon), Piece("x", kGreenDirk, 10)->UpgradeMat());
}

TEST_F(EquipRulesTest, DetailButtonsByWornAndKind) {
    struct Case {
        bool worn;
        EquipType type;
        bool equip, unequip, slots, resolve;
    };
    // Both weapon kinds offer the slot choice in place of equip and unequip, worn or not. Being
    // worn takes away resolve only for them: a worn ring can still be resolved.
    for (const Case& c : std::vector<Case>{{true, EquipType::Weapon, false, false, true, false},
                                           {true, EquipType::SubWeapon, false, false, true, false},
                                           {true, EquipType::Ring, false, true, false, true},
                                           {false, EquipType::Weapon, false, false, true, true},
                                           {false, EquipType::Armor, true, false, false, true}}) {
        const equip_rules::DetailButtons b = equip_rules::ButtonsFor(c.worn, c.type);
        // The message prints the kind as a number, directly followed by 1 for worn or 0 for not.
        EXPECT_EQ(b.equip, c.equip) << static_cast<int>(c.type) << c.worn;
        EXPECT_EQ(b.unequip, c.unequip) << static_cast<int>(c.type) << c.worn;
        EXPECT_EQ(b.weaponSlots, c.slots) << static_cast<int>(c.type) << c.worn;
        EXPECT_EQ(b.resolve, c.resolve) << static_cast<int>(c.type) << c.worn;
    }
}

TEST_F(EquipRulesTest, UpgradeCheckAndItsTexts) {
    EquipPtr sword = Piece("s", kGreySword, 3);
    const int need = sword->UpgradeMat();
    const int cost = sword->CostGD();
    // A need or cost of 0 would turn the "one too few" amounts below into -1.
    ASSERT_GT(need, 0);
    ASSERT_GT(cost, 0);

    // Exactly the needed amounts count as enough.
    equip_rules::UpgradeCheck enough = equip_rules::CheckUpgrade(*sword, need, cost);
    EXPECT_TRUE(enough.belowMax);
    EXPECT_EQ(enough.materialId, kWeaponMaterialId);
    EXPECT_TRUE(enough.CanPay());
    // The text is owned/needed: for a need of 5 it reads "5/5" here, and "4/5" inside a red colour
    // tag when one is lacking.
    EXPECT_EQ(equip_rules::MaterialText(enough), std::to_string(need) + "/" + std::to_string(need));

    equip_rules::UpgradeCheck poor = equip_rules::CheckUpgrade(*sword, need - 1, cost - 1);
    EXPECT_FALSE(poor.EnoughMaterial());
    EXPECT_FALSE(poor.EnoughGold());
    EXPECT_EQ(equip_rules::MaterialText(poor),
              "<color=#EC2F2FFF>" + std::to_string(need - 1) + "/" + std::to_string(need) + "</color>");
    EXPECT_TRUE(equip_rules::GoldText(poor).starts_with("<color=#EC2F2FFF>"));
    EXPECT_FALSE(equip_rules::GoldText(enough).starts_with("<color"));

    // At the row's MaxLevel belowMax is false however much material and gold is offered.
    EquipPtr capped = Piece("c", kGreySword, sword->Data->MaxLevel);
    EXPECT_FALSE(equip_rules::CheckUpgrade(*capped, 999, 999999).belowMax);
}

}  // namespace
}  // namespace game
