// Model files as resources: the game's models load and keep to their triangle budgets, a
// recolour inherits its base, and a bad file names the file and the entry.
#include "engine/model/model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/model/mesh_builder.h"
#include "engine/model/model_reader.h"
#include "engine/scene/world.h"
#include "model_test_support.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

class ModelFiles : public ::testing::Test {
protected:
    World world;
};

uint32_t Rgb(uint32_t packed) { return packed & 0xFFFFFF; }
constexpr uint32_t Packed(uint32_t rgb) {
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

bool IsFacePart(const ModelPart& part) {
    return part.shape == PartShape::Eye || part.shape == PartShape::Spot;
}

// Whether the ray from `origin` along `direction` meets a triangle of `mesh` farther than `least`.
bool Blocked(const Mesh& mesh, Vec3 origin, Vec3 direction, float least) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[i]].position,
                   b = mesh.vertices[mesh.indices[i + 1]].position,
                   c = mesh.vertices[mesh.indices[i + 2]].position;
        const Vec3 e1 = b - a, e2 = c - a, p = Cross(direction, e2);
        const float det = Dot(e1, p);
        if (std::fabs(det) < 1e-9f) continue;
        const Vec3 s = origin - a;
        const float u = Dot(s, p) / det;
        if (u < 0 || u > 1) continue;
        const Vec3 q = Cross(s, e1);
        const float v = Dot(direction, q) / det;
        if (v < 0 || u + v > 1) continue;
        if (Dot(e2, q) / det > least) return true;
    }
    return false;
}

// The share of the vertices of face part `index` (an eye or a spot) that the camera looking
// along `view` sees: turned towards it and not covered by the rest of the model.
float SeenShare(const ModelDescription& description, size_t index, Vec3 view) {
    // Spots and eyes are wrapped after every solid part, so the part's own vertices follow
    // those of the solids alone.
    ModelDescription solids = description, one = description;
    std::erase_if(solids.parts, IsFacePart);
    one.parts.clear();
    for (size_t i = 0; i < description.parts.size(); ++i)
        if (i == index || !IsFacePart(description.parts[i])) one.parts.push_back(description.parts[i]);
    const size_t first = BuildModelMesh(solids, 1).mesh.vertices.size();
    const Mesh face = BuildModelMesh(one, 1).mesh;
    const Mesh whole = BuildModelMesh(description, 1).mesh;
    // Past the stacked layers of the part itself (an eye's rim, white, iris, pupil and glint).
    constexpr float kOwnLayers = 0.03f;
    const Vec3 towardsCamera = -view;
    int seen = 0;
    for (size_t v = first; v < face.vertices.size(); ++v) {
        const MeshVertex& vertex = face.vertices[v];
        if (Dot(vertex.normal, towardsCamera) > 0.1f &&
            !Blocked(whole, vertex.position, towardsCamera, kOwnLayers))
            ++seen;
    }
    const size_t count = face.vertices.size() - first;
    return count ? static_cast<float>(seen) / static_cast<float>(count) : 0.0f;
}

}  // namespace

TEST_F(ModelFiles, EveryGameModelLoadsWithAClosedHullOfUpToEightBones) {
    Resources& resources = Resources::Current();
    resources.SetRoot(test::GameDataRoot());
    int models = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::GameDataRoot() / "Models")) {
        const std::string path = "Models/" + entry.path().stem().string();
        const Model* model = resources.Load<Model>(path);
        ASSERT_TRUE(model) << path;
        const Mesh& mesh = model->MeshAt(1.0f);
        EXPECT_GT(mesh.TriangleCount(), 0) << path;
        EXPECT_EQ(test::OpenHullEdges(mesh), 0) << path;
        EXPECT_LT(test::InwardShare(mesh), 0.01f) << path;
        // The part bones: the bones, then the bind points that carry parts.
        const size_t partBones = model->BonePivots().size();
        EXPECT_LE(partBones, static_cast<size_t>(kMaxBones)) << path;
        for (const MeshVertex& v : mesh.vertices) ASSERT_LT(v.bone, partBones) << path;
        ++models;
    }
    EXPECT_GE(models, 29);
}

