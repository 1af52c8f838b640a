/*
 * Implements small components that share no state with one another. Two of them wait in routines:
 * one rebuilds the layout at each frame's end, the other polls for the hero before it calls Init.
 * The scroll bar splits its work: input handlers only set the target and the move flag, and Update
 * does the gliding. The rest act once per call, writing anchors, sorting orders or the active
 * flag.
 */
#include "ui/framework/components/panel_components.h"

#include <cmath>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/fx/particle_effect.h"
#include "engine/fx/world_sprite.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "foundation/events/mgr_broad_cast.h"

namespace game {
namespace {

constexpr float kStopTolerance = 0.0001f;
// Below this height over width the screen counts as a tablet's.
constexpr float kPadAspect = 1.7f;

}  // namespace

// --- RebuildLayout ---------------------------------------------------------------------------

void RebuildLayout::Fields(engine::FieldVisitor& v) { v("rectTransform", rectTransform); }

void RebuildLayout::OnEnable() {
    if (!rectTransform)
        rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    // Rebuilds now because the routine first does so only at the end of a frame.
    engine::UiSystem::Current().RebuildNow();
    StartRoutine(KeepBuilt());
}

engine::Routine RebuildLayout::KeepBuilt() {
    while (true) {
        co_await engine::WaitEndOfFrame{};
        // Once the rectangle is gone or has no width the routine ends for good; only another
        // OnEnable starts a new one.
        if (!rectTransform || rectTransform->Rect().width <= 0) co_return;
        engine::UiSystem::Current().RebuildNow();
    }
}

// --- SliderControl ---------------------------------------------------------------------------

void SliderControl::Fields(engine::FieldVisitor& v) {
    v("m_Scrollbar", m_Scrollbar)("m_ScrollRect", m_ScrollRect)("mTargetValue", mTargetValue);
    v("curScrollBarValue", curScrollBarValue);
}

void SliderControl::OnButtonClick(int value) {
    // Buttons count from 1 and stops from 0, so value 2 picks kStops[1], 0.3333. For other values
    // the move flag below is still set, and the bar glides to the old target.
    if (value >= 1 && value <= 4)
        mTargetValue = kStops[value - 1];
    else
        engine::log::Debug("!!!!!");
    mNeedMove = true;
}

void SliderControl::OnMoveUp() {
    // Exact float comparison works because clicks and steps copy the target from kStops. The loop
    // starts at 1, so a target of 0 has nothing before it and stays.
    for (int i = 1; i < 4; ++i)
        if (mTargetValue == kStops[i]) {
            mTargetValue = kStops[i - 1];
            return;
        }
}

void SliderControl::OnMoveDown() {
    for (int i = 0; i < 3; ++i)
        if (mTargetValue == kStops[i]) {
            mTargetValue = kStops[i + 1];
            // Without this return the next pass would match the target just set, and one call
            // would run on to the last stop.
            return;
        }
}

void SliderControl::OnPointerDown() { mNeedMove = false; }

void SliderControl::OnPointerUp() {
    // The payload is a float inside the any, so a receiver has to cast it to exactly that type.
    const std::any target = mTargetValue;
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshButton, std::span<const std::any>(&target, 1));
    mNeedMove = true;
    // Drops the velocity left from an interrupted glide, so the new one starts from rest.
    mMoveSpeed = 0;
    curScrollBarValue = mTargetValue;
}

void SliderControl::Update() {
    if (!mNeedMove || !m_Scrollbar) return;
    const float value = m_Scrollbar->Value();
    // Smoothing closes the gap in ever smaller steps, so within 0.0001 the bar is set to the exact
    // stop and the glide ends.
    if (std::fabs(value - mTargetValue) < kStopTolerance) {
        m_Scrollbar->SetValue(mTargetValue);
        mNeedMove = false;
        return;
    }
    const float dt = engine::World::Current().Time().deltaTime;
    m_Scrollbar->SetValue(engine::SmoothDamp(value, mTargetValue, mMoveSpeed, SMOOTH_TIME, dt));
}

// --- SetCanvasBounds -------------------------------------------------------------------------

