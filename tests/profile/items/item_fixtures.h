#pragma once
/// Small tables and a recorder of item deeds for the tests of owned items.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/tasks/mgr_season_pass.h"

namespace test {

/// Records every "TaskRecord" while it lives.
struct DeedRecorder {
    using TaskType = game::MgrSeasonPass::TaskType;
    using Listener = game::Callback<TaskType, std::string_view, int64_t>;
    struct Deed {
        TaskType type;
        std::string condition;
        int64_t num;
    };
    DeedRecorder() { game::Messenger::AddListener(game::MessengerEvent::TaskRecord, listener); }
    ~DeedRecorder() { game::Messenger::RemoveListener(game::MessengerEvent::TaskRecord, listener); }
    std::vector<Deed> deeds;
    Listener listener = Listener::From([this](TaskType type, std::string_view condition, int64_t num) {
        deeds.push_back({type, std::string(condition), num});
    });
};

/// Counts one argument-less lobby event while it lives.
struct EventCounter {
    explicit EventCounter(std::string_view name) : name(name) {
        game::Messenger::AddListener<>(name, listener);
    }
    ~EventCounter() { game::Messenger::RemoveListener<>(name, listener); }
    std::string name;
    int count = 0;
    game::Callback<> listener = game::Callback<>::From([this] { ++count; });
};

}  // namespace test