// A fighter reads as one from the fight camera only by a face: every model that a monster row
// names leans back like the other actors and shows eyes (or, without eyes, a spot) to that
// camera, facing it, as the renderer turns it.
TEST_F(ModelFiles, EveryMonsterLeansAndShowsItsFaceToTheFightCamera) {
    constexpr float kLeastSeenShare = 0.3f;
    Resources::Current().SetRoot(test::GameDataRoot());
    std::ifstream rows(test::GameDataRoot() / "RefData" / "Monster.json");
    const auto table = nlohmann::json::parse(rows);
    std::set<std::string> names;
    for (const auto& row : table) names.insert(row.at("Model").get<std::string>());
    ASSERT_GE(names.size(), 40u);
    // The arenas' camera, pitched 60 degrees, seen from the model's front.
    const Vec3 view = Quat::Euler(60, 180, 0) * Vec3::Forward();
    for (const std::string& name : names) {
        const Model* model = Resources::Current().Load<Model>("Models/" + name);
        ASSERT_TRUE(model) << name;
        const ModelDescription& description = model->Description();
        EXPECT_GT(description.lean, 0) << name;
        float bestEye = 0, bestSpot = 0;
        bool hasEye = false;
        for (size_t i = 0; i < description.parts.size(); ++i) {
            const ModelPart& part = description.parts[i];
            if (!IsFacePart(part)) continue;
            const float share = SeenShare(description, i, view);
            if (part.shape == PartShape::Eye) {
                hasEye = true;
                bestEye = std::max(bestEye, share);
            } else {
                bestSpot = std::max(bestSpot, share);
            }
        }
        EXPECT_GE(hasEye ? bestEye : bestSpot, kLeastSeenShare)
            << name << (hasEye ? ": its eyes" : ": its spots");
    }
}

TEST_F(ModelFiles, TriangleCountsKeepToTheBudgetAtTheirDetail) {
    Resources::Current().SetRoot(test::GameDataRoot());
    const struct {
        const char* path;
        float detail;
        int least, most;
    } budgets[] = {
        {"Models/Gloop", 1, 325, 675},
        {"Models/Gourdo", 1, 325, 675},
        {"Models/Peeper", 1, 325, 675},
        {"Models/Rattler", 1, 325, 675},
        {"Models/Tusker", 1, 325, 675},
        {"Models/Lidlurch", 1, 325, 675},
        // Its grave wraps are rings: over the crowd budget, but it is only ever raised a few at a time.
        {"Models/Shroudling", 1, 325, 800},
        // The caster also carries a staff, a gem and three plumes: over the crowd budget for now.
        {"Models/BeakSeer", 1, 325, 800},
        {"Models/CinderKing", 1, 1200, 2000},
        {"Models/Squire", 1.6f, 3000, 5000},
        {"Models/Sword", 1, 100, 220},
    };
    for (const auto& budget : budgets) {
        const Model* model = Resources::Current().Load<Model>(budget.path);
        ASSERT_TRUE(model) << budget.path;
        const int triangles = model->MeshAt(budget.detail).TriangleCount();
        EXPECT_GE(triangles, budget.least) << budget.path;
        EXPECT_LE(triangles, budget.most) << budget.path;
    }
}

TEST_F(ModelFiles, MeshesAreBuiltOncePerDetail) {
    Resources::Current().SetRoot(test::ModelTestRoot());
    const Model* model = Resources::Current().Load<Model>("Models/Jelly");
    ASSERT_TRUE(model);
    const Mesh& crowd = model->MeshAt(1.0f);
    EXPECT_EQ(&model->MeshAt(1.0f), &crowd);
    EXPECT_EQ(&model->MeshAt(0), &crowd) << "the model's own detail is 1";
    EXPECT_NE(&model->MeshAt(3.0f), &crowd);
    EXPECT_GT(model->MeshAt(3.0f).TriangleCount(), crowd.TriangleCount());
}

