/*
 * Puts a loaded model into the scene as a component. Load finds or makes one child object per bone
 * and per bind point and keeps handles in bones_ to the bones and the points that carry parts, in
 * the index order of FindPartBone. DrawBones turns the present places of those objects into one
 * matrix per index, so moving an object moves its parts. DrawBonesSeenFrom adds a turn towards the
 * camera for models that lean. Loading waits for Awake: before that, SetModelPath only stores the
 * path.
 */
#include "engine/model/model_renderer.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenery_carrier.h"
#include "engine/scene/transform.h"

namespace engine {

void ModelRenderer::SetModelPath(std::string path) {
    modelPath_ = std::move(path);
    if (awake_) Load();
}

void ModelRenderer::SetDetail(float detail) {
    detail_ = detail;
    if (model_) mesh_ = &model_->MeshAt(detail_);
}

engine::Transform* ModelRenderer::Bone(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= bones_.size()) return nullptr;
    return bones_[static_cast<size_t>(index)].TryGet();
}

int ModelRenderer::DrawLayer() const { return GameObject().Layer(); }

const engine::Transform* ModelRenderer::DrawCarrier() const {
    if (!static_) return nullptr;
    for (const engine::Transform* at = &Transform(); at; at = at->Parent())
        if (at->GameObject().GetComponent<SceneryCarrier>()) return at;
    return nullptr;
}

int ModelRenderer::DrawBones(Mat4 (&out)[kMaxBones]) const {
    const int count = std::min(static_cast<int>(bones_.size()), kMaxBones);
    for (int i = 0; i < count; ++i) {
        const engine::Transform* bone = bones_[static_cast<size_t>(i)].TryGet();
        // A bone's matrix takes the model's rest pose to the bone's present one.
        const Mat4 unbind = Mat4::TRS(-pivots_[static_cast<size_t>(i)], Quat::Identity(), Vec3::One());
        // With the pivot at (0.36, 0.88, 0), a vertex there is first moved to the origin and then
        // to wherever the bone is now. A bone whose object is gone falls back to the model's
        // transform, which draws its parts in the rest pose.
        out[i] = bone ? bone->LocalToWorld() * unbind : Transform().LocalToWorld();
        // A hidden bone object hides what it moves: its parts shrink into its origin.
        if (bone && !bone->GameObject().ActiveInHierarchy())
            out[i] = bone->LocalToWorld() * Mat4::TRS(Vec3::Zero(), Quat::Identity(), Vec3::Zero());
    }
    return count;
}

int ModelRenderer::DrawBonesSeenFrom(Mat4 (&out)[kMaxBones], Vec3 viewForward) const {
    const int count = DrawBones(out);
    if (!model_ || model_->Description().lean == 0) return count;
    const Quat turn = TurnToViewer(Transform().Rotation(), model_->Description().lean, viewForward);
    const Vec3 origin = Transform().Position();
    // Applied from the left, this turns the finished pose as a whole in world space, and the
    // model's own position stays fixed.
    const Mat4 aboutOrigin =
        Mat4::TRS(origin, turn, Vec3::One()) * Mat4::TRS(-origin, Quat::Identity(), Vec3::One());
    for (int i = 0; i < count; ++i) out[i] = aboutOrigin * out[i];
    return count;
}

