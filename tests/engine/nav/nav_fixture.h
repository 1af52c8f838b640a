#pragma once
// A small arena shared by the navigation tests: 20 x 20 units of floor at height 0 with a
// wall across the middle that leaves a gap at the +x side.
//
//   z = +10  +--------------------+
//            |              []    |   pillar: x 3.5..6.5, z 4.5..7.5
//   z =  0   |################    |   wall: x -10..6, z -0.5..0.5, 3 high
//            |                    |
//   z = -10  +--------------------+
//          x = -10              x = +10
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_geometry.h"

namespace navtest {

inline constexpr float kWallEndX = 6.0f;

inline engine::NavBox Box(engine::Vec3 min, engine::Vec3 max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f, engine::Quat::Identity()};
}

inline engine::NavGeometry Arena() {
    engine::NavGeometry g;
    g.ground = {{0, -0.5f, 0}, {10, 0.5f, 10}};
    g.obstacles.push_back(Box({-10, -1, -0.5f}, {kWallEndX, 3, 0.5f}));
    g.obstacles.push_back(Box({3.5f, -1, 4.5f}, {6.5f, 5, 7.5f}));
    return g;
}

// The same arena with the wall running right across: the two halves do not meet.
inline engine::NavGeometry SplitArena() {
    engine::NavGeometry g = Arena();
    g.obstacles[0] = Box({-10, -1, -0.5f}, {10, 3, 0.5f});
    return g;
}

// Whether the segment a-b crosses the box on the ground plane (slab test).
inline bool SegmentHitsBox(engine::Vec3 a, engine::Vec3 b, engine::Vec3 min, engine::Vec3 max) {
    float t0 = 0, t1 = 1;
    const float from[2] = {a.x, a.z}, delta[2] = {b.x - a.x, b.z - a.z};
    const float lo[2] = {min.x, min.z}, hi[2] = {max.x, max.z};
    for (int k = 0; k < 2; ++k) {
        if (delta[k] == 0) {
            if (from[k] < lo[k] || from[k] > hi[k]) return false;
            continue;
        }
        float ta = (lo[k] - from[k]) / delta[k], tb = (hi[k] - from[k]) / delta[k];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

inline float FlatLength(const std::vector<engine::Vec3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        const engine::Vec3 d = corners[i] - corners[i - 1];
        length += std::sqrt(d.x * d.x + d.z * d.z);
    }
    return length;
}

}  // namespace navtest
