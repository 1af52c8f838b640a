#include "foundation/timers/timer.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "foundation/core/scene_search.h"

namespace game {
namespace {

struct TimerState : engine::Service {
    std::vector<std::shared_ptr<Timer>> timers;
    engine::Ref<TimerDriver> driver;
    bool showLog = true;
    // Stands in for an object's hash code in the flags of timers that were given none.
    int nextHashCode = 1;
};

TimerState& State() { return engine::World::Current().Get<TimerState>(); }

template <class Match>
Timer* FirstRunning(Match match) {
    for (const auto& timer : State().timers) {
        if (match(*timer)) return timer.get();
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Timer> Timer::AddTimer(float time, std::string_view flag, bool loop, bool ignorTimescale) {
    TimerState& state = State();
    if (!state.driver) TimerDriver::Get();
    auto timer = std::make_shared<Timer>();
    timer->_time = time;
    timer->_loop = loop;
    timer->_ignorTimescale = ignorTimescale;
    timer->cachedTime = timer->CurrentTime();
    // A debug line, not a fault: the lobby's main page and its endless page both tick under
    // "SecTick" at every lobby start, and each stops its own timer by handle.
    if (state.showLog && !flag.empty() && FirstRunning([&](const Timer& t) { return t._flag == flag; }))
        engine::log::Debug("【TimerTrigger（容错）】:存在相同的标识符【{}】！", flag);
    timer->_flag = flag.empty() ? std::to_string(state.nextHashCode++) : std::string(flag);
    state.timers.push_back(timer);
    return timer;
}

void Timer::DelTimer(const std::shared_ptr<Timer>& timer) {
    if (timer && FirstRunning([&](const Timer& t) { return &t == timer.get(); })) timer->Stop();
}

void Timer::DelTimer(std::string_view flag) {
    if (Timer* timer = FirstRunning([&](const Timer& t) { return t._flag == flag; })) timer->Stop();
}

void Timer::DelTimer(const Callback<>& completedEvent) {
    if (Timer* timer = FirstRunning([&](const Timer& t) { return t.EndEvent == completedEvent; }))
        timer->Stop();
}

void Timer::DelTimer(const Callback<float>& updateEvent) {
    if (Timer* timer = FirstRunning([&](const Timer& t) { return t.UpdateEvent == updateEvent; }))
        timer->Stop();
}

void Timer::PauseTimer(std::string_view flag) {
    if (Timer* timer = FirstRunning([&](const Timer& t) { return t._flag == flag; })) timer->Pause();
}

void Timer::ResumTimer(std::string_view flag) {
    if (Timer* timer = FirstRunning([&](const Timer& t) { return t._flag == flag; })) timer->Resume();
}

void Timer::UpdateAllTimer() {
    auto& timers = State().timers;
    // The length is read at every step: actions add and stop timers during the pass.
    for (size_t i = 0; i < timers.size(); ++i) {
        // Held here, so that a timer stopped by its own action lives until it returns.
        const std::shared_ptr<Timer> timer = timers[i];
        timer->Update();
    }
}

void Timer::SetShowLog(bool showLog) { State().showLog = showLog; }

const std::vector<std::shared_ptr<Timer>>& Timer::Timers() { return State().timers; }

Timer& Timer::OnCompleted(Callback<> completedEvent) {
    if (!EndEvent) EndEvent = std::move(completedEvent);
    return *this;
}

Timer& Timer::OnUpdated(Callback<float> updateEvent) {
    if (!UpdateEvent) UpdateEvent = std::move(updateEvent);
    return *this;
}

void Timer::SetIsPause(bool pause) {
    if (pause) {
        Pause();
    } else {
        Resume();
    }
}

void Timer::Setloop(bool loop) {
    if (!_isFinish) _loop = loop;
}

void Timer::SetIgnoreTimeScale(bool ignoreTimescale) {
    if (!_isFinish) _ignorTimescale = ignoreTimescale;
}

float Timer::CurrentTime() const {
    const engine::Time& time = engine::World::Current().Time();
    return static_cast<float>(_ignorTimescale ? time.realtimeSinceStartup : time.time);
}

void Timer::Update() {
    if (_isFinish || _isPause) return;
    timePassed = CurrentTime() - cachedTime;
    if (UpdateEvent) {
        // A timer of no length is done at once: its progress is whole, not 0/0.
        const float progress = _time > 0 ? std::clamp(timePassed / _time, 0.0f, 1.0f) : 1.0f;
        const Callback<float> report = UpdateEvent;
        report(progress);
    }
    if (timePassed < _time) return;
    if (EndEvent) {
        const Callback<> completed = EndEvent;
        completed();
    }
    if (_loop) {
        cachedTime = CurrentTime();
    } else {
        Stop();
    }
}

void Timer::Stop() {
    // The list may hold the last handle to this timer.
    const std::shared_ptr<Timer> self = weak_from_this().lock();
    std::erase_if(State().timers, [this](const auto& t) { return t.get() == this; });
    _time = -1;
    _isFinish = true;
    _isPause = false;
}

void Timer::Pause() {
    if (!_isFinish) _isPause = true;
}

void Timer::Resume() {
    if (_isFinish || !_isPause) return;
    _isPause = false;
    cachedTime = CurrentTime() - timePassed;
}

TimerDriver& TimerDriver::Get() {
    TimerState& state = State();
    if (TimerDriver* driver = state.driver.TryGet()) return *driver;
    if (TimerDriver* found = FindInScenes<TimerDriver>()) {
        state.driver = found;
        return *found;
    }
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("TimerEntity");
    return object->AddComponent<TimerDriver>();
}

void TimerDriver::Awake() {
    GameObject().DontDestroyOnLoad();
    State().driver = this;
}

}  // namespace game
