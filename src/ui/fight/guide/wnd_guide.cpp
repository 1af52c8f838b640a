/*
 * Drives the fight's guide window: a tips box, a hand that glides from the hero to a spot, and a
 * copied button with its own hand. SetTips decides whether a text appears at once or through a
 * fade, and ShowTips then writes it and places the box. GotoPos fixes the glide's two ends and
 * restarts the clock that Update advances. ShowBtn stores an action that OnBtnTap runs once. The
 * glide's destination also feeds MarkTold, which tells the box what to keep clear of.
 */
#include "ui/fight/guide/wnd_guide.h"

#include <algorithm>

#include "config/text/ref_language_list.h"
#include "engine/platform/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/door.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/model/screen_anchor.h"
#include "ui/fight/guide/guide_button.h"
#include "ui/fight/hud/stand_clear_of_hero.h"

namespace game {

namespace {

/// The tips label fades out and in again over this long when its text changes.
constexpr float kTipsFadeSeconds = 0.15f;
/// The heights over their feet, in units, that the tips box keeps clear: the glowing ring that
/// the hand leads to, drawn up the screen from its spot as high as this seen from the fight's
/// camera, and the exit door's arch.
constexpr float kMarkerHeight = 2.0f;
constexpr float kGateHeight = 3.0f;

void SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color color = graphic.Color();
    color.a = alpha;
    graphic.SetColor(color);
}

/// The screen point of a world point, when the main camera can see the world.
bool ToScreen(engine::Vec3 world, engine::Vec2& screen) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Vec3 at = camera->WorldToScreenPoint(world);
    screen = {at.x, at.y};
    return true;
}

}  // namespace

void WndGuide::BindNode(std::string_view name, engine::GameObject& object) {
    if (name == "TitleTxt") TitleTxt = object.GetComponent<engine::Label>();
    if (name == "TipsTxt") TipsTxt = object.GetComponent<engine::Label>();
    if (name == "Hand") Hand = object.GetComponent<engine::UiImage>();
    if (name == "HadnBtnRoot") HadnBtnRoot = &object;
    if (name == "BtnHand") BtnHand = &object.Transform();
}

void WndGuide::Start() {
    if (TitleTxt) TitleTxt->SetText(RefLanguageList::Instance().GetNewLanguage(kTitleText));
}

// The box is the label's parent, or the label itself when it has none, so hiding the box takes its
// background along.
engine::GameObject* WndGuide::TipsBox() const {
    if (!TipsTxt) return nullptr;
    engine::Transform* parent = TipsTxt->Transform().Parent();
    return parent ? &parent->GameObject() : &TipsTxt->GameObject();
}

bool WndGuide::TipsShown() const {
    const engine::GameObject* box = TipsBox();
    return box && box->ActiveSelf();
}

std::string_view WndGuide::Tips() const {
    return TipsTxt ? std::string_view(TipsTxt->Text()) : std::string_view();
}

void WndGuide::ShowTips(const std::string& tips) {
    engine::GameObject* box = TipsBox();
    if (box) box->SetActive(true);
    if (!TipsTxt) return;
    TipsTxt->SetText(tips);
    // A new tip takes its place again, clear of the hero and of what it tells of.
    MarkTold();
    if (auto* place = box ? box->GetComponent<StandClearOfHero>() : nullptr) place->Place();
}

// Rebuilds the list from nothing, so a finished glide or a closed door drops out. Update repeats
// this each frame, as either can change while the same tip stays up.
void WndGuide::MarkTold() {
    engine::GameObject* box = TipsBox();
    auto* place = box ? box->GetComponent<StandClearOfHero>() : nullptr;
    if (!place) return;
    place->marks.clear();
    if (Gliding()) place->marks.push_back({_destinationWorld, kMarkerHeight});
    const GameModeManager* modes = GameModeManager::Instance();
    const MissionManager* mission = modes ? modes->CurMission.TryGet() : nullptr;
    const Door* door = mission ? mission->Door.TryGet() : nullptr;
    if (door && door->Open()) place->marks.push_back({door->Transform().Position(), kGateHeight});
}

void WndGuide::SetTips(const std::string& tips) {
    engine::GameObject* box = TipsBox();
    if (!box || !TipsTxt) return;
    // A fade may still be running; it is ended and full alpha restored, so an interrupted fade
    // cannot leave the text half transparent.
    engine::TweenRunner::Current().Kill(*TipsTxt);
    SetAlpha(*TipsTxt, 1.0f);
    if (tips.empty()) {
        box->SetActive(false);
        return;
    }
    // A hidden box has no old text to fade out, so the tip is shown directly.
    if (!box->ActiveSelf()) {
        ShowTips(tips);
        return;
    }
    // Asking for the text already shown starts no new fade.
    if (TipsTxt->Text() == tips) return;
    // The shown text fades out first; the new one fades in.
    engine::Ref<WndGuide> self = this;
    engine::Label& label = *TipsTxt;
    engine::tween::To<float>([&label] { return label.Color().a; }, [&label](float a) { SetAlpha(label, a); },
                             0.0f, kTipsFadeSeconds)
        .SetTarget(label)
        .OnComplete([self, tips] {
            // The window or label may have gone during the fade. The text changes only here, at
            // alpha 0, so the swap is not seen.
            if (!self || !self->TipsTxt) return;
            self->ShowTips(tips);
            engine::Label& shown = *self->TipsTxt;
            engine::tween::To<float>([&shown] { return shown.Color().a; },
                                     [&shown](float a) { SetAlpha(shown, a); }, 1.0f, kTipsFadeSeconds)
                .SetTarget(shown);
        });
}

