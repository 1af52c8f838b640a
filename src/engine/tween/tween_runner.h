#pragma once
/// The world's tweens: owns them and advances them in the step's tween phase, in the order they
/// were made.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenRunner final : public Service {
public:
    /// The runner of a world, hooked into its tween phase on first use.
    static TweenRunner& Of(World& world);
    static TweenRunner& Current() { return Of(World::Current()); }

    /// Makes a tween owned by this runner. It first moves in the next `Advance`.
    template <class T, class... A>
    T& Make(A&&... args) {
        auto tween = std::make_unique<T>(std::forward<A>(args)...);
        T& made = *tween;
        Add(std::move(tween));
        return made;
    }

    /// Kills the (outermost) tweens that work for this target, with no callbacks. Returns how
    /// many.
    int Kill(const Tracked& target);
    /// Whether a tween works for this target and still plays.
    bool IsTweening(const Tracked& target) const;
    /// Outermost tweens still playing.
    int PlayingCount() const;
    /// Outermost tweens held, playing or not.
    int Count() const { return static_cast<int>(tweens_.size()); }

    /// One tween phase: the world's scaled and unscaled step.
    void Step();
    /// Moves every tween on by its kind of time.
    void Advance(float scaledSeconds, float unscaledSeconds);

    /// A seed for a tween's random draws (shakes): a fixed series, so runs repeat.
    uint64_t NextSeed();

private:
    friend class Sequence;
    void Add(std::unique_ptr<Tween> tween);
    /// Hands an outermost tween over (to a sequence); null when it is not one of ours.
    std::unique_ptr<Tween> Detach(Tween& tween);

    World* world_ = nullptr;
    std::vector<std::unique_ptr<Tween>> tweens_;
    uint64_t seedState_ = 0x5eed5eed5eed5eedull;
    int depth_ = 0;
};

}  // namespace engine
