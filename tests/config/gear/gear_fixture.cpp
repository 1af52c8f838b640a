/*
 * Builds a consistent set of gear tables as rows of raw JSON cells, writes them as files and loads
 * and checks them through the game's lists. A test constructs GearTables, may change rows with
 * Find and Set, then calls Write, Load and Check in that order. Load and Check are static and know
 * nothing of the rows in memory, so a change made after Write stays unseen until Write and Load
 * run again. Ids tie the tables together, so changing one row can raise a fault in another table.
 */
#include "gear_fixture.h"

#include <fmt/format.h>

#include <stdexcept>

#include "config/gear/ref_equip_effect_list.h"
#include "config/gear/ref_equip_level_list.h"
#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_group_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/gear/ref_relic_random_property_list.h"
#include "config/reward/ref_drop_list.h"
#include "config/reward/ref_reward_list.h"
#include "config/text/ref_language_list.h"

namespace test {

// Overwrites in place, so the member keeps its position and never appears twice; an unknown key
// goes to the end. The value is stored as it is, so text has to come through Quote(). Returning
// the row lets calls be chained.
JsonRow& JsonRow::Set(const std::string& key, const std::string& json) {
    for (auto& [name, value] : cells_) {
        if (name == key) {
            value = json;
            return *this;
        }
    }
    cells_.emplace_back(key, json);
    return *this;
}

std::string JsonRow::Json() const {
    std::string out = "{";
    for (const auto& [name, value] : cells_) {
        // Longer than the opening brace means that a member is already there, so the comma goes
        // before all but the first. A row without cells gives "{}".
        if (out.size() > 1) out += ", ";
        out += Quote(name) + ": " + value;
    }
    return out + "}";
}

// Nothing is escaped, so the text must not contain quotes or backslashes.
std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// Searches the rendered JSON, so only values stored as bare integers match, not quoted ones. The
// reference points into the vector: adding rows to that vector afterwards can invalidate it.
JsonRow& Find(std::vector<JsonRow>& rows, const std::string& key, int value) {
    const std::string member = Quote(key) + ": " + std::to_string(value);
    for (JsonRow& row : rows) {
        const std::string json = row.Json();
        const size_t at = json.find(member);
        // The number must end where the match ends, at a comma or at the closing brace. Looking
        // for ID 500 also hits the start of "ID": 5001, but the next character is 1, so the row is
        // passed over.
        if (at != std::string::npos &&
            (at + member.size() == json.size() - 1 || json[at + member.size()] == ','))
            return row;
    }
    // Throwing makes a wrong key or id stop the test, where a silent miss would leave the tables
    // unchanged.
    throw std::out_of_range(fmt::format("no row with {} {}", key, value));
}

JsonRow Reward(int id, int type, const std::string& param) {
    return JsonRow{{"ID", std::to_string(id)},
                   {"RewardType", std::to_string(type)},
                   {"RewardParam", Quote(param)},
                   {"Name", "0"},
                   {"Icon", Quote("")}};
}

namespace {

// Defaults suit a weapon apart from the empty SkillId, which the caller fills; kinds that are not
// worn have their KeyName blanked instead. MaxLevel 30 matches the 30 cost rows built below, and
// the two must move together.
JsonRow Item(int id, const char* type, int quality, const char* icon) {
    return JsonRow{{"Id", std::to_string(id)},   {"TypeString", Quote(type)},
                   {"ModeName", Quote("Blade")}, {"IconName", Quote(icon)},
                   {"Element", Quote("None")},   {"Quality", std::to_string(quality)},
                   {"MaxLevel", "30"},           {"UpgradeGD", "100"},
                   {"UpgradeMat", "2"},          {"Price", "10"},
                   {"Name", Quote("物品")},      {"Name_enUS", Quote("Thing")},
                   {"SkillId", Quote("")},       {"KeyName", Quote("AtkPer")},
                   {"KeyNameBase", "500"},       {"KeyNameLevelAdd", "10"}};
}

JsonRow Drop(int id, int type, int rewardId, int quality) {
    return JsonRow{{"Id", std::to_string(id)},
                   {"Type", std::to_string(type)},
                   {"Level", "1"},
                   {"RewardId", std::to_string(rewardId)},
                   {"Chance", "10"},
                   {"Quality", std::to_string(quality)}};
}

// Commas go between rows only, as JSON allows none after the last. An empty table still gives a
// valid array.
std::string TableText(const std::vector<JsonRow>& rows) {
    std::string out = "[\n";
    for (size_t i = 0; i < rows.size(); ++i)
        out += "    " + rows[i].Json() + (i + 1 < rows.size() ? ",\n" : "\n");
    return out + "]";
}

}  // namespace

GearTables::GearTables() {
    for (int quality = 1; quality <= 5; ++quality) {
        // Qualities lie 16 ids apart: 10001, 10017, 10033, 10049 and 10065 for weapons, and the
        // same steps from 20001. The merge rule relies on this, as 10033 must merge into 10049.
        const int step = 16 * (quality - 1);
        equip.push_back(
            Item(10001 + step, "Weapon", quality, "Blade").Set("SkillId", Quote("200022|200023")));
        equip.push_back(
            Item(20001 + step, "SubWeapon", quality, "Blade").Set("SkillId", Quote("200024|200025")));
    }
    for (int id = 3001; id <= 3005; ++id)
        equip.push_back(Item(id, "Material", 1, "Item_Ore").Set("KeyName", Quote("")));
    equip.push_back(Item(9001, "Material", 2, "Item_Ore").Set("KeyName", Quote("")));
    equip.push_back(Item(11001, "HeroFragment", 5, "Shard").Set("KeyName", Quote("")));
    equip.push_back(Item(8001, "Item", 1, "Chest").Set("KeyName", Quote("")));

    // Ids must run from 1 without a gap. Level 1 costs nothing and level 30 costs 145 and 87.
    for (int level = 1; level <= 30; ++level)
        equipLevel.push_back(JsonRow{{"Id", std::to_string(level)},
                                     {"CostGD", std::to_string(5 * (level - 1))},
                                     {"CostMat", std::to_string(3 * (level - 1))}});

    equipEffect.push_back(JsonRow{{"Id", "1"},
                                  {"Type", "1"},
                                  {"Value", Quote("100004")},
                                  {"Description", Quote("获得{0}")},
                                  {"Description_English", Quote("Gain {0}")}});
    // Three values for the three placeholders: every 5 s, 20% for 1.5x damage.
    equipEffect.push_back(JsonRow{{"Id", "2"},
                                  {"Type", "7"},
                                  {"Value", Quote("5|20|1.5")},
                                  {"Description", Quote("每{0}秒{1}%几率造成{2}倍伤害")},
                                  {"Description_English", Quote("Every {0} s, {1}% for {2}x damage")}});

    relicGroup.push_back(JsonRow{{"Id", "1"},
                                 {"Name", Quote("雷鸣")},
                                 {"Name_enUS", Quote("Thunder")},
                                 {"PassiveId1", "410101"},
                                 {"Buff1Desc", Quote("雷伤+10%")},
                                 {"Buff1Desc_enUS", Quote("Thunder +10%")},
                                 {"PassiveId2", "420101"},
                                 {"Buff2Desc", Quote("雷伤+20%")},
                                 {"Buff2Desc_enUS", Quote("Thunder +20%")},
                                 {"Icon", Quote("Relic")}});
    // Ids are 1000 + 100 * quality + kind, so kind 3 of quality 2 is 1203, and 1103 merges into
    // it. Kind 1 comes first because the rules want it in the first relic row.
    for (int type : {1, 3}) {
        for (int quality = 0; quality <= 4; ++quality) {
            relic.push_back(JsonRow{{"Id", std::to_string(1000 + 100 * quality + type)},
                                    {"Name", Quote("花")},
                                    {"Quality", std::to_string(quality)},
                                    {"Name_enUS", Quote("Bloom")},
                                    {"GroupID", "1"},
                                    {"Type", std::to_string(type)},
                                    {"Icon", Quote("Relic")},
                                    {"FirstPropertyRange", Quote(type == 1 ? "201" : "301")}});
        }
    }
    // One main value and one increment for each of the five qualities. The type has to be float,
    // since an int property may not hold 0.5.
    for (int id : {201, 301}) {
        relicProperty.push_back(JsonRow{{"Id", std::to_string(id)},
                                        {"Name", Quote("生命+{0}%")},
                                        {"Name_enUS", Quote("Health +{0}%")},
                                        {"RandomType", Quote("float")},
                                        {"Quality_Main", Quote("1|2|3|4|5")},
                                        {"Quality_Main_Add", Quote("0.5|0.5|1|1|1.5")}});
    }

    // Whole blocks are filled first, because the rules report missing ids in them. The assignments
    // below then replace single rows in place, which keeps their positions: 5012 stays rows[11].
    for (int id = 5001; id <= 5099; ++id) reward.push_back(Reward(id, 1, "100"));
    for (int id = 22001; id <= 22014; ++id) reward.push_back(Reward(id, 2, "10"));
    Find(reward, "ID", 5041) = Reward(5041, 5, "20001");
    Find(reward, "ID", 5042) = Reward(5042, 5, "10017");
    Find(reward, "ID", 5043) = Reward(5043, 5, "10033");
    Find(reward, "ID", 5044) = Reward(5044, 5, "10049");
    Find(reward, "ID", 5045) = Reward(5045, 5, "10065");
    Find(reward, "ID", 5046) = Reward(5046, 10, "1201");
    for (int id = 5047; id <= 5089; ++id) Find(reward, "ID", id) = Reward(id, 5, "10001");
    Find(reward, "ID", 5090) = Reward(5090, 9, "11001_3_8");
    Find(reward, "ID", 5091) = Reward(5091, 8, "3001_5");
    // Text 13000 is the one row of the language table, so this reward passes only when that table
    // is loaded.
    Find(reward, "ID", 5092) = Reward(5092, 7, "8001_1").Set("Name", 13000);
    Find(reward, "ID", 5093) = Reward(5093, 3, "1");

    // The last argument must equal the quality that the reward gives. Items count as they are,
    // 10017 being 2, but relics count one higher: reward 5046 gives relic 1201 of quality 2, and
    // its drop says 3.
    drop = {Drop(1, 2, 5041, 1), Drop(2, 2, 5042, 2), Drop(3, 2, 5046, 3),
            Drop(4, 2, 5044, 4), Drop(5, 3, 5042, 2), Drop(6, 3, 5043, 3),
            Drop(7, 3, 5044, 4), Drop(8, 3, 5045, 5), Drop(9, 103, 5090, 5)};

    language.push_back(JsonRow{{"ItemId", "13000"}, {"Name", Quote("宝箱")}, {"English", Quote("Chest")}});
}

void GearTables::Write(GameWorld& game) const {
    game.Write("RefData/Equip.json", TableText(equip));
    game.Write("RefData/EquipLevel.json", TableText(equipLevel));
    game.Write("RefData/EquipEffect.json", TableText(equipEffect));
    game.Write("RefData/Relic.json", TableText(relic));
    game.Write("RefData/RelicGroup.json", TableText(relicGroup));
    game.Write("RefData/RelicRandomProperty.json", TableText(relicProperty));
    game.Write("RefData/Reward.json", TableText(reward));
    game.Write("RefData/Drop.json", TableText(drop));
    game.Write("RefData/Language.json", TableText(language));
    // The rules look only at whether the files are there.
    for (const char* model : {"Blade", "Blade_L", "Item_Ore", "Shard", "Chest", "Relic"})
        game.Write(fmt::format("Models/{}.json", model), "{}");
    for (const char* sprite : {"Icon_Key_1", "Icon_Key_2"})
        game.Write(fmt::format("Sprite/{}.svg", sprite), "<svg/>");
}

void GearTables::Load(bool withTexts) {
    // The order of the game's loader: the reward table fills its icons from the items.
    game::RefDropList::Instance().Init();
    game::RefEquipEffectList::Instance().Init();
    game::RefEquipLevelList::Instance().Init();
    game::RefEquipList::Instance().Init();
    if (withTexts) game::RefLanguageList::Instance().Init();
    game::RefRelicGroupList::Instance().Init();
    game::RefRelicList::Instance().Init();
    game::RefRelicRandomPropertyList::Instance().Init();
    game::RefRewardList::Instance().Init();
}

// Load must have filled all the lists first, since rules look across tables, as when a drop names
// a reward. Faults come out in the order of the run() calls below. The language table is not
// checked itself.
std::vector<std::string> GearTables::Check() {
    std::vector<std::string> faults;
    const auto run = [&](game::RefBase& table) {
        game::TableCheck check(table.AssetPath());
        table.CheckRows(check);
        // Begin and end come from two calls, so Faults() has to return a reference to one and the
        // same vector. The lines are copied because `check` ends with this call.
        faults.insert(faults.end(), check.Faults().begin(), check.Faults().end());
    };
    run(game::RefDropList::Instance());
    run(game::RefEquipEffectList::Instance());
    run(game::RefEquipLevelList::Instance());
    run(game::RefEquipList::Instance());
    run(game::RefRelicGroupList::Instance());
    run(game::RefRelicList::Instance());
    run(game::RefRelicRandomPropertyList::Instance());
    run(game::RefRewardList::Instance());
    return faults;
}

}  // namespace test
