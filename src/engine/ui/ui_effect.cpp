/*
 * Adds an effect source's geometry to the canvas's draw list, marking itself dirty in each late
 * update while the source animates, and separately keeps an object's anchors on the screen's safe
 * area.
 */
#include "engine/ui/ui_effect.h"

#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void UiEffect::SetSource(const UiEffectSource* source) {
    source_ = source;
    SetDirty();
}

void UiEffect::LateUpdate() {
    if (source_ && source_->Animating()) SetDirty();
}

void UiEffect::Populate(UiPaint& paint, const engine::Rect&) const {
    if (source_) source_->AppendUi(paint.list, paint.toCanvas, paint.alpha, paint.clip);
}

void SafeArea::Apply() {
    RectTransform* rect = RectOf(GameObject());
    if (!rect) return;
    const Screen& screen = World::Current().Get<Screen>();
    const Rect safe = screen.SafeArea();
    const Vec2 size = screen.Size();
    // Anchors are shares of the parent: a safe area from x 100, 1800 wide, on a screen 2000 wide
    // gives 0.05 to 0.95.
    const Vec2 min{safe.x / size.x, safe.y / size.y};
    const Vec2 max{(safe.x + safe.width) / size.x, (safe.y + safe.height) / size.y};
    if (rect->AnchorMin() == min && rect->AnchorMax() == max && rect->SizeDelta() == Vec2{}) return;
    rect->SetAnchors(min, max);
    rect->SetSizeDelta({});
    rect->SetAnchoredPosition({});
}

}  // namespace engine
