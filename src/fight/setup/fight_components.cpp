/*
 * Wires the fight's layers together and enters its components in the engine's registry by name.
 * Each call first runs the two interface registrations, then reaches a block that runs once. That
 * block fills the function slots of the fighter assembly, the room registry's spawns and the mode
 * manager's interface field, and only then registers components. Lower fight code can so call into
 * higher layers through pointers set here, which is why so many fight headers meet in this one
 * place.
 */
#include "fight/setup/fight_components.h"

#include <mutex>

#include "engine/scene/component_registry.h"
#include "fight/buff/skill_helper.h"
#include "fight/camera/game_camera.h"
#include "fight/controls/auxiliary_input.h"
#include "fight/controls/bind_joy_stick.h"
#include "fight/controls/krpd_joy_stick.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/fighter_assembly.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/hero/fighter_assembly.h"
#include "fight/hero/player_equipment.h"
#include "fight/mode/door.h"
#include "fight/mode/events/adventure_model.h"
#include "fight/mode/events/lottery_model.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/fighter_spawn.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/adventure_mission.h"
#include "fight/mode/missions/boss_mission.h"
#include "fight/mode/missions/clear_missions.h"
#include "fight/mode/missions/clock_missions.h"
#include "fight/mode/missions/endless_mission.h"
#include "fight/mode/missions/gold_mission.h"
#include "fight/mode/missions/guide_missions.h"
#include "fight/mode/missions/reach_pos_mission.h"
#include "fight/mode/missions/test_mission.h"
#include "fight/mode/props/chest_logic.h"
#include "fight/mode/props/map_props.h"
#include "fight/mode/spawn_point_config.h"
#include "fight/model/animator_listener.h"
#include "fight/model/hud_text.h"
#include "fight/model/model_entity.h"
#include "fight/model/ui_follow.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/orb/ghost_trail.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "ui/fight/fight_panel_components.h"
#include "ui/fight/hud/drop_root.h"
#include "ui/fight/hud/skill_detail_panel.h"
#include "ui/fight/hud/wnd_game_console_mono.h"
#include "ui/fight/ui_fight_base.h"
#include "ui/framework/ui_framework_components.h"

