/*
 * Turns a JSON description of a floor into a checked FloorDescription, and that into one mesh with
 * its colours in the vertices. Reading fills plain structs whose defaults mark entries as unset; a
 * FloorChecker then moves valid values over and logs the faults it finds, and one fault refuses
 * the whole. Building lays tiles, round pavings, crosses, sea and tufts into the same mesh,
 * drawing from one random stream. The order of the draws is therefore part of the result: one draw
 * more or less changes what comes after it for the same seed.
 */
#include "engine/model/floor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "engine/assets/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {
namespace {

// ---- Reading ----

// Floors are built whole into memory, so their size is bounded: a typo of a zero would
// otherwise ask for millions of tiles.
constexpr float kMaxTiles = 40000;
// Compared with density times area before a tuft is placed: 2 per square unit on a floor of 100 by
// 100 come to 20000, which still passes.
constexpr float kMaxTufts = 20000;
constexpr float kMaxStones = 5000;

// An area as the file gives it. The shape decides which fields count: a circle reads radius, a
// cross reads reach and width, and a field of the other shape is ignored without a fault.
struct AreaText {
    std::string shape = "circle";
    Vec2 center;
    float radius = 0;
    Vec2 reach;
    float width = 3;
    void Fields(FieldVisitor& v) {
        v("shape", shape)("center", center)("radius", radius)("reach", reach)("width", width);
    }
};

// Unset is 0 for the stone's size but -1 for joint and gaps, where 0 is a valid value. An empty
// colour text means unset as well.
struct PavingText {
    std::string color;
    std::string joints;
    float stone = 0;
    float joint = -1;
    float gaps = -1;
    std::vector<AreaText> areas;
    void Fields(FieldVisitor& v) {
        v("color", color)("joints", joints)("stone", stone)("joint", joint)("gaps", gaps)("areas", areas);
    }
};

struct TuftsText {
    float density = -1;
    std::vector<std::string> colors;
    void Fields(FieldVisitor& v) { v("density", density)("colors", colors); }
};

struct EdgeText {
    std::string color;
    float width = -1;
    float strength = -1;
    void Fields(FieldVisitor& v) { v("color", color)("width", width)("strength", strength); }
};

// Without a color the other two fields are ignored, even when they hold faulty values.
struct SeaText {
    std::string color;
    std::string foam;
    float from = 0;
    void Fields(FieldVisitor& v) { v("color", color)("foam", foam)("from", from); }
};

struct FloorText {
    Vec2 size{-1, -1};
    Vec2 field{-1, -1};
    Vec2 fieldCenter;
    float tileSize = -1;
    std::vector<std::string> tiles;
    float tintNoise = -1;
    PavingText paving;
    TuftsText tufts;
    EdgeText edge;
    SeaText sea;
    // Signed, so that a negative seed can be told apart and refused instead of wrapping to a huge
    // unsigned number.
    int64_t seed = 1;
    void Fields(FieldVisitor& v) {
        v("size", size)("field", field)("fieldCenter", fieldCenter)("tileSize", tileSize)("tiles", tiles)(
            "tintNoise", tintNoise);
        v("paving", paving)("tufts", tufts)("edge", edge)("sea", sea)("seed", seed);
    }
};

// Collects the faults of one description, each naming the file and the entry.
class FloorChecker {
public:
    explicit FloorChecker(std::string_view source) : source_(source) {}

    // Logs and goes on instead of stopping, so that one run can report several faults. Ok() stays
    // false from then on.
    void Fault(std::string_view entry, std::string_view reason) {
        log::Error("{}: {}: {}", source_, entry, reason);
        ok_ = false;
    }
    bool Ok() const { return ok_; }

    // After a fault, as for an empty text, `out` keeps what it held; the fault shows only through
    // Ok().
    void ReadColor(std::string_view entry, const std::string& text, Color& out) {
        if (text.empty()) return;
        // The floor is opaque: a colour with alpha would have it ignored.
        if (const std::optional<Color> color = ParseHexColor(text); color && color->a == 1)
            out = *color;
        else
            Fault(entry, fmt::format("expected a colour \"#RRGGBB\", found \"{}\"", text));
    }
    // A number left at its "unset" mark keeps the default; others must lie in [min, max].
    void ReadNumber(std::string_view entry, float text, float unset, float min, float max, float& out) {
        if (text == unset) return;
        // Written as a negated test so that NaN, for which both comparisons are false, is refused
        // too.
        if (!(text >= min && text <= max)) {
            Fault(entry, fmt::format("{} is outside {} to {}", text, min, max));
            return;
        }
        out = text;
    }
    // Two sizes both left at the "unset" mark (-1) keep the default; others must lie between 0
    // and `max`, both excluded.
    void ReadSize(std::string_view entry, Vec2 text, float max, Vec2& out) {
        // A single -1 does not count as unset: (-1, 5) goes on to the range test and is a fault.
        if (text.x == -1 && text.y == -1) return;
        if (!(text.x > 0 && text.y > 0 && text.x < max && text.y < max)) {
            Fault(entry, "expected two sizes above 0");
            return;
        }
        out = text;
    }

private:
    // A view, not a copy: the text behind it must outlive the checker.
    std::string_view source_;
    bool ok_ = true;
};

// Faults are only recorded here, so `out` may come back with bad numbers; the caller drops the
// whole description once the checker is not Ok. A circle stores its radius in both parts of
// `reach`, and the builder reads it from there.
void ReadArea(FloorChecker& check, const AreaText& text, std::string_view entry, PavingArea& out) {
    out.center = text.center;
    if (text.shape == "circle") {
        out.shape = PavingShape::Circle;
        if (!(text.radius > 0))
            check.Fault(fmt::format("{}.radius", entry), "a circle needs a radius above 0");
        out.reach = Vec2(text.radius, text.radius);
    } else if (text.shape == "cross") {
        out.shape = PavingShape::Cross;
        // CrossPaving divides by the reaches when it thins out the stones, so neither may be 0.
        if (!(text.reach.x > 0 && text.reach.y > 0))
            check.Fault(fmt::format("{}.reach", entry), "a cross needs a reach above 0 along x and z");
        if (!(text.width > 0)) check.Fault(fmt::format("{}.width", entry), "a cross needs a width above 0");
        out.reach = text.reach;
        out.width = text.width;
    } else {
        check.Fault(fmt::format("{}.shape", entry),
                    fmt::format("unknown shape \"{}\" (expected \"circle\" or \"cross\")", text.shape));
    }
}

}  // namespace

