/*
 * Turns a loaded object tree into live objects: reading keeps one parsed, read-only tree, and each
 * instantiation builds new objects from it, with the root's pose optionally replaced.
 */
#include "engine/assets/template.h"

#include "engine/assets/object_tree.h"
#include "engine/scene/game_object.h"

namespace engine {

Template::Template(std::shared_ptr<const assets::ObjectTree> tree) : tree_(std::move(tree)) {}
Template::~Template() = default;

Ref<GameObject> Template::Instantiate(engine::Transform* parent) const {
    auto roots = assets::BuildObjectTree(*tree_, {parent, nullptr, nullptr});
    return roots.empty() ? nullptr : roots.front();
}

Ref<GameObject> Template::Instantiate(Vec3 position, Quat rotation, engine::Transform* parent) const {
    // Null pointers in the other overload mean "keep the authored pose"; these point at the
    // parameters, so they hold only during this call.
    auto roots = assets::BuildObjectTree(*tree_, {parent, &position, &rotation});
    return roots.empty() ? nullptr : roots.front();
}

std::unique_ptr<Template> Template::ReadResource(const ResourceFile& file, Resources& resources) {
    auto tree = assets::ReadObjectTree(file, resources, assets::TreeKind::Template);
    if (!tree) return nullptr;
    return std::make_unique<Template>(std::move(tree));
}

}  // namespace engine
