// The recording level's movie step: the grid it lays in place of the level's ground, the taps
// that place markers and crates on it, and where fixed markers send their monsters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/platform/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/mode/missions/movie_window.h"
#include "fight/mode/missions/sub_mission_movie.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"

namespace game {
namespace {

using Operation = SubMission_Movie::OperationType;
using PointKind = SubMission_Movie::SpawnPointType;

/// Stands in for the developer tools' window on the step's canvas "Canvas_Movie", which names
/// it "WndMovie": a panel that the test opens and closes, a monster id and an obstacle.
class FakeMovieWindow final : public engine::Component, public MovieWindow {
public:
    bool PanelShown() const override { return panelShown; }
    int MonsterId() const override { return monsterId; }
    const std::string& ObstacleName() const override { return obstacle; }
    void Fields(engine::FieldVisitor& v) override { v("layout", layout); }

    bool panelShown = false;
    int monsterId = 1;
    std::string obstacle = "Crate";
    std::string layout;

protected:
    // The window announces itself only in Start, so MovieLinks holds nothing until the world has
    // stepped with the canvas in it. MovieLevel therefore steps the arena before it reads the
    // link.
    void Start() override { MovieLinks::Current().window.Connect(*this); }
};

// Every MovieLevel calls this, but component names need entering only once per process. The static
// flag outlives the single test, so later levels find the names already registered and return at
// once.
void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterMovieComponents();
    engine::RegisterComponent<FakeMovieWindow>("WndMovie");
}

/// The arena with a level ground of its own, which the step switches off, and the step.
class MovieLevel {
public:
    // The order matters. The component names come first because the canvas asks for "WndMovie" by
    // name, the level's ground exists before the step so that the step has something to replace,
    // and the arena steps last so that everything made here has started.
    MovieLevel() {
        RegisterOnce();
        // The arena's wide ground would take the taps meant for the tiles.
        engine::GameObject::Find("Fight/Ground")->SetActive(false);
        box = engine::GameObject::Create("Collision box");
        ground = engine::GameObject::Create("ground", &box->Transform());
        ground->SetLayer(LayerManager::LAYER_GROUND);
        // The collider is 1 unit high, so a centre at y = -0.5 puts its top face exactly at y = 0.
        // It is 200 units wide and deep and so reaches well past the origin, where the taps land.
        ground->Transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
        camera = arena.LookFromAbove();
        step = &engine::GameObject::Create("Movie", &arena.Mission().Transform())
                    ->AddComponent<SubMission_Movie>();
        arena.Step(0.1f);
        // The link yields a MovieWindow, so it is cast back to the fake to reach the fields that
        // tests change. It stays null if no window connected, which the grid test checks; the
        // other tests use it only where they need the panel or the monster id.
        window = MovieLinks::Current().window.Get()
                     ? static_cast<FakeMovieWindow*>(MovieLinks::Current().window.Get())
                     : nullptr;
    }

    /// A tap at the screen's centre, over the world's origin.
    void Tap() {
        // Press and release are both queued before one short step, so the arena sees a complete
        // tap in a single call. Two calls to Tap are therefore two separate taps.
        auto& input = engine::World::Current().Get<engine::Input>();
        input.PushPointerDown(0, {540, 960});
        input.PushPointerUp(0, {540, 960});
        arena.Step(0.02f);
    }

    /// The tile under the origin: row 1, column 32.
    AdsGround& OriginTile() { return *step->GroundList[1 * SubMission_Movie::kColumns + 32]; }

