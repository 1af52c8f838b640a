#pragma once
/// Scenes stored as text: `Scenes/<name>.json`, the template format with several roots.
///
///     {
///         "base": "Scenes/Arena",          // optional, merged as for templates
///         "roots": [
///             {"name": "Main Camera", "components": [{"type": "Camera"}]},
///             {"name": "Canvas", "children": [{"name": "Ui_Offline", "active": false}]}
///         ]
///     }
///
/// Roots are matched by name when merging over a base, and references start with a root's name
/// ("@Canvas/Ui_Offline").
///
/// `SceneFileBuilder` lets the scene manager load every scene from its file:
///
///     world.Scenes().SetBuilder(SceneFileBuilder(world.Get<Resources>()));
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/ref.h"
#include "engine/scene/scene.h"

namespace engine {

class GameObject;

namespace assets {
class ObjectTree;
}

class SceneFile {
public:
    explicit SceneFile(std::shared_ptr<const assets::ObjectTree> tree);
    ~SceneFile();

    /// Creates the roots where new parentless objects go (the scene being built), resolves
    /// references across them, then wakes them in file order. Returns the roots.
    std::vector<Ref<GameObject>> Instantiate() const;

    const assets::ObjectTree& Tree() const { return *tree_; }

    static constexpr std::string_view kResourceKind = "scene file";
    static constexpr std::array<std::string_view, 1> kResourceExtensions = {".json"};
    static std::unique_ptr<SceneFile> ReadResource(const ResourceFile& file, Resources& resources);

private:
    std::shared_ptr<const assets::ObjectTree> tree_;
};

/// Fills a scene from the scene file "Scenes/<scene name>"; fails (logged) when it is missing or
/// malformed. `resources` must outlive the scene manager's use of the builder.
SceneManager::Builder SceneFileBuilder(Resources& resources);

}  // namespace engine
