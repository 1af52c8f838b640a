// The content rules of the item, relic, reward and drop tables: a sound set passes, and each
// broken row is reported with its table, row and field.
#include <gtest/gtest.h>

#include <functional>

#include "gear_fixture.h"

using test::Find;
using test::GearTables;
using test::Quote;

namespace {

// Puts each fault on a line of its own, so that a failed comparison prints a readable list. No
// faults give an empty string, which the sound set is compared with, and a fragment can be
// searched for in all lines at once.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

}  // namespace

// The baseline for the cases below. They only look for a fragment among the reported faults, so a
// fault already present in the untouched set could let a case pass without its change having had
// any effect. When a new rule or fixture row makes this test fail, mend the fixture before
// trusting the results of the other test.
TEST(GearRules, ASoundSetHasNoFaults) {
    // The world is created first and stays in scope until Check has run, because it receives the
    // tables as well as the models and sprites whose presence the rules ask about.
    test::GameWorld game;
    GearTables tables;
    tables.Write(game);
    GearTables::Load();
    // Comparing the joined text and not just a count makes a failure show which rows are at fault.
    EXPECT_EQ(Joined(GearTables::Check()), "");
}

// A case makes one small change to a sound set and names the fault it must cause. Row numbers in
// the expected texts follow the order in which the fixture adds rows: weapon 10001 and off-hand
// 20001 come first, so weapon 10017 is rows[2], and reward 5012 is rows[11] because the block
// starts at 5001. Adding a fixture row ahead of these shifts the numbers and breaks the cases that
// quote them.
TEST(GearRules, EachBrokenRowIsNamed) {
    const struct Case {
        const char* name;
        // Receives the rows while they exist only in memory, so it may edit several cells, add
        // rows or touch more than one table. A Find that matches nothing throws, which ends the
        // whole test and not just the case.
        std::function<void(GearTables&)> breakIt;
        // A part of the message, not all of it. Texts that start with "RefData/" pin the table as
        // well, those that start with "(Id" only the row and field. The row named need not be the
        // one changed: turning 10049 into a SubWeapon is reported at 10033, which merges into it.
        // One change may cause further faults, and these are ignored.
        const char* fault;
    } cases[] = {
        {"weapon without its inner ring",
         [](GearTables& t) { Find(t.equip, "Id", 10017).Set("SkillId", Quote("200022")); },
         "RefData/Equip: rows[2] (Id 10017).SkillId: needs the outer and the inner ring's passives"},
        {"ring of another element",
         [](GearTables& t) { Find(t.equip, "Id", 10017).Set("Element", Quote("Fire")); },
         "(Id 10017).SkillId: \"200022\" hits with element 0, the row is Fire"},
        {"inner ring in the outer place",
         [](GearTables& t) { Find(t.equip, "Id", 10017).Set("SkillId", Quote("200023|200023")); },
         "(Id 10017).SkillId: \"200023\" is not an outer ring passive"},
        {"loose ring that no item may carry",
         [](GearTables& t) { Find(t.equip, "Id", 10017).Set("SkillId", Quote("200030|200023")); },
         "(Id 10017).SkillId: \"200030\" is not an outer ring passive"},
        {"drones without their laser",
         [](GearTables& t) { Find(t.equip, "Id", 10017).Set("SkillId", Quote("200032|200033")); },
         "(Id 10017).SkillId: drones need their laser 20000052 as the third skill"},
        {"missing merge result",
         [](GearTables& t) { Find(t.equip, "Id", 10049).Set("TypeString", Quote("SubWeapon")); },
         "(Id 10033).Id: merges into 10049, which must be a Weapon of quality 4"},
        {"no weapon of a quality", [](GearTables& t) { Find(t.equip, "Id", 10065).Set("Quality", 4); },
         "RefData/Equip: no Weapon row of quality 5"},
        {"unknown kind", [](GearTables& t) { Find(t.equip, "Id", 8001).Set("TypeString", Quote("Chest")); },
         "(Id 8001).TypeString: \"Chest\" names no item kind"},
        {"key property without effect",
         [](GearTables& t) { Find(t.equip, "Id", 10001).Set("KeyName", Quote("AtkFixed")); },
         "(Id 10001).KeyName: \"AtkFixed\" is no key property that does something"},
        {"missing lobby model",
         [](GearTables& t) { Find(t.equip, "Id", 10001).Set("ModeName", Quote("Axe")); },
         "(Id 10001).ModeName: no model \"Models/Axe_L\""},
        {"missing icon", [](GearTables& t) { Find(t.equip, "Id", 11001).Set("IconName", Quote("Nothing")); },
         "(Id 11001).IconName: no sprite or model \"Nothing\""},
        {"material icon not sized as one",
         [](GearTables& t) { Find(t.equip, "Id", 3002).Set("IconName", Quote("Blade")); },
         "(Id 3002).IconName: of a material must contain \"Item\""},
        {"shop row without price", [](GearTables& t) { Find(t.equip, "Id", 11001).Set("Price", 0); },
         "(Id 11001).Price: must be above 0"},
        {"level beyond the cost rows", [](GearTables& t) { Find(t.equip, "Id", 10001).Set("MaxLevel", 31); },
         "RefData/EquipLevel: has levels 1-30; items and relics reach level 31"},
        {"gap in the cost rows", [](GearTables& t) { Find(t.equipLevel, "Id", 7).Set("Id", 8); },
         "RefData/EquipLevel: rows[6] (Id 8).Id: must be 7"},
        {"effect value of the wrong length",
         [](GearTables& t) { Find(t.equipEffect, "Id", 2).Set("Value", Quote("5|20")); },
         "RefData/EquipEffect: rows[1] (Id 2).Value: \"5|20\" must hold 3 numbers"},
        {"description asking for too much",
         [](GearTables& t) { Find(t.equipEffect, "Id", 1).Set("Description_English", Quote("{0} and {1}")); },
         "(Id 1).Description_English: "},
        {"relic id ending in 5", [](GearTables& t) { Find(t.relic, "Id", 1401).Set("Id", 1405); },
         "(Id 1405).Id: ends in 5"},
        {"relic of kind 5", [](GearTables& t) { Find(t.relic, "Id", 1003).Set("Type", 5); },
         "(Id 1003).Type: 5 is outside 1-4"},
        {"relic merge of another kind", [](GearTables& t) { Find(t.relic, "Id", 1203).Set("Type", 1); },
         "(Id 1103).Id: merges into 1203, which must be a relic of kind 3 and quality 2"},
        {"relic main property",
         [](GearTables& t) { Find(t.relic, "Id", 1003).Set("FirstPropertyRange", Quote("201")); },
         "(Id 1003).FirstPropertyRange: must be \"301\""},
        {"relic without set", [](GearTables& t) { Find(t.relic, "Id", 1001).Set("GroupID", 9); },
         "(Id 1001).GroupID: no relic set 9"},
        {"first relic not a flower", [](GearTables& t) { std::swap(t.relic[0], t.relic[5]); },
         "RefData/Relic: rows[0] (Id 1003).Type: of the first relic must be 1"},
        {"relic id taken by an item", [](GearTables& t) { Find(t.relic, "Id", 1401).Set("Id", 3001); },
         "(Id 3001).Id: is also an item id"},
        {"set bonus without passive", [](GearTables& t) { Find(t.relicGroup, "Id", 1).Set("PassiveId2", 0); },
         "RefData/RelicGroup: rows[0] (Id 1).PassiveId2: 0 is no passive id"},
        {"property without placeholder",
         [](GearTables& t) { Find(t.relicProperty, "Id", 201).Set("Name_enUS", Quote("Health")); },
         "RefData/RelicRandomProperty: rows[0] (Id 201).Name_enUS: must hold {0}"},
        {"property with four main values",
         [](GearTables& t) { Find(t.relicProperty, "Id", 301).Set("Quality_Main", Quote("1|2|3|4")); },
         "(Id 301).Quality_Main: \"1|2|3|4\" holds 4 values"},
        {"int property with fractions",
         [](GearTables& t) { Find(t.relicProperty, "Id", 301).Set("RandomType", Quote("int")); },
         "(Id 301).Quality_Main_Add: 0.5 is not whole"},
        {"missing main property", [](GearTables& t) { Find(t.relicProperty, "Id", 301).Set("Id", 302); },
         "RefData/RelicRandomProperty: no property 301"},
        {"amount with a second field",
         [](GearTables& t) { Find(t.reward, "ID", 5001).Set("RewardParam", Quote("100_2")); },
         "RefData/Reward: rows[0] (ID 5001).RewardParam: \"100_2\" must be one whole amount above 0"},
        {"equipment reward of a material",
         [](GearTables& t) { Find(t.reward, "ID", 5042).Set("RewardParam", Quote("3001")); },
         "(ID 5042).RewardParam: 3001 is no wearable item"},
        {"fragment range upside down",
         [](GearTables& t) { Find(t.reward, "ID", 5090).Set("RewardParam", Quote("11001_8_3")); },
         "(ID 5090).RewardParam: max 3 is below min 8"},
        {"chest of a kind beyond 2",
         [](GearTables& t) { Find(t.reward, "ID", 5092).Set("RewardParam", Quote("8001_3")); },
         "(ID 5092).RewardParam: chest kind 3 is outside 0-2"},
        {"reward name without text", [](GearTables& t) { Find(t.reward, "ID", 5092).Set("Name", 13999); },
         "(ID 5092).Name: no text 13999"},
        {"relic reward without relic",
         [](GearTables& t) { Find(t.reward, "ID", 5046).Set("RewardParam", Quote("1999")); },
         "(ID 5046).RewardParam: no relic 1999"},
        {"gap in the drop block", [](GearTables& t) { Find(t.reward, "ID", 5070).Set("ID", 5100); },
         "RefData/Reward: no reward 5070"},
        {"first chest drop not a weapon",
         [](GearTables& t) {
             // Both cells change so that the row stays sound in itself. Type 1 reads the parameter
             // as an amount, and 5 is a whole amount above 0. What remains is the rule under test,
             // that reward 5041 gives a weapon.
             Find(t.reward, "ID", 5041).Set("RewardType", 1).Set("RewardParam", Quote("5"));
         },
         "RefData/Reward: reward 5041 must give a weapon"},
        {"wheel slot of energy", [](GearTables& t) { Find(t.reward, "ID", 5012).Set("RewardType", 0); },
         "RefData/Reward: rows[11] (ID 5012).RewardType: 0 is no kind for 5001-5022"},
        {"chapter drop of gold", [](GearTables& t) { Find(t.reward, "ID", 5060).Set("RewardType", 1); },
         "(ID 5060).RewardType: 1 is no kind for 5041-5089"},
        {"sign-in day missing", [](GearTables& t) { Find(t.reward, "ID", 22014).Set("ID", 22015); },
         "RefData/Reward: no reward 22014: the sign-in pays"},
        {"sign-in day of energy", [](GearTables& t) { Find(t.reward, "ID", 22003).Set("RewardType", 0); },
         "RefData/Reward: reward 22003 pays the sign-in"},
        {"drop of a missing reward", [](GearTables& t) { Find(t.drop, "Id", 9).Set("RewardId", 6000); },
         "RefData/Drop: rows[8] (Id 9).RewardId: names no reward 6000"},
        {"drop of a timed task's row",
         [](GearTables& t) {
             // The fixture has no reward 23001, so it is added before the drop names it. Without
             // this row the drop would be reported as naming no reward, which is the case before
             // this one, and the rule about timed tasks would not be reached.
             t.reward.push_back(test::Reward(23001, 1, "500"));
             // Drop 9 is the last of the nine fixture rows, hence rows[8] in the expected text.
             Find(t.drop, "Id", 9).Set("RewardId", 23001);
         },
         "RefData/Drop: rows[8] (Id 9).RewardId: names reward 23001, a timed task's row, which the task "
         "window "
         "rewrites in place"},
        {"timed task row of diamonds",
         [](GearTables& t) { t.reward.push_back(test::Reward(23002, 2, "10")); },
         "(ID 23002).RewardType: 2 is no kind for 23001-23006: the timed-task window rewrites the amounts of "
         "gold and item rows only"},
        {"passive reward of no passive",
         [](GearTables& t) { Find(t.reward, "ID", 5011) = test::Reward(5011, 6, "100099"); },
         "(ID 5011).RewardParam: no passive 100099"},
        {"family left without a quality", [](GearTables& t) { Find(t.drop, "Id", 9).Set("Type", 3); },
         "RefData/Drop: no row of family 103 and quality 5"},
        {"drop that never drops", [](GearTables& t) { Find(t.drop, "Id", 4).Set("Chance", 0); },
         "(Id 4).Chance: must be above 0"},
        {"quality left to a relic", [](GearTables& t) { Find(t.drop, "Id", 3).Set("Quality", 0); },
         "(Id 3).Quality: is 0; write 3, which the reward gives"},
        {"quality unlike the reward's", [](GearTables& t) { Find(t.drop, "Id", 2).Set("Quality", 3); },
         "(Id 2).Quality: 3 differs from 2, which the reward gives"},
        {"armour among the drops",
         [](GearTables& t) {
             // None of the fixture's items is of kind Armor, so one is added. Its other cells are
             // chosen to fit: quality 2 is what drop 2 states, and a MaxLevel of 10 stays within
             // the 30 cost rows. That leaves the kind of the item as the thing to be reported.
             t.equip.push_back(test::JsonRow{{"Id", "31001"},
                                             {"TypeString", Quote("Armor")},
                                             {"IconName", Quote("Blade")},
                                             {"Element", Quote("None")},
                                             {"Quality", "2"},
                                             {"MaxLevel", "10"},
                                             {"Name", Quote("甲")},
                                             {"Name_enUS", Quote("Mail")},
                                             {"KeyName", Quote("DecPer")}});
             // Drops 2 and 5 both name reward 5042, so this one change reaches two drops; the
             // expected text looks for drop 2.
             Find(t.reward, "ID", 5042).Set("RewardParam", Quote("31001"));
         },
         "(Id 2).RewardId: drops an item of kind Armor, which no bag or chooser lists"},
        {"key inside a chest", [](GearTables& t) { Find(t.drop, "Id", 1).Set("RewardId", 5093); },
         "(Id 1).RewardId: opens chests, which a chest must not hold"},
    };
    // World and tables are built anew for each case, so a change cannot carry over into the next
    // one. The lists behind Load are shared singletons, however, which is why each case has to
    // write and load all the tables again.
    for (const Case& c : cases) {
        test::GameWorld game;
        GearTables tables;
        // Must come before Write, which turns the rows into file text; a change made later would
        // never reach the lists, and the case would fail for lack of its fault.
        c.breakIt(tables);
        tables.Write(game);
        // Texts are loaded as well, by the default argument. The case with name 13999 depends on
        // it, as its fault says that the text is missing from a table that is there.
        GearTables::Load();
        const std::string faults = Joined(GearTables::Check());
        // npos means that the fragment occurs in none of the lines. EXPECT lets the remaining
        // cases run after a failure, and the message adds the case name and all reported faults,
        // so a reworded rule can be told from one that did not fire.
        EXPECT_NE(faults.find(c.fault), std::string::npos) << c.name << "\n" << faults;
    }
}
