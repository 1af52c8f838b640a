#pragma once
/// Small tables and a recorder of item deeds for the tests of owned items.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"

namespace test {

/// Records every "TaskRecord" while it lives.
struct DeedRecorder {
    struct Deed {
        int32_t type;
        std::string condition;
        int64_t num;
    };
    DeedRecorder() {
        game::Messenger::AddListener<int32_t, std::string, int64_t>(game::MessengerEvent::TaskRecord, listener);
    }
    ~DeedRecorder() {
        game::Messenger::RemoveListener<int32_t, std::string, int64_t>(game::MessengerEvent::TaskRecord, listener);
    }
    std::vector<Deed> deeds;
    game::Callback<int32_t, std::string, int64_t> listener =
        game::Callback<int32_t, std::string, int64_t>::From([this](int32_t type, std::string condition, int64_t num) {
            deeds.push_back({type, std::move(condition), num});
        });
};

/// Counts one argument-less lobby event while it lives.
struct EventCounter {
    explicit EventCounter(std::string_view name) : name(name) { game::Messenger::AddListener<>(name, listener); }
    ~EventCounter() { game::Messenger::RemoveListener<>(name, listener); }
    std::string name;
    int count = 0;
    game::Callback<> listener = game::Callback<>::From([this] { ++count; });
};

}  // namespace test
