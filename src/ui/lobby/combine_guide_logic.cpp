/*
 * Raises parts of the lobby above a mask by changing sorting orders, and lowers them again when
 * the step ends. Show and Hide bracket the step through the show flag, which Update reads to keep
 * the icons raised in between. The saved hand-guide level ties the steps together: Show refuses to
 * start unless it equals kGuideLevel, and Hide writes the next value.
 */
#include "ui/lobby/combine_guide_logic.h"

#include "config/text/ref_language_list.h"
#include "engine/anim/animator.h"
#include "engine/core/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "profile/save/keys_progress.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/components/panel_components.h"

namespace game {

namespace {

using CommonFunction::SetObjActive;

/// The object's own depth and the canvas that sorts it.
void SetOrder(engine::GameObject& object, int order) {
    CustomDepth& depth = object.GetOrAddComponent<CustomDepth>();
    depth.order = order;
    if (auto* canvas = object.GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortOrder(order);
    }
}

}  // namespace

void CombineGuideLogic::Fields(engine::FieldVisitor& v) {
    v("ImageMask", ImageMask)("Touchs", Touchs)("Icons", Icons)("Step3", Step3)("Step3Tips", Step3Tips)(
        "HandAnim", HandAnim)("show", show);
}

// All or nothing: a null or childless holder makes the whole list empty, so with one holder filled
// and the other empty neither icon changes its order.
std::vector<engine::GameObject*> CombineGuideLogic::IconChildren() const {
    std::vector<engine::GameObject*> children;
    for (const engine::Ref<engine::GameObject>& icon : Icons) {
        if (!icon || icon->Transform().ChildCount() == 0) return {};
        children.push_back(&icon->Transform().Child(0).GameObject());
    }
    return children;
}

void CombineGuideLogic::Show() {
    if (GameDataManager::HandGuideLevel.Get() != kGuideLevel) return;
    show = true;
    if (Step3Tips) Step3Tips->SetText(RefLanguageList::Instance().GetNewLanguage(kTipsText));
    SetObjActive(ImageMask, true);
    SetObjActive(Step3, true);
    for (const engine::Ref<engine::GameObject>& touch : Touchs) {
        // An object that already has a CustomDepth is skipped, so a second Show adds no second
        // one.
        if (!touch || touch->GetComponent<CustomDepth>()) continue;
        CustomDepth& depth = touch->AddComponent<CustomDepth>();
        depth.order = kTouchOrder;
        depth.OnRefresh();
    }
    if (HandAnim) HandAnim->Play(kHandState);
}

void CombineGuideLogic::Update() {
    if (!show || Icons.size() < 2) return;
    // Repeated on each update, so an icon put into its holder after Show is raised as well.
    for (engine::GameObject* child : IconChildren()) SetOrder(*child, kIconOrder);
}

void CombineGuideLogic::Hide() {
    // Cleared first; while it is set, Update would lift the icons back to 302 after they are
    // lowered to 100 below.
    show = false;
    SetObjActive(ImageMask, false);
    SetObjActive(Step3, false);
    for (const engine::Ref<engine::GameObject>& touch : Touchs) {
        if (!touch) continue;
        CustomDepth* depth = touch->GetComponent<CustomDepth>();
        if (!depth) continue;
        engine::DestroyImmediate(*depth);
        if (auto* canvas = touch->GetComponent<engine::Canvas>()) engine::DestroyImmediate(*canvas);
    }
    for (engine::GameObject* child : IconChildren()) SetOrder(*child, kRestOrder);
    GameDataManager::HandGuideLevel.Set(kGuideLevel + 1);
}

}  // namespace game
