/*
 * Shows one passive for confirmation and grants it once on a plain take or twice after a rewarded
 * video. Both ways of opening go through Show, which sets the current passive that the click
 * handlers later read. Either handler ends in Close, which passes control to ConfirmPanelManager
 * instead of hiding the panel itself.
 */
#include "ui/fight/choice/skill_confirm_panel.h"

#include "config/passive/ref_passive_list.h"
#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "fight/mode/game_mode_manager.h"
#include "profile/save/keys_progress.h"
#include "profile/tasks/mgr_season_pass.h"
#include "services/ads/ads_manager.h"
#include "ui/fight/choice/confirm_look.h"
#include "ui/fight/choice/confirm_panel_manager.h"
#include "ui/fight/choice/passive_grant.h"
#include "ui/fight/choice/skill_panel2.h"
#include "ui/fight/result/result_reward_grid.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/dialogs/view_binding.h"

namespace game {

namespace {

std::string Text(int id) { return RefLanguageList::Instance().GetNewLanguage(id); }

}  // namespace

void SkillConfirmPanel::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    // Used as a statement for its short circuit: the chain stops at the first name that matches,
    // and the result is dropped.
    Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "NameTxt", NameTxt) ||
        Keep(name, object, "DescTxt", DescTxt) || Keep(name, object, "Language_Get", Language_Get) ||
        Keep(name, object, "Language_Video", Language_Video) ||
        Keep(name, object, "Language_VideoDesc", Language_VideoDesc) || Keep(name, object, "Icon", Icon) ||
        Keep(name, object, "QualityIcon", QualityIcon) || Keep(name, object, "NormalGetBtn", NormalGetBtn) ||
        Keep(name, object, "VideoBtn", VideoBtn) || Keep(name, object, "GetUnderline", GetUnderline);
}

engine::Delegate<void()> SkillConfirmPanel::ClickMethod(std::string_view method) {
    if (method == "OnClick") return engine::Delegate<void()>::Bind<&SkillConfirmPanel::OnClick>(*this);
    if (method == "OnVideoClick")
        return engine::Delegate<void()>::Bind<&SkillConfirmPanel::OnVideoClick>(*this);
    return BaseMono::ClickMethod(method);
}

void SkillConfirmPanel::OnEnable() {
    BaseMono::OnEnable();
    if (txtTitle) txtTitle->SetText(Text(kTitleText));
}

bool SkillConfirmPanel::IsOpen() const { return GameObject().ActiveSelf(); }

// Reads the button's own state instead of a separate flag, so it follows whatever SetDoubleStyle
// did last.
bool SkillConfirmPanel::DoubleOffered() const { return VideoBtn && VideoBtn->ActiveSelf(); }

// Sets the passive before activating the object, and styles the buttons last, so a caller may
// still override the offer afterwards, as OnOpen does.
void SkillConfirmPanel::Show(const PassiveData& dt, bool offerDouble) {
    _curDt = &dt;
    GameObject().SetActive(true);
    if (engine::Transform* sheet = Transform().Find("Panel")) PopInOnScreen(*sheet);
    ShowConfirmedPassive(dt, NameTxt.TryGet(), DescTxt.TryGet(), Icon.TryGet(), QualityIcon.TryGet());
    if (Language_Get) Language_Get->SetText(Text(kGetText));
    if (Language_Video) Language_Video->SetText(Text(kVideoText));
    if (Language_VideoDesc) Language_VideoDesc->SetText(Text(kVideoDescText));
    SetDoubleStyle(offerDouble);
}

void SkillConfirmPanel::SetDoubleStyle(bool offerDouble) {
    if (VideoBtn) VideoBtn->SetActive(offerDouble);
    // The take button's node stays active and only its image turns transparent, leaving the
    // half-faded label and the underline as the link.
    if (NormalGetBtn)
        if (auto* image = NormalGetBtn->GetComponent<engine::UiImage>())
            image->SetColor(engine::Color{1, 1, 1, offerDouble ? 0.0f : 1.0f});
    if (Language_Get) Language_Get->SetColor(engine::Color{1, 1, 1, offerDouble ? 0.5f : 1.0f});
    if (GetUnderline) GetUnderline->SetActive(offerDouble);
}

void SkillConfirmPanel::OnOpen(const PassiveData& dt, const std::string& doubleChosenID,
                               SkillPanelBase* panel, bool hideAds) {
    isHideADS = hideAds;
    Show(dt, doubleChosenID == dt.Id);
    // The cast gives null for a null panel or another kind of panel, so only a choice made through
    // SkillPanel2 sets the flag.
    if (dynamic_cast<SkillPanel2*>(panel)) GameDataManager::SkillPanel2ChoosenHasUsed.Set(1);
    // Runs after Show because hidden ads win over a matching double id.
    if (isHideADS) SetDoubleStyle(false);
}

void SkillConfirmPanel::OpenByOtherPanel(const PassiveData& dt) {
    isHideADS = false;
    Show(dt, dt.IsProperty == 1);
}

void SkillConfirmPanel::OnClick() {
    if (!_curDt) return;
    const PassiveData& dt = *_curDt;
    // The grant comes before Close, since closing moves the batch on and this panel may then be
    // given another passive.
    GrantPassive(dt, 1);
    MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::SkillLearn);
    Close();
}

void SkillConfirmPanel::OnVideoClick() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !_curDt) return;
    engine::Ref<SkillConfirmPanel> self = this;
    ads->ShowRewardVideo(ADType::Ads_Combat_DoubleStats, Callback<>::From([self] {
                             // By the time the video ends the panel may be destroyed, closed or
                             // without a passive; in those cases nothing is granted.
                             if (!self || !self->IsOpen() || !self->_curDt) return;
                             PassiveData& dt = const_cast<PassiveData&>(*self->_curDt);
                             // Only the base is two; equipment extras are added once, not doubled.
                             // With one extra the hero gets three copies.
                             GrantPassive(dt, 2);
                             // Appends the id for the doubled take; -1 leaves the record's Level
                             // as it is, because this is not a new choice.
                             ConfirmPanelManager::SaveEndlessHaveChoosen(-1, {&dt});
                             self->Close();
                             MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::SkillLearn);
                             MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::SkillDoubleEffect);
                         }));
}

void SkillConfirmPanel::Close() { ConfirmPanelManager::PanelDone(GameObject()); }

}  // namespace game
