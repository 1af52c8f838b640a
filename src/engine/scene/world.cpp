/*
 * Runs the life of a world and keeps track of which one is current. Construction sets up clock,
 * phases and runner before the world joins the living list and becomes current; destruction takes
 * down objects, then services, then the runner. Calls that can reach game callbacks first make
 * their world current through a scope, then hand over to the runner.
 */
#include "engine/scene/world.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene_runner.h"

namespace engine {

namespace {

World* g_current = nullptr;
// Every world alive, oldest first. A restart makes the new world before the old one ends, so
// worlds end in any order, and the one current after an end must be one that still lives.
std::vector<World*> g_living;

constexpr const char* kPhaseNames[] = {
    "phase Input",      "phase FixedUpdate", "phase Contacts", "phase Start",      "phase Update",
    "phase Routines",   "phase Animation",   "phase Tweens",   "phase LateUpdate", "phase Layout",
    "phase EndOfFrame", "phase Destruction", "phase Commit",
};
// Checks the count alone, so each name must also stand at its enumerator's position: the
// constructor makes one event per name, and phases are looked up by enum value.
static_assert(std::size(kPhaseNames) == static_cast<size_t>(StepPhase::Count));

// Makes a world current for the length of a call, and restores the one before.
class CurrentScope {
public:
    // Scopes nest: if a callback in world A steps world B, A is current again once B's step
    // returns or throws.
    explicit CurrentScope(World& world) : previous_(g_current) { g_current = &world; }
    ~CurrentScope() { g_current = previous_; }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    World* previous_;
};

}  // namespace

World::World(WorldOptions options)
    : clock_(std::move(options.clock)), seed_(options.seed), random_(options.seed) {
    if (!clock_) {
        auto manual = std::make_shared<ManualClock>();
        // A plain pointer, taken before the move; `clock_` keeps the clock alive.
        ownClock_ = manual.get();
        clock_ = std::move(manual);
    }
    startMonotonic_ = clock_->MonotonicSeconds();
    phases_.reserve(static_cast<size_t>(StepPhase::Count));
    for (const char* name : kPhaseNames) phases_.push_back(std::make_unique<Event<>>(name));
    runner_ = std::make_unique<SceneRunner>(*this);
    g_living.push_back(this);
    g_current = this;
}

World::~World() {
    {
        CurrentScope scope(*this);
        // Objects first: their destroy callbacks may still use services.
        runner_->Teardown();
        // Newest first, and until none is left, so a service created while another is being
        // destroyed is ended too.
        while (!serviceOrder_.empty()) {
            std::unique_ptr<Service> service = std::move(serviceOrder_.back());
            serviceOrder_.pop_back();
            // The entry goes before the service does, so a lookup from its destructor cannot
            // return a half-destroyed object. A replaced service has no entry any more, and the
            // search finds nothing.
            for (auto it = services_.begin(); it != services_.end(); ++it) {
                if (it->second == service.get()) {
                    services_.erase(it);
                    break;
                }
            }
            service.reset();
        }
        runner_.reset();
    }
    std::erase(g_living, this);
    // With worlds A and B, ending the current B makes A current, while ending A leaves B current.
    if (g_current == this) g_current = g_living.empty() ? nullptr : g_living.back();
}

World& World::Current() {
    if (!g_current) throw std::logic_error("no world is running");
    return *g_current;
}

bool World::Exists() { return g_current != nullptr; }

void World::SetTimeScale(float scale) {
    // Zero is allowed and stops scaled time; a rejected value leaves the old scale in force.
    if (!std::isfinite(scale) || scale < 0.0f) {
        log::Error("time scale {} is not a finite number of at least 0", scale);
        return;
    }
    time_.timeScale = scale;
}

void World::AddToPhase(StepPhase phase, Delegate<void()> work) {
    phases_.at(static_cast<size_t>(phase))->Add(std::move(work));
}

void World::RemoveFromPhase(StepPhase phase, const Delegate<void()>& work) {
    phases_.at(static_cast<size_t>(phase))->Remove(work);
}

int World::PhaseWorkCount() const {
    int count = 0;
    for (const auto& phase : phases_) count += phase->Count();
    return count;
}

void World::Step() {
    CurrentScope scope(*this);
    runner_->Step();
}

void World::Run(int steps) {
    for (int i = 0; i < steps; ++i) Step();
}

void World::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Set before the notice, so callbacks read the new state and a repeated call from one of them
    // returns at once.
    paused_ = paused;
    CurrentScope scope(*this);
    runner_->NotifyPause(paused);
}

void World::SetFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    CurrentScope scope(*this);
    runner_->NotifyFocus(focused);
}

void World::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    // Sends no pause notice if the world is already paused; the quit notice follows either way.
    SetPaused(true);
    CurrentScope scope(*this);
    runner_->NotifyQuit();
}

void World::PostMessage(std::string objectName, std::string text) {
    // Takes no scope, unlike the calls above: other threads may post, and `g_current` is an
    // unguarded global.
    runner_->PostMessage(std::move(objectName), std::move(text));
}

}  // namespace engine
