#pragma once
/// A springy bone chain for hair and cloth: each bone lags behind its own motion and turns back
/// towards its pose at rates set by `drag` and `angelDrag`. Put one on the chain's first bone;
/// it gives every bone below one of its own when it starts, and only the root drives the chain,
/// parent before child, once a frame.
#include <vector>

#include "engine/scene/component.h"

namespace game {

class SwingBone final : public engine::Component {
public:
    /// Only the root drives the chain.
    bool IsRoot = true;
    /// Own transform, set at start.
    engine::Ref<engine::Transform> baseTransform;
    /// Position after the last update.
    engine::Vec3 m_LastPos;
    /// Rotation remembered from the last update.
    engine::Quat m_LastRot;
    /// Direct child bones.
    std::vector<engine::Ref<SwingBone>> m_Bones;
    /// How fast the bone follows its lagged direction.
    float drag = 50;
    /// How fast the bone's rotation catches up.
    float angelDrag = 50;
    /// Hands `drag`, `angelDrag` and `affectChild` down to the children each update.
    bool affectChild = true;
    /// The bone's latest frame time.
    float m_DeltaTime = 0;

    /// One update of this bone and, recursively, of its children.
    void UpdateBone();

    void Fields(engine::FieldVisitor& v) override {
        v("IsRoot", IsRoot)("drag", drag)("angelDrag", angelDrag)("affectChild", affectChild);
    }

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
