#include "ui/gear/choosers/chooser_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/json/json_utility_plus.h"
#include "ui/gear/gear_world.h"

namespace game {
namespace {

namespace rules = chooser_rules;

class ChooserRules : public ::testing::Test {
protected:
    /// An equipment piece of row `row` at `level`, under the id `id`; not saved.
    static EquipPtr Equip(const std::string& id, int row, int level = 1) {
        const std::string record = R"({"Id":")" + id + R"(","EquipId":)" + std::to_string(row) +
                                   R"(,"EquipLvl":)" + std::to_string(level) +
                                   R"(,"EquipExp":0,"EquipImproveLvl":1})";
        return EquipPtr(EquipInfo::Create(JsonUtilityPlus::ToObject(record)));
    }
    /// A relic of row `row` under the id `id`; not saved.
    static RelicPtr Relic(const std::string& id, int row) {
        RelicPtr relic(RelicInfo::Create(*RefRelicList::Instance().Get(row)));
        relic->UniID = id;
        return relic;
    }
    template <class P>
    static std::vector<std::string> Ids(const std::vector<P>& list) {
        std::vector<std::string> ids;
        ids.reserve(list.size());
        for (const P& item : list) ids.push_back(item->UniID);
        return ids;
    }

    gear_test::GearWorld world;
};

using Names = std::vector<std::string>;

// Rows: 10001 weapon q1, 10002 weapon q1, 10017 weapon q2, 11105 sub-weapon q1, 11137 sub-weapon q3.
// Relics: 1001 kind 1 q0, 1003 kind 3 q0, 1103 kind 3 q1, 1203 kind 3 q2, 1403 kind 3 q4.

TEST_F(ChooserRules, TheSlotChooserSortsByQualityThenRowThenLevel) {
    const std::vector<EquipPtr> unworn = {Equip("a", 10002, 3), Equip("b", 11105, 9), Equip("c", 10001, 2),
                                          Equip("d", 11137, 1), Equip("e", 10001, 5), Equip("f", 10017, 1)};
    EXPECT_EQ(Ids(rules::SlotEquips(unworn)), (Names{"d", "f", "e", "c", "a", "b"}));
    EXPECT_EQ(Ids(unworn), (Names{"a", "b", "c", "d", "e", "f"})) << "the panel's list is not reordered";
}

TEST_F(ChooserRules, TheImproveEntryListsOtherCopiesOfItsRowByLevel) {
    const std::vector<EquipPtr> unworn = {Equip("held", 10001, 9), Equip("low", 10001, 2),
                                          Equip("other", 10002, 8), Equip("high", 10001, 6),
                                          Equip("same", 10001, 6)};
    EXPECT_EQ(Ids(rules::ImproveCopies(unworn, 10001, "held")), (Names{"high", "same", "low"}));
    EXPECT_EQ(Ids(rules::ImproveCopies(unworn, 10001, "")), (Names{"held", "high", "same", "low"}));
    EXPECT_TRUE(rules::ImproveCopies(unworn, 10017, "").empty());
}

TEST_F(ChooserRules, TheRelicChooserListsOneKindBestFirst) {
    const std::vector<RelicPtr> relics = {Relic("q0", 1003), Relic("bloom", 1001), Relic("q4", 1403),
                                          Relic("q1", 1103), Relic("q2", 1203)};
    EXPECT_EQ(Ids(rules::SlotRelics(relics, RelicType::Time, "")), (Names{"q4", "q2", "q1", "q0"}));
    EXPECT_EQ(Ids(rules::SlotRelics(relics, RelicType::Time, "q2")), (Names{"q4", "q1", "q0"}));
    EXPECT_EQ(Ids(rules::SlotRelics(relics, RelicType::Flower, "")), (Names{"bloom"}));
    EXPECT_TRUE(rules::SlotRelics(relics, RelicType::Cup, "").empty());
}

TEST_F(ChooserRules, FeedListsLeaveOutTheTargetWornRelicsAndSlottedItems) {
    const std::vector<EquipPtr> unworn = {Equip("sword3", 11137), Equip("sword1", 10001),
                                          Equip("held", 10017), Equip("slotted", 10002)};
    const std::vector<RelicPtr> relics = {Relic("relic2", 1203), Relic("worn", 1103), Relic("relic1", 1103),
                                          Relic("relic0", 1003)};
    rules::FeedExclusions out;
    out.heldEquip = "held";
    out.wornRelics = {"worn"};
    out.slotted = {"slotted"};

    // Lowest quality first, as the pieces count it: a relic of quality 1 sorts with equipment
    // of quality 1, after it.
    EXPECT_EQ(Ids(rules::FeedItems(unworn, relics, out)),
              (Names{"relic0", "sword1", "relic1", "relic2", "sword3"}));
    EXPECT_EQ(Ids(rules::FeedEquips(unworn, out)), (Names{"sword1", "sword3"}));
    EXPECT_EQ(Ids(rules::FeedRelics(relics, out)), (Names{"relic0", "relic1", "relic2"}));

    // For the relic panel: its relic is the one left out; every unworn weapon may be fed.
    rules::FeedExclusions forRelic;
    forRelic.heldRelic = "relic1";
    forRelic.wornRelics = {"worn"};
    EXPECT_EQ(Ids(rules::FeedItems(unworn, relics, forRelic)),
              (Names{"relic0", "sword1", "slotted", "held", "relic2", "sword3"}));
    EXPECT_EQ(Ids(rules::FeedRelics(relics, forRelic)), (Names{"relic0", "relic2"}));
}

}  // namespace
}  // namespace game
