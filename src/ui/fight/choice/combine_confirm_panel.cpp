/*
 * Shows two passives with the one they combine into, and grants either the first alone or both.
 * OnOpen fills the view and keeps pointers to the passives for the click handlers, so the objects
 * passed in must outlive the offer. OnClick grants the first. OnVideoClick waits for a rewarded
 * video and then runs NoVideoClick, which the first-time guide reaches without one. Both routes
 * end in Close, which lets ConfirmPanelManager carry on with its batch.
 */
#include "ui/fight/choice/combine_confirm_panel.h"

#include <string>
#include <vector>

#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/text/ref_language_list.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "fight/mode/game_mode_manager.h"
#include "foundation/core/prefs.h"
#include "profile/save/keys_progress.h"
#include "profile/tasks/mgr_season_pass.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/fight/choice/confirm_look.h"
#include "ui/fight/choice/confirm_panel_manager.h"
#include "ui/fight/choice/passive_grant.h"
#include "ui/fight/guide/guide_panel.h"
#include "ui/fight/result/result_reward_grid.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/dialogs/view_binding.h"

namespace game {

namespace {

/// 0 until the first combination offer of the installation was shown.
constexpr Pref<int> kFirstClick{"CombineConfirmPanel_FirstClick", 0};

std::string Text(int id) { return RefLanguageList::Instance().GetNewLanguage(id); }

/// The passive that `partnerId` combines into: the third field of the first recipe naming it.
const PassiveData* CombinedOf(const std::string& partnerId) {
    const std::vector<CombinePassiveData*> rows =
        RefCombinePassiveList::Instance().GetDtByLearnSkill(partnerId);
    if (rows.empty() || !rows.front()) return nullptr;
    const std::vector<std::string_view> fields = engine::Split(rows.front()->CombineSkill, '|');
    // For a recipe "a|b|c" this looks up c; a recipe with fewer than three fields gives null.
    return fields.size() >= 3 ? RefPassiveList::Instance().Get(fields[2]) : nullptr;
}

}  // namespace

void CombineConfirmPanel::BindNode(std::string_view name, engine::GameObject& object) {
    using view_binding::Keep;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        Slot& slot = slots[i];
        // The view's names count from 1 and the array from 0, so "NameTxt2" lands in slots[1]. The
        // first Keep that returns true ends the search for this node.
        if (Keep(name, object, "NameTxt" + n, slot.NameTxt) ||
            Keep(name, object, "DescTxt" + n, slot.DescTxt) || Keep(name, object, "Icon" + n, slot.Icon) ||
            Keep(name, object, "QualityIcon" + n, slot.QualityIcon))
            return;
    }
    // The chain is used for its short circuit alone: it stops at the first match, and the result
    // is dropped.
    Keep(name, object, "txtTitle", txtTitle) || Keep(name, object, "Language_Get", Language_Get) ||
        Keep(name, object, "Language_Video", Language_Video) || Keep(name, object, "AdsTitle", AdsTitle) ||
        Keep(name, object, "CombineNameTxt", CombineNameTxt) ||
        Keep(name, object, "NormalGetBtn", NormalGetBtn) || Keep(name, object, "VideoBtn", VideoBtn);
}

engine::Delegate<void()> CombineConfirmPanel::ClickMethod(std::string_view method) {
    if (method == "OnClick") return engine::Delegate<void()>::Bind<&CombineConfirmPanel::OnClick>(*this);
    if (method == "OnVideoClick")
        return engine::Delegate<void()>::Bind<&CombineConfirmPanel::OnVideoClick>(*this);
    // Other names go to the base class. NoVideoClick has no entry here, since it grants both
    // halves without asking for a video.
    return BaseMono::ClickMethod(method);
}

void CombineConfirmPanel::OnEnable() {
    if (txtTitle) txtTitle->SetText(Text(kTitleText));
}

bool CombineConfirmPanel::IsOpen() const { return GameObject().ActiveSelf(); }

