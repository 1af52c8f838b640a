#pragma once
/// An object in a scene: a name, a layer, a tag, an active flag, a transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Scene;

class GameObject final : public Object, public std::enable_shared_from_this<GameObject> {
public:
    /// Creates an object in the active scene (or under `parent`), active, on layer 0.
    static Ref<GameObject> Create(std::string name = "GameObject", engine::Transform* parent = nullptr);
    /// First active object whose name (or '/'-separated path from a root) matches.
    static GameObject* Find(std::string_view nameOrPath);

    engine::Transform& Transform() const { return *transform_; }
    Scene* GetScene() const { return scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs awake (first activation), enable and disable callbacks within the call.
    void SetActive(bool active);

    /// 0..31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);
    /// Grows with every layer set on any object in the process; a cache of layers (physics) reads
    /// them all again only when it has moved. Never resets, so worlds need not share anything else.
    static uint64_t LayerChanges() { return layerChanges_; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    /// Adds and wakes a component (if the object is active in the hierarchy).
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        ContactHandlers::Note<T>(*component);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    /// Adds and wakes a component made elsewhere, e.g. by type name from the component registry.
    Component& AddComponent(std::shared_ptr<Component> component) {
        Component& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    /// The first live component of type T (or derived), or null. Live means not destroyed,
    /// whatever T itself calls alive (an effect that has ended is still found).
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get()); t && c->IsAlive()) return t;
        }
        return nullptr;
    }
    /// The first live component whose registered type name is `typeName`, or null; for content
    /// that names components as text (destroy it to remove it).
    Component* GetComponent(std::string_view typeName) const;
    template <class T>
    T& GetOrAddComponent() {
        if (T* existing = GetComponent<T>()) return *existing;
        return AddComponent<T>();
    }
    /// All live components of type T, appended to `out` (no allocation once `out` has room).
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get()); t && c->IsAlive()) out.push_back(t);
        }
    }
    /// Depth first, this object first; inactive children only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    /// Keeps this root object across single scene loads.
    void DontDestroyOnLoad();

private:
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class SceneRunner;
    friend void Destroy(Object&, float);
    friend void DestroyImmediate(Object&);
    struct Key {};

public:
    explicit GameObject(Key, std::string name);
    ~GameObject() override;

private:
    void Attach(std::shared_ptr<Component> component);

    engine::Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    // Ownership only; the sibling order is the transform's.
    std::vector<std::shared_ptr<GameObject>> ownedChildren_;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    static inline uint64_t layerChanges_ = 0;
    bool activeSelf_ = true;
    // Kept up to date by every change of an active flag, parent or scene.
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    // Destroy callbacks have run and the object has left the tree.
    bool released_ = false;
};

/// Clones a live object and its subtree: components and their fields are copied through their field
/// lists, references into the subtree re-pointed to the copies, run-time listeners and routines not
/// copied. The copy is placed under `parent` (keeping its local pose) or in the active scene.
Ref<GameObject> Instantiate(const GameObject& original, engine::Transform* parent = nullptr);
Ref<GameObject> Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                            engine::Transform* parent = nullptr);

}  // namespace engine

#include "engine/scene/transform.h"
