/*
 * Leads a batch of chosen passives through confirmation panels, one at a time. OnOpen stores the
 * batch through Begin and shows its first entry. A finished panel calls PanelDone, which reaches
 * Close, and Close either shows the next entry or ends the batch and notifies the owner.
 * ChooseConfirmPanel picks the panel for an entry and notes it in _curPanel, which HideCurrent
 * relies on. SaveEndlessHaveChoosen uses none of this state and only extends a saved record.
 */
#include "ui/fight/choice/confirm_panel_manager.h"

#include <algorithm>

#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_manager.h"
#include "foundation/json/json_helper.h"
#include "profile/save/keys_progress.h"
#include "ui/fight/choice/combine_confirm_panel.h"
#include "ui/fight/choice/skill_confirm_panel.h"
#include "ui/fight/choice/skill_panel_base.h"
#include "ui/fight/choice/skill_panel_endless.h"
#include "ui/fight/ui_fight_base.h"

namespace game {

namespace {

bool InBatch(const std::vector<PassiveData*>& batch, const PassiveData* dt) {
    // Compares ids rather than pointers, so two objects for the same passive match. Null entries,
    // or a null `dt`, match nothing.
    return dt && std::any_of(batch.begin(), batch.end(),
                             [dt](const PassiveData* entry) { return entry && entry->Id == dt->Id; });
}

bool InBook(std::string_view id) {
    GameModeManager* manager = GameModeManager::Instance();
    // Without a manager or a fight UI this is false, which counts the passive as not yet learned.
    return manager && manager->uiFightBase && manager->uiFightBase->LearnDic.Find(std::string(id));
}

bool EndlessRun() {
    GameModeManager* manager = GameModeManager::Instance();
    // A null game mode also gives false, because dynamic_cast passes null through.
    return manager && dynamic_cast<GameModeEndless*>(manager->GameMode());
}

}  // namespace

void ConfirmPanelManager::Init(SkillConfirmPanel* panel1, CombineConfirmPanel* panel2) {
    _skillConfirmPanel = panel1;
    _combineConfirmPanel = panel2;
}

void ConfirmPanelManager::Begin(SkillPanelBase* owner, std::vector<PassiveData*> batch) {
    panel = owner;
    dts = std::move(batch);
    index = 0;
    _showAds = true;
    _choseCombinePassiveId = RefCombinePassiveList::Instance().GetCombineString(dts);
    if (_choseCombinePassiveId.empty()) {
        // A batch with a combination candidate keeps the double choice of the batch before.
        doubleChosenID.clear();
        const PassiveData* best = nullptr;
        // The strict comparison lets the earliest win a tie: with qualities 2, 4 and 4 the second
        // entry is taken. Entries whose IsProperty is not 1 do not compete, and if none does the
        // id stays empty.
        for (const PassiveData* dt : dts)
            if (dt && dt->IsProperty == 1 && (!best || dt->Quality > best->Quality)) best = dt;
        if (best) doubleChosenID = best->Id;
    }
}

void ConfirmPanelManager::OnOpen(SkillPanelBase& owner, std::vector<PassiveData*> batch, int curPage) {
    isHideADS = false;
    Begin(&owner, std::move(batch));
    if (dts.empty()) return;
    // Copied before the first panel opens, because Close empties `dts` when a batch ends and the
    // record needs the whole batch.
    const std::vector<PassiveData*> recorded = dts;
    ChooseConfirmPanel(*dts[0]);
    if (dynamic_cast<SkillPanel_Endless*>(&owner)) SaveEndlessHaveChoosen(curPage, recorded);
}

void ConfirmPanelManager::OnOpen(SkillPanelBase& owner, std::vector<PassiveData*> batch, bool hideAds) {
    isHideADS = hideAds;
    Begin(&owner, std::move(batch));
    if (dts.empty()) return;
    ChooseConfirmPanel(*dts[0]);
}

void ConfirmPanelManager::OpenByOtherPanel(const PassiveData& dt, Callback<> onClose) {
    closeCallBack = std::move(onClose);
    panel = nullptr;
    // With no batch and index 0, the next Close goes straight to its final part and runs
    // closeCallBack. The cleared `panel` keeps the previous owner from being notified.
    dts.clear();
    index = 0;
    if (!_skillConfirmPanel) return;
    _curPanel = &_skillConfirmPanel->GameObject();
    _skillConfirmPanel->OpenByOtherPanel(dt);
}

void ConfirmPanelManager::ChooseConfirmPanel(PassiveData& dt) {
    PassiveData* partner = nullptr;
    PassiveData* combined = nullptr;
    if (!_choseCombinePassiveId.empty() && dt.Id == _choseCombinePassiveId) {
        CombinePassiveData* row = nullptr;
        partner = RefCombinePassiveList::Instance().GetAnotherPassive(dt.Id, row);
        // A partner that is in the batch gets no offer, since it comes up for confirmation itself.
        // Otherwise a recipe "a|b|c" makes c the combined passive.
        if (partner && !InBatch(dts, partner) && row) {
            const std::vector<std::string_view> fields = engine::Split(row->CombineSkill, '|');
            if (fields.size() >= 3) combined = RefPassiveList::Instance().Get(fields[2]);
        }
    }
    if (combined && partner && _showAds && !InBook(combined->Id) && _combineConfirmPanel) {
        _curPanel = &_combineConfirmPanel->GameObject();
        _combineConfirmPanel->OnOpen(dt, *partner);
        // One combination offer per batch: later entries get the ordinary panel until Begin sets
        // the flag again.
        _showAds = false;
        return;
    }
    if (!_skillConfirmPanel) return;
    _curPanel = &_skillConfirmPanel->GameObject();
    _skillConfirmPanel->OnOpen(dt, doubleChosenID, panel.TryGet(), !EndlessRun());
}

void ConfirmPanelManager::HideCurrent() {
    if (_curPanel) _curPanel->SetActive(false);
}

void ConfirmPanelManager::Close() {
    ++index;
    // With three entries, index 0 is shown by OnOpen, two calls of Close show 1 and 2, and the
    // third ends the batch.
    if (index < static_cast<int>(dts.size())) {
        // Must come before ChooseConfirmPanel, which overwrites _curPanel; afterwards the old
        // panel could no longer be hidden from here.
        HideCurrent();
        ChooseConfirmPanel(*dts[static_cast<size_t>(index)]);
        return;
    }
    // Emptied before the owner and the callback are told, so they find no batch in progress.
    dts.clear();
    HideCurrent();
    if (panel) panel->CheckPassiveItem();
    if (closeCallBack) {
        // Moved out and cleared before the call, so the callback runs once and may itself open a
        // panel with a new callback without losing it.
        Callback<> once = std::move(closeCallBack);
        closeCallBack = {};
        once();
    }
}

void ConfirmPanelManager::PanelDone(engine::GameObject& shown) {
    GameModeManager* manager = GameModeManager::Instance();
    ConfirmPanelManager* confirm =
        manager && manager->uiFightBase ? manager->uiFightBase->ConfirmManager.TryGet() : nullptr;
    if (confirm) {
        confirm->Close();
    } else {
        // With no fight UI or manager there is no batch to continue, so the panel is just hidden.
        shown.SetActive(false);
    }
}

void ConfirmPanelManager::SaveEndlessHaveChoosen(int curPage, const std::vector<PassiveData*>& passives) {
    SkillChooseData record;
    const std::string saved = GameDataManager::EndlessHaveChoosen.Get();
    std::string text;
    if (!saved.empty()) {
        try {
            if (std::optional<SkillChooseData> old = JsonHelperPlus::FromJson<SkillChooseData>(saved)) {
                record = *old;
                // New choices follow the old ones after a separator: a saved "a|b" and a new "c"
                // become "a|b|c". If parsing throws, `text` is still empty and the new choices
                // stand alone.
                text = record.Passives + "|";
            }
        } catch (const std::exception&) {
            // A record that does not parse is started afresh.
            record = {};
        }
    }
    text += SkillPanelBase::GetChoosenStr(passives);
    record.Passives = text;
    // -1 means "no page given": the level already in the record is kept.
    if (curPage != -1) record.Level = curPage;
    GameDataManager::EndlessHaveChoosen.Set(JsonHelperPlus::ToJson(record));
}

}  // namespace game
