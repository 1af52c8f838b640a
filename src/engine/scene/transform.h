#pragma once
/// Position, rotation and scale of a game object, and its place in the object tree.
///
/// World poses are composed parent * child, with scale: `TransformPoint` includes it.
/// Reparenting keeps the world pose unless asked not to.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {

class Transform;

/// Hears of each change to one transform's world pose, its own or an ancestor's, as it happens:
/// a cache of positions (a grid of fighters) keeps up with moves without reading every pose.
/// A watch lets go of its transform when it ends, and a transform that ends first lets go of it.
class TransformWatch {
public:
    TransformWatch() = default;
    TransformWatch(const TransformWatch&) = delete;
    TransformWatch& operator=(const TransformWatch&) = delete;
    virtual ~TransformWatch() { Watch(nullptr); }

    /// Watches `transform` instead of the one before; null watches nothing.
    void Watch(const Transform* transform);
    const Transform* Watched() const { return watched_; }

protected:
    /// Called inside the change, before anything reads the new pose; it must not move transforms.
    virtual void PoseChanged() = 0;

private:
    friend class Transform;
    const Transform* watched_ = nullptr;
    TransformWatch* next_ = nullptr;
};

class Transform final : public Component {
public:
    ~Transform() override;

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    /// Scale in world space, ignoring skew.
    Vec3 LossyScale() const;

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    /// Read back from the local rotation, so that setting one angle keeps the others.
    Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }

    void LookAt(Vec3 worldPoint, Vec3 up = Vec3::Up());
    void Rotate(Vec3 eulerDegrees, bool worldSpace = false);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void Translate(Vec3 delta, bool worldSpace = false);

    /// Local point (with scale) to world, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 InverseTransformDirection(Vec3 world) const;
    Vec3 TransformVector(Vec3 local) const;
    Vec3 InverseTransformVector(Vec3 world) const;
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;

    Transform* Parent() const { return parent_; }
    /// Reparents; with `keepWorldPose` the world pose stays, else the local one does.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    Transform& Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform& Child(int index) const { return *children_.at(index); }
    const std::vector<Transform*>& Children() const { return children_; }
    /// Direct child by name, or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// "Root/Child/Grandchild", for messages.
    std::string Path() const;

    /// Bumps each time this pose or an ancestor's changes; lets caches (physics, layout) skip work.
    uint32_t Version() const { return version_; }

private:
    friend class GameObject;
    friend class SceneRunner;
    friend class TransformWatch;
    void MarkDirty();
    void UpdateWorld() const;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The world pose, recomputed on first read after a change here or above.
    mutable Mat4 localToWorld_;
    mutable Vec3 worldPosition_;
    mutable Quat worldRotation_;
    mutable Vec3 lossyScale_ = Vec3::One();
    mutable bool worldDirty_ = true;
    // The inverse of the world pose, kept apart: most transforms never need it.
    mutable Mat4 worldToLocal_;
    mutable bool inverseDirty_ = true;
    uint32_t version_ = 0;
    // The watches of this transform, chained through their `next_`.
    mutable TransformWatch* watches_ = nullptr;
};

// Templates of the object tree that need all three of its classes.

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (engine::Transform* child : transform_->Children()) {
        if (T* found = child->GameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    GetComponents<T>(out);
    for (engine::Transform* child : transform_->Children()) {
        child->GameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const engine::Transform* t = transform_; t; t = t->Parent()) {
        if (T* found = t->GameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