// The order of the checks matters, since later ones use values settled earlier: the field falls
// back to the size, the joint's limit comes from the stone's size, and the bounds on tiles, stones
// and tufts use sizes and densities already read. `out` is written only when no fault was found,
// so a caller keeps its old description on failure.
bool ReadFloorDescription(std::string_view text, std::string_view source, FloorDescription& out) {
    FloorText raw;
    if (!ReadJson(text, raw, source)) return false;
    FloorChecker check(source);
    FloorDescription floor;

    constexpr float kHuge = 1e5f;
    check.ReadSize("size", raw.size, kHuge, floor.size);
    // Set before `field` is read, so that in a file without one the whole floor is the field.
    floor.field = floor.size;
    check.ReadSize("field", raw.field, kHuge, floor.field);
    floor.fieldCenter = raw.fieldCenter;
    check.ReadNumber("tileSize", raw.tileSize, -1, 0.05f, kHuge, floor.tileSize);
    // Worked out in floats, before anything is turned into an int: 100 by 100 units at the
    // smallest tile of 0.05 would be 2000 * 2000, or 4 million tiles.
    if ((floor.size.x / floor.tileSize) * (floor.size.y / floor.tileSize) > kMaxTiles)
        check.Fault("tileSize", fmt::format("the floor would have more than {} tiles", kMaxTiles));
    if (!raw.tiles.empty()) {
        if (raw.tiles.size() != 2) check.Fault("tiles", "expected two colours");
        // A wrong number of colours is already a fault, but those that fit the two slots are still
        // checked, so that their faults are logged in the same run.
        for (size_t i = 0; i < std::min<size_t>(raw.tiles.size(), 2); ++i)
            check.ReadColor(fmt::format("tiles[{}]", i), raw.tiles[i], floor.tiles[i]);
    }
    check.ReadNumber("tintNoise", raw.tintNoise, -1, 0, 0.5f, floor.tintNoise);

    check.ReadColor("paving.color", raw.paving.color, floor.paving);
    check.ReadColor("paving.joints", raw.paving.joints, floor.joints);
    check.ReadNumber("paving.stone", raw.paving.stone, 0, 0.2f, 20, floor.stoneSize);
    // The limit follows the stone's size just read: stones of 1 unit allow a joint of up to 0.4,
    // which leaves a stone of a cross at least 0.6 wide.
    check.ReadNumber("paving.joint", raw.paving.joint, -1, 0, floor.stoneSize * 0.4f, floor.jointWidth);
    check.ReadNumber("paving.gaps", raw.paving.gaps, -1, 0, 1, floor.stoneGaps);
    float pavedArea = 0;
    for (size_t i = 0; i < raw.paving.areas.size(); ++i) {
        PavingArea area;
        ReadArea(check, raw.paving.areas[i], fmt::format("paving.areas[{}]", i), area);
        // Stones of a cross are placed by their centres and can stick out past its arms, and the
        // sum counts the arms' area twice. Reach 5 by 5 and width 3 make two arms of 10 by 3, 60
        // in all, counted as 4 * 3 * 10 = 120.
        pavedArea += area.shape == PavingShape::Circle
                         ? std::numbers::pi_v<float> * area.reach.x * area.reach.x
                         : 4 * area.width * (area.reach.x + area.reach.y);
        floor.pavingAreas.push_back(area);
    }
    if (pavedArea / (floor.stoneSize * floor.stoneSize) > kMaxStones)
        check.Fault("paving.areas", fmt::format("the paving would have more than {} stones", kMaxStones));

    check.ReadNumber("tufts.density", raw.tufts.density, -1, 0, 50, floor.tuftDensity);
    if (floor.tuftDensity * floor.size.x * floor.size.y > kMaxTufts)
        check.Fault("tufts.density", fmt::format("the floor would have more than {} tufts", kMaxTufts));
    if (!raw.tufts.colors.empty()) {
        // A list in the file replaces the default colours as a whole. The slots must exist before
        // ReadColor writes into them, and an empty text in the list leaves its slot white.
        floor.tuftColors.assign(raw.tufts.colors.size(), Color::White());
        for (size_t i = 0; i < raw.tufts.colors.size(); ++i)
            check.ReadColor(fmt::format("tufts.colors[{}]", i), raw.tufts.colors[i], floor.tuftColors[i]);
    }

    check.ReadColor("edge.color", raw.edge.color, floor.edgeShade);
    check.ReadNumber("edge.width", raw.edge.width, -1, 0, kHuge, floor.edgeWidth);
    check.ReadNumber("edge.strength", raw.edge.strength, -1, 0, 1, floor.edgeStrength);
    // A floor has sea when its file gives the water's colour.
    if (!raw.sea.color.empty()) {
        floor.sea.present = true;
        floor.sea.from = raw.sea.from;
        check.ReadColor("sea.color", raw.sea.color, floor.sea.water);
        check.ReadColor("sea.foam", raw.sea.foam, floor.sea.foam);
        // x is 0 in the middle of the floor, so on a floor 40 wide `from` must lie between -20 and
        // 20, both excluded.
        if (!(std::abs(floor.sea.from) < floor.size.x * 0.5f))
            check.Fault("sea.from", "the shore must lie on the floor");
    }
    if (raw.seed < 0)
        check.Fault("seed", "expected 0 or more");
    else
        floor.seed = uint64_t(raw.seed);

    if (!check.Ok()) return false;
    out = std::move(floor);
    return true;
}

