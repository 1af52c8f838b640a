/*
 * Shows modal hints over the fight and runs a three-step tour of the element panel. The forms that
 * take a button share one path: OpenOn sets the description and replaces the copy, PlaceHand puts
 * the hand at it, then the caller shows the panel and stores the action. A tap on the copy returns
 * through OnGuideClick, which hides the panel and runs that action. The tour reuses the hand and
 * description but keeps its own step counter and copies. Both share guideButton, which LateUpdate
 * reads to keep the hand beside a copy that moves.
 */
#include "ui/fight/guide/guide_panel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/text/ref_language_list.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/model/screen_anchor.h"
#include "foundation/timers/timer_system.h"
#include "ui/fight/guide/guide_button.h"
#include "ui/fight/guide/wnd_guide.h"
#include "ui/fight/hud/wnd_game_console_mono.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/text_components.h"

namespace game {

namespace {

constexpr float kDescriptionFadeSeconds = 0.15f;
constexpr float kHandNodSeconds = 0.45f;
constexpr std::string_view kElementGlow = "Effect/UI/Element_Water_glow";
constexpr std::string_view kCloseGlow = "Effect/UI/Button_Close_glow";

// Id 0 means no text and gives an empty string without a look-up.
std::string Text(int id) { return id != 0 ? RefLanguageList::Instance().GetNewLanguage(id) : std::string(); }

void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

// Null while the mode manager or the fight's root is absent, so callers test the result first.
UIFightBase* FightRoot() {
    GameModeManager* manager = GameModeManager::Instance();
    return manager && manager->uiFightBase ? manager->uiFightBase.TryGet() : nullptr;
}

float ScreenH() { return static_cast<float>(engine::kScreenHeight); }
float ScreenW() { return static_cast<float>(engine::kScreenWidth); }

}  // namespace

// --- Guide panel -----------------------------------------------------------------------------

void GuidePanel::BindNode(std::string_view name, engine::GameObject& object) {
    if (name == "totalText") totalText = object.GetComponent<engine::Label>();
    if (name == "desText") desText = object.GetComponent<engine::Label>();
    if (name == "buttonText") buttonText = object.GetComponent<engine::Label>();
    if (name == "handRoot") {
        handRoot = &object.Transform();
        // Saved because LiftHandToCopy overwrites the live pivot; without a rect the default
        // middle pivot stays.
        if (const auto* rect = object.GetComponent<engine::RectTransform>()) _handPivot = rect->Pivot();
    }
    // Both start on the layout's button. Later guideButton may name a copy, and comparing the two
    // tells whether it may be destroyed.
    if (name == "guideButton") guideButton = _ownButton = &object;
}

engine::Delegate<void()> GuidePanel::ClickMethod(std::string_view method) {
    if (method == "OnGuideClick") return engine::Delegate<void()>::Bind<&GuidePanel::OnGuideClick>(*this);
    return BaseMono::ClickMethod(method);
}

bool GuidePanel::IsOpen() const { return GameObject().ActiveSelf(); }

void GuidePanel::Start() {
    if (!_shownOnce) FirstShow();
}

void GuidePanel::FirstShow() {
    _shownOnce = true;
    GameObject().GetOrAddComponent<UITextCollecter>().RefreshFont();
    if (totalText) totalText->SetText(Text(totalDesNum));
    // When Start comes after an Open that gave its own text, the flag keeps DesNum from replacing
    // that text.
    if (!ignoreDefaultDesID) SetDescription(DesNum);
    if (buttonText) buttonText->SetText(Text(buttonNum));
}

void GuidePanel::SetDescription(int languageId) {
    if (desText) desText->SetText(Text(languageId));
}

void GuidePanel::OnGuideClick() {
    GameObject().SetActive(false);
    // The member is emptied before the call because the action may open this panel again and store
    // a new one, which clearing afterwards would wipe.
    engine::Delegate<void()> action = std::move(clickAction);
    clickAction = {};
    if (action) action();
}

// Places no hand, and LateUpdate leaves the hand alone while guideButton is the layout's own.
// Opening again before a tap replaces the earlier action without running it.
void GuidePanel::Open(engine::Delegate<void()> ac) {
    ignoreDefaultDesID = false;
    SetDescription(DesNum);
    guideButton = _ownButton;
    GameObject().SetActive(true);
    clickAction = std::move(ac);
}

// Leaves the hand, the panel's visibility and clickAction to the caller. A null button gives a
// null copy, so no glow is added and PlaceHand returns at once.
void GuidePanel::OpenOn(engine::Transform* button, int desLanguageID, bool givenText, std::string_view glow,
                        engine::Vec3 glowScale, bool glowExcluded) {
    ignoreDefaultDesID = givenText;
    SetDescription(desLanguageID);
    // OnGuideClick only hides the panel, so the last copy lives until here. The layout's own
    // button must survive for Open(ac).
    if (guideButton && guideButton != _ownButton) engine::Destroy(*guideButton);
    guideButton = guide::CopyButton(button, Transform(),
                                    engine::Delegate<void()>::Bind<&GuidePanel::OnGuideClick>(*this));
    if (guideButton && !glow.empty())
        guide::AttachGlow(glow, guideButton->Transform(), glowScale, glowExcluded);
    // The hand points from above the copy: it is drawn after it.
    if (handRoot) handRoot->SetAsLastSibling();
}

void GuidePanel::PlaceHand(engine::Vec2 offset) {
    if (!handRoot || !guideButton) return;
    // A bob starts from where its object stands, so the old nod has to end before the hand is
    // placed anew.
    guide::StopBob(*handRoot);
    const engine::Vec3 at = guideButton->Transform().Position();
    _handOffset = offset;
    _handAt = at;
    // The height passed is the one used for placing below, so the reach is measured from where the
    // pivot will stand.
    LiftHandToCopy(offset, at.y + offset.y);
    PlaceOnScreen(*handRoot, {at.x + offset.x, at.y + offset.y});
    // The hand nods at the button on real time: the fight is usually frozen under a hint.
    guide::Bob(*handRoot, kHandNodPixels, kHandNodSeconds, false);
}

void GuidePanel::LiftHandToCopy(engine::Vec2 offset, float placeY) {
    auto* hand = handRoot->GameObject().GetComponent<engine::RectTransform>();
    if (!hand) return;
    // Starts from the layout's pivot, not the current one, so repeated placements do not add up.
    engine::Vec2 pivot = _handPivot;
    const auto* copy = guideButton->GetComponent<engine::RectTransform>();
    const float handHeight = hand->WorldRect().height;
    // Only a hand straight below the copy is lifted. A sideways or zero offset, as in Step3 or
    // OpenForTalent, gets the layout's pivot back.
    if (copy && offset.x == 0.0f && offset.y < 0.0f && handHeight > 0.0f) {
        // How far the fingertip must stand above the place the hand is put at.
        const float reach = copy->WorldRect().y - placeY;
        // With a hand 200 high and a layout pivot of 0.5, a reach of 300 gives 1 - 1.5 = -0.5,
        // which puts the top edge 300 above the place. A reach of 50 gives 0.75, and the minimum
        // keeps 0.5, so the hand is never lowered.
        if (reach > 0.0f) pivot.y = std::min(_handPivot.y, 1.0f - reach / handHeight);
    }
    hand->SetPivot(pivot);
}

void GuidePanel::LateUpdate() {
    if (!handRoot || !guideButton || guideButton == _ownButton) return;
    // Less than a pixel is no move: the nod would restart every frame.
    constexpr float kMovedPixels = 0.5f;
    // Compares the copy, not the hand, with its place at the last placement, so the nod does not
    // count as a move. Slow drift adds up: from 100, a copy at 100.4 is ignored and at 100.8 is
    // followed.
    const engine::Vec3 at = guideButton->Transform().Position();
    if (std::fabs(at.x - _handAt.x) < kMovedPixels && std::fabs(at.y - _handAt.y) < kMovedPixels) return;
    PlaceHand(_handOffset);
}

void GuidePanel::Open(engine::Transform* button, engine::Delegate<void()> ac) {
    OpenOn(button, DesNum, false, kOfferGlow, engine::Vec3::One(), false);
    // The distance scales with the screen: a height of 2000 puts the hand about 299 below the
    // copy.
    PlaceHand({0, -kBelowOffer * ScreenH()});
    GameObject().SetActive(true);
    clickAction = std::move(ac);
}

void GuidePanel::Open(int desLanguageID, engine::Transform* button, engine::Delegate<void()> ac) {
    Open(engine::Vec3{1.2f, 1.0f, 1.0f}, desLanguageID, button, std::move(ac));
}

void GuidePanel::Open(engine::Vec3 lightScale, int desLanguageID, engine::Transform* button,
                      engine::Delegate<void()> ac) {
    OpenLit(kButtonGlow, lightScale, desLanguageID, button, std::move(ac));
}

void GuidePanel::Open(std::string_view lightName, engine::Vec3 lightScale, int desLanguageID,
                      engine::Transform* button, engine::Delegate<void()> ac) {
    // The joined path is a temporary that dies when this statement ends, so nothing further down
    // may keep the view.
    OpenLit(std::string(guide::kGlowFolder) + std::string(lightName), lightScale, desLanguageID, button,
            std::move(ac));
}

void GuidePanel::OpenLit(std::string_view glowPath, engine::Vec3 lightScale, int desLanguageID,
                         engine::Transform* button, engine::Delegate<void()> ac) {
    OpenOn(button, desLanguageID, true, glowPath, lightScale, true);
    PlaceHand({0, -kBelowButton});
    GameObject().SetActive(true);
    clickAction = std::move(ac);
}

void GuidePanel::OpenForTalent(engine::Transform* button, engine::Delegate<void()> ac) {
    // The description stays as it is.
    const std::string kept = desText ? desText->Text() : std::string();
    // Id 0 blanks the description, which is why the text was saved and is put back next. The flag
    // is passed through unchanged, so a later FirstShow decides as before.
    OpenOn(button, 0, ignoreDefaultDesID, {}, engine::Vec3::One(), false);
    if (desText) desText->SetText(kept);
    if (guideButton) {
        std::vector<engine::Label*> labels;
        guideButton->GetComponentsInChildren<engine::Label>(labels, true);
        for (engine::Label* label : labels)
            if (label->GameObject().Name() == "Text_Num") label->SetText("0");
    }
    PlaceHand({0, 0});
    GameObject().SetActive(true);
    clickAction = std::move(ac);
}

// --- Element relationship guide --------------------------------------------------------------

void GuidePanel_FightElement::BindNode(std::string_view name, engine::GameObject& object) {
    // The base binds the layout's button, which ClearCopies falls back to.
    GuidePanel::BindNode(name, object);
    if (name == "fullScreenBtn") fullScreenBtn = &object;
    if (name == "fullScreenTxt") fullScreenTxt = object.GetComponent<engine::Label>();
}

engine::Delegate<void()> GuidePanel_FightElement::ClickMethod(std::string_view method) {
    if (method == "OnFullScreenTap")
        return engine::Delegate<void()>::Bind<&GuidePanel_FightElement::OnFullScreenTap>(*this);
    return GuidePanel::ClickMethod(method);
}

void GuidePanel_FightElement::SetFullScreenTaps(bool taps) {
    // This flag alone decides whether a tap counts; the text merely follows it.
    _fullScreenTaps = taps;
    if (fullScreenTxt) SetShown(&fullScreenTxt->GameObject(), taps);
}

void GuidePanel_FightElement::ClearCopies() {
    if (_copy) engine::Destroy(*_copy);
    if (_backCopy) engine::Destroy(*_backCopy);
    _copy = {};
    _backCopy = {};
    // Keeps LateUpdate off the destroyed copies until a step names a new one.
    guideButton = _ownButton;
}

void GuidePanel_FightElement::ChangeDescription(int languageId) {
    if (!desText) return;
    engine::Ref<GuidePanel_FightElement> self = this;
    engine::Label& label = *desText;
    // Only the closing half is animated; the new text then appears at full alpha at once. Unscaled
    // time lets the fade run while the fight's clock is stopped.
    engine::tween::To<float>([&label] { return label.Color().a; },
                             [&label](float a) {
                                 engine::Color c = label.Color();
                                 c.a = a;
                                 label.SetColor(c);
                             },
                             0.0f, kDescriptionFadeSeconds)
        .SetTarget(label)
        .SetUnscaled()
        .OnComplete([self, languageId] {
            // The panel or its label may be gone when the fade ends, so both are checked again.
            if (!self || !self->desText) return;
            engine::Label& shown = *self->desText;
            shown.SetText(Text(languageId));
            engine::Color c = shown.Color();
            c.a = 1.0f;
            shown.SetColor(c);
        });
}

void GuidePanel_FightElement::OpenFirst(engine::Transform* button) {
    _step = 1;
    // Remembered because OnFullScreenTap destroys the real object as well as leaving its copy
    // behind.
    _target = button ? &button->GameObject() : nullptr;
    SetFullScreenTaps(false);
    if (UIFightBase* root = FightRoot(); root && root->WndGuide)
        root->WndGuide->GameObject().SetActive(false);
    ClearCopies();
    // The empty action makes the copy inert: the full-screen tap is what leaves step 1.
    _copy = guide::CopyButton(button, Transform(), {});
    if (_copy) _copy->Transform().SetLocalScale({2, 2, 2});
    guideButton = _copy;
    PlaceHand({kHandAcross * ScreenW(), 50});
    GameObject().SetActive(true);
    engine::Ref<GuidePanel_FightElement> self = this;
    // For the first 1000 ms taps are ignored, so one made as the panel appears does not skip the
    // step. The reference covers a panel destroyed before the timer fires.
    TimerSystem::Inst().AddTimer(static_cast<int>(kTapDelayMs), Callback<>::From([self] {
                                     if (self) self->SetFullScreenTaps(true);
                                 }),
                                 false);
}

void GuidePanel_FightElement::OnFullScreenTap() {
    // The flag covers the opening delay; the step test stops a later tap from starting Step2
    // again.
    if (!_fullScreenTaps || _step != 1) return;
    SetFullScreenTaps(false);
    if (_target) engine::Destroy(*_target);
    _target = {};
    Step2();
}

void GuidePanel_FightElement::Step2() {
    _step = 2;
    ClearCopies();
    engine::Transform* badge = nullptr;
    if (UIFightBase* root = FightRoot(); root && root->consoleMono && root->consoleMono->LevelElementIcon)
        badge = &root->consoleMono->LevelElementIcon->Transform();
    _copy = guide::CopyButton(badge, Transform(),
                              engine::Delegate<void()>::Bind<&GuidePanel_FightElement::OnBadgeTap>(*this));
    if (_copy) guide::AttachGlow(kElementGlow, _copy->Transform(), engine::Vec3::One(), false);
    guideButton = _copy;
    // Undoes the quarter turn that Step3 leaves on the hand, for a tour that is run again.
    if (handRoot) handRoot->SetLocalRotation(engine::Quat::Identity());
    PlaceHand({0, -kHandBelowBadge * ScreenH()});
    if (handRoot) handRoot->SetAsLastSibling();
    ChangeDescription(kStep2Text);
}

void GuidePanel_FightElement::OnBadgeTap() {
    // The panel is shown before Step3 copies its backdrop and close button.
    if (UIFightBase* root = FightRoot(); root && root->elementRelationshipPanel)
        root->elementRelationshipPanel->SetActive(true);
    Step3();
}

void GuidePanel_FightElement::Step3() {
    _step = 3;
    ClearCopies();
    UIFightBase* root = FightRoot();
    engine::Transform* panel =
        root && root->elementRelationshipPanel ? &root->elementRelationshipPanel->Transform() : nullptr;
    if (engine::Transform* back = panel ? panel->Find("Image_Bg") : nullptr) {
        _backCopy = guide::CopyButton(back, Transform(), {});
        // Siblings draw in order, so the low index keeps the backdrop beneath the hand, which is
        // moved to the end below.
        if (_backCopy) _backCopy->Transform().SetSiblingIndex(2);
    }
    engine::Transform* close = root && root->elementRelationshipPanel_closeBtn
                                   ? &root->elementRelationshipPanel_closeBtn->Transform()
                                   : nullptr;
    _copy = guide::CopyButton(close, Transform(),
                              engine::Delegate<void()>::Bind<&GuidePanel_FightElement::OnCloseTap>(*this));
    if (_copy) guide::AttachGlow(kCloseGlow, _copy->Transform(), engine::Vec3::One(), false);
    guideButton = _copy;
    // The hand stands left of the close button, so a clockwise quarter turn makes its top edge,
    // the fingertip, point right at it.
    if (handRoot) handRoot->SetLocalEulerAngles({0, 0, -90});
    PlaceHand({kHandBesideClose * ScreenW(), 0});
    if (handRoot) handRoot->SetAsLastSibling();
    ChangeDescription(kStep3Text);
}

// Ends the tour and gives the fight back: normal time scale, the guide window and the player's
// buttons. Step 0 also makes OnFullScreenTap ignore taps.
void GuidePanel_FightElement::OnCloseTap() {
    _step = 0;
    ClearCopies();
    GameObject().SetActive(false);
    engine::World::Current().SetTimeScale(1.0f);
    UIFightBase* root = FightRoot();
    if (root && root->elementRelationshipPanel) root->elementRelationshipPanel->SetActive(false);
    if (root && root->WndGuide) root->WndGuide->GameObject().SetActive(true);
    if (PlayerButtonEventReg* buttons = PlayerButtonEventReg::instance()) buttons->SetActive(true);
}

// Asking is counting: four calls return false, the fifth and later ones true until ClearCanShow.
// Call it once per chance.
bool GuidePanel_FightElement::CanShow() { return ++showCount > 4; }

}  // namespace game
