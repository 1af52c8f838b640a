/*
 * Checks talents: their values and costs, the saved record, and the reference gold worked out from
 * them. TalentData is reached through its singleton, which belongs to the current GameWorld and
 * reads its record from that world's store. Unlocking, upgrading and improving write the whole
 * record back, while a direct change to an Info stays in memory until the next save. The clock is
 * set by hand, so waiting times can be compared exactly.
 */
#include "profile/items/talent_data.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/clock.h"
#include "profile/items/talent_reference_gold.h"
#include "profile/save/game_data_manager.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

class TalentDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Talents 1 and 10 unlock at level 1 and talent 2 at level 5. Talent 3 has UnlockLv 0,
        // which keeps it from being offered, and a high cost that would stand out in a sum.
        RefTalentEffectList::Instance().Load(R"([
            {"ID": 1, "UnlockLv": 1, "BaseValue": 10, "Upgarde": 2.5, "Cost": 100},
            {"ID": 2, "UnlockLv": 5, "BaseValue": 5, "Upgarde": 2.0, "Cost": 200},
            {"ID": 3, "UnlockLv": 0, "BaseValue": 5, "Upgarde": 2.0, "Cost": 5000},
            {"ID": 10, "UnlockLv": 1, "BaseValue": 1, "Upgarde": 0.25, "Cost": 300}
        ])");
        clock().SetUtcMicros(int64_t{1'800'000'000} * 1'000'000);
    }
    engine::ManualClock& clock() { return static_cast<engine::ManualClock&>(game.World().Clock()); }
    std::string Saved() { return game.Store().GetString(TalentData::kTypeName, ""); }

    test::GameWorld game;
};

TEST_F(TalentDataTest, ValuesGrowByLevelAndQualityInSinglePrecision) {
    const TalentEffectData& row = *RefTalentEffectList::Instance().Get(1);
    const TalentData::Info info{.Id = 1, .Level = 5, .Quality = 3, .ADTime = 0};
    // (10 + 4 × 2.5) × 1.2 × 1.2 = 28.8; the whole-number form cuts this to 28 and does not round
    // it.
    EXPECT_EQ(info.GetValue(row), 28);
    EXPECT_FLOAT_EQ(info.GetValueFloat(row), 28.8f);
    EXPECT_EQ(info.GetValueOnTarget(row, 1, 1), 10);
    EXPECT_FLOAT_EQ(info.GetValueFloatOnTarget(row, 2, 2), 15.0f);
    EXPECT_EQ(info.GetImproveCost(), 120);

    TalentData::Info first{.Id = 1, .Level = 1, .Quality = 1, .ADTime = 0};
    EXPECT_EQ(first.GetUpgradeCost(row), 100);
    first.Level = 150;
    const int late = first.GetUpgradeCost(row);
    first.Level = 101;
    // The cost stops growing at level 101, so level 150 costs the same.
    EXPECT_EQ(late, first.GetUpgradeCost(row));
}