std::unique_ptr<Floor> Floor::ReadResource(const ResourceFile& file, Resources& /*resources*/) {
    FloorDescription description;
    if (!ReadFloorDescription(file.text, file.name, description)) return nullptr;
    return std::make_unique<Floor>(std::move(description));
}

// ---- Building ----

namespace {

constexpr Vec3 kUp{0, 1, 0};
// kUp decides which way triangles face, kLightUp is the normal that flat ground is lit with. Kept
// apart, a change to the lighting cannot turn faces over.
constexpr Vec3 kLightUp = kFloorLightNormal;
// Heights above the grass, small enough to read as flat from the camera, large enough to keep
// the layers apart in the depth buffer.
constexpr float kJointHeight = 0.012f;
constexpr float kStoneHeight = 0.07f;
// How far a stone's top is inset from its outline; Slab insets small stones by less.
constexpr float kStoneBevel = 0.1f;
// The brightness by which stones stray from one another, as a share.
constexpr float kStoneNoise = 0.07f;
// Low-frequency patches of lighter and darker grass, this many units across.
constexpr float kPatchSize = 7;
constexpr float kTuftMinHeight = 0.3f;
constexpr float kTuftMaxHeight = 0.5f;
constexpr float kBladeWidth = 0.1f;

// The two edges must differ, since their distance is the divisor.
float Smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Color Mix(const Color& a, const Color& b, float t) { return Lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

// Channels clamp one by one, so a strong factor can shift the hue: (0.9, 0.5, 0.2) times 1.2 gives
// (1, 0.6, 0.24).
Color Brighten(const Color& c, float factor) {
    return {std::clamp(c.r * factor, 0.0f, 1.0f), std::clamp(c.g * factor, 0.0f, 1.0f),
            std::clamp(c.b * factor, 0.0f, 1.0f), c.a};
}

// The bytes are copied as they lie, so red comes first in memory whatever the machine's byte
// order. Alpha is written as 255 even if the colour holds another.
uint32_t PackStraight(const Color& c) {
    const uint8_t bytes[4] = {uint8_t(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255)),
                              uint8_t(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255)),
                              uint8_t(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255)), 255};
    uint32_t packed = 0;
    std::memcpy(&packed, bytes, sizeof packed);
    return packed;
}

// Value noise in 0..1 over the ground, from a hashed lattice: smooth, and the same for a seed.
float LatticeValue(uint64_t seed, int x, int z) {
    // Coordinates go through uint32_t, so that -1 becomes 4294967295 and the products wrap in
    // unsigned arithmetic, where overflow is defined.
    uint64_t h = seed * 0x9E3779B97F4A7C15ull ^ (uint64_t(uint32_t(x)) * 0xBF58476D1CE4E5B9ull) ^
                 (uint64_t(uint32_t(z)) * 0x94D049BB133111EBull);
    h ^= h >> 31;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    // A float holds 24 bits exactly, so the result runs from 0 to 1 with both ends included.
    return float(h & 0xFFFFFF) / float(0xFFFFFF);
}

// Blends the values of the four lattice points around (x, z). Smoothstep levels the blend out at
// the lattice lines, where a straight blend would show creases. At x = 9, gx is 1.286, so the
// point lies between columns 1 and 2, and the fraction 0.286 becomes a weight of about 0.2. The
// floor matters for negative coordinates: a plain cast would round them towards 0 and take the
// wrong cell.
float PatchNoise(uint64_t seed, float x, float z) {
    const float gx = x / kPatchSize, gz = z / kPatchSize;
    const int ix = int(std::floor(gx)), iz = int(std::floor(gz));
    const float fx = Smoothstep(0, 1, gx - float(ix)), fz = Smoothstep(0, 1, gz - float(iz));
    const float a = LatticeValue(seed, ix, iz), b = LatticeValue(seed, ix + 1, iz);
    const float c = LatticeValue(seed, ix, iz + 1), d = LatticeValue(seed, ix + 1, iz + 1);
    return (a + (b - a) * fx) * (1 - fz) + (c + (d - c) * fx) * fz;
}

