#include "foundation/decor/resource_manager.h"

#include "engine/assets/resources.h"

namespace game {

std::string ResourceManager::CurrentBuildTargetStr() { return "Android"; }

std::string ResourceManager::PathURL() {
    // The application's data folder is the resource root of the running world.
    return "jar:file://" + engine::Resources::Current().Root().string() + "!/assets/";
}

}  // namespace game
