/*
 * Works frame by frame on three separate jobs: enlarging carousel portraits near the resting
 * point, remembering the last drag speed, and turning a model by pointer. A cell is given its
 * portrait by AttachTo and its carousel by SetData, after which Update rescales the portrait when
 * the cell has moved. The three components share no state.
 */
#include "ui/gear/panel/role_carousel.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/recycling.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/passives/passive_parts.h"

namespace game {

WndRoleItem& WndRoleItem::AttachTo(engine::GameObject& cell) {
    WndRoleItem& item = cell.GetOrAddComponent<WndRoleItem>();
    passive_parts::Find(cell.Transform(), "imgRole", item.imgRole);
    return item;
}

void WndRoleItem::SetData(const RoleData& row, engine::Transform& carousel) {
    engine::UiImage* portrait = imgRole.TryGet();
    CommonFunction::SetIcon(portrait, row.Icon);
    // A hero without a portrait of its own shows its page model in the cell.
    if (portrait && !portrait->Enabled()) CommonFunction::SetIcon(portrait, row.Model + "_UI");
    rootTrans = engine::Ref<engine::Transform>(&carousel);
    // Measure afresh: a recycled cell may stand where its last hero stood.
    lastX = std::nanf("");
}

float WndRoleItem::ZoomAt(float d) { return d < kZoomReach ? 1 + kZoomGain * (1 - d / kZoomReach) : 1; }

void WndRoleItem::Update() {
    engine::Transform* root = rootTrans.TryGet();
    const float x = Transform().Position().x;
    // SetData leaves NaN in lastX, which equals nothing, so the first pass measures even if the
    // cell has not moved.
    if (!root || x == lastX) return;
    lastX = x;
    // The peak lies 12 to the left of the carousel's position: there d is 0 and the scale 1.2,
    // while at the carousel's own x d is 12 and the scale 1.1.
    const float d = std::fabs(x - root->Position().x + kRestOffset);
    const float scale = ZoomAt(d);
    if (engine::UiImage* image = imgRole.TryGet()) image->Transform().SetLocalScale({scale, scale, scale});
}

void CarouselFling::Update() {
    const auto* list = GameObject().GetComponent<engine::SnappingList>();
    if (list && list->Dragging()) lastVelocity = list->Velocity();
}

void ModelMono::Update() {
    const engine::Input& input = engine::World::Current().Get<engine::Input>();
    const engine::Vec2 pointer = input.PointerPosition();
    const engine::Vec3 position{pointer.x, pointer.y, 0};
    if (input.PointerPressed()) {
        StartPosition = position;
        previousPosition = position;
    }
    if (!input.PointerHeld()) return;
    offset = position - previousPosition;
    previousPosition = position;
    // previousPosition is already updated here, so movement over the interface is dropped instead
    // of arriving later as one large turn.
    if (engine::EventSystem::Current().IsPointerOverUi()) return;
    if (StartPosition == previousPosition || std::fabs(offset.x) < std::fabs(offset.y)) return;
    engine::Animator* animator = playerAni.TryGet();
    if (!animator) return;
    // A drag to the right gives the axis (0, -1, 0) and one to the left (0, 1, 0); the angle is
    // the length of the whole offset, its vertical part included.
    const engine::Vec3 axis = engine::Cross({offset.x, 0, 0}, {0, 0, 1}).Normalized();
    engine::Transform& turned = animator->GameObject().Transform();
    turned.RotateAround(turned.Position(), axis, offset.Magnitude());
}

}  // namespace game