// Makes one mesh from one description, both held by reference, so they must outlive the builder.
// Build appends and goes on drawing from `random_`: a second call would add another, differently
// varied floor on top of the first.
class FloorBuilder {
public:
    FloorBuilder(const FloorDescription& floor, Mesh& mesh)
        : floor_(floor), mesh_(mesh), random_(floor.seed) {}

    void Build() {
        Tiles();
        // Crosses leave out stones under a circle by asking the description, not the mesh, so the
        // order of these two passes does not decide overlaps, only which random draws each gets.
        for (const PavingArea& area : floor_.pavingAreas) {
            if (area.shape == PavingShape::Circle) CirclePaving(area);
        }
        for (const PavingArea& area : floor_.pavingAreas) {
            if (area.shape == PavingShape::Cross) CrossPaving(area);
        }
        if (floor_.sea.present) Sea();
        Tufts();
        Bounds bounds{mesh_.vertices.empty() ? Vec3() : mesh_.vertices[0].position, Vec3()};
        for (const MeshVertex& vertex : mesh_.vertices) bounds.Encapsulate(vertex.position);
        mesh_.bounds = bounds;
    }

private:
    // Appends even where a vertex already lies, so that neighbouring faces can have their own
    // normal and colour at a shared corner. The returned index counts from the start of the whole
    // mesh.
    uint32_t Vertex(Vec3 position, Vec3 normal, const Color& color) {
        MeshVertex vertex;
        vertex.position = position;
        vertex.normal = normal;
        vertex.color = PackStraight(color);
        mesh_.vertices.push_back(vertex);
        return uint32_t(mesh_.vertices.size() - 1);
    }

    // Adds a triangle that is counter-clockwise seen from the side `outward` points to. The world
    // is left-handed, so that is the order whose plain cross product points away from `outward`.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
        const Vec3 pa = mesh_.vertices[a].position;
        const Vec3 n = Cross(mesh_.vertices[b].position - pa, mesh_.vertices[c].position - pa);
        // For (0,0,0), (1,0,0), (1,0,1) the cross product is (0,-1,0); against an `outward` of up
        // the dot product is -1, and the order stays. Callers may thus pass corners in either
        // order, as long as `outward` is not parallel to the face.
        if (Dot(n, outward) > 0) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    // How far into the edge shade a point of the ground lies, 0..1.
    float EdgeShade(float x, float z) const {
        // Signed distance to the field's rectangle, negative inside; the y of the field's vectors
        // runs along z. For a field of 20 by 20 around the origin, (8, 0) gives dx -2 and dz -10,
        // so -2, while (13, 14) lies past a corner with 3 and 4, so 5. Taking the true distance
        // there rounds the shade's corners. An edge width of 4 spreads the shade from -2 to 2.
        const float dx = std::abs(x - floor_.fieldCenter.x) - floor_.field.x * 0.5f;
        const float dz = std::abs(z - floor_.fieldCenter.y) - floor_.field.y * 0.5f;
        const float outside = (dx > 0 && dz > 0) ? std::sqrt(dx * dx + dz * dz) : std::max(dx, dz);
        // A width of 0 gives a hard edge, with points exactly on it unshaded, and must not reach
        // Smoothstep, which would divide by 0.
        if (floor_.edgeWidth <= 0) return outside > 0 ? 1.0f : 0.0f;
        return Smoothstep(-0.5f * floor_.edgeWidth, 0.5f * floor_.edgeWidth, outside);
    }

    // Tiles, paving and tufts pass their colours through here, so that the shade runs on across
    // them; the sea does not. The strength caps it: at 0.6, ground far outside the field still
    // keeps 40% of its own colour.
    Color Shaded(const Color& color, float x, float z) const {
        return Mix(color, floor_.edgeShade, EdgeShade(x, z) * floor_.edgeStrength);
    }

    float Noise() { return random_.Range(-1.0f, 1.0f) * floor_.tintNoise; }

