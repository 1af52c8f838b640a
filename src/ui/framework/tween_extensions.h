#pragma once
/// Authored open and close animations of interface panels and of 3D objects.
///
/// A part record (`PanelTweenParts`) holds four parts, each with start and end values and an
/// entry (open) and an exit (close) curve of progress: position, rotation and scale of the
/// local transform, and a fade of interface graphics or, on 3D objects, of renderer materials.
/// A runner (`PanelTweenRun`) plays one record on one object: an animation flips the record's
/// open/close state as it starts, moves progress from 0 past 1 over `animationDuration`, raises
/// the record's end events (at 90 % of the way, or at the end when the record is atomic) and
/// reaches its final end one frame after it completes.
///
/// `PanelTweenPlus` plays its record on any object and can loop (open, close, open, ...) and
/// scroll textures; `ActivateOnEnable` opens a panel whenever it is enabled and closes it with a
/// one-shot completion callback.
#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/events/callback.h"

namespace game {

enum class ObjectState { OPEN = 0, CLOSE = 1 };
enum class EndState { DEACTIVATE = 0, DESTROY = 1, NOTHING = 2 };
/// When the record's intro events (of an open) and exit events (of a close) run: as the
/// animation starts, as it ends, or never.
enum class CallCallback { START = 0, END = 1, NOTHING = 15 };
enum class AnimationStates { AWAKE = 0, READY = 1, START = 2, ENDED = 3, FINALENDED = 4 };
enum class PlayMode { ONCE = 0, LOOP = 1 };

/// A moved, turned or scaled part.
struct TweenVectorPart {
    bool enabled = false;
    engine::Vec3 start;
    engine::Vec3 end;
    engine::AnimationCurve entry = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve exit = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

struct TweenFadePart {
    bool enabled = false;
    float startFade = 0;
    float endFade = 1;
    engine::AnimationCurve entry = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve exit = engine::AnimationCurve::Linear(0, 0, 1, 1);
    /// Marked children (`PanelTweenMarker`) fade too.
    bool fadeOverride = false;
};

/// The part record of an open/close animation, with its flags, events and scheduled steps.
class PanelTweenParts {
public:
    virtual ~PanelTweenParts() = default;

    TweenVectorPart position;
    TweenVectorPart rotation;
    TweenVectorPart scale;
    TweenFadePart fade;

    bool UnscaledTimeAnimation = false;
    bool SaveState = false;
    bool AtomicAnimation = false;
    ObjectState objectState = ObjectState::CLOSE;
    EndState endState = EndState::DEACTIVATE;
    CallCallback callCallback = CallCallback::NOTHING;
    Callback<> IntroEvents;
    Callback<> ExitEvents;
    /// Seconds.
    float animationDuration = 1;
    /// Told that the target is to be deactivated or destroyed at the final end of a close.
    Callback<EndState> targetEnd;

    bool AnyPartEnabled() const {
        return position.enabled || rotation.enabled || scale.enabled || fade.enabled;
    }

    /// Flips OPEN and CLOSE and schedules the start events that `callCallback` asks for.
    void StartAnimation();
    /// Schedules the end-of-animation events.
    void EndStep();
    /// Runs the one-shot callback, announces the target's end after a close, and flips the
    /// state once more when `SaveState`.
    void FinalEndStep();
    /// Runs the scheduled events (a frame after they were scheduled).
    void FrameCheck();

private:
    void Schedule(bool atStart);
    std::vector<Callback<>> scheduled_;
    std::vector<Callback<>> due_;
};

/// The single process-wide one-shot callback of the final-end step: the latest
/// `ActivateOnEnable::CloseAnimation` wins, and the next record to reach its final end runs it.
void SetFinalEndCallback(Callback<> callback);

/// Plays a part record on an object.
class PanelTweenRun {
public:
    explicit PanelTweenRun(PanelTweenParts& parts) : parts_(&parts) {}
    virtual ~PanelTweenRun() = default;

    /// Progress 0 to 1 and beyond; 2 while idle.
    float counterTween = 2;
    AnimationStates animationState = AnimationStates::AWAKE;
    const engine::AnimationCurve* currentAnimationCurvePos = nullptr;
    const engine::AnimationCurve* currentAnimationCurveRot = nullptr;
    const engine::AnimationCurve* currentAnimationCurveScale = nullptr;
    engine::Vec3 currentStartPos, currentEndPos, currentStartRot, currentEndRot, currentStartScale,
        currentEndScale;
    float startAlphaValue = 0;
    float endAlphaValue = 1;

