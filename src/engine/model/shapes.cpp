#include "engine/model/shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::model {

namespace {

constexpr int kMinSegments = 6;
constexpr int kMinTubeSegments = 5;
// Profile corners sharper than this keep a crease instead of a shared normal.
constexpr float kCreaseCos = 0.77f;  // about 40 degrees
// An inset corner may move at most this many bevel widths.
constexpr float kMaxMiter = 3.0f;
// Rocks bulge and dent by up to this share of their size.
constexpr float kRockLumpiness = 0.16f;
constexpr float kMinArea = 1e-12f;

Vec3 SafeNormalized(Vec3 v, Vec3 fallback) {
    const float length = v.Magnitude();
    return length > 1e-8f ? v / length : fallback;
}

// Any unit vector at right angles to v.
Vec3 Perpendicular(Vec3 v) {
    const Vec3 other = std::fabs(v.y) < 0.9f ? Vec3::Up() : Vec3::Right();
    return SafeNormalized(Cross(other, v), Vec3::Forward());
}

// Rows and columns of a closed grid wrapped around a shape: column `around` joins column 0.
// The whole grid is wound one way, then turned over if most of it faces against its normals:
// deciding per triangle would turn over the folds on the inside of a tight bend and leave the
// surface inconsistent.
void StitchGrid(Geometry& g, uint32_t first, int rows, int columns) {
    auto at = [&](int r, int c) { return first + static_cast<uint32_t>(r * columns + (c % columns)); };
    const size_t start = g.indices.size();
    auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vec3 face = Cross(g.positions[b] - g.positions[a], g.positions[c] - g.positions[a]);
        if (face.SqrMagnitude() < kMinArea) return;
        g.indices.insert(g.indices.end(), {a, b, c});
    };
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            triangle(at(r, c), at(r, c + 1), at(r + 1, c + 1));
            triangle(at(r, c), at(r + 1, c + 1), at(r + 1, c));
        }
    }
    float agreement = 0;
    for (size_t i = start; i + 2 < g.indices.size(); i += 3) {
        const uint32_t a = g.indices[i], b = g.indices[i + 1], c = g.indices[i + 2];
        const Vec3 face = Cross(g.positions[b] - g.positions[a], g.positions[c] - g.positions[a]);
        agreement += Dot(face, g.normals[a] + g.normals[b] + g.normals[c]);
    }
    if (agreement >= 0) return;
    for (size_t i = start; i + 2 < g.indices.size(); i += 3) std::swap(g.indices[i + 1], g.indices[i + 2]);
}

// The sphere grid behind balls and rounded boxes. Each quadrant about Y has its own columns and
// each hemisphere its own rows, both including their end angles, so that a box's flat faces are
// the strips between neighbouring quadrants and hemispheres. A vertex is the corner of the inner
// box (`core`, signed by its quadrant) plus `scale` times the sphere direction.
Geometry SphereGrid(Vec3 core, Vec3 scale, int quarter) {
    Geometry g;
    const int columnsPerQuadrant = quarter + 1;
    const int columns = 4 * columnsPerQuadrant;
    const int rowsPerHalf = quarter + 1;
    const uint32_t first = 0;
    for (int half = 0; half < 2; ++half) {
        const float sy = half == 0 ? 1.0f : -1.0f;
        for (int r = 0; r < rowsPerHalf; ++r) {
            // Top half from the pole down to the equator, bottom half from the equator down.
            const float t = static_cast<float>(r) / static_cast<float>(quarter);
            const float latitude = half == 0 ? (1.0f - t) * kPi * 0.5f : -t * kPi * 0.5f;
            for (int q = 0; q < 4; ++q) {
                const float sx = q < 2 ? 1.0f : -1.0f;
                const float sz = (q == 0 || q == 3) ? 1.0f : -1.0f;
                for (int c = 0; c < columnsPerQuadrant; ++c) {
                    const float longitude =
                        (static_cast<float>(q) + static_cast<float>(c) / static_cast<float>(quarter)) * kPi *
                        0.5f;
                    const Vec3 dir{std::sin(longitude) * std::cos(latitude), std::sin(latitude),
                                   std::cos(longitude) * std::cos(latitude)};
                    const Vec3 position = Scale(core, {sx, sy, sz}) + Scale(scale, dir);
                    // A sharp box has no sphere (scale 0): its corners take the sphere's direction.
                    const Vec3 normal =
                        SafeNormalized({dir.x / std::max(scale.x, 1e-6f), dir.y / std::max(scale.y, 1e-6f),
                                        dir.z / std::max(scale.z, 1e-6f)},
                                       Vec3::Up());
                    g.Add(position, normal);
                }
            }
        }
    }
    StitchGrid(g, first, 2 * rowsPerHalf, columns);
    // The flat top and bottom of a box: the rectangle between the quadrants' pole corners.
    for (float sy : {1.0f, -1.0f}) {
        const Vec3 normal{0, sy, 0};
        const uint32_t a = g.Add(Scale(core, {1, sy, 1}) + Scale(scale, normal), normal);
        const uint32_t b = g.Add(Scale(core, {1, sy, -1}) + Scale(scale, normal), normal);
        const uint32_t c = g.Add(Scale(core, {-1, sy, -1}) + Scale(scale, normal), normal);
        const uint32_t d = g.Add(Scale(core, {-1, sy, 1}) + Scale(scale, normal), normal);
        g.Quad(a, b, c, d);
    }
    return g;
}

