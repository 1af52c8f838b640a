/*
 * Shows a long list with few objects: cells near the view are active under the content, and cells
 * that leave it are deactivated into a pool from which Take reuses them. SetCount, a resize and a
 * move of the content all lead to Fill, which compares the wanted index range with first_ and
 * last_, releases what falls outside and asks the provider for what is missing. The snapping list
 * adds a glide: MoveTo sets a target, LateUpdate moves the content towards it, and ContentMoved
 * reports when another cell becomes the nearest.
 */
#include "engine/ui/recycling.h"

#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// How many cells past each end of the view stay placed, so edges never show a gap.
constexpr int kMarginLines = 1;

}  // namespace

// Distance from the start of one line of cells to the next along the scroll axis, where axis 0 is
// horizontal and 1 vertical.
float RecyclingScroll::Pitch() const { return axis_ == 0 ? CellSize.x + Spacing.x : CellSize.y + Spacing.y; }

void RecyclingScroll::Start() {
    SizeContent();
    Fill(false);
}

void RecyclingScroll::OnRectSizeChanged() {
    SizeContent();
    Fill(false);
}

void RecyclingScroll::SetCount(int count) {
    count_ = std::max(0, count);
    for (int index = first_; index <= last_; ++index) Release(index);
    shown_.clear();
    // An empty range, so that Fill finds no old cells to release.
    first_ = 0;
    last_ = -1;
    SizeContent();
    Fill(true);
}

void RecyclingScroll::SizeContent() {
    RectTransform* content = Content.TryGet();
    if (!content) return;
    const int columns = std::max(1, Columns);
    // Rounds up, so a part-filled last line counts: 7 cells in 3 columns make 3 lines. At a pitch
    // of 110 with spacing 10 the length is 320, as no gap follows the last line.
    const int lines = (count_ + columns - 1) / columns;
    const float pitch = Pitch();
    const float length = lines > 0 ? float(lines) * pitch - (axis_ == 0 ? Spacing.x : Spacing.y) : 0.0f;
    const float across = float(columns) * (axis_ == 0 ? CellSize.y + Spacing.y : CellSize.x + Spacing.x) -
                         (axis_ == 0 ? Spacing.y : Spacing.x);
    if (axis_ == 1) {
        // Anchored to the view's top: the position's y is how far it scrolled down.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({across, length});
    } else {
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({length, across});
    }
}

float RecyclingScroll::Scrolled() const {
    const Vec2 p = ContentPosition();
    // Scrolling on moves the content up (y grows) or left (x falls), hence the sign: a content x
    // of -220 is 220 scrolled.
    return axis_ == 1 ? p.y : -p.x;
}

Vec2 RecyclingScroll::PositionOf(int index) const {
    const int columns = std::max(1, Columns);
    const int line = index / columns;
    const float offset = float(line) * Pitch();
    const Vec2 p = ContentPosition();
    return axis_ == 1 ? Vec2{p.x, offset} : Vec2{-offset, p.y};
}

GameObject* RecyclingScroll::Take(const engine::GameObject& prototype) {
    RectTransform* content = Content.TryGet();
    engine::Transform* parent = content ? &content->Transform() : &Transform();
    auto range = pool_.equal_range(prototype.Name());
    for (auto it = range.first; it != range.second; ++it) {
        engine::GameObject* cell = it->second.TryGet();
        if (!cell || cell->ActiveSelf()) continue;
        pool_.erase(it);
        cell->SetActive(true);
        return cell;
    }
    Ref<engine::GameObject> made = Instantiate(prototype, parent);
    // Release files a cell under its own name and Take searches by the prototype's, so the two
    // must stay equal for the cell to be found again.
    made->SetName(prototype.Name());
    made->SetActive(true);
    return made.TryGet();
}

void RecyclingScroll::Release(int index) {
    auto it = shown_.find(index);
    if (it == shown_.end()) return;
    if (engine::GameObject* cell = it->second.TryGet()) {
        cell->SetActive(false);
        pool_.emplace(cell->Name(), it->second);
    }
    shown_.erase(it);
}

GameObject* RecyclingScroll::ShownCell(int index) const {
    auto it = shown_.find(index);
    return it == shown_.end() ? nullptr : it->second.TryGet();
}

void RecyclingScroll::RefreshShown() { Fill(true); }

void RecyclingScroll::ContentMoved() { Fill(false); }

