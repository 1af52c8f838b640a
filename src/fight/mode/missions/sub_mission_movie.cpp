/*
 * Awake lays out the tiles and opens the canvas, Update turns a released pointer into a ray and
 * the tile it hits, and PlaceOn picks from `CurOperation` what goes there. A tile's `HasPut` flag
 * limits it to one object, and the placing methods set it only once the pool has delivered that
 * object. The movie window is read at the moment of the click for the monster id and the obstacle
 * name; with no window, clicks are ignored. A placed marker works out in its own Start where its
 * monsters appear, from the type and position that PlaceMarker gave it.
 */
#include "fight/mode/missions/sub_mission_movie.h"

#include <mutex>

#include "config/level/global_params.h"
#include "engine/assets/resources.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/camera.h"
#include "engine/platform/input.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "fight/camera/game_camera.h"
#include "fight/mode/game_mode_base.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/mode/mission_manager.h"
#include "fight/mode/missions/movie_window.h"
#include "fight/mode/spawn_point_config.h"
#include "foundation/core/layer_manager.h"
#include "foundation/pool/game_pool.h"
#include "profile/lobby/mgr_new_main.h"

namespace game {

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// Cuts the first "(Clone)" out of the name, so "Ground(Clone)" becomes "Ground"; a name without it
// is left alone.
void StripClone(engine::GameObject& object) {
    std::string name = object.Name();
    if (const size_t at = name.find(kCloneSuffix); at != std::string::npos) {
        name.erase(at, kCloneSuffix.size());
        object.SetName(std::move(name));
    }
}

/// `GlobalParams.MovieGridScale`: the lobby's settings, else the packaged asset's.
float GridScale() {
    const GlobalParams* params = MgrNewMain::CurrentParams();
    return params ? params->MovieGridScale : GlobalParams{}.MovieGridScale;
}

// Prefers the fight camera's own lens and falls back to the main camera. The result can be null,
// which Update checks before it casts a ray.
const engine::Camera* ClickCamera() {
    if (GameCamera* camera = GameCamera::instance(); camera && camera->cam) return camera->cam.TryGet();
    return engine::Camera::Main();
}

}  // namespace

void AdsGround::Fields(engine::FieldVisitor& v) { v("PutTrans", PutTrans)("HasPut", HasPut); }

// The base's fields are visited first. The lists of markers, obstacles and tiles are not visited:
// they are filled at run time.
void SubMission_Movie::Fields(engine::FieldVisitor& v) {
    SubMission::Fields(v);
    v("PointType", PointType)("CurOperation", CurOperation)("Focus", Focus);
}

// The grid comes first, so a missing canvas costs only the recording window: the error is logged
// and the tiles stand.
void SubMission_Movie::Awake() {
    BuildGrid();
    const auto* canvas = engine::Resources::Current().Load<engine::Template>(kCanvas);
    if (!canvas) {
        engine::log::Error("录制界面 {} 不存在", kCanvas);
        return;
    }
    if (engine::Ref<engine::GameObject> made = canvas->Instantiate()) {
        made->Transform().SetLocalPosition({});
        made->Transform().SetLocalScale({1, 1, 1});
    }
}

void SubMission_Movie::BuildGrid() {
    // The reference is kept before the ground is hidden, so `GameGround()` can still hand out the
    // inactive object. A level without this object just gets the grid.
    if (engine::GameObject* ground = engine::GameObject::Find(kGameGround)) {
        _gameGround = ground;
        ground->SetActive(false);
    }
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Root");
    root->Transform().SetPosition(kRootPosition);
    _editorGround = root;

    // Without a pool the root stays in place with no tiles under it, and the level's ground is
    // already hidden.
    GamePool* pool = GamePool::instance();
    if (!pool) {
        engine::log::Error("录制关卡没有对象池，地块无法生成");
        return;
    }
    const float scale = GridScale();
    // Tiles are made row by row, 4000 in all for 40 rows of 100. If every tile carries an
    // AdsGround, the tile at row 2, column 5 is entry 205 of `GroundList`.
    for (int r = 0; r < _row; ++r) {
        for (int c = 0; c < _col; ++c) {
            // Taken inactive and shown once placed: thousands of new tiles overlapping at the
            // origin would swamp the physics with contact pairs.
            engine::Ref<engine::GameObject> tile = pool->GetGO("Ground", false, PoolType::Ads);
            // Stops the whole build at the first failure; the tiles made so far stay.
            if (!tile) return;  // the pool has said why
            tile->Transform().SetLocalScale({scale, scale, scale});
            // Update's ray looks for this layer, so a tile on another layer could not be clicked.
            tile->SetLayer(LayerManager::LAYER_GROUND);
            // A tile without the component is still placed and shown, but it is not listed and a
            // click on it finds nothing to fill.
            if (AdsGround* ground = tile->GetComponent<AdsGround>()) GroundList.emplace_back(ground);
            tile->Transform().SetParent(&root->Transform());
            StripClone(*tile);
            // The position is local, so it is set after the parent. At scale 1 the columns run in
            // x from -49.5 to 49.5 and the rows in z from 19.5 down to -19.5, which centres the
            // grid on the root.
            tile->Transform().SetLocalPosition({(1 - _col) * 0.5f + static_cast<float>(c) * scale, 0,
                                                (_row - 1) * 0.5f - static_cast<float>(r) * scale});
            tile->SetActive(true);
        }
    }
}

