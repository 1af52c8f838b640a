// Flag-named timers, delayed delegates and the time-scale holder.
#include "foundation/timers/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "foundation/timers/mgr_time_delegate.h"
#include "foundation/timers/time_scale_anim.h"
#include "foundation/timers/timer_system.h"

namespace {

using game::Callback;
using game::MgrTimeDelegate;
using game::Timer;

// Collects the debug lines of the log, which is where the flag timers write their notes. The sink
// captures this fixture, so it is registered after the notes exist and removed before they are
// destroyed.
struct FlagTimers : testing::Test {
    engine::World world;
    std::vector<std::string> notes;
    int sink = engine::log::AddSink([this](engine::log::Level level, std::string_view text) {
        // The text is only a view, so it is copied into the list.
        if (level == engine::log::Level::Debug) notes.emplace_back(text);
    });
    ~FlagTimers() override { engine::log::RemoveSink(sink); }

    void Run(int frames) { world.Run(frames); }
};

TEST_F(FlagTimers, OnlyTheFirstCompletionActionRunsEachCycle) {
    int first = 0;
    int second = 0;
    // The third argument makes the timer repeat and the fourth would put it on real time.
    // OnCompleted returns the timer, which allows the chain, but a second action neither replaces
    // the first nor joins it.
    Timer::AddTimer(1, "SecTick", true, false)
        ->OnCompleted(Callback<>::From([&] { ++first; }))
        .OnCompleted(Callback<>::From([&] { ++second; }));
    EXPECT_EQ(Timer::Timers().size(), 1u);
    // 185 frames are a little over three seconds: three full cycles, with five frames to spare for
    // rounding.
    Run(60 * 3 + 5);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 0);
    Timer::DelTimer("SecTick");
    Run(120);
    EXPECT_EQ(first, 3);
    EXPECT_TRUE(Timer::Timers().empty());
}

TEST_F(FlagTimers, GameTimeStandsStillAtTimeScaleZero) {
    auto game = Timer::AddTimer(0.5f, "warning");
    auto real = Timer::AddTimer(0.5f, "guide", false, true);
    world.SetTimeScale(0);
    // 40 frames are about 0.67 s, past the half second for the real-time timer only. The game-time
    // one needs the second run, once the scale is back at 1.
    Run(40);
    EXPECT_FALSE(game->IsFinish());
    EXPECT_TRUE(real->IsFinish());
    world.SetTimeScale(1);
    Run(40);
    EXPECT_TRUE(game->IsFinish());
}

TEST_F(FlagTimers, PausedTimeDoesNotCount) {
    bool done = false;
    Timer::AddTimer(1, "Summon4Boss")->OnCompleted(Callback<>::From([&] { done = true; }));
    Run(24);  // 0.4 s
    Timer::PauseTimer("Summon4Boss");
    Run(300);  // 5 s
    EXPECT_FALSE(done);
    Timer::ResumTimer("Summon4Boss");
    // With the 24 frames before the pause this makes 59, about 0.98 s, just short of the end.
    // Three more reach 62 and pass one second.
    Run(35);
    EXPECT_FALSE(done);
    Run(3);
    EXPECT_TRUE(done);
}

TEST_F(FlagTimers, RepeatedFlagsAreNotedAndTheFlagFormsReachTheFirst) {
    auto older = Timer::AddTimer(10, "boss");
    auto newer = Timer::AddTimer(10, "boss");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "【TimerTrigger（容错）】:存在相同的标识符【boss】！");
    // Deleting by flag stops the oldest timer of that name and leaves the newer one running. A
    // stopped timer shows a time of -1.
    Timer::DelTimer("boss");
    EXPECT_TRUE(older->IsFinish());
    EXPECT_EQ(older->Time(), -1);
    EXPECT_FALSE(newer->IsFinish());

    // Timers given no flag get one of their own, and no note.
    auto a = Timer::AddTimer(1);
    auto b = Timer::AddTimer(1);
    EXPECT_FALSE(a->Flag().empty());
    EXPECT_NE(a->Flag(), b->Flag());
    EXPECT_EQ(notes.size(), 1u);

    // With the log off, a further repeated flag adds no note.
    Timer::SetShowLog(false);
    Timer::AddTimer(1, "boss");
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(FlagTimers, AZeroTimerCompletesWithWholeProgress) {
    std::vector<float> progress;
    int done = 0;
    Timer::AddTimer(0, "now")
        ->OnUpdated(Callback<float>::From([&](float p) { progress.push_back(p); }))
        .OnCompleted(Callback<>::From([&] { ++done; }));
    Run(3);
    EXPECT_EQ(done, 1);
    // A timer of no length reports progress once, as exactly 1, rather than a division by zero.
    // Three frames ran, yet it completed once.
    EXPECT_EQ(progress, std::vector<float>{1.0f});
}

