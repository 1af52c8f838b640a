#pragma once
/// The older first-fight guide panel, with its hand guide. Opening it starts the run of the
/// saved run type at once; its close button ends the guide: the tutorial step becomes 1 (even
/// from a later step), the running game mode hears `GameModeStateChange` on its bus, and the
/// hand guide closes.
///
/// Dormant: the window manager binds no view to either window; the battle-mode choice and the
/// newbie panel, themselves unbound, are what open the panel.
#include <string_view>

#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace engine {
class Animator;
}

namespace game {

class WndNewGuidePanelMono : public BaseMono {
public:
    WndNewGuidePanelMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::Label> TxtCountDownTime;
    engine::Ref<engine::GameObject> CloseBtn;
    engine::Ref<engine::Label> CloseBtnTxt;
    engine::Ref<engine::GameObject> CountDownObj, GuideTxtObj;
    engine::Ref<engine::Label> TitleTxt;
    engine::Ref<engine::GameObject> TipsObj;
    engine::Ref<engine::Label> TipsTxt;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewGuidePanel : public BaseWndSingleton<WndNewGuidePanel, WndNewGuidePanelMono> {
public:
    static constexpr int kCloseText = 1023;
    static constexpr int kTitleText = 200302;
    /// The tutorial step that closing the panel sets.
    static constexpr int kClosedGuideLevel = 1;

    using BaseWndSingleton::OnInit;
    void OnInit(WndNewGuidePanelMono* view) override;
    /// Also mutes the lobby's interface listener and starts the run of the saved run type.
    void OnOpen() override;

    /// The tips text of a guide step (always empty).
    void SetGuideTxtStep(int step);
    /// The countdown at tutorial step 0; at any other step the close button instead.
    void ShowCountDownTxt(int txt);
    void ShowBtn();
    /// The close button's handler.
    void Close(engine::GameObject* go);
};

class WndNewHandGuideMono : public BaseMono {
public:
    WndNewHandGuideMono() { isALLWnd = false; }

    /// Plays the hand by its integer parameter "step".
    engine::Ref<engine::Animator> GuideAnimator;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

/// Opened and closed by the framework alone.
class WndNewHandGuide : public BaseWndSingleton<WndNewHandGuide, WndNewHandGuideMono> {};

/// Answers the fight's lava-guide step with the hand guide's animator; the hand guide has no
/// view in the game, so the step finds nothing to set.
void ConnectHandGuideStep();

}  // namespace game
