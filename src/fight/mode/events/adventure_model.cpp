#include "fight/mode/events/adventure_model.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/sub_mission.h"
#include "foundation/pool/game_pool.h"
#include "ui/fight/events/wnd_event.h"
#include "ui/fight/ui_fight_base.h"

namespace game {

namespace {

constexpr uint32_t kGroundMask = 0x40000;  // layer 18

}  // namespace

void AdventureModel::Fields(engine::FieldVisitor& v) {
    v("Fx", Fx)("DoorForward", DoorForward)("Radius", Radius);
}

void AdventureModel::Init(int id) {
    _id = id;
    _time = 0.0f;
    _check = false;
    engine::Transform& trans = Transform();
    _startPos = trans.Position() + engine::Vec3{0.0f, kRayHeight, 0.0f} + trans.Forward() * DoorForward;
    engine::RaycastHit hit;
    if (engine::PhysicsWorld::Of(engine::World::Current())
            .Raycast(_startPos, engine::Vec3::Down(), hit, kRayLength, kGroundMask)) {
        _endPos = hit.point;
        trans.SetPosition(hit.point + engine::Vec3{0.0f, kHover, 0.0f});
    }
}

void AdventureModel::Update() {
    _time += engine::World::Current().Time().deltaTime;
    if (!_check && _time >= kArmDelay) _check = true;
    if (!_check) return;
    PlayerCtrl* hero = PlayerCtrl::LocalPlayerInstance();
    if (!hero) return;
    if (engine::Distance(Transform().Position(), hero->Transform().Position()) <= Radius) Reach();
}

void AdventureModel::Reach() {
    _check = false;
    const int id = _id;
    if (GamePool* pool = GamePool::instance()) pool->RecycleGO(GameObject().Name(), &Transform());
    GameModeManager* manager = GameModeManager::Instance();
    if (MissionManager* mission = manager ? manager->CurMission.TryGet() : nullptr) {
        if (SubMission* step = mission->CurSubMission()) step->SubMissionEnd();
    }
    // A marker without an event only ends its step.
    if (id <= 0) return;
    UIFightBase* ui = manager ? manager->uiFightBase.TryGet() : nullptr;
    if (WndEvent* window = ui ? ui->WndEvent.TryGet() : nullptr) window->OnOpen(id);
}

}  // namespace game
