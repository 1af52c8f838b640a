#pragma once
/// `lab monkey`: random but valid input to the real game from a new save. Every little while
/// it taps a button that a press would reach, drags a finger across the screen or holds one
/// of the game's keys, drawn from the seed. Any error that the game logs fails the run, with
/// the moment and the last thing it did.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "options.h"

namespace engine {
class World;
}  // namespace engine

namespace lab {

class Monkey {
public:
    explicit Monkey(uint64_t seed) : random_(seed) {}

    /// Pushes this step's input: the next part of a drag or a held key, or, when the last
    /// action is done and its pause has passed, a new one.
    void Act(engine::World& world);

    /// What it did last, for messages ("tap Canvas/WndNewMain/btnBattle").
    const std::string& Last() const { return last_; }
    int Taps() const { return taps_; }
    int Drags() const { return drags_; }
    int Keys() const { return keys_; }

private:
    void Start(engine::World& world);
    engine::Vec2 RandomPoint();

    engine::Random random_;
    std::string last_ = "nothing yet";
    int taps_ = 0, drags_ = 0, keys_ = 0;
    // Steps until the next action may start.
    int pause_ = 0;
    // A finger down: where it went down, where it goes, and its steps done and in all.
    std::optional<engine::Vec2> dragFrom_;
    engine::Vec2 dragTo_;
    int dragStep_ = 0, dragSteps_ = 0;
    bool tapping_ = false;
    engine::Vec2 tapAt_;
    // A key held, and its steps left.
    std::string key_;
    int keySteps_ = 0;
};

/// 0 when the game ran its time without a logged error; 1 otherwise.
int RunMonkey(const MonkeyOptions& options, std::ostream& out, std::ostream& err);

}  // namespace lab
