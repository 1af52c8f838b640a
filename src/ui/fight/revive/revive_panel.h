#pragma once
/// The revive offer shown one second after the hero's death while the run still allows a
/// revive: a ten-second countdown with a guided free first revive, a free revive from the
/// stock, a revive for a rewarded video or one for 30 diamonds. Letting it run out declines,
/// and opens the mode's end screen without the mode's game-over step.
///
/// The countdown runs on unscaled time and is held while a video, a purchase or the first
/// revive is in progress; a video closed early keeps it held. An offer never opens over an
/// open result, and an opening result hides it.
#include <string_view>

#include "engine/core/ref.h"
#include "fight/mode/fight_panels.h"
#include "ui/framework/base_mono.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

class HudText;

class RevivePanel : public BaseMono, public FightReviveOffer {
public:
    static constexpr int kTitleText = 2034;
    static constexpr int kDescText = 2035;
    static constexpr int kFreeText = 2036;
    static constexpr int kShortToast = 1010;
    static constexpr int kDiamondCost = 30;
    static constexpr int kCountdownSeconds = 10;
    static constexpr float kStartDelaySeconds = 0.5f;

    RevivePanel() { isALLWnd = false; }

    /// Starts the offer (mode state `MissionPause`).
    void OnOpen() override;
    /// Declines: hides the panel and opens the mode's end screen.
    void OnClose();
    /// Revive for a rewarded video.
    void ShowAds();
    /// Revive for 30 diamonds.
    void ShowDiamondAds();
    /// Free revive: the first one ever, else one from the stock.
    void FreeRevive();
    /// Holds or releases the countdown.
    void Pause(bool held) { _lookAds = held; }
    /// Hides the offer without deciding anything (an opening result does this).
    void Hide();

    bool IsOpen() const;
    bool Held() const { return _lookAds; }
    int SecondsLeft() const { return static_cast<int>(_time); }

    engine::Ref<engine::Label> Title, Desc, FreeReviveTxt, FreeReviveTxt2, DiamondReviveTxt, TimeText;
    engine::Ref<engine::UiImage> TimeSlider;
    engine::Ref<engine::GameObject> CloseBtn, FreeReviveBtn, FreeReviveBtn2, DiamondReviveBtn;

protected:
    void Update() override;
    void BindNode(std::string_view name, engine::GameObject& object) override;
    engine::Delegate<void()> ClickMethod(std::string_view method) override;

private:
    void SetTexts();
    void Revive();

    float _time = 0.0f;
    float _second = 1.0f;
    float _delay = 0.0f;
    bool _lookAds = false;
    bool _firstRevive = false;
};

}  // namespace game