    // The arena is declared first and so is built before the other members and destroyed after
    // them. The raw pointers below refer to components inside its world and must not be used
    // beyond the life of this object.
    test::Arena arena;
    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::GameObject> ground;
    engine::Ref<engine::GameObject> camera;
    SubMission_Movie* step = nullptr;
    FakeMovieWindow* window = nullptr;
};

TEST(MovieStep, LaysAHundredByFortyGridOfGroundTilesInPlaceOfTheLevelsGround) {
    MovieLevel level;
    SubMission_Movie& step = *level.step;

    EXPECT_FALSE(level.ground->ActiveSelf());
    // The step keeps a reference to the ground it switched off, so the object is still alive and
    // can be found again, merely inactive.
    EXPECT_EQ(step.GameGround(), level.ground.TryGet());
    ASSERT_NE(step.Root(), nullptr);
    EXPECT_EQ(step.Root()->Name(), "Root");
    const engine::Vec3 root = step.Root()->Transform().Position();
    EXPECT_NEAR(root.x, 17.31936f, 1e-4f);
    EXPECT_NEAR(root.y, -0.16f, 1e-4f);
    EXPECT_NEAR(root.z, -18.264f, 1e-4f);

    ASSERT_EQ(step.GroundList.size(), 4000u);
    // The extremes start far outside the grid so that the first tile replaces all four. The loop
    // collects them over all tiles, which checks the extent without relying on the order of the
    // list.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const engine::Ref<AdsGround>& tile : step.GroundList) {
        ASSERT_TRUE(tile);
        ASSERT_EQ(tile->Transform().Parent(), &step.Root()->Transform());
        ASSERT_EQ(tile->GameObject().Layer(), LayerManager::LAYER_GROUND);
        const engine::Vec3 at = tile->Transform().LocalPosition();
        minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
        minZ = std::min(minZ, at.z), maxZ = std::max(maxZ, at.z);
    }
    // The tiles are 1 unit apart and centred on the root: 100 columns span (100 - 1) / 2 = 49.5 to
    // each side, and 40 rows span (40 - 1) / 2 = 19.5.
    EXPECT_FLOAT_EQ(minX, -49.5f);
    EXPECT_FLOAT_EQ(maxX, 49.5f);
    EXPECT_FLOAT_EQ(minZ, -19.5f);
    EXPECT_FLOAT_EQ(maxZ, 19.5f);
    // Rows run down z from the top, columns along x.
    EXPECT_EQ(step.GroundList.front()->Transform().LocalPosition(), (engine::Vec3{-49.5f, 0, 19.5f}));
    // A tile's index is row * 100 + column. The last one, 3999, is row 39 and column 99, while
    // index 1 below is still row 0, one unit further along x.
    EXPECT_EQ(step.GroundList.back()->Transform().LocalPosition(), (engine::Vec3{49.5f, 0, -19.5f}));
    EXPECT_EQ(step.GroundList[1]->Transform().LocalPosition(), (engine::Vec3{-48.5f, 0, 19.5f}));
    EXPECT_FALSE(step.GroundList.front()->HasPut);

    EXPECT_NE(level.window, nullptr) << "the step makes the window's canvas";
}

TEST(MovieStep, StartingOnlyPausesTheModeAndSpawnsNoWave) {
    MovieLevel level;
    level.step->SubMissionStart();
    EXPECT_EQ(level.arena.Mode().ModeState1(), ModeState::MissionPause);
    // Two seconds of play give a wave time to appear. The room's list must stay empty, and since
    // it covers all player data, a hero would show up there as well as a monster.
    level.arena.Step(2.0f);
    EXPECT_EQ(level.arena.Room().GetAllPlayerData().size(), 0u);
}

