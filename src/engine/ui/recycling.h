#pragma once
/// Long lists inside a scroll area that keep only the cells in view: a vertical grid, a
/// horizontal snapping list and a horizontal strip, on one core.
///
/// Items are indices 0..Count-1 laid in lines along the scroll axis (`Columns` to a line).
/// As the content moves, the cells of items that leave the view go back to the pool
/// (inactive, by name) and items that come into view get a cell from the provider, which
/// may take one from the pool by its template, or return null for no cell.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/scroll_rect.h"

namespace engine {

class RecyclingScroll : public ScrollRect {
public:
    /// The cell for an item; null leaves the place empty.
    using CellProvider = std::function<engine::GameObject*(int index)>;

    /// Size of one cell and the gaps between them.
    Vec2 CellSize{100, 100};
    Vec2 Spacing;
    /// Cells across the scroll axis.
    int Columns = 1;

    int Count() const { return count_; }
    /// Sets the number of items and refills the view.
    void SetCount(int count);
    void SetCellProvider(CellProvider provider) { provider_ = std::move(provider); }
    /// A cell made like `prototype`: an inactive one from the pool if any, else a new copy.
    /// It is placed in the content, active.
    engine::GameObject* Take(const engine::GameObject& prototype);
    /// Asks the provider again for every item in view.
    void RefreshShown();
    /// The cell shown for an item, or null.
    engine::GameObject* ShownCell(int index) const;
    /// The first and last items in view (last < first when none).
    int FirstShown() const { return first_; }
    int LastShown() const { return last_; }

    /// Distance between the starts of two lines, along the scroll axis.
    float Pitch() const;
    /// The content position that puts item `index` at the start of the view.
    Vec2 PositionOf(int index) const;

    void Fields(FieldVisitor& v) override;

protected:
    explicit RecyclingScroll(int axis) : axis_(axis) {}
    void Start() override;
    void OnRectSizeChanged() override;
    void ContentMoved() override;
    /// How far the content has scrolled from its start, along the axis (pixels, >= 0 inside).
    float Scrolled() const;
    /// Called with each cell placed for an item.
    virtual void Placed(int /*index*/, engine::GameObject& /*cell*/) {}
    int Axis() const { return axis_; }

private:
    void SizeContent();
    void Fill(bool refreshAll);
    void Release(int index);

    int axis_;
    int count_ = 0;
    CellProvider provider_;
    std::map<int, Ref<engine::GameObject>> shown_;
    std::multimap<std::string, Ref<engine::GameObject>> pool_;
    int first_ = 0, last_ = -1;
    bool filling_ = false;
};

/// (a) A vertical grid: `Columns` cells a row, rows scroll up and down.
class RecyclingGrid final : public RecyclingScroll {
public:
    RecyclingGrid() : RecyclingScroll(1) { Horizontal = false; }
};

/// (b) A horizontal list that comes to rest with an item at the view's start.
class SnappingList final : public RecyclingScroll {
public:
    SnappingList() : RecyclingScroll(0) { Vertical = false; }

    /// The item nearest the view's start.
    int NearestIndex() const;
    /// Fires with the nearest item when it changes, and once after the first layout.
    Event<int> onNearestChanged{"SnappingList.onNearestChanged"};
    /// Fires with the nearest item when a drag ends.
    Event<int> onEndDrag{"SnappingList.onEndDrag"};

    /// Glides to an item (at once when `seconds` <= 0); it then stays the snap target.
    void MoveTo(int index, float seconds = 0.25f);
    /// The item the list is gliding to, or -1.
    int SnapTarget() const { return snapTarget_; }
    void ClearSnap() { snapTarget_ = -1; }
    /// The top-left corner of an item in the viewport's space.
    Vec2 ItemCorner(int index) const;
    /// Speed (pixels a second) above which a released drag moves on by one item.
    float FlingSpeed = 50;

    void OnBeginDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnRectSizeChanged() override;
    void ContentMoved() override;

private:
    int snapTarget_ = -1;
    float snapSeconds_ = 0.25f;
    float snapVelocity_ = 0;
    int lastNearest_ = -1;
    bool announced_ = false;
};

/// (c) A horizontal strip whose cells are drawn by a render event.
class RecyclingStrip final : public RecyclingScroll {
public:
    RecyclingStrip() : RecyclingScroll(0) { Vertical = false; }
    /// Fires for each item as its cell comes into view (or is refreshed).
    Event<int, engine::GameObject&> onRender{"RecyclingStrip.onRender"};

protected:
    void Placed(int index, engine::GameObject& cell) override { onRender.Invoke(index, cell); }
};

}  // namespace engine
