// The shape generators through the mesh builder: closed outline hulls, outward faces, bone
// indices and mirroring, segment counts that follow the detail.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/model/mesh_builder.h"
#include "engine/model/model_reader.h"
#include "model_test_support.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

// Parses `text` with no base model and drops the merged text. A parse failure is a non-fatal
// EXPECT that prints the text, so the caller goes on with whatever was read up to then.
ModelDescription Read(const std::string& text) {
    ModelDescription description;
    std::string merged;
    EXPECT_TRUE(ReadModelText(text, "test.json", nullptr, description, merged)) << text;
    return description;
}

// Pastes `part` unchanged into a one-entry list, so it must be a complete JSON object, braces
// included.
std::string OnePart(const std::string& part) { return R"({"parts": [)" + part + "]}"; }

// One sample per kind of solid and per awkward outline: a zero corner radius, a bent limb, an
// outline with inward corners. The open cone's profile starts at radius 0.56 and ends at 0.27,
// never reaching the axis, yet its hull has to come out closed like the rest. `name` serves only
// to label failures.
const struct {
    const char* name;
    const char* part;
} kSolids[] = {
    {"ball", R"({"shape": "ball", "size": [0.6, 0.5, 0.55], "color": "#ff0000"})"},
    {"rounded box", R"({"shape": "box", "size": [0.7, 0.6, 0.62], "radius": 0.36, "color": "#ff86d0"})"},
    {"sharp box", R"({"shape": "box", "size": [0.5, 0.2, 0.3], "radius": 0, "color": "#ff86d0"})"},
    {"straight limb",
     R"({"shape": "limb", "points": [[0, 0, 0], [0, 1, 0]], "radius": [0.2, 0.1], "color": "#00ff00"})"},
    {"bent horn", R"({"shape": "limb", "points": [[0.4, 1.15, 0], [0.68, 1.38, 0], [0.52, 1.7, 0]],
                      "radius": [0.17, 0.02], "color": "#fff3b0"})"},
    {"closed lathe", R"({"shape": "lathe", "points": [[0, 0], [0.9, 0], [0.9, 0.12], [0.62, 0.3], [0, 0.3]],
                         "soft": true, "color": "#e840a4"})"},
    {"open cone lathe",
     R"({"shape": "lathe", "points": [[0.56, 0], [0.42, 0.35], [0.27, 0.62]], "color": "#9a62fa"})"},
    {"faceted gem",
     R"({"shape": "lathe", "points": [[0, -0.52], [0.56, 0.12], [0.34, 0.4], [0, 0.4]], "sides": 6,
                        "facet": true, "color": "#b0f8ff"})"},
    {"ring", R"({"shape": "ring", "radius": [0.65, 0.075], "rotation": [-14, 0, 0], "color": "#ffe15a"})"},
    {"symmetric plate", R"({"shape": "plate", "points": [[0, 0], [0.19, 0], [0.28, 1.05], [0, 1.48]],
                            "symmetric": true, "thickness": 0.07, "bevel": 0.15, "color": "#ffffff"})"},
    {"concave star plate", R"({"shape": "plate", "points": [[0, 0.28], [0.082, 0.113], [0.266, 0.087],
                               [0.133, -0.043], [0.165, -0.227], [0, -0.14], [-0.165, -0.227], [-0.133, -0.043],
                               [-0.266, 0.087], [-0.082, 0.113]], "bevel": 0.05, "color": "#fffbc0"})"},
    {"rock", R"({"shape": "rock", "size": [1.45, 1.3, 1.1], "sides": 8, "color": "#96607c"})"},
};

}  // namespace

// Runs each sample through the reader and the builder, then judges outline hull and visible mesh
// separately, since they have their own vertices and indices. The triangle count comes first
// because an empty mesh would pass the edge and share checks.
TEST(ModelShapes, EverySolidHasAClosedOutwardHull) {
    for (const auto& solid : kSolids) {
        const BuiltModel built = BuildModelMesh(Read(OnePart(solid.part)), 1.6f);
        const Mesh& mesh = built.mesh;
        ASSERT_GT(mesh.TriangleCount(), 0) << solid.name;
        // The edge check proves only that neighbouring triangles agree with each other. A hull
        // turned inside out as a whole has no open edges either, so the sign of the volume has to
        // settle which way it faces, and that sign means something only once the surface is
        // closed.
        EXPECT_EQ(test::OpenHullEdges(mesh), 0) << solid.name;
        EXPECT_GT(test::HullVolume6(mesh), 0.0f) << solid.name;
        EXPECT_LT(test::InwardShare(mesh), 0.001f) << solid.name;
        // Hull normals must have unit length, to within a thousandth.
        for (const HullVertex& v : mesh.hullVertices) {
            ASSERT_NEAR(v.normal.Magnitude(), 1.0f, 1e-3f) << solid.name;
        }
    }
}

