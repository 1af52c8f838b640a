#pragma once
/// The tutorial's running overlay: a tips box, and a hand that glides from the hero to where
/// the player should go (1.5 s of game time), fades over half a second and starts again. It
/// can also point a second, bouncing hand at a button that it lifts above the fight.
#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "fight/mode/fight_panels.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

class WndGuide : public BaseMono, public FightGuide {
public:
    static constexpr int kTitleText = 2083;
    static constexpr float kGlideSeconds = 1.5f;
    static constexpr float kFadeSeconds = 0.5f;
    /// The bouncing hand stands this share of the screen height below the button.
    static constexpr float kBelowButton = 0.14957266f;
    static constexpr float kBounceHeight = 100.0f;
    static constexpr float kBounceSeconds = 0.5f;

    WndGuide() { isALLWnd = false; }

    /// An empty text hides the box. A shown box first plays its label's closing animation,
    /// then shows the new text; a hidden box shows it at once.
    void SetTips(const std::string& tips) override;
    /// Shows the hand and starts its glide from the hero to the screen point of `Pos3d`.
    void GotoPos(engine::Vec3 Pos3d) override;
    void ActiveHand(bool active) override;
    /// Lifts a copy of `button` above the fight with the bouncing hand under it; a tap on the
    /// copy stops the bounce, hides the hand, runs `clickAction` once and removes the copy. A
    /// non-zero `languageId` also sets the tips.
    void ShowBtn(int languageId, engine::Transform* button, engine::Delegate<void()> clickAction);
    void ActiveBtnHand(bool active);

    bool TipsShown() const;
    std::string_view Tips() const;
    bool Gliding() const { return _destination != engine::Vec2{}; }
    engine::Vec2 HandPos() const;
    float HandAlpha() const;

    engine::Ref<engine::Label> TitleTxt, TipsTxt;
    engine::Ref<engine::UiImage> Hand;
    engine::Ref<engine::GameObject> HadnBtnRoot;
    engine::Ref<engine::Transform> BtnHand;

protected:
    void Start() override;
    void Update() override;
    void BindNode(std::string_view name, engine::GameObject& object) override;

private:
    engine::GameObject* TipsBox() const;
    void ShowTips(const std::string& tips);
    void OnBtnTap();
    void SetHand(engine::Vec2 screen, float alpha);
    /// Tells the tips box what it must not hide: where the hand leads, and the open exit door.
    void MarkTold();

    engine::Vec2 _startPos{};
    engine::Vec2 _destination{};
    /// The world point that the hand leads to, while it glides.
    engine::Vec3 _destinationWorld{};
    float _curTime = 0;
    float _time = 0;
    engine::Ref<engine::GameObject> guideButton;
    engine::Delegate<void()> _btnAction;
};

}  // namespace game
