#pragma once
/// Three older small offers about the lobby's hero models: the unlock of a model, the upgrade
/// offer and the last-hero prompt. The window manager binds none of them and the lobby has no
/// slot for their views, so in the shipped game every open stops at the framework's "not bound"
/// warning; their videos ask for the placement that the rewarded-video entry always refuses.
#include <array>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "foundation/events/callback.h"
#include "ui/framework/base_mono.h"
#include "ui/framework/base_wnd_singleton.h"

namespace game {

struct ModelData;
struct UiModelItem;

class WndNewUnLockMono : public BaseMono {
public:
    WndNewUnLockMono() { isScaleOpen = true; }

    engine::Ref<engine::Label> txtTitleName, txtItemName, txtItemDesc, txtItemParam_1, txtItemParam_2,
        txtItemParam_3, txtOK_Language, txtAdsReward;
    /// Holds the shown model.
    engine::Ref<engine::GameObject> objParent, objOK, objAds;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

/// A model just unlocked: its texts, three bonus figures and the diamonds that a video pays.
/// Closing makes the highest unlocked model the current one.
class WndNewUnLock : public BaseWndSingleton<WndNewUnLock, WndNewUnLockMono> {
public:
    static constexpr int kTitleText = 1013;
    static constexpr int kOKText = 1014;

    /// The model copy on show; replaced with the row.
    engine::Ref<engine::GameObject> model;
    /// The three bonus figures per model id, in percent.
    std::array<int, 3> _paramArr = {3, 3, 1};
    /// The row on show; null before the first or for an id without a row.
    const ModelData* currDataInfo = nullptr;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    void OnOpen() override;
    /// The framework's close after the current model is set; the main page's model shows again.
    void OnClose() override;
    /// Opens on the model row `lvl`.
    void OnSetData(int lvl);

    /// What a watched video grants: the row's diamonds, then the close. Nothing without a row.
    void OnVideoPaid();

private:
    void ShowModel(const ModelData& row);
    void OnModel(UiModelItem& item);
    void OnClickOK(engine::GameObject* go);
    void OnClickVideo(engine::GameObject* go);
};

class WndNewUpgradeMono : public BaseMono {
public:
    WndNewUpgradeMono() { isScaleOpen = true; }

    engine::Ref<engine::GameObject> objClose, btnDiamond, btnAds;
    engine::Ref<engine::Label> txtTitleName_Language, txtTitleDesc_Language, txtHeroName_1, txtHeroLvl_1,
        txtHeroName_2, txtHeroLvl_2, txtDiamon, txtAds_Language;
    engine::Ref<engine::UiImage> imgHeroIcon_1, imgHeroIcon_2;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

/// The upgrade offer: the model level now beside the one three levels up (within what is
/// unlocked); diamonds or a video take the higher one, closing keeps the level.
class WndNewUpgrade : public BaseWndSingleton<WndNewUpgrade, WndNewUpgradeMono> {
public:
    static constexpr int kDescriptionText = 1063;
    static constexpr int kTitleText = 1062;
    static constexpr int kVideoText = 1005;

    /// Receives the chosen level after every close.
    Callback<int> _clickOK;
    /// The diamond price.
    int _currCT = 3;
    int _currTempLvl = 0;
    int _currTempOldLvl = 0;
    int _currTempNewLvl = 0;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    /// The framework's close, then the chosen level to the caller.
    void OnClose() override;
    /// Opens on the model level `_lvl`; `_ac` receives the level chosen.
    void OnData(int _lvl, Callback<int> _ac);

    /// What a watched video grants: the higher level, and the close.
    void OnVideoPaid();

private:
    void Choose(int level);
    void OnClickClose(engine::GameObject* go);
    void OnClickDiamond(engine::GameObject* go);
    void OnClickVideo(engine::GameObject* go);
};

class WndNewLastHeroMono : public BaseMono {
public:
    WndNewLastHeroMono() { isScaleOpen = true; }

    engine::Ref<engine::GameObject> objClose, btnOK, btnCancel;
    engine::Ref<engine::UiImage> imgHeroIcon;
    engine::Ref<engine::Label> txtHeroName, txtHeroLvl;

protected:
    void BindNode(std::string_view name, engine::GameObject& object) override;
};

/// A prompt on a model level: OK runs one action, close and cancel the other.
class WndNewLastHero : public BaseWndSingleton<WndNewLastHero, WndNewLastHeroMono> {
public:
    Callback<> _currAc;
    Callback<> _currAc2;

    using BaseWndSingleton::OnInit;
    void OnInit(engine::GameObject* _wnd) override;
    /// Forgets both actions.
    void OnOpen() override;
    /// Opens on the model level `_lvl`; `ac` runs after OK, `ac2` after close or cancel.
    void OnData(int _lvl, Callback<> ac, Callback<> ac2);

private:
    void OnClickOK(engine::GameObject* go);
    void OnClickCancel(engine::GameObject* go);
};

}  // namespace game