    void Tiles() {
        const float tile = floor_.tileSize;
        // The small slack keeps a division that comes out at 20.00001 instead of 20 from adding a
        // row. Tiles are not cut to fit: a size of 10 with tiles of 3 gives 4 tiles, laid from -6
        // to 6.
        const int countX = std::max(1, int(std::ceil(floor_.size.x / tile - 1e-3f)));
        const int countZ = std::max(1, int(std::ceil(floor_.size.y / tile - 1e-3f)));
        const float x0 = -0.5f * float(countX) * tile, z0 = -0.5f * float(countZ) * tile;
        for (int i = 0; i < countX; ++i) {
            for (int j = 0; j < countZ; ++j) {
                const Color base = floor_.tiles[size_t((i + j) % 2)];
                const float tileTint = 1 + Noise();
                const float xs[2] = {x0 + float(i) * tile, x0 + float(i + 1) * tile};
                const float zs[2] = {z0 + float(j) * tile, z0 + float(j + 1) * tile};
                uint32_t corner[4];
                for (int k = 0; k < 4; ++k) {
                    // The comparisons pick a side as 0 or 1, so the corners run round the tile:
                    // (0,0), (1,0), (1,1), (0,1). The two triangles below rely on that to share
                    // the diagonal from corner 0 to corner 2.
                    const float x = xs[k == 1 || k == 2], z = zs[k >= 2];
                    // Corners stray a little on their own, so that a tile is not quite flat in colour.
                    const float patch = (PatchNoise(floor_.seed, x, z) - 0.5f) * 2 * floor_.tintNoise;
                    // The tile's tint is shared by its corners, the patch depends only on seed and
                    // place and so runs on across tiles, and the last part is drawn for each
                    // corner. A tintNoise of 0.1 keeps the sum within 0.765 to 1.235.
                    const float tint = tileTint + patch + 0.35f * Noise();
                    corner[k] = Vertex({x, 0, z}, kLightUp, Shaded(Brighten(base, tint), x, z));
                }
                Triangle(corner[0], corner[1], corner[2], kUp);
                Triangle(corner[0], corner[2], corner[3], kUp);
            }
        }
    }

    // A flat polygon on the ground, fanned from its centroid (it must be star-shaped from there).
    void FlatPolygon(const std::vector<Vec2>& points, float y, const Color& color) {
        Vec2 centroid;
        for (Vec2 p : points) centroid = centroid + p;
        // The mean of the corners; an empty list would divide by 0.
        centroid = centroid * (1.0f / float(points.size()));
        const uint32_t centre =
            Vertex({centroid.x, y, centroid.y}, kLightUp, Shaded(color, centroid.x, centroid.y));
        const auto first = uint32_t(mesh_.vertices.size());
        for (Vec2 p : points) Vertex({p.x, y, p.y}, kLightUp, Shaded(color, p.x, p.y));
        const auto n = uint32_t(points.size());
        // The modulo closes the fan: with 4 points the last triangle joins points 3 and 0.
        for (uint32_t k = 0; k < n; ++k) Triangle(centre, first + k, first + (k + 1) % n, kUp);
    }

    // A paving stone: the outline on the ground (star-shaped from its centroid, in order round
    // it), raised into a slab whose top is inset by the bevel.
    void Slab(const std::vector<Vec2>& outline) {
        Vec2 centroid;
        for (Vec2 p : outline) centroid = centroid + p;
        centroid = centroid * (1.0f / float(outline.size()));
        // One draw shifts the whole stone, by a factor between 0.93 and 1.07.
        const Color color = Brighten(floor_.paving, 1 + random_.Range(-1.0f, 1.0f) * kStoneNoise);
        const Color side = Brighten(color, 0.9f);

        // The joint under the stone reaches halfway to its neighbours, so that a left-out
        // stone shows grass rather than a hole in the paving.
        std::vector<Vec2> backing(outline.size());
        for (size_t k = 0; k < outline.size(); ++k) {
            const Vec2 out = (outline[k] - centroid).Normalized();
            // Pushed out from the centroid through each corner: a joint of 0.1 gives 0.05 + 0.06 =
            // 0.11.
            backing[k] = outline[k] + out * (0.5f * floor_.jointWidth + 0.06f);
        }
        FlatPolygon(backing, kJointHeight, floor_.joints);

        std::vector<Vec2> top(outline.size());
        for (size_t k = 0; k < outline.size(); ++k) {
            const Vec2 in = centroid - outline[k];
            const float length = in.Magnitude();
            // The full inset would carry the corners of a tiny stone past its centroid. A corner
            // 0.5 away moves by 0.1, one 0.15 away only halfway, by 0.075. Both rules give 0.1 at
            // a distance of 0.2, so there is no jump between them, and a distance of 0 never
            // becomes a divisor.
            top[k] =
                length > 2 * kStoneBevel ? outline[k] + in * (kStoneBevel / length) : outline[k] + in * 0.5f;
        }

        const auto centre = Vertex({centroid.x, kStoneHeight, centroid.y}, kLightUp,
                                   Shaded(Brighten(color, 1.03f), centroid.x, centroid.y));
        const auto first = uint32_t(mesh_.vertices.size());
        for (Vec2 p : top) Vertex({p.x, kStoneHeight, p.y}, kLightUp, Shaded(color, p.x, p.y));
        const auto n = uint32_t(top.size());
        for (uint32_t k = 0; k < n; ++k) Triangle(centre, first + k, first + (k + 1) % n, kUp);

        for (size_t k = 0; k < outline.size(); ++k) {
            const size_t next = (k + 1) % outline.size();
            const Vec3 a{outline[k].x, kJointHeight, outline[k].y};
            const Vec3 b{outline[next].x, kJointHeight, outline[next].y};
            const Vec3 c{top[next].x, kStoneHeight, top[next].y};
            const Vec3 d{top[k].x, kStoneHeight, top[k].y};
            // Points from the centroid to the middle of the edge, so the sides face outwards
            // whichever way round the outline runs.
            const Vec2 mid = (outline[k] + outline[next]) * 0.5f - centroid;
            // The bevel's normal: across the edge, tilted towards the sky by the bevel's slope.
            const Vec3 across = Vec3(mid.x, 0, mid.y).Normalized();
            const Vec3 normal =
                (across * (kStoneHeight - kJointHeight) + kLightUp * kStoneBevel).Normalized();
            // Like the normal, but with the true up direction: it only decides the triangles'
            // order, which must follow the shape and not the light.
            const Vec3 facing = (across * (kStoneHeight - kJointHeight) + kUp * kStoneBevel).Normalized();
            // Each side has four vertices of its own, so that the bevels meet in crisp edges
            // instead of being lit smoothly round the stone.
            const uint32_t va = Vertex(a, normal, Shaded(side, a.x, a.z));
            const uint32_t vb = Vertex(b, normal, Shaded(side, b.x, b.z));
            const uint32_t vc = Vertex(c, normal, Shaded(side, c.x, c.z));
            const uint32_t vd = Vertex(d, normal, Shaded(side, d.x, d.z));
            Triangle(va, vb, vc, facing);
            Triangle(va, vc, vd, facing);
        }
    }

