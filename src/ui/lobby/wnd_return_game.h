#pragma once
/// The offer to go back into a run that was cut off (the game was closed during it): resume it
/// at once, without paying energy, or drop it.
#include "engine/ui/label.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

class WndReturnGameMono : public BaseMono {
public:
    WndReturnGameMono() { isScaleOpen = true; }

    engine::Ref<engine::Label> DescTxt;
    engine::Ref<engine::Label> BtnOKTxt;
    engine::Ref<engine::Label> BtnCancelTxt;
    engine::Ref<engine::GameObject> BtnOk;
    engine::Ref<engine::GameObject> BtnCancel;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

class WndReturnGame : public BaseWndSingleton<WndReturnGame, WndReturnGameMono> {
public:
    static constexpr int kDescText = 2177;
    static constexpr int kOkText = 1108;
    static constexpr int kCancelText = 1109;

    void OnOpen() override;
    /// Starts the saved run again, of its own type, without spending energy.
    void OnBtnOK(engine::GameObject* go);
    /// Drops the saved run, closes and lets the tutorial decide again.
    void OnBtnCancel(engine::GameObject* go);
};

}  // namespace game
