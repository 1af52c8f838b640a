// The shipped levels against their arena's bottom edge: wherever the view stands (at the
// level's start and at each target that its scroll steps climb or drop to), every spawn point
// that a step may draw there (a point of a spawn-point object within 18 units of the start
// point) lies inside the field, above the edge's wall, and never in the scenery under the
// controls. The scenes place the edge at the
// level's start, from which the walkable grid is baked.
// Every level starts with the first ring of blades turning round the hero at the start point
// (the level row's, where the hero is put), before any monster comes: no obstacle stands across
// that ring, where the blades would strike it from the first frame on.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/source_path.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The first outer ring's radius, about the hero.
constexpr float kFirstRingRadius = 4.5f;
// The hero's body radius, about: an obstacle nearer its start than this stands on it.
constexpr float kHeroRadius = 0.6f;

// How far the steps draw spawn points from the start point, and the room a monster needs.
constexpr float kSpawnReach = 18.0f;
constexpr float kMonsterRoom = 1.0f;

json Read(const std::string& relative) {
    std::ifstream in(test::SourcePath(relative));
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, true, true);
}

const json* Root(const json& scene, const std::string& name) {
    const auto roots = scene.find("roots");
    if (roots == scene.end()) return nullptr;
    for (const json& root : *roots)
        if (root.value("name", "") == name) return &root;
    return nullptr;
}

float X(const json& node) { return node.contains("position") ? node["position"][0].get<float>() : 0.0f; }
float Z(const json& node) { return node.contains("position") ? node["position"][2].get<float>() : 0.0f; }

bool OffersSpawnPoints(const json& node) {
    for (const json& component : node.value("components", json::array()))
        if (component.value("type", "") == "SpawnPointConfig") return true;
    return false;
}

float Number(const std::string& vector) { return std::stof(vector.substr(0, vector.find('|'))); }

std::vector<float> Numbers(const std::string& vector) {
    std::vector<float> out;
    std::stringstream parts(vector);
    for (std::string part; std::getline(parts, part, '|');) out.push_back(std::stof(part));
    return out;
}

// The x of the face of the bottom edge's wall, for an edge at x = 0.
float EdgeFace(const json& arena) {
    const json* edge = Root(arena, "BottomEdge");
    for (const json& child : edge ? edge->value("children", json::array()) : json::array()) {
        for (const json& component : child.value("components", json::array()))
            if (component.value("type", "") == "BoxCollider")
                return X(child) + component["size"][0].get<float>() * 0.5f;
    }
    ADD_FAILURE() << "the arena has no bottom wall";
    return 0;
}

struct Footprint {
    float x, z, yaw, halfX, halfZ;
};

// The ground footprint of an object's solid box, in the scene's space (a root and one level of
// children, as the obstacles are authored).
std::vector<Footprint> SolidBoxes(const json& node, float parentX, float parentZ) {
    std::vector<Footprint> out;
    const float x = parentX + X(node), z = parentZ + Z(node);
    const float yaw = node.contains("rotation") ? node["rotation"][1].get<float>() : 0.0f;
    const float scale = node.contains("scale") ? node["scale"][0].get<float>() : 1.0f;
    for (const json& component : node.value("components", json::array())) {
        if (component.value("type", "") != "BoxCollider" || component.value("isTrigger", false)) continue;
        out.push_back({x, z, yaw, component["size"][0].get<float>() * scale * 0.5f,
                       component["size"][2].get<float>() * scale * 0.5f});
    }
    return out;
}

// The nearest and farthest distance of a footprint from the origin.
std::pair<float, float> Reach(const Footprint& box) {
    const float radians = box.yaw * 3.14159265f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const float localX = -box.x * c + box.z * s, localZ = -box.x * s - box.z * c;
    const float nearest = std::hypot(std::max(std::abs(localX) - box.halfX, 0.0f),
                                     std::max(std::abs(localZ) - box.halfZ, 0.0f));
    const float farthest = std::hypot(std::abs(localX) + box.halfX, std::abs(localZ) + box.halfZ);
    return {nearest, farthest};
}

