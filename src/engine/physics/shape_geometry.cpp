/*
 * Turns a shape and a pose into a PlacedShape and answers geometry questions about it: bounds,
 * closest point, containment, ray entry and the contact of two round volumes. PlaceShape applies
 * scale and minimum sizes once, and the other functions take those sizes as final. ShapeContains
 * rests on ShapeClosestPoint, and ShapeRaycast asks ShapeContains first, so a change to the
 * closest point reaches all three. Mesh vertices are not stored placed but transformed anew on
 * each use.
 */
#include "engine/physics/shape_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// ShapeContains squares this to compare squared distances. It absorbs the rounding of a box point
// that is rotated into local axes and back.
constexpr float kInsideTolerance = 1e-5f;

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// A NaN or infinite size counts as zero, and anything under kMinShapeExtent is raised to it, so
// 0.00001 becomes 0.0001.
float AtLeastMin(float v) { return std::max(std::isfinite(v) ? v : 0.0f, kMinShapeExtent); }

Vec3 AxisVector(CapsuleAxis axis) {
    switch (axis) {
        case CapsuleAxis::X:
            return Vec3::Right();
        case CapsuleAxis::Z:
            return Vec3::Forward();
        case CapsuleAxis::Y:
            break;
    }
    return Vec3::Up();
}

Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    const Vec3 ab = b - a;
    const float lengthSq = Dot(ab, ab);
    // A capsule with no straight part has both ends in one place, and the division below would be
    // by zero.
    if (lengthSq < 1e-12f) return a;
    return a + ab * Clamp01(Dot(p - a, ab) / lengthSq);
}

