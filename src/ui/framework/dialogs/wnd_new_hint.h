#pragma once
/// The toast: one line over everything for a second, in the lobby and in the fight.
///
/// Each opening starts its own close timer and leaves earlier ones running, so a second toast
/// shown while one is up changes the text at once and goes with the first one's timer.
#include <string>

#include "engine/ui/label.h"
#include "foundation/timers/timer_system.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WneNewHintMono : public BaseMono {
public:
    /// Overlays: opening it hides no window below.
    WneNewHintMono() { isALLWnd = false; }

    engine::Ref<engine::Label> txtMessage;
    /// Authored, never bound: a tap on the backdrop does not close the toast.
    engine::Ref<engine::GameObject> objCloseBg;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewHint : public BaseWndSingleton<WndNewHint, WneNewHintMono> {
public:
    /// How long a toast stays, in milliseconds of wall-clock time.
    static constexpr int kShowMillis = 1000;

    /// The running close timer, from an opening to the closing.
    TimerSystem::TimerHandle _thisTimer;

    void Show(int languageId);
    void Show(std::string _msg);

    void OnOpen() override;
    void OnClose() override;
};

}  // namespace game
