/*
 * Enters the fight's component classes in the engine's registry, each under a string name, after
 * the UI framework's own registration has run.
 */
#include "fight/fight_components.h"

#include <mutex>

#include "engine/scene/component_registry.h"
#include "fight/camera/game_camera.h"
#include "fight/controls/auxiliary_input.h"
#include "fight/controls/krpd_joy_stick.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/skill/collider/skill_collider.h"
#include "fight/skill/trigger/skill_trigger_base.h"
#include "ui/framework/ui_framework_components.h"

namespace game {

void RegisterFightComponents() {
    // Sits outside the once-block, so it runs on every call of this function.
    RegisterUiFrameworkComponents();
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished, so each returns with the whole
    // list registered. If a registration throws, the flag stays unset and the next call starts
    // again from the top.
    std::call_once(once, [] {
        // The names are literals, not derived from the types: this one leaves out the
        // `SkillTrigger` namespace, and renaming a class does not change its registered name.
        engine::RegisterComponent<SkillTrigger::SkillTriggerManager>("SkillTriggerManager");
        engine::RegisterComponent<SkillCollider>("SkillCollider");
        engine::RegisterComponent<SkillCollider_AnimationCurve>("SkillCollider_AnimationCurve");
        engine::RegisterComponent<SkillCollider_Fist>("SkillCollider_Fist");
        engine::RegisterComponent<SkillCollider_KnightSys>("SkillCollider_KnightSys");
        engine::RegisterComponent<SkillCollider_Sprint>("SkillCollider_Sprint");
        engine::RegisterComponent<GameCamera>("GameCamera");
        engine::RegisterComponent<KRPD_JoyStick>("KRPD_JoyStick");
        engine::RegisterComponent<PlayerButtonEventReg>("PlayerButtonEventReg");
        engine::RegisterComponent<UIFollow>("UIFollow");
        engine::RegisterComponent<InductorManager>("InductorManager");
        engine::RegisterComponent<MyTouchControl>("MyTouchControl");
        engine::RegisterComponent<CameraController>("CameraController");
        engine::RegisterComponent<MyCameraFollow>("MyCameraFollow");
        engine::RegisterComponent<ScalrCameraTools>("ScalrCameraTools");
        engine::RegisterComponent<Joystick>("Joystick");
        engine::RegisterComponent<JoyStick_Button>("JoyStick_Button");
    });
}

}  // namespace game