void CombineConfirmPanel::OnOpen(const PassiveData& dt1, const PassiveData& dt2) {
    // Only the addresses are kept. The handlers read them on a later tap, and a null pointer there
    // means that no offer was ever opened.
    _curDt1 = &dt1;
    _curDt2 = &dt2;
    GameDataManager::SkillPanel2ChoosenHasUsed.Set(1);
    GameObject().SetActive(true);
    if (engine::Transform* sheet = Transform().Find("Panel")) PopInOnScreen(*sheet);
    auto show = [](Slot& slot, const PassiveData& dt) {
        ShowConfirmedPassive(dt, slot.NameTxt.TryGet(), slot.DescTxt.TryGet(), slot.Icon.TryGet(),
                             slot.QualityIcon.TryGet());
    };
    show(slots[0], dt1);
    show(slots[1], dt2);
    // Looked up through the partner's id. If nothing is found, the third slot and the combined
    // name are not updated, and Combined() returns null.
    _combined = CombinedOf(dt2.Id);
    if (_combined) show(slots[2], *_combined);
    if (CombineNameTxt && _combined) CombineNameTxt->SetText(RefPassiveList::Instance().GetName(*_combined));
    if (AdsTitle) AdsTitle->SetText(Text(kAdsTitleText));
    if (Language_Get) {
        Language_Get->SetText(Text(kGetText));
        Language_Get->SetColor(engine::Color{1, 1, 1, 0.5f});
    }
    if (Language_Video) Language_Video->SetText(Text(kVideoText));

    if (kFirstClick.Get() == 0) {
        // Set before the report and the guide are tried, so the guide gets one chance even when
        // the fight UI or its guide panel is absent.
        kFirstClick.Set(1);
        if (EventReportManager* report = EventReportManager::Ins())
            report->ReportForReYun(ReportType_Ver2::guide, {{"guide_id", std::string("新手选组合技")}});
        // The second general guide points at the video button; its tap gives both halves
        // without a video.
        GameModeManager* manager = GameModeManager::Instance();
        UIFightBase* root = manager && manager->uiFightBase ? manager->uiFightBase.TryGet() : nullptr;
        if (root && root->GuideGeneralPanel2 && VideoBtn) {
            // The tap comes later, so the handler holds a reference and checks that the panel is
            // still there and open before it grants anything.
            engine::Ref<CombineConfirmPanel> self = this;
            root->GuideGeneralPanel2->Open(kGuideGlow, kGuideGlowScale, kGuideText, &VideoBtn->Transform(),
                                           engine::Delegate<void()>::From([self] {
                                               if (self && self->IsOpen()) self->NoVideoClick();
                                           }));
        }
    }
}

void CombineConfirmPanel::OnClick() {
    if (!_curDt1) return;
    GrantPassive(*_curDt1, 1);
    Close();
}

void CombineConfirmPanel::OnVideoClick() {
    AdsManager* ads = AdsManager::Instance();
    // Without an ads manager or an offer the tap does nothing, and the panel stays open for the
    // free choice.
    if (!ads || !_curDt1) return;
    engine::Ref<CombineConfirmPanel> self = this;
    ads->ShowRewardVideo(ADType::Ads_Combat_GetCombineAll, Callback<>::From([self] {
                             // The video may end after the panel has gone or been hidden; the
                             // reward is granted only while the panel is open.
                             if (self && self->IsOpen()) self->NoVideoClick();
                         }));
}

void CombineConfirmPanel::NoVideoClick() {
    if (!_curDt1 || !_curDt2) return;
    // The cast serves SaveEndlessHaveChoosen, whose list holds non-const pointers. GrantPassive
    // accepts a const passive, as the next call shows.
    PassiveData& partner = const_cast<PassiveData&>(*_curDt2);
    GrantPassive(*_curDt1, 1);
    GrantPassive(partner, 1);
    // ChooseConfirmPanel makes this offer only when the partner is not in the batch, so the
    // batch's own record lacks it and it is appended here. The -1 keeps the level already saved.
    ConfirmPanelManager::SaveEndlessHaveChoosen(-1, {&partner});
    Close();
    // Close may already have opened the next confirmation when these two broadcasts go out.
    MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::SkillLearn);
    MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::SkillSelectAll);
}

// Hiding is left to the manager, because a finished panel must also move the batch on to its next
// passive.
void CombineConfirmPanel::Close() { ConfirmPanelManager::PanelDone(GameObject()); }

}  // namespace game
