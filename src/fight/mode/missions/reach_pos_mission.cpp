/*
 * Moves the level's start point in a straight line towards this step's own object and spawns the
 * wave on the way. The direction is worked out once at the start, so the object must already stand
 * at its target by then. Without a start point the step still spawns but neither scrolls nor
 * arrives.
 */
#include "fight/mode/missions/reach_pos_mission.h"

#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/mode/mission_manager.h"

namespace game {

namespace {

/// The step ends once the start point is this close (squared, on the ground plane).
constexpr float kArrived = 0.5f;

}  // namespace

void SubMission_ReachPos::Awake() {
    SubMission::Awake();
    _selfTrans = engine::Ref<engine::Transform>(&Transform());
}

void SubMission_ReachPos::Init(engine::Vec3 pos, const std::string& monsterIds, float maxRange,
                               const std::string& spawnTime) {
    if (_selfTrans) _selfTrans->SetPosition(pos);
    SetBasicConfig(monsterIds, maxRange, spawnTime);
}

engine::Vec3 SubMission_ReachPos::Target() const {
    return _selfTrans ? _selfTrans->Position() : engine::Vec3{};
}

void SubMission_ReachPos::SubMissionStart() {
    SubMission::SubMissionStart();
    const MissionManager* mission = Mission();
    _trans = mission ? mission->StartPoint : engine::Ref<engine::Transform>();
    if (!_trans) return;
    engine::Vec3 dir = Target() - _trans->Position();
    // A start point already on the target has length 0 and is not divided; the first running
    // Update then ends the step.
    if (dir.Magnitude() > 0) dir = dir / dir.Magnitude();
    dir.y = 0;
    _dir = dir;
}

void SubMission_ReachPos::Update() {
    if (_missionState != MissionState::Start || !InMissionStart()) return;
    CheckTime();
    if (!_trans) return;
    _trans->SetPosition(_trans->Position() + _dir * (kSpeed * engine::World::Current().Time().deltaTime));
    // Height is left out because _dir has no vertical part, so a height difference could not be
    // closed by scrolling.
    const engine::Vec3 at = _trans->Position(), target = Target();
    const float dx = at.x - target.x, dz = at.z - target.z;
    if (dx * dx + dz * dz < kArrived) SubMissionEnd();
}

void SubMission_ReachPos::SubMissionEnd() { SubMission::SubMissionEnd(); }

}  // namespace game
