#pragma once
/// An object tree stored as text, to be instantiated any number of times.
///
///     const Template* zombie = Resources::Current().Load<Template>("Monsters/Zombie");
///     Ref<GameObject> monster = Instantiate(*zombie, spawnPoint, Quat::Identity());
///
/// The file format and the `"base"` merge rule are described in `object_tree.h`. A template is
/// checked whole when it loads: a bad member, an unknown component type, a field of the wrong
/// type or a reference to nothing is an error naming the file and the entry, and the load gives
/// null. Instantiating builds the tree, resolves references, then wakes it (awake and enable run
/// inside the call, as for any new object) and returns its root.
#include <array>
#include <memory>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Transform;

namespace assets {
class ObjectTree;
}

class Template {
public:
    explicit Template(std::shared_ptr<const assets::ObjectTree> tree);
    ~Template();

    /// The root keeps its authored local pose under `parent` (or in the active scene).
    Ref<GameObject> Instantiate(engine::Transform* parent = nullptr) const;
    /// The root takes this world position and rotation.
    Ref<GameObject> Instantiate(Vec3 position, Quat rotation, engine::Transform* parent = nullptr) const;

    const assets::ObjectTree& Tree() const { return *tree_; }

    static constexpr std::string_view kResourceKind = "template";
    static constexpr std::array<std::string_view, 1> kResourceExtensions = {".json"};
    static std::unique_ptr<Template> ReadResource(const ResourceFile& file, Resources& resources);

private:
    std::shared_ptr<const assets::ObjectTree> tree_;
};

inline Ref<GameObject> Instantiate(const Template& original, engine::Transform* parent = nullptr) {
    return original.Instantiate(parent);
}
inline Ref<GameObject> Instantiate(const Template& original, Vec3 position, Quat rotation,
                                   engine::Transform* parent = nullptr) {
    return original.Instantiate(position, rotation, parent);
}

}  // namespace engine
