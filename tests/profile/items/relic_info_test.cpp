/*
 * Checks owned relics and the PropertyEntity values they carry. A relic is built either from a
 * table row, which draws its main property, or from a saved record, which may have that property
 * replaced according to the relic's type. The main value is not stored but worked out from quality
 * and level, so the fixture's lists decide most expected numbers. Later tests cover levelling,
 * costs, merging and the adding of properties.
 */
#include "profile/items/relic_info.h"

#include <gtest/gtest.h>

#include "config/gear/ref_equip_list.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/items/equip_info.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

class RelicInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Row 1006 points at property 999, which the property table lacks, to give the tests a
        // relic that cannot be built.
        RefRelicList::Instance().Load(R"([
            {"Id": 1001, "Name": "花", "Name_enUS": "Bloom", "Quality": 0, "GroupID": 1, "Type": 1, "Icon": "RelicBloom", "FirstPropertyRange": "101"},
            {"Id": 1003, "Quality": 3, "GroupID": 2, "Type": 3, "FirstPropertyRange": "101"},
            {"Id": 1005, "Quality": 4, "GroupID": 2, "Type": 5, "FirstPropertyRange": "401|402"},
            {"Id": 1006, "Quality": 2, "GroupID": 2, "Type": 5, "FirstPropertyRange": "999"}
        ])");
        // The lists are indexed by quality from 0 to 4: Quality_Main holds the level 1 value and
        // Quality_Main_Add what each further level adds.
        RefRelicRandomPropertyList::Instance().Load(R"([
            {"Id": 101, "Name": "攻击+{0}%", "RandomType": "float", "Quality_Main": "3|4|5|6|8", "Quality_Main_Add": "0.5|0.6|0.8|1|1.2"},
            {"Id": 201, "Name": "生命+{0}%", "RandomType": "float", "Quality_Main": "1.5|4|5|6|8", "Quality_Main_Add": "0.2|0.8|1|1.2|1.5"},
            {"Id": 301, "Name": "防御+{0}%", "RandomType": "float", "Quality_Main": "3|4|5|6|8", "Quality_Main_Add": "0.5|0.6|0.8|1|1.2"},
            {"Id": 401, "Name": "暴击+{0}", "RandomType": "int", "Quality_Main": "1|2|3|4|10", "Quality_Main_Add": "0|0|0|0|3"},
            {"Id": 402, "Name": "暴伤+{0}", "RandomType": "int", "Quality_Main": "1|2|3|4|10", "Quality_Main_Add": "0|0|0|0|3"}
        ])");
    }
    test::GameWorld game;
};

TEST_F(RelicInfoTest, ANewRelicStartsAtLevelOneWithADrawnMainProperty) {
    const auto relic = RelicInfo::Create(*RefRelicList::Instance().Get(1005));
    ASSERT_TRUE(relic);
    EXPECT_EQ(relic->Level, 1);
    EXPECT_EQ(relic->Exp, 0);
    EXPECT_EQ(relic->Quality, 4);
    EXPECT_EQ(relic->GroupId, 2);
    // Either draw is right. Both rows hold 10 at quality 4, so the value checked next does not
    // depend on the draw.
    EXPECT_TRUE(relic->FirstPropertyID == 401 || relic->FirstPropertyID == 402);
    EXPECT_EQ(relic->FirstPropertyValue, "10");
    EXPECT_EQ(relic->ItemType, BaseItemType::Relic);
    EXPECT_NE(relic->UniID.find('_'), std::string::npos);
    const auto second = RelicInfo::Create(*RefRelicList::Instance().Get(1005));
    EXPECT_NE(relic->UniID, second->UniID) << "the running counter tells apart relics of one millisecond";
}

