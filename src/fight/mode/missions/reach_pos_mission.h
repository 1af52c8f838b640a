#pragma once
/// The scrolling step: the level's start point (the camera's target, round which monsters
/// spawn) moves towards the step's target at 3 units a second while the fight is under way;
/// the step ends once it is within √0.5 of it.
#include <string>

#include "engine/core/math.h"
#include "fight/mode/missions/sub_mission.h"

namespace game {

class SubMission_ReachPos : public SubMission {
public:
    static constexpr float kSpeed = 3.0f;

    /// Puts the step's object at the target.
    void Init(engine::Vec3 pos, const std::string& monsterIds, float maxRange, const std::string& spawnTime);
    void SubMissionStart() override;
    void SubMissionEnd() override;

    engine::Vec3 Target() const;

protected:
    void Awake() override;
    void Update() override;

    engine::Ref<engine::Transform> _trans;
    engine::Ref<engine::Transform> _selfTrans;
    engine::Vec3 _dir{};
};

}  // namespace game
