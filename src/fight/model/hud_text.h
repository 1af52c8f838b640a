#pragma once
/// The one-shot animation of a floating text or pop-up (a hit's number, the hero's hurt flash,
/// a notice, the revive countdown's tick): `Show` plays its position, scale and transparency
/// curves once on game time, then hides or destroys the object as `Destroy` says, or leaves it.
///
/// Each curve weighs 0..1 between a start and an end over the animation's 0..1; what plays is
/// set per object in its template. Unset, it plays a quick swell and settle of the scale.
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/events/callback.h"

namespace engine {
class Graphic;
class Label;
class RectTransform;
}  // namespace engine

namespace game {

enum class DestroyType : int { None = 0, Hide = 1, Destroy = 2 };

class HudText : public engine::Component {
public:
    HudText();

    /// Restarts the animation; `callBack`, when given, runs once at its end.
    void Show(Callback<> callBack = {});
    /// Sets the start and end positions, then `Show`.
    void StartPosAnim(engine::Vec2 startPos, engine::Vec2 endPos, Callback<> callback = {});
    bool Playing() const { return playing; }

    bool PlayTextAnim = false;
    bool PlayAlphaAnim = false;
    bool PlayScaleAnim = true;
    bool PlayPosAnim = false;
    /// Positions are local to the interface rectangle (else world positions).
    bool IsUIAnimation = true;
    DestroyType Destroy = DestroyType::None;
    /// Seconds of the animation, and of the wait before it.
    float AnimTime = 0.2f;
    float DelayTime = 0.0f;
    engine::AnimationCurve AlphaAnim;
    engine::AnimationCurve PosXAnim;
    engine::AnimationCurve PosYAnim;
    engine::AnimationCurve ScaleAnim;
    engine::Vec2 StartPosXY{};
    engine::Vec2 EndPosXY{};
    float StartAlpha = 1.0f;
    float EndAlpha = 1.0f;
    /// Fade every graphic below the object instead of its own.
    bool FadeOverride = false;
    float StartScale = 1.2f;
    float EndScale = 1.0f;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetPosition(engine::Vec2 xy);
    static void SetAlpha(engine::Graphic* graphic, float alpha);
    void FadeGraphics(float alpha);

    float curTime = 0.0f;
    bool playing = false;
    Callback<> _finishCall;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Graphic> _graphic;
    std::vector<engine::Ref<engine::Graphic>> _graphics;
};

}  // namespace game