Quat TurnToViewer(Quat rotation, float leanDegrees, Vec3 viewForward) {
    constexpr float kDegrees = 180.0f / 3.14159265f;
    constexpr float kFlatSqr = 1e-6f;
    const Vec3 away{viewForward.x, 0, viewForward.z};
    const Vec3 facing = rotation * Vec3::Forward();
    // Looking straight down, or a model facing straight up or down, leaves no horizontal direction
    // to take a yaw from.
    if (leanDegrees == 0 || away.SqrMagnitude() < kFlatSqr ||
        facing.x * facing.x + facing.z * facing.z < kFlatSqr)
        return Quat::Identity();
    // Yaws about the up axis, degrees: towards the camera, and the model's own.
    const float towardsViewer = std::atan2(-away.x, -away.z) * kDegrees;
    const float own = std::atan2(facing.x, facing.z) * kDegrees;
    // The sine keeps the drawn turn within the limit and needs no wrapping of the angles: 0 when
    // the model faces the viewer, the most when it is side-on, and 0 again when it faces away.
    // Dividing by kDegrees gives the radians std::sin takes.
    const float drawnTurn = kMostTurnFromViewerDegrees * std::sin((own - towardsViewer) / kDegrees);
    const Quat lean = Quat::Euler(-leanDegrees, 0, 0);
    // Unlean the mesh in its own frame, turn it as drawn and lean it again facing the camera.
    return Quat::Euler(0, towardsViewer, 0) * lean * Quat::Euler(0, drawnTurn, 0) * lean.Inverse() *
           Quat::Euler(0, -own, 0);
}

void ModelRenderer::Awake() {
    awake_ = true;
    if (!modelPath_.empty()) Load();
}

void ModelRenderer::OnEnable() { registration_.Add(*this); }

void ModelRenderer::OnDisable() { registration_.Remove(*this); }

engine::Transform& ModelRenderer::ChildNamed(engine::Transform& parent, const std::string& name,
                                             Vec3 position) {
    // Reuses a direct child of that name, so loading again makes no duplicates; such a child keeps
    // its own position and layer.
    for (engine::Transform* child : parent.Children()) {
        if (child->GameObject().Name() == name) return *child;
    }
    engine::GameObject& created = *GameObject::Create(name, &parent);
    created.SetLayer(GameObject().Layer());
    created.Transform().SetLocalPosition(position);
    return created.Transform();
}

void ModelRenderer::Load() {
    model_ = Resources::Current().Load<engine::Model>(modelPath_);
    // Cleared before the test, so that a failed load leaves no mesh and no bones of the earlier
    // model.
    mesh_ = nullptr;
    bones_.clear();
    pivots_.clear();
    if (!model_) {
        log::Error("{}: model \"{}\" could not be loaded", Transform().Path(), modelPath_);
        return;
    }
    const ModelDescription& description = model_->Description();
    pivots_ = model_->BonePivots();
    engine::Transform& body = ChildNamed(Transform(), description.bones.front().name, pivots_.front());
    bones_.emplace_back(&body);
    for (size_t i = 1; i < description.bones.size(); ++i) {
        // Pivots are in model space while the child sits under the body, hence the difference.
        bones_.emplace_back(&ChildNamed(body, description.bones[i].name, pivots_[i] - pivots_.front()));
    }
    const size_t boneCount = bones_.size();
    for (const BindPoint& point : description.bindPoints) {
        // For an empty name FindBone would give the body's index; here it must be -1, which hangs
        // the point on the model's own transform, so that it doesn't move with the body.
        const int bone = point.bone.empty() ? -1 : description.FindBone(point.bone);
        engine::Transform& parent = bone >= 0 && static_cast<size_t>(bone) < boneCount
                                        ? *bones_[static_cast<size_t>(bone)].TryGet()
                                        : Transform();
        engine::Transform& placed = ChildNamed(parent, point.name, point.position);
        if (point.carriesParts) bones_.emplace_back(&placed);
    }
    mesh_ = &model_->MeshAt(detail_);
    if (!model_->Controller()) return;
    Animator* animator = GetComponent<Animator>();
    if (!animator) animator = &GameObject().AddComponent<Animator>();
    // A controller set beforehand stays, also when another model is loaded.
    if (!animator->Controller()) animator->SetController(model_->Controller());
}

std::shared_ptr<const AnimatorController> FindModelController(std::string_view name) {
    // Names outside "Models/" are turned away before any load is tried.
    if (!name.starts_with("Models/")) return nullptr;
    const engine::Model* model = Resources::Current().Load<engine::Model>(name);
    return model ? model->Controller() : nullptr;
}

void RegisterModelComponents() { RegisterComponent<ModelRenderer>("ModelRenderer"); }

}  // namespace engine
