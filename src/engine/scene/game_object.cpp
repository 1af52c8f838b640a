/*
 * Creates, finds and changes game objects, leaving placement, activation and component attachment
 * to the current SceneRunner. A new object is first put under its parent or in the target scene
 * and only then refreshed. Searches run depth first through the active, live objects of each scene
 * and skip everything below an inactive one. Layer changes also move a process-wide counter.
 */
#include "engine/scene/game_object.h"

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"

namespace engine {

namespace {

constexpr int kLayerCount = 32;

GameObject* FindActive(GameObject& object, std::string_view name) {
    if (!object.ActiveInHierarchy() || !object.IsAlive()) return nullptr;
    if (object.Name() == name) return &object;
    for (Transform* child : object.Transform().Children()) {
        if (GameObject* found = FindActive(child->GameObject(), name)) return found;
    }
    return nullptr;
}

// Follows a path of direct children, each active and alive.
GameObject* FollowPath(GameObject& start, std::string_view rest) {
    GameObject* at = &start;
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        // For "B/C" the first pass looks for B and leaves "C"; the second finds no slash and
        // leaves nothing, which ends the loop. An empty path returns the start itself.
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        GameObject* next = nullptr;
        for (Transform* child : at->Transform().Children()) {
            GameObject& candidate = child->GameObject();
            if (candidate.Name() == part && candidate.ActiveInHierarchy() && candidate.IsAlive()) {
                // The first matching child is taken; a later sibling of the same name is not
                // tried.
                next = &candidate;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

// Objects whose name is `first`, depth first, then the rest of the path below each.
GameObject* FindPathFrom(GameObject& object, std::string_view first, std::string_view rest, bool anywhere) {
    if (!object.ActiveInHierarchy() || !object.IsAlive()) return nullptr;
    if (object.Name() == first) {
        // If the rest is missing below this match, a search not tied to a root goes on: with two
        // objects named A, "A/B" finds the one that has a B.
        if (GameObject* found = FollowPath(object, rest)) return found;
    }
    if (!anywhere) return nullptr;
    for (Transform* child : object.Transform().Children()) {
        if (GameObject* found = FindPathFrom(child->GameObject(), first, rest, true)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(Key, std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // A component kept alive by a `Held` outlives its object: it must not point back at it.
    for (auto& component : components_) {
        if (component->gameObject_ == this) component->gameObject_ = nullptr;
    }
}

Ref<GameObject> GameObject::Create(std::string name, engine::Transform* parent) {
    SceneRunner& runner = SceneRunner::Current();
    std::shared_ptr<GameObject> object = runner.NewObject(std::move(name));
    // Taken before the pointer is moved from; the tree owns the object after that.
    GameObject& created = *object;
    if (parent) {
        runner.AddChild(*parent, std::move(object));
    } else {
        runner.AddRoot(runner.TargetScene(), std::move(object));
    }
    runner.Refresh(created);
    return Ref<GameObject>(&created);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    SceneManager& scenes = World::Current().Scenes();
    // "/A/B" starts at a root; "A/B" starts at any active object named A.
    const bool fromRoot = nameOrPath.front() == '/';
    if (fromRoot) nameOrPath.remove_prefix(1);
    const size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    auto search = [&](const Scene& scene) -> GameObject* {
        for (const auto& root : scene.Roots()) {
            // A bare name needs no path. "/A" does go through the path search, with an empty rest,
            // so that only the roots are compared.
            GameObject* found = (slash == std::string_view::npos && !fromRoot)
                                    ? FindActive(*root, first)
                                    : FindPathFrom(*root, first, rest, !fromRoot);
            if (found) return found;
        }
        return nullptr;
    };
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        if (GameObject* found = search(scenes.SceneAt(i))) return found;
    }
    // The kept scene comes last, so an object in a loaded scene wins over a kept one of the same
    // name.
    return search(scenes.KeptScene());
}

void GameObject::SetActive(bool active) {
    // Setting the same value again runs no callbacks.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    SceneRunner::Current().Refresh(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        log::Error("layer {} of {} is outside 0..{}", layer, transform_->Path(), kLayerCount - 1);
        return;
    }
    layer_ = layer;
    ++layerChanges_;
}

void GameObject::SetLayerRecursively(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        log::Error("layer {} of {} is outside 0..{}", layer, transform_->Path(), kLayerCount - 1);
        return;
    }
    layer_ = layer;
    ++layerChanges_;
    // The call recurses, so the counter moves once for each object in the subtree.
    for (engine::Transform* child : transform_->Children()) child->GameObject().SetLayerRecursively(layer);
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    SceneRunner::Current().Attach(*this, std::move(component));
}

void GameObject::DontDestroyOnLoad() {
    SceneRunner& runner = SceneRunner::Current();
    // Called on a child, this moves the whole tree it belongs to, from its root down.
    GameObject& root = transform_->Root().GameObject();
    runner.MoveToScene(root, World::Current().Scenes().KeptScene());
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        // Compares the name of the exact type, so asking for a base type's name does not find a
        // derived component, unlike the template overload.
        if (c->IsAlive() && ComponentTypeName(*c) == typeName) return c.get();
    }
    return nullptr;
}

}  // namespace engine
