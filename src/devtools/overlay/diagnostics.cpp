/*
 * Watches the frame rate and the log from components in a running scene. The two frame counters
 * gather in Update and publish a figure once per interval, one through the DevGui pass and one in
 * a static field. The log panel receives lines from any thread in a locked inbox, moves them to
 * its own list in Update and redraws its rows only after a change. The remaining types bind view
 * nodes or compute guide segments once.
 */
#include "devtools/overlay/diagnostics.h"

#include <fmt/format.h>

#include "devtools/overlay/dev_gui.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/render/dev_widgets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"

namespace game::dev {
// --- ShowFPS ------------------------------------------------------------------------------

void ShowFPS::Awake() { instance = engine::Ref<ShowFPS>(this); }

// The countdown starts at zero as declared, so without this the first frame would already end an
// interval.
void ShowFPS::Start() { timeLeft = updateInterval; }

void ShowFPS::Update() {
    const engine::Time& time = engine::World::Current().Time();
    // The frame's own length, so that a paused game reads as standing still rather than as
    // a division by nothing.
    const float frame = time.unscaledDeltaTime;
    if (frame <= 0) return;
    timeLeft -= frame;
    // At time scale 1 a frame of 0.02 s adds 50; at time scale 0.5 the same frame adds 25.
    accum += time.timeScale / frame;
    ++frames;
    if (timeLeft <= 0) {
        // This is the mean of the per-frame rates, not frames over time: frames of 0.01 s and 0.03
        // s give (100 + 33.33) / 2 = 66.67, although two frames in 0.04 s would be 50.
        fps = fmt::format("{:.2f}", accum / float(frames));
        frames = 0;
        accum = 0;
        timeLeft = updateInterval;
    }
}

void ShowFPS::OnEnable() { DevGui::Current().Join(engine::Delegate<void()>::Bind<&ShowFPS::OnGUI>(*this)); }

// Leave finds the entry by comparing delegates, so binding the same method to the same object
// again is enough and no handle is kept.
void ShowFPS::OnDisable() {
    if (engine::World::Exists())
        DevGui::Current().Leave(engine::Delegate<void()>::Bind<&ShowFPS::OnGUI>(*this));
}

void ShowFPS::OnGUI() {
    if (!isShow) return;
    // Where an automatic layout starts, below the screen's top bar of buttons.
    const std::string text = Text();
    engine::dev_widgets::BeginPanel("ShowFPS", {12, 240, 400, 50}, 40);
    engine::dev_widgets::TextAt(text, {12, 240});
    engine::dev_widgets::EndPanel();
}

// --- DebugScreen --------------------------------------------------------------------------

void DebugScreen::UpdateTick() {
    ++mFrameCount;
    // The wall clock in ticks of 100 ns, as milliseconds.
    const int64_t now = TickToMilliSec(engine::World::Current().Clock().UtcMicros() * 10);
    if (mLastFrameTime < 0) mLastFrameTime = now;
    const int64_t elapsed = now - mLastFrameTime;
    if (elapsed >= 1000) {
        // Dividing by the time that really passed allows for a late frame: 76 frames in 1250 ms
        // are 60.8 a second, which the cast cuts to 60.
        mLastFps = int(double(mFrameCount) / (double(elapsed) / 1000.0));
        mFrameCount = 0;
        mLastFrameTime = now;
    }
}

engine::Color DebugScreen::FpsColor(int fps) {
    // Both bounds are exclusive: 51 is green, 50 down to 41 yellow, 40 and below red.
    if (fps > 50) return {0, 1, 0, 1};
    if (fps > 40) return {1, 1, 0, 1};
    return {1, 0, 0, 1};
}

void DebugScreen::DrawFps() {
    engine::dev_widgets::BeginPanel("DebugScreen", {50, 32, 80, 40}, 13);
    engine::dev_widgets::TextAt("fps: " + std::to_string(mLastFps), {50, 32}, FpsColor(mLastFps));
    engine::dev_widgets::EndPanel();
}

// --- LogUI --------------------------------------------------------------------------------

void LogUI::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first Keep that returns true, and the names after it are then not
    // tried.
    Keep(name, object, "btnClose", btnClose) || Keep(name, object, "btnClear", btnClear) ||
        Keep(name, object, "goLogParent", goLogParent) || Keep(name, object, "txtLog", txtLog);
}

void LogUI::Awake() {
    GameObject().DontDestroyOnLoad();
    // The sink holds a share of the inbox and not this object, so a message from another thread
    // that arrives while the panel is being destroyed still has a live place to go.
    std::shared_ptr<Inbox> inbox = inbox_;
    sink_ = engine::log::AddSink([inbox](engine::log::Level level, std::string_view message) {
        // The level's number picks the mark, so this order has to match the order of
        // engine::log::Level, and a further level needs a further mark.
        static constexpr std::string_view kMarks[] = {"D", "I", "W", "E"};
        std::lock_guard lock(inbox->mutex);
        inbox->lines.push_back(fmt::format("{} {}", kMarks[int(level)], message));
    });
}