TEST_F(ModelFiles, ARecolourInheritsItsBaseAndOverridesPartsById) {
    Resources::Current().SetRoot(test::ModelTestRoot());
    const Model* blue = Resources::Current().Load<Model>("Models/BlueJelly");
    ASSERT_TRUE(blue);
    const auto& parts = blue->Description().parts;
    ASSERT_EQ(parts.size(), 3u) << "the override merged into the base's part";
    EXPECT_EQ(parts[0].size.x, 0.8f);
    EXPECT_EQ(parts[0].radius.front(), 0.3f) << "members it did not name come from the base";
    bool top = false, bottom = false;
    for (const MeshVertex& v : blue->MeshAt(1).vertices) {
        ASSERT_NE(Rgb(v.color), Packed(0xff86d0)) << "no pink left";
        top = top || Rgb(v.color) == Packed(0x86d0ff);
        bottom = bottom || Rgb(v.color) == Packed(0x3090d8);
    }
    EXPECT_TRUE(top);
    EXPECT_TRUE(bottom);
}

TEST_F(ModelFiles, ABadFileNamesTheFileAndTheEntry) {
    Resources::Current().SetRoot(test::ModelTestRoot());
    {
        test::ExpectError error("Models/Broken.json: parts[1] (\"nose\").size: expected");
        EXPECT_EQ(Resources::Current().Load<Model>("Models/Broken"), nullptr);
        EXPECT_EQ(error.Count(), 1);
    }
    {
        test::ExpectError error("Models/Missing");
        EXPECT_EQ(Resources::Current().Load<Model>("Models/BrokenBase"), nullptr);
        // The missing file, then the model that names it as its base.
        EXPECT_EQ(error.Count(), 2);
    }
}

TEST_F(ModelFiles, FaultsInTextAreReportedWithTheirEntries) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {R"({"parts": [{"shape": "blob", "color": "#fff"}]})",
         "t.json: parts[0].shape: unknown shape \"blob\""},
        {R"({"parts": [{"shape": "ball", "color": "red"}]})", "t.json: parts[0].color: expected a colour"},
        {R"({"parts": [{"shape": "ball", "color": "#fff", "colour": "#fff"}]})",
         "t.json: parts[0]: unknown member \"colour\""},
        {R"({"parts": [{"shape": "ball", "color": "#fff", "bone": "tail"}]})",
         "no bone or bind point \"tail\""},
        {R"({"bones": {"armL": [1, 1, 0]}, "parts": [{"shape": "ball", "color": "#fff", "bone": "armL",
             "mirror": true}]})",
         "no mirror bone or bind point \"armR\""},
        {R"({"parts": [{"shape": "eye", "on": "face", "direction": [0, 0], "color": "#fff"}]})",
         "t.json: parts[0].on: no solid part has the id \"face\""},
        {R"({"parts": [{"shape": "limb", "points": [[0, 0, 0]], "radius": 1, "color": "#fff"}]})",
         "a limb needs 2 or 3 points"},
        {R"({"parts": [], "events": {"Attack": [["soon", "Hit"]]}})",
         "t.json: events.Attack[0]: expected a number"},
        {R"({"parts": [{"shape": "ball", "color": "#fff",}], })", ""},  // trailing commas are fine
        {R"({"parts": [ // a comment
             {"shape": "ball" "color": "#fff"}]})",
         "t.json: line 2, column"},
    };
    for (const auto& c : cases) {
        ModelDescription description;
        std::string merged;
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(ReadModelText(c.text, "t.json", nullptr, description, merged)) << c.text;
            continue;
        }
        test::ExpectError error(c.fault);
        EXPECT_FALSE(ReadModelText(c.text, "t.json", nullptr, description, merged)) << c.text;
        EXPECT_GE(error.Count(), 1) << c.fault;
    }
}
