/*
 * Turns logged errors into GoogleTest failures unless a live ExpectError or AllowError claims
 * them. Those objects, the log sink and the test listener share one static state: the objects add
 * and remove entries by id, the sink counts a hit or stores the message as unexpected, and the
 * listener reports the stored messages when the test ends. An entry counts just while its object
 * lives, so it has to be built before the code that logs.
 */
#include "support/log_guard.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace test {

namespace {

struct Expectation {
    std::string fragment;
    int hits = 0;
    /// An allowed key: matched as a whole name, and never required.
    bool allowedKey = false;
};

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// Whether `key` stands in `message` with no name character right before or after it.
bool NamesKey(std::string_view message, std::string_view key) {
    // The search goes on after a rejected hit: for "Coins" in "Coins_Time Coins" the hit at 0
    // fails on the underscore and the one at 11 counts.
    for (size_t at = message.find(key); at != std::string_view::npos; at = message.find(key, at + 1)) {
        const size_t end = at + key.size();
        const bool cleanStart = at == 0 || !IsNameChar(message[at - 1]) || !IsNameChar(key.front());
        const bool cleanEnd = end == message.size() || !IsNameChar(message[end]) || !IsNameChar(key.back());
        if (cleanStart && cleanEnd) return true;
    }
    return false;
}

bool Matches(const Expectation& e, std::string_view message) {
    // The empty check comes first because NamesKey reads key.front() and key.back().
    if (e.allowedKey) return !e.fragment.empty() && NamesKey(message, e.fragment);
    return message.find(e.fragment) != std::string_view::npos;
}

struct GuardState {
    std::map<int, Expectation> expected;
    std::vector<std::string> unexpected;
    int nextId = 1;
};

GuardState& State() {
    static GuardState state;
    return state;
}

class Guard : public ::testing::EmptyTestEventListener {
    // Drops errors logged between two tests, so they are not charged to this one.
    void OnTestStart(const ::testing::TestInfo&) override { State().unexpected.clear(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const auto& message : State().unexpected) {
            ADD_FAILURE() << "unexpected logged error: " << message;
        }
        State().unexpected.clear();
    }
};

}  // namespace

ExpectError::ExpectError(std::string fragment) : id_(State().nextId++) {
    State().expected[id_] = Expectation{std::move(fragment)};
}

ExpectError::~ExpectError() {
    auto it = State().expected.find(id_);
    if (it->second.hits == 0) ADD_FAILURE() << "expected a logged error containing: " << it->second.fragment;
    State().expected.erase(it);
}

AllowError::AllowError(std::string key) : id_(State().nextId++) {
    State().expected[id_] = Expectation{.fragment = std::move(key), .allowedKey = true};
}

AllowError::~AllowError() { State().expected.erase(id_); }

int ExpectError::Count() const { return State().expected.at(id_).hits; }

int UnexpectedErrorCount() { return static_cast<int>(State().unexpected.size()); }

void InstallLogGuard() {
    engine::log::SetConsoleLevel(engine::log::Level::Warning);
    engine::log::AddSink([](engine::log::Level level, std::string_view message) {
        if (level != engine::log::Level::Error) return;
        // Ids ascend, so the oldest matching entry takes the message and later ones get no hit.
        for (auto& [id, e] : State().expected) {
            if (Matches(e, message)) {
                ++e.hits;
                return;
            }
        }
        State().unexpected.emplace_back(message);
    });
    ::testing::UnitTest::GetInstance()->listeners().Append(new Guard);
}

}  // namespace test