// Does not call the base's start. With no manager or no running mode it does nothing.
void SubMission_Movie::SubMissionStart() {
    if (GameModeManager* manager = GameModeManager::Instance()) {
        if (GameModeBase* mode = manager->GameMode()) mode->SetModeState(ModeState::MissionPause);
    }
}

// Acts on the frame the pointer is released, and only while the window exists with its panel
// closed. The panel test comes before the `Focus` test, so releases made while the panel is open
// do not use up the one click that restores focus.
void SubMission_Movie::Update() {
    const MovieWindow* window = MovieLinks::Current().window.Get();
    if (!window || window->PanelShown()) return;
    const engine::Input& input = engine::World::Current().Get<engine::Input>();
    if (!input.PointerReleased()) return;
    if (!Focus) {
        Focus = true;
        return;
    }
    const engine::Camera* camera = ClickCamera();
    if (!camera) return;
    const engine::Vec2 pointer = input.PointerPosition();
    const engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0});
    engine::RaycastHit hit;
    // The UI layer is in the mask so that an interface collider can take the hit in front of a
    // tile. The layer test below then drops the click instead of letting it reach the ground
    // behind.
    constexpr uint32_t kMask = (1u << LayerManager::LAYER_UI) | (1u << LayerManager::LAYER_GROUND);
    if (!engine::PhysicsWorld::Of(engine::World::Current())
             .Raycast(ray.origin, ray.direction, hit, kClickRayLength, kMask))
        return;
    if (!hit.collider || hit.collider->GameObject().Layer() != LayerManager::LAYER_GROUND) return;
    if (AdsGround* tile = hit.collider->GameObject().GetComponent<AdsGround>()) PlaceOn(*tile);
}

void SubMission_Movie::PlaceOn(AdsGround& tile) {
    // The clearing operations and `Null` fall to the default, so a click on a tile does nothing
    // under them.
    switch (CurOperation) {
        case OperationType::AddAnyWhereSpawnPoint:
            PlaceMarker(tile, "AnyWhereSpawnPoint", SpawnPointType::AnyWhere);
            break;
        case OperationType::AddFixedSpawnPoint:
            PlaceMarker(tile, "FixedSpawnPoint", SpawnPointType::FixedPoint);
            break;
        case OperationType::AddTargetIdPoint:
            PlaceMarker(tile, "TargetIDPoint", SpawnPointType::TargetIdSpawn);
            break;
        case OperationType::AddObstacle:
            PlaceObstacle(tile);
            break;
        default:
            break;
    }
}

// Fetches the marker by its pool name and checks it before touching the tile, so a failed fetch
// leaves the tile free for another try. A taken tile, or one with no `PutTrans`, is refused before
// the pool is asked.
void SubMission_Movie::PlaceMarker(AdsGround& tile, const char* name, SpawnPointType type) {
    if (tile.HasPut || !tile.PutTrans) return;
    GamePool* pool = GamePool::instance();
    engine::Ref<engine::GameObject> marker = pool ? pool->GetGO(name, true, PoolType::Ads) : nullptr;
    MovieSpawnPoint* point = marker ? marker->GetComponent<MovieSpawnPoint>() : nullptr;
    if (!point) {
        engine::log::Error("录制标记 {} 不存在或没有 MovieSpawnPoint", name);
        return;
    }
    tile.Put();
    // The marker's Start reads both its position and its `PointType`, so both have to be set
    // before it runs.
    marker->Transform().SetPosition(tile.PutTrans->Position());
    point->PointType = type;
    if (type == SpawnPointType::TargetIdSpawn) {
        // The id is copied now: choosing another monster in the window later does not change
        // markers already placed. Without a window the marker keeps the id it had.
        if (const MovieWindow* window = MovieLinks::Current().window.Get())
            point->MonsterId = window->MonsterId();
    }
    SpawnPointList.emplace_back(point);
}