// Here `size` is a radius: with 0.5 each vertex lies 0.5 from the origin. A dot product above
// 0.999 keeps each normal within about 2.6 degrees of the outward direction.
TEST(ModelShapes, ABallIsRoundAndItsSegmentsFollowTheDetail) {
    const ModelDescription ball = Read(OnePart(R"({"shape": "ball", "size": 0.5, "color": "#ffffff"})"));
    const BuiltModel crowd = BuildModelMesh(ball, 1.0f);
    const BuiltModel menu = BuildModelMesh(ball, 3.0f);
    for (const MeshVertex& v : menu.mesh.vertices) {
        ASSERT_NEAR(v.position.Magnitude(), 0.5f, 1e-4f);
        ASSERT_GT(Dot(v.normal, v.position.Normalized()), 0.999f);
    }
    // 14 sqrt(0.5) detail sides around: about 10 at crowd detail, 30 for menus (each rounded down to
    // whole quarters); triangles grow with the square.
    const float ratio =
        static_cast<float>(menu.mesh.TriangleCount()) / static_cast<float>(crowd.mesh.TriangleCount());
    // The limits are wide because of the rounding. 9.9 sides drop to 8 and 29.7 to 28, so the
    // ratio is nearer 3.5 squared, about 12, than the plain 3 squared, 9.
    EXPECT_GT(ratio, 6.0f);
    EXPECT_LT(ratio, 18.0f);
}

// The three parts sit apart on x so that a hull vertex's position tells which part it came from:
// the white ball around 0, the inkless one around 2, the plate from -2 to -1. Neither of the inked
// parts sets `ink`, so widths 10 and 16 are what a ball and a plate get by default.
TEST(ModelShapes, InkIsDarkenedPartColourAndZeroInkLeavesThePartOut) {
    const BuiltModel built = BuildModelMesh(Read(R"({"parts": [
        {"shape": "ball", "size": 0.5, "color": "#ffffff"},
        {"shape": "ball", "position": [2, 0, 0], "size": 0.5, "color": "#ff0000", "ink": 0},
        {"shape": "plate", "position": [-2, 0, 0], "points": [[0, 0], [1, 0], [0, 1]], "color": "#000000"}]})"),
                                            1.0f);
    bool plate = false;
    for (const HullVertex& v : built.mesh.hullVertices) {
        ASSERT_LT(v.position.x, 1.0f) << "the part without ink has no hull";
        // The limit lies between the plate's edge at -1 and the ball's at -0.5, with room for
        // neither to be mistaken for the other.
        if (v.position.x < -0.75f) {
            plate = true;
            EXPECT_EQ(v.width, 16);
            // 0.16 * 0 + (0.1, 0.05, 0.15)
            EXPECT_EQ(v.color & 0xFFFFFF, (26u) | (13u << 8) | (38u << 16));
        } else {
            // Colours are packed with red in the lowest byte. For white, red is 0.26 * 255 = 66.3,
            // stored as 66, and green is 0.21 * 255 = 53.55, stored as 54, so channels round to
            // nearest.
            EXPECT_EQ(v.width, 10);
            // 0.16 + (0.1, 0.05, 0.15) of white
            EXPECT_EQ(v.color & 0xFFFFFF, (66u) | (54u << 8) | (79u << 16));
        }
    }
    // Without this flag a plate that lost its hull would go unnoticed, as the loop would just
    // never enter its branch.
    EXPECT_TRUE(plate);
}