TEST_F(FlagTimers, ActionFormsOfDelTimerStopTheirTimer) {
    // The callbacks are kept in variables because DelTimer finds a timer by the action it was
    // given. The argument's type decides whether the completion or the update action is compared.
    const auto end = Callback<>::From([] {});
    const auto update = Callback<float>::From([](float) {});
    auto byEnd = Timer::AddTimer(5, "a");
    byEnd->OnCompleted(end);
    auto byUpdate = Timer::AddTimer(5, "b");
    byUpdate->OnUpdated(update);
    Timer::DelTimer(update);
    EXPECT_TRUE(byUpdate->IsFinish());
    EXPECT_FALSE(byEnd->IsFinish());
    Timer::DelTimer(end);
    EXPECT_TRUE(byEnd->IsFinish());
    // A stopped timer no longer changes.
    byEnd->Setloop(true);
    byEnd->SetIsPause(true);
    EXPECT_FALSE(byEnd->IsPause());
}

TEST(MgrTimeDelegate, NumbersFollowTheLastHandedOut) {
    engine::World world;
    MgrTimeDelegate& manager = MgrTimeDelegate::Instance();
    const auto nothing = Callback<>::From([] {});
    // A last argument of 0 asks for the next number, and any other value is used as given. Asking
    // for 5 also moves the count, so the next is 6, not 29. InitLogout starts the count over at
    // 27.
    EXPECT_EQ(manager.OnReginCommonTimeDelegate(nothing, 3, false, 0), 27);
    EXPECT_EQ(manager.OnReginCommonTimeDelegate(nothing, 3, false, 0), 28);
    EXPECT_EQ(manager.OnReginCommonTimeDelegate(nothing, 3, false, 5), 5);
    EXPECT_EQ(manager.OnReginCommonTimeDelegate(nothing, 3, false, 0), 6);
    manager.InitLogout();
    EXPECT_EQ(manager.OnReginCommonTimeDelegate(nothing, 3, false, 0), 27);
}

TEST(MgrTimeDelegate, ATickRunsDueItems) {
    engine::World world;
    MgrTimeDelegate& manager = MgrTimeDelegate::Instance();
    std::string heard;
    manager.OnReginTimeDelegate(game::TimeDelegateType::UIChangeScenceRefreshPlayInfo,
                                Callback<>::From([&] { heard += "once "; }), 0.1, false);
    manager.OnReginTimeDelegate(game::TimeDelegateType::UIHintShow,
                                Callback<>::From([&] { heard += "again "; }), 0.2, true);
    manager.OnReginTimeDelegate(game::TimeDelegateType::UIShopTime,
                                Callback<>::From([&] { heard += "shop "; }), 0, true);
    // With a delay of 0 this item would be due at the first tick, so its absence from the string
    // shows that it was removed in time.
    manager.OnUnReginTimeDelegate(game::TimeDelegateType::UIShopTime);
    // Nothing drives the manager in the game; registered items wait.
    world.Run(60);
    EXPECT_EQ(heard, "");

    manager.OnInvokeRepeating();
    // A tick adds 0.1 held as a float and widened to double, hence this exact value. It lies just
    // above 0.1, so the first item is due at once.
    EXPECT_EQ(manager.curTime, 0.10000000149011612);
    EXPECT_EQ(heard, "once ");
    EXPECT_EQ(manager.list.size(), 1u);
    manager.OnInvokeRepeating();
    manager.OnInvokeRepeating();
    // The repeating item is due at the second tick, near 0.2, and not again at the third, near
    // 0.3. It stays listed, while the one-time item left after firing.
    EXPECT_EQ(heard, "once again ");
    EXPECT_EQ(manager.list.size(), 1u);
}

TEST(TimeScaleAnim, HoldsTheTimeScale) {
    engine::World world;
    // Registration comes first because the component is then created by its name.
    game::RegisterTimerComponents();
    auto object = engine::GameObject::Create("SlowMotion");
    auto made = engine::CreateComponent("TimeScaleAnim");
    ASSERT_NE(made, nullptr);
    auto& holder = static_cast<game::TimeScaleAnim&>(object->AddComponent(made));
    holder.TimeScale = 0.25f;
    world.Run(2);
    // An exact comparison works since 0.25 has no rounding in a float.
    EXPECT_EQ(world.Time().timeScale, 0.25f);
}

}  // namespace
