/*
 * Evaluates a keyed curve by first bringing the time into the keyed range, by clamping or
 * wrapping, then finding the segment around it and blending that segment's two keys. The editing
 * functions keep keys sorted by time, provided they were sorted before, and set the slopes that
 * the blend reads.
 */
#include "engine/anim/curve.h"

#include <cmath>

namespace engine {

namespace {

float Hermite(const Keyframe& a, const Keyframe& b, float t) {
    const float span = b.time - a.time;
    // Comes before the step test, so a stepped segment still reaches its end key's value at that
    // key's time. It also keeps a zero span out of the division below.
    if (span <= 0 || t >= b.time) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (t - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Slopes are per second while s runs from 0 to 1, hence the factor `span`. With flat keys (0,
    // 0) and (2, 10), t = 0.5 gives s = 0.25, h01 = 0.15625 and a value of 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

// Maps t into [start, end) by whole repeats of the range.
float Repeat(float t, float start, float end) {
    const float span = end - start;
    if (span <= 0) return start;
    float offset = std::fmod(t - start, span);
    // `fmod` keeps the sign of its first argument. For a range of 0 to 2, t = -0.5 leaves -0.5,
    // which becomes 1.5.
    if (offset < 0) offset += span;
    return start + offset;
}

}  // namespace

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
    const float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0.0f;
    return AnimationCurve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float time0, float value0, float time1, float value1) {
    return AnimationCurve({{time0, value0, 0, 0}, {time1, value1, 0, 0}});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (keys_.size() == 1) return first.value;
    if (t < first.time) {
        if (preWrap_ == CurveWrap::Clamp) return first.value;
        t = Repeat(t, first.time, last.time);
    } else if (t > last.time) {
        if (postWrap_ == CurveWrap::Clamp) return last.value;
        t = Repeat(t, first.time, last.time);
    }
    // A linear walk: curves hold a handful of keys, and it stays well defined for keys that
    // were authored out of order.
    for (size_t i = 1; i < keys_.size(); ++i) {
        // Where two keys share a time, the earlier one supplies the value at exactly that time and
        // the later one starts the next segment, which makes a jump.
        if (t <= keys_[i].time) return Hermite(keys_[i - 1], keys_[i], t);
    }
    return last.value;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    size_t index = 0;
    while (index < keys_.size() && keys_[index].time <= key.time) ++index;
    keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(index), key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value, 0, 0});
    // Only the new key's slopes are set; its neighbours keep theirs.
    SetSmoothTangents(index);
    return index;
}

void AnimationCurve::SetFlatTangents(int index) {
    if (index < 0 || index >= KeyCount()) return;
    keys_[index].inTangent = keys_[index].outTangent = 0;
}

void AnimationCurve::SetSmoothTangents(int index) {
    if (index < 0 || index >= KeyCount()) return;
    if (index == 0 || index == KeyCount() - 1) {
        SetFlatTangents(index);
        return;
    }
    const Keyframe& before = keys_[index - 1];
    const Keyframe& after = keys_[index + 1];
    const float span = after.time - before.time;
    // Neighbours (0, 0) and (4, 8) give a slope of 2, whatever the key's own value.
    const float slope = span > 0 ? (after.value - before.value) / span : 0.0f;
    keys_[index].inTangent = keys_[index].outTangent = slope;
}

}  // namespace engine