TEST_F(RelicInfoTest, ReadingForcesTheMainPropertyByTypeAndDropsSubProperties) {
    const auto relic = RelicInfo::Create(JsonUtilityPlus::ToObject(
        R"({"UniID":"17_0","RelicID":1003,"Level":2,"Exp":5,"FirstPropertyID":999,"GroupId":2,)"
        R"("propertyEntities":{"101":{"ID":101,"Value":"1.5"}}})"));
    ASSERT_TRUE(relic);
    // A relic of type 3 gets property 301 whatever its record says, so the stored 999 does no harm
    // here. Type 5 has no such replacement.
    EXPECT_EQ(relic->FirstPropertyID, 301);
    EXPECT_EQ(relic->FirstPropertyValue, "6") << "restarts from the row's level-1 value of quality 3";
    EXPECT_TRUE(relic->propertyEntities.empty());
    // The saved text holds neither the main value nor the quality; reading has to restore both
    // from the row.
    EXPECT_EQ(
        JsonUtilityPlus::ToString(relic->ToJsonValue()),
        R"({"UniID":"17_0","RelicID":1003,"Level":2,"Exp":5,"FirstPropertyID":301,"GroupId":2,"propertyEntities":{}})");
    // Level 2 is one step above the start: 6 + 1 = 7, shown with one decimal because the property
    // is a float.
    EXPECT_EQ(relic->GetMainPropertyDes(), "防御+7.0%");
}

TEST_F(RelicInfoTest, ARecordThatCannotBeModelledIsLeftOut) {
    EXPECT_FALSE(RelicInfo::Create(JsonUtilityPlus::ToObject(R"({"UniID":"1_0","RelicID":4242,"Level":1})")));
    EXPECT_FALSE(RelicInfo::Create(
        JsonUtilityPlus::ToObject(R"({"UniID":"1_0","RelicID":1006,"FirstPropertyID":999})")))
        << "type 5 keeps its stored property, which has no row";
    // Building from the row fails the same way: the only property it could draw has no row, so the
    // caller gets null and must check for it.
    EXPECT_FALSE(RelicInfo::Create(*RefRelicList::Instance().Get(1006)));
}

TEST_F(RelicInfoTest, ADamagedRecordIsLoggedWithItsKeyAndTextAndLeftOut) {
    const char* records[] = {
        R"({"UniID":"1_0","RelicID":"x","Level":1})",
        R"({"UniID":"1_0","RelicID":1001,"Level":"high"})",
        R"({"UniID":"1_0","RelicID":1001,"Exp":[1]})",
    };
    // Each damaged field gets its own guard, created before the read, so a record that failed
    // silently would be noticed.
    for (const char* record : records) {
        const test::ExpectError logged(std::string(R"("PrefKey_PlayerRelicBagData" is damaged, left out: )") +
                                       record);
        EXPECT_FALSE(RelicInfo::Create(JsonUtilityPlus::ToObject(record))) << record;
    }
}

TEST_F(RelicInfoTest, TheMainValueGrowsWithTheLevel) {
    auto flower = RelicInfo::Create(JsonUtilityPlus::ToObject(R"({"UniID":"a","RelicID":1001,"Level":4})"));
    // Type 1 becomes property 201, although the row's own range names 101. At quality 0 and level
    // 4 it is worth 1.5 + 3 × 0.2 = 2.1.
    EXPECT_EQ(flower->FirstPropertyID, 201);
    EXPECT_EQ(flower->GetMainPropertyValue(), "2.1");
    auto crown = RelicInfo::Create(
        JsonUtilityPlus::ToObject(R"({"UniID":"b","RelicID":1005,"Level":5,"FirstPropertyID":401})"));
    // 10 + 4 × 3 = 22, written without decimals because property 401 is an int.
    EXPECT_EQ(crown->GetMainPropertyValue(), "22");
    const PropertyEntity main = crown->mainPropertyEntity();
    EXPECT_EQ(main.ID, 401);
    EXPECT_EQ(main.ToString(), "暴击+22");
}

