/*
 * Pins down the plain value behaviour of a fighter's record and of its state counters, with no
 * game world set up. Every test builds its own object, so none depends on what another left
 * behind. The record tests cover the defaults, the passive counts that one getter clears and
 * another only reads, and the text form; the counter tests cover the reset and the floor at zero.
 */
#include <gtest/gtest.h>

#include "fight/fighter/player_private_data.h"
#include "fight/fighter/player_state.h"

namespace game {
namespace {

TEST(PlayerPrivateData, AFreshRecordHoldsTheDefaults) {
    const PlayerPrivateData record;
    EXPECT_EQ(record.MoveSpeed, 3.0f);
    EXPECT_EQ(record.Level, 1);
    EXPECT_EQ(record.NickName, "");
    EXPECT_TRUE(record.PassiveSkillList.empty());
    EXPECT_EQ(record.ScoreArray, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(record.ToJson(), nullptr);
}

TEST(PlayerPrivateData, EquipmentPassivesCountUpAndAreForgottenWhenRead) {
    PlayerPrivateData record;
    EXPECT_EQ(record.GetEquipPassiveSkill("100001"), 0);
    record.AddEquipPassiveSkill("100001");
    record.AddEquipPassiveSkill("100001");
    // Looking does not use them up.
    EXPECT_EQ(record.EquipPassiveSkillCount("100001"), 2);
    EXPECT_EQ(record.GetEquipPassiveSkill("100001"), 2);
    EXPECT_EQ(record.EquipPassiveSkillCount("100001"), 0);
    EXPECT_EQ(record.GetEquipPassiveSkill("100001"), 0);
}

TEST(PlayerPrivateData, TextShowsNameAndScores) {
    PlayerPrivateData record;
    record.NickName = "Ada";
    record.ScoreArray = {3, 1, 2};
    EXPECT_EQ(record.ToString(), "Ada\t\t击杀:3\t死亡:1\t助攻:2");
}

TEST(PlayerStateCounters, RefreshToNormalLeavesOnlyTheFirstCounter) {
    PlayerStateCounters counters;
    // Seeds one named state and two raw indices, so a reset that skipped part of the table leaves
    // a non-zero entry, which the loop below reports with its index.
    counters[PlayerState::Stun] = 3;
    counters[39] = 1;
    counters[59] = 2;
    counters.RefreshTo(PlayerState::Normal);
    for (int i = 0; i < kPlayerStateCount; ++i) EXPECT_EQ(counters[i], i == 0 ? 1 : 0) << i;
}

TEST(PlayerStateCounters, LoweringNeverGoesBelowZero) {
    PlayerStateCounters counters;
    counters.Lower(PlayerState::Freeze);
    EXPECT_EQ(counters[PlayerState::Freeze], 0);
    counters.Raise(PlayerState::Freeze);
    EXPECT_TRUE(counters.IsOn(PlayerState::Freeze));
    // One raise and two lowers: the second lower starts from 0 and has to stay there. At -1, a
    // later raise would only reach 0 and leave the state off.
    counters.Lower(PlayerState::Freeze);
    counters.Lower(PlayerState::Freeze);
    EXPECT_FALSE(counters.IsOn(PlayerState::Freeze));
    EXPECT_EQ(counters[PlayerState::Freeze], 0);
}

}  // namespace
}  // namespace game
