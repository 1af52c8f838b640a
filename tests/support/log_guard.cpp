#include "support/log_guard.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace test {

namespace {

struct Expectation {
    std::string fragment;
    int hits = 0;
};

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

int ExpectError::Count() const { return State().expected.at(id_).hits; }

void InstallLogGuard() {
    engine::log::SetConsoleLevel(engine::log::Level::Warning);
    engine::log::AddSink([](engine::log::Level level, std::string_view message) {
        if (level != engine::log::Level::Error) return;
        for (auto& [id, e] : State().expected) {
            if (message.find(e.fragment) != std::string_view::npos) {
                ++e.hits;
                return;
            }
        }
        State().unexpected.emplace_back(message);
    });
    ::testing::UnitTest::GetInstance()->listeners().Append(new Guard);
}

}  // namespace test
