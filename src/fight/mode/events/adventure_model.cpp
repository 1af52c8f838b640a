/*
 * Sets an event marker on the ground, waits out an arming delay, and once the hero comes within
 * its radius ends the current mission step and opens the marker's event window.
 */
#include "fight/mode/events/adventure_model.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/sub_mission.h"

namespace game {

void AdventureModel::Fields(engine::FieldVisitor& v) {
    EventProp::Fields(v);
    v("DoorForward", DoorForward)("Radius", Radius);
}

void AdventureModel::Init(int id) {
    _id = id;
    Rearm();
    engine::Transform& trans = Transform();
    _startPos = trans.Position() + engine::Vec3{0.0f, kRayHeight, 0.0f} + trans.Forward() * DoorForward;
    // Without ground under the ray the marker stays where it stood.
    if (GroundBelow(_startPos, kRayLength, _endPos))
        trans.SetPosition(_endPos + engine::Vec3{0.0f, kHover, 0.0f});
}

void AdventureModel::Update() {
    Tick();
    if (!_check && _time >= kArmDelay) _check = true;
    // Tested in the same frame as the arming, so a hero already inside the radius sets it off at
    // once.
    if (_check && HeroWithin(Radius)) Reach();
}

void AdventureModel::Reach() {
    // Copied first so that nothing after Release reads the marker's id again.
    const int id = _id;
    Release();
    GameModeManager* manager = GameModeManager::Instance();
    if (MissionManager* mission = manager ? manager->CurMission.TryGet() : nullptr) {
        if (SubMission* step = mission->CurSubMission()) step->SubMissionEnd();
    }
    // A marker without an event only ends its step.
    if (id <= 0) return;
    FightInterface* ui = FightPanels::Ui();
    if (FightEventWindow* window = ui ? ui->EventWindow() : nullptr) window->OnOpen(id);
}

}  // namespace game