// Squared distance between the segments p1-q1 and p2-q2: the parameters of the two nearest
// points, each clamped to its segment, the second found again from the clamped first.
float SegmentDistanceSquared(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    constexpr float kDegenerate = 1e-12f;
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    float s = 0, t = 0;
    if (a <= kDegenerate && e <= kDegenerate) {
        // Both are points.
    } else if (a <= kDegenerate) {
        t = Clamp01(f / e);
    } else {
        const float c = Dot(d1, r);
        if (e <= kDegenerate) {
            s = Clamp01(-c / a);
        } else {
            const float b = Dot(d1, d2);
            const float denominator = a * e - b * b;
            // Parallel segments: any s will do; take the start.
            s = denominator > kDegenerate ? Clamp01((b * f - c * e) / denominator) : 0.0f;
            t = (b * s + f) / e;
            // t was left unclamped so that passing an end shows here; s must then be solved again
            // for that end. With p1 (0,0,0), q1 (4,0,0), p2 (3,1,0) and q2 (4,2,0), s is 0.5 and t
            // is -1; t becomes 0 and s 0.75, for a squared distance of 1 where the old s would
            // give 2.
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    const Vec3 between = (p1 + d1 * s) - (p2 + d2 * t);
    return Dot(between, between);
}

// Nearest point of a triangle to p, by the regions of its edges and corners.
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    // vc, vb and va weigh the corners c, b and a. One that is zero or less puts the projection of
    // p on or beyond the edge opposite that corner; the d tests then confirm that it falls between
    // the edge's ends.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // The projection is inside, and the weights divided by their sum place it. For a (0,0,0), b
    // (1,0,0), c (0,1,0) and p (0.25,0.25,1), va is 0.5 and vb and vc are 0.25, which gives
    // (0.25,0.25,0).
    const float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Entry of a ray into a sphere; false when it misses or starts inside.
bool RaySphere(Vec3 origin, Vec3 direction, Vec3 center, float radius, float& t) {
    // The direction must have unit length, as the quadratic's leading factor is taken as 1. With
    // the centre 5 ahead and radius 1, b is -5, c is 24, the discriminant is 1 and t is 4.
    const Vec3 m = origin - center;
    const float b = Dot(m, direction);
    const float c = Dot(m, m) - radius * radius;
    if (c <= 0) return false;
    if (b > 0) return false;
    const float discriminant = b * b - c;
    if (discriminant < 0) return false;
    t = -b - std::sqrt(discriminant);
    return true;
}

// The mesh must not be null and the index must be in range; neither is checked here. The scale
// keeps its sign, so a negative axis mirrors the mesh.
Vec3 MeshVertex(const PlacedShape& shape, int32_t index) {
    return shape.center +
           shape.rotation * Scale(shape.mesh->vertices[static_cast<size_t>(index)], shape.scale);
}

}  // namespace

PlacedShape PlaceShape(const Shape& shape, const Pose& pose) {
    PlacedShape placed;
    placed.type = shape.type;
    placed.rotation = pose.rotation;
    placed.scale = pose.scale;
    const Vec3 scale = Abs(pose.scale);
    switch (shape.type) {
        case ShapeType::Box: {
            const Vec3 half = Scale(Abs(shape.size), scale) * 0.5f;
            placed.halfExtents = {AtLeastMin(half.x), AtLeastMin(half.y), AtLeastMin(half.z)};
            break;
        }
        case ShapeType::Sphere:
            placed.radius = AtLeastMin(std::fabs(shape.radius) * std::max({scale.x, scale.y, scale.z}));
            break;
        case ShapeType::Capsule: {
            // The enum's value serves as an index into the scale, so X, Y and Z must stay 0, 1 and
            // 2.
            const int axis = static_cast<int>(shape.direction);
            const float along = scale[axis];
            const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            placed.axis = shape.direction;
            placed.radius = AtLeastMin(std::fabs(shape.radius) * across);
            // The height includes both caps. At scale 1, height 2 and radius 0.5 leave a half
            // segment of 0.5; height 0.5 would give -0.25 and becomes 0, a sphere.
            placed.halfSegment = std::max(0.0f, std::fabs(shape.height) * along * 0.5f - placed.radius);
            break;
        }
        case ShapeType::Mesh:
            // The pointer is borrowed, so the mesh must outlive the placed copy. The early return
            // leaves the shape's own centre out, as MeshVertex works from the object's position.
            placed.mesh = shape.mesh.get();
            placed.center = pose.position;
            return placed;
    }
    // The signed scale lets mirroring move the volume to the other side: centre x 1 under scale -2
    // lands at -2 before rotation.
    placed.center = pose.position + pose.rotation * Scale(shape.center, pose.scale);
    return placed;
}

void CapsuleSegment(const PlacedShape& shape, Vec3& a, Vec3& b) {
    const Vec3 offset = shape.rotation * AxisVector(shape.axis) * shape.halfSegment;
    a = shape.center - offset;
    b = shape.center + offset;
}

// A sphere goes in as a segment of no length, which SegmentDistanceSquared accepts. Both shapes
// must be round: a box has radius 0 here and would count as its centre point only.
bool RoundShapesTouch(const PlacedShape& a, const PlacedShape& b) {
    Vec3 a0 = a.center, a1 = a.center, b0 = b.center, b1 = b.center;
    if (a.type == ShapeType::Capsule) CapsuleSegment(a, a0, a1);
    if (b.type == ShapeType::Capsule) CapsuleSegment(b, b0, b1);
    const float reach = a.radius + b.radius;
    return SegmentDistanceSquared(a0, a1, b0, b1) <= reach * reach;
}

Bounds ShapeBounds(const PlacedShape& shape) {
    Bounds bounds{shape.center, {}};
    switch (shape.type) {
        case ShapeType::Box: {
            // Each world axis gets the absolute projections of the box's three half axes.
            const Vec3 ax = Abs(shape.rotation * Vec3::Right()) * shape.halfExtents.x;
            const Vec3 ay = Abs(shape.rotation * Vec3::Up()) * shape.halfExtents.y;
            const Vec3 az = Abs(shape.rotation * Vec3::Forward()) * shape.halfExtents.z;
            bounds.extents = ax + ay + az;
            break;
        }
        case ShapeType::Sphere:
            bounds.extents = Vec3::One() * shape.radius;
            break;
        case ShapeType::Capsule: {
            const Vec3 half = Abs(shape.rotation * AxisVector(shape.axis)) * shape.halfSegment;
            bounds.extents = half + Vec3::One() * shape.radius;
            break;
        }
        case ShapeType::Mesh: {
            if (!shape.mesh || shape.mesh->vertices.empty()) break;
            // Placing every vertex on each call fits the box tightly after rotation, at a cost
            // that grows with the vertex count.
            Vec3 lo = MeshVertex(shape, 0), hi = lo;
            for (size_t i = 1; i < shape.mesh->vertices.size(); ++i) {
                const Vec3 v = MeshVertex(shape, static_cast<int32_t>(i));
                lo = Min(lo, v), hi = Max(hi, v);
            }
            bounds.center = (lo + hi) * 0.5f;
            bounds.extents = (hi - lo) * 0.5f;
            break;
        }
    }
    return bounds;
}

Vec3 ShapeClosestPoint(const PlacedShape& shape, Vec3 point) {
    switch (shape.type) {
        case ShapeType::Box: {
            const Vec3 local = shape.rotation.Inverse() * (point - shape.center);
            const Vec3 h = shape.halfExtents;
            const Vec3 clamped{Clamp(local.x, -h.x, h.x), Clamp(local.y, -h.y, h.y),
                               Clamp(local.z, -h.z, h.z)};
            return shape.center + shape.rotation * clamped;
        }
        case ShapeType::Sphere: {
            const Vec3 offset = point - shape.center;
            const float distance = offset.Magnitude();
            // This also catches the centre itself, where the division below would be by zero.
            if (distance <= shape.radius) return point;
            return shape.center + offset * (shape.radius / distance);
        }
        case ShapeType::Capsule: {
            Vec3 a, b;
            CapsuleSegment(shape, a, b);
            const Vec3 core = ClosestOnSegment(a, b, point);
            const Vec3 offset = point - core;
            const float distance = offset.Magnitude();
            if (distance <= shape.radius) return point;
            return core + offset * (shape.radius / distance);
        }
        case ShapeType::Mesh: {
            if (!shape.mesh) return shape.center;
            const auto& indices = shape.mesh->indices;
            Vec3 best = shape.center;
            float bestSq = kInfiniteDistance;
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                const Vec3 q =
                    ClosestOnTriangle(point, MeshVertex(shape, indices[i]), MeshVertex(shape, indices[i + 1]),
                                      MeshVertex(shape, indices[i + 2]));
                const float sq = (q - point).SqrMagnitude();
                if (sq < bestSq) bestSq = sq, best = q;
            }
            return best;
        }
    }
    return point;
}