namespace game {

namespace {

// The makers of the fighters' parts from the layers above the fighters.
void FillFighterAssembly() {
    // Taken by reference because the assignments must land in the shared assembly; with a copy
    // they would be lost when this function returns.
    FighterAssembly& slots = FighterAssembly::Slots();
    slots.makeBuff = &SkillHelper::CreateBuff;
    slots.initAI = &InitAI;
    slots.initPlayerAI = &InitPlayerAI;
    slots.bindJoyStick = &BindJoyStick;
    slots.initEquipment = &InitEquipment;
}

// The mode manager's field that refers to the fight interface's component.
void VisitFightInterface(engine::FieldVisitor& visitor, std::string_view name,
                         engine::Ref<UIFightBase>& field) {
    // Hands the name and the field on unchanged. The field arrives by non-const reference, so a
    // visitor that fills fields can set the caller's own `Ref`, not a temporary.
    visitor(name, field);
}

// The registry's spawns that need the battle flow and the AI.
void FillFighterSpawn() {
    // The slots are reached through a static call, so they can be filled before any
    // `RoomDataManager` object exists. As above, the reference is what makes the assignments last.
    RoomDataManager::Spawner& slots = RoomDataManager::SpawnSlots();
    slots.createPathfinderCtrl = &CreatePathfinderCtrl;
    slots.createMonster = &CreateMonster;
    slots.createGhost = &CreateGhost;
}

}  // namespace

void RegisterFightComponents() {
    // This call and the next stand outside the once block and run on every call of this function,
    // so each has to cope with repetition itself.
    RegisterUiFrameworkComponents();
    RegisterFightPanelComponents();
    static std::once_flag once;
    // A second thread that arrives while the block runs waits for it to finish, so no caller
    // returns with the fight's names half entered. Nothing inside may call
    // `RegisterFightComponents` again, since entering `call_once` on a flag that the same thread
    // is still running can deadlock. If the block throws, the flag stays unset and the next call
    // starts it from the beginning, repeating the registrations already made.
    std::call_once(once, [] {
        FillFighterAssembly();
        FillFighterSpawn();
        // Done ahead of the registrations below, `GameModeManager` among them, so that the field's
        // visitor is in place before that component can be created by the name entered here.
        FightInterfaceField::Slots().visit = &VisitFightInterface;
        // The string is the name that scenes and templates use, and it is independent of the C++
        // type: here it drops the `SkillTrigger` qualifier. A class can be renamed while its
        // string stays, but changing a string cuts off content that still uses the old one. The
        // compiler does not compare the two, so a string paired with the wrong type still builds.
        engine::RegisterComponent<SkillTrigger::SkillTriggerManager>("SkillTriggerManager");
        engine::RegisterComponent<PlayerCtrl>("PlayerCtrl");
        engine::RegisterComponent<ModelEntity>("ModelEntity");
        engine::RegisterComponent<AnimatorListener>("AnimatorListener");
        engine::RegisterComponent<HudText>("HudText");
        engine::RegisterComponent<HpItem>("HpItem");
        engine::RegisterComponent<HpUIRoot>("HpUIRoot");
        engine::RegisterComponent<GameModeManager>("GameModeManager");
        // The same class whose spawn slots `FillFighterSpawn` set earlier in this block.
        engine::RegisterComponent<RoomDataManager>("RoomDataManager");
        engine::RegisterComponent<MissionManager>("MissionManager");
        engine::RegisterComponent<Door>("Door");
        engine::RegisterComponent<AdventureModel>("AdventureModel");
        engine::RegisterComponent<LotteryModel>("LotteryModel");
        engine::RegisterComponent<ChestLogic>("ChestLogic");
        engine::RegisterComponent<SpawnPointConfig>("SpawnPointConfig");
        // Every mission kind that content names needs its own entry, because an entry covers just
        // the one type and name given. A new `SubMission_` class is added to this run, with its
        // header included above.
        engine::RegisterComponent<SubMission_ClearAllMonster>("SubMission_ClearAllMonster");
        engine::RegisterComponent<SubMission_ClearFixedMonster>("SubMission_ClearFixedMonster");
        engine::RegisterComponent<SubMission_Clock>("SubMission_Clock");
        engine::RegisterComponent<SubMission_TD_Clock>("SubMission_TD_Clock");
        engine::RegisterComponent<SubMission_ReachPos>("SubMission_ReachPos");
        engine::RegisterComponent<SubMission_Boss>("SubMission_Boss");
        engine::RegisterComponent<SubMission_Adventure>("SubMission_Adventure");
        engine::RegisterComponent<SubMission_GoldMission>("SubMission_GoldMission");
        engine::RegisterComponent<SubMission_Test>("SubMission_Test");
        engine::RegisterComponent<SubMission_Endless>("SubMission_Endless");
        engine::RegisterComponent<SubMission_GuideFinish>("SubMission_GuideFinish");
        engine::RegisterComponent<SubMission_GuideMove>("SubMission_GuideMove");
        engine::RegisterComponent<SubMission_GuideMoveKillEnemy>("SubMission_GuideMoveKillEnemy");
        engine::RegisterComponent<SubMission_GuideMoveUnlockSkill>("SubMission_GuideMoveUnlockSkill");
        engine::RegisterComponent<SubMission_GuideReachPos>("SubMission_GuideReachPos");
        engine::RegisterComponent<SubMission_GuideSpawn>("SubMission_GuideSpawn");
        engine::RegisterComponent<SubMission_GuideUseSkill>("SubMission_GuideUseSkill");
        // State behaviours are registered by their own function, yet inside the once block, so
        // this call is not repeated when the outer function is called again.
        RegisterFightStateBehaviours();
        // `SkillCollider` and its variants are entered one by one; the entry for the plain
        // collider does not make `SkillCollider_Fist` or the others available by name.
        engine::RegisterComponent<SkillCollider>("SkillCollider");
        engine::RegisterComponent<SkillCollider_AnimationCurve>("SkillCollider_AnimationCurve");
        engine::RegisterComponent<SkillCollider_Fist>("SkillCollider_Fist");
        engine::RegisterComponent<SkillCollider_KnightSys>("SkillCollider_KnightSys");
        engine::RegisterComponent<SkillCollider_Sprint>("SkillCollider_Sprint");
        engine::RegisterComponent<GhostTrail>("GhostTrail");
        engine::RegisterComponent<GameCamera>("GameCamera");
        engine::RegisterComponent<KRPD_JoyStick>("KRPD_JoyStick");
        engine::RegisterComponent<PlayerButtonEventReg>("PlayerButtonEventReg");
        engine::RegisterComponent<UIFollow>("UIFollow");
        engine::RegisterComponent<InductorManager>("InductorManager");
        engine::RegisterComponent<MyTouchControl>("MyTouchControl");
        engine::RegisterComponent<CameraController>("CameraController");
        engine::RegisterComponent<MyCameraFollow>("MyCameraFollow");
        engine::RegisterComponent<ScalrCameraTools>("ScalrCameraTools");
        // Spelling and case differ between this name and `JoyStick_Button`; each string follows
        // its class exactly, so content has to use the same form.
        engine::RegisterComponent<Joystick>("Joystick");
        engine::RegisterComponent<JoyStick_Button>("JoyStick_Button");
        // The component type that the mode manager's interface field refers to, visited through
        // `VisitFightInterface`.
        engine::RegisterComponent<UIFightBase>("UIFightBase");
        engine::RegisterComponent<WndGameConsoleMono>("WndGameConsoleMono");
        engine::RegisterComponent<SkillDetailPanel>("SkillDetailPanel");
        engine::RegisterComponent<DropRoot>("DropRoot");
        engine::RegisterComponent<DropItem>("DropItem");
        // The props that level scenes carry.
        engine::RegisterComponent<LavaDeadLine>("LavaDeadLine");
        engine::RegisterComponent<SingleRecoverTowerSystem>("SingleRecoverTowerSystem");
        engine::RegisterComponent<ColliderHit>("ColliderHit");
        engine::RegisterComponent<DelayActiveCollider>("DelayActiveCollider");
        engine::RegisterComponent<SingleConveyorSystem>("SingleConveyorSystem");
        // `GrassSystem` and `SingleGrassSystem` are separate types under separate names, so both
        // lines are needed.
        engine::RegisterComponent<GrassSystem>("GrassSystem");
        engine::RegisterComponent<SingleGrassSystem>("SingleGrassSystem");
        engine::RegisterComponent<ShakeSelf>("ShakeSelf");
        engine::RegisterComponent<SheepLogic>("SheepLogic");
        engine::RegisterComponent<LavaModeController>("LavaModeController");
        engine::RegisterComponent<CopyGround>("CopyGround");
    });
}

}  // namespace game