struct ProfileRing {
    Vec2 point;   // radius, height
    Vec2 normal;  // radial, vertical
};

// Corner cutting: each pass replaces every segment by its quarter points, ends kept.
std::vector<Vec2> Rounded(const std::vector<Vec2>& points, int passes) {
    std::vector<Vec2> current = points;
    for (int pass = 0; pass < passes && current.size() > 2; ++pass) {
        std::vector<Vec2> next{current.front()};
        for (size_t i = 0; i + 1 < current.size(); ++i) {
            const Vec2 a = current[i], b = current[i + 1];
            if (i > 0) next.push_back(a * 0.75f + b * 0.25f);
            if (i + 2 < current.size()) next.push_back(a * 0.25f + b * 0.75f);
        }
        next.push_back(current.back());
        current = std::move(next);
    }
    return current;
}

float PolygonArea2(const std::vector<Vec2>& p) {
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float d1 = Cross2(b - a, p - a), d2 = Cross2(c - b, p - b), d3 = Cross2(a - c, p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

uint32_t Geometry::Add(Vec3 position, Vec3 normal) {
    positions.push_back(position);
    normals.push_back(normal);
    return static_cast<uint32_t>(positions.size() - 1);
}

void Geometry::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 face = Cross(positions[b] - positions[a], positions[c] - positions[a]);
    if (face.SqrMagnitude() < kMinArea) return;
    if (Dot(face, normals[a] + normals[b] + normals[c]) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Geometry::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void Geometry::Append(const Geometry& other) {
    const auto offset = static_cast<uint32_t>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    for (uint32_t index : other.indices) indices.push_back(index + offset);
}

int SegmentsFor(float radius, float detail) {
    const float segments = 14.0f * std::sqrt(std::max(radius, 0.0f)) * detail;
    return std::max(kMinSegments, static_cast<int>(std::lround(segments)));
}

Geometry MakeBall(Vec3 halfExtents, int segments) {
    return SphereGrid(Vec3::Zero(), halfExtents, std::max(2, segments / 4));
}

Geometry MakeBox(Vec3 halfExtents, float radius, int segments) {
    const float r = std::clamp(radius, 0.0f, std::min({halfExtents.x, halfExtents.y, halfExtents.z}));
    // Corners take a quarter of a full turn each; a sharp box needs only one step per corner.
    const int quarter = r > 0 ? std::max(1, segments / 4) : 1;
    Geometry g = SphereGrid(halfExtents - Vec3{r, r, r}, {r, r, r}, quarter);
    return r > 0 ? g : Faceted(g);
}

Geometry MakeLimb(const std::vector<Vec3>& points, const std::vector<float>& radii, int segments) {
    Geometry g;
    if (points.size() < 2 || radii.empty()) return g;
    const Vec3 p0 = points.front(), p2 = points.back();
    const bool bent = points.size() == 3;
    // A quadratic through the middle point: its control point lies beyond it.
    const Vec3 control = bent ? points[1] * 2.0f - (p0 + p2) * 0.5f : (p0 + p2) * 0.5f;
    const float r0 = radii.front(), r2 = radii.back();
    const float r1 = radii.size() == 3 ? radii[1] : (r0 + r2) * 0.5f;
    const float rControl = radii.size() == 3 ? r1 * 2.0f - (r0 + r2) * 0.5f : (r0 + r2) * 0.5f;
    auto curve = [&](float t) {
        const float u = 1 - t;
        return p0 * (u * u) + control * (2 * u * t) + p2 * (t * t);
    };
    auto slope = [&](float t) { return (control - p0) * (2 * (1 - t)) + (p2 - control) * (2 * t); };
    auto radius = [&](float t) {
        const float u = 1 - t;
        return std::max(0.0f, r0 * u * u + rControl * 2 * u * t + r2 * t * t);
    };
    auto radiusSlope = [&](float t) { return (rControl - r0) * 2 * (1 - t) + (r2 - rControl) * 2 * t; };

    const int around = std::max(kMinSegments, segments);
    const int along = bent ? std::max(3, segments / 3) : 1;
    // Thin limbs end in a low cone; thicker ones in a rounder cap.
    const int capRows = std::max(1, segments / 5);

    // Frames carried along the curve so that the rings do not twist.
    std::vector<Vec3> tangents, sides;
    Vec3 side = Perpendicular(SafeNormalized(slope(0), Vec3::Up()));
    for (int i = 0; i <= along; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(along);
        const Vec3 tangent = SafeNormalized(slope(t), Vec3::Up());
        side = SafeNormalized(side - tangent * Dot(side, tangent), Perpendicular(tangent));
        tangents.push_back(tangent);
        sides.push_back(side);
    }
    auto ring = [&](Vec3 centre, Vec3 tangent, Vec3 sideAxis, float r, float lift, float normalTilt) {
        // lift: along the tangent; normalTilt: how far the normal leans along the tangent.
        const Vec3 up = Cross(tangent, sideAxis);
        for (int a = 0; a < around; ++a) {
            const float angle = 2 * kPi * static_cast<float>(a) / static_cast<float>(around);
            const Vec3 radial = sideAxis * std::cos(angle) + up * std::sin(angle);
            g.Add(centre + radial * r + tangent * lift,
                  SafeNormalized(radial + tangent * normalTilt, tangent));
        }
    };
    const uint32_t start = static_cast<uint32_t>(g.positions.size());
    int rows = 0;
    // Start cap from its pole to the first ring, then the tube, then the end cap to its pole.
    for (int c = capRows; c > 0; --c) {
        const float phi = kPi * 0.5f * static_cast<float>(c) / static_cast<float>(capRows);
        ring(p0, tangents.front(), sides.front(), r0 * std::cos(phi), -r0 * std::sin(phi), -std::tan(phi));
        ++rows;
    }
    for (int i = 0; i <= along; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(along);
        const float length = std::max(slope(t).Magnitude(), 1e-6f);
        ring(curve(t), tangents[i], sides[i], radius(t), 0, -radiusSlope(t) / length);
        ++rows;
    }
    for (int c = 1; c <= capRows; ++c) {
        const float phi = kPi * 0.5f * static_cast<float>(c) / static_cast<float>(capRows);
        ring(p2, tangents.back(), sides.back(), r2 * std::cos(phi), r2 * std::sin(phi), std::tan(phi));
        ++rows;
    }
    // Poles: the outermost rings have no size; their normals point straight out.
    for (int a = 0; a < around; ++a) {
        g.normals[start + a] = -tangents.front();
        g.normals[g.normals.size() - around + a] = tangents.back();
    }
    StitchGrid(g, start, rows, around);
    return g;
}

Geometry MakeLathe(std::vector<Vec2> profile, int softness, int sides) {
    const bool soft = softness > 0;
    Geometry g;
    if (profile.size() < 2) return g;
    if (soft) profile = Rounded(profile, softness);
    // Close open ends onto the axis, flat.
    std::vector<bool> crease(profile.size(), false);
    if (profile.front().x > 1e-6f) {
        profile.insert(profile.begin(), Vec2{0, profile.front().y});
        crease.insert(crease.begin(), false);
        crease[1] = true;
    }
    if (profile.back().x > 1e-6f) {
        profile.emplace_back(0, profile.back().y);
        crease.back() = true;
        crease.push_back(false);
    }
    // Which way is out: the profile closed along the axis runs counter-clockwise or not.
    float area = 0;
    for (size_t i = 0; i < profile.size(); ++i) {
        const Vec2 a = profile[i], b = profile[(i + 1) % profile.size()];
        area += a.x * b.y - b.x * a.y;
    }
    const float outward = area >= 0 ? 1.0f : -1.0f;
    auto segmentNormal = [&](size_t i) {
        const Vec2 d = profile[i + 1] - profile[i];
        const Vec2 n{d.y * outward, -d.x * outward};
        const float length = n.Magnitude();
        return length > 1e-8f ? n / length : Vec2{0, 1};
    };
    std::vector<ProfileRing> rings;
    for (size_t i = 0; i < profile.size(); ++i) {
        const bool first = i == 0, last = i + 1 == profile.size();
        const Vec2 before = first ? segmentNormal(0) : segmentNormal(i - 1);
        const Vec2 after = last ? segmentNormal(i - 1) : segmentNormal(i);
        const bool onAxis = profile[i].x <= 1e-6f;
        if (onAxis && (first || last)) {
            // A pole: a rounded end looks up or down; a point keeps its slope.
            const Vec2 n = first ? after : before;
            rings.push_back({profile[i], soft ? Vec2{0, n.y >= 0 ? 1.0f : -1.0f} : n});
        } else if (crease[i] || Dot(before, after) < kCreaseCos) {
            rings.push_back({profile[i], before});
            rings.push_back({profile[i], after});
        } else {
            const Vec2 n = before + after;
            rings.push_back({profile[i], n / std::max(n.Magnitude(), 1e-8f)});
        }
    }
    const int around = std::max(3, sides);
    for (const ProfileRing& ring : rings) {
        for (int a = 0; a < around; ++a) {
            const float angle = 2 * kPi * static_cast<float>(a) / static_cast<float>(around);
            const float s = std::sin(angle), c = std::cos(angle);
            g.Add({ring.point.x * s, ring.point.y, ring.point.x * c},
                  SafeNormalized({ring.normal.x * s, ring.normal.y, ring.normal.x * c}, Vec3::Up()));
        }
    }
    StitchGrid(g, 0, static_cast<int>(rings.size()), around);
    return g;
}

Geometry MakeRing(float ringRadius, float tubeRadius, int segmentsAround, int segmentsTube) {
    Geometry g;
    const int around = std::max(kMinSegments, segmentsAround);
    // A thin tube reads as round with fewer sides than the ring around it needs.
    const int tube = std::max(kMinTubeSegments, segmentsTube * 2 / 3);
    for (int a = 0; a < around; ++a) {
        const float theta = 2 * kPi * static_cast<float>(a) / static_cast<float>(around);
        for (int t = 0; t < tube; ++t) {
            const float phi = 2 * kPi * static_cast<float>(t) / static_cast<float>(tube);
            const Vec3 normal{std::cos(phi) * std::sin(theta), std::sin(phi),
                              std::cos(phi) * std::cos(theta)};
            const float reach = ringRadius + tubeRadius * std::cos(phi);
            g.Add({reach * std::sin(theta), tubeRadius * std::sin(phi), reach * std::cos(theta)}, normal);
        }
    }
    auto at = [&](int a, int t) { return static_cast<uint32_t>((a % around) * tube + (t % tube)); };
    for (int a = 0; a < around; ++a) {
        for (int t = 0; t < tube; ++t) g.Quad(at(a, t), at(a + 1, t), at(a + 1, t + 1), at(a, t + 1));
    }
    return g;
}

Geometry MakePlate(std::vector<Vec2> outline, float halfThickness, float bevel) {
    Geometry g;
    if (outline.size() < 3) return g;
    // Points along a straight edge would leave slivers in the faces: drop them.
    for (size_t i = 0; i < outline.size() && outline.size() > 3;) {
        const Vec2 prev = outline[(i + outline.size() - 1) % outline.size()], here = outline[i],
                   next = outline[(i + 1) % outline.size()];
        const Vec2 a = here - prev, b = next - here;
        if (std::fabs(Cross2(a, b)) <= 1e-6f * a.Magnitude() * b.Magnitude() && Dot(a, b) >= 0) {
            outline.erase(outline.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    if (PolygonArea2(outline) < 0) std::reverse(outline.begin(), outline.end());
    const size_t n = outline.size();
    // Outward normals of each corner (the mean of its edges') and the inset corners.
    std::vector<Vec2> outward(n), inner(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 prev = outline[(i + n - 1) % n], here = outline[i], next = outline[(i + 1) % n];
        const Vec2 e0 = (here - prev).Normalized(), e1 = (next - here).Normalized();
        const Vec2 n0{e0.y, -e0.x}, n1{e1.y, -e1.x};
        Vec2 mean = n0 + n1;
        mean = mean.Magnitude() > 1e-6f ? mean.Normalized() : n0;
        outward[i] = mean;
        const float cosHalf = std::max(Dot(mean, n0), 1.0f / kMaxMiter);
        inner[i] = here - mean * (bevel / cosHalf);
    }
    const float d = halfThickness;
    // Rings from the front face round the rim to the back face.
    struct Band {
        bool inset;
        float z;
        float normalZ;  // 1 front, -1 back, between for the bevel
    };
    const Band bands[] = {{true, d, 1}, {true, d, 0.5f}, {false, 0, 0}, {true, -d, -0.5f}, {true, -d, -1}};
    uint32_t firstOf[5];
    for (int b = 0; b < 5; ++b) {
        firstOf[b] = static_cast<uint32_t>(g.positions.size());
        for (size_t i = 0; i < n; ++i) {
            const Vec2 p = bands[b].inset ? inner[i] : outline[i];
            const float nz = bands[b].normalZ;
            const Vec3 normal =
                std::fabs(nz) == 1.0f
                    ? Vec3{0, 0, nz}
                    : SafeNormalized({outward[i].x, outward[i].y, nz * 1.4f}, Vec3::Forward());
            g.Add({p.x, p.y, bands[b].z}, normal);
        }
    }
    // The rim: bands 1 to 3 are rows of one grid (band 0 and 4 share their positions).
    StitchGrid(g, firstOf[1], 3, static_cast<int>(n));
    const std::vector<uint32_t> cap = TriangulatePolygon(inner);
    for (size_t i = 0; i + 2 < cap.size(); i += 3) {
        g.Triangle(firstOf[0] + cap[i], firstOf[0] + cap[i + 1], firstOf[0] + cap[i + 2]);
        g.Triangle(firstOf[4] + cap[i], firstOf[4] + cap[i + 2], firstOf[4] + cap[i + 1]);
    }
    return g;
}

Geometry MakeRock(Vec3 halfExtents, int sides, uint32_t seed) {
    Geometry g = SphereGrid(Vec3::Zero(), Vec3::One(), std::max(2, (sides + 2) / 4));
    // Lumps are keyed by position, so that coincident vertices (poles, seams) move together.
    for (Vec3& p : g.positions) {
        const auto qx = static_cast<uint32_t>(std::lround(p.x * 1000.0f) + 5000);
        const auto qy = static_cast<uint32_t>(std::lround(p.y * 1000.0f) + 5000);
        const auto qz = static_cast<uint32_t>(std::lround(p.z * 1000.0f) + 5000);
        const uint32_t h = Hash(seed ^ Hash(qx ^ Hash(qy ^ Hash(qz))));
        const float lump = 1.0f + kRockLumpiness * (static_cast<float>(h % 2001) / 1000.0f - 1.0f);
        p = Scale(p * lump, halfExtents);
    }
    for (size_t i = 0; i < g.normals.size(); ++i) g.normals[i] = SafeNormalized(g.positions[i], Vec3::Up());
    return Faceted(g);
}

Geometry Faceted(const Geometry& smooth) {
    Geometry g;
    for (size_t i = 0; i + 2 < smooth.indices.size(); i += 3) {
        const Vec3 a = smooth.positions[smooth.indices[i]];
        const Vec3 b = smooth.positions[smooth.indices[i + 1]];
        const Vec3 c = smooth.positions[smooth.indices[i + 2]];
        const Vec3 face = SafeNormalized(Cross(b - a, c - a), Vec3::Up());
        const uint32_t ia = g.Add(a, face), ib = g.Add(b, face), ic = g.Add(c, face);
        g.indices.insert(g.indices.end(), {ia, ib, ic});
    }
    return g;
}

float SignedArea(const std::vector<Vec2>& polygon) { return PolygonArea2(polygon); }

std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& polygon) {
    std::vector<uint32_t> out;
    std::vector<uint32_t> left;
    for (uint32_t i = 0; i < polygon.size(); ++i) left.push_back(i);
    if (PolygonArea2(polygon) < 0) std::reverse(left.begin(), left.end());
    size_t guard = 0;
    while (left.size() > 3 && guard++ < polygon.size() * polygon.size()) {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i) {
            const uint32_t ia = left[(i + left.size() - 1) % left.size()], ib = left[i],
                           ic = left[(i + 1) % left.size()];
            const Vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
            if (Cross2(b - a, c - b) <= 0) continue;  // reflex or flat: not an ear
            bool empty = true;
            for (uint32_t other : left) {
                if (other == ia || other == ib || other == ic) continue;
                if (InTriangle(polygon[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // A polygon that crosses itself has no ear: fall back to a fan for what is left.
        if (!clipped) break;
    }
    for (size_t i = 1; i + 1 < left.size(); ++i) out.insert(out.end(), {left[0], left[i], left[i + 1]});
    return out;
}

}  // namespace engine::model
