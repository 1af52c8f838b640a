/*
 * Opens a passive choice over a paused fight, fills the cards and hands what is taken to the
 * confirmation. An opening adds one owed choice, binds the texts and the take-all button, pauses
 * play, and draws cards only if the panel is hidden. `ShowItem` picks the fixed start passives or
 * `GetPassives`, which prefers the saved offer to a new draw. A guided tap or a finished video
 * hides the panel without `Close`, so play stays paused until `CheckPassiveItem` shows the next
 * owed choice or closes. `isStartPanel` steers both the offers and the closing.
 */
#include "ui/fight/choice/skill_panel2.h"

#include "config/passive/ref_passive_list.h"
#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "fight/mode/game_mode_manager.h"
#include "profile/save/keys_progress.h"
#include "profile/tasks/mgr_season_pass.h"
#include "services/ads/ads_manager.h"
#include "services/report/event_report_manager.h"
#include "ui/fight/choice/confirm_panel_manager.h"
#include "ui/fight/choice/ui_passive_item.h"
#include "ui/fight/guide/guide_panel.h"
#include "ui/fight/hud/wnd_game_console.h"
#include "ui/fight/result/result_reward_grid.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/event_trigger_listener.h"

namespace game {

namespace {

std::string Text(int id) { return RefLanguageList::Instance().GetNewLanguage(id); }

}  // namespace

// Names not taken here fall through to the base, which binds the titles and collects the cards.
void SkillPanel2::BindNode(std::string_view name, engine::GameObject& object) {
    if (view_binding::Keep(name, object, "AllGetBtn", AllGetBtn) ||
        view_binding::Keep(name, object, "Language_AllGet", Language_AllGet))
        return;
    SkillPanelBase::BindNode(name, object);
}

void SkillPanel2::OpenCommon() {
    if (AllGetBtn)
        EventTriggerListener::Get(*AllGetBtn).onClick =
            EventTriggerListener::VoidDelegate::Bind<&SkillPanel2::AllGetBtnClick>(*this);
    if (TitleTxt) TitleTxt->SetText(Text(kTitleText));
    if (TitleDescTxt) TitleDescTxt->SetText(Text(kDescText));
    if (Language_AllGet) Language_AllGet->SetText(Text(kAllGetText));
    PausePlay();
    // `GuideFirstChoice` hides this button, so each opening has to bring it back.
    if (AllGetBtn) AllGetBtn->SetActive(true);
}

void SkillPanel2::OnOpen(bool test) {
    SkillPanelBase::OnOpen(test);
    // Pausing has to come before `ShowItem`: with nothing to offer, `ShowItem` closes the panel
    // and resumes play, and a later pause would freeze the fight with no cards on screen.
    OpenCommon();
    // An open panel keeps its offers and only owes one more choice.
    if (!IsOpen()) ShowItem(true);
    // Comes after the cards are filled, since the guide compares the passives they hold.
    if (GameDataManager::GuideChooseSkillTimes.Get() <= 0) GuideFirstChoice();
}

void SkillPanel2::GuideFirstChoice() {
    GameModeManager* manager = GameModeManager::Instance();
    UIFightBase* root = manager && manager->uiFightBase ? manager->uiFightBase.TryGet() : nullptr;
    if (!root || !root->GuideGeneralPanel || ItemArr.size() < kGuidedOffers) return;
    if (AllGetBtn) AllGetBtn->SetActive(false);
    // The best of the three offers; a later one wins only with a strictly higher quality.
    UIPassiveItem* best = nullptr;
    for (size_t i = 0; i < kGuidedOffers; ++i) {
        UIPassiveItem* item = ItemArr[i].TryGet();
        if (!item || !item->Dt()) continue;
        // Qualities 2, 3, 3 pick the second card: the third only equals it.
        if (!best || item->Dt()->Quality > best->Dt()->Quality) best = item;
    }
    if (!best) return;
    // The tap comes later, so the callback captures references and tests them again instead of
    // relying on the raw pointers of this call.
    engine::Ref<SkillPanel2> self = this;
    engine::Ref<UIPassiveItem> chosen = best;
    root->GuideGeneralPanel->Open(&best->Transform(), engine::Delegate<void()>::From([self, chosen] {
        if (!self || !chosen || !chosen->Dt()) return;
        // Counted at the tap, not at the opening, so a guide that was shown but never tapped does
        // not use up the first choice.
        GameDataManager::GuideChooseSkillTimes.Set(GameDataManager::GuideChooseSkillTimes.Get() + 1);
        self->GameObject().SetActive(false);
        if (EventReportManager* report = EventReportManager::Ins())
            report->ReportForReYun(ReportType_Ver2::guide, {{"guide_id", std::string("新手双倍技能")}});
        GameModeManager* modes = GameModeManager::Instance();
        UIFightBase* fight = modes && modes->uiFightBase ? modes->uiFightBase.TryGet() : nullptr;
        if (!fight || !fight->ConfirmManager) return;
        PassiveData* passive = RefPassiveList::Instance().Get(chosen->Dt()->Id);
        if (passive) fight->ConfirmManager->OnOpen(*self, std::vector<PassiveData*>{passive}, true);
    }));
}

void SkillPanel2::OpenOnStart() {
    // Must be set before `OnOpen`, because `ShowItem` reads it there to choose the fixed offers.
    isStartPanel = true;
    OnOpen(false);
}

void SkillPanel2::ShowItem(bool show) {
    if (!show) {
        Close();
        return;
    }
    std::vector<PassiveData*> offers;
    if (isStartPanel) {
        // An id without a row gives a null entry, and `InitItems` hides the card at that index.
        for (std::string_view id : kStartPassives) offers.push_back(RefPassiveList::Instance().Get(id));
    } else {
        offers = GetPassives(3);
    }
    if (!InitItems(offers)) return;
    if (engine::Transform* sheet = Transform().Find("Panel")) PopInOnScreen(*sheet);
}

std::vector<PassiveData*> SkillPanel2::GetPassives(int n) {
    const std::string saved = GameDataManager::SkillPanel2Choosen.Get();
    // A test opening skips the saved offer, yet its own draw still replaces what was saved.
    if (!isTest) {
        // A saved offer that does not name exactly n passives is drawn afresh, as if none
        // had been saved.
        if (std::optional<std::vector<PassiveData*>> rows = ParseChoosen(saved, n)) return *rows;
    }
    std::vector<PassiveData*> drawn = GetRandomPassives(n, true, true);
    GameDataManager::SkillPanel2Choosen.Set(GetChoosenStr(drawn));
    return drawn;
}

void SkillPanel2::Close() {
    SkillPanelBase::Close();
    // Read before the flag is cleared below. Clearing it makes the next ordinary opening use
    // `GetPassives` again.
    if (!isStartPanel) WndGameConsole::Instance().ResetSlider();
    isStartPanel = false;
}

void SkillPanel2::AllGetBtnClick(engine::GameObject* /*go*/) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    engine::Ref<SkillPanel2> self = this;
    // A failed or refused video leaves the panel open.
    ads->ShowRewardVideo(ADType::Ads_Combat_GetAllSkill, Callback<>::From([self] {
                             // The video ends some time after the tap, so the panel may have been
                             // closed by then; in that case nothing is granted.
                             if (!self || !self->IsOpen()) return;
                             GameModeManager* manager = GameModeManager::Instance();
                             UIFightBase* root =
                                 manager && manager->uiFightBase ? manager->uiFightBase.TryGet() : nullptr;
                             if (!root || !root->ConfirmManager) return;
                             std::vector<PassiveData*> offers = self->Offers();
                             self->GameObject().SetActive(false);
                             // `ChoiceNumber` is virtual: 1 here, the number of the current choice
                             // in the endless panel. The whole batch goes over in one call.
                             root->ConfirmManager->OnOpen(*self, std::move(offers), self->ChoiceNumber());
                             MgrSeasonPass::Broadcast(MgrSeasonPass::TaskType::SkillSelectAll);
                         }));
}

}  // namespace game
