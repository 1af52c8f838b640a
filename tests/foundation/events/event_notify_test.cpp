// The scene-wide bus component and the call-once helper.
#include "foundation/events/event_notify.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "foundation/events/safe_call.h"

namespace {

using game::Callback;
using game::EventNotify;
using game::Function;
using game::SafeCall;

constexpr uint16_t kWave = 12;

TEST(EventNotify, StaticFormsReachTheComponentInTheScene) {
    engine::World world;
    int heard = 0;
    // Without a component every form does nothing.
    EventNotify::Add(kWave, Callback<int>::From([&](int n) { heard += n; }));
    EventNotify::Broadcastmsg<int>(kWave, 1);
    EXPECT_EQ((EventNotify::BroadcastmsgFun<int>(kWave)), 0);
    // The listener offered before a component existed is dropped, not kept for later; otherwise
    // the broadcast of 2 below would count twice and give 4.
    EXPECT_EQ(heard, 0);

    auto object = engine::GameObject::Create("Notify");
    object->AddComponent<EventNotify>();
    EventNotify::Add(kWave, Callback<int>::From([&](int n) { heard += n; }));
    EventNotify::Broadcastmsg<int>(kWave, 2);
    EXPECT_EQ(heard, 2);
    EventNotify::AddFun(kWave + 1, Function<int>::From([] { return 8; }));
    EXPECT_EQ((EventNotify::BroadcastmsgFun<int>(kWave + 1)), 8);

    // A second component takes over; the first one is destroyed.
    auto second = engine::GameObject::Create("Notify2");
    second->AddComponent<EventNotify>();
    // The replaced component is expected to be gone once a step has passed.
    world.Step();
    EXPECT_EQ(object->GetComponent<EventNotify>(), nullptr);
    EventNotify::Broadcastmsg<int>(kWave, 5);
    // Listeners belong to the component they were added to, so the takeover loses them and heard
    // stays 2. After adding again, the 5 arrives and makes 7.
    EXPECT_EQ(heard, 2);
    EventNotify::Add(kWave, Callback<int>::From([&](int n) { heard += n; }));
    EventNotify::Broadcastmsg<int>(kWave, 5);
    EXPECT_EQ(heard, 7);
}

TEST(SafeCall, CallsOnceUnlessTheActionStoredAnother) {
    int calls = 0;
    Callback<int> action = Callback<int>::From([&](int n) { calls += n; });
    SafeCall::Call(action, 2);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(action);
    // The first call emptied the action, and calling an empty one does nothing, so calls stays 2.
    SafeCall::Call(action, 2);
    EXPECT_EQ(calls, 2);

    Callback<> next = Callback<>::From([&] { calls += 10; });
    Callback<> chained;
    // The action replaces itself while running. The helper must not clear what was stored
    // meanwhile, so chained then equals next; the following call runs next, 2 + 10 = 12, and
    // leaves chained empty.
    chained = Callback<>::From([&] { chained = next; });
    SafeCall::Call(chained);
    EXPECT_TRUE(chained == next);
    SafeCall::Call(chained);
    EXPECT_EQ(calls, 12);
    EXPECT_FALSE(chained);
}

}  // namespace
