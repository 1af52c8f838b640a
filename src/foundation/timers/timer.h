#pragma once
/// Timers in seconds with a text flag, for countdowns, tutorial waits and boss entrances.
///
///     Timer::AddTimer(1, "SecTick", true, false)->OnCompleted(Callback<>::Bind<&WndShop::Tick>(shop));
///     Timer::DelTimer("SecTick");
///
/// A timer reports its progress (0 to 1) every frame and runs its completion action when
/// its time has passed; a looping one then starts again from that frame, so its cycles
/// drift by up to a frame each. It measures game time (still while the time scale is 0) or,
/// with `ignorTimescale`, real time since start-up. A hidden driver object, "TimerEntity",
/// kept across scene loads, updates them all once per frame.
///
/// - Flags need not be unique: a second timer with a flag in use is noted in the debug log
///   (while `SetShowLog` allows it) and runs all the same; the flag forms reach the first one
///   only.
/// - `OnCompleted` and `OnUpdated` keep the first action they are given.
/// - An exception in an action leaves the driver's update; the timers behind it wait for
///   the next frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/events/callback.h"

namespace game {

class Timer : public std::enable_shared_from_this<Timer> {
public:
    /// Builds a running timer. An empty flag is replaced by a number of the timer's own.
    static std::shared_ptr<Timer> AddTimer(float time, std::string_view flag = {}, bool loop = false,
                                           bool ignorTimescale = false);
    /// Stops the timer when it is running.
    static void DelTimer(const std::shared_ptr<Timer>& timer);
    /// Stops the first running timer with this flag.
    static void DelTimer(std::string_view flag);
    /// Stops the first running timer with this completion action.
    static void DelTimer(const Callback<>& completedEvent);
    /// Stops the first running timer with this progress action.
    static void DelTimer(const Callback<float>& updateEvent);
    static void PauseTimer(std::string_view flag);
    static void ResumTimer(std::string_view flag);
    /// The driver's step: updates every running timer, in the order of adding.
    static void UpdateAllTimer();
    /// Whether a repeated flag is warned about; on at start.
    static void SetShowLog(bool showLog);
    /// Every running timer, in the order of adding.
    static const std::vector<std::shared_ptr<Timer>>& Timers();

    /// Sets the completion action when none is set yet.
    Timer& OnCompleted(Callback<> completedEvent);
    /// Sets the progress action when none is set yet; it gets 0 to 1 every frame.
    Timer& OnUpdated(Callback<float> updateEvent);

    bool IsPause() const { return _isPause; }
    /// True pauses, false resumes; the time spent paused does not count.
    void SetIsPause(bool pause);
    /// Ignored once the timer is stopped.
    void Setloop(bool loop);
    /// Ignored once stopped. The time already counted is not converted to the new clock.
    void SetIgnoreTimeScale(bool ignoreTimescale);
    /// The timer's clock: real time since start-up, or game time, in seconds.
    float CurrentTime() const;

    const std::string& Flag() const { return _flag; }
    /// Stopped for good.
    bool IsFinish() const { return _isFinish; }
    /// The duration in seconds; -1 once stopped.
    float Time() const { return _time; }

    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

private:
    void Update();
    void Stop();
    void Pause();
    void Resume();

    Callback<float> UpdateEvent;
    Callback<> EndEvent;
    float _time = 0;
    bool _loop = false;
    bool _ignorTimescale = false;
    std::string _flag;
    float cachedTime = 0;
    float timePassed = 0;
    bool _isFinish = false;
    bool _isPause = false;
};

/// The hidden object that updates the flag-named timers.
class TimerDriver : public engine::Component {
public:
    /// The driver: the registered one, one found in the scene, or a new "TimerEntity".
    static TimerDriver& Get();

protected:
    void Awake() override;
    void Update() override { Timer::UpdateAllTimer(); }
};

}  // namespace game
