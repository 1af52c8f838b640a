/*
 * Runs three hero windows: the unlock of a model, the upgrade of a hero and the last-hero
 * question. Each is started by its data call, which opens the window, stops if no view is bound,
 * and then fills it from the row that `RefModelList` holds for the level. They differ in how the
 * result leaves: the unlock window writes the saved model id and broadcasts as it closes, the
 * upgrade window passes a level to its callback, and the last-hero window runs one of two
 * callbacks. The video buttons share one request helper, which takes the action to run after
 * payment.
 */
#include "ui/lobby/dormant/offers/hero_offers.h"

#include <string>

#include "config/misc/ref_model_list.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/events/mgr_broad_cast.h"
#include "profile/save/game_data_manager.h"
#include "services/ads/ads_manager.h"
#include "ui/framework/common/common_currency.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/ui_cache.h"
#include "ui/lobby/dormant/common/showcase_model.h"
#include "ui/lobby/dormant/offers/offer_rules.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetIcon;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
using view_binding::Keep;
namespace Save = GameDataManager;

namespace {

constexpr engine::Vec3 kUnlockModelPosition{0, 100, -200};
constexpr float kUnlockModelScale = 350;

/// The older windows' videos name no placement; the entry refuses it and runs nothing.
void AskVideo(Callback<> paid) {
    // Without a manager the callback is dropped and never runs, so a window that waits for it
    // stays open.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardVideo(ADType::NULL_, std::move(paid));
}

void ShowMainModelRoot(bool show) {
    WndNewMain& main = WndNewMain::Instance();
    if (WndNewMainMono* view = main.wnd ? main.mono.TryGet() : nullptr)
        CommonFunction::SetObjActive(view->goModelRoot, show);
}

int ModelRows() { return static_cast<int>(RefModelList::Instance().Rows().size()); }

/// A side of the upgrade and last-hero windows: the row's icon and name, and its level.
void ShowHero(int level, std::string_view levelPrefix, engine::UiImage* icon, engine::Label* name,
              engine::Label* levelText) {
    // The level doubles as the row key of the model list.
    const ModelData* row = RefModelList::Instance().Get(level);
    // An unknown level leaves the icon and both labels with their previous content.
    if (!row) return;
    SetIcon(icon, row->IconName);
    SetText(name, row->GetName());
    // The prefix comes from the window: "lv." with level 7 gives "lv.7".
    SetText(levelText, std::string(levelPrefix) + std::to_string(level));
}

}  // namespace

// --- Unlock ------------------------------------------------------------------------------------

void WndNewUnLockMono::BindNode(std::string_view name, engine::GameObject& object) {
    Keep(name, object, "txtTitleName", txtTitleName) || Keep(name, object, "objParent", objParent) ||
        Keep(name, object, "txtItemName", txtItemName) || Keep(name, object, "txtItemDesc", txtItemDesc) ||
        Keep(name, object, "txtItemParam_1", txtItemParam_1) ||
        Keep(name, object, "txtItemParam_2", txtItemParam_2) ||
        Keep(name, object, "txtItemParam_3", txtItemParam_3) || Keep(name, object, "objOK", objOK) ||
        Keep(name, object, "txtOK_Language", txtOK_Language) || Keep(name, object, "objAds", objAds) ||
        Keep(name, object, "txtAdsReward", txtAdsReward);
}

void WndNewUnLock::OnInit(engine::GameObject* _wnd) {
    // The base call comes first because the view is read from `mono` just below.
    BaseWndSingleton::OnInit(_wnd);
    // The copy belonged to the view that went.
    model = nullptr;
    WndNewUnLockMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->objOK.TryGet(), VoidDelegate::Bind<&WndNewUnLock::OnClickOK>(*this));
    SetButtonClick(view->objAds.TryGet(), VoidDelegate::Bind<&WndNewUnLock::OnClickVideo>(*this));
}

void WndNewUnLock::OnOpen() {
    BaseWndSingleton::OnOpen();
    // The main page's model is hidden only when this window exists. `OnClose` shows it again under
    // the same condition, so the two stay paired.
    if (wnd) ShowMainModelRoot(false);
}

void WndNewUnLock::OnSetData(int lvl) {
    // Comes before any check of the view, so a positive battle level returns to 0 even when the
    // window cannot be shown.
    if (Save::BattleLevel.Get() > 0) Save::BattleLevel.Set(0);
    OnOpen();
    WndNewUnLockMono* view = wnd ? mono.TryGet() : nullptr;
    if (!view) return;
    SetText(view->txtTitleName.TryGet(), kTitleText);
    SetText(view->txtOK_Language.TryGet(), kOKText);
    // The row is kept for `OnVideoPaid`. An unknown level stores null, so a video paid afterwards
    // grants nothing and does not close the window.
    currDataInfo = RefModelList::Instance().Get(lvl);
    if (!currDataInfo) return;
    const ModelData& row = *currDataInfo;
    SetText(view->txtItemName, row.GetName());
    SetText(view->txtItemDesc, row.GetDesc());
    // The order matches `_paramArr`, whose size bounds the loop below. It must not have more
    // entries than there are labels here.
    engine::Label* params[] = {view->txtItemParam_1.TryGet(), view->txtItemParam_2.TryGet(),
                               view->txtItemParam_3.TryGet()};
    // Each value grows in proportion to the row's id: a row with id 3 shows three times each
    // factor, followed by a percent sign.
    for (size_t i = 0; i < _paramArr.size(); ++i)
        SetText(params[i], std::to_string(row.Id * _paramArr[i]) + "%");
    SetText(view->txtAdsReward, std::to_string(row.RewardCT));
    ShowModel(row);
}

