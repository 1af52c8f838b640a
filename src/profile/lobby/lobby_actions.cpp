/*
 * Actions enter at the back and leave at the front under one mutex, so they run in the order they
 * were handed in.
 */
#include "profile/lobby/lobby_actions.h"

namespace game {

void LobbyActions::Dispatch(const Callback<>& action) {
    const std::lock_guard<std::mutex> guard(lock_);
    EventQueue.push_back(action);
}

bool LobbyActions::RunNext() {
    Callback<> action;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        if (EventQueue.empty()) return false;
        action = std::move(EventQueue.front());
        // Removed before it runs, so the queue already counts without it inside the action.
        EventQueue.pop_front();
    }
    action();
    return true;
}

int LobbyActions::Pending() const {
    const std::lock_guard<std::mutex> guard(lock_);
    return static_cast<int>(EventQueue.size());
}

}  // namespace game
