// What a text look-up, a bus broadcast, a lobby-event broadcast and a timer pass cost, and
// what they allocate: nothing beyond the text that a look-up returns. `allocations/op`
// counts every allocation; `beyond_result/op` leaves out a returned text too long to be
// held inline.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "engine/scene/world.h"
#include "foundation/events/event_notify_base.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/timers/timer.h"
#include "foundation/timers/timer_system.h"
#include "support/allocation_counter.h"
#include "support/game_world.h"

namespace {

using game::Callback;

// A window or a fighter part that listens.
struct Listener : engine::Tracked {
    int64_t total = 0;
    void OnHit(int amount) { total += amount; }
    void OnRefresh() { ++total; }
    void OnRedDot(std::string_view text) { total += static_cast<int64_t>(text.size()); }
    void OnTick(int ms) { total += ms; }
    void OnProgress(float) { ++total; }
};

constexpr int kListeners = 6;

void Report(benchmark::State& state, int64_t allocations, int64_t results) {
    const double ops = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["allocations/op"] = static_cast<double>(allocations) / ops;
    state.counters["beyond_result/op"] = static_cast<double>(allocations - results) / ops;
}

// A row near the end of a table of 400 texts, in English, plain and with an argument.
void BM_TextLookup(benchmark::State& state) {
    const bool formatted = state.range(0) != 0;
    test::GameWorld game;
    std::string rows = "[";
    for (int id = 1; id <= 400; ++id) {
        if (id > 1) rows += ",";
        rows += "{\"ItemId\": " + std::to_string(id) +
                R"(, "Name": "第{0}关的首领", "English": "The boss of level {0} awaits"})";
    }
    game.Write("RefData/Language.json", rows + "]");
    game::RefLanguageList& texts = game::RefLanguageList::Instance();
    texts.Init();
    game::SystemLanguage.Set("English");
    int64_t heapResults = 0;
    test::AllocationCounter counter;
    for (auto _ : state) {
        std::string text = formatted ? texts.GetNewLanguage(390, 12) : texts.GetNewLanguage(390);
        heapResults += text.capacity() > std::string().capacity();
        benchmark::DoNotOptimize(text);
    }
    Report(state, counter.Count(), heapResults);
}
BENCHMARK(BM_TextLookup)->ArgName("formatted")->Arg(0)->Arg(1);

// A fighter's bus with a dozen keys, broadcasting to the last one.
void BM_BusBroadcast(benchmark::State& state) {
    game::EventNotifyBase<uint16_t> bus;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < kListeners; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        for (uint16_t key = 0; key < 12; ++key)
            bus.add(key, Callback<int>::Bind<&Listener::OnHit>(*listeners.back()));
    }
    bus.broadcast<int>(11, 1);
    test::AllocationCounter counter;
    for (auto _ : state) bus.broadcast<int>(11, 25);
    Report(state, counter.Count(), 0);
    benchmark::DoNotOptimize(listeners[0]->total);
}
BENCHMARK(BM_BusBroadcast);

// A lobby event among the usual names, with and without its text payload.
void BM_MessengerBroadcast(benchmark::State& state) {
    const bool withText = state.range(0) != 0;
    engine::World world;
    std::vector<std::unique_ptr<Listener>> listeners;
    const std::string_view names[] = {game::MessengerEvent::RefreshCurrency, game::MessengerEvent::RefreshVIP,
                                      game::MessengerEvent::RefreshEquipWhenUpdate,
                                      game::MessengerEvent::RefreshRelicWhenUpdate};
    for (int i = 0; i < kListeners; ++i) {
        listeners.push_back(std::make_unique<Listener>());
        for (std::string_view name : names)
            game::Messenger::AddListener(name, Callback<>::Bind<&Listener::OnRefresh>(*listeners.back()));
        game::Messenger::AddListener(
            game::MessengerEvent::RefreshRedDot_Shop,
            Callback<std::string_view>::Bind<&Listener::OnRedDot>(*listeners.back()));
    }
    test::AllocationCounter counter;
    for (auto _ : state) {
        if (withText) {
            game::Messenger::Broadcast<std::string_view>(game::MessengerEvent::RefreshRedDot_Shop, "12");
        } else {
            game::Messenger::Broadcast(game::MessengerEvent::RefreshEquipWhenUpdate);
        }
    }
    Report(state, counter.Count(), 0);
    benchmark::DoNotOptimize(listeners[0]->total);
}
BENCHMARK(BM_MessengerBroadcast)->ArgName("text")->Arg(0)->Arg(1);

// One pass over 200 running millisecond timers (half on game time, half with progress
// reports) and 50 flag-named timers with progress actions.
void BM_TimerPass(benchmark::State& state) {
    engine::World world;
    game::TimerSystem& timers = game::TimerSystem::Inst();
    Listener listener;
    for (int i = 0; i < 200; ++i) {
        const int lifeTime = 1'000'000 + i;
        if (i % 2 == 0) {
            timers.AddTimer(lifeTime, Callback<>::Bind<&Listener::OnRefresh>(listener), true);
        } else {
            timers.AddTimer(lifeTime, Callback<>::Bind<&Listener::OnRefresh>(listener),
                            Callback<int>::Bind<&Listener::OnTick>(listener), false);
        }
    }
    game::Timer::SetShowLog(false);
    for (int i = 0; i < 50; ++i)
        game::Timer::AddTimer(100'000, "ShopTicker")
            ->OnUpdated(Callback<float>::Bind<&Listener::OnProgress>(listener));
    world.Step();
    test::AllocationCounter counter;
    for (auto _ : state) {
        timers.UpdateTimers();
        game::Timer::UpdateAllTimer();
    }
    Report(state, counter.Count(), 0);
    benchmark::DoNotOptimize(listener.total);
}
BENCHMARK(BM_TimerPass);

}  // namespace