    std::vector<Vec2> Ring(Vec2 centre, float radius, int segments) const {
        std::vector<Vec2> points;
        for (int k = 0; k < segments; ++k) {
            const float angle = 2 * std::numbers::pi_v<float> * float(k) / float(segments);
            points.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
        }
        return points;
    }

    void CirclePaving(const PavingArea& area) {
        const float radius = area.reach.x;
        const float joint = floor_.jointWidth;
        const float stone = floor_.stoneSize;
        // A round keystone in the middle, then rings of stones, each ring turned at random so
        // that the joints of neighbouring rings do not line up.
        const float keystone = std::min(radius, stone * 0.5f);
        Slab(Ring(area.center, keystone - 0.5f * joint, 12));
        // The number of rings is rounded and the space then shared evenly, so that the last ring
        // ends at the radius. Radius 3 with stones of 1 gives a keystone of 0.5 and 2.5 / 0.8 =
        // 3.1, so 3 rings 0.83 wide. A radius of at most half a stone leaves the keystone alone.
        const int rings = std::max(0, int(std::round((radius - keystone) / (stone * 0.8f))));
        const float ringWidth = rings > 0 ? (radius - keystone) / float(rings) : 0;
        for (int r = 0; r < rings; ++r) {
            const float inner = keystone + float(r) * ringWidth + 0.5f * joint;
            const float outer = keystone + float(r + 1) * ringWidth - 0.5f * joint;
            const float middle = 0.5f * (inner + outer);
            // As many stones as fit at about the stone's size along the ring's middle: at a radius
            // of 2 the way round is 12.6, so 13 stones of 1 unit. The minimum of 5 keeps a stone
            // from spanning more than 72 degrees.
            const int count = std::max(5, int(std::round(2 * std::numbers::pi_v<float> * middle / stone)));
            const float step = 2 * std::numbers::pi_v<float> / float(count);
            const float turn = random_.Range(0.0f, step);
            const bool outermost = r == rings - 1;
            for (int s = 0; s < count; ++s) {
                const float gapDraw = random_.Value();
                // Only the outermost ring loses stones, at half the share: gaps of 0.4 leave out
                // about one in five. The draw is taken for the inner rings too, so limiting it to
                // the rim would change existing floors.
                if (outermost && gapDraw < floor_.stoneGaps * 0.5f) continue;
                // Half a joint turned into an angle at the ring's middle: a joint of 0.1 at a
                // radius of 2 takes 0.05 / 2 = 0.025 radians off each end.
                const float a0 = turn + float(s) * step + 0.5f * joint / middle;
                const float a1 = turn + float(s + 1) * step - 0.5f * joint / middle;
                constexpr int kArcPoints = 4;
                std::vector<Vec2> outline;
                for (int k = 0; k < kArcPoints; ++k) {
                    const float angle = a0 + (a1 - a0) * float(k) / float(kArcPoints - 1);
                    outline.push_back(area.center + Vec2(std::cos(angle), std::sin(angle)) * outer);
                }
                // The inner arc runs backwards, so that the eight points go round the stone in
                // order, as Slab needs.
                for (int k = kArcPoints - 1; k >= 0; --k) {
                    const float angle = a0 + (a1 - a0) * float(k) / float(kArcPoints - 1);
                    outline.push_back(area.center + Vec2(std::cos(angle), std::sin(angle)) * inner);
                }
                Slab(outline);
            }
        }
    }

    bool InCircle(Vec2 p, float margin) const {
        for (const PavingArea& area : floor_.pavingAreas) {
            if (area.shape == PavingShape::Circle && (p - area.center).Magnitude() < area.reach.x + margin)
                return true;
        }
        return false;
    }

