// The shipped scenes against what stops a flying blade: the walls (16) and the air walls (10)
// turn it. Scenery that the eye reads as floor or as something soft may still keep walkers
// out, on the buildings' layer (13), but never on a layer that the blades bounce from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/core/layer_manager.h"
#include "support/source_path.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Ground cover and low decoration: what a player takes for part of the floor or walks through.
const std::set<std::string> kSoftModels = {"Models/Bush",  "Models/Candles",   "Models/Flower",
                                           "Models/Reeds", "Models/SnowDrift", "Models/Tuft"};

bool StopsBlades(int layer) {
    return layer == game::LayerManager::LAYER_WALL || layer == game::LayerManager::LAYER_AIRWALL;
}

// Every node of `node` and below whose soft model carries a solid collider on a blade-stopping
// layer, as "FILE: PATH"; a node without a layer of its own is on its parent's.
void FindSoftWalls(const json& node, const std::string& file, const std::string& path, int layer,
                   std::vector<std::string>& found) {
    const std::string here = path + "/" + node.value("name", "");
    layer = node.value("layer", layer);
    bool soft = false, solid = false;
    for (const json& component : node.value("components", json::array())) {
        const std::string type = component.value("type", "");
        if (type == "ModelRenderer" && kSoftModels.contains(component.value("model", ""))) soft = true;
        if (type.ends_with("Collider") && !component.value("isTrigger", false)) solid = true;
    }
    if (soft && solid && StopsBlades(layer)) found.push_back(file + ": " + here);
    for (const json& child : node.value("children", json::array()))
        FindSoftWalls(child, file, here, layer, found);
}

TEST(Scenery, NothingSoftInTheShippedScenesTurnsTheBlades) {
    const fs::path scenes = test::SourcePath("data/Scenes");
    ASSERT_TRUE(fs::is_directory(scenes)) << scenes;
    std::vector<std::string> found;
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const json scene = json::parse(text.str(), nullptr, true, true);
        for (const json& root : scene.value("roots", json::array()))
            FindSoftWalls(root, entry.path().filename().string(), "", 0, found);
        ++files;
    }
    EXPECT_GT(files, 100);
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
