#pragma once
/// Animation clips: keyed channels of named bones, and named events at times.
///
/// Plain data with field lists, so clips are authored as text. A bone is a transform under the
/// animated object, found by name at any depth; an empty bone name is the object itself.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/fields.h"

namespace engine {

/// One animated number of a bone's local pose. Rotations are Euler degrees.
enum class BoneChannel {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
};

struct BoneCurve {
    std::string bone;
    BoneChannel channel = BoneChannel::PositionX;
    /// Keyed over clip seconds.
    AnimationCurve curve;

    void Fields(FieldVisitor& v) { v("bone", bone)("channel", channel)("curve", curve); }
};

/// A mark on a clip's time line. When the clip's time passes it, every listener component on the
/// animated object receives it (see `AnimationEventListener`).
struct AnimationEvent {
    /// Clip seconds.
    float time = 0;
    std::string functionName;
    std::string stringParameter;

    void Fields(FieldVisitor& v) {
        v("time", time)("functionName", functionName)("stringParameter", stringParameter);
    }
};

struct AnimationClip {
    std::string name;
    /// Seconds of one pass.
    float length = 0;
    /// Whether the clip repeats; a clip that does not holds its last pose.
    bool loop = false;
    std::vector<BoneCurve> curves;
    /// In any order; they fire in time order.
    std::vector<AnimationEvent> events;

    void Fields(FieldVisitor& v) {
        v("name", name)("length", length)("loop", loop)("curves", curves)("events", events);
    }
};

}  // namespace engine