    void CrossPaving(const PavingArea& area) {
        const float stone = floor_.stoneSize;
        const float joint = floor_.jointWidth;
        const float halfWidth = 0.5f * area.width;
        // An arm is as long as its reach and as wide as its width, whichever is more.
        const int cellsX = int(std::floor(std::max(area.reach.x, halfWidth) / stone + 1e-3f));
        const int cellsZ = int(std::floor(std::max(area.reach.y, halfWidth) / stone + 1e-3f));
        for (int i = -cellsX; i <= cellsX; ++i) {
            for (int j = -cellsZ; j <= cellsZ; ++j) {
                const float dx = float(i) * stone, dz = float(j) * stone;
                // Cells count by their centres. With stones of 1, a width of 3 and a reach of 5
                // along x, that arm takes the rows -1, 0 and 1 and the columns -5 to 5. The slack
                // keeps a centre that lies just on the limit.
                const bool alongX = std::abs(dz) <= halfWidth + 1e-3f && std::abs(dx) <= area.reach.x + 1e-3f;
                const bool alongZ = std::abs(dx) <= halfWidth + 1e-3f && std::abs(dz) <= area.reach.y + 1e-3f;
                if (!alongX && !alongZ) continue;
                const Vec2 centre = area.center + Vec2(dx, dz);
                // The margin also leaves out stones centred up to half a stone outside a circle,
                // which would otherwise run into its rim.
                if (InCircle(centre, 0.5f * stone)) continue;
                // Stones thin out towards the ends of the arms.
                const float along = alongX ? std::abs(dx) / area.reach.x : std::abs(dz) / area.reach.y;
                const float gapDraw = random_.Value();
                // The chance grows from 0 at the centre to twice the gaps at an arm's end: gaps of
                // 0.1 give 0.1 halfway out and 0.2 at the tip. Where the arms cross, the distance
                // along x counts.
                if (gapDraw < std::min(1.0f, 2 * floor_.stoneGaps * along)) continue;
                CrossStone(centre, stone - joint);
            }
        }
    }

    // A squarish stone, its corners a little out of true, as if laid by hand.
    void CrossStone(Vec2 centre, float side) {
        constexpr float kCornerJitter = 0.06f;
        constexpr float kTurnRadians = 0.05f;
        const float turn = random_.Range(-kTurnRadians, kTurnRadians);
        const Vec2 u{std::cos(turn), std::sin(turn)}, v{-u.y, u.x};
        const float h = 0.5f * side;
        // In order round the square, as Slab needs.
        const Vec2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        std::vector<Vec2> outline;
        for (Vec2 c : corners) {
            // Braces fix the order of the two draws, first along the side `u`, then along `v`;
            // parentheses would leave it to the compiler, and the same seed could give different
            // stones.
            const Vec2 jitter{random_.Range(-kCornerJitter, kCornerJitter),
                              random_.Range(-kCornerJitter, kCornerJitter)};
            const Vec2 local = c + jitter;
            outline.push_back(centre + u * local.x + v * local.y);
        }
        Slab(outline);
    }

    // The shore's distance beyond `sea.from` at z: a slow wave, so that it does not look ruled.
    float Shore(float z) const {
        // Takes no random draws, so that Sea and TuftFree find the same line for the same z. The
        // two waves together stray at most 0.65 from `sea.from`.
        return floor_.sea.from + 0.45f * std::sin(z * 0.7f) + 0.2f * std::sin(z * 1.9f + 1);
    }

    void Sea() {
        // Above the grass at 0 and the joints at 0.012 but below the stone tops at 0.07, so stones
        // that reach into the sea stand out of it.
        constexpr float kSeaHeight = 0.02f;
        constexpr float kFoamWidth = 0.55f;
        constexpr float kStep = 0.5f;
        const float farX = 0.5f * floor_.size.x;
        const float halfZ = 0.5f * floor_.size.y;
        // Rounded up and then shared evenly, so that the strips end at the floor's edge: a size of
        // 10.3 gives 21 strips of about 0.49. A strip's end and the next one's start come from the
        // same formula, which keeps them joined.
        const int steps = std::max(1, int(std::ceil(floor_.size.y / kStep)));
        const Color deep = Brighten(floor_.sea.water, 0.85f);
        for (int k = 0; k < steps; ++k) {
            const float z0 = -halfZ + float(k) * floor_.size.y / float(steps);
            const float z1 = -halfZ + float(k + 1) * floor_.size.y / float(steps);
            const float s0 = Shore(z0), s1 = Shore(z1);
            // Foam on the sand, then water that deepens away from the shore.
            const uint32_t f0 = Vertex({s0 - kFoamWidth, kSeaHeight, z0}, kLightUp, floor_.sea.foam);
            const uint32_t f1 = Vertex({s1 - kFoamWidth, kSeaHeight, z1}, kLightUp, floor_.sea.foam);
            const uint32_t f2 = Vertex({s1, kSeaHeight, z1}, kLightUp, floor_.sea.foam);
            const uint32_t f3 = Vertex({s0, kSeaHeight, z0}, kLightUp, floor_.sea.foam);
            Triangle(f0, f1, f2, kUp);
            Triangle(f0, f2, f3, kUp);
            // Water and foam have separate vertices along the shore, so that the colour changes
            // sharply there instead of blending.
            const uint32_t w0 = Vertex({s0, kSeaHeight, z0}, kLightUp, floor_.sea.water);
            const uint32_t w1 = Vertex({s1, kSeaHeight, z1}, kLightUp, floor_.sea.water);
            const uint32_t w2 = Vertex({farX, kSeaHeight, z1}, kLightUp, deep);
            const uint32_t w3 = Vertex({farX, kSeaHeight, z0}, kLightUp, deep);
            Triangle(w0, w1, w2, kUp);
            Triangle(w0, w2, w3, kUp);
        }
    }

