#pragma once
/// The game's one-shot timers in milliseconds, checked once per frame.
///
///     TimerSystem::Inst().AddTimer(1000, Callback<>::Bind<&Toast::Close>(toast), false);
///
/// A timer runs on wall-clock time (on while play is paused or the game is in the background)
/// or, with `needTimeScale`, on scaled game time (still while the time scale is 0). It calls
/// its callback once, in the first update after its time has passed (a timer of 0 ms fires on
/// the next update, never inside `AddTimer`), and may report progress about once a second.
///
/// - Timers are updated in the order they were added; one added by a callback is updated in
///   the same pass. A finished timer stays listed until the next pass drops it.
/// - A timer whose update or callback throws is removed at once and the error is logged;
///   the timers behind it go on.
/// - A wall-clock timer bound to an object ends without its callback once the object is gone.
/// - Mode timers (those of a run) are also listed in `ModeList`; `RemoveAllModeList` ends
///   them all at the end of a run.
///
/// The returned timer is the handle for `Remove`. A timer that is already listed is not
/// listed again when it is added once more (after a `Reset`, say).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/events/callback.h"

namespace game {

class TimerSystem : public engine::Component {
public:
    /// A timer; callers building their own set the public fields directly.
    class TimerBase {
    public:
        virtual ~TimerBase() = default;

        /// Finished or cancelled with its run; the next pass drops it.
        bool isComplete = false;
        /// Progress-report period, ms.
        int interval = 1000;
        /// Duration, ms.
        int lifeTime = 0;
        /// Progress report: receives the milliseconds since the previous report.
        Callback<int> intervalCallback;
        Callback<> callback;
        /// The object a wall-clock timer is bound to.
        engine::Ref<engine::GameObject> go;

        /// May the callbacks still run.
        virtual bool canCallbak() const = 0;
        /// Milliseconds left.
        virtual int surplusTime() const = 0;
        /// Starts again from now; callbacks dropped at completion stay dropped.
        virtual void Reset() = 0;
        virtual void OnUpdate() = 0;
        virtual void Interval(int data) = 0;
        /// Drops the callbacks.
        virtual void Clear() = 0;
        virtual void OnComplete() = 0;

    protected:
        /// Calls the progress report with the time since `lastReport` when that exceeds the
        /// period (at most once per update), and moves `lastReport` on.
        void Report(int data, int& lastReport);
    };

    /// A timer on the UTC clock.
    class Timer : public TimerBase {
    public:
        /// Starts now, unbound.
        Timer();
        /// Starts now, bound to the object `bound`.
        explicit Timer(engine::Ref<engine::GameObject> bound);

        /// The start, in 100 ns ticks of the UTC clock.
        int64_t uOffset = 0;
        /// Elapsed ms at the last progress report.
        int preSec = 0;
        /// Elapsed ms at the start.
        int offset = 0;
        bool hasBoundObject = false;

        bool canCallbak() const override;
        /// The time left as of the last report.
        int surplusTime() const override { return lifeTime + offset - preSec; }
        void Reset() override;
        /// Binds to `bound` (the bound flag stays) and starts the clock again.
        void Reset(engine::Ref<engine::GameObject> bound);
        void OnUpdate() override;
        void Interval(int data) override;
        void Clear() override;
        void OnComplete() override;

        std::string ToString() const;

    private:
        int Elapsed() const;
    };

    /// A timer on scaled game time.
    class Timer_Scale : public TimerBase {
    public:
        Timer_Scale() = default;

        /// Scaled seconds so far.
        float _runTime = 0;
        /// Accumulated ms at the last progress report.
        int _preRun = 0;

        bool canCallbak() const override { return true; }
        int surplusTime() const override;
        void Reset() override;
        void OnUpdate() override;
        void Interval(int data) override;
        void Clear() override;
        void OnComplete() override;
    };

    using TimerHandle = std::shared_ptr<TimerBase>;

    /// The service in use; one is made (on an object "TimerSystem", kept across loads) when
    /// none is registered, since the lobby needs timers before any fight.
    static TimerSystem& Inst();
    /// The registered service, or null.
    static TimerSystem* Find();

    /// Lists a prepared timer; a null one is ignored and returned.
    TimerHandle AddTimer(TimerHandle timer);
    /// The same, and also lists it among the run's timers.
    TimerHandle AddModeTimer(TimerHandle timer);
    TimerHandle AddTimer(int lifeTime, Callback<> callback, bool needTimeScale);
    TimerHandle AddModeTimer(int lifeTime, Callback<> callback, bool needTimeScale);
    /// On wall-clock time bound to `go`; on scaled time the object plays no part.
    TimerHandle AddTimer(engine::Ref<engine::GameObject> go, int lifeTime, Callback<> callback,
                         bool needTimeScale);
    TimerHandle AddTimer(int lifeTime, Callback<> callback, Callback<int> interval, bool needTimeScale);

    /// True when the timer was listed and is now taken out. `ModeList` keeps it.
    bool Remove(const TimerHandle& timer);
    /// Ends every timer of the run: their callbacks never run.
    void RemoveAllModeList();
    /// Forgets every timer; pending callbacks never run. `ModeList` keeps its members.
    void RemoveAll();

    /// One pass over the timers; the component's update calls it.
    void UpdateTimers();

    /// The running timers, in the order they were added.
    std::vector<TimerHandle> list;
    /// The timers of the current run; each is also in `list`.
    std::vector<TimerHandle> ModeList;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override { UpdateTimers(); }

private:
    static TimerHandle Make(int lifeTime, Callback<> callback, bool needTimeScale);
    // Takes the running timers of the service registered before this one, and ends it.
    void TakeOver(TimerSystem& previous);
    // Takes a timer whose update threw out of the list; returns where the pass goes on.
    size_t Drop(const TimerHandle& timer, size_t position, const char* what);
};

/// Lets scenes and templates place `TimerSystem`, `TimerDriver` and `TimeScaleAnim` by name.
void RegisterTimerComponents();

}  // namespace game