void RecyclingScroll::Fill(bool refreshAll) {
    const RectTransform* view = ViewRect();
    RectTransform* content = Content.TryGet();
    if (!view || !content || filling_) return;
    // A provider may move the content or change the count: finish this pass first.
    filling_ = true;
    const int columns = std::max(1, Columns);
    const float pitch = Pitch();
    const float viewLength = axis_ == 1 ? view->Size().y : view->Size().x;
    const float scrolled = Scrolled();
    int first = 0, last = -1;
    if (count_ > 0 && pitch > 0) {
        // With a pitch of 110, 250 scrolled and a view of 400, the lines are 2 - 1 = 1 to 5 + 1 =
        // 6; in 3 columns that is indices 3 to 20, cut at the last cell.
        const int firstLine = std::max(0, int(std::floor(scrolled / pitch)) - kMarginLines);
        const int lastLine = int(std::floor((scrolled + viewLength) / pitch)) + kMarginLines;
        first = firstLine * columns;
        last = std::min(count_ - 1, (lastLine + 1) * columns - 1);
    }
    // Releasing comes before the provider runs, so the cells freed here are already in the pool
    // when it calls Take.
    for (int index = first_; index <= last_; ++index)
        if (index < first || index > last || refreshAll) Release(index);
    for (int index = first; index <= last; ++index) {
        if (shown_.count(index)) continue;
        engine::GameObject* cell = provider_ ? provider_(index) : nullptr;
        // A null cell is not recorded, so the next Fill that covers this index asks for it again.
        if (!cell) continue;
        RectTransform* rect = RectOf(*cell);
        // The parent must be right before the setters below, because they place the cell from its
        // parent's rectangle.
        if (cell->Transform().Parent() != &content->Transform())
            cell->Transform().SetParent(&content->Transform(), false);
        if (rect) {
            const int line = index / columns, column = index % columns;
            const Vec2 across{float(column) * (CellSize.x + Spacing.x),
                              float(column) * (CellSize.y + Spacing.y)};
            const Vec2 corner =
                axis_ == 1 ? Vec2{across.x, -float(line) * pitch} : Vec2{float(line) * pitch, -across.y};
            const Vec2 pivot = rect->Pivot();
            rect->SetAnchors({0, 1}, {0, 1});
            rect->SetSizeDelta(CellSize);
            // Converts the cell's top-left corner to its pivot, with y pointing up. A 100 by 100
            // cell with a centred pivot and its corner at (0, -110) goes to (50, -160).
            rect->SetAnchoredPosition(
                {corner.x + pivot.x * CellSize.x, corner.y - (1 - pivot.y) * CellSize.y});
        }
        // Recorded before Placed is called, so ShownCell already finds the cell from there.
        shown_[index] = Ref<engine::GameObject>(cell);
        Placed(index, *cell);
    }
    first_ = first;
    last_ = last;
    filling_ = false;
}

void RecyclingScroll::Fields(FieldVisitor& v) {
    ScrollRect::Fields(v);
    v("CellSize", CellSize)("Spacing", Spacing)("Columns", Columns);
}

// --- SnappingList --------------------------------------------------------------------------

int SnappingList::NearestIndex() const {
    // Gives -1 for an empty list or a pitch that is not positive; otherwise the rounded line, so
    // 170 scrolled at a pitch of 110 gives 1.
    const float pitch = Pitch();
    if (Count() == 0 || pitch <= 0) return -1;
    return Clamp(int(std::lround(Scrolled() / pitch)), 0, Count() - 1);
}

void SnappingList::MoveTo(int index, float seconds) {
    if (Count() == 0) return;
    snapTarget_ = Clamp(index, 0, Count() - 1);
    snapSeconds_ = seconds;
    snapVelocity_ = 0;
    StopMovement();
    if (seconds <= 0) SetContentPosition(PositionOf(snapTarget_));
}

// The top-left corner of a cell in the space of the content's parent, reckoned along x. The index
// is not limited to the count.
Vec2 SnappingList::ItemCorner(int index) const {
    const RectTransform* content = Content.TryGet();
    if (!content) return {};
    const Vec3 local = content->Transform().LocalPosition();
    const Rect r = content->Rect();
    return {local.x + r.x + float(index) * Pitch(), local.y + r.y + r.height};
}

void SnappingList::OnBeginDrag(PointerEventData& data) {
    ClearSnap();
    ScrollRect::OnBeginDrag(data);
}

void SnappingList::OnEndDrag(PointerEventData& data) {
    ScrollRect::OnEndDrag(data);
    int target = NearestIndex();
    // A quick flick moves on by one even when it did not pass the half-way point.
    const float speed = -Velocity().x;
    const float pitch = Pitch();
    const float phase = pitch > 0 ? Scrolled() / pitch - float(target) : 0.0f;
    // The phase test keeps a flick from skipping a cell: at 2.3 pitches the nearest is 2 and a
    // forward flick goes to 3, while at 2.6 the nearest is already 3 and stays. MoveTo clamps the
    // result at the ends.
    if (speed > FlingSpeed && phase > 0) target += 1;
    if (speed < -FlingSpeed && phase < 0) target -= 1;
    MoveTo(target);
    onEndDrag.Invoke(NearestIndex());
}

void SnappingList::LateUpdate() {
    // While a target is set and no drag runs, the base update is skipped so that it does not move
    // the content as well.
    if (snapTarget_ < 0 || Dragging()) {
        ScrollRect::LateUpdate();
        return;
    }
    const float dt = World::Current().Time().unscaledDeltaTime;
    const Vec2 target = PositionOf(snapTarget_);
    Vec2 position = ContentPosition();
    position.x = SmoothDamp(position.x, target.x, snapVelocity_, std::fmax(snapSeconds_ / 3, 1e-3f), dt);
    // Ends the approach within half a pixel. The target is not cleared here, so later frames keep
    // holding the content on it.
    if (std::fabs(position.x - target.x) < 0.5f) position.x = target.x;
    SetContentPosition(position);
}

void SnappingList::OnRectSizeChanged() {
    RecyclingScroll::OnRectSizeChanged();
    if (announced_) return;
    // Views fill their pages from this first call, whatever the index.
    announced_ = true;
    lastNearest_ = NearestIndex();
    onNearestChanged.Invoke(lastNearest_);
}

void SnappingList::ContentMoved() {
    // The cells are filled first, so listeners called below find those around the new position in
    // place.
    RecyclingScroll::ContentMoved();
    const int nearest = NearestIndex();
    if (!announced_ || nearest == lastNearest_) return;
    lastNearest_ = nearest;
    onNearestChanged.Invoke(nearest);
}

}  // namespace engine
