/*
 * Turns a model description into one drawable mesh, an ink hull and the rest positions of its
 * bones. BuildModelMesh makes two passes over the parts: solids come first and are kept as
 * records, then spots and eyes are cast onto the recorded solid they name, so parts may be listed
 * in any order. Both passes collect pieces, each with one bone and one colour gradient. Emit then
 * appends each piece to the mesh and, where it has ink, passes it to Weld for the hull. The
 * model's lean and scale are applied last, to the finished vertices, so everything before works in
 * unposed model space.
 */
#include "engine/model/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "engine/model/model_reader.h"
#include "engine/model/shapes.h"

namespace engine {

using model::Geometry;

namespace {

constexpr Color kInk = Color::Rgb(0x1D1440);
// Widths are in tenths and are multiplied by a part's own ink factor: a factor of 0.5 gives 5 for
// most shapes and 8 for a plate.
constexpr int kStandardInkWidth = 10;
constexpr int kPlateInkWidth = 16;
// Spots sit this far above their part, plus this much per layer, so that they never fight it.
constexpr float kSpotLift = 0.004f;
constexpr float kSpotLayerLift = 0.003f;
// Outlines of the file's own are refined once so that they bend with the surface; ellipses
// are fans from their middle, lifted by how far their spokes sink below a curved part.
constexpr int kOutlineSubdivisions = 1;
// The ink rim of an eye, as a share of its size; the lid that a cut leaves is as thick.
constexpr float kEyeWhite = 0.8f;
constexpr float kEyeLid = 0.2f;
// Hull vertices of one piece that round to the same cell of this grid become one: x = 0.12341 and
// x = 0.12344 both fall in cell 1234.
constexpr float kWeldGrid = 1e-4f;

// One part copy on its way into the mesh. It carries a single bone, so its geometry moves rigidly,
// and its own gradient, which Emit stretches over this piece's height alone.
struct Piece {
    Geometry geometry;
    int bone = 0;
    Color top, bottom;
    float gloss = 0, glow = 0;
    /// Outline width in tenths; 0 when out of the hull.
    int inkWidth = 0;
    Color ink;
};

// Red goes in the lowest byte and alpha in the highest, so opaque red packs to 0xFF0000FF.
// Clamping comes first because a channel above 1 would otherwise spill into its neighbour's bits.
uint32_t Pack(const Color& c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

// Normals go through the same matrix as points and are then brought back to unit length. That
// holds for rotation with uniform scale, which is what the callers here pass; an uneven scale
// would tilt normals off the surface. A normal that shrinks to nearly zero keeps its old value
// rather than being divided by it.
void Transform(Geometry& g, const Mat4& m) {
    for (Vec3& p : g.positions) p = m.MultiplyPoint(p);
    for (Vec3& n : g.normals) {
        const Vec3 turned = m.MultiplyVector(n);
        const float length = turned.Magnitude();
        n = length > 1e-8f ? turned / length : n;
    }
}

Geometry Mirrored(const Geometry& g) {
    Geometry out = g;
    for (Vec3& p : out.positions) p.x = -p.x;
    for (Vec3& n : out.normals) n.x = -n.x;
    // A reflection reverses the turn of each triangle, so two corners are swapped to keep Cross(b
    // - a, c - a) on the side of the normal.
    for (size_t i = 0; i + 2 < out.indices.size(); i += 3) std::swap(out.indices[i + 1], out.indices[i + 2]);
    return out;
}

float Largest(Vec3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Builds a solid about its own origin, before position and rotation. The seed matters to rocks
// alone. Spots and eyes come back empty, as they need a finished solid to lie on.
Geometry MakeSolid(const ModelPart& part, float detail, float worldScale, uint32_t seed) {
    // The segment count is judged at the size the part has after the model's scale, although the
    // geometry itself is still built unscaled.
    auto segments = [&](float radius) { return model::SegmentsFor(radius * worldScale, detail); };
    Geometry g;
    switch (part.shape) {
        case PartShape::Ball:
            g = model::MakeBall(part.size, segments(Largest(part.size)));
            break;
        case PartShape::Box: {
            const float radius = part.radius.empty() ? 0.0f : part.radius.front();
            g = model::MakeBox(part.size, radius, segments(radius));
            break;
        }
        case PartShape::Limb: {
            float thickest = 0;
            for (float r : part.radius) thickest = std::max(thickest, r);
            g = model::MakeLimb(part.points, part.radius, segments(thickest));
            break;
        }
        case PartShape::Lathe: {
            std::vector<Vec2> profile;
            float widest = 0;
            for (Vec3 p : part.points) {
                profile.emplace_back(p.x, p.y);
                widest = std::max(widest, p.x);
            }
            // A lathe's size is a uniform scale.
            const float scale = part.size.x;
            // Each pass of rounding doubles the profile's rows, so finer detail rounds more.
            const int softness = !part.soft ? 0 : detail > 2.0f ? 3 : detail > 1.2f ? 2 : 1;
            // The profile is still unscaled here, so its widest radius is multiplied by the part's
            // scale before segments are chosen. An explicit side count overrides that choice.
            g = model::MakeLathe(profile, softness, part.sides > 0 ? part.sides : segments(widest * scale));
            Transform(g, Mat4::TRS(Vec3::Zero(), Quat::Identity(), {scale, scale, scale}));
            break;
        }
        case PartShape::Ring:
            g = model::MakeRing(part.radius[0], part.radius[1], segments(part.radius[0]),
                                segments(part.radius[1]));
            break;
        case PartShape::Plate: {
            std::vector<Vec2> outline;
            for (Vec3 p : part.points) outline.emplace_back(p.x, p.y);
            if (part.symmetric) {
                // The outline is one half, x >= 0; the other half runs back mirrored, sharing the
                // points that lie on the axis.
                for (size_t i = part.points.size(); i-- > 0;) {
                    // For the half outline (0, 1), (1, 0), (0, -1) the walk back skips both ends,
                    // which lie on the axis, and adds (-1, 0), giving a closed diamond of four
                    // points with no corner doubled.
                    const Vec3 p = part.points[i];
                    const bool onAxis = std::fabs(p.x) < 1e-6f;
                    if (onAxis && (i == 0 || i + 1 == part.points.size())) continue;
                    outline.emplace_back(-p.x, p.y);
                }
            }
            // Without a thickness the plate is as thick as its bevel, but at least 0.04. The bevel
            // is then held to twice the thickness: thickness 0.03 with bevel 0.1 gives a bevel of
            // 0.06.
            const float thickness = part.thickness > 0 ? part.thickness : std::max(part.bevel, 0.04f);
            g = model::MakePlate(outline, thickness, std::min(part.bevel, thickness * 2.0f));
            break;
        }
        case PartShape::Rock: {
            // Rocks take half the segments a ball of that size would, but at least five: 16
            // segments give 8 sides, 8 give 5.
            const int sides = part.sides > 0 ? part.sides : std::max(5, segments(Largest(part.size)) / 2);
            g = model::MakeRock(part.size, sides, seed);
            break;
        }
        case PartShape::Spot:
        case PartShape::Eye:
            break;
    }
    if (part.facet && part.shape != PartShape::Rock) g = model::Faceted(g);
    return g;
}

// ---- Spots and eyes ----

struct Hit {
    Vec3 point;
    Vec3 normal;
};

// A target's triangles in runs of consecutive ones, each run with a sphere round it, so that a
// cast tests only the triangles of the runs that its ray passes near. The spheres are wider than
// the hit test's own tolerance by far, and the runs keep the triangles' order, so a cast finds
// the same triangle as a test of every one would.
struct CastTarget {
    struct Run {
        Vec3 centre;
        double radius = 0;
        size_t first = 0;  // index of the run's first triangle's first corner
        size_t end = 0;
    };
    // Borrowed, not owned: the geometry must outlive this target and keep its triangles unchanged,
    // since the runs hold index ranges into it.
    const Geometry* geometry = nullptr;
    std::vector<Run> runs;
};

constexpr size_t kCastRunTriangles = 4;
// Beyond the farthest corner: the hit test lets a ray pass 1e-5 of an edge outside a triangle.
constexpr double kCastRunSlack = 1e-3;
constexpr double kCastRunSlackUnits = 1e-4;

// Cuts the index list into runs of four triangles and bounds each one: the centre is the middle of
// the run's box, the radius the distance to its farthest corner. Ten triangles give index ranges
// 0-12, 12-24 and 24-30.
CastTarget PrepareCast(const Geometry& target) {
    CastTarget out;
    out.geometry = &target;
    // Rounds down to whole triangles, so that the corner reads in Cast stay within the list.
    const size_t corners = target.indices.size() / 3 * 3;
    for (size_t first = 0; first < corners; first += 3 * kCastRunTriangles) {
        CastTarget::Run run;
        run.first = first;
        run.end = std::min(corners, first + 3 * kCastRunTriangles);
        Vec3 low = target.positions[target.indices[first]], high = low;
        for (size_t i = first; i < run.end; ++i) {
            const Vec3 p = target.positions[target.indices[i]];
            low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        }
        run.centre = (low + high) * 0.5f;
        double farthest = 0;
        for (size_t i = run.first; i < run.end; ++i) {
            const Vec3 d = target.positions[target.indices[i]] - run.centre;
            farthest =
                std::max(farthest, std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z));
        }
        // The share covers large runs and the fixed amount covers tiny ones, whose share would be
        // next to nothing: a farthest corner at 2 gives a radius of 2.0021.
        run.radius = farthest * (1 + kCastRunSlack) + kCastRunSlackUnits;
        out.runs.push_back(run);
    }
    return out;
}

// Whether the ray from `origin` along `direction` (ahead only) passes within the run's sphere.
bool Passes(const CastTarget::Run& run, Vec3 origin, Vec3 direction) {
    // Worked in doubles because the test below subtracts two squares that can be nearly equal,
    // where float rounding could reject a run that the ray does touch.
    const double mx = double(run.centre.x) - origin.x, my = double(run.centre.y) - origin.y,
                 mz = double(run.centre.z) - origin.z;
    const double dd = double(direction.x) * direction.x + double(direction.y) * direction.y +
                      double(direction.z) * direction.z;
    // A zero direction has no line to measure against. The run is let through, and the triangle
    // test then finds a zero determinant and reports no hit.
    if (dd <= 0) return true;
    const double along = (mx * direction.x + my * direction.y + mz * direction.z) / std::sqrt(dd);
    if (along < -run.radius) return false;
    // Pythagoras gives the squared distance from the centre to the ray's line. With the centre at
    // (0, 3, 4) from the origin and a ray along +z, along is 4 and away is 25 - 16 = 9, so a
    // radius of 3 or more passes.
    const double away = mx * mx + my * my + mz * mz - along * along;
    return away <= run.radius * run.radius;
}

// Finds the nearest triangle ahead of the origin by the Möller-Trumbore test, with u and v as the
// weights of corners b and c. The hit's normal is blended from the corner normals with those
// weights, so it is smooth across a rounded part. Nothing is returned when no triangle is met.
std::optional<Hit> Cast(const CastTarget& cast, Vec3 origin, Vec3 direction) {
    const Geometry& target = *cast.geometry;
    float best = 1e30f;
    std::optional<Hit> hit;
    for (const CastTarget::Run& run : cast.runs) {
        if (!Passes(run, origin, direction)) continue;
        for (size_t i = run.first; i < run.end; i += 3) {
            const uint32_t ia = target.indices[i], ib = target.indices[i + 1], ic = target.indices[i + 2];
            const Vec3 a = target.positions[ia], b = target.positions[ib], c = target.positions[ic];
            const Vec3 e1 = b - a, e2 = c - a;
            const Vec3 p = Cross(direction, e2);
            const float det = Dot(e1, p);
            // The determinant is near zero when the ray runs along the triangle's plane. Its sign
            // is ignored, so back faces count too, which rays starting inside a solid depend on.
            if (std::fabs(det) < 1e-12f) continue;
            const Vec3 s = origin - a;
            const float u = Dot(s, p) / det;
            // The small tolerance lets both neighbours claim a ray that runs along their shared
            // edge, so rounding cannot let it slip between them.
            if (u < -1e-5f || u > 1 + 1e-5f) continue;
            const Vec3 q = Cross(s, e1);
            const float v = Dot(direction, q) / det;
            if (v < -1e-5f || u + v > 1 + 1e-5f) continue;
            const float t = Dot(e2, q) / det;
            // On equal distances the earlier triangle stays, which is why the runs must keep the
            // order of the index list.
            if (t <= 0 || t >= best) continue;
            best = t;
            const Vec3 n = target.normals[ia] * (1 - u - v) + target.normals[ib] * u + target.normals[ic] * v;
            hit = Hit{origin + direction * t, n.Normalized()};
        }
    }
    return hit;
}

// Keeps the side of the line v = height + slope * u (u outward) that lies below it.
std::vector<Vec2> ClipBelow(const std::vector<Vec2>& polygon, float height, float slope) {
    // Gives the signed height above the line: zero or negative is kept, positive is cut away.
    auto inside = [&](Vec2 p) { return p.y - slope * p.x - height; };
    std::vector<Vec2> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float da = inside(a), db = inside(b);
        if (da <= 0) out.push_back(a);
        // An edge that crosses the line adds its crossing point. From (0, -1) to (0, 1) with
        // height 0.5 and slope 0, da is -1.5 and db is 0.5, so the point lies 0.75 of the way, at
        // (0, 0.5). A polygon wholly above the line comes out empty.
        if ((da < 0) != (db < 0) && da != db) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

// The points form a circle in spot units; the frame's two half sizes stretch it into an ellipse
// later. They run from the right axis towards the up axis, the turn that makes the fan in Wrap
// face outwards.
std::vector<Vec2> Ellipse(Vec2 centre, float radius, int points) {
    std::vector<Vec2> out;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
        out.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return out;
}

struct SpotFrame {
    Vec3 centre;   // inside the target: rays start here
    Vec3 surface;  // where the spot's middle lands
    Vec3 right, up;
    Vec2 halfSize;
};

// A flat polygon (in spot units) laid on the target: triangulated (convex ones as a fan from
// their middle, others by ear clipping and refined), then every vertex cast back onto the
// target's surface and lifted a little.
Geometry Wrap(const std::vector<Vec2>& polygon, bool convex, const SpotFrame& frame, const CastTarget& target,
              float lift) {
    Geometry g;
    // A cut can leave nothing of a polygon. The empty geometry returned here is later passed over
    // by Emit.
    if (polygon.size() < 3) return g;
    std::vector<Vec2> flat = polygon;
    std::vector<uint32_t> triangles;
    if (convex) {
        Vec2 middle = Vec2::Zero();
        for (Vec2 p : polygon) middle += p;
        flat.push_back(middle / static_cast<float>(polygon.size()));
        const auto centre = static_cast<uint32_t>(polygon.size());
        for (uint32_t i = 0; i < polygon.size(); ++i) {
            // The added middle is the last vertex, and the modulo joins the last corner back to
            // the first.
            triangles.insert(triangles.end(), {centre, i, static_cast<uint32_t>((i + 1) % polygon.size())});
        }
    } else {
        triangles = model::TriangulatePolygon(polygon);
        for (int level = 0; level < kOutlineSubdivisions; ++level) {
            std::vector<uint32_t> finer;
            std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
            auto middle = [&](uint32_t a, uint32_t b) {
                // The edge's ends are sorted so that both triangles along it find the same
                // midpoint. Separate midpoints would duplicate vertices along every inner edge.
                const auto key = std::minmax(a, b);
                if (auto it = middles.find(key); it != middles.end()) return it->second;
                flat.push_back((flat[a] + flat[b]) * 0.5f);
                const auto index = static_cast<uint32_t>(flat.size() - 1);
                middles.emplace(key, index);
                return index;
            };
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                const uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
                const uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
                // Three corner triangles and the middle one replace each triangle, all turning the
                // same way as the original.
                finer.insert(finer.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
            }
            triangles = std::move(finer);
        }
    }
    // A straight spoke of length r across a surface of radius R sinks r^2 / 8R below it.
    const float reach = Distance(frame.surface, frame.centre);
    // One refinement halves the edges of an outline, so its span counts half. With half size 0.2
    // on a surface 0.5 from the centre, a fan is raised by 0.04 / 4 = 0.01 and a refined outline
    // by 0.0025.
    const float spoke = std::max(frame.halfSize.x, frame.halfSize.y) / (convex ? 1.0f : 2.0f);
    const float sag = reach > 1e-4f ? spoke * spoke / (8.0f * reach) : 0.0f;
    for (Vec2 p : flat) {
        const Vec3 onPlane =
            frame.surface + frame.right * (p.x * frame.halfSize.x) + frame.up * (p.y * frame.halfSize.y);
        // Vertices are projected from the target's centre, not straight down onto it, so a wide
        // spot wraps round the part and grows somewhat towards its rim.
        const Vec3 direction = (onPlane - frame.centre).Normalized();
        const std::optional<Hit> hit = Cast(target, frame.centre, direction);
        if (hit) {
            g.Add(hit->point + hit->normal * (lift + sag), hit->normal);
        } else {
            // A vertex whose ray misses stays on the flat plane of the spot. It must still be
            // added, because the triangles refer to vertices by their place in `flat`.
            g.Add(onPlane, Cross(frame.right, frame.up).Normalized());
        }
    }
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        g.Triangle(triangles[i], triangles[i + 1], triangles[i + 2]);
    return g;
}

struct SolidRecord {
    // Points into the description's part list, which has to stay alive and unmoved while spots are
    // built.
    const ModelPart* part;
    Geometry geometry;  // first copy, in model space before the pose
    int bone;
};

// Aims a ray from the target's position to find where the spot's middle lands, builds a frame on
// the surface there, then adds one piece for a spot or five stacked ones for an eye. A ray that
// finds no surface adds nothing.
void BuildSpot(const ModelPart& part, const SolidRecord& target, float detail, std::vector<Piece>& pieces) {
    // The direction is given relative to the target, so turning the part carries its spots along.
    const Quat turn = Quat::Euler(target.part->rotation);
    const float yaw = part.direction.x * kDeg2Rad, pitch = part.direction.y * kDeg2Rad;
    // Yaw 0 and pitch 0 look along +z; yaw 90 turns that to +x, and pitch 90 to +y.
    const Vec3 local{std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    SpotFrame frame;
    frame.centre = target.part->position;
    const Vec3 direction = (turn * local).Normalized();
    const CastTarget cast = PrepareCast(target.geometry);
    const std::optional<Hit> hit = Cast(cast, frame.centre, direction);
    if (!hit) return;
    frame.surface = hit->point;
    Vec3 right = Cross(Vec3::Up(), hit->normal);
    // On a surface facing straight up or down the cross product vanishes, so the world's right
    // stands in.
    if (right.SqrMagnitude() < 1e-8f) right = Vec3::Right();
    right = right.Normalized();
    Vec3 up = Cross(hit->normal, right).Normalized();
    // Roll turns the spot about its own middle.
    const float roll = part.direction.z * kDeg2Rad;
    const Vec3 rolledRight = right * std::cos(roll) + up * std::sin(roll);
    up = up * std::cos(roll) - right * std::sin(roll);
    frame.right = rolledRight;
    frame.up = up;
    frame.halfSize = {part.size.x, part.size.y};

    // The cut falls towards the model's middle: "inner" is towards x = 0.
    const float side = part.direction.x < 0 ? -1.0f : 1.0f;
    const int outlinePoints = std::max(12, static_cast<int>(std::lround(12 * detail)));
    auto shaped = [&](std::vector<Vec2> polygon, float cutDrop) {
        if (!part.hasCut) return polygon;
        // Lowering the line for the inner layers leaves a strip of the ink rim showing as a lid: a
        // cut at 0.5 trims the rim at 0.5 and the white, iris, pupil and glint at 0.3.
        return ClipBelow(polygon, part.cut.x - cutDrop, part.cut.y * side);
    };
    auto add = [&](const std::vector<Vec2>& polygon, int layer, Color top, Color bottom, float glow,
                   bool convex = true) {
        // Ink width stays 0, so spots and eyes get no hull. The lift grows with the layer: layer 0
        // sits 0.004 above the surface and layer 4 sits 0.016, plus the sag allowance from Wrap.
        Piece piece;
        piece.geometry =
            Wrap(polygon, convex, frame, cast, kSpotLift + kSpotLayerLift * static_cast<float>(layer));
        piece.bone = target.bone;
        piece.top = top;
        piece.bottom = bottom;
        piece.gloss = part.gloss;
        piece.glow = glow;
        pieces.push_back(std::move(piece));
    };
    if (part.shape == PartShape::Spot) {
        std::vector<Vec2> outline;
        if (part.points.empty()) {
            outline = Ellipse({0, 0}, 1, outlinePoints);
        } else {
            for (Vec3 p : part.points) outline.emplace_back(p.x, p.y);
        }
        // An outline given by points may be hollow, so it takes the ear-clipping path; a cut
        // ellipse is still convex and can stay a fan.
        add(shaped(outline, 0), part.layer, part.color, part.colorBottom, part.glow, part.points.empty());
        return;
    }
    // An eye: ink rim, white, iris, pupil, glint, each a layer above the last.
    const float iris = kEyeWhite * Clamp(part.iris, 0.1f, 1.0f);
    const Vec2 irisCentre{0, -0.04f};
    const Color pupil = Lerp(part.colorBottom, kInk, 0.75f);
    add(shaped(Ellipse({0, 0}, 1, outlinePoints), 0), part.layer, kInk, kInk, 0.3f);
    add(shaped(Ellipse({0, 0}, kEyeWhite, outlinePoints), kEyeLid), part.layer + 1, part.white, part.white,
        1);
    add(shaped(Ellipse(irisCentre, iris, outlinePoints), kEyeLid), part.layer + 2, part.color,
        part.colorBottom, std::max(part.glow, 0.45f));
    add(shaped(Ellipse(irisCentre, iris * 0.5f, outlinePoints), kEyeLid), part.layer + 3, pupil, pupil, 0.3f);
    add(shaped(Ellipse(irisCentre + Vec2{-0.3f * side, 0.32f} * iris, iris * 0.3f, outlinePoints), kEyeLid),
        part.layer + 4, Color::White(), Color::White(), 1);
}

// Adds the piece's ink hull. Vertices that share a place but differ in normal, as along a hard
// edge, become one with an averaged normal; kept apart, they would move different ways when the
// outline is widened and tear it open. Welding stays within one piece, so touching parts keep
// their own outlines.
void Weld(const Piece& piece, Mesh& mesh) {
    std::map<std::tuple<long, long, long>, uint32_t> welded;
    std::vector<uint32_t> remap(piece.geometry.positions.size());
    const auto first = static_cast<uint32_t>(mesh.hullVertices.size());
    std::vector<Vec3> sums;
    for (size_t i = 0; i < piece.geometry.positions.size(); ++i) {
        const Vec3 p = piece.geometry.positions[i];
        const auto key = std::make_tuple(std::lround(p.x / kWeldGrid), std::lround(p.y / kWeldGrid),
                                         std::lround(p.z / kWeldGrid));
        auto [it, added] = welded.emplace(key, static_cast<uint32_t>(sums.size()));
        if (added) {
            HullVertex v;
            v.position = p;
            v.color = Pack(piece.ink);
            v.bone = static_cast<uint8_t>(piece.bone);
            // The width is stored in one byte, so a value of 300 is held at 255 instead of
            // wrapping round to 44.
            v.width = static_cast<uint8_t>(std::clamp(piece.inkWidth, 1, 255));
            mesh.hullVertices.push_back(v);
            sums.push_back(Vec3::Zero());
        }
        sums[it->second] += piece.geometry.normals[i];
        remap[i] = it->second;
    }
    for (size_t i = 0; i < sums.size(); ++i) {
        const float length = sums[i].Magnitude();
        // Normals that cancel out, as on the two faces of a thin sheet, leave no direction, and up
        // is used.
        mesh.hullVertices[first + i].normal = length > 1e-8f ? sums[i] / length : Vec3::Up();
    }
    for (size_t i = 0; i + 2 < piece.geometry.indices.size(); i += 3) {
        const uint32_t a = remap[piece.geometry.indices[i]], b = remap[piece.geometry.indices[i + 1]],
                       c = remap[piece.geometry.indices[i + 2]];
        // Corners merged by the weld can flatten a triangle to a line or point, which is left out.
        if (a == b || b == c || a == c) continue;
        mesh.hullIndices.insert(mesh.hullIndices.end(), {first + a, first + c, first + b});
    }
}

// Appends the piece to the shared vertex and index lists, offsetting its indices by the vertices
// already there.
void Emit(const Piece& piece, Mesh& mesh) {
    const Geometry& g = piece.geometry;
    if (g.indices.empty()) return;
    float low = 1e30f, high = -1e30f;
    for (Vec3 p : g.positions) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i < g.positions.size(); ++i) {
        MeshVertex v;
        v.position = g.positions[i];
        v.normal = g.normals[i];
        // The share runs from 0 at the piece's highest point to 1 at its lowest: at heights 0 to
        // 2, a vertex at 1.5 takes a quarter of the bottom colour. A piece with no height takes
        // the top colour throughout.
        const float t = high > low ? (high - g.positions[i].y) / (high - low) : 0.0f;
        v.color = Pack(Lerp(piece.top, piece.bottom, t));
        v.bone = static_cast<uint8_t>(piece.bone);
        v.gloss = Byte(piece.gloss);
        v.glow = Byte(piece.glow);
        mesh.vertices.push_back(v);
    }
    // The shapes are wound so that Cross(b - a, c - a) follows the normal; in this left-handed
    // world that is clockwise seen from outside, so the mesh takes each triangle the other way.
    for (size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        mesh.indices.insert(mesh.indices.end(),
                            {first + g.indices[i], first + g.indices[i + 2], first + g.indices[i + 1]});
    }
    if (piece.inkWidth > 0) Weld(piece, mesh);
}

}  // namespace

// Squaring pulls dim channels down faster than bright ones, so the ink keeps a hint of the part's
// hue. White gives (0.26, 0.21, 0.31) and black (0.1, 0.05, 0.15); the result is opaque whatever
// the input's alpha.
Color InkColour(const Color& c) {
    return {0.16f * c.r * c.r + 0.1f, 0.16f * c.g * c.g + 0.05f, 0.16f * c.b * c.b + 0.15f, 1.0f};
}

Mat4 ModelPose(const ModelDescription& description) {
    // Leaning back turns the top of the model away from the camera, towards -Z.
    return Mat4::TRS(Vec3::Zero(), Quat::Euler(-description.lean, 0, 0),
                     {description.scale, description.scale, description.scale});
}

// Lists the description's bones first, in order, then the bind points that carry parts, in order.
// Bone pivots go through the pose; a bind point's own offset is added as it stands, unscaled. At
// scale 2 without lean, a pivot at height 1 rests at 2, and a bind point 0.5 above it at 2.5.
std::vector<Vec3> PartBonePivots(const ModelDescription& description) {
    const Mat4 pose = ModelPose(description);
    std::vector<Vec3> pivots;
    for (const ModelBone& bone : description.bones) pivots.push_back(pose.MultiplyPoint(bone.pivot));
    // A carrying bind point rests where its object does: on its bone's pivot, or the model's
    // own origin, moved by its position.
    const size_t boneCount = pivots.size();
    for (const BindPoint& point : description.bindPoints) {
        if (!point.carriesParts) continue;
        const int bone = point.bone.empty() ? -1 : description.FindBone(point.bone);
        pivots.push_back((bone >= 0 && static_cast<size_t>(bone) < boneCount
                              ? pivots[static_cast<size_t>(bone)]
                              : Vec3::Zero()) +
                         point.position);
    }
    return pivots;
}

BuiltModel BuildModelMesh(const ModelDescription& description, float detail) {
    BuiltModel built;
    std::vector<Piece> pieces;
    std::vector<SolidRecord> solids;
    for (size_t i = 0; i < description.parts.size(); ++i) {
        const ModelPart& part = description.parts[i];
        if (part.shape == PartShape::Spot || part.shape == PartShape::Eye) continue;
        // The seed comes from the part's index (17, 7936, ...), so rocks differ from each other
        // and rebuild alike, but moving a rock within the list changes its seed.
        Geometry shape = MakeSolid(part, detail, description.scale, static_cast<uint32_t>(i) * 7919u + 17u);
        // Position and rotation are applied before the copies are made, so copies circle the
        // model's origin and not the part's own middle.
        Transform(shape, Mat4::TRS(part.position, Quat::Euler(part.rotation), Vec3::One()));
        // A negative lookup result falls back to bone 0, as it does for the mirrored side.
        const int bone = std::max(0, description.FindPartBone(part.bone));
        const int mirrorBone = std::max(0, description.FindPartBone(MirrorBoneName(part.bone)));
        const bool plate = part.shape == PartShape::Plate;
        // The factor is rounded to whole tenths, so a very small one, such as 0.04 on a ball,
        // gives 0 and no hull at all.
        const int width =
            part.ink > 0
                ? static_cast<int>(std::lround((plate ? kPlateInkWidth : kStandardInkWidth) * part.ink))
                : 0;
        const Vec3 axis = part.axis == 'x' ? Vec3::Right() : part.axis == 'z' ? Vec3::Forward() : Vec3::Up();
        for (int copy = 0; copy < part.around; ++copy) {
            Geometry turned = shape;
            if (copy > 0) {
                // Three copies stand at 0, 120 and 240 degrees.
                const float degrees = 360.0f * static_cast<float>(copy) / static_cast<float>(part.around);
                Transform(turned, Mat4::TRS(Vec3::Zero(), Quat::AngleAxis(degrees, axis), Vec3::One()));
            }
            for (int side = 0; side < (part.mirror ? 2 : 1); ++side) {
                Piece piece;
                // Each turned copy is reflected across x = 0, so a part with three copies and
                // mirroring yields six pieces.
                piece.geometry = side == 0 ? turned : Mirrored(turned);
                piece.bone = side == 0 ? bone : mirrorBone;
                piece.top = part.color;
                piece.bottom = part.colorBottom;
                piece.gloss = part.gloss;
                piece.glow = part.glow;
                piece.inkWidth = width;
                piece.ink = InkColour(Lerp(part.color, part.colorBottom, 0.5f));
                pieces.push_back(std::move(piece));
            }
        }
        // The shape is moved away here, after the last copy has been taken from it. Spots
        // therefore land on the unturned, unmirrored copy alone.
        solids.push_back({&part, std::move(shape), bone});
    }
    for (const ModelPart& part : description.parts) {
        if (part.shape != PartShape::Spot && part.shape != PartShape::Eye) continue;
        const auto target = std::find_if(solids.begin(), solids.end(),
                                         [&](const SolidRecord& s) { return s.part->id == part.on; });
        // A spot that names no solid part is left out without a message.
        if (target == solids.end()) continue;
        const size_t first = pieces.size();
        BuildSpot(part, *target, detail, pieces);
        if (!part.mirror) continue;
        // The end is fixed before copies are appended; a loop up to the growing size would go on
        // mirroring its own output.
        const size_t last = pieces.size();
        // The mirrored side follows the bone of the solid underneath, not a bone named on the
        // spot.
        const int mirrorBone =
            std::max(0, description.FindPartBone(MirrorBoneName(description.PartBoneName(target->bone))));
        for (size_t i = first; i < last; ++i) {
            // Taken by value, since appending to the list can move its elements and leave a
            // reference dangling.
            Piece copy = pieces[i];
            copy.geometry = Mirrored(copy.geometry);
            copy.bone = mirrorBone;
            pieces.push_back(std::move(copy));
        }
    }
    const Mat4 pose = ModelPose(description);
    for (Piece& piece : pieces) {
        // Gradients run over the part as authored, before the lean.
        Emit(piece, built.mesh);
    }
    // The pose comes after Emit and goes to drawn and hull vertices alike, so the outline stays on
    // its part. Its scale is uniform, so normals need no more than a new unit length.
    for (MeshVertex& v : built.mesh.vertices) {
        v.position = pose.MultiplyPoint(v.position);
        v.normal = pose.MultiplyVector(v.normal).Normalized();
    }
    for (HullVertex& v : built.mesh.hullVertices) {
        v.position = pose.MultiplyPoint(v.position);
        v.normal = pose.MultiplyVector(v.normal).Normalized();
    }
    built.bonePivots = PartBonePivots(description);
    if (!built.mesh.vertices.empty()) {
        Vec3 low = built.mesh.vertices.front().position, high = low;
        for (const MeshVertex& v : built.mesh.vertices) {
            low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y),
                   std::min(low.z, v.position.z)};
            high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y),
                    std::max(high.z, v.position.z)};
        }
        // Bounds hold a centre and half extents: from -1 to 3 gives 1 and 2. They cover the drawn
        // vertices at rest, without the width of the ink; an empty mesh keeps its default bounds.
        built.mesh.bounds = Bounds{(low + high) * 0.5f, (high - low) * 0.5f};
    }
    return built;
}

}  // namespace engine
