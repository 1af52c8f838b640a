/*
 * Offers three passives for the current level, restoring the saved draw when the same level is
 * opened again. OnOpen wires the buttons, sets the texts and pauses play before ShowItem fills the
 * cards from GetPassives. The change button sets two flags after its video and calls ShowItem
 * again, and GetPassives spends them on one fresh draw. Closing also resets the slider of the game
 * console.
 */
#include "ui/fight/choice/skill_panel.h"

#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "fight/mode/game_mode_play.h"
#include "fight/mode/mission_manager.h"
#include "foundation/json/json_helper.h"
#include "profile/save/keys_progress.h"
#include "services/ads/ads_manager.h"
#include "ui/fight/hud/wnd_game_console.h"
#include "ui/fight/pause/wnd_fight_pause.h"
#include "ui/fight/result/result_reward_grid.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/event_trigger_listener.h"

namespace game {

namespace {

std::string Text(int id) { return RefLanguageList::Instance().GetNewLanguage(id); }

// Without a mission the level is 0, and the draw is then saved and looked up under 0.
int CurrentLevelId() {
    const MissionManager* mission = GameModePlay::Mission();
    return mission ? mission->LevelId() : 0;
}

}  // namespace

void SkillPanel::BindNode(std::string_view name, engine::GameObject& object) {
    if (view_binding::Keep(name, object, "HaveLearnBtn", HaveLearnBtn) ||
        view_binding::Keep(name, object, "ChangeBtn", ChangeBtn) ||
        view_binding::Keep(name, object, "Language_Change", Language_Change) ||
        view_binding::Keep(name, object, "Language_ChangeDes", Language_ChangeDes))
        return;
    SkillPanelBase::BindNode(name, object);
}

// In test mode the texts and buttons are set and play is paused, but no offers are drawn, so the
// saved record stays untouched.
void SkillPanel::OnOpen(bool test) {
    SkillPanelBase::OnOpen(test);
    if (HaveLearnBtn)
        EventTriggerListener::Get(*HaveLearnBtn).onClick =
            EventTriggerListener::VoidDelegate::Bind<&SkillPanel::OnHaveLearnClick>(*this);
    if (ChangeBtn)
        EventTriggerListener::Get(*ChangeBtn).onClick =
            EventTriggerListener::VoidDelegate::Bind<&SkillPanel::OnChangeClick>(*this);
    if (TitleTxt) TitleTxt->SetText(Text(kTitleText));
    if (TitleDescTxt) TitleDescTxt->SetText(Text(kDescText));
    if (Language_Change) Language_Change->SetText(Text(kChangeText));
    if (Language_ChangeDes) Language_ChangeDes->SetText(Text(kChangeDesText));
    PausePlay();
    if (!isTest) ShowItem(true);
}

void SkillPanel::ShowItem(bool show) {
    if (!show) {
        Close();
        return;
    }
    // When InitItems reports false the pop-in is skipped.
    if (!InitItems(GetPassives(3))) return;
    if (engine::Transform* sheet = Transform().Find("Panel")) PopInOnScreen(*sheet);
}

// The record counts only if its Level is the current level and it names exactly n passives. A
// requested change skips the record altogether, as it would otherwise bring back the offers the
// player wanted replaced.
std::vector<PassiveData*> SkillPanel::GetPassives(int n) {
    const int levelId = CurrentLevelId();
    if (!_changeRandom) {
        try {
            if (std::optional<SkillChooseData> record =
                    JsonHelperPlus::FromJson<SkillChooseData>(GameDataManager::SkillPanelChoosen.Get());
                record && record->Level == levelId)
                // A record that does not name exactly n passives is drawn afresh.
                if (std::optional<std::vector<PassiveData*>> rows = ParseChoosen(record->Passives, n))
                    return *rows;
        } catch (const std::exception&) {
            // A record that does not parse is replaced by a new draw.
        }
    }
    std::vector<PassiveData*> drawn = GetRandomPassives(n, true, needUP);
    // Overwrites the earlier record, so after a change a reopened panel shows the new offers and
    // not the first ones.
    GameDataManager::SkillPanelChoosen.Set(
        JsonHelperPlus::ToJson(SkillChooseData{levelId, GetChoosenStr(drawn)}));
    // Both flags last for one draw. Left set, _changeRandom would make every later opening ignore
    // the record.
    _changeRandom = false;
    needUP = false;
    return drawn;
}

void SkillPanel::Close() {
    SkillPanelBase::Close();
    WndGameConsole::Instance().ResetSlider();
}

// Opens the pause window without closing this panel or touching its offers.
void SkillPanel::OnHaveLearnClick(engine::GameObject* /*go*/) { WndFightPause::Instance().OnOpen(); }

void SkillPanel::OnChangeClick(engine::GameObject* /*go*/) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The callback outlives this call, so it holds a reference that can be tested for a panel
    // destroyed or closed during the video.
    engine::Ref<SkillPanel> self = this;
    // A failed or refused video leaves the offers as they were.
    ads->ShowRewardVideo(ADType::NULL_, Callback<>::From([self] {
                             if (!self || !self->IsOpen()) return;
                             // Both flags must be set before ShowItem, which reaches GetPassives
                             // at once and reads them there.
                             self->_changeRandom = true;
                             self->needUP = true;
                             self->ShowItem(true);
                         }));
}

}  // namespace game
