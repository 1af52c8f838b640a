#pragma once
/// The movie step of the recording level: a staging ground for promotional videos. It swaps
/// the level's ground for a grid of clickable tiles on which the recording window of the
/// developer tools (`MovieWindow`) places spawn markers and obstacles; the window then lets
/// monsters appear at the markers. It never spawns a wave and never ends by itself.
///
/// Only a level whose scene name contains "ads" keeps this step, and no chapter holds such a
/// level: the shipped game reaches it only through the developer tools.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "fight/mode/missions/sub_mission.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// One tile of the grid: where a placed object goes, and whether the tile is taken.
class AdsGround : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;

    void Put() { HasPut = true; }
    void Reset() { HasPut = false; }

    engine::Ref<engine::Transform> PutTrans;
    bool HasPut = false;
};

class MovieSpawnPoint;

class SubMission_Movie : public SubMission {
public:
    enum class SpawnPointType : int { AnyWhere = 0, FixedPoint = 1, TargetIdSpawn = 2 };
    enum class OperationType : int {
        Null = 0,
        AddAnyWhereSpawnPoint = 1,
        AddFixedSpawnPoint = 2,
        AddTargetIdPoint = 3,
        AddObstacle = 4,
        ClearObs = 5,
        ClearSpawn = 6,
    };

    static constexpr int kColumns = 100;
    static constexpr int kRows = 40;
    static constexpr const char* kGameGround = "Collision box/ground";
    static constexpr const char* kCanvas = "Canvas_Movie";
    /// The grid's root, where the level's ground lay.
    static constexpr engine::Vec3 kRootPosition{17.31936f, -0.16f, -18.264f};
    static constexpr float kClickRayLength = 100;

    void Fields(engine::FieldVisitor& v) override;

    /// Only pauses the mode: the window's buttons start the fight again.
    void SubMissionStart() override;
    /// What a click on `tile` does under `CurOperation`; a taken tile takes nothing.
    void PlaceOn(AdsGround& tile);

    engine::GameObject* Root() const { return _editorGround.TryGet(); }
    engine::GameObject* GameGround() const { return _gameGround.TryGet(); }

    SpawnPointType PointType = SpawnPointType::AnyWhere;
    OperationType CurOperation = OperationType::Null;
    /// Cleared when the window's panel opens; the first click after it only sets it again, so
    /// the click that closed the panel places nothing.
    bool Focus = false;
    std::vector<engine::Ref<MovieSpawnPoint>> SpawnPointList;
    std::vector<engine::Ref<engine::GameObject>> ObsList;
    std::vector<engine::Ref<AdsGround>> GroundList;

protected:
    /// Builds the grid and the window's canvas (instead of the base's creation step).
    void Awake() override;
    /// The click on the grid.
    void Update() override;

private:
    void BuildGrid();
    void PlaceMarker(AdsGround& tile, const char* name, SpawnPointType type);
    void PlaceObstacle(AdsGround& tile);

    engine::Ref<engine::GameObject> _gameGround;
    engine::Ref<engine::GameObject> _editorGround;
    int _col = kColumns;
    int _row = kRows;
};

/// A spawn marker placed on the grid.
class MovieSpawnPoint : public engine::Component {
public:
    /// A fixed marker that finds no point nearer than this takes the first one.
    static constexpr float kNearestLimit = 999;

    void Fields(engine::FieldVisitor& v) override;

    /// The index of the point nearest to `at` (3D distance; ties keep the first); 0 when none
    /// is nearer than `kNearestLimit`, -1 for an empty list.
    static int NearestIndex(engine::Vec3 at, const std::vector<engine::Vec3>& points);

    SubMission_Movie::SpawnPointType PointType = SubMission_Movie::SpawnPointType::AnyWhere;
    /// Where monsters of this marker appear.
    engine::Ref<engine::Transform> SpwanPoint;
    int MonsterId = 1;

protected:
    void Start() override;
};

/// Names the movie step's components for scene and template files (the developer tools call
/// it); safe to call more than once.
void RegisterMovieComponents();

}  // namespace game
