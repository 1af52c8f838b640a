/*
 * Drives the conditions that hold a trigger back, each on its own, with no fight around them. Time
 * conditions run on a world whose clock is moved by hand, frame by frame. The others are fed
 * through Init or through messages on a local bus and then asked with CheckCondition. For counters
 * and countdowns one Init stands for one event, so the order of Init and check is part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "fight/messages/fight_msg.h"
#include "fight/skill/triggers/trigger_conditions.h"
#include "support/log_guard.h"

namespace game::SkillTrigger {
namespace {

struct Conditions : testing::Test {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1'800'000'000'000'000);
    engine::World world{{.clock = clock, .seed = 5}};

    // The clock moves first, so that the step sees the time that has passed.
    void Frame(double seconds = 1.0 / 60) {
        clock->Advance(seconds);
        world.Step();
    }
    // What a waiting trigger does each frame: update, then check.
    static bool Tick(SkillTriggerConditionBase& c) {
        c.OnUpdate();
        return c.CheckCondition();
    }
    // Frames until the condition holds (0: not within `limit`).
    int TicksUntil(SkillTriggerConditionBase& c, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (Tick(c)) return i;
        }
        return 0;
    }
};

TEST_F(Conditions, TimeCountsGameTimeFromTheFirstUpdate) {
    // A wait of 0 holds at the very first update.
    SkillTriggerCondition_Time now(0.0f);
    Frame();
    EXPECT_TRUE(Tick(now));

    // Frames of 1/60 s: 0.3 s is reached at the 18th update (float sums may need one more).
    SkillTriggerCondition_Time later(0.3f);
    EXPECT_NEAR(TicksUntil(later, 40), 18, 1);

    // Paused play adds nothing.
    SkillTriggerCondition_Time paused(0.05f);
    world.SetTimeScale(0.0f);
    // 60 frames are a full second on the clock, twenty times the 0.05 s asked for, and still
    // nothing is added.
    EXPECT_EQ(TicksUntil(paused, 60), 0);
}

TEST_F(Conditions, TimeReadsItsStartFromTheSecondParameterAndKeepsItOnBadText) {
    SkillTriggerCondition_Time time(5.0f);
    // 0.5 s is 30 frames. Had the 5 s from the constructor stayed, 60 frames would not have been
    // enough.
    time.Init(std::vector<std::string>{"x", "0.5"});
    EXPECT_NEAR(TicksUntil(time, 60), 30, 1);

    const struct {
        const char* name;
        Params param;
    } bad[] = {{"none", std::nullopt},
               {"one entry", std::vector<std::string>{"1"}},
               {"not a number", std::vector<std::string>{"1", "soon"}}};
    for (const auto& c : bad) {
        SkillTriggerCondition_Time kept(5.0f);
        {
            test::ExpectError expected("时间条件数据解析错误");
            kept.Init(c.param);
        }
        // 120 frames are 2 s, short of the 5 s from the constructor. A bad text that reset the
        // wait to 0 would show up here as 1.
        EXPECT_EQ(TicksUntil(kept, 120), 0) << c.name;
    }
}

TEST_F(Conditions, RollsSucceedWhenTheProbabilityIsAtLeastTheDraw) {
    // A probability of 0 still holds when the draw is 0, so a few successes in 1000 are expected
    // instead of none. At 100 no draw is higher, so every roll holds.
    const struct {
        int probability;
        int low, high;
    } cases[] = {{100, 1000, 1000}, {0, 1, 30}, {50, 420, 600}};
    for (const auto& c : cases) {
        SkillTriggerCondition_NoParam roll(c.probability);
        int held = 0;
        for (int i = 0; i < 1000; ++i) held += roll.CheckCondition() ? 1 : 0;
        EXPECT_GE(held, c.low) << c.probability;
        EXPECT_LE(held, c.high) << c.probability;
    }
}

TEST_F(Conditions, BroadcastHoldsFromTheFirstEffectMessageOnItsBus) {
    FightNotify bus;
    // Built before the first send, since it has to be listening on the bus by then. Once released
    // it stays so, and the keyed message below does not take it back.
    SkillTriggerCondition_Broadcast ready(bus);
    EXPECT_FALSE(ready.CheckCondition());
    FightBus<FightMsg::BroadTrigger>::Send(bus);
    EXPECT_TRUE(ready.CheckCondition());
    FightBus<FightMsg::BroadConditionTrigger>::Send(bus, "other");
    EXPECT_TRUE(ready.CheckCondition());
}

TEST_F(Conditions, BroadConditionFollowsTheLastKey) {
    FightNotify bus;
    SkillTriggerCondition_BroadCondition keyed(bus, "Land");
    const struct {
        const char* key;
        bool holds;
    } steps[] = {{"Jump", false}, {"Land", true}, {"Land", true}, {"Jump", false}};
    // Only the latest message counts: the same key twice keeps the condition true, and a different
    // one makes it false again.
    for (const auto& s : steps) {
        FightBus<FightMsg::BroadConditionTrigger>::Send(bus, s.key);
        EXPECT_EQ(keyed.CheckCondition(), s.holds) << s.key;
    }
}

TEST_F(Conditions, TimeCountDownFiresAfterEachPeriodOfSummedEventTimes) {
    // Each Init hands over one more slice of time as text, and the check follows at once, as for
    // one event.
    const auto feed = [](SkillTriggerCondition_TimeCountDown& c, float seconds) {
        c.Init(std::vector<std::string>{std::to_string(seconds)});
        return c.CheckCondition();
    };
    SkillTriggerCondition_TimeCountDown immediately(5.0f, true);
    // With the flag set the first check fires after 0.1 s, far short of the period of 5.
    EXPECT_TRUE(feed(immediately, 0.1f));
    std::vector<int> fired;
    for (int i = 1; i <= 12; ++i) {
        if (feed(immediately, 1.0f)) fired.push_back(i);
    }
    // The surplus of a firing frame is dropped: the sum restarts at 0.
    EXPECT_EQ(fired, (std::vector<int>{5, 10}));

    SkillTriggerCondition_TimeCountDown later(5.0f, false);
    fired.clear();
    for (int i = 1; i <= 6; ++i) {
        if (feed(later, 1.0f)) fired.push_back(i);
    }
    // Without the flag the first firing waits for the full period; the sixth slice already belongs
    // to the next one.
    EXPECT_EQ(fired, (std::vector<int>{5}));
}

TEST_F(Conditions, UseSkillCountFiresAtItsCountAndCountsAgain) {
    // The count starts over after firing: the third and sixth uses fire, and the seventh is only
    // the first of a new round.
    SkillTriggerCondition_UseSkillCount count(3);
    std::vector<int> fired;
    for (int i = 1; i <= 7; ++i) {
        count.Init(std::vector<std::string>{"1"});
        if (count.CheckCondition()) fired.push_back(i);
    }
    EXPECT_EQ(fired, (std::vector<int>{3, 6}));
}

TEST_F(Conditions, LookUpsWithoutAFighterNeverHold) {
    // No registry and no such id: nothing to test, so false.
    SkillTriggerCondition_EqualFixedHp fixed(1);
    SkillTriggerCondition_BelowHp below(0.5f);
    SkillTriggerCondition_UpperHp upper(0.5f);
    SkillTriggerCondition_HitPlayerWhenSlowDown slowed(100);
    SkillTriggerCondition_KillPlayer kill;
    SkillTriggerCondition_EnemyRange range(10.0f);
    SkillTriggerConditionBase* looked[] = {&fixed, &below, &upper, &slowed, &kill, &range};
    for (SkillTriggerConditionBase* c : looked) {
        c->Init(std::vector<std::string>{"101"});
        EXPECT_FALSE(c->CheckCondition());
    }
    SkillTriggerCondition_Dead dead;
    SkillTriggerCondition_InLavaOrGrass ground;
    // These two hold as built, without Init and without a fighter to look up, unlike the six
    // above.
    EXPECT_TRUE(dead.CheckCondition());
    EXPECT_TRUE(ground.CheckCondition());
}

}  // namespace
}  // namespace game::SkillTrigger
