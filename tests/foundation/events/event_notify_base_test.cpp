/*
 * Drives a bus that files listeners under uint16_t keys and checks whom a broadcast reaches, in
 * what order, and what is left afterwards. The fixture's three ears append to one shared string,
 * so a single comparison shows both the order and the number of calls. Plain callbacks and
 * result-returning functions go through separate pairs of add and release calls. Errors take two
 * paths: a broadcast with arguments logs them and returns, while the argument-less one, adding,
 * releasing and the function calls let them out to the caller.
 */
#include "foundation/events/event_notify_base.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "support/log_guard.h"

namespace {

using game::Callback;
using game::EventNotifyBase;
using game::Function;
using game::InvalidCastError;

// The value shows up again as text in the expected log entries, ":[7]", so changing it means
// changing those strings too.
constexpr uint16_t kHurt = 7;
constexpr uint16_t kDeath = 300;

// A listener target that writes what it hears into a shared journal.
struct Ear : engine::Tracked {
    // The ear keeps only the pointer, so the journal has to outlive it.
    explicit Ear(std::string* journal, std::string name) : journal(journal), name(std::move(name)) {}
    void OnPing() { *journal += name; }
    void OnHurt(int amount) { *journal += name + std::to_string(amount); }
    void OnPair(int a, int b) { *journal += name + std::to_string(a + b); }
    int Answer() { return static_cast<int>(name.size()); }
    std::string* journal;
    std::string name;
};

// A new callback is built per call. The tests release with a fresh one, so equality has to rest on
// target and method, not on the callback object.
Callback<> Ping(Ear& ear) { return Callback<>::Bind<&Ear::OnPing>(ear); }
Callback<int> Hurt(Ear& ear) { return Callback<int>::Bind<&Ear::OnHurt>(ear); }

struct Bus : testing::Test {
    EventNotifyBase<uint16_t> bus;
    std::string heard;
    // Declared after heard, so the string is constructed before the ears point to it and destroyed
    // after them.
    Ear a{&heard, "a"}, b{&heard, "b"}, c{&heard, "c"};
};

TEST_F(Bus, BroadcastToAnUnknownKeyCallsNothingAndEntersIt) {
    bus.broadcast<int>(kHurt, 3);
    bus.broadcast(kDeath);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(bus.HasKey(kHurt));
    EXPECT_TRUE(bus.HasKey(kDeath));
    // The key entered empty takes listeners of any signature.
    bus.add(kHurt, Ping(a));
    bus.broadcast(kHurt);
    EXPECT_EQ(heard, "a");
}

TEST_F(Bus, ListenersRunInOrderOfAddingAndTwiceWhenAddedTwice) {
    bus.add(kHurt, Hurt(a));
    bus.add(kHurt, Hurt(b));
    bus.add(kHurt, Hurt(a));
    bus.broadcast<int>(kHurt, 1);
    EXPECT_EQ(heard, "a1b1a1");

    // A release takes out the last equal listener; a new one runs last.
    heard.clear();
    // The list a, b, a becomes a, b, and c goes behind them. Taking out the first equal entry
    // instead would give "b2a2c2".
    bus.release(kHurt, Hurt(a));
    bus.add(kHurt, Hurt(c));
    bus.broadcast<int>(kHurt, 2);
    EXPECT_EQ(heard, "a2b2c2");

    heard.clear();
    bus.release(kHurt, Hurt(a));
    bus.release(kHurt, Hurt(b));
    bus.release(kHurt, Hurt(c));
    bus.broadcast<int>(kHurt, 3);
    EXPECT_EQ(heard, "");
    // Releasing the last listener leaves the key with an empty list; only the release without a
    // callback drops the key.
    EXPECT_TRUE(bus.HasKey(kHurt));
}

TEST_F(Bus, ReleasingFromAnAbsentKeyDoesNotEnterIt) {
    bus.release(kHurt, Hurt(a));
    EXPECT_FALSE(bus.HasKey(kHurt));
    bus.add(kHurt, Hurt(a));
    bus.release(kHurt, Hurt(b));  // not listed: nothing changes
    bus.broadcast<int>(kHurt, 4);
    EXPECT_EQ(heard, "a4");
    bus.release(kHurt);
    EXPECT_FALSE(bus.HasKey(kHurt));
}

TEST_F(Bus, SignatureMismatches) {
    bus.add(kHurt, Callback<int, int>::Bind<&Ear::OnPair>(a));
    bus.add(kDeath, Hurt(a));

    // Adding or releasing another signature is refused to the caller; the list stays.
    EXPECT_THROW(bus.add(kHurt, Hurt(b)), InvalidCastError);
    // Hurt(a) was never listed under this key, yet the call throws: a different signature is an
    // error, whereas an unlisted callback of the right signature is ignored.
    EXPECT_THROW(bus.release(kHurt, Hurt(a)), InvalidCastError);
    // The argument-less broadcast raises too.
    EXPECT_THROW(bus.broadcast(kDeath), InvalidCastError);

    // A broadcast with arguments logs "{text}:[key]" and returns.
    {
        test::ExpectError logged(":[7]");
        bus.broadcast<int>(kHurt, 1);
        EXPECT_EQ(logged.Count(), 1);
    }
    EXPECT_TRUE(heard.empty());
    bus.broadcast<int, int>(kHurt, 2, 3);
    EXPECT_EQ(heard, "a5");
}

TEST_F(Bus, AListenerReleasedDuringABroadcastStillRunsInIt) {
    Callback<int> second = Hurt(b);
    auto releaser = Callback<int>::From([&](int) {
        heard += "r";
        bus.release(kHurt, second);
        bus.add(kHurt, Hurt(c));  // first heard by the next broadcast
    });
    bus.add(kHurt, releaser);
    bus.add(kHurt, second);
    bus.broadcast<int>(kHurt, 1);
    // The broadcast keeps to the listeners it started with: b still hears 1 after its release, and
    // c, added meanwhile, does not.
    EXPECT_EQ(heard, "rb1");
    heard.clear();
    // The releaser has to go first, or the next broadcast would run it again and add c a second
    // time.
    bus.release(kHurt, releaser);
    bus.broadcast<int>(kHurt, 2);
    EXPECT_EQ(heard, "c2");
}

TEST_F(Bus, AThrowingListenerEndsOnlyThatBroadcast) {
    bus.add(kHurt, Hurt(a));
    bus.add(kHurt, Callback<int>::From([](int) { throw std::runtime_error("blade broke"); }));
    bus.add(kHurt, Hurt(c));
    {
        test::ExpectError logged("blade broke:[7]");
        bus.broadcast<int>(kHurt, 1);
        EXPECT_EQ(logged.Count(), 1);
    }
    EXPECT_EQ(heard, "a1");

    // The argument-less broadcast lets it through.
    bus.add(kDeath, Callback<>::From([] { throw std::runtime_error("boom"); }));
    // Placed behind the thrower: had the broadcast gone on, the journal would end in "b".
    bus.add(kDeath, Ping(b));
    EXPECT_THROW(bus.broadcast(kDeath), std::runtime_error);
    EXPECT_EQ(heard, "a1");
}

TEST_F(Bus, NestedBroadcastsFollowTheSameRules) {
    // The inner broadcast finishes before the outer listener resumes, which puts "a9" between the
    // brackets.
    bus.add(kDeath, Callback<>::From([&] {
                heard += "<";
                bus.broadcast<int>(kHurt, 9);
                heard += ">";
            }));
    bus.add(kHurt, Hurt(a));
    bus.broadcast(kDeath);
    EXPECT_EQ(heard, "<a9>");
}

TEST_F(Bus, FunctionsReturnTheLastResultOrTheEmptyValue) {
    EXPECT_EQ((bus.broadcastFun<int>(kHurt)), 0);
    bus.addFun(kHurt, Function<int>::From([] { return 5; }));
    bus.addFun(kHurt, Function<int>::From([] { return 2; }));
    bus.addFun(kHurt, Function<int>::Bind<&Ear::Answer>(c));
    // The three functions return 5, 2 and 1 in order of adding, and only the last result is handed
    // back.
    EXPECT_EQ((bus.broadcastFun<int>(kHurt)), 1);  // "c" has one letter
    bus.releaseFun(kHurt, Function<int>::Bind<&Ear::Answer>(c));
    bus.addFun(kDeath, Function<int, int>::From([](int x) { return x * 2; }));
    EXPECT_EQ((bus.broadcastFun<int, int>(kDeath, 21)), 42);
    EXPECT_THROW((bus.broadcastFun<float>(kDeath)), InvalidCastError);
}

// The callback bound to the inner ear is never released by hand. Were it still called after the
// ear's scope, the broadcast would touch a dead object and write "x1".
TEST_F(Bus, ListenersEndWithTheirOwner) {
    {
        Ear gone(&heard, "x");
        bus.add(kHurt, Hurt(gone));
    }
    bus.add(kHurt, Hurt(a));
    bus.broadcast<int>(kHurt, 1);
    EXPECT_EQ(heard, "a1");
}

TEST_F(Bus, CleanUpForgetsEveryKey) {
    bus.add(kHurt, Hurt(a));
    bus.add(kDeath, Ping(b));
    bus.CleanUp();
    // The keys are checked before the broadcasts below, because broadcasting to an unknown key
    // enters it again.
    EXPECT_FALSE(bus.HasKey(kHurt));
    EXPECT_FALSE(bus.HasKey(kDeath));
    bus.broadcast<int>(kHurt, 1);
    bus.broadcast(kDeath);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
