/*
 * Answers the run snapshot's questions by looking up the live fight objects on each call, keeping
 * no state of its own. Hero, mode and result panel may each be missing, and their getters then
 * return 0, an empty list or an empty string instead of failing. Level, bar and gold come straight
 * from the game console's instance.
 */
#include "ui/fight/run_snapshot_view.h"

#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"
#include "fight/mode/fight_mode_state.h"
#include "fight/mode/game_mode_endless.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/game_mode_solo.h"
#include "fight/mode/missions/endless_mission.h"
#include "ui/fight/hud/wnd_game_console.h"
#include "ui/fight/result/result_panel.h"
#include "ui/fight/ui_fight_base.h"

namespace game {

namespace {

// Null if the manager, the fight interface or the panel is missing, so the getters below need one
// check only.
const ResultPanel* Result() {
    GameModeManager* manager = GameModeManager::Instance();
    const UIFightBase* ui = manager ? manager->uiFightBase.TryGet() : nullptr;
    return ui ? ui->ResultPanel.TryGet() : nullptr;
}

}  // namespace

int RunSnapshotView::levelBackup() const { return WndGameConsole::Instance().Level(); }
float RunSnapshotView::ExpSliderValue() const { return WndGameConsole::Instance().SliderValue(); }
int RunSnapshotView::gold() const { return WndGameConsole::Instance().gold(); }

// Lets a reader tell a missing hero from one whose health is 0, since health() returns 0 for both.
bool RunSnapshotView::HasHero() const { return PlayerCtrl::LocalPlayerInstance() != nullptr; }

int RunSnapshotView::health() const {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    return hero ? hero->Health() : 0;
}

int RunSnapshotView::MaxHealth() const {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    return hero ? hero->MaxHealth : 0;
}

std::vector<std::string> RunSnapshotView::PassiveSkillIds() const {
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    // Returns a copy, so the snapshot's list does not change with the hero's later skills.
    return hero && hero->ppData ? hero->ppData->PassiveSkillList : std::vector<std::string>{};
}

std::vector<SnapshotEquipEffect> RunSnapshotView::EquipEffectTriggers() const {
    std::vector<SnapshotEquipEffect> out;
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    const EquipComponent* equip = hero ? hero->WponComponent() : nullptr;
    if (!equip) return out;
    for (const EquipEffectTrigger& trigger : equip->effectTriggers) {
        // The enums are stored as plain ints, and the entries keep the component's order.
        out.push_back(
            {static_cast<int>(trigger.EquipType), static_cast<int>(trigger.Type), trigger.TriggerCount});
    }
    return out;
}

// With no running mode both casts give null, so the answer is Other.
SnapshotMode RunSnapshotView::Mode() const {
    GameModeBase* mode = RunningMode();
    if (dynamic_cast<GameModeSolo*>(mode)) return SnapshotMode::Chapter;
    if (dynamic_cast<GameModeEndless*>(mode)) return SnapshotMode::Endless;
    return SnapshotMode::Other;
}

int RunSnapshotView::levelId() const {
    // Only a solo run has a level id; endless and other modes give 0.
    const auto* solo = dynamic_cast<const GameModeSolo*>(RunningMode());
    return solo ? solo->LoadLevelId() : 0;
}

int RunSnapshotView::EndlessConfigId() const {
    // The endless step's own row once it has one; until then the run's row.
    const auto* endless = dynamic_cast<const GameModeEndless*>(RunningMode());
    if (!endless) return 0;
    const SubMission_Endless* step = GameModeEndless::Step();
    // Id 0 marks a step without a row yet: a step at 0 in a run with row 7 gives 7, while a step
    // with row 12 gives 12.
    return step && step->EcData().Id != 0 ? step->EcData().Id : endless->endlessConfig.Id;
}

int RunSnapshotView::ReviveCount() const {
    // The cast is to GameModeBasic rather than to one concrete mode, so whatever derives from it
    // reports its own count.
    const auto* play = dynamic_cast<const GameModeBasic*>(RunningMode());
    return play ? play->ReviveCount : 0;
}

std::vector<int> RunSnapshotView::RewardList() const {
    const ResultPanel* result = Result();
    return result ? result->RewardList : std::vector<int>{};
}

int RunSnapshotView::GetGameExp() const {
    const ResultPanel* result = Result();
    return result ? result->GetGameExp : 0;
}

std::string RunSnapshotView::Mats() const {
    const ResultPanel* result = Result();
    return result ? result->Mats : std::string();
}

}  // namespace game