TEST(MovieStep, TheFirstTapAfterThePanelClosesOnlyTakesFocusAndTheSecondPlaces) {
    MovieLevel level;
    SubMission_Movie& step = *level.step;
    // The operation is chosen before any tap, so the taps that place nothing below do so because
    // of the panel and the focus, not for want of an operation.
    step.CurOperation = Operation::AddAnyWhereSpawnPoint;

    level.window->panelShown = true;
    level.Tap();
    EXPECT_FALSE(step.Focus) << "taps belong to the open panel";
    level.window->panelShown = false;

    level.Tap();
    EXPECT_TRUE(step.Focus);
    EXPECT_TRUE(step.SpawnPointList.empty());

    level.Tap();
    // The marker was made during the tap, so it gets a little time to run before its spawn point
    // and position are read.
    level.arena.Step(0.05f);
    ASSERT_EQ(step.SpawnPointList.size(), 1u);
    MovieSpawnPoint& marker = *step.SpawnPointList[0];
    EXPECT_EQ(marker.PointType, PointKind::AnyWhere);
    // Row 1, column 32 lies at -49.5 + 32 = -17.5 in x and 19.5 - 1 = 18.5 in z from the root.
    // With the root at (17.32, -18.26) its centre is about (-0.18, 0.24), less than half a unit
    // from the origin on both axes.
    EXPECT_TRUE(level.OriginTile().HasPut);
    const engine::Vec3 at = marker.Transform().Position();
    const engine::Vec3 put = level.OriginTile().PutTrans->Position();
    EXPECT_NEAR(at.x, put.x, 1e-4f);
    EXPECT_NEAR(at.y, put.y, 1e-4f);
    EXPECT_NEAR(at.z, put.z, 1e-4f);
    EXPECT_EQ(marker.SpwanPoint.TryGet(), &marker.Transform()) << "an any-where marker spawns on itself";

    // A taken tile takes nothing more: neither a marker nor a crate.
    level.Tap();
    step.CurOperation = Operation::AddObstacle;
    level.Tap();
    EXPECT_EQ(step.SpawnPointList.size(), 1u);
    EXPECT_TRUE(step.ObsList.empty());
}

TEST(MovieStep, ATapThatMissesTheGridPlacesNothing) {
    MovieLevel level;
    SubMission_Movie& step = *level.step;
    // Focus is granted by hand so that this one tap would place a crate if it hit a tile. Without
    // it the tap would only take focus, and the empty list would prove nothing about the grid.
    step.Focus = true;
    step.CurOperation = Operation::AddObstacle;
    // The level's own ground lies under the origin, but it is not a tile.
    step.Root()->SetActive(false);
    // Active again, this ground gives the tap a collider on the ground layer to hit, so the case
    // covers a hit on something that is not a tile, not just a tap into empty space.
    level.ground->SetActive(true);
    level.Tap();
    EXPECT_TRUE(step.ObsList.empty());
}

TEST(MovieStep, EachOperationPlacesItsObjectAndTheOthersNothing) {
    // An empty name marks an operation that places nothing. For the others, marker tells which
    // list must grow: SpawnPointList if true, ObsList if false.
    struct Case {
        Operation operation;
        const char* name;
        bool marker;
    };
    const Case cases[] = {
        {Operation::AddAnyWhereSpawnPoint, "Ads_AnyWhereSpawnPoint", true},
        {Operation::AddFixedSpawnPoint, "Ads_FixedSpawnPoint", true},
        {Operation::AddTargetIdPoint, "Ads_TargetIDPoint", true},
        {Operation::AddObstacle, "Ads_Crate", false},
        {Operation::Null, "", false},
        {Operation::ClearObs, "", false},
        {Operation::ClearSpawn, "", false},
    };
    MovieLevel level;
    SubMission_Movie& step = *level.step;
    level.window->monsterId = 7;
    // Each case gets a tile of its own, because a tile that has taken an object refuses the next
    // one and would hide what a later operation does.
    size_t tile = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.operation));
        const size_t markers = step.SpawnPointList.size(), obstacles = step.ObsList.size();
        step.CurOperation = c.operation;
        // PlaceOn is called directly, which leaves out the panel, the focus and the search for the
        // tapped tile. Only the choice by operation is under test.
        step.PlaceOn(*step.GroundList[tile]);
        const bool placed = step.GroundList[tile]->HasPut;
        EXPECT_EQ(placed, c.name[0] != '\0');
        EXPECT_EQ(step.SpawnPointList.size(), markers + (c.marker ? 1 : 0));
        EXPECT_EQ(step.ObsList.size(), obstacles + (!c.marker && placed ? 1 : 0));
        if (c.marker) {
            EXPECT_EQ(step.SpawnPointList.back()->GameObject().Name(), c.name);
        } else if (placed) {
            EXPECT_EQ(step.ObsList.back()->Name(), c.name);
        }
        ++tile;
    }
    // Markers are appended in the order of the cases, so index 0 is the any-where marker, 1 the
    // fixed one and 2 the target-id one. The window's id is 7 for all three, yet only the last
    // takes it.
    EXPECT_EQ(step.SpawnPointList[1]->PointType, PointKind::FixedPoint);
    EXPECT_EQ(step.SpawnPointList[2]->PointType, PointKind::TargetIdSpawn);
    EXPECT_EQ(step.SpawnPointList[2]->MonsterId, 7) << "a target-id marker takes the window's monster";
    EXPECT_EQ(step.SpawnPointList[0]->MonsterId, 1);
}