// The blend is linear in height over the ball's own span, -0.5 to 0.5, so the share of red equals
// y + 0.5: none at the bottom, half at y = 0, full at the top. The last check holds for every
// vertex; the two exact ones apply only at the poles.
TEST(ModelShapes, GradientRunsFromColourAtTheTopToColourBottomBelow) {
    const BuiltModel built = BuildModelMesh(
        Read(OnePart(R"({"shape": "ball", "size": 0.5, "color": "#ff0000", "colorBottom": "#0000ff"})")),
        1.0f);
    for (const MeshVertex& v : built.mesh.vertices) {
        const uint32_t red = v.color & 0xFF, blue = (v.color >> 16) & 0xFF;
        if (v.position.y > 0.499f) {
            EXPECT_EQ(red, 255u);
        }
        if (v.position.y < -0.499f) {
            EXPECT_EQ(blue, 255u);
        }
        EXPECT_NEAR(static_cast<float>(red) / 255.0f, (v.position.y + 0.5f), 0.01f);
    }
}

// The balls span x from 0.4 to 0.6, -0.6 to -0.4 and -0.2 to 0.2, so limits at 0.35 either way
// sort the vertices cleanly. A part that names no bone goes to bone 0; the mirrored copy must
// change both its side and its bone, from armL to armR.
TEST(ModelShapes, MirrorCopiesAPartOntoTheOtherSideAndItsBone) {
    const BuiltModel built = BuildModelMesh(Read(R"({
        "bones": {"armL": [0.4, 1, 0], "armR": [-0.4, 1, 0]},
        "parts": [{"shape": "ball", "position": [0.5, 1, 0], "size": 0.1, "color": "#ffffff",
                   "bone": "armL", "mirror": true},
                  {"shape": "ball", "position": [0, 0.5, 0], "size": 0.2, "color": "#ffffff"}]})"),
                                            1.0f);
    int left = 0, right = 0, body = 0;
    for (const MeshVertex& v : built.mesh.vertices) {
        if (v.position.x > 0.35f) {
            EXPECT_EQ(v.bone, 1) << "armL";
            ++left;
        } else if (v.position.x < -0.35f) {
            EXPECT_EQ(v.bone, 2) << "armR";
            ++right;
        } else {
            EXPECT_EQ(v.bone, 0) << "body";
            ++body;
        }
    }
    EXPECT_EQ(left, right);
    EXPECT_GT(body, 0);
    // Reflecting positions in x reverses the winding of each triangle, so the copy faces outward
    // only if its index order is swapped as well.
    EXPECT_LT(test::InwardShare(built.mesh), 0.001f) << "mirrored triangles keep facing out";
    EXPECT_EQ(test::OpenHullEdges(built.mesh), 0);
}

// Four copies stand at quarter turns, with centres 1 from the axis on +Z, -Z, +X and -X. Each adds
// its radius, giving extents of 1 + 0.2 = 1.2; a single ball would reach only 0.2 in x.
TEST(ModelShapes, AroundRepeatsAPartAboutTheAxis) {
    const ModelDescription description = Read(
        OnePart(R"({"shape": "ball", "position": [0, 0, 1], "size": 0.2, "color": "#ffffff", "around": 4})"));
    const BuiltModel built = BuildModelMesh(description, 1.0f);
    EXPECT_NEAR(built.mesh.bounds.extents.x, 1.2f, 1e-3f);
    EXPECT_NEAR(built.mesh.bounds.extents.z, 1.2f, 1e-3f);
    EXPECT_NEAR(built.mesh.bounds.center.x, 0.0f, 1e-3f);
}

// Decal vertices are picked out by colour, so neither the eye nor the spot may use the head's skin
// colour, or its vertices would be skipped.
TEST(ModelShapes, SpotsAndEyesLieOnTheirPartFacingOut) {
    const BuiltModel built = BuildModelMesh(Read(R"({"parts": [
        {"shape": "ball", "id": "head", "position": [0, 1, 0], "size": 0.5, "color": "#ffe0bd"},
        {"shape": "eye", "on": "head", "direction": [25, 10], "size": [0.15, 0.18], "color": "#2a8cf0",
         "cut": [0.5, 0.4], "mirror": true},
        {"shape": "spot", "on": "head", "direction": [0, -25], "size": [0.1, 0.06], "color": "#8a2438"}]})"),
                                            3.0f);
    const Vec3 centre{0, 1, 0};
    const uint32_t skin = 0xffu | (0xe0u << 8) | (0xbdu << 16);
    int onSurface = 0;
    for (const MeshVertex& v : built.mesh.vertices) {
        if ((v.color & 0xFFFFFF) == skin) continue;  // the head itself
        ++onSurface;
        // On the (faceted) surface, facing out, and only on the front.
        const float distance = Distance(v.position, centre);
        // The head's radius is 0.5. The lower limit leaves room for flat facets, which dip
        // slightly inside the true sphere, and the upper one for layers lifted off the surface.
        ASSERT_GT(distance, 0.495f);
        ASSERT_LT(distance, 0.53f);
        ASSERT_GT(Dot(v.normal, (v.position - centre).Normalized()), 0.95f);
        ASSERT_GT(v.position.z, 0.2f);
    }
    // Guards against an empty pass: if no decal were built, the loop above would have checked
    // nothing.
    EXPECT_GT(onSurface, 100);
    // Decals are not outlined: the hull holds the head alone.
    EXPECT_EQ(test::OpenHullEdges(built.mesh), 0);
}

// Lean and scale apply to the mesh and the bone pivots alike; if they differed, the head would
// turn about a point away from its ball. The centre (0, 1, 0) turns to (0, 0, -1) and doubles to
// (0, 0, -2), while the radius grows from 0.1 to 0.2. Two pivots are expected for one named bone
// because index 0 is the body.
TEST(ModelShapes, LeanTiltsTheModelBackAndScaleGrowsIt) {
    const ModelDescription description = Read(R"({"lean": 90, "scale": 2, "bones": {"head": [0, 1, 0]},
                 "parts": [{"shape": "ball", "position": [0, 1, 0], "size": 0.1, "color": "#ffffff"}]})");
    const BuiltModel built = BuildModelMesh(description, 1.0f);
    // Turned 90 degrees back, the top of the model now points away from the camera (-Z).
    EXPECT_NEAR(built.mesh.bounds.center.z, -2.0f, 1e-3f);
    EXPECT_NEAR(built.mesh.bounds.center.y, 0.0f, 1e-3f);
    EXPECT_NEAR(built.mesh.bounds.extents.x, 0.2f, 1e-3f);
    ASSERT_EQ(built.bonePivots.size(), 2u);
    EXPECT_NEAR(built.bonePivots[1].z, -2.0f, 1e-3f);
}
