/*
 * Keeps the pose of each node in the object tree and converts points, directions and vectors
 * between local and world space. Only the local position, rotation and scale are set directly;
 * world-space setters first convert their input into the parent's space. A change marks the whole
 * subtree dirty and notifies watches, and world values are rebuilt on the next read, parents
 * first. Changes to the tree itself are handed to the current SceneRunner.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_runner.h"

namespace engine {

namespace {

// Undoing a scale of 0 on an axis cannot recover that axis; it reads as 0 rather than NaN.
float UndoScale(float v, float scale) { return scale == 0.0f ? 0.0f : v / scale; }

Vec3 UndoScale(Vec3 v, Vec3 scale) {
    return {UndoScale(v.x, scale.x), UndoScale(v.y, scale.y), UndoScale(v.z, scale.z)};
}

bool Same(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quat a, Quat b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

}  // namespace

// Moves this watch from one transform's intrusive list to another's; null only unhooks it. The
// unlink loop has no end check, so a watch with `watched_` set must be in that transform's list.
void TransformWatch::Watch(const Transform* transform) {
    if (transform == watched_) return;
    if (watched_) {
        TransformWatch** link = &watched_->watches_;
        while (*link != this) link = &(*link)->next_;
        *link = next_;
        // Needed when the new target is null, as nothing below would then overwrite the old link.
        next_ = nullptr;
    }
    watched_ = transform;
    if (transform) {
        next_ = transform->watches_;
        transform->watches_ = this;
    }
}

// Each call unhooks the head of the list, so the loop ends, and watches that outlive the transform
// no longer point at it.
Transform::~Transform() {
    while (watches_) watches_->Watch(nullptr);
}

// Runs through the subtree even if it is already dirty, so every change raises `version_` and
// reaches the watches. `next_` is read after `PoseChanged` returns, so that callback must not
// rehook its own watch.
void Transform::MarkDirty() {
    ++version_;
    worldDirty_ = true;
    inverseDirty_ = true;
    for (TransformWatch* watch = watches_; watch; watch = watch->next_) watch->PoseChanged();
    for (Transform* child : children_) child->MarkDirty();
}

// Checking only its own flag is enough because a dirty parent implies dirty children: `MarkDirty`
// goes down the whole subtree, and a child cleans its parent before itself.
void Transform::UpdateWorld() const {
    if (!worldDirty_) return;
    const Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        worldPosition_ = parent_->localToWorld_.MultiplyPoint(localPosition_);
        // Normalizing at each level keeps rounding errors from building up down a deep tree.
        worldRotation_ = (parent_->worldRotation_ * localRotation_).Normalized();
        // Combines the scales alone, ignoring any rotation between the levels.
        lossyScale_ = Scale(parent_->lossyScale_, localScale_);
    } else {
        localToWorld_ = local;
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    worldDirty_ = false;
}

Vec3 Transform::Position() const {
    UpdateWorld();
    return worldPosition_;
}

void Transform::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quat Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(Quat world) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * world.Normalized() : world);
}

Vec3 Transform::LossyScale() const {
    UpdateWorld();
    return lossyScale_;
}

void Transform::SetLocalPosition(Vec3 p) {
    if (Same(p, localPosition_)) return;
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
    // Normalized before the comparison because the stored rotation is normalized too; otherwise a
    // scaled copy of the same rotation would dirty the subtree.
    q = q.Normalized();
    if (Same(q, localRotation_)) return;
    localRotation_ = q;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    if (Same(s, localScale_)) return;
    localScale_ = s;
    MarkDirty();
}

void Transform::LookAt(Vec3 worldPoint, Vec3 up) {
    const Vec3 direction = worldPoint - Position();
    // Facing a zero direction changes nothing.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quat::LookRotation(direction, up));
}

void Transform::Rotate(Vec3 eulerDegrees, bool worldSpace) {
    const Quat turn = Quat::Euler(eulerDegrees);
    // A turn on the left acts about world axes, one on the right about the object's own axes.
    if (worldSpace) {
        SetRotation(turn * Rotation());
    } else {
        SetLocalRotation(localRotation_ * turn);
    }
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

// A local delta is only rotated, not scaled: a delta of length 1 moves the object 1 world unit
// even at scale 2.
void Transform::Translate(Vec3 delta, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

Vec3 Transform::TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Level by level rather than through an inverted matrix, so that a 0 scale axis stays finite.
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes scale, rotate, translate in reverse order. Unrotated at x = 10 with scale 2, a
    // parent-space x of 14 gives (14 - 10) / 2 = 2.
    return UndoScale(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

Vec3 Transform::TransformDirection(Vec3 local) const { return Rotation() * local; }

Vec3 Transform::InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }

Vec3 Transform::TransformVector(Vec3 local) const { return LocalToWorld().MultiplyVector(local); }

// Like `InverseTransformPoint` but without subtracting positions, since a vector has no origin.
Vec3 Transform::InverseTransformVector(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformVector(world) : world;
    return UndoScale(localRotation_.Inverse() * inParent, localScale_);
}

const Mat4& Transform::LocalToWorld() const {
    UpdateWorld();
    return localToWorld_;
}

Mat4 Transform::WorldToLocal() const {
    if (!inverseDirty_) return worldToLocal_;
    const Vec3 s = localScale_;
    const Vec3 undo{UndoScale(1.0f, s.x), UndoScale(1.0f, s.y), UndoScale(1.0f, s.z)};
    const Mat4 inverseLocal = Mat4::TRS(Vec3::Zero(), Quat::Identity(), undo) *
                              Mat4::TRS(Vec3::Zero(), localRotation_.Inverse(), Vec3::One()) *
                              Mat4::TRS(-localPosition_, Quat::Identity(), Vec3::One());
    // The inverse of parent times local is the local inverse times the parent's inverse, hence
    // this order.
    worldToLocal_ = parent_ ? inverseLocal * parent_->WorldToLocal() : inverseLocal;
    inverseDirty_ = false;
    return worldToLocal_;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    SceneRunner::Current().SetParent(*this, parent, keepWorldPose);
}

Transform& Transform::Root() {
    Transform* at = this;
    while (at->parent_) at = at->parent_;
    return *at;
}

// Descends one path segment at a time, taking the first living child with that name. It does not
// back up: if two children are named "a" and only the second holds "b", "a/b" gives null. An empty
// path also gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : at->children_) {
            if (child->IsAlive() && child->GameObject().Name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->parent_) {
        if (at == &ancestor) return true;
    }
    return false;
}

int Transform::SiblingIndex() const {
    if (parent_) {
        const auto& list = parent_->children_;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == this) return static_cast<int>(i);
        }
        return 0;
    }
    const engine::GameObject& object = GameObject();
    if (!object.GetScene()) return 0;
    const auto& roots = object.GetScene()->Roots();
    for (size_t i = 0; i < roots.size(); ++i) {
        if (roots[i].get() == &object) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) { SceneRunner::Current().SetSiblingIndex(*this, index); }

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Starts with the root's name, as in "Root/Arm/Hand", whereas `Find` called on that root expects
// "Arm/Hand".
std::string Transform::Path() const {
    std::string path = parent_ ? parent_->Path() + "/" : std::string();
    path += GameObject().Name();
    return path;
}

}  // namespace engine
