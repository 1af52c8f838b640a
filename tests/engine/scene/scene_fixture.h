#pragma once
// A world per test, and a component that writes each callback it gets into a journal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace test {

/// Callbacks in the order they ran, as "object.callback".
class Journal {
public:
    static Journal& Get() {
        static Journal journal;
        return journal;
    }
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    /// The lines so far, joined by spaces; clears them.
    std::string Take() {
        std::string joined;
        for (const auto& line : lines_) joined += (joined.empty() ? "" : " ") + line;
        lines_.clear();
        return joined;
    }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

/// Journals every lifecycle callback; hooks let a test act from inside one.
class Recorder : public engine::Component {
public:
    std::function<void(Recorder&)> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;
    int updates = 0;

protected:
    void Awake() override { Note("awake", onAwake); }
    void OnEnable() override { Note("enable", onEnable); }
    void Start() override { Note("start", onStart); }
    void Update() override {
        ++updates;
        Note("update", onUpdate);
    }
    void LateUpdate() override { Note("late", {}); }
    void FixedUpdate() override { Note("fixed", {}); }
    void OnDisable() override { Note("disable", onDisable); }
    void OnDestroy() override { Note("destroy", onDestroy); }

private:
    void Note(const char* what, const std::function<void(Recorder&)>& hook) {
        Journal::Get().Add(GameObject().Name() + "." + what);
        if (hook) hook(*this);
    }
};

/// Journals only the callbacks that run once (no per-step ones), for tests of order.
class QuietRecorder : public engine::Component {
protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) { Journal::Get().Add(GameObject().Name() + "." + what); }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() { Journal::Get().Clear(); }
    ~SceneTest() override { Journal::Get().Clear(); }

    engine::World world;
};

}  // namespace test
