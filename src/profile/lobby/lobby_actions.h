#pragma once
/// The lobby controller's queue of deferred actions: work that must run on the game thread
/// while a lobby exists (window events, lobby timers), handed in from anywhere.
///
///     LobbyActions::Current().Dispatch(Callback<>::From([] { Messenger::Broadcast(...); }));
///
/// The queue lives in the world, not in the lobby scene, so work that arrives while no lobby
/// exists (during a fight) waits for the next one. The lobby controller drains it one action
/// per frame from its update, on the game thread:
///
///     void MgrNewMain::Update() { LobbyActions::Current().RunNext(); }
///
/// `Dispatch` may be called from any thread: the queue is guarded, and an action runs outside
/// the lock, so an action may dispatch further work.
#include <deque>
#include <mutex>

#include "engine/scene/world.h"
#include "foundation/events/callback.h"

namespace game {

class LobbyActions : public engine::Service {
public:
    static LobbyActions& Current() { return engine::World::Current().Get<LobbyActions>(); }

    /// Appends `action` to the queue. Thread-safe.
    void Dispatch(const Callback<>& action);
    /// Takes the oldest action out and runs it; false when the queue was empty. Game thread only.
    bool RunNext();
    int Pending() const;

private:
    mutable std::mutex lock_;
    std::deque<Callback<>> EventQueue;
};

}  // namespace game
