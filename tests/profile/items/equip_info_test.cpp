/*
 * Checks owned equipment from saved record to displayed text: reading, costs, levelling, merging,
 * dismantling, sorting and the attribute line. The fixture loads the gear and level tables first,
 * because a piece can only be built from a record whose EquipId has a row. Tests then change the
 * piece in place and compare its fields, its computed values and the deeds it reports through the
 * messenger.
 */
#include "profile/items/equip_info.h"

#include <gtest/gtest.h>

#include "config/gear/ref_equip_level_list.h"
#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/text/ref_language_list.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_upgrade.h"
#include "profile/items/item_fixtures.h"
#include "profile/items/relic_info.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

class EquipInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows differ on purpose: 101 has a low MaxLevel of 5 and a percent key property, 102
        // shares its quality but not its slot, 103 has the top quality and a fixed key property,
        // and 104 lies between them in quality.
        RefEquipList::Instance().Load(R"([
            {"Id": 101, "TypeString": "Weapon", "IconName": "Blade", "Name": "刃", "Name_enUS": "Blade",
             "Quality": 1, "MaxLevel": 5, "UpgradeGD": 5, "UpgradeMat": 7, "KeyName": "AtkPer",
             "KeyNameBase": 10, "KeyNameLevelAdd": 0.5},
            {"Id": 102, "TypeString": "SubWeapon", "Quality": 1, "MaxLevel": 90},
            {"Id": 103, "TypeString": "Armor", "Quality": 5, "MaxLevel": 90, "KeyName": "HpFixed",
             "KeyNameBase": 1000, "KeyNameLevelAdd": 50},
            {"Id": 104, "TypeString": "Ring", "Quality": 3, "MaxLevel": 90}
        ])");
        // CostGD and CostMat are percent surcharges on the row's base cost: level 3 multiplies
        // gold by 1.2 and materials by 1.1.
        RefEquipLevelList::Instance().Load(R"([
            {"Id": 1, "CostGD": 0, "CostMat": 0}, {"Id": 2, "CostGD": 10, "CostMat": 5}, {"Id": 3, "CostGD": 20, "CostMat": 10}
        ])");
    }

    static std::unique_ptr<EquipInfo> Piece(const std::string& record) {
        return EquipInfo::Create(JsonUtilityPlus::ToObject(record));
    }

    test::GameWorld game;
};

TEST_F(EquipInfoTest, ARecordReadsWithItsRowAndDefaults) {
    const auto piece = Piece(R"({"Id":"1700000000000","EquipId":"101","EquipLvl":3})");
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->UniID, "1700000000000");
    EXPECT_EQ(piece->Level, 3);
    EXPECT_EQ(piece->Exp, 0);
    EXPECT_EQ(piece->ImproveLvl, 1);
    EXPECT_EQ(piece->ItemIcon, "Blade");
    EXPECT_EQ(piece->ItemName, "刃");
    EXPECT_EQ(piece->ItemID(), 101);
    EXPECT_EQ(piece->ItemType, BaseItemType::Weapon);
    // Level 3 is two steps above the base: 10 + 2 × 0.5 = 11 percent, returned as the fraction
    // 0.11.
    EXPECT_FLOAT_EQ(piece->AttackPer(), 0.11f);
    EXPECT_EQ(piece->Hp(), 0);

    const auto armour = Piece(R"({"Id":"2","EquipId":"103","EquipLvl":2,"Effect":"7|8","Value":{"a":1}})");
    // 1000 plus one step of 50 is 1050; a hundredth of that is 10.5, which is reported as 11.
    EXPECT_EQ(armour->Hp(), 11);
    EXPECT_EQ(armour->Effects, (std::vector<int>{7, 8}));
    ASSERT_TRUE(armour->Value);
    EXPECT_EQ(armour->Value->Get("a")->GetInt(), 1);
}

TEST_F(EquipInfoTest, ARecordWithoutItsRowIsNotModelled) {
    // An unknown or absent EquipId gives null without an announced error, unlike the damaged
    // records of the next test.
    EXPECT_FALSE(Piece(R"({"Id":"9","EquipId":"555","EquipLvl":1})"));
    EXPECT_FALSE(Piece(R"({"Id":"9","EquipLvl":1})"));
}

TEST_F(EquipInfoTest, ADamagedRecordIsLoggedWithItsKeyAndTextAndLeftOut) {
    const char* records[] = {
        R"({"Id":"9","EquipId":"abc","EquipLvl":1})",
        R"({"Id":"9","EquipId":"101","EquipLvl":"high"})",
        R"({"Id":"9","EquipId":"101","EquipImproveLvl":"x"})",
        R"({"Id":"9","EquipId":"101","Effect":"7|y"})",
    };
    for (const char* record : records) {
        // The guard has to exist before the record is read, and a new one in each pass ties every
        // log text to its own record.
        const test::ExpectError logged(std::string(R"("GameDataPlayerEquipData" is damaged, left out: )") +
                                       record);
        EXPECT_FALSE(Piece(record)) << record;
    }
}

