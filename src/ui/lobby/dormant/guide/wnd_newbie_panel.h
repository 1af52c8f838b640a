#pragma once
/// The older newbie panel: at tutorial step 0 it points at the first fight, at step 1 at
/// buying a hero, and at step 2 it leaves the lobby to the main page's combine guide.
///
/// Dormant: the window manager binds no view to it and nothing calls `CheckGuide`.
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace engine {
class Animator;
}

namespace game {

class WndNewbieMono : public BaseMono {
public:
    WndNewbieMono() { isALLWnd = false; }

    engine::Ref<engine::GameObject> Step1, Step1Btn;
    engine::Ref<engine::Label> Step1StartTxt, Step1Tips, RankTxt;
    engine::Ref<engine::GameObject> Step2, Step2Btn;
    engine::Ref<engine::UiImage> BuyIcon;
    engine::Ref<engine::Label> Step2Tips, BuyPrice;
    engine::Ref<engine::Animator> Anim1, Anim2;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndNewbiePanel : public BaseWndSingleton<WndNewbiePanel, WndNewbieMono> {
public:
    static constexpr int kStartText = 1023;
    static constexpr int kStep1TipsText = 1048;
    static constexpr int kStep2TipsText = 1049;
    static constexpr std::string_view kStep1State = "newbie1";
    static constexpr std::string_view kStep2State = "newbie2";
    /// The tutorial step at which the combine guide takes over.
    static constexpr int kCombineGuideLevel = 2;

    using BaseWndSingleton::OnInit;
    void OnInit(WndNewbieMono* view) override;

    /// Fills the texts, then opens at the step that the tutorial has reached.
    void CheckGuide();
    /// The first step's button: the first-fight guide opens in place of the panel.
    void ShowGuideGame(engine::GameObject* go);
    /// The second step's button, which acts only at tutorial step 2.
    void BuyHero(engine::GameObject* go);

private:
    void FillTexts();
};

/// Shows the combine guide of the main page's view, when it has one.
void ShowMainCombineGuide();

}  // namespace game
