/*
 * Links the bones into a tree at start, then turns them in one recursive pass from the root. Each
 * bone compares its current pose with the position and rotation it remembered, and the difference
 * becomes its lag.
 */
#include "foundation/decor/swing_bone.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace game {

void SwingBone::Start() {
    baseTransform = engine::Ref<engine::Transform>(&Transform());
    for (engine::Transform* child : Transform().Children()) {
        SwingBone* bone = child->GameObject().GetComponent<SwingBone>();
        if (!bone) {
            bone = &child->GameObject().AddComponent<SwingBone>();
            bone->drag = drag;
            bone->angelDrag = angelDrag;
        }
        // Bones placed in content are cleared too, since a second root would update its part of
        // the chain twice a frame.
        bone->IsRoot = false;
        m_Bones.emplace_back(bone);
    }
}

void SwingBone::LateUpdate() {
    m_DeltaTime = engine::World::Current().Time().deltaTime;
    if (IsRoot) UpdateBone();
}

void SwingBone::UpdateBone() {
    if (!baseTransform) return;
    engine::Transform& self = *baseTransform;
    // Identity counts as nothing remembered. At angelDrag 50 a frame of 0.016 s gives weight 0.8;
    // from 0.02 s on the weight is 1 and the pose is taken whole.
    if (!(m_LastRot == engine::Quat::Identity()))
        self.SetRotation(engine::Slerp(m_LastRot, self.Rotation(), std::min(1.0f, angelDrag * m_DeltaTime)));
    const engine::Quat rotation = self.Rotation();
    if (!(m_LastRot == rotation)) {
        const engine::Vec3 position = self.Position();
        if (!(m_LastPos == engine::Vec3::Zero()) && !(m_LastPos == position)) {
            const engine::Vec3 pivot = self.Parent() ? self.Parent()->Position() : engine::Vec3::Zero();
            // Swings the bone back from its present direction, seen from the parent, to the one it
            // had last time.
            const engine::Quat lagged =
                engine::Quat::FromToRotation(position - pivot, m_LastPos - pivot) * rotation;
            m_LastRot = lagged;
            self.SetRotation(engine::Slerp(lagged, rotation, std::min(1.0f, drag * m_DeltaTime)));
        } else {
            m_LastRot = rotation;
        }
    }
    m_LastPos = self.Position();
    for (const engine::Ref<SwingBone>& child : m_Bones) {
        if (!child) continue;
        // Settings are handed down before the child updates, so a change reaches the whole chain
        // in the same pass.
        if (affectChild) {
            child->affectChild = affectChild;
            child->drag = drag;
            child->angelDrag = angelDrag;
        }
        child->UpdateBone();
    }
}

}  // namespace game