TEST_F(EquipInfoTest, CostsGrowWithTheLevelSurcharge) {
    const auto piece = Piece(R"({"Id":"1","EquipId":"101","EquipLvl":3})");
    EXPECT_EQ(piece->CostGD(), 6);      // floor(1.2 × 5)
    EXPECT_EQ(piece->UpgradeMat(), 7);  // floor(1.1 × 7) = 7
    piece->Level = 2;
    // Level is a plain field that callers may write, so the cost must look at it again on each
    // call: 1.1 × 5 = 5.5, floored to 5.
    EXPECT_EQ(piece->CostGD(), 5) << "the cached level row follows the level";
}

TEST_F(EquipInfoTest, FeedingExperienceWalksTheQualityTable) {
    // The recorder listens only while it lives, so it is set up before the first upgrade.
    test::DeedRecorder recorder;
    auto piece = Piece(R"({"Id":"1","EquipId":"101","EquipLvl":1,"EquipExp":1300})");
    piece->Upgrade(0);
    // The step from level 1 costs 1200 here, since 1300 leaves 100. Adding 0 is enough to make the
    // piece spend what it already holds.
    EXPECT_EQ(piece->Level, 2) << "experience already covering the step gains it";
    EXPECT_EQ(piece->Exp, 100);
    ASSERT_EQ(recorder.deeds.size(), 1u);
    EXPECT_EQ(recorder.deeds[0].type, MgrSeasonPass::TaskType::EquipUpgrade);
    EXPECT_EQ(recorder.deeds[0].condition, "");

    piece->Upgrade(50);
    EXPECT_EQ(piece->Level, 2) << "no level, still an event";
    EXPECT_EQ(piece->Exp, 150);
    EXPECT_EQ(recorder.deeds.size(), 2u);

    piece->Upgrade(piece->GetExpToMax());
    // Feeding follows the quality table up to level 90 and passes the row's MaxLevel of 5, which
    // limits only the bought levels tested below.
    EXPECT_EQ(piece->Level, 90);
    EXPECT_EQ(piece->Exp, 0);
    EXPECT_EQ(piece->GetExpToMax(), 0);
    piece->Upgrade(1000);
    EXPECT_EQ(piece->Level, 90);
    // A call reports one deed however many levels it gains: the jump from 2 to 90 added one. At
    // the end of the table a call adds neither experience nor a deed.
    EXPECT_EQ(recorder.deeds.size(), 3u) << "at the table's end nothing happens";
}

TEST_F(EquipInfoTest, BuyingALevelStopsAtTheRowCapButStillCounts) {
    test::DeedRecorder recorder;
    auto piece = Piece(R"({"Id":"1","EquipId":"101","EquipLvl":5,"EquipExp":40})");
    EXPECT_TRUE(piece->IsMaxLevel());
    // At the row cap the level stays, but the 40 stored experience is cleared and the deed is
    // still sent.
    piece->NewUpgrade();
    EXPECT_EQ(piece->Level, 5);
    EXPECT_EQ(piece->Exp, 0);
    EXPECT_EQ(recorder.deeds.size(), 1u);
}

TEST_F(EquipInfoTest, ImproveStaysWithinOneToFive) {
    auto piece = Piece(R"({"Id":"1","EquipId":"101","EquipLvl":1,"EquipImproveLvl":3})");
    // 3 + 10 is held at 5, and 5 - 10 is then held at 1, so callers may pass a change that
    // overshoots.
    piece->Improve(10);
    EXPECT_EQ(piece->ImproveLvl, 5);
    piece->Improve(-10);
    EXPECT_EQ(piece->ImproveLvl, 1);
}

TEST_F(EquipInfoTest, MergingNeedsTheSameRowBelowQualityFive) {
    const auto a = Piece(R"({"Id":"1","EquipId":"101","EquipLvl":1})");
    const auto b = Piece(R"({"Id":"2","EquipId":"101","EquipLvl":4})");
    const auto c = Piece(R"({"Id":"3","EquipId":"102","EquipLvl":1})");
    const auto top = Piece(R"({"Id":"4","EquipId":"103","EquipLvl":1})");
    const auto topTwin = Piece(R"({"Id":"5","EquipId":"103","EquipLvl":1})");
    // Levels 1 and 4 may merge, as the level plays no part. The pair of row 103 shares a row too
    // but fails on its quality of 5.
    EXPECT_TRUE(a->CanCombine(*b));
    EXPECT_FALSE(a->CanCombine(*c));
    EXPECT_FALSE(top->CanCombine(*topTwin));

    // The relic gets the same id, 101, as the weapon row, so only the kind of item can tell them
    // apart. Its property row 201 has to be loaded as well, or the relic could not be built.
    RefRelicList::Instance().Load(R"([{"Id": 101, "Quality": 1, "Type": 1, "FirstPropertyRange": "201"}])");
    RefRelicRandomPropertyList::Instance().Load(
        R"([{"Id": 201, "RandomType": "float", "Quality_Main": "1|2"}])");
    const auto relic = RelicInfo::Create(*RefRelicList::Instance().Get(101));
    ASSERT_TRUE(relic);
    EXPECT_FALSE(a->CanCombine(*relic)) << "a relic of the same row id is still a relic";
    EXPECT_FALSE(relic->CanCombine(*a));
}

