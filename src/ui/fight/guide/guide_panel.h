#pragma once
/// A modal hint of the fight: a title, a description and a highlighted copy of one real button
/// (or a button of its own layout). Tapping the copy closes the hint and runs the caller's
/// action once.
///
///     ui.GuideGeneralPanel->Open(&best->Transform(), engine::Delegate<void()>::From([&] { ... }));
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class GuidePanel : public BaseMono {
public:
    static constexpr int kDefaultTitle = 2083;
    /// The hand stands this share of the screen height below a highlighted offer.
    static constexpr float kBelowOffer = 0.14957266f;
    /// ... and this far below a highlighted button.
    static constexpr float kBelowButton = 350.0f;
    /// The hand nods this far up and back at its copy.
    static constexpr float kHandNodPixels = 36.0f;
    static constexpr std::string_view kOfferGlow = "Effect/UI/UIPassiveItem1_glow";
    static constexpr std::string_view kButtonGlow = "Effect/UI/BtnUse_glow";

    GuidePanel() { isALLWnd = false; }

    /// The layout's own button takes the tap; the description is `DesNum`.
    void Open(engine::Delegate<void()> ac);
    /// Highlights an offer: description `DesNum`, glow `kOfferGlow`.
    void Open(engine::Transform* button, engine::Delegate<void()> ac);
    void Open(int desLanguageID, engine::Transform* button, engine::Delegate<void()> ac);
    /// The glow `kButtonGlow` at `lightScale`, left out of any layout.
    void Open(engine::Vec3 lightScale, int desLanguageID, engine::Transform* button,
              engine::Delegate<void()> ac);
    /// The glow "Effect/UI/" + `lightName` at `lightScale`, left out of any layout.
    void Open(std::string_view lightName, engine::Vec3 lightScale, int desLanguageID,
              engine::Transform* button, engine::Delegate<void()> ac);
    /// No glow; every "Text_Num" label of the copy reads "0"; the hand stands on the copy.
    void OpenForTalent(engine::Transform* button, engine::Delegate<void()> ac);

    bool IsOpen() const;
    /// The highlighted copy (or the layout's button), for tests and the lab.
    engine::GameObject* GuideButton() const { return guideButton.TryGet(); }

    int DesNum = 0;
    int buttonNum = 0;
    int totalDesNum = kDefaultTitle;
    bool ignoreDefaultDesID = false;
    engine::Ref<engine::Label> totalText, desText, buttonText;
    engine::Ref<engine::Transform> handRoot;
    engine::Ref<engine::GameObject> guideButton;

protected:
    /// The first showing sets the texts that the panel keeps.
    void Start() override;
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

    /// The tap on the highlighted button: hide, then run the action once.
    void OnGuideClick();
    void SetDescription(int languageId);
    /// Steps 1-2 and 4-5 of every button form: description, copy, glow, binding, show.
    /// `glow` is the glow's resource path, none when empty.
    void OpenOn(engine::Transform* button, int desLanguageID, bool givenText, std::string_view glow,
                engine::Vec3 glowScale, bool glowExcluded);
    /// The button forms with a glow at a resource path, left out of any layout.
    void OpenLit(std::string_view glowPath, engine::Vec3 lightScale, int desLanguageID,
                 engine::Transform* button, engine::Delegate<void()> ac);
    /// Puts the hand (when there is one) at the copy moved by `offset`, and keeps it there
    /// while the copy moves with its button (a panel that lays out or slides in as it opens).
    void PlaceHand(engine::Vec2 offset);
    /// Below the copy, the hand is lifted on its pivot until its fingertip (its top edge) meets
    /// the copy's lower edge: the offsets above put the hand's pivot well below the copy.
    void LiftHandToCopy(engine::Vec2 offset, float placeY);
    void FirstShow();
    void LateUpdate() override;

    engine::Delegate<void()> clickAction;
    /// The layout's own button, which `Open(ac)` taps.
    engine::Ref<engine::GameObject> _ownButton;
    bool _shownOnce = false;

private:
    /// Where the hand rests below the copy, and the copy's place it was put at.
    engine::Vec2 _handOffset{};
    engine::Vec3 _handAt{};
    /// The hand's pivot as its layout gives it, kept for the placements that use it as it is.
    engine::Vec2 _handPivot{0.5f, 0.5f};
};

/// A three-step guide to the element relationship panel: the level's element badge, then the
/// panel with its close button. No flow of the game opens it.
class GuidePanel_FightElement : public GuidePanel {
public:
    static constexpr int kStep2Text = 2311;
    static constexpr int kStep3Text = 2312;
    static constexpr float kTapDelayMs = 1000;
    static constexpr float kHandAcross = -0.2777778f;
    static constexpr float kHandBelowBadge = 0.12820514f;
    static constexpr float kHandBesideClose = -0.32407406f;

    void OpenFirst(engine::Transform* button);
    void Step2();
    void Step3();
    /// Counts a chance to show; true once more than four were counted.
    bool CanShow();
    void ClearCanShow() { showCount = 0; }

    int Step() const { return _step; }

    engine::Ref<engine::GameObject> fullScreenBtn;
    engine::Ref<engine::Label> fullScreenTxt;
    int showCount = 0;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    void OnFullScreenTap();
    void OnBadgeTap();
    void OnCloseTap();
    void SetFullScreenTaps(bool taps);
    /// After the description's closing fade, the description reads `languageId`.
    void ChangeDescription(int languageId);
    void ClearCopies();

    engine::Ref<engine::GameObject> _target;
    engine::Ref<engine::GameObject> _copy;
    engine::Ref<engine::GameObject> _backCopy;
    bool _fullScreenTaps = false;
    int _step = 0;
};

}  // namespace game