void WndNewUnLock::ShowModel(const ModelData& row) {
    // The old copy is destroyed and forgotten before the request, so `model` is empty until
    // `OnModel` places the next one.
    if (engine::GameObject* old = model.TryGet()) engine::Destroy(*old);
    model = nullptr;
    // The lobby's showcase copy of the model, as the main page shows its hero.
    MgrModel::Instance().GetModelObj("Model/" + row.ModelName + "_UI",
                                     Callback<UiModelItem&>::Bind<&WndNewUnLock::OnModel>(*this));
}

void WndNewUnLock::OnModel(UiModelItem& item) {
    WndNewUnLockMono* view = wnd ? mono.TryGet() : nullptr;
    engine::GameObject* parent = view ? view->objParent.TryGet() : nullptr;
    // The parent is looked up again when the model arrives; if it or the object is missing,
    // nothing is placed.
    if (!parent || !item.obj) return;
    model = showcase_model::Place(*item.obj, parent->Transform(), kUnlockModelPosition, kUnlockModelScale);
}

void WndNewUnLock::OnClose() {
    // Without a window nothing below happens, the change of the current hero included.
    if (!wnd) return;
    // The id is saved before the broadcast, because a listener such as `WndNewCommon::UpdateHero`
    // reads the saved id to choose the model. In the reverse order it would load the previous
    // hero.
    Save::PlayerCurrModelId.Set(Save::PlayerMaxModelId.Get());
    MgrBroadCast::SendBroadCast(BroadCastType::UIRefreshCommonHero);
    if (MgrMusic* music = MgrMusic::Instance()) music->SoundPlayShot(MgrMusic::Sound_Click, 1);
    BaseWndSingleton::OnClose();
    ShowMainModelRoot(true);
}

// The reward is added before closing. From there the path is the same as for the OK button, so
// both end with the highest model as the current one.
void WndNewUnLock::OnVideoPaid() {
    if (!currDataInfo) return;
    CommonFunction::ProcessingPlayerCT(currDataInfo->RewardCT, true);
    OnClose();
}

void WndNewUnLock::OnClickOK(engine::GameObject* /*go*/) { OnClose(); }

void WndNewUnLock::OnClickVideo(engine::GameObject* /*go*/) {
    // Captures nothing and finds the window when the payment is reported.
    AskVideo(Callback<>::From([] { WndNewUnLock::Instance().OnVideoPaid(); }));
}

// --- Upgrade -----------------------------------------------------------------------------------

void WndNewUpgradeMono::BindNode(std::string_view name, engine::GameObject& object) {
    Keep(name, object, "objClose", objClose) || Keep(name, object, "btnDiamond", btnDiamond) ||
        Keep(name, object, "btnAds", btnAds) ||
        Keep(name, object, "txtTitleName_Language", txtTitleName_Language) ||
        Keep(name, object, "txtTitleDesc_Language", txtTitleDesc_Language) ||
        Keep(name, object, "imgHeroIcon_1", imgHeroIcon_1) ||
        Keep(name, object, "txtHeroName_1", txtHeroName_1) ||
        Keep(name, object, "txtHeroLvl_1", txtHeroLvl_1) ||
        Keep(name, object, "imgHeroIcon_2", imgHeroIcon_2) ||
        Keep(name, object, "txtHeroName_2", txtHeroName_2) ||
        Keep(name, object, "txtHeroLvl_2", txtHeroLvl_2) || Keep(name, object, "txtDiamon", txtDiamon) ||
        Keep(name, object, "txtAds_Language", txtAds_Language);
}

void WndNewUpgrade::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    WndNewUpgradeMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->objClose.TryGet(), VoidDelegate::Bind<&WndNewUpgrade::OnClickClose>(*this));
    SetButtonClick(view->btnDiamond.TryGet(), VoidDelegate::Bind<&WndNewUpgrade::OnClickDiamond>(*this));
    SetButtonClick(view->btnAds.TryGet(), VoidDelegate::Bind<&WndNewUpgrade::OnClickVideo>(*this));
}