TEST_F(RelicInfoTest, LevelsStopAtTheQualityTable) {
    auto relic = RelicInfo::Create(JsonUtilityPlus::ToObject(R"({"UniID":"a","RelicID":1001,"Level":3})"));
    EXPECT_FALSE(relic->IsMaxLevel());
    // The result does not say whether a level was gained but whether the level now held is a
    // multiple of 4. That is why the second call, stopped at the cap, also returns true.
    EXPECT_TRUE(relic->NewUpgrade()) << "level 4 is a multiple of 4";
    EXPECT_EQ(relic->Level, 4);
    EXPECT_TRUE(relic->IsMaxLevel());
    EXPECT_TRUE(relic->NewUpgrade()) << "the cap holds at 4";
    EXPECT_EQ(relic->Level, 4);

    auto best = RelicInfo::Create(
        JsonUtilityPlus::ToObject(R"({"UniID":"b","RelicID":1005,"Level":7,"FirstPropertyID":401})"));
    // Quality 4 goes on past level 4: 7 becomes 8, a multiple of 4, while 5 becomes 6 and returns
    // false.
    EXPECT_TRUE(best->NewUpgrade());
    best->Level = 5;
    EXPECT_FALSE(best->NewUpgrade());

    auto fed =
        RelicInfo::Create(JsonUtilityPlus::ToObject(R"({"UniID":"c","RelicID":1001,"Level":1,"Exp":0})"));
    fed->Upgrade(2200);
    // The two steps from level 1 to 3 take 2153 together, since 2200 leaves 47.
    EXPECT_EQ(fed->Level, 3);
    EXPECT_EQ(fed->Exp, 47);
    fed->Upgrade(5000);
    EXPECT_EQ(fed->Level, 4);
    // Experience beyond the last level is dropped, not kept: 47 + 5000 ends as 0 at level 4.
    EXPECT_EQ(fed->Exp, 0);
}

TEST_F(RelicInfoTest, CostsAndMergingGoByQuality) {
    auto low = RelicInfo::Create(JsonUtilityPlus::ToObject(R"({"UniID":"a","RelicID":1001,"Level":1})"));
    EXPECT_EQ(low->UpgradeMat(), 20);
    EXPECT_EQ(low->CostGD(), 100);
    EXPECT_EQ(low->MaterialId(), 3002);
    int gold = 0, mat = 0;
    low->GetResolveMatsNum(gold, mat, true);
    // With true a level 1 relic returns half its next cost: 50 of 100 gold and 10 of 20 materials.
    EXPECT_EQ(gold, 50);
    EXPECT_EQ(mat, 10);

    const auto three =
        RelicInfo::Create(JsonUtilityPlus::ToObject(R"({"UniID":"b","RelicID":1003,"Level":1})"));
    const auto threeTwin =
        RelicInfo::Create(JsonUtilityPlus::ToObject(R"({"UniID":"c","RelicID":1003,"Level":2})"));
    const auto four =
        RelicInfo::Create(JsonUtilityPlus::ToObject(R"({"UniID":"d","RelicID":1005,"FirstPropertyID":401})"));
    const auto fourTwin =
        RelicInfo::Create(JsonUtilityPlus::ToObject(R"({"UniID":"e","RelicID":1005,"FirstPropertyID":401})"));
    // Merging needs the same row and a quality below 4, the top one for relics; levels 1 and 2 may
    // differ. The two relics of quality 4 share a row and are still refused.
    EXPECT_TRUE(three->CanCombine(*threeTwin));
    EXPECT_FALSE(three->CanCombine(*low));
    EXPECT_FALSE(four->CanCombine(*fourTwin));
    EXPECT_EQ(three->CostGD(), 250);
}

TEST_F(RelicInfoTest, PropertiesOfOneIdAddUp) {
    const PropertyEntity five(401, "5"), seven(401, "7"), floatOne(401, "1.5");
    const auto sum = five + seven;
    ASSERT_TRUE(sum);
    EXPECT_EQ(sum->Value, "12");
    PropertyEntity mixed = floatOne;
    // Only the number type is changed, the id stays 401. This separates the quiet answer "0" from
    // the logged refusal of different ids below.
    mixed.randomType = "float";
    EXPECT_EQ((five + mixed)->Value, "0") << "different number types do not add";
    const PropertyEntity a(101, "1.5"), b(101, "2.25");
    // 1.5 + 2.25 = 3.75 is kept with one decimal, giving 3.8.
    EXPECT_EQ((a + b)->Value, "3.8");
    {
        const test::ExpectError expected("不同类型词条不可相加");
        // Properties 401 and 101 differ in id, so there is no result at all. An unreadable value
        // of the same id, next, is logged too but gives an entity holding "0".
        EXPECT_FALSE(five + a);
    }
    {
        const test::ExpectError expected("随机属性运算出错");
        EXPECT_EQ((five + PropertyEntity(401, "x"))->Value, "0");
    }
    EXPECT_EQ(JsonUtilityPlus::ToString(a.ToJsonValue()), R"({"ID":101,"Value":"1.5"})");
}

}  // namespace
}  // namespace game
