#include "fight/mode/door.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/pool/game_pool.h"
#include "profile/items/talent_data.h"

namespace game {

namespace {

/// The hero is parked this far up once it has gone through.
constexpr float kParkHeight = 99999.0f;

bool LevelUpPending() {
    FightConsole* hud = FightPanels::Console();
    return hud && hud->LevelUpPending();
}

bool ChoiceShowing() {
    FightInterface* ui = FightPanels::Ui();
    if (!ui) return false;
    // A choice not built yet has never opened: asking must not build it.
    if (FightLevelUpChoice* choice = ui->BuiltLevelUpChoice(); choice && choice->IsOpen()) return true;
    FightChoiceConfirm* confirm = ui->ChoiceConfirm();
    return confirm && confirm->Busy();
}

}  // namespace

void Door::OpenDoor() {
    if (_open) return;
    _open = true;
    if (engine::Transform* parent = Transform().Parent()) {
        if (engine::Animator* animator = parent->GameObject().GetComponent<engine::Animator>())
            animator->Play("Map_Door_open", 0);
    }
    if (MgrMusic* music = MgrMusic::Instance()) music->PlaySound({}, "OpenDoor", 1, SoundType::Sound2D, 1);
    GameObject().SetActive(true);
    StartRoutine(Opening());
}

engine::Routine Door::Opening() {
    engine::Collider* collider = GameObject().GetComponent<engine::Collider>();
    if (collider) collider->SetEnabled(false);
    if (LevelUpPending()) {
        if (PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance()) {
            if (GamePool* pool = GamePool::instance()) {
                if (engine::Ref<engine::GameObject> fx = pool->GetGO("109043", true, PoolType::Effect)) {
                    if (engine::Transform* point = hero->TranFx()) fx->Transform().SetParent(point, false);
                    fx->Transform().SetPosition(hero->Transform().Position());
                }
            }
            hero->Base_AddBlood(TalentData::Instance().GetValue(TalentEffectType::Heal), true);
        }
    }
    co_await engine::WaitSeconds{kChoiceDelay};
    // A hero who fell meanwhile has the revive or the result on screen: a choice over it would
    // stop the clock that they run on, so the level-up waits for the next door.
    const PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (LevelUpPending() && !(hero && hero->HasDead)) {
        FightInterface* ui = FightPanels::Ui();
        if (FightLevelUpChoice* choice = ui ? ui->LevelUpChoice() : nullptr) choice->OnOpen(false);
    }
    collider = GameObject().GetComponent<engine::Collider>();
    if (collider) collider->SetEnabled(true);
}

void Door::OnTriggerStay(engine::Collider& other) {
    if (_enter || !_open) return;
    // While the level-up passive choice or its confirmation shows, the door waits.
    if (ChoiceShowing()) return;
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!hero || other.GameObject().GetComponentInParent<PlayerCtrl>() != hero) return;
    PlayerButtonEventReg::SetIsOut(false);
    _enter = true;
    const engine::Vec3 at = hero->Transform().Position();
    hero->Transform().SetPosition({at.x, at.y + kParkHeight, at.z});
    GameModeManager* manager = GameModeManager::Instance();
    if (MissionManager* mission = manager ? manager->CurMission.TryGet() : nullptr) mission->NextSubStep();
}

}  // namespace game