    virtual void PlayOpenAnimations();
    virtual void PlayCloseAnimations();
    /// From the per-frame update: sets the object to the current progress.
    void FrameStep(engine::GameObject& object);
    /// After all updates of the frame: moves progress and runs the end steps.
    void LateStep(engine::GameObject& object);
    /// Sets the enabled parts of the object to progress t.
    void SetProgress(engine::GameObject& object, float t);

protected:
    virtual void Play(bool open);
    virtual float FadeCurveAt(float t) const;
    /// After the final end (a looping record starts the opposite animation here).
    virtual void OnFinalEnd() {}
    PanelTweenParts* parts_;
};

/// The package's reference marker: a child carrying it keeps its alpha in a parent's fade
/// unless the fade overrides it.
class PanelTweenMarker final : public engine::Component {};

/// One texture to scroll.
struct UVAnimData {
    bool Enable = true;
    engine::Ref<engine::Component> Component;
    /// Texture offset per second.
    engine::Vec2 Speed;
};

struct UVAnimPart {
    bool uvAnimEnabled = false;
    std::vector<UVAnimData> Data;
};

/// The part record with a play mode and a texture-scroll part.
class PanelTweenPartsPlus : public PanelTweenParts {
public:
    PlayMode playMode = PlayMode::ONCE;
    UVAnimPart UVPropetiesAnim;

    PlayMode GetPlayMode() const { return playMode; }
    void SetPlayMode(PlayMode mode) { playMode = mode; }
    bool IsUVAnimEnabled() const { return UVPropetiesAnim.uvAnimEnabled; }
    void SetUVAnimEnabled(bool enabled) { UVPropetiesAnim.uvAnimEnabled = enabled; }
};

class PanelTweenRunPlus final : public PanelTweenRun {
public:
    explicit PanelTweenRunPlus(PanelTweenPartsPlus& parts) : PanelTweenRun(parts), plus_(&parts) {}

    const engine::AnimationCurve* currentAnimationCurveAlpha = nullptr;

protected:
    void Play(bool open) override;
    float FadeCurveAt(float t) const override;
    void OnFinalEnd() override;

private:
    PanelTweenPartsPlus* plus_;
};

/// Opens and closes any object with its part record.
class PanelTweenPlus final : public engine::Component {
public:
    PanelTweenPlus();

    bool autoStart = false;
    engine::Ref<engine::GameObject> target;
    PanelTweenPartsPlus animationParts;
    std::unique_ptr<PanelTweenRunPlus> currentAnimationGoing;
    /// This component's own interface rectangle's object, or none.
    engine::Ref<engine::GameObject> rectTransform;

    /// Activates the target and plays the close animation when the record says open, else the
    /// open animation.
    void OpenCloseObjectAnimation();
    void OpenObjectAnimation();
    void CloseObjectAnimation();
    bool IsObjectOpened() const { return animationParts.objectState == ObjectState::OPEN; }
    /// Sets the state without playing anything.
    void ChangeSetState(bool opened);
    void SetUnscaledTimeAnimation(bool unscaled) { animationParts.UnscaledTimeAnimation = unscaled; }
    /// A duration of 0 or less becomes 0.01 s.
    void SetAnimatioDuration(float duration);
    float GetAnimationDuration() const { return animationParts.animationDuration; }
    void SetAnimationPosition(engine::Vec2 start, engine::Vec2 end, const engine::AnimationCurve& entry,
                              const engine::AnimationCurve& exit);
    /// The x and y of start and end, with z = 0.
    void SetAnimationScale(engine::Vec3 start, engine::Vec3 end, const engine::AnimationCurve& entry,
                           const engine::AnimationCurve& exit);
    void SetAnimationRotation(engine::Vec3 start, engine::Vec3 end, const engine::AnimationCurve& entry,
                              const engine::AnimationCurve& exit);
    void SetFade(bool OverrideFade = false);
    void SetFadeStartEndValues(float start, float end);
    /// Takes the record and builds a new runner for it.
    void SetAnimationProperties(const PanelTweenPartsPlus& parts);

    /// The animated object: the own interface rectangle when there is one, else the target.
    engine::GameObject* Animated() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

/// Plays a panel's open animation each time its object is enabled.
class ActivateOnEnable final : public engine::Component {
public:
    engine::Ref<PanelTweenPlus> openTween;

    /// Plays the close animation; `callback` runs once, when the next animation of any part
    /// record reaches its final end (replacing a callback not yet run).
    void CloseAnimation(Callback<> callback);

    void Fields(engine::FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
};

}  // namespace game