void WndNewUpgrade::OnData(int _lvl, Callback<int> _ac) {
    // Opens first and looks at the view afterwards. Without a view the callback is not stored, so
    // the caller gets no answer.
    OnOpen();
    WndNewUpgradeMono* view = wnd ? mono.TryGet() : nullptr;
    if (!view) return;
    _clickOK = std::move(_ac);
    SetText(view->txtTitleDesc_Language.TryGet(), kDescriptionText);
    SetText(view->txtTitleName_Language.TryGet(), kTitleText);
    SetText(view->txtAds_Language.TryGet(), kVideoText);
    // Shows the same `_currCT` that `OnClickDiamond` charges.
    SetText(view->txtDiamon, std::to_string(_currCT));
    _currTempOldLvl = _lvl;
    // The choice starts at the old level, so a close that did not go through `Choose` reports the
    // level unchanged.
    _currTempLvl = _lvl;
    ShowHero(_lvl, "lv.", view->imgHeroIcon_1.TryGet(), view->txtHeroName_1.TryGet(),
             view->txtHeroLvl_1.TryGet());
    // Worked out once and kept, so a paid click reports the very level that the second side shows,
    // even if the saved maximum changes meanwhile.
    _currTempNewLvl = offer_rules::UpgradeLevel(_lvl, Save::PlayerMaxModelId.Get(), ModelRows());
    ShowHero(_currTempNewLvl, "lv.", view->imgHeroIcon_2.TryGet(), view->txtHeroName_2.TryGet(),
             view->txtHeroLvl_2.TryGet());
}

// The level has to be set before `OnClose`, which passes it to the callback. With an old level of
// 5 and a new one of 6, a paid video reports 6 and the close button 5.
void WndNewUpgrade::Choose(int level) {
    _currTempLvl = level;
    OnClose();
}

void WndNewUpgrade::OnClose() {
    if (!wnd) return;
    // The window closes before the callback runs, so a window opened by the callback does not come
    // up underneath a closing one.
    BaseWndSingleton::OnClose();
    if (_clickOK) _clickOK(_currTempLvl);
}

void WndNewUpgrade::OnVideoPaid() { Choose(_currTempNewLvl); }

void WndNewUpgrade::OnClickClose(engine::GameObject* /*go*/) { Choose(_currTempOldLvl); }

void WndNewUpgrade::OnClickDiamond(engine::GameObject* /*go*/) {
    // The upgrade is chosen only in the callback handed to the payment. Until that runs, the
    // window stays open and the old level stands.
    CommonFunction::ProcessingPlayerCT(_currCT, false, Callback<>::From([] {
                                           WndNewUpgrade& window = WndNewUpgrade::Instance();
                                           window.Choose(window._currTempNewLvl);
                                       }));
}

void WndNewUpgrade::OnClickVideo(engine::GameObject* /*go*/) {
    AskVideo(Callback<>::From([] { WndNewUpgrade::Instance().OnVideoPaid(); }));
}

// --- Last hero ---------------------------------------------------------------------------------

void WndNewLastHeroMono::BindNode(std::string_view name, engine::GameObject& object) {
    Keep(name, object, "objClose", objClose) || Keep(name, object, "btnOK", btnOK) ||
        Keep(name, object, "btnCancel", btnCancel) || Keep(name, object, "imgHeroIcon", imgHeroIcon) ||
        Keep(name, object, "txtHeroName", txtHeroName) || Keep(name, object, "txtHeroLvl", txtHeroLvl);
}

void WndNewLastHero::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    WndNewLastHeroMono* view = mono.TryGet();
    if (!view) return;
    SetButtonClick(view->btnOK.TryGet(), VoidDelegate::Bind<&WndNewLastHero::OnClickOK>(*this));
    SetButtonClick(view->btnCancel.TryGet(), VoidDelegate::Bind<&WndNewLastHero::OnClickCancel>(*this));
    // The close button counts as a refusal and shares the cancel handler.
    SetButtonClick(view->objClose.TryGet(), VoidDelegate::Bind<&WndNewLastHero::OnClickCancel>(*this));
}

void WndNewLastHero::OnOpen() {
    BaseWndSingleton::OnOpen();
    if (!wnd) return;
    // Clears the callbacks of the previous question, so a window opened without `OnData` cannot
    // run them.
    _currAc = {};
    _currAc2 = {};
}

void WndNewLastHero::OnData(int _lvl, Callback<> ac, Callback<> ac2) {
    OnOpen();
    WndNewLastHeroMono* view = wnd ? mono.TryGet() : nullptr;
    if (!view) return;
    // Stored only after `OnOpen`, which empties both; in the other order the answers would be
    // lost.
    _currAc = std::move(ac);
    _currAc2 = std::move(ac2);
    ShowHero(_lvl, "Lv.", view->imgHeroIcon.TryGet(), view->txtHeroName.TryGet(), view->txtHeroLvl.TryGet());
}

void WndNewLastHero::OnClickOK(engine::GameObject* /*go*/) {
    // Closing comes first, so the callback may open this window again without this click closing
    // it.
    OnClose();
    if (_currAc) _currAc();
}

void WndNewLastHero::OnClickCancel(engine::GameObject* /*go*/) {
    OnClose();
    // An empty callback is allowed: the window then just closes.
    if (_currAc2) _currAc2();
}

}  // namespace game
