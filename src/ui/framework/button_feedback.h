#pragma once
/// Press feedback and click sounds of buttons, a toggled image, and a layer that passes
/// pointer events through to what lies below it.
#include <initializer_list>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Button;
}

namespace game {

class PlaySound;

/// Scales its object while pressed, and plays the named scale animations that scenes bind to
/// buttons and animation events. Scales are uniform. The press tweens run on unscaled time, so
/// they work while play is paused; the named animations run on scaled time.
class BtnScaleMono final : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler,
                           public engine::PointerExitHandler {
public:
    static constexpr float kPressedScale = 0.9f;
    static constexpr float kPressSeconds = 0.05f;
    static constexpr float kReleaseSeconds = 0.5f;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    /// As a release while pressed.
    void OnPointerExit(engine::PointerEventData& data) override;

    /// 0.8 in 0.05 s, then 1.2 in 0.05 s (it stays at 1.2).
    void PlayScaleAnim();
    /// 1 in 0.1 s.
    void PlayScaleAnimSmall();
    /// 0.8 in 0.05 s, 1.2 in 0.05 s, then 1 in 0.1 s.
    void PlayScaleItemAnim();
    /// 0.8 in 0.05 s, 1.1 in 0.05 s, then 1 in 0.1 s.
    void PlayScaleAnim_Battle();
    void PlayerDeleteScaleAnimStart();
    void PlayerDeleteScaleAnimEnd();
    /// Kills the running tweens without completing them.
    void AnimStop();

    bool IsPointerDown() const { return _isPointerDown; }

protected:
    /// A scaling button carries no seven-event listener: one found here is removed.
    void Awake() override;

private:
    struct Step {
        float scale;
        float seconds;
    };
    void Play(std::initializer_list<Step> steps);
    void PlayStep(std::vector<Step> chain, size_t index);
    void Release();

    engine::Ref<engine::Tween> _tweener;
    engine::Ref<engine::Tween> _tweener2;
    engine::Ref<engine::Tween> _tweener3;
    bool _isPointerDown = false;
};

/// The parts of a chest widget's button, each possibly absent: its click sound, its press
/// feedback and the button itself.
class AnimComponent {
public:
    explicit AnimComponent(engine::GameObject& go);

    engine::Ref<PlaySound> sound;
    engine::Ref<BtnScaleMono> scale;
    engine::Ref<engine::Button> btn;

    /// Enables or disables the sound and the feedback, and sets the button's interactable
    /// flag; absent parts are skipped.
    void SetActive(bool value);
};

/// Plays the click sound; scenes bind `OnPlayClickMusic` to buttons.
class MusicButtonMono final : public engine::Component {
public:
    /// "101_Click" once at volume 1 (nothing when sounds are off or the clip is not loaded).
    void OnPlayClickMusic();
};

/// Flips an image's active flag on each press.
class ToggleItemBase : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler {
public:
    engine::Ref<engine::GameObject> toggleImgObj;

    void OnPointerDown(engine::PointerEventData&) override { OnToggleClickDown(); }
    void OnPointerUp(engine::PointerEventData&) override { OnToggleClickUp(); }
    virtual void OnToggleClickDown();
    /// Nothing in the base.
    virtual void OnToggleClickUp() {}

    void Fields(engine::FieldVisitor& visitor) override;
};

/// Hands its pointer downs, ups and clicks on to every interface object under the pointer
/// (each object's own handlers, without bubbling), besides taking them itself. A click hands
/// on a submit first, then the click.
class UI_Penetrate final : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler,
                           public engine::PointerClickHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    /// The image on this object turns white with alpha `i`.
    void SetImageColor(float i);
};

}  // namespace game
