/*
 * Passes lobby broadcasts on to the main page and keeps one showcase hero model under a holder
 * node of its own view. Binding a view registers the handlers; `OnData` calls most of the same
 * handlers directly with empty arguments, so a full refresh and a single broadcast take the same
 * path. The hero model goes through three steps: `UpdateHero` finds the row of the saved id,
 * `UpdateHeroModel` drops the old copy and requests the resource, and `OnModel` places what
 * arrives. Most functions that touch the view look it up again and do nothing when it is missing.
 */
#include "ui/lobby/dormant/common/wnd_new_common.h"

#include <string>

#include "config/misc/ref_model_list.h"
#include "engine/core/log.h"
#include "engine/scene/routine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "foundation/events/mgr_broad_cast.h"
#include "profile/launch/launch_manager.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/ui_cache.h"
#include "ui/framework/wnd_new_mono.h"
#include "ui/lobby/dormant/common/showcase_model.h"
#include "ui/lobby/dormant/wait/wait_panels.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {

using Args = std::span<const std::any>;

namespace {

constexpr engine::Vec3 kModelPosition{0, 150, -200};
constexpr float kModelScale = 60;
constexpr float kInputDelaySeconds = 0.3f;
/// The lobby keeps at most this height to width.
constexpr float kMaxAspect = 2;

using Relay = void (WndNewCommon::*)(Args);
// The broadcast's delegates bind members by template argument, so each row names its own.
template <Relay R>
BroadCastItem::DelegateMethod Bound() {
    // The lambda captures nothing: the member is fixed at compile time and the singleton is looked
    // up on each call, so the delegate stores no pointer to a window object.
    return BroadCastItem::DelegateMethod::From([](Args args) { (WndNewCommon::Instance().*R)(args); });
}

WndNewMain& Main() { return WndNewMain::Instance(); }

// The reference is taken by value so that it lives in the coroutine's own frame during the wait. A
// C++ reference to the caller's local would dangle as soon as `DelayShowInput` returned.
engine::Routine ShowInputLater(engine::Ref<engine::GameObject> field) {
    co_await engine::WaitSeconds{kInputDelaySeconds};
    CommonFunction::SetObjActive(field, true);
}

}  // namespace

void WndNewCommonMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // The chain stops at the first `Keep` that returns true, so a node is offered to a later field
    // only while the earlier ones decline it.
    Keep(name, object, "objHeroParanct", objHeroParanct) || Keep(name, object, "obj3DCamera", obj3DCamera) ||
        Keep(name, object, "obj3DBG", obj3DBG) || Keep(name, object, "objNewHeroEffect", objNewHeroEffect);
}

void WndNewCommon::OnInit(engine::GameObject* _wnd) {
    BaseWndSingleton::OnInit(_wnd);
    // The copy belonged to the view that went.
    model = nullptr;
    using T = BroadCastType;
    // A new relay needs a row here and a member that takes the argument span, because `Bound`
    // accepts that one signature only.
    const std::pair<T, BroadCastItem::DelegateMethod> relays[] = {
        {T::UIRefreshRedDot, Bound<&WndNewCommon::UpdateRedDot>()},
        {T::UIRefreshRedFree, Bound<&WndNewCommon::UpdateRedFree>()},
        {T::UIRefreshBattleRecords, Bound<&WndNewCommon::UpdatePlayerBattleRecords>()},
        {T::UIRefreshRights, Bound<&WndNewCommon::UpdatePlayerRights>()},
        {T::UIRefreshPlayerRankData, Bound<&WndNewCommon::UpdatePlayerRankData>()},
        {T::UIRefreshCommonCurrency, Bound<&WndNewCommon::UpdateCurrency>()},
        {T::UIRefreshPlayerLevelUp, Bound<&WndNewCommon::SetPlayerLevelUp>()},
        {T::UIRefreshBestToBuyModelData, Bound<&WndNewCommon::SetBestToBuyModelData>()},
        {T::UIRefreshCommonCurrency2, Bound<&WndNewCommon::UpdateCurrency2>()},
        {T::UIRefreshCommonCurrency3, Bound<&WndNewCommon::UpdateCurrency3>()},
        {T::UIRefreshCommonHero, Bound<&WndNewCommon::UpdateHero>()},
    };
    for (const auto& [type, relay] : relays) MgrBroadCast::ReginBroadCast(type, relay);
}

void WndNewCommon::OnInit() { WndNewWait3::Instance().OnOpen(); }

// None of the three parameters changes the sweep. The second and third currency handlers are not
// part of it.
void WndNewCommon::OnData(bool /*isLogin*/, bool /*isPause*/, int64_t /*seconds*/) {
    // Closes the waiting panel that the `OnInit` without a view opened.
    WndNewWait3::Instance().OnClose();
    // The name has no row in the relay table, so the sweep asks the main page for it directly.
    Main().SetPlayerName();
    UpdatePlayerRankData({});
    UpdatePlayerRights({});
    UpdatePlayerBattleRecords({});
    UpdateRedDot({});
    UpdateRedFree({});
    UpdateHero({});
    UpdateCurrency({});
    SetBestToBuyModelData({});
}

void WndNewCommon::OnShowModel(bool show) {
    WndNewCommonMono* view = wnd ? mono.TryGet() : nullptr;
    if (!view) return;
    CommonFunction::SetObjActive(view->objHeroParanct, show);
}

