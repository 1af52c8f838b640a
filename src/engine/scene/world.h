#pragma once
/// The application object: one running game, its clocks, scenes, services and step.
///
/// Everything that would be a static singleton lives here, so that a test or a play
/// script can throw the whole game away and start again in one process.
///
/// A step, exactly 1/60 s of game time:
///   input -> fixed update -> contacts -> start -> update -> routines -> animation and its
///   events -> tweens -> late update -> layout -> end of frame -> destruction -> save commit.
/// Fixed update and contacts run once per 1/60 s of *scaled* time: none at time scale 0.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace engine {

class Clock;
class ManualClock;
class SceneRunner;

enum class StepPhase {
    Input,
    FixedUpdate,
    Contacts,
    Start,
    Update,
    Routines,
    Animation,
    Tweens,
    LateUpdate,
    Layout,
    EndOfFrame,
    Destruction,
    Commit,
    Count
};

struct WorldOptions {
    /// Wall and monotonic clocks, time zone; a fixed test clock when null.
    std::shared_ptr<Clock> clock;
    uint64_t seed = 0;
};

/// A per-world service (physics world, tween runner, object pool...), created on first use
/// and destroyed with the world in reverse order of creation.
class Service : public Tracked {
public:
    ~Service() override = default;
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world that is running (the newest alive, or the one being stepped); throws when
    /// there is none. Worlds may end in any order.
    static World& Current();
    static bool Exists();

    const engine::Time& Time() const { return time_; }
    void SetTimeScale(float scale);
    engine::Clock& Clock() const { return *clock_; }
    SceneManager& Scenes() { return scenes_; }

    /// The service of type T, created at first use.
    template <class T>
    T& Get() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto created = std::make_unique<T>();
        T& ref = *created;
        services_.emplace(std::type_index(typeid(T)), created.get());
        serviceOrder_.push_back(std::move(created));
        return ref;
    }
    /// Puts `service` in place of the service of type T. The one it replaces stays alive until
    /// the world ends, so that nothing that still points at it is left dangling.
    template <class T>
    T& Replace(std::unique_ptr<T> service) {
        T& ref = *service;
        services_[std::type_index(typeid(T))] = service.get();
        serviceOrder_.push_back(std::move(service));
        return ref;
    }
    template <class T>
    T* Find() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    /// Adds work to a phase of every step, in order of adding within the phase.
    void AddToPhase(StepPhase phase, Delegate<void()> work);
    void RemoveFromPhase(StepPhase phase, const Delegate<void()>& work);
    /// The work added to all phases and not removed, its ended owners left out.
    int PhaseWorkCount() const;

    /// Advances one step.
    void Step();
    /// Advances n steps.
    void Run(int steps);

    /// Application notices, delivered to every enabled component of an active object, once per
    /// change.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool Paused() const { return paused_; }
    /// Asks the application to end: pauses (as a phone does when an app is left), then raises
    /// quit callbacks once; `QuitRequested` turns true.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    /// Queues a text for the active object of this name. It is delivered in a later step, at the
    /// start of the step and also at time scale 0, to each of the object's components that
    /// implement `MessageReceiver`. Safe to call from any thread.
    void PostMessage(std::string objectName, std::string text);

    /// The seed the world was made with, for the random sources.
    uint64_t Seed() const { return seed_; }
    /// The engine's shared generator, seeded with `Seed()`: the same seed and input give the
    /// same run.
    engine::Random& Random() { return random_; }

private:
    friend class SceneRunner;
    engine::Time time_;
    std::shared_ptr<engine::Clock> clock_;
    // Set when the world made its own clock: the step advances it.
    ManualClock* ownClock_ = nullptr;
    double startMonotonic_ = 0;
    uint64_t seed_ = 0;
    engine::Random random_;
    std::unique_ptr<SceneRunner> runner_;
    bool paused_ = false;
    bool focused_ = true;
    SceneManager scenes_;
    std::unordered_map<std::type_index, Service*> services_;
    std::vector<std::unique_ptr<Service>> serviceOrder_;
    std::vector<std::unique_ptr<Event<>>> phases_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
};

}  // namespace engine
