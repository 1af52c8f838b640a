#pragma once
/// Automatic layout: rows, columns and grids of children, sizes that follow their content,
/// and per-child size wishes. Run by the layout pass, parents before children; inactive
/// children and those that ignore layout take no room.
#include "engine/core/math.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text_engine.h"

namespace engine {

class RectTransform;

/// A child's size wishes along both axes. Negative values mean "not set".
class LayoutElement final : public Component {
public:
    bool IgnoreLayout = false;
    Vec2 MinSize{-1, -1};
    Vec2 PreferredSize{-1, -1};
    Vec2 FlexibleSize{-1, -1};

    void Fields(FieldVisitor& v) override;
};

struct LayoutSizes {
    Vec2 min;
    Vec2 preferred;
    Vec2 flexible;
};

/// What an object asks of a parent that lays it out: a layout element's values first, then
/// a layout group's or a graphic's content, then nothing (zero).
LayoutSizes GetLayoutSizes(const GameObject& object);
/// Active, and not marked to ignore layout.
bool TakesPartInLayout(const GameObject& object);

/// A component that places its object's children each layout pass.
class LayoutGroup : public Component {
public:
    /// left, right, top, bottom.
    Vec4 Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    /// Places the children inside `rect` (this object's own rectangle).
    virtual void Arrange(RectTransform& self, const engine::Rect& rect) = 0;
    /// The sizes this group wants for its current children.
    virtual LayoutSizes Sizes(const engine::GameObject& self) const = 0;

    void Fields(FieldVisitor& v) override;

protected:
    /// The fraction (0, 0.5, 1) of free room before the children, along x or y (from the top).
    Vec2 AlignmentFraction() const;
};

/// A row (horizontal) or a column of children.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ControlChildWidth = false;
    bool ControlChildHeight = false;
    bool ChildForceExpandWidth = false;
    bool ChildForceExpandHeight = false;

    void Arrange(RectTransform& self, const engine::Rect& rect) override;
    LayoutSizes Sizes(const engine::GameObject& self) const override;
    void Fields(FieldVisitor& v) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Cells of one size, filled row by row from the top left.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 CellSize{100, 100};
    Vec2 Spacing;
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;

    void Arrange(RectTransform& self, const engine::Rect& rect) override;
    LayoutSizes Sizes(const engine::GameObject& self) const override;
    void Fields(FieldVisitor& v) override;

private:
    /// Columns and rows for `count` children in a rectangle `width` wide.
    Vec2Int Grid(int count, float width) const;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sets its object's size to what the content wants, on each axis that it fits.
class ContentSizeFitter final : public Component {
public:
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

    /// Resizes the object now; the layout pass calls it before placing the object.
    void Fit();
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
