#pragma once
/// A half line: where it starts and which way it goes.
#include "engine/core/math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    /// Unit length.
    Vec3 direction = Vec3::Forward();

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
