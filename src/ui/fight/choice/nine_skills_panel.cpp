/*
 * Runs a multi-tick choice page by page: opening adds owed pages, pauses play and fills the cards,
 * ticking collects cards in a list, and confirming hands their passives to the fight's confirm
 * manager. When the batch is done, CheckPassiveItem takes one page off showCount and opens the
 * next page or closes. showCount therefore drives the loop and also, through Page, the number
 * under which the offers are saved. Refresh derives the counter and buttons from the ticks and the
 * allowance, so a change to either shows only after it runs.
 */
#include "ui/fight/choice/nine_skills_panel.h"

#include <algorithm>
#include <string>

#include "config/text/ref_language_list.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "foundation/json/json_helper.h"
#include "profile/save/keys_progress.h"
#include "services/ads/ads_manager.h"
#include "ui/fight/choice/confirm_panel_manager.h"
#include "ui/fight/choice/skill_toggle_item.h"
#include "ui/fight/result/result_reward_grid.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/dialogs/view_binding.h"
#include "ui/framework/event_trigger_listener.h"

namespace game {

namespace {

/// Difficulty levels per page of the nine-offer choice.
constexpr int kLevelsPerPage = 10;

const RefLanguageList& Texts() { return RefLanguageList::Instance(); }

}  // namespace

void NineSkillsPanel::BindNode(std::string_view name, engine::GameObject& object) {
    if (view_binding::Keep(name, object, "GetBtn", GetBtn) ||
        view_binding::Keep(name, object, "GetBtn_Txt", GetBtn_Txt) ||
        view_binding::Keep(name, object, "GetBtn_Count", GetBtn_Count) ||
        view_binding::Keep(name, object, "GetBtn_Count_Txt", GetBtn_Count_Txt) ||
        view_binding::Keep(name, object, "GetMoreChanceBtn", GetMoreChanceBtn) ||
        view_binding::Keep(name, object, "GetMoreChanceBtn_Txt", GetMoreChanceBtn_Txt))
        return;
    // Every card of the layout is a node named "SkillToggleItem", in order.
    if (name == "SkillToggleItem") {
        // Cards join the list in the order the nodes are visited, and ShowItem pairs card i with
        // offer i, so this order decides which card shows which offer.
        SkillToggleItem& item = object.GetOrAddComponent<SkillToggleItem>();
        item.BindParts();
        skillToggleItems.emplace_back(&item);
        return;
    }
    SkillPanelBase::BindNode(name, object);
}

// Counts back from the page the difficulty has reached by the pages still owed. At difficulty 21
// with three owed it gives 2 - 3 + 1 = 0, then 1 and 2 as showCount falls. It turns negative when
// more pages are owed than the difficulty covers.
int NineSkillsPanel::Page() const { return (DiffultLevel() - 1) / kLevelsPerPage - showCount + 1; }

// Also serves as the step to the next page: CheckPassiveItem passes 0, which leaves the debt alone
// but resets the tick allowance and the video count, so an extra tick won on one page does not
// carry over.
void NineSkillsPanel::OnOpen(int count) {
    SkillPanelBase::OnOpen(false);
    maxChosenNum = kChosenAtOpen;
    nowVideoNum = MaxVideoNum;
    showCount += count;
    if (GetBtn)
        EventTriggerListener::Get(*GetBtn).onClick =
            EventTriggerListener::VoidDelegate::Bind<&NineSkillsPanel::AllGetBtnClick>(*this);
    if (GetMoreChanceBtn)
        EventTriggerListener::Get(*GetMoreChanceBtn).onClick =
            EventTriggerListener::VoidDelegate::Bind<&NineSkillsPanel::GetMoreClick>(*this);
    Refresh();
    PausePlay();
    ShowItem(showCount > 0);
}

void NineSkillsPanel::Refresh() {
    const int chosen = static_cast<int>(skillChosenToggleItems.size());
    if (GetBtn_Count_Txt)
        GetBtn_Count_Txt->SetText(Texts().GetNewLanguage(kCounterText) + " " + std::to_string(chosen) + "/" +
                                  std::to_string(maxChosenNum));
    if (TitleTxt) {
        // A negative page is shown as the first: page 0 gives level 1, page 2 gives level 21.
        const int firstLevel = std::max(0, Page()) * kLevelsPerPage + 1;
        TitleTxt->SetText(Texts().GetNewLanguage(kTitleText, firstLevel));
    }
    if (GetBtn_Txt) GetBtn_Txt->SetText(Texts().GetNewLanguage(kGetText));
    if (TitleDescTxt) TitleDescTxt->SetText(Texts().GetNewLanguage(kDescText, maxChosenNum));
    if (GetMoreChanceBtn_Txt) GetMoreChanceBtn_Txt->SetText(Texts().GetNewLanguage(kGetMoreText));
    // Exactly one of the take button and the counter shows. Raising the allowance from 3 to 4 with
    // three ticked brings the counter back until a fourth card is ticked.
    if (GetBtn) GetBtn->SetActive(chosen >= maxChosenNum);
    if (GetBtn_Count) GetBtn_Count->SetActive(chosen < maxChosenNum);
    if (GetMoreChanceBtn) GetMoreChanceBtn->SetActive(nowVideoNum > 0);
}

void NineSkillsPanel::ShowItem(bool show) {
    if (!show) {
        SkillPanelBase::Close();
        return;
    }
    const std::vector<PassiveData*> offers = GetPassives(static_cast<int>(skillToggleItems.size()));
    if (std::none_of(offers.begin(), offers.end(), [](const PassiveData* dt) { return dt != nullptr; })) {
        // Nothing left to offer: a panel without cards would hold play at time scale 0.
        showCount = 0;
        SkillPanelBase::Close();
        return;
    }
    // Ticks of the previous page must go before the cards are filled again, since the list holds
    // the cards themselves and they are reused for the new offers.
    skillChosenToggleItems.clear();
    GameObject().SetActive(true);
    for (size_t i = 0; i < skillToggleItems.size(); ++i) {
        if (!skillToggleItems[i]) continue;
        // The offers may be fewer than the cards or contain null entries; such cards are hidden
        // rather than left with old content.
        const bool has = i < offers.size() && offers[i];
        skillToggleItems[i]->GameObject().SetActive(has);
        if (has) skillToggleItems[i]->Init(*offers[i], *this);
    }
    Refresh();
    if (engine::Transform* sheet = Transform().Find("Panel")) PopInOnScreen(*sheet);
}

// Reuses the saved draw only if its Level equals this page and it names exactly n passives.
// Otherwise it draws and overwrites the record, so asking again for the same page gives the same
// offers.
std::vector<PassiveData*> NineSkillsPanel::GetPassives(int n) {
    const int page = Page();
    try {
        if (std::optional<SkillChooseData> record =
                JsonHelperPlus::FromJson<SkillChooseData>(GameDataManager::EndlessChoosen.Get());
            record && record->Level == page)
            // A record that does not name exactly n passives is drawn afresh.
            if (std::optional<std::vector<PassiveData*>> rows = ParseChoosen(record->Passives, n))
                return *rows;
    } catch (const std::exception&) {
        // A record that does not parse is replaced by a new draw.
    }
    std::vector<PassiveData*> drawn = GetRandomPassives(n, false, false);
    GameDataManager::EndlessChoosen.Set(JsonHelperPlus::ToJson(SkillChooseData{page, GetChoosenStr(drawn)}));
    return drawn;
}

// False means two things, unticked or refused because the allowance is used up; in the second case
// the list is unchanged.
bool NineSkillsPanel::SetChosen(SkillToggleItem& item) {
    const auto found = std::find(skillChosenToggleItems.begin(), skillChosenToggleItems.end(), &item);
    if (found != skillChosenToggleItems.end()) {
        skillChosenToggleItems.erase(found);
        Refresh();
        return false;
    }
    if (static_cast<int>(skillChosenToggleItems.size()) >= maxChosenNum) return false;
    skillChosenToggleItems.emplace_back(&item);
    Refresh();
    return true;
}

std::vector<PassiveData*> NineSkillsPanel::Chosen() const {
    std::vector<PassiveData*> chosen;
    for (const engine::Ref<SkillToggleItem>& item : skillChosenToggleItems)
        if (item && item->Dt()) chosen.push_back(const_cast<PassiveData*>(item->Dt()));
    return chosen;
}

void NineSkillsPanel::AllGetBtnClick(engine::GameObject* /*go*/) {
    std::vector<PassiveData*> chosen = Chosen();
    UIFightBase* root = FightRoot();
    // The button shows only once enough are ticked; a batch of none has nothing to confirm.
    if (chosen.empty() || !root || !root->ConfirmManager) return;
    // The passives were copied out above, so the card list can be emptied. showCount is still that
    // of the confirmed page here, because it falls only in CheckPassiveItem.
    GameObject().SetActive(false);
    skillChosenToggleItems.clear();
    root->ConfirmManager->OnOpen(*this, std::move(chosen), Page() + 1);
}

void NineSkillsPanel::GetMoreClick(engine::GameObject* /*go*/) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The video ends later, when the panel may be gone or closed, so the callback holds a
    // reference it can test instead of using this directly.
    engine::Ref<NineSkillsPanel> self = this;
    // A failed or refused video leaves the panel as it was.
    ads->ShowRewardVideo(ADType::Ads_Endless_StartingAbilityExtra, Callback<>::From([self] {
                             if (!self || !self->IsOpen()) return;
                             --self->nowVideoNum;
                             const int cards = std::max(1, static_cast<int>(self->skillToggleItems.size()));
                             // The allowance never exceeds the number of cards: with nine cards 3
                             // becomes 4, while with three cards it stays 3.
                             self->maxChosenNum = std::clamp(self->maxChosenNum + 1, 1, cards);
                             self->Refresh();
                         }));
}

void NineSkillsPanel::CheckPassiveItem() {
    --showCount;
    if (showCount <= 0) {
        ShowItem(false);
        return;
    }
    OnOpen(0);
}

}  // namespace game
