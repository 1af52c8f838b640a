// Arena floors: the description as written in a file, the mesh it builds (tiles, paving, tufts,
// the edge shade), and the component that hands it to the renderer.
#include "engine/model/floor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/gfx/drawables.h"
#include "engine/model/floor_renderer.h"
#include "engine/scene/game_object.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

// Copying the bytes in memory order puts red first and alpha last, whatever integer value they
// make up. Each byte is scaled from 0..255 to 0..1, so the bytes 255, 0, 0, 255 come out as (1, 0,
// 0, 1).
Color Unpack(uint32_t packed) {
    uint8_t bytes[4];
    std::memcpy(bytes, &packed, sizeof bytes);
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

float ColorDistance(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The colour of the ground at (x, z): that of the highest vertex lit as flat ground among
// those within `radius`.
const MeshVertex* GroundVertexNear(const Mesh& mesh, float x, float z, float radius = 0.8f) {
    // Stays null when nothing matches, so callers assert the result before reading it. The pointer
    // leads into the mesh's own vertex array and is good only while that mesh lives unchanged.
    const MeshVertex* best = nullptr;
    for (const MeshVertex& v : mesh.vertices) {
        // The normal tells ground from geometry lit in other ways. The position test is a square
        // window, not a circle: a corner vertex at (radius, radius) from the point still counts.
        if (Distance(v.normal, kFloorLightNormal) > 1e-4f || std::abs(v.position.x - x) > radius ||
            std::abs(v.position.z - z) > radius)
            continue;
        // Raised stone wins over a tile below it. At equal height the first vertex in the array is
        // kept.
        if (!best || v.position.y > best->position.y) best = &v;
    }
    return best;
}

// A floor whose result can be worked out by hand: no tint noise to blur the tile colours and no
// tufts to add triangles. The field of 6 by 6 leaves 3 units of floor beyond it at each end in x
// and 1.5 in z, both more than the edge width of 1, so the shade has room to reach full strength.
FloorDescription Plain() {
    FloorDescription floor;
    floor.size = {12, 9};
    floor.field = {6, 6};
    floor.tintNoise = 0;
    floor.tuftDensity = 0;
    floor.edgeWidth = 1;
    floor.edgeStrength = 1;
    return floor;
}

}  // namespace

TEST(FloorFile, EveryArenaFloorLoads) {
    Resources resources;
    for (const char* name : {"Meadow", "Desert", "Frost", "Crypt", "Forge"}) {
        SCOPED_TRACE(name);
        const Floor* floor = resources.Load<Floor>(std::string("Arenas/") + name);
        ASSERT_NE(floor, nullptr);
        // Reading the file is not enough: the description must also build into a mesh that has
        // something to draw.
        const Mesh mesh = BuildFloorMesh(floor->Description());
        EXPECT_GT(mesh.TriangleCount(), 0);
        EXPECT_FALSE(floor->Description().pavingAreas.empty());
    }
}

TEST(FloorFile, ReadsColoursAndAreas) {
    // Starts from a default description, so any entry the JSON omits can be checked against its
    // default at the end.
    FloorDescription floor;
    ASSERT_TRUE(ReadFloorDescription(R"({
        "size": [30, 20], "field": [24, 16], "fieldCenter": [-2, 0], "tiles": ["#102030", "#ffffff"],
        "paving": {"joints": "#010203", "areas": [{"shape": "circle", "center": [1, 2], "radius": 4},
                                                 {"shape": "cross", "reach": [9, 6], "width": 3}]},
        "tufts": {"colors": ["#00FF00"]}, "seed": 5})",
                                     "test", floor));
    EXPECT_EQ(floor.size, Vec2(30, 20));
    EXPECT_EQ(floor.fieldCenter, Vec2(-2, 0));
    EXPECT_EQ(floor.tiles[0], Color::Rgb(0x102030));
    EXPECT_EQ(floor.joints, Color::Rgb(0x010203));
    ASSERT_EQ(floor.pavingAreas.size(), 2u);
    EXPECT_EQ(floor.pavingAreas[0].shape, PavingShape::Circle);
    // A circle has one radius in the file but shares the reach field with the cross, so the radius
    // of 4 is stored in both components.
    EXPECT_EQ(floor.pavingAreas[0].reach, Vec2(4, 4));
    EXPECT_EQ(floor.pavingAreas[1].shape, PavingShape::Cross);
    EXPECT_EQ(floor.pavingAreas[1].reach, Vec2(9, 6));
    // The file's list replaces the default one and is not added to it: one colour written, one
    // colour held.
    EXPECT_EQ(floor.tuftColors.size(), 1u);
    EXPECT_EQ(floor.seed, 5u);
    // What the file leaves out keeps the defaults.
    EXPECT_EQ(floor.paving, Color::Rgb(0x7C8CB4));
    EXPECT_EQ(floor.tileSize, 1.5f);
}

