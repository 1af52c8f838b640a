#pragma once
/// The energy purchase popup: 20 energy for 100 diamonds after a confirmation, or 5 for a
/// rewarded video, each up to 3 times a calendar day. Both allowances come back to 3 at the
/// first opening on a later day than the last refill of either kind. A button whose allowance
/// is spent is greyed, which also stops its clicks; its handler checks the allowance too.
#include <cstdint>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndAddEnergyMono : public BaseMono {
public:
    WndAddEnergyMono() {
        isALLWnd = false;
        isScaleOpen = true;
    }

    engine::Ref<engine::Label> txtTitle;
    engine::Ref<engine::GameObject> goClose;
    /// The dim beside the panel: a tap on it is a press of the close.
    engine::Ref<engine::GameObject> objCloseBg;
    engine::Ref<engine::GameObject> btnDiamond;
    engine::Ref<engine::Label> txtDiamondGet;
    engine::Ref<engine::Label> txtDiamondCast;
    engine::Ref<engine::GameObject> goDiamondCount;
    engine::Ref<engine::Label> txtDiamondCount;
    engine::Ref<engine::GameObject> goVideo;
    engine::Ref<engine::GameObject> btnVideo;
    engine::Ref<engine::Label> txtVideoGet;
    engine::Ref<engine::Label> txtVideoTimes;
    engine::Ref<engine::GameObject> goVideoCount;
    engine::Ref<engine::Label> txtVideoCount;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndAddEnergy : public BaseWndSingleton<WndAddEnergy, WndAddEnergyMono> {
public:
    static constexpr int ByVideo = 5;
    static constexpr int ByDiamond = 20;
    static constexpr int DiamondCast = 100;
    /// Refills of each kind a day.
    static constexpr int DailyCount = 3;
    static constexpr int kTitleText = 2097;
    static constexpr int kVideoTimesText = 2098;
    static constexpr int kConfirmText = 2099;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnInit(WndAddEnergyMono* view) override;
    void OnOpen() override;
    void OnClose() override;

    /// The daily refill, the counts and the greyed buttons, as of now.
    void RefreshUI();
    void RefreshUI(int64_t dt);

    void OnClickDiamond(engine::GameObject* go);
    void OnClickVideo(engine::GameObject* go);

private:
    void Bind();
    void OnClickClose(engine::GameObject* go);
    void OnDiamondPaid();
    void OnVideoPaid();
};

}  // namespace game