bool ShapeRaycast(const PlacedShape& shape, Vec3 origin, Vec3 direction, float maxDistance, float& distance,
                  Vec3& normal) {
    if (ShapeContains(shape, origin)) return false;
    switch (shape.type) {
        case ShapeType::Box: {
            // Slabs in the box's own axes.
            const Quat toLocal = shape.rotation.Inverse();
            const Vec3 o = toLocal * (origin - shape.center);
            const Vec3 d = toLocal * direction;
            // exit starts at maxDistance, so a box farther away fails the enter > exit test. With
            // half size 1, o.x -5 and d.x 1, t0 is 4 and t1 is 6: a hit at 4, or a miss if
            // maxDistance is 3.
            float enter = 0, exit = maxDistance;
            int enterAxis = -1;
            for (int axis = 0; axis < 3; ++axis) {
                const float h = shape.halfExtents[axis];
                // A ray parallel to this pair of faces can't cross them: it misses when outside
                // them, and otherwise the other axes decide.
                if (std::fabs(d[axis]) < 1e-12f) {
                    if (o[axis] < -h || o[axis] > h) return false;
                    continue;
                }
                float t0 = (-h - o[axis]) / d[axis];
                float t1 = (h - o[axis]) / d[axis];
                if (t0 > t1) std::swap(t0, t1);
                if (t0 > enter) enter = t0, enterAxis = axis;
                exit = std::min(exit, t1);
                if (enter > exit) return false;
            }
            if (enterAxis < 0) return false;
            Vec3 local;
            local[enterAxis] = d[enterAxis] > 0 ? -1.0f : 1.0f;
            distance = enter;
            normal = shape.rotation * local;
            return true;
        }
        case ShapeType::Sphere: {
            float t = 0;
            if (!RaySphere(origin, direction, shape.center, shape.radius, t) || t > maxDistance) return false;
            distance = t;
            normal = (origin + direction * t - shape.center).Normalized();
            return true;
        }
        case ShapeType::Capsule: {
            Vec3 a, b;
            CapsuleSegment(shape, a, b);
            float best = kInfiniteDistance;
            Vec3 bestNormal;
            // The two caps...
            for (Vec3 cap : {a, b}) {
                float t = 0;
                // Whole spheres are tested, though their inner halves lie within the capsule. A
                // ray through the side reaches the side before such an inner half, so the smaller
                // t is the true entry.
                if (RaySphere(origin, direction, cap, shape.radius, t) && t < best) {
                    best = t;
                    bestNormal = (origin + direction * t - cap).Normalized();
                }
            }
            // ...and the side, an infinite cylinder cut to the segment.
            const Vec3 axisVector = b - a;
            const float length = axisVector.Magnitude();
            if (length > 1e-6f) {
                const Vec3 u = axisVector / length;
                const Vec3 m = origin - a;
                // Dropping the part along the axis leaves a circle in a plane. dPerp is not of
                // unit length, hence qa in the quadratic.
                const Vec3 dPerp = direction - u * Dot(direction, u);
                const Vec3 mPerp = m - u * Dot(m, u);
                const float qa = Dot(dPerp, dPerp);
                const float qb = Dot(mPerp, dPerp);
                const float qc = Dot(mPerp, mPerp) - shape.radius * shape.radius;
                const float discriminant = qb * qb - qa * qc;
                // A ray along the axis (qa near 0), or one starting within the endless cylinder
                // but beyond an end (qc not above 0), can only get in through a cap.
                if (qa > 1e-12f && qc > 0 && discriminant >= 0) {
                    const float t = (-qb - std::sqrt(discriminant)) / qa;
                    const float along = Dot(m + direction * t, u);
                    if (t >= 0 && along >= 0 && along <= length && t < best) {
                        best = t;
                        bestNormal = (mPerp + dPerp * t).Normalized();
                    }
                }
            }
            if (best > maxDistance) return false;
            distance = best;
            normal = bestNormal;
            return true;
        }
        case ShapeType::Mesh:
            return false;
    }
    return false;
}

bool ShapeContains(const PlacedShape& shape, Vec3 point) {
    if (shape.type == ShapeType::Mesh) return false;
    return (ShapeClosestPoint(shape, point) - point).SqrMagnitude() <= kInsideTolerance * kInsideTolerance;
}

}  // namespace engine