void LogUI::Start() {
    constexpr std::pair<std::string_view, int> kTexts[] = {
        {"Panel/Title", 25930}, {"Panel/btnClear", 25931}, {"Panel/btnClose", 25929}};
    for (const auto& [path, id] : kTexts)
        if (engine::Transform* node = Transform().Find(path))
            CommonFunction::SetText(node->GameObject().GetComponentInChildren<engine::Label>(true), id);
    // Closing only deactivates the object. The sink stays registered until OnDestroy, so lines
    // logged while the panel is hidden still reach the inbox.
    CommonFunction::SetButtonClick(
        btnClose.TryGet(), CommonFunction::VoidDelegate::Owned(
                               *this, [this](engine::GameObject*) { GameObject().SetActive(false); }));
    CommonFunction::SetButtonClick(btnClear.TryGet(), CommonFunction::VoidDelegate::Owned(
                                                          *this, [this](engine::GameObject*) { Clear(); }));
    if (txtLog) {
        // Lines read from their start, as a log does.
        txtLog->SetAlignment(engine::TextAnchor::MiddleLeft);
        // This label is the template that Show clones for its rows, so it is not shown itself.
        txtLog->GameObject().SetActive(false);
    }
}

void LogUI::OnDestroy() {
    // A number of -1 means that no sink is held, as when Awake never ran.
    if (sink_ >= 0) engine::log::RemoveSink(sink_);
    sink_ = -1;
}

void LogUI::Clear() {
    lines_.clear();
    dirty_ = true;
}

void LogUI::Update() {
    {
        // Only the hand-over runs under the lock, so a thread that logs never waits for the
        // trimming or the redraw.
        std::lock_guard lock(inbox_->mutex);
        for (std::string& line : inbox_->lines) lines_.push_back(std::move(line));
        if (!inbox_->lines.empty()) dirty_ = true;
        inbox_->lines.clear();
    }
    while (lines_.size() > kLines) lines_.pop_front();
    if (dirty_) Show();
}

void LogUI::Show() {
    // The flag is dropped even when the panel lacks its nodes, so an impossible redraw is not
    // tried again until the next change.
    dirty_ = false;
    engine::GameObject* parent = goLogParent.TryGet();
    engine::Label* line = txtLog.TryGet();
    if (!parent || !line) return;
    // Row i shows line i. A row is cloned only when none exists at that index, and since Update
    // trims the list before calling this, no more than kLines rows are made. Spare rows are hidden
    // and reused: going from 14 lines to 3 hides rows 3 to 13.
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i == shown_.size())
            shown_.emplace_back(&CommonFunction::detail::CloneCell(line->GameObject(), parent->Transform()));
        if (engine::GameObject* made = shown_[i].TryGet()) {
            made->SetActive(true);
            if (auto* label = made->GetComponent<engine::Label>()) label->SetText(lines_[i]);
        }
    }
    for (size_t i = lines_.size(); i < shown_.size(); ++i) CommonFunction::SetObjActive(shown_[i], false);
}

// --- WndFpsMono ---------------------------------------------------------------------------

void WndFpsMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "Txt_FpsValue", Txt_FpsValue) || Keep(name, object, "Txt_PingValue", Txt_PingValue) ||
        Keep(name, object, "Txt_FpsUnit", Txt_FpsUnit) || Keep(name, object, "Txt_PingUnit", Txt_PingUnit);
}

void WndFpsMono::Fields(engine::FieldVisitor& v) {
    BaseMono::Fields(v);
    v("Col_FpsBelow30", Col_FpsBelow30)("Col_FpsBetween3045", Col_FpsBetween3045)(
        "Col_FpsBetween4560", Col_FpsBetween4560)("Col_PingBelow100", Col_PingBelow100)(
        "Col_PingBetween100200", Col_PingBetween100200)("Col_PingUp200", Col_PingUp200);
}

// --- DrawGiz ------------------------------------------------------------------------------

void DrawGiz::Init(engine::GameObject& fx) {
    // The segments are taken from the effect's pose at this call and do not follow it afterwards.
    // For an unrotated, unscaled effect at the origin, the right one runs from (2, 0, 8) to (2, 0,
    // 0) and the left one mirrors it at x = -2.
    const engine::Transform& at = fx.Transform();
    right = {at.TransformPoint({2, 0, 8}), at.Position() + at.Right() * 2.0f};
    left = {at.TransformPoint({-2, 0, 8}), at.Position() - at.Right() * 2.0f};
}

}  // namespace game::dev
