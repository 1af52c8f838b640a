/*
 * Shows one of several arrow designs and places it by its head. `SetPartActive` selects the
 * design, and `SetPosition` and `SetRotateAngle` then act on that one alone, doing nothing while
 * no valid design is selected.
 */
#include "ui/fight/dormant/arrow_system.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "fight/fighter/player_ctrl.h"

namespace game {

namespace {

template <class T>
void Show(const engine::Ref<T>& part, bool on) {
    if (part) part->GameObject().SetActive(on);
}

void Show(const engine::Ref<engine::GameObject>& part, bool on) {
    if (part) part->SetActive(on);
}

}  // namespace

const ArrowPart* ArrowSystem::Current() const {
    if (nowIndex < 0 || nowIndex >= static_cast<int>(arrowPart_List.size())) return nullptr;
    return &arrowPart_List[nowIndex];
}

// An index out of range is logged and leaves the previous arrow selected and visible.
void ArrowSystem::SetPartActive(int index) {
    if (index < 0 || index >= static_cast<int>(arrowPart_List.size())) {
        engine::log::Error("ArrowSystem: no arrow part {}", index);
        return;
    }
    nowIndex = index;
    for (int i = 0; i < static_cast<int>(arrowPart_List.size()); ++i) {
        const ArrowPart& part = arrowPart_List[i];
        Show(part.rotateImage, i == index);
        Show(part.Circle_Image, i == index);
        Show(part.Head_Root_Obj, i == index);
    }
}

void ArrowSystem::SetPosition(float x, float y) {
    const ArrowPart* part = Current();
    if (!part || !part->arrowHeadObj) return;
    const engine::Vec3 head = part->arrowHeadObj->Transform().Position();
    const engine::Vec3 target{x, y, 0.0f};
    // Moves the whole arrow by the distance its head is off: with the root at (100, 50) and the
    // head at (130, 90), a target of (200, 200) shifts the root by (70, 110) to (170, 160).
    Transform().SetPosition(Transform().Position() + (target - head));
}

void ArrowSystem::SetRotateAngle(engine::Vec3 angles) {
    const ArrowPart* part = Current();
    if (part && part->rotateImage) part->rotateImage->Transform().SetLocalEulerAngles(angles);
}

void ArrowSystem::SetEnable() { GameObject().SetActive(true); }

void ArrowSystem::SetDisable() { GameObject().SetActive(false); }

}  // namespace game