void WndNewCommon::UpdateRedDot(Args /*args*/) { Main().SetRedDot(); }
void WndNewCommon::UpdateRedFree(Args /*args*/) { Main().SetRedFree(); }
void WndNewCommon::UpdatePlayerBattleRecords(Args /*args*/) { Main().SetPlayerBattleRecords(); }
void WndNewCommon::UpdatePlayerRights(Args /*args*/) { Main().RefreshPlayerRights(); }
void WndNewCommon::UpdatePlayerRankData(Args /*args*/) { Main().SetPlayerRankData(); }
void WndNewCommon::UpdateCurrency(Args /*args*/) { Main().SetCurrencyCT(); }
void WndNewCommon::SetPlayerLevelUp(Args /*args*/) {}
void WndNewCommon::SetBestToBuyModelData(Args /*args*/) { Main().SetBestToBuyModelData(); }
void WndNewCommon::UpdateCurrency2(Args /*args*/) { Main().SetCurrencyCT2(); }
void WndNewCommon::UpdateCurrency3(Args /*args*/) { Main().SetCurrencyCT3(); }

void WndNewCommon::UpdateHero(Args /*args*/) {
    const ModelData* row = RefModelList::Instance().Get(GameDataManager::PlayerCurrModelId.Get());
    // An id without a row leaves the model that is already standing untouched.
    if (!row) return;
    UpdateHeroModel(row->ModelName);
}

void WndNewCommon::UpdateHeroModel(std::string_view modelName) {
    WndNewCommonMono* view = wnd ? mono.TryGet() : nullptr;
    // The holder is checked before the old copy is destroyed, so a missing holder costs a warning
    // and not the model on show.
    if (!view || !view->objHeroParanct) {
        engine::log::Warning("{}", kNoHolderWarning);
        return;
    }
    // The old copy goes before the new one is requested. If the request brings no object, `model`
    // simply stays empty.
    if (engine::GameObject* old = model.TryGet()) engine::Destroy(*old);
    model = nullptr;
    // The lobby's showcase copy of the model, as the main page shows its hero.
    MgrModel::Instance().GetModelObj("Model/" + std::string(modelName) + "_UI",
                                     Callback<UiModelItem&>::Bind<&WndNewCommon::OnModel>(*this));
}

// Looks the view and the holder up afresh and does not rely on the check made when the model was
// requested.
void WndNewCommon::OnModel(UiModelItem& item) {
    WndNewCommonMono* view = wnd ? mono.TryGet() : nullptr;
    engine::GameObject* holder = view ? view->objHeroParanct.TryGet() : nullptr;
    if (!holder || !item.obj) return;
    model = showcase_model::Place(*item.obj, holder->Transform(), kModelPosition, kModelScale);
}

void WndNewCommon::Update3DCameraRotation(float angle) {
    WndNewCommonMono* view = wnd ? mono.TryGet() : nullptr;
    engine::GameObject* camera = view ? view->obj3DCamera.TryGet() : nullptr;
    if (!camera) return;
    engine::Transform& transform = camera->Transform();
    // The turn starts from the camera's present y angle. `tranpTime` is in milliseconds, and
    // dividing by a float keeps the fraction: 500 gives 0.5 s, where integer division would give
    // 0. Both lambdas hold the transform by reference, so it has to outlive the tween.
    engine::tween::To<float>([&transform] { return transform.LocalEulerAngles().y; },
                             [&transform](const float& y) {
                                 // x and z are written as 0 on each step, so the camera keeps no
                                 // tilt from the layout.
                                 transform.SetLocalEulerAngles({0, y, 0});
                             },
                             angle, view->tranpTime / 1000.0f)
        .SetTarget(transform);
}

void WndNewCommon::OnSelfAdaption() {
    MgrNewMain* controller = MgrNewMain::instance();
    engine::GameObject* rootObject = controller ? controller->wndMono.TryGet() : nullptr;
    if (!rootObject || !rootObject->GetComponent<WndNewMono>()) return;
    // The parent's rectangle is measured and not the root's own, which the offsets below change. A
    // repeated call therefore arrives at the same inset.
    engine::Transform* canvas = rootObject->Transform().Parent();
    auto* canvasRect = canvas ? canvas->GameObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* root = rootObject->GetComponent<engine::RectTransform>();
    if (!canvasRect || !root) return;
    const engine::Rect size = canvasRect->Rect();
    const float inset = TallScreenInset(size.width, size.height);
    // At 2:1 or flatter the offsets stay as they are and are not written as 0.
    if (inset <= 0) return;
    root->SetOffsetMin({root->OffsetMin().x, inset});
    root->SetOffsetMax({root->OffsetMax().x, -inset});
}

float WndNewCommon::TallScreenInset(float width, float height) {
    if (width <= 0 || height / width <= kMaxAspect) return 0;
    return (height - kMaxAspect * width) / 2;
}

void WndNewCommon::AddBattleBuff(const Callback<>& done) {
    LaunchManager* launcher = LaunchManager::Instance();
    if (!launcher || launcher->HadBattleBuffFormAds) return;
    // The flag is set before `done` runs, so a nested call from inside `done` returns early. An
    // empty callback still uses up the grant, while a missing launcher leaves it open.
    launcher->HadBattleBuffFormAds = true;
    if (done) done();
}

void WndNewCommon::DelayShowInput() {
    WndNewMain& main = Main();
    WndNewMainMono* view = main.wnd ? main.mono.TryGet() : nullptr;
    if (!view || !view->inputFieldPlayerName) return;
    engine::Ref<engine::GameObject> field(&view->inputFieldPlayerName->GameObject());
    view->StartRoutine(ShowInputLater(field));
}

}  // namespace game
