/*
 * Runs buffs on one live fighter and checks their whole life: interval ticks, renewal and
 * stacking, the state counters that timer buffs hold, and what is left behind when a buff or its
 * fighter goes. Most tests add an entry through the factory, advance the arena and read the
 * outcome from the buff, from the fighter's counters or from the collision setting. Buffs follow
 * world time, so nothing expires until the world is stepped. The time scale and the collision
 * setting belong to the current engine world, not to the fighter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "buff_support.h"
#include "engine/physics/physics_world.h"
#include "fight/buff/buff_just_timer.h"
#include "foundation/core/layer_manager.h"
#include "support/log_guard.h"

namespace game {
namespace {

using namespace buff_test;
using T = SkillEffectType;
using S = PlayerState;

// Built and initialised by hand instead of through the factory, so a test can hold the concrete
// type and read its count.
class Ticks : public BuffBase {
public:
    int count = 0;
    void IntervalTrigger() override { ++count; }
};

class BuffBaseTest : public OneFighter {
protected:
    bool FightersCollide() {
        // The same layer stands on both sides because the fighters share it; ignoring that one
        // pair is how a jump lets them pass through each other.
        const int layer = LayerManager::LAYER_PLAYER_MONSTER;
        return !engine::World::Current().Get<engine::PhysicsWorld>().GetIgnoreLayerCollision(layer, layer);
    }
};

TEST_F(BuffBaseTest, IntervalTicksCarryTheSurplusOver) {
    auto buff = std::make_shared<Ticks>();
    buff->Init(fighter, "t", Make({.time = -1, .interval = 0.5f}));
    buffs.AddBuff(buff);
    // Frames of 0.2 s: ticks after the 3rd, 5th and 8th.
    engine::World::Current().SetTimeScale(0.2f / engine::kStepSeconds);
    std::vector<int> tickedAfter;
    // With an interval of 0.5 the elapsed time reads 0.2, 0.4, 0.6: a tick after frame 3, and 0.1
    // stays over. Frames 4 and 5 bring it to 0.5 for the second tick, and three more frames reach
    // 0.6 at frame 8. Dropping the surplus at each tick would give 3 and 6 instead.
    for (int frame = 1; frame <= 8; ++frame) {
        const int before = buff->count;
        // The fighter's frame ticks its buffs.
        engine::World::Current().Step();
        if (buff->count != before) tickedAfter.push_back(frame);
    }
    EXPECT_EQ(tickedAfter, (std::vector<int>{3, 5, 8}));
}

TEST_F(BuffBaseTest, ReApplyingRenewsTheEndAndStacksUpToTheLimit) {
    struct Case {
        int superpositionMax;
        int applications;
        int count;
        // Five applications against a limit of 3 stop at three stacks, worth 3 * 10 = 30. Limits
        // of 1 and 0 both leave a single stack at its plain value.
        float value;
    } cases[] = {{3, 5, 3, 30}, {1, 3, 1, 10}, {0, 3, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.superpositionMax);
        // The cases reuse one id, so a buff left from the case before would be stacked on instead
        // of starting afresh.
        buffs.RemoveAllBuff(true);
        BuffPtr first;
        for (int i = 0; i < c.applications; ++i) {
            BuffPtr made =
                Add(fighter, "lava_59",
                    {.type = T::LavaDamage, .value = 10, .time = 2, .superpositionMax = c.superpositionMax});
            // Later applications feed the buff already in the list, so the first one made is the
            // one that holds the count and the value.
            if (!first) first = made;
        }
        EXPECT_EQ(first->CurSuperpositionCount(), c.count);
        EXPECT_FLOAT_EQ(first->BuffValue(), c.value);
    }
    // effectTime 2, re-applied after 1.5 s: it ends 3.5 s after its start.
    buffs.RemoveAllBuff(true);
    BuffPtr lava = Add(fighter, "lava_59", {.type = T::LavaDamage, .time = 2});
    arena.Step(1.5f);
    Add(fighter, "lava_59", {.type = T::LavaDamage, .time = 2});
    // That is 3.4 s after the start: past the original end at 2 s, just short of the renewed end
    // at 3.5 s. The next 0.2 s crosses it.
    arena.Step(1.9f);
    EXPECT_FALSE(lava->IsOver());
    arena.Step(0.2f);
    EXPECT_TRUE(lava->IsOver());
    EXPECT_TRUE(buffs.List().empty());
}

TEST_F(BuffBaseTest, PausedTimeStandsStill) {
    auto ticks = std::make_shared<Ticks>();
    ticks->Init(fighter, "t", Make({.time = 1, .interval = 0.25f}));
    buffs.AddBuff(ticks);
    arena.Step(0.3f);
    EXPECT_EQ(ticks->count, 1);
    engine::World::Current().SetTimeScale(0);
    // Five seconds would be enough for twenty ticks and for the end of a 1 s buff; at a time scale
    // of 0 neither may happen. Once the scale is back, 0.3 s + 0.8 s = 1.1 s passes the end.
    arena.Step(5.0f);
    EXPECT_EQ(ticks->count, 1);
    EXPECT_FALSE(ticks->IsOver());
    engine::World::Current().SetTimeScale(1);
    arena.Step(0.8f);
    EXPECT_TRUE(ticks->IsOver());
}

TEST_F(BuffBaseTest, TimerBuffsKeepTheirCounterWhileTheyRun) {
    struct Case {
        T type;
        S counter;
    } cases[] = {
        {T::Invincible, S::Invincible},
        {T::Invisible, S::Invisible},
        {T::Reflect, S::Reflect},
        {T::SuperReflect, S::SuperReflect},
        {T::Silent, S::Silent},
        {T::Jump, S::Jump},
        {T::STOP, S::STOP},
        {T::Athanasy, S::Athanasy},
        {T::ImmuneDeBuff, S::ImmuneDeBuff},
        {T::Vacuum, S::Vacuum},
        {T::Shield, S::Shield},
        {T::Honor, S::Honor},
        {T::HideSkin, S::HideSkin},
        {T::FastKill, S::FastKill},
        {T::ImmuneLimitMoveBuff, S::ImmuneLimitMoveBuff},
        {T::ImmuneLimitMoveBuffWithOutChicken, S::ImmuneLimitMoveBuffWithOutChicken},
        {T::AddRoleExp, S::AddRoleExp},
        {T::AddDropRate, S::AddDropRate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        BuffPtr buff = Add(fighter, "k_" + TypeNumber(c.type), {.type = c.type, .time = 1, .forceAdd = true});
        // A refused buff is null and dynamic_cast of null gives null, so this one check catches
        // both a refusal and a wrong class before buff is dereferenced below.
        ASSERT_TRUE(dynamic_cast<BuffJustTimer*>(buff.get()));
        EXPECT_EQ(fighter.playerStateNum()[c.counter], 1);
        arena.Step(1.1f);
        EXPECT_TRUE(buff->IsOver());
        EXPECT_EQ(fighter.playerStateNum()[c.counter], 0);
    }
    // Markers keep no counter.
    const auto before = fighter.playerStateNum().All();
    Add(fighter, "m_76", {.type = T::IgnoreCheckDis, .time = 1});
    // The whole set of counters is compared, so a marker that raised any of them would show.
    EXPECT_EQ(fighter.playerStateNum().All(), before);
    EXPECT_TRUE(buffs.HaveBuff(T::IgnoreCheckDis));
}

TEST_F(BuffBaseTest, CountersAddUpAndNeverGoBelowZero) {
    // Two ids make two separate buffs of one type, and each adds one to the counter. Under a
    // shared id the second would merge into the first.
    BuffPtr a = Add(fighter, "a_5", {.type = T::Invincible, .time = 5});
    Add(fighter, "b_5", {.type = T::Invincible, .time = 5});
    EXPECT_EQ(fighter.playerStateNum()[S::Invincible], 2);
    a->Finish();
    EXPECT_EQ(fighter.playerStateNum()[S::Invincible], 1);
    // The death's reset zeroed the counters; the buffs that outlive it must not leave -1.
    for (T type : {T::FastKill, T::AddRoleExp, T::AddDropRate, T::Invisible}) {
        SCOPED_TRACE(static_cast<int>(type));
        BuffPtr buff = Add(fighter, "z_" + TypeNumber(type), {.type = type, .time = -1});
        // The reset clears the counter while the buff stays listed, so the Finish that follows
        // finds it already at 0 and has to leave it there.
        fighter.RefreshPlayerStateTo(S::Normal);
        buff->Finish();
        EXPECT_EQ(fighter.playerStateNum().All()[0], 1);
        EXPECT_GE(
            *std::min_element(fighter.playerStateNum().All().begin(), fighter.playerStateNum().All().end()),
            0);
        // The next buff of its kind switches the counter on again.
        BuffPtr next = Add(fighter, "n_" + TypeNumber(type), {.type = type, .time = 1});
        // Invisible is the fall-through of this chain; a type added to the loop above needs its
        // own branch here.
        EXPECT_TRUE(fighter.playerStateNum().IsOn(type == T::FastKill      ? S::FastKill
                                                  : type == T::AddRoleExp  ? S::AddRoleExp
                                                  : type == T::AddDropRate ? S::AddDropRate
                                                                           : S::Invisible));
        next->Finish();
    }
}

TEST_F(BuffBaseTest, ARevivedFightersEndlessBuffsRaiseTheirCountersAgain) {
    Add(fighter, "f_64", {.type = T::FastKill, .time = -1});
    Add(fighter, "r_104", {.type = T::AddRoleExp, .time = -1});
    Add(fighter, "i_5", {.type = T::Invincible, .time = 3});
    fighter.RefreshPlayerStateTo(S::Normal);
    // Restoring covers the buffs with time -1. The 3 s Invincible stays in the list, as the size
    // of 3 shows, but its counter remains at 0.
    buffs.RestoreEndlessCounters();
    EXPECT_EQ(fighter.playerStateNum()[S::FastKill], 1);
    EXPECT_EQ(fighter.playerStateNum()[S::AddRoleExp], 1);
    EXPECT_EQ(fighter.playerStateNum()[S::Invincible], 0);
    EXPECT_EQ(buffs.List().size(), 3u);
}

TEST_F(BuffBaseTest, JumpSwitchesFighterCollisionsOffUntilAnyJumpEnds) {
    ASSERT_TRUE(FightersCollide());
    BuffPtr first = Add(fighter, "a_14", {.type = T::Jump, .time = 5});
    Add(fighter, "b_14", {.type = T::Jump, .time = 5});
    EXPECT_FALSE(FightersCollide());
    EXPECT_EQ(fighter.playerStateNum()[S::Jump], 1);
    // The jump counter works as a switch, not a sum: two jumps read 1, and the end of either turns
    // it off and collisions on, even though the second jump has not finished.
    first->Finish();
    EXPECT_TRUE(FightersCollide());
    EXPECT_EQ(fighter.playerStateNum()[S::Jump], 0);
    // Leaving the fight mid-jump (the mode manager goes) switches them on again.
    Add(fighter, "c_14", {.type = T::Jump, .time = 5});
    EXPECT_FALSE(FightersCollide());
    engine::Destroy(arena.ModeManager().GameObject());
    arena.Step(0.1f);
    EXPECT_TRUE(FightersCollide());
}

TEST_F(BuffBaseTest, AFighterDestroyedDropsItsBuffsAndTheirHoldsOnAttackers) {
    CharacterBaseCtrl& other = *arena.SpawnMonster(1, {2, 0, 0});
    // Each holds a buff from the other.
    auto fromFighter = Make({.type = T::Reflect});
    fromFighter->shoterID = fighter.OwnerID();
    BuffPtr onOther = SkillHelper::CreateBuff(other, "x_23", fromFighter);
    other.buffManager().AddBuff(onOther);
    auto fromOther = Make({.type = T::Reflect});
    fromOther->shoterID = other.OwnerID();
    fighter.buffManager().AddBuff(SkillHelper::CreateBuff(fighter, "y_23", fromOther));
    const std::weak_ptr<BuffBase> dropped = onOther;
    // The test gives up its own reference, so the weak pointer expires only if nothing else keeps
    // the buff. The two fighters name each other as attackers here, which would keep it alive if
    // those links owned anything.
    onOther.reset();
    engine::Destroy(other.GameObject());
    arena.Step(0.1f);
    EXPECT_TRUE(dropped.expired());
}

TEST_F(BuffBaseTest, AJumpDroppedUnfinishedLeavesCollisionsOn) {
    // As when the fight unloads with its fighters: the buff goes without its finish.
    {
        // This local reference outlives the removal from the list and goes at the end of the
        // block, which is why the collision check stands outside it.
        BuffPtr jump = Add(fighter, "d_14", {.type = T::Jump, .time = 5});
        EXPECT_FALSE(FightersCollide());
        buffs.RemoveBuff(*jump);
    }
    EXPECT_TRUE(FightersCollide());
}

TEST_F(BuffBaseTest, SuperReflectAndInterrupts) {
    fighter.ReflectionSkills = {"1001"};
    Add(fighter, "s_9", {.type = T::SuperReflect});
    EXPECT_TRUE(fighter.ReflectionSkills.empty());
    for (auto [type, counter] : {std::pair{T::Vacuum, S::Vacuum}, std::pair{T::Invisible, S::Invisible}}) {
        Add(fighter, "a_" + TypeNumber(type), {.type = type});
        Add(fighter, "b_" + TypeNumber(type), {.type = type});
        // One interrupt ends both buffs of the type although their ids differ, so the counter
        // falls from 2 or a switched-on 1 straight to 0.
        buffs.InterruptBuffByType(type);
        EXPECT_EQ(fighter.playerStateNum()[counter], 0);
        EXPECT_EQ(fighter.playerStateNum()[S::Normal], 1);
        EXPECT_FALSE(buffs.HaveBuff(type));
    }
}

}  // namespace
}  // namespace game
