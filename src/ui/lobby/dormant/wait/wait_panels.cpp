/*
 * Sets the loading text of a waiting panel and plays the short arrival row of the waiting room. A
 * row is prepared with `AttachTo`, which finds its labels, and started with `Init`, which runs a
 * rise and a fade side by side. The rise also ends the row's life by destroying its object.
 */
#include "ui/lobby/dormant/wait/wait_panels.h"

#include <string>

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"

namespace game {

void WndNewWaitMono4::BindNode(std::string_view name, engine::GameObject& object) {
    view_binding::Keep(name, object, "txtWait_Language", txtWait_Language);
}

void WndNewWait4::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndNewWaitMono4* view = wnd ? mono.TryGet() : nullptr;
    if (view) CommonFunction::SetText(view->txtWait_Language.TryGet(), kWaitText);
}

// Safe to repeat on one object: the component is added once, but the labels are looked up on every
// call. A row copied from another therefore ends up with its own labels.
WaitItem& WaitItem::AttachTo(engine::GameObject& row) {
    WaitItem* item = row.GetComponent<WaitItem>();
    if (!item) item = &row.AddComponent<WaitItem>();
    item->FindParts();
    return *item;
}

// A missing child leaves its reference empty, and `Init` then skips the fade.
void WaitItem::FindParts() {
    auto find = [this](std::string_view name) -> engine::Label* {
        engine::Transform* child = Transform().Find(name);
        return child ? child->GameObject().GetComponentInChildren<engine::Label>(true) : nullptr;
    };
    WaitTxt = engine::Ref<engine::Label>(find("WaitTxt"));
    NickName = engine::Ref<engine::Label>(find("NickName"));
}

void WaitItem::Init(std::string_view nickName) {
    CommonFunction::SetText(NickName, std::string(nickName));
    CommonFunction::SetText(WaitTxt.TryGet(), kWaitText);
    engine::Transform& transform = Transform();
    transform.SetLocalPosition({0, kStartY, 0});
    // The callback holds a reference and asks it again at the end, since the row may be gone
    // before the tween finishes.
    engine::Ref<engine::GameObject> self(&GameObject());
    // Climbs 233 units, from -677 to -444, in 0.3 seconds; the easing covers most of the way at
    // the start.
    engine::tween::LocalMoveY(transform, kEndY, kSeconds)
        .SetEase(engine::Ease::OutExpo)
        .SetTarget(transform)
        .OnComplete([self] {
            if (engine::GameObject* row = self.TryGet()) engine::Destroy(*row);
        });
    if (engine::Label* line = WaitTxt.TryGet()) {
        engine::Ref<engine::Label> label(line);
        // The getter and setter both check the label, as it can disappear mid-fade; the white is
        // only a stand-by start colour.
        engine::tween::To<engine::Color>([label] { return label ? label->Color() : engine::Color::White(); },
                                         [label](const engine::Color& c) {
                                             if (label) label->SetColor(c);
                                         },
                                         engine::Color{1, 1, 1, 0}, kSeconds)
            .SetEase(engine::Ease::OutExpo)
            .SetTarget(*line);
    }
}

}  // namespace game
