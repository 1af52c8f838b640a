/*
 * Holds what the passive choice panels share: counting owed choices, pausing and resuming the
 * fight, filling the cards, and turning an offer into text and back. `OnOpen` raises
 * `_passivePoint` and `CheckPassiveItem` lowers it, then asks the virtual `ShowItem` for another
 * round or for closing. The base `ShowItem` and `GetPassives` do nothing, so a derived panel
 * supplies the offers and passes them to `InitItems`. `PausePlay` and `Close` are a pair: a panel
 * that pauses must end in `Close`, or the time scale stays 0.
 */
#include "ui/fight/choice/skill_panel_base.h"

#include <algorithm>

#include "config/passive/passive_links.h"
#include "config/passive/ref_passive_list.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/mode/game_mode_base.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_manager.h"
#include "ui/fight/choice/ui_passive_item.h"
#include "ui/framework/dialogs/view_binding.h"

namespace game {

namespace {

// The type counts that weight the draws. Without a fight book the empty counts stand in; they are
// static so that the returned reference stays valid after the call.
const PassiveKindCounts& RunTypeCounts() {
    static const PassiveKindCounts kNone;
    const FightPassiveMaps* book = PassiveLinks::Current().fight.Get();
    return book ? book->customDic() : kNone;
}

void SetModeState(ModeState state) {
    if (GameModeManager* manager = GameModeManager::Instance())
        if (GameModeBase* mode = manager->GameMode()) mode->SetModeState(state);
}

}  // namespace

void SkillPanelBase::BindNode(std::string_view name, engine::GameObject& object) {
    if (view_binding::Keep(name, object, "TitleTxt", TitleTxt) ||
        view_binding::Keep(name, object, "TitleDescTxt", TitleDescTxt))
        return;
    // Every offer of the layout is a node named "PassiveItem", in order.
    if (name == "PassiveItem") {
        UIPassiveItem& item = object.GetOrAddComponent<UIPassiveItem>();
        item.BindParts();
        // The position in `ItemArr` is the offer index used by `InitItems`. Each call appends, so
        // binding the same layout twice would double the cards.
        ItemArr.emplace_back(&item);
    }
}

// Counts a choice even when the panel is already open: two openings in a row leave two choices
// owed, shown one after the other.
void SkillPanelBase::OnOpen(bool test) {
    isTest = test;
    ++_passivePoint;
}

std::vector<PassiveData*> SkillPanelBase::GetPassives(int /*resultCount*/) { return {}; }

void SkillPanelBase::ShowItem(bool /*isShow*/) {}

// Undoes `PausePlay` and hides the panel. It leaves `_passivePoint` alone; the callers bring that
// to its end value.
void SkillPanelBase::Close() {
    SetModeState(ModeState::MissionStart);
    engine::World::Current().SetTimeScale(1.0f);
    if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance())
        FightBus<FightMsg::JoystickStateChange>::Send(hero->Notify(), true);
    GameObject().SetActive(false);
}

// With two choices owed, the first call leaves 1 and shows new cards; the second leaves 0 and
// `ShowItem(false)` lets the derived panel close.
void SkillPanelBase::CheckPassiveItem() {
    --_passivePoint;
    ShowItem(_passivePoint > 0);
}

void SkillPanelBase::PausePlay() {
    engine::World::Current().SetTimeScale(0.0f);
    SetModeState(ModeState::MissionPause);
}

UIFightBase* SkillPanelBase::FightRoot() {
    GameModeManager* manager = GameModeManager::Instance();
    return manager && manager->uiFightBase ? manager->uiFightBase.TryGet() : nullptr;
}

int SkillPanelBase::DiffultLevel() {
    GameModeManager* manager = GameModeManager::Instance();
    auto* endless = manager ? dynamic_cast<GameModeEndless*>(manager->GameMode()) : nullptr;
    return endless ? endless->DiffultLevel : 0;
}

// A panel hidden for its confirmation counts as not open, even while choices are still owed.
bool SkillPanelBase::IsOpen() const { return GameObject().ActiveSelf(); }

std::vector<PassiveData*> SkillPanelBase::Offers() const {
    std::vector<PassiveData*> offers;
    // Cards keep their rows as const, while a confirmation batch takes mutable pointers, hence the
    // cast.
    for (const engine::Ref<UIPassiveItem>& item : ItemArr)
        if (item && item->Dt()) offers.push_back(const_cast<PassiveData*>(item->Dt()));
    return offers;
}

bool SkillPanelBase::InitItems(const std::vector<PassiveData*>& offers) {
    // True for an empty list as well as for one holding only nulls. `Close` is virtual, so the
    // derived panel's closing steps run too, and false tells the caller to skip its opening
    // animation.
    if (std::none_of(offers.begin(), offers.end(), [](const PassiveData* dt) { return dt != nullptr; })) {
        _passivePoint = 0;
        Close();
        return false;
    }
    GameObject().SetActive(true);
    // Runs over the cards, not the offers: two offers on three cards hide the third card, and
    // offers beyond the last card are not shown.
    for (size_t i = 0; i < ItemArr.size(); ++i) {
        if (!ItemArr[i]) continue;
        const bool has = i < offers.size() && offers[i];
        ItemArr[i]->GameObject().SetActive(has);
        if (has) ItemArr[i]->Init(*offers[i], *this);
    }
    return true;
}

std::vector<PassiveData*> SkillPanelBase::GetRandomPassives(int resultCount, bool useNewRandom,
                                                            bool needUP) const {
    RefPassiveList& table = RefPassiveList::Instance();
    // `needUP` reaches only the new draw; the older one ignores it.
    return useNewRandom ? table.GetNewRandomPassives(RunTypeCounts(), resultCount, needUP)
                        : table.GetRandomPassives(RunTypeCounts(), resultCount, 0);
}

// A null entry keeps its separator, so 100048, null, 100067 becomes "100048||100067". An empty
// list gives an empty text, which `ParseChoosen` reads as nothing saved.
std::string SkillPanelBase::GetChoosenStr(std::span<PassiveData* const> passives) {
    std::string text;
    for (size_t i = 0; i < passives.size(); ++i) {
        if (i > 0) text += '|';
        if (passives[i]) text += passives[i]->Id;
    }
    return text;
}

// All or nothing: "100048|100066" with a `resultCount` of 3 yields no offer, and so does one
// unknown id among three, so that the caller draws a full new set.
std::optional<std::vector<PassiveData*>> SkillPanelBase::ParseChoosen(std::string_view saved,
                                                                      int resultCount) {
    if (saved.empty()) return std::nullopt;
    std::vector<PassiveData*> rows;
    for (std::string_view id : engine::Split(saved, '|')) {
        PassiveData* row = RefPassiveList::Instance().Get(id);
        if (!row) return std::nullopt;
        rows.push_back(row);
    }
    if (static_cast<int>(rows.size()) != resultCount) return std::nullopt;
    return rows;
}

}  // namespace game
