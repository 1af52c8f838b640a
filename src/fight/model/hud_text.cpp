/*
 * Runs a one-shot animation by blending start and end values through curves each frame. `Show`
 * resets the clock and applies the opening look, `Update` waits out the delay and then writes
 * scale, position and alpha, and the last step runs the callback before hiding or destroying the
 * object. `Awake` must have cached the components first, since fades and interface positions go
 * through them.
 */
#include "fight/model/hud_text.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

// Start and end closer than this count as one place: nothing moves.
constexpr float kSamePlaceSquared = 1e-10f;

}  // namespace

// Straight curves from 0 to 1 make every blend linear until a template supplies its own.
HudText::HudText()
    : AlphaAnim(engine::AnimationCurve::Linear(0, 0, 1, 1)),
      PosXAnim(engine::AnimationCurve::Linear(0, 0, 1, 1)),
      PosYAnim(engine::AnimationCurve::Linear(0, 0, 1, 1)),
      ScaleAnim(engine::AnimationCurve::Linear(0, 0, 1, 1)) {}

void HudText::Fields(engine::FieldVisitor& v) {
    v("PlayTextAnim", PlayTextAnim)("PlayAlphaAnim", PlayAlphaAnim)("PlayScaleAnim", PlayScaleAnim)(
        "PlayPosAnim", PlayPosAnim)("IsUIAnimation", IsUIAnimation)("Destroy", Destroy)("AnimTime", AnimTime)(
        "DelayTime", DelayTime)("AlphaAnim", AlphaAnim)("PosXAnim", PosXAnim)("PosYAnim", PosYAnim)(
        "ScaleAnim", ScaleAnim)("StartPosXY", StartPosXY)("EndPosXY", EndPosXY)("StartAlpha", StartAlpha)(
        "EndAlpha", EndAlpha)("FadeOverride", FadeOverride)("StartScale", StartScale)("EndScale", EndScale);
}

void HudText::Awake() {
    _rect = GameObject().GetComponent<engine::RectTransform>();
    _text = GameObject().GetComponent<engine::Label>();
    _graphic = GameObject().GetComponent<engine::Graphic>();
    // The graphics are gathered once, inactive ones included. Children added later are not faded,
    // and switching `FadeOverride` on after this point finds an empty list.
    if (!FadeOverride) return;
    std::vector<engine::Graphic*> below;
    GameObject().GetComponentsInChildren<engine::Graphic>(below, true);
    for (engine::Graphic* graphic : below) _graphics.emplace_back(graphic);
}

void HudText::StartPosAnim(engine::Vec2 startPos, engine::Vec2 endPos, Callback<> callback) {
    StartPosXY = startPos;
    EndPosXY = endPos;
    Show(std::move(callback));
}

void HudText::Show(Callback<> callBack) {
    // Restarting replaces a callback that is still waiting; the earlier one is then never called.
    _finishCall = std::move(callBack);
    playing = true;
    curTime = 0.0f;
    // The object rests at `EndScale` during the delay, and `StartScale` first shows when the curve
    // begins. Position and alpha, in contrast, hold their start values while waiting.
    if (PlayScaleAnim) Transform().SetLocalScale(engine::Vec3::One() * EndScale);
    if (PlayPosAnim) SetPosition(StartPosXY);
    if (PlayAlphaAnim) FadeGraphics(StartAlpha);
}

void HudText::SetPosition(engine::Vec2 xy) {
    const engine::Vec3 at{xy.x, xy.y, 0.0f};
    if (IsUIAnimation) {
        if (_rect) {
            _rect->SetAnchoredPosition(xy);
        } else {
            // Without an interface rectangle the position is still local, but is set on the plain
            // transform with z at 0.
            Transform().SetLocalPosition(at);
        }
    } else {
        Transform().SetPosition(at);
    }
}

void HudText::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    engine::Color color = graphic->Color();
    color.a = alpha;
    graphic->SetColor(color);
}

void HudText::FadeGraphics(float alpha) {
    if (!FadeOverride) {
        SetAlpha(_graphic.TryGet(), alpha);
        return;
    }
    for (const engine::Ref<engine::Graphic>& graphic : _graphics) SetAlpha(graphic.TryGet(), alpha);
}

void HudText::Update() {
    if (!playing) return;
    curTime += engine::World::Current().Time().deltaTime;
    if (curTime < DelayTime) return;
    // Progress counts from the end of the delay: with a delay of 0.1 and a length of 0.2, a clock
    // of 0.2 gives 0.5. A length of zero finishes in one step and avoids the division. The last
    // frame may overshoot 1.
    const float t = AnimTime > 0.0f ? (curTime - DelayTime) / AnimTime : 1.0f;
    // Equal start and end alphas leave the transparency alone, so colours set elsewhere are not
    // overwritten each frame.
    const bool fades = StartAlpha != EndAlpha;
    const float alpha = engine::Lerp(StartAlpha, EndAlpha, AlphaAnim.Evaluate(t));
    if (PlayTextAnim && fades) SetAlpha(_text.TryGet(), alpha);
    if (PlayAlphaAnim && fades) FadeGraphics(alpha);
    if (PlayScaleAnim) {
        // Unclamped blending lets a curve swing past its ends: from 1.2 to 1.0, a weight of 0.5
        // gives 1.1 and 1.5 gives 0.9. The last step uses `EndScale` itself, so the final size
        // does not depend on the curve's end value.
        const float scale =
            t >= 1.0f ? EndScale : engine::LerpUnclamped(StartScale, EndScale, ScaleAnim.Evaluate(t));
        Transform().SetLocalScale(engine::Vec3::One() * scale);
    }
    const engine::Vec2 gap = EndPosXY - StartPosXY;
    if (PlayPosAnim && gap.x * gap.x + gap.y * gap.y >= kSamePlaceSquared) {
        SetPosition(
            t >= 1.0f ? EndPosXY
                      : engine::Vec2{engine::LerpUnclamped(StartPosXY.x, EndPosXY.x, PosXAnim.Evaluate(t)),
                                     engine::LerpUnclamped(StartPosXY.y, EndPosXY.y, PosYAnim.Evaluate(t))});
    }
    if (t < 1.0f) return;
    // The state is cleared and the callback moved out before it runs, so a callback that calls
    // `Show` again keeps its new animation and its new callback.
    playing = false;
    Callback<> finish = std::move(_finishCall);
    _finishCall = {};
    if (finish) finish();
    if (Destroy == DestroyType::Destroy) {
        engine::Destroy(GameObject());
    } else if (Destroy == DestroyType::Hide) {
        GameObject().SetActive(false);
    }
}

}  // namespace game
