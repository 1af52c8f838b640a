#pragma once
/// What the monster table reads from above it to scale a boss's health: the running mission's
/// level (the fight) and the difficulty settings (the global parameters). The program connects
/// a source; tests connect their own.
#include <optional>

#include "engine/scene/world.h"

namespace game {

/// The values of the running mission's level that scale monster health.
struct ScalingLevel {
    float LevelDifficultyIncrease = 0.0f;
    int Level = 0;
};

/// The difficulty settings; the defaults are those of a new settings asset.
struct DifficultySettings {
    float LevelDifficulty = 0.1f;
    float LevelDifficultyPercent = 1.5f;
};

class MonsterScalingSource {
public:
    virtual ~MonsterScalingSource() = default;
    /// The level of the running mission; empty outside a fight.
    virtual std::optional<ScalingLevel> CurrentLevel() const = 0;
    virtual DifficultySettings Difficulty() const = 0;
};

/// The world's connection to the source. With nothing connected there is no running level and
/// the settings are their defaults.
class MonsterScaling : public engine::Service {
public:
    static MonsterScaling& Current() { return engine::World::Current().Get<MonsterScaling>(); }

    /// `source` must outlive the connection; null disconnects.
    void Connect(const MonsterScalingSource* source) { source_ = source; }
    std::optional<ScalingLevel> CurrentLevel() const {
        return source_ ? source_->CurrentLevel() : std::optional<ScalingLevel>{};
    }
    DifficultySettings Difficulty() const { return source_ ? source_->Difficulty() : DifficultySettings{}; }

private:
    const MonsterScalingSource* source_ = nullptr;
};

}  // namespace game
