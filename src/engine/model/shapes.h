#pragma once
/// The solid shapes that models are made of, as indexed triangles with smooth normals, in the
/// part's own space (before its rotation and position).
///
/// Every shape is closed: once coincident positions are welded, each edge joins exactly two
/// triangles. Triangles are counter-clockwise seen from outside; degenerate ones (where a
/// ring meets a pole) are left out.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine::model {

struct Geometry {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<uint32_t> indices;

    uint32_t Add(Vec3 position, Vec3 normal);
    /// Adds a triangle, wound so that it faces the way its vertex normals point; skips it when
    /// it has no area.
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Appends another geometry.
    void Append(const Geometry& other);
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

/// Sides around a curve of this radius at this detail: 14 * sqrt(radius) * detail, at least 6.
int SegmentsFor(float radius, float detail);

Geometry MakeBall(Vec3 halfExtents, int segments);
/// A box of half-extents with its edges and corners rounded by `radius` (clamped to the
/// smallest half-extent).
Geometry MakeBox(Vec3 halfExtents, float radius, int segments);
/// A capsule along a curve through 2 or 3 points (the middle one is passed through), its radius
/// running through one value per point (or one for all).
Geometry MakeLimb(const std::vector<Vec3>& points, const std::vector<float>& radii, int segments);
/// Turns a profile of (radius, height) points about Y; ends off the axis are closed flat.
/// `softness` rounds the profile first, by that many passes of corner cutting (0: sharp).
Geometry MakeLathe(std::vector<Vec2> profile, int softness, int sides);
/// A torus about Y.
Geometry MakeRing(float ringRadius, float tubeRadius, int segmentsAround, int segmentsTube);
/// An outline in X and Y, `halfThickness` deep each way, its rim bevelled by `bevel`.
Geometry MakePlate(std::vector<Vec2> outline, float halfThickness, float bevel);
/// A lumpy ball of flat facets; `seed` varies the lumps.
Geometry MakeRock(Vec3 halfExtents, int sides, uint32_t seed);
/// Every triangle its own vertices with its face normal.
Geometry Faceted(const Geometry& smooth);

/// Triangulates a simple polygon (either winding) by ear clipping; indices into `polygon`,
/// counter-clockwise.
std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& polygon);
/// Twice the signed area: positive for counter-clockwise.
float SignedArea(const std::vector<Vec2>& polygon);

}  // namespace engine::model
