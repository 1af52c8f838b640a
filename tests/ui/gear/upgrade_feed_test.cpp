/*
 * Checks the feed arithmetic and slot rules with plain FeedSlot values, with no panel involved.
 * Pieces come from a GearWorld that is built anew for each test, and level tables come from
 * CommonFunction. The tests follow the order of an upgrade: value a piece, preview how far the sum
 * carries a target, pick candidates, fill slots, weed out stale ones and animate the bar. The same
 * figures recur throughout, chiefly the dull relic's steps of 1050, 1103 and 1158.
 */
#include "ui/gear/upgrade/feed_model.h"

#include <gtest/gtest.h>

#include "profile/common/common_inventory.h"
#include "profile/common/common_upgrade.h"
#include "ui/gear/gear_world.h"

namespace game {
namespace {

// A quality-1 weapon: table[1] = 1200, table[2] = 1400, 90 entries.
constexpr int kPlainSword = 10001;

class UpgradeFeedTest : public ::testing::Test {
protected:
    gear_test::GearWorld world;

    // The result points into the caller's vector, so that vector must outlive it and must not be
    // resized while the pointers are in use.
    static std::vector<FeedSlot*> Ptrs(std::vector<FeedSlot>& slots) {
        std::vector<FeedSlot*> out;
        out.reserve(slots.size());
        for (FeedSlot& slot : slots) out.push_back(&slot);
        return out;
    }
};

TEST_F(UpgradeFeedTest, FeedValuesByKindLevelAndQuality) {
    const EquipPtr fresh = world.GiveEquip(kPlainSword, 1);
    // Reaching level 3 has cost table[1] + table[2] = 2600, so this piece returns part of that as
    // well as its loose experience.
    EquipPtr grown = world.GiveEquip(kPlainSword, 3);
    grown->Exp = 100;
    const RelicPtr dull = world.GiveRelic(1001);
    const RelicPtr bright = world.GiveRelic(1401);
    ASSERT_TRUE(fresh && grown && dull && bright);
    EXPECT_EQ(feed::FeedValue(*fresh), 1000);
    EXPECT_EQ(feed::FeedValue(*grown), 3025);  // ceil(0.75 × (100 + 1200 + 1400)) + 1000
    EXPECT_EQ(feed::FeedValue(*dull), 500);
    EXPECT_EQ(feed::FeedValue(*bright), 8000);

    FeedSlot slot;
    feed::Put(slot, grown);
    EXPECT_EQ(slot.upNumInt, 3025);
    feed::Empty(slot);
    EXPECT_FALSE(slot.baseInfo);
    EXPECT_EQ(slot.upNumInt, 0);
}

TEST_F(UpgradeFeedTest, PreviewWalksTheTable) {
    // Fields are table, level and experience. The table is indexed by level: 2000 pays the 1200 at
    // level 1 and leaves 800 towards the 1400 at level 2.
    const FeedTarget sword{CommonFunction::GetEquipUpgradeExp(1), 1, 0};
    const struct {
        const char* name;
        FeedTarget target;
        int add;
        FeedPreview want;
    } cases[] = {
        {"two plain swords", sword, 2000, {1, 800, false}},
        {"short of a level", sword, 1199, {0, 1199, false}},
        {"exactly one level", sword, 1200, {1, 0, false}},
        {"dull relic to the top",
         {CommonFunction::GetRelicUpgradeExp(0), 1, 0},
         1050 + 1103 + 1158,
         {3, 0, true}},
        {"past the top drops the rest", {CommonFunction::GetRelicUpgradeExp(0), 3, 0}, 5000, {1, 0, true}},
    };
    for (const auto& c : cases) {
        const FeedPreview got = feed::Preview(c.target, c.add);
        EXPECT_EQ(got.levels, c.want.levels) << c.name;
        EXPECT_EQ(got.surplus, c.want.surplus) << c.name;
        EXPECT_EQ(got.reachesEnd, c.want.reachesEnd) << c.name;
    }
    // With 90 entries, level 90 is the top and has no further step to pay for.
    EXPECT_FALSE(feed::CanGrow({CommonFunction::GetEquipUpgradeExp(1), 90, 0}));
    EXPECT_FALSE(feed::CanGrow({CommonFunction::GetEquipUpgradeExp(7), 1, 0}));
}

TEST_F(UpgradeFeedTest, CandidatesLeaveOutTheTargetWornAndHeldPieces) {
    const EquipPtr target = world.GiveEquip(10017, 1);
    const EquipPtr plain = world.GiveEquip(kPlainSword, 1);
    const EquipPtr held = world.GiveEquip(kPlainSword, 1);
    const RelicPtr worn = world.GiveRelic(1001);
    const RelicPtr bright = world.GiveRelic(1401);
    const RelicPtr dull = world.GiveRelic(1002);
    std::vector<FeedSlot> slots(2);
    // Slot 0 stays empty, so the search for held pieces has to cope with a slot that has no item.
    feed::Put(slots[1], held);
    const std::vector<ItemPtr> got = feed::Candidates(
        {worn, bright, dull}, [&](const RelicInfo& r) { return r.UniID == worn->UniID; },
        {target, plain, held}, target->UniID, Ptrs(slots));
    // Lowest quality first; the dull relic (0) before the plain sword (1) before the bright relic (4).
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0]->UniID, dull->UniID);
    EXPECT_EQ(got[1]->UniID, plain->UniID);
    EXPECT_EQ(got[2]->UniID, bright->UniID);
}