TEST(MovieSpawnPoint, NearestIndexKeepsTheFirstOfEqualPointsAndFallsBackToTheFirst) {
    struct Case {
        const char* what;
        std::vector<engine::Vec3> points;
        int expected;
    };
    // Distances in the first case are 10, 3 and 5, so index 1 wins. A later point must be strictly
    // nearer to replace an earlier one, and must lie below 999 to count at all. If none does, the
    // result is 0, so only an empty list gives an index, -1, that can't be used.
    const Case cases[] = {
        {"nearest", {{10, 0, 0}, {3, 0, 0}, {-5, 0, 0}}, 1},
        {"3D distance", {{2, 0, 0}, {0, 1.5f, 0}}, 1},
        {"tie keeps the first", {{4, 0, 0}, {-4, 0, 0}, {0, 0, 4}}, 0},
        {"none within 999", {{2000, 0, 0}, {0, 0, 1500}}, 0},
        {"exactly 999 is not within", {{999, 0, 0}, {0, 0, 1200}}, 0},
        {"empty", {}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MovieSpawnPoint::NearestIndex({0, 0, 0}, c.points), c.expected) << c.what;
}

TEST(MovieSpawnPoint, AFixedMarkerSpawnsAtTheLevelsNearestSpawnPoint) {
    MovieLevel level;
    std::vector<engine::Ref<engine::GameObject>> points;
    for (engine::Vec3 at : {engine::Vec3{30, 0, 0}, engine::Vec3{-4, 0, 1}, engine::Vec3{-4, 0, -1}}) {
        points.push_back(engine::GameObject::Create("Spawn"));
        points.back()->Transform().SetPosition(at);
        // The points must be in the mission's list before the marker is placed, since the marker
        // chooses among them. The local vector keeps its own references in the same order, to
        // compare with later.
        level.arena.Mission().SpawnPoints.emplace_back(&points.back()->Transform());
    }
    SubMission_Movie& step = *level.step;
    step.CurOperation = Operation::AddFixedSpawnPoint;
    step.PlaceOn(level.OriginTile());
    level.arena.Step(0.05f);
    ASSERT_EQ(step.SpawnPointList.size(), 1u);
    EXPECT_EQ(step.SpawnPointList[0]->SpwanPoint.TryGet(), &points[1]->Transform())
        << "of two points at the same distance the first counts";

    // Far from every point the first of the list is used.
    level.arena.Mission().SpawnPoints = {&points[0]->Transform()};
    // At x = 5000 the sole point is beyond the 999 limit, so the search falls back to index 0. The
    // second marker goes on tile 0 because the origin's tile is already taken.
    points[0]->Transform().SetPosition({5000, 0, 0});
    step.PlaceOn(*step.GroundList[0]);
    level.arena.Step(0.05f);
    ASSERT_EQ(step.SpawnPointList.size(), 2u);
    EXPECT_EQ(step.SpawnPointList[1]->SpwanPoint.TryGet(), &points[0]->Transform());
}

}  // namespace
}  // namespace game
