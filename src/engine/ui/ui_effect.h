#pragma once
/// Things drawn among the widgets that are not pictures: particles and other effects shown
/// inside the interface, in sibling order.
///
/// An effect library implements `UiEffectSource` and hands it to a `UiEffect` on the object
/// where it should appear; the effect then adds its own geometry to the canvas's draw list
/// at that place in the hierarchy, clipped and faded like any widget. While the source says
/// it is animating, the canvas redraws every step.
#include "engine/gfx/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {

class UiEffectSource {
public:
    virtual ~UiEffectSource() = default;
    /// Adds geometry in the object's rectangle space; `toCanvas` maps it to canvas pixels.
    /// Commands must keep `clip`.
    virtual void AppendUi(DrawList& list, const Mat4& toCanvas, float alpha, const Rect& clip) const = 0;
    /// Whether it changes from step to step.
    virtual bool Animating() const = 0;
};

class UiEffect final : public Graphic {
public:
    UiEffect() { SetRaycastTarget(false); }

    /// The source must outlive its use here, or be cleared first.
    void SetSource(const UiEffectSource* source);
    const UiEffectSource* Source() const { return source_; }

protected:
    void LateUpdate() override;
    void Populate(UiPaint& paint, const engine::Rect& rect) const override;

private:
    const UiEffectSource* source_ = nullptr;
};

/// Keeps its object's rectangle on the screen's safe area (the whole screen on the desktop).
class SafeArea final : public Component {
protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

}  // namespace engine
