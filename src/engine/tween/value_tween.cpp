/*
 * Implements rounding interpolation for integers and the motion of jump and shake tweens. A jump
 * adds parabolic hops to a straight line, worked out from progress alone. A shake lays out its
 * whole path in Begin from a stored seed, and Apply only interpolates along it, so progress may
 * run forwards or backwards.
 */
#include "engine/tween/value_tween.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace tween_detail {

int32_t Mix(int32_t a, int32_t b, float e) {
    // Worked in double because b - a can overflow 32 bits and a float cannot hold every int32_t.
    // An ease that overshoots can push the result past the range, hence the clamps before the
    // cast.
    const double v = std::nearbyint(static_cast<double>(a) + (static_cast<double>(b) - a) * e);
    if (!(v >= INT32_MIN)) return v != v ? a : INT32_MIN;  // NaN keeps the start
    if (v > INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(v);
}

}  // namespace tween_detail

namespace {

// A small generator of its own, so that a shake's path depends only on its seed.
class Draws {
public:
    explicit Draws(uint64_t seed) : state_(seed) {}
    /// Uniform in [0, 1).
    float Unit() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        // Takes the top 24 bits, which a float holds exactly, so rounding can never bring the
        // result up to 1.
        return static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

private:
    uint64_t state_;
};

Vec3 RandomDirection(Draws& draws, bool planar) {
    if (planar) {
        const float angle = draws.Range(0, 2 * kPi);
        return {std::cos(angle), std::sin(angle), 0};
    }
    // A uniform height with a uniform angle spreads directions evenly over the sphere.
    const float z = draws.Range(-1, 1);
    const float angle = draws.Range(0, 2 * kPi);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Straight back from `direction`, turned by up to `randomness` degrees.
Vec3 NextDirection(Draws& draws, Vec3 direction, float randomness, bool planar) {
    const float turn = draws.Range(-randomness, randomness);
    if (planar) return Quat::AngleAxis(turn, Vec3::Forward()) * -direction;
    // The axis is perpendicular to the direction, so the whole turn goes into tilting it. A
    // parallel draw gives a zero cross product, which the next line replaces.
    Vec3 axis = Cross(direction, RandomDirection(draws, false)).Normalized();
    if (axis.SqrMagnitude() == 0) axis = Vec3::Up();
    return Quat::AngleAxis(turn, axis) * -direction;
}

}  // namespace

JumpTween::JumpTween(std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 end, float power,
                     int hops, float seconds)
    : Tween(seconds),
      get_(std::move(get)),
      set_(std::move(set)),
      end_(end),
      power_(power),
      hops_(std::max(1, hops)) {}

void JumpTween::Apply(float e) {
    // Lands on the exact end, free of interpolation rounding.
    if (e == 1) {
        set_(end_);
        return;
    }
    Vec3 p = LerpUnclamped(start_, end_, e);
    const float hop = e * static_cast<float>(hops_);
    const float within = hop - std::floor(hop);
    // The parabola peaks at 1 when within is 0.5. With power 3 and 2 hops, e = 0.25 gives hop 0.5
    // and a height of 3.
    p.y += power_ * 4 * within * (1 - within);
    set_(p);
}

ShakeTween::ShakeTween(std::function<Vec3()> get, std::function<void(const Vec3&)> set, float seconds,
                       const ShakeSettings& settings, uint64_t seed)
    : Tween(seconds), get_(std::move(get)), set_(std::move(set)), settings_(settings), seed_(seed) {
    SetEase(Ease::Linear);
}

void ShakeTween::Begin() {
    origin_ = get_();
    // Vibrato counts points per second: 10 over 0.5 s gives 5. At least 2 are needed, as the fade
    // divides by count - 1.
    const int count = std::max(2, static_cast<int>(static_cast<float>(settings_.vibrato) * Duration()));
    const float randomness = Clamp(settings_.randomness, 0.0f, 180.0f);
    // Starts from the stored seed each time, so a looping sequence replays the same path.
    Draws draws(seed_);
    points_.assign(static_cast<size_t>(count), Vec3::Zero());
    Vec3 direction = RandomDirection(draws, settings_.planar);
    // Leaves the last point at zero, so the path ends at the origin. With 5 points the fades are
    // 1, 0.75, 0.5 and 0.25.
    for (int i = 0; i < count - 1; ++i) {
        const float fade =
            settings_.fadeOut ? static_cast<float>(count - 1 - i) / static_cast<float>(count - 1) : 1;
        points_[static_cast<size_t>(i)] = Scale(direction, settings_.strength) * fade;
        direction = NextDirection(draws, direction, randomness, settings_.planar);
    }
}

void ShakeTween::Apply(float e) {
    if (e >= 1 || points_.empty()) {
        set_(origin_);
        return;
    }
    // Each point ends one equal segment, the first starting at zero offset. With 5 points, e = 0.5
    // gives 2.5: halfway from points_[1] to points_[2]. The max keeps an undershooting ease from
    // casting a negative to size_t.
    const float along = std::max(0.0f, e) * static_cast<float>(points_.size());
    const size_t index = std::min(points_.size() - 1, static_cast<size_t>(along));
    const Vec3 from = index == 0 ? Vec3::Zero() : points_[index - 1];
    set_(origin_ + LerpUnclamped(from, points_[index], along - static_cast<float>(index)));
}

}  // namespace engine
