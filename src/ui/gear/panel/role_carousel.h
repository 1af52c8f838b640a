#pragma once
/// The parts of the hero panel's showcase that live on scene objects: a hero cell of the
/// carousel, which grows as it nears the carousel's resting point, the carousel's memory of
/// how fast it was dragged, and the hand-turning of a shown model.
#include "config/role/ref_role_list.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace engine {
class Animator;
class SnappingList;
}  // namespace engine

namespace game {

class WndRoleItem : public engine::Component {
public:
    /// A cell this far (reference pixels) from the resting point is shown at its own size.
    static constexpr float kZoomReach = 24;
    static constexpr float kZoomGain = 0.2f;
    /// The resting cell's offset from the carousel's own position.
    static constexpr float kRestOffset = 12;

    engine::Ref<engine::UiImage> imgRole;
    engine::Ref<engine::Transform> rootTrans;
    float lastX = 0;

    /// Puts the component on a cell (its portrait is the child "imgRole").
    static WndRoleItem& AttachTo(engine::GameObject& cell);
    void SetData(const RoleData& row, engine::Transform& carousel);

    /// The portrait's scale for a cell `d` pixels from the resting point.
    static float ZoomAt(float d);

protected:
    void Update() override;
};

/// Keeps the carousel's last speed while it is dragged: the list stops moving as the drag
/// ends, before its end-of-drag event reaches the panel.
class CarouselFling : public engine::Component {
public:
    engine::Vec2 lastVelocity;

protected:
    void Update() override;
};

/// Turns a shown model about the vertical axis when the pointer drags sideways over no
/// interface element.
class ModelMono : public engine::Component {
public:
    /// The model's animation; its object is what turns.
    engine::Ref<engine::Animator> playerAni;
    engine::Vec3 StartPosition;
    engine::Vec3 previousPosition;
    engine::Vec3 offset;

protected:
    void Update() override;
};

}  // namespace game
