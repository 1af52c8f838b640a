#pragma once
/// What `lab play` needs of the program it plays: build the world as the program starts,
/// find what a script names, and start again.
///
/// The game's start-up implements it for the real game; `EnginePlayHost` implements it for a
/// scene file or a layout on its own, with nothing of the game.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class ManualClock;
class PreferenceStore;
class World;
}  // namespace engine

namespace lab {

/// What every world of one play shares: its clock, its seed and its save.
struct PlayEnvironment {
    std::shared_ptr<engine::ManualClock> clock;
    uint64_t seed = 0;
    /// Committed in every step's commit phase; outlives the worlds.
    engine::PreferenceStore* store = nullptr;
    /// The content folder; the default one when empty.
    std::filesystem::path dataDir;
    /// The developer tools go into the scenes, as with the program's `--dev`.
    bool dev = false;
    /// Called in each step's commit phase just before the store commits, with the step's
    /// values in the store (`lab crash` journals them); nothing when empty.
    std::function<void(engine::World&, const engine::PreferenceStore&)> beforeCommit;
    /// Called on each new world once it is prepared, before the program starts in it (`lab
    /// play --wav` sends its sound to the loopback output); nothing when empty.
    std::function<void(engine::World&)> worldBuilt;
    /// Called after every step that a play runs; a false return fails the step with the
    /// reason. Nothing when empty.
    std::function<bool(engine::World&, std::string&)> afterStep;
};

class PlayHost {
public:
    virtual ~PlayHost() = default;
    /// Builds the world and starts the program in it; false (having logged why) when it cannot.
    virtual bool Start(const PlayEnvironment& environment) = 0;
    /// The running world; only after a successful `Start`.
    virtual engine::World& World() = 0;
    /// What a script names: a view's field (`WndNewMain.btnBattle`) or an object's path, hidden
    /// objects included; null when there is none.
    virtual engine::GameObject* Find(std::string_view name) = 0;
    /// Throws the world away and builds a new one, as `Start` did.
    virtual bool Restart() = 0;
    /// Starts an endless run through the program's run launcher; false when it has none or
    /// the launcher refused.
    virtual bool LaunchEndless() { return false; }
};

}  // namespace lab
