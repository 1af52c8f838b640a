/*
 * Wraps an object tree as a loadable resource and lets scenes be built from such files. The parsed
 * tree is kept, so each Instantiate builds new objects without reading the file again.
 */
#include "engine/assets/scene_file.h"

#include <string>

#include "engine/assets/object_tree.h"
#include "engine/scene/game_object.h"

namespace engine {

SceneFile::SceneFile(std::shared_ptr<const assets::ObjectTree> tree) : tree_(std::move(tree)) {}
SceneFile::~SceneFile() = default;

std::vector<Ref<GameObject>> SceneFile::Instantiate() const { return assets::BuildObjectTree(*tree_, {}); }

std::unique_ptr<SceneFile> SceneFile::ReadResource(const ResourceFile& file, Resources& resources) {
    auto tree = assets::ReadObjectTree(file, resources, assets::TreeKind::Scene);
    if (!tree) return nullptr;
    return std::make_unique<SceneFile>(std::move(tree));
}

// The builder holds a reference, so the Resources object must outlive it. A scene named "Arena"
// loads "Scenes/Arena".
SceneManager::Builder SceneFileBuilder(Resources& resources) {
    return [&resources](Scene& scene) {
        const SceneFile* file = resources.Load<SceneFile>("Scenes/" + scene.Name());
        if (!file) return false;
        file->Instantiate();
        return true;
    };
}

}  // namespace engine
