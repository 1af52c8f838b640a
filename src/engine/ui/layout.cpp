/*
 * Measures and places the children of row, column and grid groups, and fits objects to their
 * content. Measuring runs from the inside out: `GetLayoutSizes` asks a group for its sizes, and a
 * linear group asks the same of the children whose size it controls. Placing takes the group's
 * rectangle as given, so that must be settled before `Arrange` runs. Both passes filter children
 * the same way and end in sizes and positions counted from the parent's top left.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Keeps the hierarchy's order, which becomes the order on screen. Children without a
// `RectTransform` are passed over.
void ChildrenInLayout(const GameObject& self, std::vector<RectTransform*>& out) {
    out.clear();
    for (Transform* child : self.Transform().Children()) {
        GameObject& object = child->GameObject();
        if (!TakesPartInLayout(object)) continue;
        if (RectTransform* rect = RectOf(object)) out.push_back(rect);
    }
}

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

struct ChildSize {
    float min, preferred, flexible;
};

// A child's sizes along one axis as the group sees them: its wishes when the group controls
// that size, else its present size, fixed.
ChildSize SizeAlong(const RectTransform& child, int axis, bool control, bool forceExpand) {
    // Equal minimum and preferred sizes keep an uncontrolled child from shrinking. Its flexible
    // share widens its slot, not the child.
    if (!control) {
        const float size = Axis(child.Size(), axis);
        return {size, size, forceExpand ? 1.0f : 0.0f};
    }
    const LayoutSizes sizes = GetLayoutSizes(child.GameObject());
    float flexible = Axis(sizes.flexible, axis);
    if (forceExpand) flexible = std::fmax(flexible, 1.0f);
    // Preferred is raised to at least the minimum, since `Arrange` blends from one to the other.
    return {Axis(sizes.min, axis), std::fmax(Axis(sizes.min, axis), Axis(sizes.preferred, axis)), flexible};
}

// Puts a child at (x, y from the top) with this size, anchored to the parent's top left.
void SetChild(RectTransform& child, float x, float yFromTop, Vec2 size) {
    const Vec2 pivot = child.Pivot();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    // Anchored to the parent's top left corner: x right, y down from it.
    child.SetAnchoredPosition({x + pivot.x * size.x, -(yFromTop + (1 - pivot.y) * size.y)});
}

}  // namespace

bool TakesPartInLayout(const GameObject& object) {
    // Looks at the object's own flag, not at its parents'.
    if (!object.ActiveSelf()) return false;
    const LayoutElement* element = object.GetComponent<LayoutElement>();
    return !(element && element->Enabled() && element->IgnoreLayout);
}

LayoutSizes GetLayoutSizes(const GameObject& object) {
    LayoutSizes sizes;
    // An enabled group speaks for the object alone; graphics beside it, such as a panel's
    // background, are not asked.
    if (const LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        sizes = group->Sizes(object);
    } else {
        for (const auto& component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->Enabled()) continue;
            const Vec2 wanted = graphic->PreferredSize();
            // The first enabled graphic with a size on both axes decides; a negative one means it
            // has no wish.
            if (wanted.x >= 0 && wanted.y >= 0) {
                sizes.preferred = wanted;
                break;
            }
        }
    }
    if (const LayoutElement* element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
        // Each value overrides on its own axis; a negative one means unset, while 0 counts. A
        // `MinSize` of (-1, 30) over (80, 20) gives (80, 30).
        auto pick = [](float own, float fallback) { return own >= 0 ? own : fallback; };
        sizes.min = {pick(element->MinSize.x, sizes.min.x), pick(element->MinSize.y, sizes.min.y)};
        sizes.preferred = {pick(element->PreferredSize.x, sizes.preferred.x),
                           pick(element->PreferredSize.y, sizes.preferred.y)};
        sizes.flexible = {pick(element->FlexibleSize.x, sizes.flexible.x),
                          pick(element->FlexibleSize.y, sizes.flexible.y)};
    }
    return sizes;
}

void LayoutElement::Fields(FieldVisitor& v) {
    v("IgnoreLayout", IgnoreLayout)("MinSize", MinSize)("PreferredSize", PreferredSize)("FlexibleSize",
                                                                                        FlexibleSize);
}

// --- LayoutGroup ---------------------------------------------------------------------------

Vec2 LayoutGroup::AlignmentFraction() const {
    // Relies on the enumerators running row by row, three to a row, from the top left. Index 5 is
    // column 2, row 1, hence (1, 0.5), with y growing downwards as in `SetChild`.
    const int index = static_cast<int>(ChildAlignment);
    const int column = index % 3, row = index / 3;
    return {float(column) * 0.5f, float(row) * 0.5f};
}

void LayoutGroup::Fields(FieldVisitor& v) { v("Padding", Padding)("ChildAlignment", ChildAlignment); }

// --- Rows and columns ----------------------------------------------------------------------

void LinearLayoutGroup::Arrange(RectTransform& self, const engine::Rect& rect) {
    std::vector<RectTransform*> children;
    ChildrenInLayout(self.GameObject(), children);
    // Also keeps `size() - 1` below from wrapping round.
    if (children.empty()) return;
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    const bool control[2] = {ControlChildWidth, ControlChildHeight};
    const bool expand[2] = {ChildForceExpandWidth, ChildForceExpandHeight};
    // `Padding` holds left, right, top and bottom in x, y, z and w.
    const Vec2 padStart{Padding.x, Padding.z};
    const Vec2 padTotal{Padding.x + Padding.y, Padding.z + Padding.w};
    const Vec2 inner{rect.width - padTotal.x, rect.height - padTotal.y};
    const Vec2 align = AlignmentFraction();

    std::vector<ChildSize> sizes;
    float preferredSum = 0, minSum = 0, flexibleSum = 0;
    for (RectTransform* child : children) {
        sizes.push_back(SizeAlong(*child, main, control[main], expand[main]));
        preferredSum += sizes.back().preferred;
        minSum += sizes.back().min;
        flexibleSum += sizes.back().flexible;
    }
    const float spacing = Spacing * float(children.size() - 1);
    // Two children with minimum 50 and preferred 100 and a spacing of 10 in a room of 160 have 150
    // available: shrink is (150 - 100) / (200 - 100) = 0.5 and each gets 75. In a room of 260, 50
    // is left over and goes to the flexible ones by weight. With less than the minimum sum they
    // stay at their minimum and run over the end.
    const float available = Axis(inner, main) - spacing;
    // Between min and preferred the children shrink together; past preferred the flexible
    // ones share what is left.
    const float shrink =
        preferredSum > minSum ? Clamp01((available - minSum) / (preferredSum - minSum)) : 1.0f;
    const float extra = std::fmax(0.0f, available - preferredSum);
    float used = spacing;
    std::vector<float> slot(children.size());
    std::vector<float> length(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const ChildSize& s = sizes[i];
        const float base = LerpUnclamped(s.min, s.preferred, shrink);
        const float share = flexibleSum > 0 ? extra * s.flexible / flexibleSum : 0.0f;
        slot[i] = base + share;
        // A child whose size the group does not control keeps it, centred in its slot.
        length[i] = control[main] ? slot[i] : s.preferred;
        used += slot[i];
    }
    const float alignMain = main == 0 ? align.x : align.y;
    // Alignment matters only while room is left over. When the children run over, the difference
    // is held at 0, so they start at the padding.
    float cursor = Axis(padStart, main) + std::fmax(0.0f, Axis(inner, main) - used) * alignMain;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const ChildSize c = SizeAlong(child, cross, control[cross], expand[cross]);
        const float crossRoom = Axis(inner, cross);
        // Across the row, a child that is flexible or forced to expand fills the room but not
        // below its minimum; one the group does not control keeps its size.
        float crossLength = c.preferred;
        if (control[cross])
            crossLength = expand[cross] || c.flexible > 0 ? std::fmax(c.min, crossRoom)
                                                          : Clamp(c.preferred, c.min, crossRoom);
        const float alignCross = cross == 0 ? align.x : align.y;
        // Not held at 0, unlike along the row: a centred child of 120 in a room of 100 starts 10
        // before the padding and hangs over both sides equally.
        const float crossAt = Axis(padStart, cross) + (crossRoom - crossLength) * alignCross;
        const float mainAt = cursor + (slot[i] - length[i]) * 0.5f;
        if (main == 0)
            SetChild(child, mainAt, crossAt, {length[i], crossLength});
        else
            SetChild(child, crossAt, mainAt, {crossLength, length[i]});
        cursor += slot[i] + Spacing;
    }
}

// Adds up the children along the main axis and takes the largest across it, by the same
// `SizeAlong` rules as `Arrange`. A row of 40x20 and 60x30 with a spacing of 10 and a padding of 5
// on each side prefers 120x40.
LayoutSizes LinearLayoutGroup::Sizes(const engine::GameObject& self) const {
    std::vector<RectTransform*> children;
    ChildrenInLayout(self, children);
    const int main = vertical_ ? 1 : 0;
    const bool control[2] = {ControlChildWidth, ControlChildHeight};
    const bool expand[2] = {ChildForceExpandWidth, ChildForceExpandHeight};
    float sums[2][3] = {};  // per axis: min, preferred, flexible
    for (RectTransform* child : children) {
        for (int axis = 0; axis < 2; ++axis) {
            const ChildSize s = SizeAlong(*child, axis, control[axis], expand[axis]);
            if (axis == main) {
                sums[axis][0] += s.min;
                sums[axis][1] += s.preferred;
                sums[axis][2] += s.flexible;
            } else {
                sums[axis][0] = std::fmax(sums[axis][0], s.min);
                sums[axis][1] = std::fmax(sums[axis][1], s.preferred);
                sums[axis][2] = std::fmax(sums[axis][2], s.flexible);
            }
        }
    }
    // An empty group has no gaps; `size() - 1` on zero would wrap to a huge number.
    const float spacing = children.empty() ? 0.0f : Spacing * float(children.size() - 1);
    const Vec2 pad{Padding.x + Padding.y, Padding.z + Padding.w};
    LayoutSizes sizes;
    sizes.min = {sums[0][0] + pad.x, sums[1][0] + pad.y};
    sizes.preferred = {sums[0][1] + pad.x, sums[1][1] + pad.y};
    // Flexible values are weights, not lengths, so padding and spacing stay out of them.
    sizes.flexible = {sums[0][2], sums[1][2]};
    if (main == 0) {
        sizes.min.x += spacing;
        sizes.preferred.x += spacing;
    } else {
        sizes.min.y += spacing;
        sizes.preferred.y += spacing;
    }
    return sizes;
}

void LinearLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v("Spacing", Spacing)("ControlChildWidth", ControlChildWidth)("ControlChildHeight", ControlChildHeight)(
        "ChildForceExpandWidth", ChildForceExpandWidth)("ChildForceExpandHeight", ChildForceExpandHeight);
}

// --- Grid ----------------------------------------------------------------------------------

Vec2Int GridLayoutGroup::Grid(int count, float width) const {
    // Zero columns stand for an empty grid; callers test for that before dividing by the column
    // count.
    if (count <= 0) return {0, 0};
    // At least 1, because it is used as a divisor below.
    const int limit = std::max(1, ConstraintCount);
    int columns;
    if (Constraint == GridConstraint::FixedColumnCount) {
        columns = limit;
    } else if (Constraint == GridConstraint::FixedRowCount) {
        // Rounded up: 10 children in 3 rows need 4 columns.
        columns = (count + limit - 1) / limit;
    } else {
        // n cells have n - 1 gaps, so one spacing is added to the room. A width of 320 with cells
        // of 100 and a spacing of 10 gives 330 / 110 = 3 columns; the small margin keeps rounding
        // from losing a column that just fits. A grid too narrow for one cell still gets one
        // column.
        const float room = width - Padding.x - Padding.y + Spacing.x;
        columns = std::max(1, int(std::floor((room + 1e-3f) / (CellSize.x + Spacing.x))));
    }
    // No more columns than children, so that the block is aligned by the cells in use.
    columns = std::min(columns, count);
    const int rows = (count + columns - 1) / columns;
    return {columns, rows};
}

void GridLayoutGroup::Arrange(RectTransform& self, const engine::Rect& rect) {
    std::vector<RectTransform*> children;
    ChildrenInLayout(self.GameObject(), children);
    const Vec2Int grid = Grid(int(children.size()), rect.width);
    if (grid.x == 0) return;
    const Vec2 block{float(grid.x) * CellSize.x + float(grid.x - 1) * Spacing.x,
                     float(grid.y) * CellSize.y + float(grid.y - 1) * Spacing.y};
    const Vec2 inner{rect.width - Padding.x - Padding.y, rect.height - Padding.z - Padding.w};
    const Vec2 align = AlignmentFraction();
    // The block is aligned as a whole; a last row that is not full starts at the block's left
    // edge.
    const Vec2 start{Padding.x + (inner.x - block.x) * align.x, Padding.z + (inner.y - block.y) * align.y};
    for (size_t i = 0; i < children.size(); ++i) {
        // Filled row by row under each constraint: with 3 columns, child 5 lands in column 2 of
        // row 1.
        const int column = int(i) % grid.x, row = int(i) / grid.x;
        // Each child takes the cell size, whatever sizes it asks for.
        SetChild(*children[i], start.x + float(column) * (CellSize.x + Spacing.x),
                 start.y + float(row) * (CellSize.y + Spacing.y), CellSize);
    }
}

LayoutSizes GridLayoutGroup::Sizes(const engine::GameObject& self) const {
    std::vector<RectTransform*> children;
    ChildrenInLayout(self, children);
    const RectTransform* own = RectOf(self);
    // Measured at the present width, which decides the flexible column count and through it the
    // height. Without a rectangle the width counts as 0.
    const Vec2Int grid = Grid(int(children.size()), own ? own->Size().x : 0.0f);
    LayoutSizes sizes;
    const Vec2 pad{Padding.x + Padding.y, Padding.z + Padding.w};
    const Vec2 block = grid.x == 0 ? Vec2{}
                                   : Vec2{float(grid.x) * CellSize.x + float(grid.x - 1) * Spacing.x,
                                          float(grid.y) * CellSize.y + float(grid.y - 1) * Spacing.y};
    sizes.preferred = block + pad;
    // A grid does not shrink its cells, so its minimum equals its preferred size.
    sizes.min = sizes.preferred;
    return sizes;
}

void GridLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v("CellSize", CellSize)("Spacing", Spacing)("Constraint", Constraint)("ConstraintCount", ConstraintCount);
}

// --- ContentSizeFitter ---------------------------------------------------------------------

void ContentSizeFitter::Fit() {
    RectTransform* rect = RectOf(GameObject());
    if (!rect) return;
    // Both axes are measured once, before the resize. A wrapping label's height is therefore the
    // one for its old width; a later call sees the new width.
    const LayoutSizes sizes = GetLayoutSizes(GameObject());
    Vec2 size = rect->Size();
    auto pick = [](FitMode mode, float current, float min, float preferred) {
        if (mode == FitMode::MinSize) return min;
        if (mode == FitMode::PreferredSize) return preferred;
        return current;
    };
    size = {pick(HorizontalFit, size.x, sizes.min.x, sizes.preferred.x),
            pick(VerticalFit, size.y, sizes.min.y, sizes.preferred.y)};
    // An unchanged size is not set again.
    if (size == rect->Size()) return;
    rect->SetSize(size);
}

void ContentSizeFitter::Fields(FieldVisitor& v) {
    v("HorizontalFit", HorizontalFit)("VerticalFit", VerticalFit);
}

}  // namespace engine
