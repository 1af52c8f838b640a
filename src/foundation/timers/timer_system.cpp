/*
 * Runs one-shot millisecond timers from one shared list that `UpdateTimers` walks once per frame.
 * A timer enters through `AddTimer`; its `OnUpdate` either reports progress or runs the callback
 * and sets `isComplete`, and a later pass erases it. One kind of timer measures from a UTC start
 * tick, the other sums scaled frame times. The service in use is registered per world in
 * `OnEnable`, where a newer service takes the timers of the one before it.
 */
#include "foundation/timers/timer_system.h"

#include <mutex>

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "foundation/core/date_handle.h"
#include "foundation/timers/time_scale_anim.h"
#include "foundation/timers/timer.h"

namespace game {
namespace {

struct TimerSystemRegistration : engine::Service {
    engine::Ref<TimerSystem> mInst;
};

TimerSystemRegistration& Registration() { return engine::World::Current().Get<TimerSystemRegistration>(); }

bool Lists(const std::vector<TimerSystem::TimerHandle>& timers, const TimerSystem::TimerBase* timer) {
    return std::any_of(timers.begin(), timers.end(), [&](const auto& t) { return t.get() == timer; });
}

}  // namespace

// --- wall-clock timer ---

TimerSystem::Timer::Timer() : uOffset(DateHandle::UtcTicks()) {}

TimerSystem::Timer::Timer(engine::Ref<engine::GameObject> bound) : Timer() {
    go = std::move(bound);
    hasBoundObject = true;
}

int TimerSystem::Timer::Elapsed() const {
    // Narrowed as the clock's readers always have: a timer does not run for 24 days.
    return static_cast<int>(DateHandle::GetTimeStampMs(uOffset));
}

// The flag tells "never bound" from "bound, but the object is gone", since `go` is empty in both
// cases. `Clear` empties `go` and leaves the flag, so a finished bound timer needs `go` set again
// before it may call back.
bool TimerSystem::Timer::canCallbak() const { return !hasBoundObject || static_cast<bool>(go); }

void TimerSystem::Timer::Reset() {
    isComplete = false;
    uOffset = DateHandle::UtcTicks();
    // Both get the same value, so `surplusTime` starts at the full duration: for 5000 ms, 5000 +
    // offset - offset = 5000.
    preSec = offset = Elapsed();
}

void TimerSystem::Timer::Reset(engine::Ref<engine::GameObject> bound) {
    go = std::move(bound);
    uOffset = DateHandle::UtcTicks();
    preSec = Elapsed();
}

void TimerSystem::Timer::OnUpdate() {
    // With the bound object gone, control falls through to `OnComplete`: the timer ends early and
    // silently, even if its time has not passed.
    if (canCallbak()) {
        const int elapsed = Elapsed();
        if (elapsed < lifeTime) {
            Interval(elapsed);
            return;
        }
        if (canCallbak() && callback) {
            // A copy runs: the callback may reset or clear this timer.
            const Callback<> running = callback;
            running();
        }
    }
    OnComplete();
}

void TimerSystem::TimerBase::Report(int data, int& lastReport) {
    // The period must be exceeded, not just met. With a period of 1000 and the last report at 0,
    // 1000 ms gives nothing; 1016 ms reports 1016, and the next report then needs more than 2016.
    if (!intervalCallback || data - lastReport <= interval) return;
    const Callback<int> report = intervalCallback;
    report(data - lastReport);
    lastReport = data;
}

void TimerSystem::Timer::Interval(int data) { Report(data, preSec); }

void TimerSystem::Timer::Clear() {
    intervalCallback = {};
    callback = {};
    go = nullptr;
}

void TimerSystem::Timer::OnComplete() {
    isComplete = true;
    Clear();
}

std::string TimerSystem::Timer::ToString() const {
    const engine::GameObject* bound = go.TryGet();
    return engine::Format("[Timer: offset={0}, lifeTime={1}, interval={2}, go={3}]", offset, lifeTime,
                          interval, bound ? engine::FormatArg(bound->Name()) : engine::FormatArg("null"));
}

// --- scaled timer ---

int TimerSystem::Timer_Scale::surplusTime() const { return lifeTime - engine::ToInt(_runTime * 1000.0f); }

void TimerSystem::Timer_Scale::Reset() {
    isComplete = false;
    _runTime = 0;
    _preRun = 0;
}

void TimerSystem::Timer_Scale::OnUpdate() {
    // The frame is added before the test, so a 50 ms timer at 20 ms per frame reaches 20, 40, 60
    // and fires on its third update. While the time scale is 0 the sum stands still.
    _runTime += engine::World::Current().Time().deltaTime;
    const float ms = _runTime * 1000.0f;
    if (ms >= static_cast<float>(lifeTime)) {
        if (callback) {
            const Callback<> running = callback;
            running();
        }
        // Not reached when the callback throws; `UpdateTimers` then takes the timer out through
        // `Drop`.
        OnComplete();
        return;
    }
    // Reached only while time is left, so the update that completes the timer sends no last
    // progress report.
    Interval(engine::ToInt(ms));
}

void TimerSystem::Timer_Scale::Interval(int data) { Report(data, _preRun); }

void TimerSystem::Timer_Scale::Clear() {
    intervalCallback = {};
    callback = {};
}

void TimerSystem::Timer_Scale::OnComplete() {
    isComplete = true;
    Clear();
}

// --- the service ---

TimerSystem* TimerSystem::Find() { return Registration().mInst.TryGet(); }

TimerSystem& TimerSystem::Inst() {
    if (TimerSystem* service = Find()) return *service;
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("TimerSystem");
    return object->AddComponent<TimerSystem>();
}

void TimerSystem::Awake() { GameObject().DontDestroyOnLoad(); }

void TimerSystem::OnEnable() {
    TimerSystem* previous = Find();
    // Registered before the takeover, so `Find` already gives this service while the old one is
    // being ended. The check below covers a service enabled again, which finds itself and must not
    // take over and destroy itself.
    Registration().mInst = this;
    if (previous && previous != this) TakeOver(*previous);
}

void TimerSystem::TakeOver(TimerSystem& previous) {
    // Each fight scene brings a service of its own, kept across loads like the one before it;
    // left standing, every fight would add one more for good. The running timers move over,
    // the older ones first, so they fire as they would have.
    list.insert(list.begin(), previous.list.begin(), previous.list.end());
    ModeList.insert(ModeList.begin(), previous.ModeList.begin(), previous.ModeList.end());
    // Emptied so that a timer is not run by both services; a pass still under way in the old one
    // finds its list empty and stops.
    previous.list.clear();
    previous.ModeList.clear();
    engine::GameObject& object = previous.GameObject();
    // The object made for the service holds nothing else; another keeps its other parts.
    if (object.Components().size() == 2 && object.Transform().ChildCount() == 0)
        engine::Destroy(object);
    else
        engine::Destroy(previous);
}

TimerSystem::TimerHandle TimerSystem::AddTimer(TimerHandle timer) {
    // Listed twice, a timer would be updated twice per frame, and a scaled one would run at double
    // speed.
    if (timer && !Lists(list, timer.get())) list.push_back(timer);
    return timer;
}

TimerSystem::TimerHandle TimerSystem::AddModeTimer(TimerHandle timer) {
    if (!timer) return timer;
    if (!Lists(ModeList, timer.get())) ModeList.push_back(timer);
    return AddTimer(std::move(timer));
}

TimerSystem::TimerHandle TimerSystem::Make(int lifeTime, Callback<> callback, bool needTimeScale) {
    TimerHandle timer;
    if (needTimeScale) {
        timer = std::make_shared<Timer_Scale>();
    } else {
        timer = std::make_shared<Timer>();
    }
    timer->lifeTime = lifeTime;
    timer->callback = std::move(callback);
    return timer;
}

TimerSystem::TimerHandle TimerSystem::AddTimer(int lifeTime, Callback<> callback, bool needTimeScale) {
    return AddTimer(Make(lifeTime, std::move(callback), needTimeScale));
}

TimerSystem::TimerHandle TimerSystem::AddModeTimer(int lifeTime, Callback<> callback, bool needTimeScale) {
    return AddModeTimer(Make(lifeTime, std::move(callback), needTimeScale));
}

TimerSystem::TimerHandle TimerSystem::AddTimer(engine::Ref<engine::GameObject> go, int lifeTime,
                                               Callback<> callback, bool needTimeScale) {
    if (needTimeScale) return AddTimer(lifeTime, std::move(callback), true);
    auto timer = std::make_shared<Timer>(std::move(go));
    timer->lifeTime = lifeTime;
    timer->callback = std::move(callback);
    return AddTimer(std::move(timer));
}

TimerSystem::TimerHandle TimerSystem::AddTimer(int lifeTime, Callback<> callback, Callback<int> interval,
                                               bool needTimeScale) {
    TimerHandle timer = Make(lifeTime, std::move(callback), needTimeScale);
    // `interval` here is the report action, not the period; the period keeps its default of 1000
    // ms unless the caller changes it on the returned handle.
    timer->intervalCallback = std::move(interval);
    return AddTimer(std::move(timer));
}

bool TimerSystem::Remove(const TimerHandle& timer) {
    const auto found = std::find(list.begin(), list.end(), timer);
    if (!timer || found == list.end()) return false;
    list.erase(found);
    return true;
}

void TimerSystem::RemoveAllModeList() {
    // Marked rather than erased, so positions in `list` hold when a callback calls this during a
    // pass. A marked timer further on is dropped before its update.
    for (const TimerHandle& timer : ModeList) timer->isComplete = true;
    ModeList.clear();
}

void TimerSystem::RemoveAll() { list.clear(); }

void TimerSystem::UpdateTimers() {
    // The length is read at every step: callbacks add and remove timers during the pass.
    for (size_t i = 0; i < list.size();) {
        // Held here, so that a timer taken out by its own callback lives until it returns.
        const TimerHandle timer = list[i];
        if (timer->isComplete) {
            // A timer cancelled by its flag still has its callbacks, and a caller's handle may
            // keep it alive, so they are released here. The index then stays, as the next timer
            // moves into this place.
            timer->Clear();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        try {
            timer->OnUpdate();
            // Skipped when the update throws, so `i` still names the failing timer's old place
            // when `Drop` gets it.
            ++i;
        } catch (const std::exception& e) {
            i = Drop(timer, i, e.what());
        } catch (...) {
            i = Drop(timer, i, "unknown exception");
        }
    }
}

size_t TimerSystem::Drop(const TimerHandle& timer, size_t position, const char* what) {
    engine::log::Error("A timer of {} ms failed and was dropped: {}", timer->lifeTime, what);
    // The failing timer itself, wherever its callback has moved it; the timer behind it
    // then stands where it stood.
    const auto found = std::find(list.begin(), list.end(), timer);
    // The callback took the timer out before throwing. The list may also be shorter now, even
    // empty after `RemoveAll`, so the position is capped at its end.
    if (found == list.end()) return std::min(position, list.size());
    // Example: in [A, B, C], B at 1 removes A and then throws. B is found at 0 and erased, and 0
    // is returned, so C is updated next.
    const auto at = static_cast<size_t>(found - list.begin());
    list.erase(found);
    return at;
}

void RegisterTimerComponents() {
    static std::once_flag once;
    // Repeated calls register the names only once per process.
    std::call_once(once, [] {
        engine::RegisterComponent<TimerSystem>("TimerSystem");
        engine::RegisterComponent<TimerDriver>("TimerDriver");
        engine::RegisterComponent<TimeScaleAnim>("TimeScaleAnim");
    });
}

}  // namespace game
