/*
 * Plays the safe box's count-up and moves the falling diamonds, both on the engine's unscaled
 * frame time. The panel's Start reads the amount from WndVIPBank and arms the timer; Update then
 * runs the count, opens the close area to taps and at last stops itself. A tap destroys the
 * panel's object. Each diamond keeps its own velocity and needs nothing from the panel.
 */
#include "ui/shop/vip/vip_diamond_panel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/shop/vip/vip_rules.h"
#include "ui/shop/vip/wnd_vip_bank.h"

namespace game {

using CommonFunction::SetObjActive;
using CommonFunction::SetText;

namespace {

float FrameSeconds() { return engine::World::Current().Time().unscaledDeltaTime; }

}  // namespace

// With now 400, target 500 and lerp 0.016 the sum is 401.6, so the step gives 402. Rounding up
// keeps an upward count moving even when the share is tiny.
int VIPDiamondPanel::CountStep(int now, int target, float lerp) {
    if (lerp >= 1) return target;
    const float t = std::clamp(lerp, 0.0f, 1.0f);
    const int next = static_cast<int>(std::ceil(static_cast<float>(now) + (target - now) * t));
    return std::clamp(next, std::min(now, target), std::max(now, target));
}

void VIPDiamondPanel::Fields(engine::FieldVisitor& v) {
    v("exitImage", exitImage)("txtNum", txtNum)("txtDes", txtDes)("txtClose", txtClose);
}

void VIPDiamondPanel::Start() {
    if (engine::UiImage* exit = exitImage.TryGet()) {
        exit->SetRaycastTarget(false);
        CommonFunction::SetButtonClick(
            &exit->GameObject(), CommonFunction::VoidDelegate::Bind<&VIPDiamondPanel::OnClickExit>(*this));
    }
    targetNum = WndVIPBank::Amount();
    // Returning here leaves running_ false, so Update does nothing for a panel that is about to
    // go.
    if (targetNum <= 0) {
        engine::log::Error("计算保险箱出错请检查！");
        engine::Destroy(GameObject());
        return;
    }
    nowNum = targetNum - vip_rules::kDiamondsPerChapter;
    SetText(txtNum, std::to_string(nowNum));
    SetText(txtDes.TryGet(), kDesText);
    SetText(txtClose.TryGet(), kCloseText);
    SetObjActive(txtClose ? &txtClose->GameObject() : nullptr, false);
    elapsed_ = 0;
    running_ = true;
}

void VIPDiamondPanel::Update() {
    if (!running_) return;
    const float dt = FrameSeconds();
    elapsed_ += dt;
    if (!beginNumAni && elapsed_ >= kCountDelay) beginNumAni = true;
    if (elapsed_ >= kHintDelay) {
        SetObjActive(txtClose ? &txtClose->GameObject() : nullptr, true);
        if (engine::UiImage* exit = exitImage.TryGet()) exit->SetRaycastTarget(true);
    }
    if (beginNumAni && nowNum != targetNum) {
        // lerpF adds up the seconds since the count began, and each step starts from the already
        // raised nowNum, so the count ends within about a second.
        lerpF += dt;
        nowNum = CountStep(nowNum, targetNum, lerpF);
        SetText(txtNum, std::to_string(nowNum));
    }
    // The count goes on to its end; the timed steps are over.
    if (elapsed_ >= kEnd && nowNum == targetNum) running_ = false;
}

void VIPDiamondPanel::OnClickExit(engine::GameObject* /*go*/) { engine::Destroy(GameObject()); }

void VipBankDiamondEffect::Fields(engine::FieldVisitor& v) { v("mass", mass); }

void VipBankDiamondEffect::Start() {
    // At mass 100 the push is 20000 / 100 = 200 pixels a second; a mass of zero or less skips it,
    // which also avoids the division.
    if (mass > 0) velocity.y -= kImpulse / mass;
}

void VipBankDiamondEffect::Update() {
    const float dt = FrameSeconds();
    if (mass > 0) velocity.y -= kForce / mass * dt;
    auto* rect = GameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetAnchoredPosition(rect->AnchoredPosition() + velocity * dt);
}

}  // namespace game