void SetCanvasBounds::Fields(engine::FieldVisitor& v) { v("panel", panel)("OnlyTopAnchor", OnlyTopAnchor); }

void SetCanvasBounds::OnRectSizeChanged() {
    if (!panel) panel = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    const engine::Rect area = engine::World::Current().Get<engine::Screen>().SafeArea();
    if (area.x == lastSafeArea.x && area.y == lastSafeArea.y && area.width == lastSafeArea.width &&
        area.height == lastSafeArea.height)
        return;
    ApplySafeArea(area);
}

void SetCanvasBounds::ApplySafeArea(const engine::Rect& area) {
    // Returns before lastSafeArea is recorded, so the next size change tries again.
    if (!panel) return;
    const engine::Vec2 screen = engine::World::Current().Get<engine::Screen>().Size();
    // With no offset and no size delta the rectangle spans exactly its anchors, which are
    // fractions of the screen. On a screen 2400 high, a safe area with y 100 and height 2300 gives
    // 100/2400, about 0.042, and 2400/2400, which is 1.
    panel->SetAnchoredPosition({0, 0});
    panel->SetSizeDelta({0, 0});
    if (!OnlyTopAnchor) panel->SetAnchorMin({area.x / screen.x, area.y / screen.y});
    panel->SetAnchorMax({(area.x + area.width) / screen.x, (area.y + area.height) / screen.y});
    lastSafeArea = area;
}

// --- CustomDepth -----------------------------------------------------------------------------

void CustomDepth::Fields(engine::FieldVisitor& v) {
    v("order", order)("isUIPanel", isUIPanel)("panelHasButtom", panelHasButtom);
}

// Start calls this once; after a later change of the order, or for children added since, it has to
// be called again.
void CustomDepth::OnRefresh() {
    if (isUIPanel) {
        engine::Canvas& canvas = GameObject().GetOrAddComponent<engine::Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortOrder(order);
        return;
    }
    std::vector<engine::ParticleEffect*> effects;
    GameObject().GetComponentsInChildren<engine::ParticleEffect>(effects, true);
    for (engine::ParticleEffect* effect : effects) effect->sortOrder = order;
    std::vector<engine::WorldSprite*> sprites;
    GameObject().GetComponentsInChildren<engine::WorldSprite>(sprites, true);
    for (engine::WorldSprite* sprite : sprites) sprite->sortOrder = order;
}

// --- UIAdapt ---------------------------------------------------------------------------------

namespace UIAdapt {
float GetOffsetHeight() { return engine::World::Current().Get<engine::Screen>().SafeArea().y; }

bool isPad() {
    const engine::Vec2 screen = engine::World::Current().Get<engine::Screen>().Size();
    // A screen of 1080 by 1920 gives 1.78 and is no tablet; 1536 by 2048 gives 1.33 and is one. A
    // screen wider than high is below 1 and counts as well.
    return screen.y / screen.x < kPadAspect;
}
}  // namespace UIAdapt

// --- Panel_Close -----------------------------------------------------------------------------

void Panel_Close::moveCompleted() {
    // Emptied before the call, so a callback that sets PanelClose anew keeps its new value, and a
    // repeated call only hides the panel.
    Callback<> close = std::move(PanelClose);
    PanelClose = {};
    if (close) close();
    GameObject().SetActive(false);
}

// --- ShowUI ----------------------------------------------------------------------------------

void ShowUI::Open() {
    // Runs while the object is still in its former state; Close keeps the same order, so
    // closeAction runs before the hiding.
    if (openAction) openAction();
    GameObject().SetActive(true);
}

void ShowUI::Close() {
    if (closeAction) closeAction();
    GameObject().SetActive(false);
}

void ShowUI::Start() { StartRoutine(WaitForHero()); }

engine::Routine ShowUI::WaitForHero() {
    while (true) {
        // Fetched anew on each pass, since the link may be connected later. If the hero already
        // exists, Init runs without waiting a frame.
        HeroPresence* hero = ComponentLinks::Current().hero.Get();
        if (hero && hero->HeroExists()) break;
        co_await engine::WaitFrame{};
    }
    Init();
}

}  // namespace game