TEST_F(UpgradeFeedTest, FastPutStopsWhenTheFeedReachesTheTop) {
    // A dull relic at level 1 needs 3311 to its top; two bright relics (8000 each) get there.
    const FeedTarget relic{CommonFunction::GetRelicUpgradeExp(0), 1, 0};
    std::vector<ItemPtr> candidates;
    candidates.reserve(4);
    for (int i = 0; i < 4; ++i) candidates.push_back(world.GiveRelic(1401));
    std::vector<FeedSlot> slots(4);
    feed::Put(slots[0], world.GiveRelic(1001));  // 500, already there
    // The 500 in slot 0 leaves 2811 of the 3311 to find. The first bright relic brings 8000, so
    // filling ends after one placement, reported by its index in the pointer list.
    const std::vector<feed::Placement> placed = feed::FastPut(Ptrs(slots), candidates, relic, 0);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].slot, 1);
    EXPECT_EQ(placed[0].item, candidates[0]);

    // Small feed never reaches the top of a sword's table: every empty slot takes one.
    std::vector<ItemPtr> plain;
    plain.reserve(5);
    for (int i = 0; i < 5; ++i) plain.push_back(world.GiveEquip(kPlainSword, 1));
    std::vector<FeedSlot> empty(4);
    // Four swords give 4000, which pays 1200 and 1400 and stops within level 3. The fifth
    // candidate is left over because there are just four slots.
    EXPECT_EQ(feed::FastPut(Ptrs(empty), plain, {CommonFunction::GetEquipUpgradeExp(1), 1, 0}, 0).size(), 4u);
}

TEST_F(UpgradeFeedTest, StaleSlotsAreTheTargetWornOrGone) {
    const EquipPtr target = world.GiveEquip(kPlainSword, 1);
    const EquipPtr kept = world.GiveEquip(kPlainSword, 1);
    const EquipPtr worn = world.GiveEquip(kPlainSword, 1);
    const EquipPtr gone = world.GiveEquip(kPlainSword, 1);
    const RelicPtr wornRelic = world.GiveRelic(1001);
    const RelicPtr freeRelic = world.GiveRelic(1002);
    CommonFunction::UseEquip("Weapon_1", worn->UniID);
    CommonFunction::RemoveEquip(gone->UniID);
    JsonPtr wornRelics = JsonUtilityPlus::ToObject(R"({"1": ")" + wornRelic->UniID + R"("})");
    GameDataManager::PlayerRelicData.Set(wornRelics->ToString());

    // Six items go into seven slots. The last one remains empty and must not be reported as stale;
    // nor must kept and freeRelic, at 1 and 5.
    std::vector<FeedSlot> slots(7);
    const ItemPtr items[] = {target, kept, worn, gone, wornRelic, freeRelic};
    for (int i = 0; i < 6; ++i) feed::Put(slots[i], items[i]);
    const std::vector<int> stale = feed::StaleSlots(Ptrs(slots), target->UniID, feed::IsFeedable);
    EXPECT_EQ(stale, (std::vector<int>{0, 2, 3, 4}));
}

TEST_F(UpgradeFeedTest, TweenRollsOverLevelsAndStopsAtTheTop) {
    // Exactly two levels of a dull relic: 1050 + 1103.
    feed::FeedTween two({CommonFunction::GetRelicUpgradeExp(0), 1, 0}, 2153);
    // Two levels at no more than a twentieth each take at least 2 × 20 = 40 frames. The final
    // call, which returns false, is not counted.
    int frames = 0;
    while (two.Step()) ++frames;
    EXPECT_EQ(two.Level(), 3);
    EXPECT_EQ(two.Shown(), 0);
    EXPECT_GE(frames, 40);  // at most a twentieth of a step per frame
    EXPECT_FALSE(two.Step());

    // From 100 of 1158, just 1058 fits before level 4. The loop ends only if the tween drops the
    // remainder and reports that it has stopped.
    feed::FeedTween over({CommonFunction::GetRelicUpgradeExp(0), 3, 100}, 50000);
    while (over.Step()) {
    }
    EXPECT_TRUE(over.AtEnd());
    EXPECT_EQ(over.Level(), 4);
    EXPECT_EQ(over.Need(), 0);
}

}  // namespace
}  // namespace game