TEST_F(TalentDataTest, UnlockUpgradeAndImproveSaveTheWholeRecord) {
    TalentData& talents = TalentData::Instance();
    EXPECT_EQ(Saved(), "") << "nothing saved before a change";
    talents.Unlock(1);
    EXPECT_EQ(Saved(), R"({"Data":[{"Id":1,"Level":1,"Quality":1,"ADTime":0}],"Level":0})");
    // GetInfo returns the live entry, so this write changes the talent itself; a second unlock
    // that started afresh would put it back to 1.
    talents.GetInfo(1)->Level = 9;
    talents.Unlock(1);
    EXPECT_EQ(talents.GetInfo(1)->Level, 9) << "unlocking again keeps the talent";

    const struct {
        // Reaching level 10 sets ADTime to the present second plus 300, and level 11 clears it.
        // Level 40, checked after the loop, waits 3600.
        int to;
        int64_t wait;
    } steps[] = {{10, 300}, {11, 0}};
    for (const auto& step : steps) {
        talents.Upgrade(1);
        EXPECT_EQ(talents.GetInfo(1)->Level, step.to);
        EXPECT_EQ(talents.GetInfo(1)->ADTime, step.wait ? 1'800'000'000 + step.wait : 0) << step.to;
    }
    talents.GetInfo(1)->Level = 39;
    talents.Upgrade(1);
    EXPECT_EQ(talents.GetInfo(1)->ADTime, 1'800'000'000 + 3600);

    for (int i = 0; i < 4; ++i) talents.Improve(1);
    EXPECT_EQ(talents.GetInfo(1)->Quality, 5);
    const std::string before = Saved();
    // The unsaved 77 works as a marker: had the refused improvement written the record, the saved
    // text would now differ.
    talents.GetInfo(1)->Level = 77;  // not saved by itself
    talents.Improve(1);
    EXPECT_EQ(talents.GetInfo(1)->Quality, 5);
    EXPECT_EQ(Saved(), before) << "improving at quality 5 saves nothing";
}

TEST_F(TalentDataTest, UpgradingALockedTalentIsRefused) {
    TalentData& talents = TalentData::Instance();
    // Unlocking another talent first puts a record in the store, so the test can show that the
    // refused upgrade neither adds an entry nor saves.
    talents.Unlock(2);
    const std::string before = Saved();
    const test::ExpectError expected("not unlocked");
    talents.Upgrade(1);
    EXPECT_EQ(talents.GetInfo(1), nullptr);
    EXPECT_EQ(talents.Data.size(), 1u);
    EXPECT_EQ(Saved(), before);
}

TEST_F(TalentDataTest, TheRecordReadsBackInANewWorldAndSurvivesDamage) {
    // The text goes into the store before the singleton is first used in this world, as that is
    // when the record is read.
    game.Store().SetString(TalentData::kTypeName,
                           R"({"Data":[{"Id":2,"Level":4,"Quality":2,"ADTime":7}],"Level":0})");
    TalentData& talents = TalentData::Instance();
    ASSERT_NE(talents.GetInfo(2), nullptr);
    EXPECT_EQ(talents.GetInfo(2)->Level, 4);
    EXPECT_EQ(talents.GetInfo(2)->ADTime, 7);

    // The second world has its own store and its own TalentData, so nothing of talent 2 carries
    // over.
    test::GameWorld restarted;
    restarted.Store().SetString(TalentData::kTypeName, "{\"Data\":[{");
    const test::ExpectError expected("TalentData");
    EXPECT_TRUE(TalentData::Instance().Data.empty());
    TalentData::Instance().Unlock(1);
    EXPECT_EQ(TalentData::Instance().Data.size(), 1u) << "the damaged record starts afresh";
}

TEST_F(TalentDataTest, ValuesByKindAnswerZeroForLockedAndMisreadTalents) {
    TalentData& talents = TalentData::Instance();
    EXPECT_EQ(talents.GetValue(TalentEffectType::HpMax), 0);
    talents.Unlock(1);
    talents.Unlock(10);
    EXPECT_EQ(talents.GetValue(TalentEffectType::HpMax), 10);
    EXPECT_FLOAT_EQ(talents.GetValueFloat(TalentEffectType::HpMax), 10.0f);
    EXPECT_FLOAT_EQ(talents.GetValueFloat(TalentEffectType::Critical), 1.0f);
    {
        const test::ExpectError expected("应调用GetValueFloat");
        // Critical, talent 10, is a float kind. Asking for it as a whole number is logged and
        // gives 0, although its value is 1.
        EXPECT_EQ(talents.GetValue(TalentEffectType::Critical), 0);
    }
    talents.Demotion(1);
    EXPECT_EQ(talents.GetValue(TalentEffectType::HpMax), 0) << "level 0 counts as locked";
    // Demotion also lowers the record's own Level by one, here from 0 to -1, with no stop at zero.
    EXPECT_EQ(talents.Level, -1);
}

TEST_F(TalentDataTest, TheReferenceGoldUnlocksFirstAndHasAFloor) {
    GameDataManager::CurrentLevel.Set(1);
    // The call has a side effect: it unlocks the talents offered at the current level before
    // adding up. Their sum lies below 1440, so the floor is returned.
    EXPECT_EQ(TalentReferenceGold(), 1440)
        << "two cheap talents: ceil(1.487 × 100) + ceil(1.487 × 300) = 595";
    EXPECT_NE(TalentData::Instance().GetInfo(1), nullptr);
    EXPECT_NE(TalentData::Instance().GetInfo(10), nullptr);
    EXPECT_EQ(TalentData::Instance().GetInfo(2), nullptr) << "below its unlock level";
    EXPECT_EQ(TalentData::Instance().GetInfo(3), nullptr) << "never offered";

    // Talent 3 is unlocked by hand so that its cost would be counted if unlocking alone were
    // enough.
    TalentData::Instance().Unlock(3);
    TalentData::Instance().GetInfo(1)->Level = 100;
    TalentData::Instance().GetInfo(10)->Level = 150;
    GameDataManager::CurrentLevel.Set(5);
    const int cost1 = static_cast<int>(std::ceil(std::pow(1.05f, 99.0f) * 100.0f));
    // The level is 150, but the exponent stays at 100 because the growth has ended. Level 100
    // above gives exponent 99.
    const int cost10 = static_cast<int>(std::ceil(std::pow(1.05f, 100.0f) * 300.0f));
    // Talents already raised count with 1.5 - 1.3 of their cost, and talent 2, newly unlocked at
    // level 5, with 1.487 × 200. Each part is rounded up by itself in single precision, so the
    // order of the operations matters.
    const int expected = static_cast<int>(std::ceil((1.5f - 1.3f) * static_cast<float>(cost1))) +
                         static_cast<int>(std::ceil((1.5f - 1.3f) * static_cast<float>(cost10))) +
                         static_cast<int>(std::ceil(1.487f * 200.0f));
    // Makes sure the floor cannot hide a wrong sum.
    ASSERT_GT(expected, 1440);
    EXPECT_EQ(TalentReferenceGold(), expected) << "the never-offered talent does not count";
}

}  // namespace
}  // namespace game
