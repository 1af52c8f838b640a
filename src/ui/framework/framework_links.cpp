/*
 * Adapts the window framework to the interfaces through which other layers call it: one service
 * answers for toasts, rewarded video, energy, the font and quitting, the other for the lobby
 * start. `ConnectFrameworkLinks` takes both from the current world and hands them to the link
 * objects, and calls then arrive through those interfaces. Neither service keeps state of its own.
 * The ads manager, the font switcher and the lobby screens are looked up on each call, and their
 * absence is met by a fallback or by doing nothing.
 */
#include "ui/framework/framework_links.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "profile/common/common_inventory.h"
#include "profile/launch/launch_links.h"
#include "profile/links/task_links.h"
#include "profile/lobby/lobby_start_links.h"
#include "services/ads/ads_links.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_reward.h"
#include "ui/framework/dialogs/dialog_links.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/mgr_new_ui.h"
#include "ui/framework/rewards/reward_links.h"
#include "ui/framework/text_components.h"
#include "ui/framework/wnd_new_mono.h"

namespace game {

namespace {

// One object implements all five interfaces, so the same instance is connected to five links
// below.
class FrameworkBridge final : public engine::Service,
                              public AdsWindows,
                              public RewardVideo,
                              public LaunchEnergy,
                              public LaunchText,
                              public AppQuit {
public:
    void ProcessingPlayerEnergy(int value, bool isAdd, Callback<> done) override {
        CommonFunction::ProcessingPlayerEnergy(value, isAdd, done);
    }

    std::string LanguageFont() const override {
        // Without a font switcher the answer is an empty string, so callers have to accept an
        // empty font name.
        const MgrUIText* text = MgrUIText::Instance();
        return text ? text->GetFont() : std::string();
    }

    bool IsToastOpen() override { return WndNewHint::Instance().isOpen; }
    void ShowToast(int languageId) override { WndNewHint::Instance().Show(languageId); }

    void ShowRewardVideo(int placement, Callback<> success, Callback<> failure) override {
        AdsManager* ads = AdsManager::Instance();
        // No manager means no video, so the failure is reported at once, inside this call, and
        // `success` is dropped. The caller still gets an answer if it passed a failure callback.
        if (!ads) {
            if (failure) failure();
            return;
        }
        // The interface carries the placement as a plain number. The cast checks nothing, so the
        // number has to be that of an `ADType` value.
        ads->ShowRewardVideo(static_cast<ADType>(placement), std::move(success), std::move(failure));
    }

    // The quit question's answer: the frame loop ends once the world is asked to quit.
    void Quit() override { engine::World::Current().Quit(); }
};

// The lobby start's window manager and font switcher are the framework's; the pager, the
// tutorial and the old common window belong to the lobby's own windows, which connect
// themselves through `LobbyScreensLink`.
class FrameworkLobbyStart final : public engine::Service, public LobbyStart {
public:
    void Init(engine::GameObject* wndMono) override {
        // A null object, or one without a `WndNewMono`, arrives as null, and `MgrNewUI::Init` then
        // returns at once and leaves its bindings and `InitDown` as they were.
        MgrNewUI::Instance().Init(wndMono ? wndMono->GetComponent<WndNewMono>() : nullptr);
    }
    void Destroy() override { MgrNewUI::Instance().Destroy(); }
    bool InitDown() const override { return MgrNewUI::Instance().InitDown; }
    void ClearBaseWnd() override { MgrNewUI::Instance().ClearBaseWnd(); }
    void EnableUIListener() override {
        WndNewMono* root = WndNewMono::Find();
        // Does nothing without a root view or a listener on it; this call can switch the listener
        // on but never off.
        if (engine::AudioListener* listener = root ? root->UIListener() : nullptr) listener->SetEnabled(true);
    }
    void InitText(engine::GameObject* textCollecter) override {
        MgrUIText* text = MgrUIText::Instance();
        if (text && textCollecter) text->Init(textCollecter->GetComponent<UITextCollecter>());
    }

    void OnShowAds(bool show) override {
        if (LobbyScreens* screens = Screens()) screens->OnShowAds(show);
    }
    void InitPager(engine::GameObject* scrollPanel) override {
        if (LobbyScreens* screens = Screens()) screens->InitPager(scrollPanel);
    }
    void ShowPager(engine::GameObject* scrollPanel) override {
        if (LobbyScreens* screens = Screens()) screens->ShowPager(scrollPanel);
    }
    void CheckStep() override {
        if (LobbyScreens* screens = Screens()) screens->CheckStep();
    }
    void OnData(int type, int state, int64_t time) override {
        if (LobbyScreens* screens = Screens()) screens->OnData(type, state, time);
    }
    void OnShowModel(int type) override {
        if (LobbyScreens* screens = Screens()) screens->OnShowModel(type);
    }

private:
    // Fetched on each call and not cached, so screens connected later are picked up. While it
    // gives null, the six calls above do nothing.
    static LobbyScreens* Screens() { return LobbyScreensLink::Current().screens.Get(); }
};

}  // namespace

// Both adapters are services of the world that is current now, so it has to be in place before
// this runs.
void ConnectFrameworkLinks() {
    FrameworkBridge& bridge = engine::World::Current().Get<FrameworkBridge>();
    AdsLinks::Current().windows.Connect(bridge);
    RewardLinks::Current().video.Connect(bridge);
    LaunchLinks::Current().energy.Connect(bridge);
    LaunchLinks::Current().text.Connect(bridge);
    DialogLinks::Current().appQuit.Connect(bridge);
    LobbyStartLinks::Current().lobby.Connect(engine::World::Current().Get<FrameworkLobbyStart>());
    // The icon flights of the inventory, the task rewards and whether the main page is bound
    // are the framework's own services.
    InventoryCache::Current().lobby.Connect(CurrencyLinks::Current());
    TaskLinks::Current().rewards.Connect(RewardGranting::Current());
    // The object that serves the inventory's icon flights also answers the task code about the
    // main page.
    TaskLinks::Current().mainWindow.Connect(CurrencyLinks::Current());
}

}  // namespace game