// Each case holds one faulty entry and a piece of the message it must log, most with the path of
// the entry. The limits on counts come from values that are fine alone: 50 by 30 at a tile size of
// 0.1 would be 500 * 300 = 150000 tiles. The shore at 30 fails because a floor of 40 by 20 centred
// on the origin reaches no further than 20.
TEST(FloorFile, FaultsNameTheEntry) {
    const struct {
        const char* name;
        const char* json;
        const char* fault;
    } cases[] = {
        {"colour without #", R"({"tiles": ["72C452", "#66B84E"]})", "test: tiles[0]: expected a colour"},
        {"colour with alpha", R"({"edge": {"color": "#ffffff80"}})", "test: edge.color: expected a colour"},
        {"one tile colour", R"({"tiles": ["#72C452"]})", "test: tiles: expected two colours"},
        {"unknown shape", R"({"paving": {"areas": [{"shape": "star"}]}})",
         "test: paving.areas[0].shape: unknown"},
        {"circle without radius", R"({"paving": {"areas": [{"shape": "circle"}]}})",
         "paving.areas[0].radius"},
        {"cross without width", R"({"paving": {"areas": [{"shape": "cross", "reach": [3, 3], "width": 0}]}})",
         "paving.areas[0].width"},
        {"zero size", R"({"size": [0, 10]})", "test: size:"},
        {"field too large", R"({"field": [1e6, 10]})", "test: field: expected two sizes above 0"},
        {"tile size mistyped", R"({"size": [50, 30], "tileSize": 0.1})", "more than 40000 tiles"},
        {"tuft density mistyped", R"({"tufts": {"density": 40}})", "more than 20000 tufts"},
        {"noise out of range", R"({"tintNoise": 2})", "test: tintNoise: 2 is outside"},
        {"negative seed", R"({"seed": -3})", "test: seed:"},
        {"shore off the floor", R"({"size": [40, 20], "sea": {"color": "#3FA6D8", "from": 30}})",
         "test: sea.from"},
        {"wrong type", R"({"tileSize": "big"})", "tileSize"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up before the read, so that it is already listening when the error is logged.
        test::ExpectError expected(c.fault);
        FloorDescription floor;
        // A marker that stands for the whole description: if the reader filled the output as it
        // went, or reset it first, the seed could change before the fault was found.
        floor.seed = 99;
        EXPECT_FALSE(ReadFloorDescription(c.json, "test", floor));
        EXPECT_EQ(floor.seed, 99u) << "a faulty description must leave the output alone";
        EXPECT_GE(expected.Count(), 1);
    }
}

TEST(FloorMesh, TilesCoverTheFloorInAlternatingColours) {
    const FloorDescription floor = Plain();
    const Mesh mesh = BuildFloorMesh(floor);
    EXPECT_TRUE(mesh.hullVertices.empty());
    EXPECT_TRUE(mesh.hullIndices.empty());
    // 12 / 1.5 = 8 tiles by 9 / 1.5 = 6, two triangles each. The exact count holds only because
    // this floor has no paving and no tufts.
    EXPECT_EQ(mesh.TriangleCount(), 8 * 6 * 2);
    EXPECT_NEAR(mesh.bounds.Min().x, -6, 1e-4);
    EXPECT_NEAR(mesh.bounds.Max().z, 4.5, 1e-4);

    // Neighbouring tiles at the middle of the field take the two colours; no edge shade there.
    const MeshVertex* a = GroundVertexNear(mesh, 0.75f - 0.01f, 0.75f - 0.01f, 0.74f);
    // This window is the first one moved by a tile's width of 1.5 along x. The first spans about 0
    // to 1.48 and this one 1.5 to 2.98, so they do not overlap, and both stay inside the field,
    // which ends at 3.
    const MeshVertex* b = GroundVertexNear(mesh, 2.25f - 0.01f, 0.75f - 0.01f, 0.74f);
    ASSERT_TRUE(a && b);
    const Color ca = Unpack(a->color), cb = Unpack(b->color);
    EXPECT_NE(ColorDistance(ca, cb), 0.0f);
    // Which of the two colours comes first is left open: each vertex need only match one of them,
    // and the check above makes sure they differ.
    EXPECT_LT(std::min(ColorDistance(ca, floor.tiles[0]), ColorDistance(ca, floor.tiles[1])), 0.01f);
    EXPECT_LT(std::min(ColorDistance(cb, floor.tiles[0]), ColorDistance(cb, floor.tiles[1])), 0.01f);

    // At the floor's corner, far outside the field, the ground is the edge colour.
    const MeshVertex* corner = GroundVertexNear(mesh, -6, -4.5f, 0.01f);
    ASSERT_TRUE(corner);
    EXPECT_LT(ColorDistance(Unpack(corner->color), floor.edgeShade), 0.01f);
}

TEST(FloorMesh, EdgeShadeFollowsTheOffsetField) {
    FloorDescription floor = Plain();
    floor.fieldCenter = {3, 0};
    const Mesh mesh = BuildFloorMesh(floor);
    // The field runs from x = 0 to 6: its far end is plain grass, the near end of the floor dark.
    const MeshVertex* inside = GroundVertexNear(mesh, 4.5f, 0, 0.01f);
    const MeshVertex* outside = GroundVertexNear(mesh, -4.5f, 0, 0.01f);
    ASSERT_TRUE(inside && outside);
    EXPECT_GT(ColorDistance(Unpack(inside->color), floor.edgeShade), 0.3f);
    EXPECT_LT(ColorDistance(Unpack(outside->color), floor.edgeShade), 0.01f);
}

TEST(FloorMesh, TrianglesFaceTheirNormals) {
    // Front faces are counter-clockwise seen from outside, in a left-handed world: the plain
    // cross product of the edges points away from the vertex normal.
    FloorDescription floor = Plain();
    // Tufts and both paving shapes are switched on so that the winding of every kind of geometry
    // used here is checked, not just the flat tiles.
    floor.tuftDensity = 0.5f;
    floor.pavingAreas = {{PavingShape::Circle, {0, 0}, {3, 3}, 0},
                         {PavingShape::Cross, {0, 0}, {5, 5}, 1.5f}};
    const Mesh mesh = BuildFloorMesh(floor);
    int wrong = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 n = Cross(b.position - a.position, c.position - a.position);
        // A triangle without area has no facing to test.
        if (n.SqrMagnitude() < 1e-12f) continue;
        // A triangle at right angles to its normal counts as wrong too. Only the first corner's
        // normal is compared.
        if (Dot(n, a.normal) >= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(FloorMesh, PavingRaisesStonesAndKeepsTuftsOff) {
    FloorDescription floor = Plain();
    floor.size = {30, 30};
    floor.field = {30, 30};
    floor.tuftDensity = 2;
    floor.stoneGaps = 0;
    floor.pavingAreas = {{PavingShape::Circle, {0, 0}, {4, 4}, 0}};
    const Mesh mesh = BuildFloorMesh(floor);

    // Stone tops in the paving colour cover the circle; beyond it is grass.
    const MeshVertex* centre = GroundVertexNear(mesh, 0, 0, 0.3f);
    ASSERT_TRUE(centre);
    EXPECT_GT(centre->position.y, 0.03f);
    EXPECT_LT(ColorDistance(Unpack(centre->color), floor.paving), 0.25f);
    // (9, 9) is about 12.7 from the centre, well outside the circle's radius of 4.
    const MeshVertex* grass = GroundVertexNear(mesh, 9, 9, 0.3f);
    ASSERT_TRUE(grass);
    EXPECT_EQ(grass->position.y, 0.0f);

    int tuftsOnStone = 0, tuftVertices = 0;
    for (const MeshVertex& v : mesh.vertices) {
        if (v.position.y <= 0.1f) continue;  // only blade tips stand this high
        ++tuftVertices;
        if (std::hypot(v.position.x, v.position.z) < 4) ++tuftsOnStone;
    }
    // Guards the next check, which would pass on a floor where no tufts grew at all.
    EXPECT_GT(tuftVertices, 100);
    EXPECT_EQ(tuftsOnStone, 0);
}

TEST(FloorMesh, SameSeedSameFloor) {
    FloorDescription floor = Plain();
    // Noise, tufts and paving are all on, so that the parts that may draw on the seed take part in
    // the comparison.
    floor.tintNoise = 0.05f;
    floor.tuftDensity = 0.3f;
    floor.pavingAreas = {{PavingShape::Cross, {0, 0}, {5, 4}, 3}};
    const Mesh first = BuildFloorMesh(floor);
    const Mesh again = BuildFloorMesh(floor);
    // The sizes must agree before the bytes are compared, since the comparison reads the first
    // mesh's length from both arrays.
    ASSERT_EQ(first.vertices.size(), again.vertices.size());
    EXPECT_EQ(
        std::memcmp(first.vertices.data(), again.vertices.data(), first.vertices.size() * sizeof(MeshVertex)),
        0);
    floor.seed = 2;
    const Mesh other = BuildFloorMesh(floor);
    // Another seed may change the number of vertices as well as their values. The size test comes
    // first, so the bytes are compared only when both arrays are equally long.
    EXPECT_TRUE(other.vertices.size() != first.vertices.size() ||
                std::memcmp(first.vertices.data(), other.vertices.data(),
                            first.vertices.size() * sizeof(MeshVertex)) != 0);
}

TEST(FloorRenderer, DrawsAsInklessSceneryWhileEnabled) {
    World world;
    Resources& resources = world.Get<Resources>();
    (void)resources;
    GameObject& object = *GameObject::Create("Floor");
    object.SetLayer(18);
    auto& floor = object.AddComponent<FloorRenderer>();
    floor.SetFloor("Arenas/Meadow");
    ASSERT_NE(floor.DrawMesh(), nullptr);
    EXPECT_TRUE(floor.DrawStatic());
    EXPECT_FALSE(floor.DrawMaterial().outline);
    EXPECT_EQ(floor.DrawLayer(), 18);

    // Held by reference, so the later checks see the registry as it changes.
    const DrawRegistry& registry = world.Get<DrawRegistry>();
    ASSERT_EQ(registry.Meshes().size(), 1u);
    EXPECT_EQ(registry.Meshes()[0], static_cast<MeshDrawable*>(&floor));
    floor.SetEnabled(false);
    EXPECT_TRUE(registry.Meshes().empty());
    // Enabling again must enter the floor once, not leave it out or list it twice.
    floor.SetEnabled(true);
    EXPECT_EQ(registry.Meshes().size(), 1u);

    object.Transform().SetPosition({2, 0, 1});
    Mat4 bones[kMaxBones];
    // A floor has a single bone, the object's own pose, so the mesh's origin lands on the object's
    // position.
    ASSERT_EQ(floor.DrawBones(bones), 1);
    EXPECT_EQ(bones[0].MultiplyPoint({0, 0, 0}), Vec3(2, 0, 1));
}

TEST(FloorRenderer, UnknownFloorDrawsNothing) {
    World world;
    GameObject& object = *GameObject::Create("Floor");
    auto& floor = object.AddComponent<FloorRenderer>();
    // Must be in place before the floor is set, as that call logs the error. Exactly one error is
    // expected.
    test::ExpectError expected("Arenas/Nowhere");
    floor.SetFloor("Arenas/Nowhere");
    EXPECT_EQ(floor.DrawMesh(), nullptr);
    EXPECT_EQ(expected.Count(), 1);
}
