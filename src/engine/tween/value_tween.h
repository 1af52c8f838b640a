#pragma once
/// Tweens of a value reached through a getter and a setter: any float, int, 2- or 3-float value,
/// colour or rotation, and the jump and shake paths.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

namespace tween_detail {

inline float Mix(float a, float b, float e) { return a + (b - a) * e; }
/// Rounds half to even, saturating at the int range.
int32_t Mix(int32_t a, int32_t b, float e);
inline Vec2 Mix(Vec2 a, Vec2 b, float e) { return a + (b - a) * e; }
inline Vec3 Mix(Vec3 a, Vec3 b, float e) { return LerpUnclamped(a, b, e); }
inline Color Mix(const Color& a, const Color& b, float e) {
    return {Mix(a.r, b.r, e), Mix(a.g, b.g, e), Mix(a.b, b.b, e), Mix(a.a, b.a, e)};
}
/// The shortest way round.
inline Quat Mix(Quat a, Quat b, float e) { return SlerpUnclamped(a, b, e); }

}  // namespace tween_detail

/// From the value read at the start to `end`. Eases that overshoot (elastic) overshoot the value.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter get, Setter set, T end, float seconds)
        : Tween(seconds), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Begin() override { start_ = get_(); }
    // Exactly 1 only at the end: an overshooting ease passes above 1 on the way and must move
    // the value past its end there.
    void Apply(float e) override { set_(e == 1 ? end_ : tween_detail::Mix(start_, end_, e)); }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
};

/// Moves to `end` in hops: the height of each hop rises and falls by `power` over the straight
/// path, which the ease spreads over time.
class JumpTween final : public Tween {
public:
    JumpTween(std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 end, float power,
              int hops, float seconds);

protected:
    void Begin() override { start_ = get_(); }
    void Apply(float e) override;

private:
    std::function<Vec3()> get_;
    std::function<void(const Vec3&)> set_;
    Vec3 start_;
    Vec3 end_;
    float power_;
    int hops_;
};

struct ShakeSettings {
    /// Largest offset on each axis.
    Vec3 strength = {1, 1, 1};
    /// Changes of direction per second.
    int vibrato = 10;
    /// Degrees by which each new direction may stray from straight back (0..180).
    float randomness = 90;
    /// Whether the offsets shrink to nothing by the end.
    bool fadeOut = true;
    /// Shakes in the x-y plane only (interface positions).
    bool planar = false;
};

/// Shakes about the value read at the start, and ends exactly on it. Linear unless eased.
class ShakeTween final : public Tween {
public:
    ShakeTween(std::function<Vec3()> get, std::function<void(const Vec3&)> set, float seconds,
               const ShakeSettings& settings, uint64_t seed);

protected:
    void Begin() override;
    void Apply(float e) override;

private:
    std::function<Vec3()> get_;
    std::function<void(const Vec3&)> set_;
    ShakeSettings settings_;
    uint64_t seed_;
    Vec3 origin_;
    /// Offsets to pass through in turn; the last is zero.
    std::vector<Vec3> points_;
};

}  // namespace engine
