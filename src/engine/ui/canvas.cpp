/*
 * Lays out the interface's object trees, turns each canvas that draws itself into a draw list, and
 * finds what lies under a point. RebuildNow works in two passes: first layout, from the top
 * canvases down, then for each drawing canvas a signature that is compared with the last one and a
 * repaint when they differ. Layout has to come first, because both signature and painting read the
 * rectangles it leaves behind. Signature, painting and hit tests share WalkCanvas, so they agree
 * on inactive objects, group and mask state, and where a nested canvas takes over.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/platform/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text/text_engine.h"

namespace engine {

namespace {

// Wide enough that intersecting it with a mask leaves the mask's own rectangle: it spans -1e9 to
// 1e9 on both axes.
constexpr Rect kNoClip{-1e9f, -1e9f, 2e9f, 2e9f};

// Each step folds in the hash so far, so order counts as well: two siblings that swap places give
// another signature although the same objects are visited.
uint64_t Mix(uint64_t hash, uint64_t value) {
    // FNV-style mixing: cheap, and any change of a visited value changes the result.
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * 0x100000001B3ull;
}

// Takes the exact bit pattern, so even the smallest change of a float counts; 0 and -0 differ too,
// which costs at most a needless rebuild. The 64-bit result lets callers shift a second float into
// the upper half.
uint64_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// Only an active canvas that overrides sorting splits off. A nested canvas without the override
// belongs to the owner's walk and is painted into the owner's list.
bool IsOwnCanvas(const GameObject& object, const Canvas& owner) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas != &owner && canvas->IsActiveAndEnabled() && canvas->OverrideSorting();
}

// State handed from parent to child by value, so what one branch changes never reaches its
// siblings.
struct Walk {
    float alpha;
    Rect clip;
    bool blocks;
    // The parent's rectangle, for walks that keep it (the signature's).
    Rect parentRect{};
};

// Applies an object's group and mask to what its parent passed down.
Walk Enter(const GameObject& object, Walk walk) {
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // The reset comes before the group's own values are applied, so the group itself still
        // counts. With 0.5 from above and an alpha of 0.8 the result is 0.4, or 0.8 if the group
        // ignores its parents. The clip is not reset: masks above stay in force.
        if (group->IgnoreParentGroups()) {
            walk.alpha = 1;
            walk.blocks = true;
        }
        walk.alpha *= group->Alpha();
        walk.blocks = walk.blocks && group->BlocksRaycasts();
    }
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled())
        walk.clip = IntersectClip(walk.clip, mask->ClipRect());
    return walk;
}

// The object's rectangle as `RectTransform::Rect` finds it, from the parent's that the walk
// carries, without walking up from every object; the walk carries it on to the children.
std::optional<Rect> TrackRect(const GameObject& object, Walk& walk) {
    const RectTransform* rect = RectOf(object);
    if (!rect) {
        // What `ParentRect` gives below an object without a rectangle.
        walk.parentRect = {0, 0, 0, 0};
        return std::nullopt;
    }
    walk.parentRect = rect->RectIn(walk.parentRect);
    return walk.parentRect;
}

// A walk from the canvas's own object, which takes its parent's rectangle.
Walk StartWalk(const GameObject& top) {
    Walk start{1, kNoClip, true};
    // The walk may start below other objects, so the outer rectangle has to be fetched once here;
    // every deeper one is derived from it.
    if (const RectTransform* rect = RectOf(top)) start.parentRect = rect->ParentRect();
    return start;
}

// Visits parents before children and siblings in child order, so later objects are painted over
// earlier ones. `visit` gets the walk by reference after the object's group and mask were applied,
// and what it changes there (TrackRect's rectangle) is what the children inherit. A nested canvas
// with its own sorting is left out with its whole subtree.
template <class Visit>
void WalkCanvas(const Canvas& canvas, const GameObject& object, Walk walk, bool top, Visit& visit) {
    if (!object.ActiveInHierarchy()) return;
    if (!top && IsOwnCanvas(object, canvas)) return;
    walk = Enter(object, walk);
    visit(object, walk);
    const auto& children = object.Transform().Children();
    for (size_t i = 0; i < children.size(); ++i)
        WalkCanvas(canvas, children[i]->GameObject(), walk, false, visit);
}

// Works from the parent down: the object's rectangle must be settled before any child is placed in
// it. The graphics' BeforeLayout and the fitter run ahead of Place, so that what they change on
// the object is already there when its rectangle is worked out.
void LayoutNode(RectTransform& rect, const Rect& parentRect) {
    GameObject& object = rect.GameObject();
    for (const auto& component : object.Components())
        if (auto* graphic = ComponentAs<Graphic>(component.get()); graphic && graphic->Enabled())
            graphic->BeforeLayout();
    if (ContentSizeFitter* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled())
        fitter->Fit();
    const Rect own = rect.Place(parentRect);
    // The group arranges the children before the loop below descends into them, so each child is
    // laid out with what the group gave it.
    if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->Enabled())
        group->Arrange(rect, own);
    rect.NotifySizeIfChanged(parentRect);
    // The size callbacks may have changed this object's own size.
    const Rect settled = rect.RectIn(parentRect);
    const auto& children = object.Transform().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->GameObject();
        if (!child.ActiveInHierarchy()) continue;
        // A child without a rectangle ends layout on its branch, even if objects further down have
        // one.
        if (RectTransform* childRect = RectOf(child)) LayoutNode(*childRect, settled);
    }
}

}  // namespace

// --- Canvas --------------------------------------------------------------------------------

Canvas* Canvas::ParentCanvas() const {
    // Starts at the parent, so a canvas never finds itself.
    for (engine::Transform* t = Transform().Parent(); t; t = t->Parent())
        if (Canvas* canvas = t->GameObject().GetComponent<Canvas>(); canvas && canvas->Enabled())
            return canvas;
    return nullptr;
}

bool Canvas::DrawsItself() const { return overrideSorting_ || !ParentCanvas(); }

// A canvas that draws inside another reports the order of the one it draws into: with its own
// order 5, no override and a top canvas of order 2, the answer is 2.
int Canvas::DrawSortOrder() const {
    if (DrawsItself()) return sortOrder_;
    const Canvas* parent = ParentCanvas();
    return parent ? parent->DrawSortOrder() : sortOrder_;
}

void Canvas::OnEnable() { World::Current().Get<UiSystem>().Add(*this); }

void Canvas::OnDisable() {
    UiSystem& system = World::Current().Get<UiSystem>();
    system.Remove(*this);
    // The registry entry must go now: RebuildNow only looks at canvases in the system's list,
    // which this one has just left.
    if (registered_) World::Current().Get<DrawRegistry>().Remove(*this);
    registered_ = false;
}

// Hashes what painting depends on, using the same walk as BuildIfChanged. An input that Paint
// reads but that is missing here, or not covered by a graphic's version, would leave a stale
// picture on the screen.
uint64_t Canvas::Signature() const {
    uint64_t hash = 0xCBF29CE484222325ull;
    // Labels draw their glyphs anew at another raster scale.
    hash = Mix(hash, Bits(TextEngine::Current().RasterScale()));
    hash = Mix(hash, TextEngine::Current().FontVariantVersion());
    auto visit = [&hash](const engine::GameObject& object, Walk& walk) {
        hash = Mix(hash, uint64_t(object.InstanceId()));
        hash = Mix(hash, object.Transform().Version());
        hash = Mix(hash, Bits(walk.alpha));
        // Two 32-bit floats share one word, x in the lower half and y in the upper.
        hash = Mix(hash, Bits(walk.clip.x) ^ (Bits(walk.clip.y) << 32));
        hash = Mix(hash, Bits(walk.clip.width) ^ (Bits(walk.clip.height) << 32));
        if (const std::optional<Rect> r = TrackRect(object, walk)) {
            hash = Mix(hash, Bits(r->x) ^ (Bits(r->y) << 32));
            hash = Mix(hash, Bits(r->width) ^ (Bits(r->height) << 32));
        }
        for (const auto& component : object.Components())
            if (const auto* graphic = ComponentAs<const Graphic>(component.get()))
                hash = Mix(hash, graphic->IsActiveAndEnabled() ? graphic->Version() : 0);
    };
    WalkCanvas(*this, GameObject(), StartWalk(GameObject()), true, visit);
    return hash;
}

bool Canvas::BuildIfChanged() {
    const uint64_t signature = Signature();
    // The count is tested too because builtSignature_ means nothing before the first build.
    if (buildCount_ > 0 && signature == builtSignature_) return false;
    // Stored from before painting, so a version that moves during Paint shows up as a change at
    // the next check.
    builtSignature_ = signature;
    ++buildCount_;
    list_.Clear();
    auto visit = [this](const engine::GameObject& object, Walk& walk) {
        const std::optional<Rect> rect = TrackRect(object, walk);
        // Skips this object only. The walk goes on to its children, where a group that ignores its
        // parents can make things visible again; that is also why the rectangle is tracked before
        // this test.
        if (!rect || walk.alpha <= 0) return;
        const Mat4& toCanvas = object.Transform().LocalToWorld();
        for (const auto& component : object.Components()) {
            const auto* graphic = ComponentAs<const Graphic>(component.get());
            if (!graphic || !graphic->IsActiveAndEnabled()) continue;
            UiPaint paint{list_, toCanvas, walk.alpha, walk.clip};
            graphic->Paint(paint, *rect);
        }
    };
    WalkCanvas(*this, GameObject(), StartWalk(GameObject()), true, visit);
    return true;
}

void Canvas::Fields(FieldVisitor& v) { v("SortOrder", sortOrder_)("OverrideSorting", overrideSorting_); }

// --- CanvasGroup, RectMask -----------------------------------------------------------------

void CanvasGroup::Fields(FieldVisitor& v) {
    v("Alpha", alpha_)("Interactable", interactable_)("BlocksRaycasts", blocksRaycasts_)("IgnoreParentGroups",
                                                                                         ignoreParentGroups_);
}

Rect RectMask::ClipRect() const {
    const RectTransform* rect = RectOf(GameObject());
    // Without a rectangle the mask clips nothing, rather than hiding everything below it.
    return rect ? rect->WorldRect() : kNoClip;
}

// Climbs from the object itself to the root, multiplying alphas and combining flags. Unlike a
// canvas walk, which starts afresh at its own canvas, it continues through canvases above.
GroupState GroupStateOf(const GameObject& object) {
    GroupState state;
    for (const Transform* t = &object.Transform(); t; t = t->Parent()) {
        const CanvasGroup* group = t->GameObject().GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        state.alpha *= group->Alpha();
        state.interactable = state.interactable && group->Interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
        // Tested after the group's own values were applied. With alphas 0.5 on the object, 0.8 on
        // a parent that ignores its parents and 0.1 above that, the result is 0.4.
        if (group->IgnoreParentGroups()) break;
    }
    return state;
}

// --- UiSystem ------------------------------------------------------------------------------

UiSystem::UiSystem() {
    // Pointer routing comes with the first canvas.
    World::Current().Get<EventSystem>();
    World::Current().AddToPhase(StepPhase::Layout, Delegate<void()>::Bind<&UiSystem::Layout>(*this));
}

UiSystem& UiSystem::Current() { return World::Current().Get<UiSystem>(); }

// Adding a canvas twice has no effect. The list keeps the order of enabling, which settles ties in
// DrawOrder.
void UiSystem::Add(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiSystem::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiSystem::Layout() { RebuildNow(); }

void UiSystem::RebuildNow() {
    // By index, and on a copy: size callbacks may open or close canvases.
    const std::vector<Canvas*> canvases = canvases_;
    const Rect screen{0, 0, float(kScreenWidth), float(kScreenHeight)};
    for (Canvas* canvas : canvases) {
        // Nested canvases are laid out as part of the tree above them. A canvas opened by a
        // callback is not in the copy and waits for the next rebuild.
        if (!canvas->IsAlive() || !canvas->IsActiveAndEnabled() || canvas->ParentCanvas()) continue;
        RectTransform& rect = canvas->GameObject().GetOrAddComponent<RectTransform>();
        if (!canvas->Transform().Parent()) {
            // A top canvas covers the screen, whatever was authored.
            rect.SetAnchors({0, 0}, {1, 1});
            rect.SetSizeDelta({0, 0});
            rect.SetAnchoredPosition({0, 0});
            LayoutNode(rect, screen);
        } else {
            // A canvas without a canvas above it but under some other object keeps its authored
            // rectangle.
            LayoutNode(rect, rect.ParentRect());
        }
    }
    // A second pass, since a size callback in one canvas may alter another that was already laid
    // out; building starts once all layout is done.
    DrawRegistry& registry = World::Current().Get<DrawRegistry>();
    for (Canvas* canvas : canvases) {
        if (!canvas->IsAlive() || !canvas->IsActiveAndEnabled()) continue;
        const bool draws = canvas->DrawsItself();
        // `registered_` remembers the last state, so the registry is told only when a canvas
        // starts or stops drawing itself, as when its sorting override is switched.
        if (draws && !canvas->registered_) registry.Add(*canvas);
        if (!draws && canvas->registered_) registry.Remove(*canvas);
        canvas->registered_ = draws;
        if (draws) canvas->BuildIfChanged();
    }
}

void UiSystem::DrawOrder(std::vector<Canvas*>& out) const {
    out.clear();
    for (Canvas* canvas : canvases_)
        if (canvas->IsAlive() && canvas->IsActiveAndEnabled() && canvas->DrawsItself()) out.push_back(canvas);
    // The sort must be stable: canvases of equal order keep their order of enabling, and hit tests
    // rely on the same sequence as drawing.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->DrawSortOrder() < b->DrawSortOrder();
    });
}

void UiSystem::RaycastAll(Vec2 point, std::vector<UiHit>& hits) const { Hits(point, false, hits); }

GameObject* UiSystem::WheelTarget(Vec2 point) const {
    std::vector<UiHit> hits;
    Hits(point, true, hits);
    return hits.empty() ? nullptr : hits.front().object;
}

// Fills `hits` topmost first. If canvas A (order 0) paints a1 then a2, and B (order 5) paints b1,
// the result is b1, a2, a1. Entries for scroll views carry a null graphic, so callers that ask for
// them should go by `object`.
void UiSystem::Hits(Vec2 point, bool scrollViews, std::vector<UiHit>& hits) const {
    hits.clear();
    std::vector<Canvas*> order;
    DrawOrder(order);
    std::vector<UiHit> canvasHits;
    // Last drawn is on top: walk canvases from the top, and each one's hits in reverse.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Canvas& canvas = **it;
        canvasHits.clear();
        auto visit = [&](const GameObject& object, const Walk& walk) {
            // Children are still visited: they inherit the clip and fail it too, but a group below
            // that ignores its parents may take hits again.
            if (!walk.blocks || !walk.clip.Contains(point)) return;
            // Ahead of the object's own graphics, which are drawn over it once the list reverses.
            if (const ScrollRect* scroll = scrollViews ? object.GetComponent<ScrollRect>() : nullptr;
                scroll && scroll->TakesWheel() && scroll->ViewContains(point))
                canvasHits.push_back({nullptr, &scroll->GameObject(), canvas.DrawSortOrder()});
            for (const auto& component : object.Components()) {
                auto* graphic = ComponentAs<Graphic>(component.get());
                if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
                if (graphic->Raycast(point))
                    canvasHits.push_back({graphic, &graphic->GameObject(), canvas.DrawSortOrder()});
            }
        };
        // The parent rectangle stays empty here because this visit never reads it.
        WalkCanvas(canvas, canvas.GameObject(), Walk{1, kNoClip, true}, true, visit);
        hits.insert(hits.end(), canvasHits.rbegin(), canvasHits.rend());
    }
}

}  // namespace engine