TEST(FieldSpawns, NoObstacleStandsOnTheStartOrAcrossTheFirstRing) {
    // A blade reaches as far from its ring as the half diagonal of its box.
    const json blade = Read("data/KQ_Skill/NewEffect/Sword.json");
    const json& bladeBox = blade["components"][0];
    ASSERT_EQ(bladeBox["type"], "BoxCollider");
    const float bladeReach =
        std::hypot(bladeBox["size"][0].get<float>(), bladeBox["size"][2].get<float>()) * 0.5f;

    std::vector<std::string> faults;
    std::map<int, int> levelsOfChapter;
    for (const json& level : Read("data/RefData/Level.json")) {
        if (level["Id"].get<int>() < 0) continue;
        const std::string name = level["ResName"];
        const json scene = Read("data/Scenes/" + name + ".json");
        ASSERT_NE(Root(scene, "RoleStart"), nullptr) << name;
        const std::vector<float> start = Numbers(level["RoleStartPos"]);
        ASSERT_EQ(start.size(), 3u) << name;
        ++levelsOfChapter[level["Chapter"].get<int>()];
        for (const json& root : scene["roots"]) {
            for (const json& object : root.value("children", json::array())) {
                if (object.value("layer", 0) != 16) continue;
                for (Footprint box : SolidBoxes(object, X(root), Z(root))) {
                    box.x -= start[0];
                    box.z -= start[2];
                    const auto [nearest, farthest] = Reach(box);
                    const bool onStart = nearest < kHeroRadius;
                    if (!onStart &&
                        (nearest > kFirstRingRadius + bladeReach || farthest < kFirstRingRadius - bladeReach))
                        continue;
                    faults.push_back(fmt::format("{}: {}/{} from {:.2f} to {:.2f} of the start", name,
                                                 root.value("name", ""), object.value("name", ""), nearest,
                                                 farthest));
                }
            }
        }
    }
    EXPECT_EQ(levelsOfChapter.size(), 10u);
    EXPECT_EQ(levelsOfChapter[1], 11);
    for (int chapter = 2; chapter <= 10; ++chapter) EXPECT_EQ(levelsOfChapter[chapter], 10) << chapter;
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST(FieldSpawns, EverySpawnPointAStepCanDrawLiesAboveTheBottomEdge) {
    std::map<int, std::vector<float>> scrollTargets;
    for (const json& row : Read("data/RefData/MissionConfig.json"))
        if (row["MissonType"] == 1)
            scrollTargets[row["Id"].get<int>() / 10].push_back(Number(row["MissionParam"]));

    std::vector<std::string> faults;
    int levels = 0;
    for (const json& level : Read("data/RefData/Level.json")) {
        const std::string name = level["ResName"];
        if (!fs::exists(test::SourcePath("data/Scenes/" + name + ".json"))) continue;
        const json scene = Read("data/Scenes/" + name + ".json");
        const std::string base = scene.value("base", "");
        if (base.find("Arena_") == std::string::npos) continue;
        ++levels;
        const float face = EdgeFace(Read("data/" + base + ".json"));
        const float start = Number(level["CamStartPos"]);
        const json* edge = Root(scene, "BottomEdge");
        if ((edge ? X(*edge) : 0.0f) != start)
            faults.push_back(name + ": the bottom edge is not at the start");
        std::vector<float> views = {start};
        const int steps = level["Chapter"].get<int>() * 100 + level["Level"].get<int>();
        for (float target : scrollTargets[steps]) views.push_back(target);
        for (const json& root : scene["roots"]) {
            if (!OffersSpawnPoints(root)) continue;
            for (const json& point : root.value("children", json::array())) {
                const float x = X(root) + X(point), z = Z(root) + Z(point);
                for (float view : views) {
                    if (std::hypot(x - view, z) > kSpawnReach || x >= view + face + kMonsterRoom) continue;
                    faults.push_back(fmt::format("{}: {}/{} at x = {:g} with the view at {:g}", name,
                                                 root.value("name", ""), point.value("name", ""), x, view));
                }
            }
        }
    }
    EXPECT_GT(levels, 90);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
