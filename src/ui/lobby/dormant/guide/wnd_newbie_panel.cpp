/*
 * Leads a new player through the lobby by the tutorial step in `HandGuideLevel`. `CheckGuide`
 * fills the texts and then shows the first page, the second page or the main page's combine guide.
 * The buttons wired in `OnInit` lead on from there: the first page's button hands over to
 * `WndNewGuidePanel`, the second page's to the combine guide. The step is only read here, never
 * written, so progress has to come from elsewhere.
 */
#include "ui/lobby/dormant/guide/wnd_newbie_panel.h"

#include <string>

#include "config/dormant/lobby_catalogs.h"
#include "config/misc/ref_model_list.h"
#include "engine/anim/animator.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/save/game_data_manager.h"
#include "ui/framework/common/common_text.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/lobby/combine_guide_logic.h"
#include "ui/lobby/dormant/guide/wnd_new_guide_panel.h"
#include "ui/lobby/wnd_new_main.h"

namespace game {

using CommonFunction::SetButtonClick;
using CommonFunction::SetObjActive;
using CommonFunction::SetText;
using CommonFunction::VoidDelegate;
namespace Save = GameDataManager;

namespace {

// The same model in two forms, text for the legacy record and a number for the model list. The two
// have to change together, or the price and the icon would belong to different models.
constexpr std::string_view kFirstModel = "1";
constexpr int kFirstModelId = 1;

/// "GDPrice" of the first model's legacy record, text or number; empty when absent.
std::string FirstModelPrice() {
    const JsonPtr record = CommonFunction::GetModelJsonByModelId(kFirstModel);
    const JsonPtr price = record ? record->Get("GDPrice") : nullptr;
    // `price` is null for a missing record as well as for a missing field, so one test covers
    // both.
    if (JsonUtilityPlus::IsNull(price)) return {};
    if (price->GetValueType() == JsonValueType::String) return price->GetString();
    return price->ToString();
}

void Play(const engine::Ref<engine::Animator>& animator, std::string_view state) {
    if (animator) animator->Play(state);
}

}  // namespace

void ShowMainCombineGuide() {
    // The main page and its guide are searched for on each call and not kept; if either is
    // missing, nothing is shown.
    WndNewMainMono* main = WndNewMain::Instance().mono.TryGet();
    if (CombineGuideLogic* guide =
            main ? main->GameObject().GetComponentInChildren<CombineGuideLogic>(true) : nullptr)
        guide->Show();
}

void WndNewbieMono::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    Keep(name, object, "Step1", Step1) || Keep(name, object, "Step1Btn", Step1Btn) ||
        Keep(name, object, "Step1StartTxt", Step1StartTxt) || Keep(name, object, "Step1Tips", Step1Tips) ||
        Keep(name, object, "RankTxt", RankTxt) || Keep(name, object, "Step2", Step2) ||
        Keep(name, object, "Step2Btn", Step2Btn) || Keep(name, object, "BuyIcon", BuyIcon) ||
        Keep(name, object, "Step2Tips", Step2Tips) || Keep(name, object, "BuyPrice", BuyPrice) ||
        Keep(name, object, "Anim1", Anim1) || Keep(name, object, "Anim2", Anim2);
}

void WndNewbiePanel::OnInit(WndNewbieMono* view) {
    BaseWndSingleton::OnInit(view);
    if (!view) return;
    SetButtonClick(view->Step1Btn.TryGet(), VoidDelegate::Bind<&WndNewbiePanel::ShowGuideGame>(*this));
    SetButtonClick(view->Step2Btn.TryGet(), VoidDelegate::Bind<&WndNewbiePanel::BuyHero>(*this));
}

void WndNewbiePanel::FillTexts() {
    WndNewbieMono* view = mono.TryGet();
    if (!view) return;
    SetText(view->Step1StartTxt.TryGet(), kStartText);
    SetText(view->Step1Tips.TryGet(), kStep1TipsText);
    SetText(view->Step2Tips.TryGet(), kStep2TipsText);
    const RefNewRank* rank = RefRankList::Instance().GetCurrRank(Save::PlayerRank.Get());
    // Without a rank the label is emptied, whereas a missing model row further down leaves the
    // icon as it was.
    SetText(view->RankTxt, rank ? rank->GetName() : std::string());
    SetText(view->BuyPrice, FirstModelPrice());
    if (const ModelData* model = RefModelList::Instance().Get(kFirstModelId))
        CommonFunction::SetIcon(view->BuyIcon.TryGet(), model->IconName);
}

void WndNewbiePanel::CheckGuide() {
    // Filled before the step is looked at, so the texts are in place when a page appears. This
    // also happens at steps that open no page.
    FillTexts();
    switch (HandGuideLevel.Get()) {
        case 0:
            OnOpen();
            if (WndNewbieMono* view = mono.TryGet()) {
                // Both pages are set on each opening. If the panel last showed the first page and
                // the step has since become 1, that page must be hidden explicitly.
                SetObjActive(view->Step1, true);
                SetObjActive(view->Step2, false);
                Play(view->Anim1, kStep1State);
            }
            return;
        case 1:
            OnOpen();
            if (WndNewbieMono* view = mono.TryGet()) {
                SetObjActive(view->Step1, false);
                SetObjActive(view->Step2, true);
                Play(view->Anim2, kStep2State);
            }
            return;
        // The panel itself stays unopened here, because the guide sits on the main page's view.
        case kCombineGuideLevel:
            ShowMainCombineGuide();
            return;
        // Any other step, 3 for instance, opens nothing.
        default:
            return;
    }
}

void WndNewbiePanel::ShowGuideGame(engine::GameObject* /*go*/) {
    // The panel closes first, since opening the guide panel may go straight on to creating a room.
    OnClose();
    WndNewGuidePanel::Instance().OnOpen();
}

void WndNewbiePanel::BuyHero(engine::GameObject* /*go*/) {
    // The step is read at the click and not when the page opened. The page opens at step 1, and a
    // click takes effect once the step has become 2.
    if (HandGuideLevel.Get() != kCombineGuideLevel) return;
    if (WndNewbieMono* view = mono.TryGet()) SetObjActive(view->Step2, false);
    OnClose();
    ShowMainCombineGuide();
}

}  // namespace game