// Both ends are turned into screen points once, at the call, so the glide does not follow later
// moves of the hero or camera. If a point cannot be found, the earlier one stays.
void WndGuide::GotoPos(engine::Vec3 Pos3d) {
    ActiveHand(true);
    _time = kGlideSeconds;
    _curTime = 0;
    engine::Vec2 screen;
    if (ToScreen(Pos3d, screen)) {
        _destination = screen;
        _destinationWorld = Pos3d;
    }
    if (const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
        hero && ToScreen(hero->Transform().Position(), screen))
        _startPos = screen;
    if (Hand) Hand->SetColor({1, 1, 1, 1});
    SetHand(_startPos, 1.0f);
}

void WndGuide::SetHand(engine::Vec2 screen, float alpha) {
    if (!Hand) return;
    PlaceOnScreen(Hand->Transform(), screen);
    SetAlpha(*Hand, alpha);
}

engine::Vec2 WndGuide::HandPos() const {
    if (!Hand) return {};
    const engine::Vec3 at = Hand->Transform().Position();
    return {at.x, at.y};
}

float WndGuide::HandAlpha() const { return Hand ? Hand->Color().a : 0.0f; }

void WndGuide::Update() {
    // Comes before the early return, because an open door must be marked even when no hand is
    // gliding.
    MarkTold();
    // A zero destination stands for no glide; ActiveHand(false) sets it.
    if (_destination == engine::Vec2{} || _time <= 0) return;
    _curTime += engine::World::Current().Time().deltaTime;
    const float t = std::clamp(_curTime / _time, 0.0f, 1.0f);
    float alpha = 1.0f;
    // After the glide t stays at 1, so the hand rests at the destination while it fades: half of
    // kFadeSeconds later its alpha is 0.5.
    if (_curTime >= _time) alpha = std::max(0.0f, 1.0f - (_curTime - _time) * (1.0f / kFadeSeconds));
    // Once the fade is over, the hand jumps back to the start at full alpha and the loop begins
    // again.
    if (_curTime >= _time + kFadeSeconds) {
        _curTime = 0;
        SetHand(_startPos, 1.0f);
        return;
    }
    SetHand(_startPos + (_destination - _startPos) * t, alpha);
}

// Hiding also clears the destination, which stops Update's glide. Showing alone starts none;
// GotoPos has to set the new ends.
void WndGuide::ActiveHand(bool active) {
    if (Hand) Hand->GameObject().SetActive(active);
    if (!active) _destination = {};
}

void WndGuide::ActiveBtnHand(bool active) {
    if (BtnHand) BtnHand->GameObject().SetActive(active);
}

void WndGuide::ShowBtn(int languageId, engine::Transform* button, engine::Delegate<void()> clickAction) {
    if (HadnBtnRoot) HadnBtnRoot->SetActive(true);
    // Id 0 leaves the current tip as it is.
    if (languageId != 0) SetTips(RefLanguageList::Instance().GetNewLanguage(languageId));
    if (guideButton) engine::Destroy(*guideButton);
    _btnAction = std::move(clickAction);
    engine::Transform& parent = HadnBtnRoot ? HadnBtnRoot->Transform() : Transform();
    guideButton =
        guide::CopyButton(button, parent, engine::Delegate<void()>::Bind<&WndGuide::OnBtnTap>(*this));
    // CopyButton leaves the copy at local scale one, so the real button's own scale is put back.
    if (guideButton && button) guideButton->Transform().SetLocalScale(button->LocalScale());
    if (!BtnHand || !guideButton) return;
    // The new copy was just added under the parent, so the hand is moved to the end to be drawn
    // over its siblings.
    BtnHand->SetAsLastSibling();
    const engine::Vec3 at = guideButton->Transform().Position();
    const engine::Vec2 below{at.x, at.y - kBelowButton * static_cast<float>(engine::kScreenHeight)};
    PlaceOnScreen(*BtnHand, below);
    // Started only after the placing, since the bob takes the hand's present position as its base.
    guide::Bob(*BtnHand, kBounceHeight, kBounceSeconds, true);
}

void WndGuide::OnBtnTap() {
    if (BtnHand) guide::StopBob(*BtnHand);
    if (HadnBtnRoot) HadnBtnRoot->SetActive(false);
    // Action and copy are both cleared before the call, because the action may call ShowBtn again.
    // Clearing afterwards would destroy the new button and lose its action.
    engine::Delegate<void()> action = std::move(_btnAction);
    _btnAction = {};
    if (guideButton) engine::Destroy(*guideButton);
    guideButton = {};
    if (action) action();
}

}  // namespace game
