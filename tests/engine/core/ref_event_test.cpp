/*
 * Checks what happens to references and listeners when the object behind them ends or is
 * destroyed. A Ref turns null at that moment, a Held keeps the memory readable, and an Event skips
 * and drops listeners whose owner is gone. The event tests also change the listener list while a
 * broadcast is running.
 */
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

// End marks the object dead while its memory remains, so the tests can tell ending from
// destruction.
struct Thing : Tracked, std::enable_shared_from_this<Thing> {
    int attack = 7;
    int calls = 0;
    void End() { MarkDead(); }
    void OnPing(int n) { calls += n; }
};

}  // namespace

TEST(Ref, ReadsNullOnceEndedAndThrowsIfFollowed) {
    auto thing = std::make_shared<Thing>();
    Ref<Thing> ref(*thing);
    Held<Thing> held = Hold(*thing);
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref->attack, 7);
    thing->End();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW((void)ref->attack, DeadRefError);
    EXPECT_FALSE(held);
    EXPECT_EQ(held->attack, 7) << "a held object keeps its fields readable";
    // From here the Held is the only owner left, so the next read would touch freed memory if it
    // did not share ownership.
    thing.reset();
    EXPECT_EQ(held->attack, 7) << "and its memory";
    EXPECT_FALSE(ref);
}

TEST(Ref, OutlivesItsObjectSafely) {
    auto thing = std::make_unique<Thing>();
    Ref<Thing> ref(*thing);
    // End was never called, so destruction by itself must turn the Ref null.
    thing.reset();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref.Get(), DeadRefError);
}

TEST(Delegate, ComparesByTargetAndFunction) {
    Thing a, b;
    auto da = Delegate<void(int)>::Bind<&Thing::OnPing>(a);
    EXPECT_EQ(da, (Delegate<void(int)>::Bind<&Thing::OnPing>(a)));
    EXPECT_FALSE(da == (Delegate<void(int)>::Bind<&Thing::OnPing>(b)));
    auto lambda = Delegate<void(int)>::From([](int) {});
    auto copy = lambda;  // NOLINT(performance-unnecessary-copy-initialization): the copy is tested
    EXPECT_EQ(lambda, copy);
    // Two delegates made separately differ even when their bodies look the same; only a copy
    // equals its source.
    EXPECT_FALSE(lambda == Delegate<void(int)>::From([](int) {}));
}

TEST(Event, ListenersMayRemoveThemselvesAndClearMidBroadcast) {
    Event<int> event;
    std::vector<std::string> calls;
    // Kept in a variable because Remove finds a listener by equality. The type is spelled out
    // since the lambda names the variable inside its own initialiser, which auto does not allow.
    Delegate<void(int)> first = Delegate<void(int)>::From([&](int) {
        calls.emplace_back("first");
        event.Remove(first);
    });
    event.Add(first);
    event.Add(Delegate<void(int)>::From([&](int n) {
        calls.emplace_back("second");
        // Only the outer value 1 re-enters; the inner broadcast passes 2, which ends the
        // recursion.
        if (n == 1) event.Invoke(2);  // re-entrant
    }));
    event.Add(Delegate<void(int)>::From([&](int) {
        calls.emplace_back("third");
        event.Clear();
    }));
    event.Add(Delegate<void(int)>::From([&](int) { calls.emplace_back("fourth"); }));
    event.Invoke(1);
    // Outer: first (removes itself), second -> inner: second, third (clears); outer goes on after
    // the clear and calls nothing more.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second", "third"}));
    EXPECT_EQ(event.Count(), 0);
}

TEST(Event, DropsListenersOfEndedOwnersAndSurvivesThrows) {
    Event<int> event;
    auto owner = std::make_unique<Thing>();
    Thing survivor;
    event.Add(Delegate<void(int)>::Bind<&Thing::OnPing>(*owner));
    event.Add(Delegate<void(int)>::From([](int) { throw std::runtime_error("boom"); }));
    // Added after the throwing listener, so its count of 3 proves that the broadcast went on past
    // the exception.
    event.Add(Delegate<void(int)>::Bind<&Thing::OnPing>(survivor));
    owner.reset();
    {
        test::ExpectError expected("boom");
        event.Invoke(3);
    }
    EXPECT_EQ(survivor.calls, 3);
    // Only the listener of the destroyed owner goes, 3 - 1 = 2; throwing does not remove a
    // listener.
    EXPECT_EQ(event.Count(), 2);
}