// Follows the same order as PlaceMarker: test the tile, fetch the object, and only then mark the
// tile as taken. An empty obstacle name means nothing is chosen, and the click is ignored.
void SubMission_Movie::PlaceObstacle(AdsGround& tile) {
    if (tile.HasPut || !tile.PutTrans) return;
    const MovieWindow* window = MovieLinks::Current().window.Get();
    GamePool* pool = GamePool::instance();
    if (!window || !pool || window->ObstacleName().empty()) return;
    engine::Ref<engine::GameObject> obstacle = pool->GetGO(window->ObstacleName(), true, PoolType::Ads);
    if (!obstacle) return;  // the pool has said why
    tile.Put();
    // Uses the same setting as the tiles, so an obstacle keeps its proportion to the grid.
    const float scale = GridScale();
    obstacle->Transform().SetLocalScale({scale, scale, scale});
    obstacle->Transform().SetPosition(tile.PutTrans->Position());
    ObsList.push_back(obstacle);
}

void MovieSpawnPoint::Fields(engine::FieldVisitor& v) {
    v("PointType", PointType)("SpwanPoint", SpwanPoint)("MonsterId", MonsterId);
}

// Keeps the best distance so far, starting from the limit. Distances 5, 3, 3 give index 1, because
// the second 3 is not strictly smaller; distances 1200 and 1000 never beat 999 and give 0.
int MovieSpawnPoint::NearestIndex(engine::Vec3 at, const std::vector<engine::Vec3>& points) {
    if (points.empty()) return -1;
    int nearest = 0;
    float best = kNearestLimit;
    for (size_t i = 0; i < points.size(); ++i) {
        const float distance = engine::Distance(at, points[i]);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

// Any marker but a fixed one uses its own position. A fixed one gathers the mission's points, then
// those on the camera wall, and takes the nearest; on equal distance the mission's point wins
// because it comes first.
void MovieSpawnPoint::Start() {
    if (PointType != SubMission_Movie::SpawnPointType::FixedPoint) {
        SpwanPoint = &Transform();
        return;
    }
    std::vector<engine::Ref<engine::Transform>> candidates;
    if (GameModeManager* manager = GameModeManager::Instance()) {
        if (const MissionManager* mission = manager->CurMission.TryGet()) candidates = mission->SpawnPoints;
    }
    if (GameCamera* camera = GameCamera::instance(); camera && camera->CamWall) {
        if (const auto* config = camera->CamWall->GameObject().GetComponent<SpawnPointConfig>())
            candidates.insert(candidates.end(), config->SpawnPoints.begin(), config->SpawnPoints.end());
    }
    // Dead references go before the positions are read: each position must share its index with
    // its candidate, and the loop below dereferences every one.
    std::erase_if(candidates, [](const engine::Ref<engine::Transform>& point) { return !point; });
    std::vector<engine::Vec3> positions;
    positions.reserve(candidates.size());
    for (const engine::Ref<engine::Transform>& point : candidates) positions.push_back(point->Position());
    const int nearest = NearestIndex(Transform().Position(), positions);
    // With no candidates the index is -1 and `SpwanPoint` stays as it was.
    if (nearest >= 0) SpwanPoint = candidates[static_cast<size_t>(nearest)];
}

void RegisterMovieComponents() {
    static std::once_flag once;
    // The once flag makes repeated calls, even from several threads, register the names a single
    // time.
    std::call_once(once, [] {
        engine::RegisterComponent<AdsGround>("AdsGround");
        engine::RegisterComponent<MovieSpawnPoint>("MovieSpawnPoint");
        engine::RegisterComponent<SubMission_Movie>("SubMission_Movie");
    });
}

}  // namespace game
