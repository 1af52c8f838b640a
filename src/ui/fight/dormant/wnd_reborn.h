#pragma once
/// The older revive window of the networked arena: a revive for a revive card, a video button
/// and an exit, with an eight-second countdown that ends the match. No flow opens it; the live
/// offer is `RevivePanel`.
#include <string_view>

#include "engine/core/ref.h"
#include "foundation/timers/timer_system.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace engine {
class Label;
}

namespace game {

class WndRebornMono : public BaseMono {
public:
    WndRebornMono() { isALLWnd = false; }

    engine::Ref<engine::GameObject> Btn_Card, Btn_Video, Btn_Exit;
    engine::Ref<engine::Label> Txt_Title, Txt_Card, Txt_CardNum, Txt_Video, Txt_Exit, CountDownTxt;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndReborn : public BaseWndSingleton<WndReborn, WndRebornMono> {
public:
    static constexpr int kTitleText = 25800;
    static constexpr int kReviveText = 200507;
    static constexpr int kExitText = 100201;
    static constexpr int kCountdownSeconds = 8;
    /// The card count beside the card button.
    static constexpr std::string_view kCardCountFormat = "({0})";

    void OnInit(engine::GameObject* _wnd) override;
    /// Binds the buttons; the countdown of an earlier view ends.
    void OnInit(WndRebornMono* view) override;
    /// Shows the offers and starts the countdown.
    void OnOpen() override;

    /// Spends a card and revives the hero (nothing without a card).
    void OnClickCard(engine::GameObject* go);
    /// The video revive was never finished: the button does nothing.
    void OnClickVideo(engine::GameObject* /*go*/) {}
    /// Hides the window and ends the match.
    void OnClickExit(engine::GameObject* go);

    /// Seconds left on the countdown.
    int SecondsLeft() const { return _secondsLeft; }

private:
    void Bind();
    void Hide();
    void CancelCountdown();
    void OnCountdownTick(int milliseconds);
    static void GameOver();

    TimerSystem::TimerHandle _countdown;
    int _elapsedMs = 0;
    int _secondsLeft = 0;
};

}  // namespace game
