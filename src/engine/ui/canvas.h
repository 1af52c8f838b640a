#pragma once
/// Canvases, the groups that fade or block parts of them, clipping, and the per-world pass
/// that lays them out and builds their draw lists.
///
/// A top canvas covers the logical screen (1080 x 1920 reference pixels; the safe area is
/// the whole screen on the desktop). A canvas inside another draws with it, unless it
/// overrides sorting: then it draws on its own, in the order of its `SortOrder`.
#include <cstdint>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/drawables.h"
#include "engine/scene/transform.h"

namespace engine {

class Graphic;
class RectTransform;

class Canvas final : public Component, public CanvasDrawable {
public:
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override) { overrideSorting_ = override; }

    /// The nearest enabled canvas above this one, or null for a top canvas.
    Canvas* ParentCanvas() const;
    /// A top canvas, or one that overrides sorting: it has a draw list of its own.
    bool DrawsItself() const;

    int DrawSortOrder() const override;
    const DrawList& DrawUi() const override { return list_; }

    /// Rebuilds the draw list when anything it shows changed since the last build. Returns
    /// whether it rebuilt.
    bool BuildIfChanged();
    /// How many times the list was built, for checking that unchanged frames cost nothing.
    int BuildCount() const { return buildCount_; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    uint64_t Signature() const;

    int sortOrder_ = 0;
    bool overrideSorting_ = false;
    DrawList list_;
    uint64_t builtSignature_ = 0;
    int buildCount_ = 0;
    bool registered_ = false;
};

/// Fades a subtree and decides whether it takes pointer hits.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
    /// Widgets below react to the pointer.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Graphics below take pointer hits.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    /// Groups above do not apply below this one.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    void Fields(FieldVisitor& v) override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

/// Clips its own and its children's drawing, and their pointer hits, to its rectangle.
class RectMask final : public Component {
public:
    /// The clip rectangle in canvas pixels.
    Rect ClipRect() const;
};

/// What the canvas groups above an object decide for it.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& object);

/// One graphic that a point hits, topmost first in a list of hits.
struct UiHit {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    int sortOrder = 0;
};

/// The world's canvases: the layout pass in `StepPhase::Layout`, draw lists after it, and
/// hit tests through everything drawn.
class UiSystem final : public Service {
public:
    UiSystem();
    static UiSystem& Current();

    /// Lays out every canvas and rebuilds the changed draw lists now (the layout phase does
    /// this every step).
    void RebuildNow();
    /// Every graphic under `point` (canvas pixels) that takes hits, topmost first.
    void RaycastAll(Vec2 point, std::vector<UiHit>& hits) const;
    /// What the wheel at `point` is over: the topmost hit as for a press, where the view of a
    /// list that the wheel moves (`ScrollRect::TakesWheel`) counts as hit all over, drawn where
    /// the list is. Null when nothing is under the point.
    GameObject* WheelTarget(Vec2 point) const;
    /// Canvases that draw themselves, in drawing order.
    void DrawOrder(std::vector<Canvas*>& out) const;

    const std::vector<Canvas*>& Canvases() const { return canvases_; }

private:
    friend class Canvas;
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Layout();
    void Hits(Vec2 point, bool scrollViews, std::vector<UiHit>& hits) const;

    std::vector<Canvas*> canvases_;
};

}  // namespace engine
