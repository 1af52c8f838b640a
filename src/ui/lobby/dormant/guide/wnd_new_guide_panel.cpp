/*
 * Drives the first-fight guide panel from opening to closing. `OnOpen` fills the texts and has the
 * launcher create a room; while the guide runs, the countdown and the close button take turns
 * according to `HandGuideLevel`, which `Close` then overwrites. Closing also informs the running
 * game mode and shuts the hand guide. Separately, a small service passes the step numbers of the
 * fight to the hand guide's animator.
 */
#include "ui/lobby/dormant/guide/wnd_new_guide_panel.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "fight/messages/fight_msg.h"
#include "fight/mode/dormant/my_game_mgr_extensions.h"
#include "fight/mode/game_mode_manager.h"
#include "profile/launch/launch_manager.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/common/common_text.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/wnd_new_mono.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

void WndNewGuidePanelMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "TxtCountDownTime", TxtCountDownTime) || Keep(name, object, "CloseBtn", CloseBtn) ||
        Keep(name, object, "CloseBtnTxt", CloseBtnTxt) || Keep(name, object, "CountDownObj", CountDownObj) ||
        Keep(name, object, "GuideTxtObj", GuideTxtObj) || Keep(name, object, "TitleTxt", TitleTxt) ||
        Keep(name, object, "TipsObj", TipsObj) || Keep(name, object, "TipsTxt", TipsTxt);
}

void WndNewGuidePanel::OnInit(WndNewGuidePanelMono* view) {
    BaseWndSingleton::OnInit(view);
    // A null view still reaches the base class above; only the button wiring is skipped.
    if (view) SetButtonClick(view->CloseBtn.TryGet(), VoidDelegate::Bind<&WndNewGuidePanel::Close>(*this));
}

void WndNewGuidePanel::OnOpen() {
    BaseWndSingleton::OnOpen();
    WndNewGuidePanelMono* view = mono.TryGet();
    // Everything below depends on a bound view, the room creation included: without one no run
    // starts.
    if (!view) return;
    if (WndNewMono* root = WndNewMono::Find())
        if (engine::AudioListener* listener = root->UIListener()) listener->SetEnabled(false);
    SetText(view->CloseBtnTxt.TryGet(), kCloseText);
    SetObjActive(view->GuideTxtObj, true);
    SetText(view->TitleTxt.TryGet(), kTitleText);
    if (LaunchManager* launcher = LaunchManager::Instance())
        launcher->CreateRoomWithMyOptions(Save::RoomType.Get());
}

void WndNewGuidePanel::SetGuideTxtStep(int step) {
    if (WndNewGuidePanelMono* view = mono.TryGet())
        SetText(view->TipsTxt, CommonFunction::GetMovieGuideString(step));
}

void WndNewGuidePanel::ShowCountDownTxt(int txt) {
    WndNewGuidePanelMono* view = mono.TryGet();
    if (!view) return;
    // The step is read on every call, so the first countdown call after it has left 0 brings up
    // the close button and ignores `txt`.
    if (HandGuideLevel.Get() != 0) {
        ShowBtn();
        return;
    }
    SetText(view->TxtCountDownTime, std::to_string(txt));
    SetObjActive(view->CountDownObj, true);
    SetObjActive(view->CloseBtn, false);
}

// The reverse of the countdown display: the countdown and the close button are never left visible
// together. The tips are hidden as well, and `ShowCountDownTxt` does not bring them back.
void WndNewGuidePanel::ShowBtn() {
    WndNewGuidePanelMono* view = mono.TryGet();
    if (!view) return;
    SetObjActive(view->CountDownObj, false);
    SetObjActive(view->CloseBtn, true);
    SetObjActive(view->TipsObj, false);
}

void WndNewGuidePanel::Close(engine::GameObject* /*go*/) {
    // Kept as the guide always did it: the step goes back to 1 whatever it was.
    HandGuideLevel.Set(kClosedGuideLevel);
    // Only the hiding needs a view. The step above and the notification and closing below happen
    // without one too.
    if (WndNewGuidePanelMono* view = mono.TryGet()) {
        SetObjActive(view->CountDownObj, false);
        SetObjActive(view->CloseBtn, false);
        SetObjActive(view->GuideTxtObj, false);
    }
    const GameModeManager* manager = GameModeManager::Instance();
    // Either a missing manager or a manager without a mode skips the notification, and the closing
    // goes on.
    if (GameModeBase* mode = manager ? manager->GameMode() : nullptr)
        mode->Notify().broadcast<>(static_cast<uint16_t>(ModeMsg::GameModeStateChange));
    WndNewHandGuide::Instance().OnClose();
    OnClose();
}

namespace {

// The view and its animator are looked up at each step and not kept, so a view bound after the
// connection is still found. Without an animator the step is dropped.
class HandGuideStep final : public engine::Service, public ArenaHandGuide {
public:
    void SetStep(int step) override {
        WndNewHandGuideMono* view = WndNewHandGuide::Instance().mono.TryGet();
        if (engine::Animator* animator = view ? view->GuideAnimator.TryGet() : nullptr)
            animator->SetInteger("step", step);
    }
};

}  // namespace

void ConnectHandGuideStep() {
    engine::World& world = engine::World::Current();
    // The link receives the service held by the current world, not an object local to this
    // function.
    ArenaLinks::Current().handGuide.Connect(world.Get<HandGuideStep>());
}

void WndNewHandGuideMono::BindNode(std::string_view name, engine::GameObject& object) {
    view_binding::Keep(name, object, "GuideAnimator", GuideAnimator);
}

}  // namespace game
