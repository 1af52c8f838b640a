// Where the fighters stand against the arena's walls: no fighter's body goes into a wall, an air
// wall or a solid obstacle, however it moved there (walking, a leap, a blink, a shove), but for
// those that pass through walls or have dived under the ground. The bot
// plays chapter 1 from a new save past the tutorial.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/fighter/player_private_data.h"
#include "fight/fighter/roster/room_data_manager.h"
#include "fight/mode/fight_mode_state.h"
#include "foundation/core/layer_manager.h"
#include "lab/game_play_host.h"
#include "lab/options.h"
#include "lab/play.h"
#include "lab/play_runner.h"

#include "chapter_one_run.h"

namespace lab {
namespace {

/// How far a body may reach into a wall: the depth that one step's contact leaves.
constexpr float kWallToleranceUnits = 0.1f;
/// Nearer than this to its wall's closest point, a centre counts as inside the wall.
constexpr float kCentreInsideUnits = 1e-3f;

uint32_t WallMask() {
    return (1u << game::LayerManager::LAYER_AIRWALL) | (1u << game::LayerManager::LAYER_WALL);
}

// The wall that the fighter's body reaches deepest into, described with the moment; empty when
// it is clear of every wall.
std::string InWall(const game::PlayerCtrl& fighter, double seconds) {
    engine::Vec3 centre;
    float radius = 0;
    if (!fighter.BodyRound(centre, radius)) return "";
    auto& physics = engine::PhysicsWorld::Of(engine::World::Current());
    for (const engine::Collider* wall : physics.OverlapSphere(centre, radius, WallMask())) {
        if (wall->IsTrigger()) continue;
        const engine::Vec3 closest = wall->ClosestPoint(centre);
        const float distance = engine::Distance(closest, centre);
        // A centre inside a wall is not looked at: a child of a death inside a wall stays there.
        if (distance <= kCentreInsideUnits) continue;
        const float depth = radius - distance;
        if (depth <= kWallToleranceUnits) continue;
        return fmt::format("at {:.1f} s {} (radius {:.2f}) stood at ({:.2f}, {:.2f}), {:.2f} into {}",
                           seconds, fighter.GameObject().Name(), radius, centre.x, centre.z, depth,
                           wall->Transform().Path());
    }
    return "";
}

// The first fighter whose body has reached into a wall for more than the step in which it came
// there, described; empty when there is none. A fighter put down beside a wall in the middle of a
// step (a summon, a spawn) is only moved after all of the step's moves, at the next step's end.
// `steps` counts each fighter's steps in a row in a wall.
std::string FighterLeftInWall(double seconds, std::map<std::string, int>& steps) {
    const game::RoomDataManager* room = game::RoomDataManager::instance();
    if (!room) return "";
    std::map<std::string, int> now;
    std::string found;
    for (const game::PlayerPrivateDataPtr& record : room->GetAllPlayerData()) {
        const auto* fighter =
            dynamic_cast<const game::PlayerCtrl*>(record ? record->BaseCtrl.TryGet() : nullptr);
        if (!fighter || fighter->HasDead || !fighter->GameObject().ActiveInHierarchy() ||
            fighter->GameObject().Layer() == game::LayerManager::LAYER_PLAYER_IGNOREWALL ||
            fighter->GameObject().Layer() == game::LayerManager::LAYER_ACTIVESKIN)
            continue;
        std::string inWall = InWall(*fighter, seconds);
        if (inWall.empty()) continue;
        const int inRow = now[fighter->OwnerID()] = steps[fighter->OwnerID()] + 1;
        if (inRow > 1 && found.empty()) found = std::move(inWall);
    }
    steps = std::move(now);
    return found;
}

TEST(FieldBounds, NoFighterStandsInAWallThroughChapterOne) {
#if defined(WS_SANITIZE)
    GTEST_SKIP() << "a whole chapter takes too long under the sanitizers; the release run plays it";
#endif
    int watched = 0;
    std::string inWall;
    std::map<std::string, int> stepsInWall;
    const bool ended = PlayChapterOne("chapter one", 2, [&](GamePlayHost&, PlayRunner& runner) {
        if (game::CurrentModeState() != game::ModeState::MissionStart) return true;
        ++watched;
        inWall = FighterLeftInWall(runner.Seconds(), stepsInWall);
        return inWall.empty();
    });
    EXPECT_EQ(inWall, "");
    EXPECT_TRUE(ended) << "the chapter did not end in " << kChapterSeconds << " s";
    EXPECT_GT(watched, 60 * 60 * 3);
}

}  // namespace
}  // namespace lab
