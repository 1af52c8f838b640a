#pragma once
/// A keyframed float curve: Hermite segments between keys, each key with its own in and out
/// slope. Used by clips (bone channels) and as a plain field in records (a lob's 0..1 height).
#include <vector>

#include "engine/core/fields.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slopes (value per second) arriving at and leaving the key. A non-finite slope holds the
    /// previous key's value over the segment (a step).
    float inTangent = 0;
    float outTangent = 0;

    void Fields(FieldVisitor& v) {
        v("time", time)("value", value)("inTangent", inTangent)("outTangent", outTangent);
    }
};

/// What a curve does outside its first and last key.
enum class CurveWrap {
    /// Holds the end value.
    Clamp,
    /// Repeats the keyed range.
    Loop,
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys in time order.
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}

    /// A straight line through two points (slopes set to the line's).
    static AnimationCurve Linear(float time0, float value0, float time1, float value1);
    /// Two points joined by an S: flat at both ends.
    static AnimationCurve EaseInOut(float time0, float value0, float time1, float value1);

    /// The value at time t; 0 for a curve with no keys.
    float Evaluate(float t) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    int KeyCount() const { return static_cast<int>(keys_.size()); }
    /// Inserts a key in time order (after keys of the same time); its slopes are smoothed from its
    /// neighbours. Returns its index.
    int AddKey(float time, float value);
    /// Inserts a key as given, in time order. Returns its index.
    int AddKey(const Keyframe& key);
    /// Both slopes of key i zero: the curve comes to rest there.
    void SetFlatTangents(int index);
    /// Both slopes of key i follow the line between its neighbours, so the curve passes through
    /// without a kink; end keys are flat.
    void SetSmoothTangents(int index);

    CurveWrap PreWrap() const { return preWrap_; }
    void SetPreWrap(CurveWrap wrap) { preWrap_ = wrap; }
    CurveWrap PostWrap() const { return postWrap_; }
    void SetPostWrap(CurveWrap wrap) { postWrap_ = wrap; }

    /// Authored keys are expected in time order; out-of-order keys give odd values, never a fault.
    void Fields(FieldVisitor& v) { v("keys", keys_)("preWrap", preWrap_)("postWrap", postWrap_); }

private:
    std::vector<Keyframe> keys_;
    CurveWrap preWrap_ = CurveWrap::Clamp;
    CurveWrap postWrap_ = CurveWrap::Clamp;
};

}  // namespace engine