TEST_F(EquipInfoTest, DismantlingHalvesWhatTheLevelsCostHalvesToEven) {
    const struct {
        int gold, mat;
        int wantGold, wantMat;
    } cases[] = {{5, 7, 2, 4}, {6, 9, 3, 4}, {3, 1, 2, 0}};
    for (const auto& c : cases) {
        RefEquipList::Instance().Load(
            R"([{"Id": 101, "TypeString": "Weapon", "Quality": 1, "MaxLevel": 9, "UpgradeGD": )" +
            std::to_string(c.gold) + R"(, "UpgradeMat": )" + std::to_string(c.mat) + "}]");
        // The piece is read after the table is replaced, so that it works with the costs of this
        // case.
        auto piece = Piece(R"({"Id":"1","EquipId":"101","EquipLvl":1})");
        int gold = 0, mat = 0;
        piece->GetResolveMatsNum(gold, mat, true);
        EXPECT_EQ(gold, c.wantGold) << c.gold;
        EXPECT_EQ(mat, c.wantMat) << c.mat;
    }
    // Levels 1 and 2 paid: 5 + floor(1.1 × 5) = 10 gold; 7 + floor(1.05 × 7) = 14 materials.
    RefEquipList::Instance().Load(
        R"([{"Id": 101, "TypeString": "Weapon", "Quality": 1, "MaxLevel": 9, "UpgradeGD": 5, "UpgradeMat": 7}])");
    auto grown = Piece(R"({"Id":"1","EquipId":"101","EquipLvl":3})");
    int gold = 0, mat = 0;
    // With false the sum over the paid levels comes back whole, 10 and 14, while true above gave
    // half the base cost of a level 1 piece.
    grown->GetResolveMatsNum(gold, mat, false);
    EXPECT_EQ(gold, 10);
    EXPECT_EQ(mat, 14);
}

TEST_F(EquipInfoTest, TheListOrderGoesBySlotQualityLevelAndId) {
    const auto weapon = Piece(R"({"Id":"1","EquipId":"101","EquipLvl":1})");
    const auto sub = Piece(R"({"Id":"2","EquipId":"102","EquipLvl":4})");
    const auto armour = Piece(R"({"Id":"3","EquipId":"103","EquipLvl":1})");
    const auto ring = Piece(R"({"Id":"4","EquipId":"104","EquipLvl":1})");
    // A negative result puts the left piece first. Sort 2 looks at the slot before the quality;
    // the same pair under sort 1 is decided by quality, 5 before 3.
    EXPECT_LT(armour->CompareTo(*ring, 2), 0) << "slot 2 before slot 3";
    EXPECT_GT(ring->CompareTo(*armour, 2), 0);
    EXPECT_GT(ring->CompareTo(*armour, 1), 0) << "other sorts: higher quality first";
    EXPECT_LT(sub->CompareTo(*weapon, 2), 0) << "both hold \"Weapon\": by level, higher first";
    const auto twin = Piece(R"({"Id":"5","EquipId":"102","EquipLvl":1})");
    // The twin is read at level 1 to make quality and level equal, which leaves the row id, 101
    // before 102, to decide.
    EXPECT_LT(weapon->CompareTo(*twin, 2), 0) << "same quality and level: lower id first";
}

TEST_F(EquipInfoTest, TheAttributeLineShowsTheNextLevelsGain) {
    game.Write("RefData/Language.json",
               R"([{"ItemId": 2264, "Name": "攻击 +{0}%", "English": "Attack +{0}%"}])");
    RefLanguageList::Instance().Init();
    auto piece = Piece(R"({"Id":"1","EquipId":"101","EquipLvl":3})");
    // 10 + 2 × 0.5 = 11.00, and the arrow shows the 0.50 that level 4 would add. At level 5, the
    // row's MaxLevel, the bracket disappears because no gain is left.
    EXPECT_EQ(piece->GetAttrStr(), "攻击 +11.00%(<color=#35FFABFF>↑+0.50%</color>) \n");
    piece->Level = 5;
    EXPECT_EQ(piece->GetAttrStr(), "攻击 +12.00% \n");
    const auto armour = Piece(R"({"Id":"2","EquipId":"103","EquipLvl":1})");
    EXPECT_EQ(armour->GetAttrStr(), "") << "a fixed key property has no line";
}

}  // namespace
}  // namespace game