    // True where no tuft may stand; the point's y is the floor's z. By the sea the margin of 0.8
    // covers the foam, 0.55 wide, and leaves 0.25 of bare ground before it.
    bool TuftFree(Vec2 p) const {
        constexpr float kClearance = 0.25f;
        if (floor_.sea.present && p.x > Shore(p.y) - 0.8f) return true;
        for (const PavingArea& area : floor_.pavingAreas) {
            const Vec2 d = p - area.center;
            if (area.shape == PavingShape::Circle) {
                if (d.Magnitude() < area.reach.x + kClearance) return true;
                continue;
            }
            // Stones centred on the arm's border reach half a stone beyond it. A width of 3 with
            // stones of 1 keeps tufts 1.5 + 0.5 + 0.25 = 2.25 away from the arm's axis.
            const float half = 0.5f * area.width + 0.5f * floor_.stoneSize + kClearance;
            const float reachX = area.reach.x + 0.5f * floor_.stoneSize;
            const float reachZ = area.reach.y + 0.5f * floor_.stoneSize;
            if ((std::abs(d.y) < half && std::abs(d.x) < reachX) ||
                (std::abs(d.x) < half && std::abs(d.y) < reachZ))
                return true;
        }
        return false;
    }

    void Tufts() {
        if (floor_.tuftColors.empty()) return;
        // The number of tries, not of tufts that stand: those that land on paving or sea are
        // dropped, not moved elsewhere.
        const int count = int(floor_.tuftDensity * floor_.size.x * floor_.size.y);
        for (int t = 0; t < count; ++t) {
            const float x = random_.Range(-0.5f, 0.5f) * floor_.size.x;
            const float z = random_.Range(-0.5f, 0.5f) * floor_.size.y;
            const int colorIndex = random_.Range(0, int(floor_.tuftColors.size()));
            const float height = random_.Range(kTuftMinHeight, kTuftMaxHeight);
            const float facing = random_.Range(-0.5f, 0.5f);
            const int blades = random_.Range(3, 6);
            // Tested only after the tuft's draws are taken: a dropped tuft uses up as many as a
            // standing one, so the tufts after it stay where they are.
            if (TuftFree({x, z})) continue;
            Tuft({x, 0, z}, floor_.tuftColors[size_t(colorIndex)], height, facing, blades);
        }
    }

    // A fan of blades standing across the view (the camera looks along +x), turned a little.
    void Tuft(Vec3 base, const Color& color, float height, float facing, int blades) {
        // With `facing` 0 the fan spreads along z and `front` is -x, towards the camera.
        const Vec3 across{std::sin(facing), 0, std::cos(facing)};
        const Vec3 front{-across.z, 0, across.x};
        // The foot takes only 40% of the tuft's colour and the rest from the first tile colour, so
        // that blades seem to grow out of the grass.
        const Color root = Shaded(Mix(floor_.tiles[0], color, 0.4f), base.x, base.z);
        const Color tip = Shaded(color, base.x, base.z);
        constexpr float kFanRadians = 1.1f;
        for (int b = 0; b < blades; ++b) {
            // Needs at least two blades, as the divisor is one less than their number. Three
            // blades lean by -0.55, 0 and 0.55 radians, and the outer ones are shortened to about
            // 0.84 of the height.
            const float lean = kFanRadians * (float(b) / float(blades - 1) - 0.5f);
            const float length = height * (1 - 0.3f * std::abs(lean));
            const Vec3 foot = base + across * (lean * 0.12f);
            const Vec3 tipPoint = foot + across * (std::sin(lean) * length) + kUp * (std::cos(lean) * length);
            // Lit mostly from above, as the grass around it, so that tufts do not turn dark.
            for (const float side : {1.0f, -1.0f}) {
                // Each blade is laid twice, once for either side, with the normal tilted to that
                // side and Triangle turning the corners to match.
                const Vec3 normal = (kLightUp * 0.8f + front * (0.6f * side)).Normalized();
                const uint32_t a = Vertex(foot - across * (0.5f * kBladeWidth), normal, root);
                const uint32_t c = Vertex(foot + across * (0.5f * kBladeWidth), normal, root);
                const uint32_t t = Vertex(tipPoint, normal, tip);
                Triangle(a, c, t, front * side);
            }
        }
    }

    const FloorDescription& floor_;
    Mesh& mesh_;
    Random random_;
};

}  // namespace

// The same description gives the same floor, since the only random source starts from its seed.
// Nothing is checked again here: a description made in code must keep the limits that
// ReadFloorDescription enforces, such as sizes and reaches above 0.
Mesh BuildFloorMesh(const FloorDescription& description) {
    Mesh mesh;
    FloorBuilder(description, mesh).Build();
    return mesh;
}

}  // namespace engine
