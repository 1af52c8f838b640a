#include "preview_scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/anim/animator.h"
#include "engine/anim/controller.h"
#include "engine/assets/resources.h"
#include "engine/core/delegate.h"
#include "engine/core/log.h"
#include "engine/fx/effect_def.h"
#include "engine/fx/particle_effect.h"
#include "engine/model/floor_renderer.h"
#include "engine/model/model.h"
#include "engine/model/model_renderer.h"
#include "engine/platform/camera.h"
#include "engine/platform/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_file.h"
#include "lab_world.h"
#include "offscreen.h"
#include "screen_layout.h"

namespace lab {
namespace {

using engine::Color;
using engine::Image;
using engine::Vec3;

// The game's view of its arena.
constexpr float kPitchDegrees = 60;
constexpr float kCameraDistance = 30;
// Half the height of the whole screen in world units; a square from its middle shows about
// 2.2 units each way of the target.
constexpr float kEffectViewHalfHeight = 4;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

// The meadow floor: 1.5-unit tiles in two greens.
constexpr float kTileUnits = 1.5f;
constexpr Color kTileLight = Color::Rgb(0x72C452);
constexpr Color kTileDark = Color::Rgb(0x66B84E);

// Where an effect stands on an arena's floor, as (x, z) of the floor: at the rim of the paved
// ring round the start, so that stones, joints and tiles all lie under it.
constexpr engine::Vec2 kFloorSpot{4.6f, 2.6f};
// The floor's depth (+x) is turned to run up the picture, as the fight camera sees it. The
// floor's lighting leans towards that camera, so this also gives its colours as in a fight.
constexpr float kFloorYawDegrees = 90;

// Trails are drawn by motion: carried round a circle of this radius, a turn a second.
constexpr float kTrailRadius = 1.2f;
constexpr float kTrailTurnsPerSecond = 1.0f;
// A beam runs along +z for its object's z scale.
constexpr float kBeamLength = 3.0f;
// Long enough for a window's opening tweens to settle.
constexpr int kLayoutSettleSteps = 60;
// A scene's effects that play once are shown this share of the way through, not over.
constexpr float kSinglePassShare = 0.4f;

uint8_t ToByte(float value) { return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// How far into each state a model is drawn: a few frames, so that it has left its rest pose.
constexpr int kStateSteps = 12;
// Room left around a model in its picture.
constexpr float kModelMargin = 1.15f;

// Looks down on `target` from +z, so that a model (which faces +z) shows its front.
engine::Camera& AddCamera(float halfHeight, Vec3 target = {}) {
    auto object = engine::GameObject::Create("Camera");
    object->SetTag("MainCamera");
    auto& camera = object->AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = halfHeight;
    camera.farClipPlane = 2 * kCameraDistance;
    // Transparent, so that the sheet's own backdrop shows through.
    camera.backgroundColor = Color::Clear();
    object->Transform().SetEulerAngles({kPitchDegrees, 180, 0});
    object->Transform().SetPosition(target - object->Transform().Forward() * kCameraDistance);
    return camera;
}

// What a camera sees of something, in its own right and up units.
struct SeenExtent {
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    bool Empty() const { return left > right; }
};

// Adds the model as posed now: every vertex through its bone's matrix.
void AddPosed(const engine::ModelRenderer& model, const engine::Transform& eye, SeenExtent& extent) {
    const engine::Mesh* mesh = model.DrawMesh();
    if (!mesh) return;
    engine::Mat4 bones[engine::kMaxBones];
    const int count = model.DrawBones(bones);
    for (const engine::MeshVertex& vertex : mesh->vertices) {
        if (vertex.bone >= count) continue;
        const Vec3 seen = eye.InverseTransformPoint(bones[vertex.bone].MultiplyPoint(vertex.position));
        extent.left = std::min(extent.left, seen.x), extent.right = std::max(extent.right, seen.x);
        extent.bottom = std::min(extent.bottom, seen.y), extent.top = std::max(extent.top, seen.y);
    }
}

// Centres the camera on what it should see and makes the cut hold it, with a margin.
void FrameOn(engine::Camera& camera, const SeenExtent& extent, PreviewCellSize size) {
    if (extent.Empty()) return;
    engine::Transform& eye = camera.Transform();
    eye.SetPosition(eye.Position() + eye.Right() * ((extent.left + extent.right) / 2) +
                    eye.Up() * ((extent.bottom + extent.top) / 2));
    // The cut is the middle of the whole screen's picture: its share of the height.
    const float fullHeight =
        std::max(float(size.height), float(size.width) * engine::kScreenHeight / engine::kScreenWidth);
    const float cutShare = float(size.height) / fullHeight;
    const float aspect = float(size.width) / float(size.height);
    const float halfHeight =
        std::max((extent.top - extent.bottom) / 2, (extent.right - extent.left) / 2 / aspect) * kModelMargin;
    camera.orthographicSize = std::max(halfHeight, 0.1f) / cutShare;
}

// The floor as the pitched camera sees it, tiles foreshortened, a tile corner at the centre.
Image MeadowPatch(int width, int height, float pixelsPerUnit) {
    Image patch(width, height);
    const float tileX = kTileUnits * pixelsPerUnit;
    const float tileY = kTileUnits * pixelsPerUnit * std::sin(kPitchDegrees * kDegreesToRadians);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int column = int(std::floor((float(x) - float(width) / 2) / tileX));
            const int row = int(std::floor((float(y) - float(height) / 2) / tileY));
            const Color c = ((column + row) & 1) ? kTileDark : kTileLight;
            uint8_t* p = patch.At(x, y);
            p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = 255;
        }
    }
    return patch;
}

std::string Name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The arena's floor, built as a level's scene builds it, laid with `kFloorSpot` at the origin.
void AddFloor(const std::string& floorPath) {
    auto object = engine::GameObject::Create("Floor");
    object->Transform().SetEulerAngles({0, kFloorYawDegrees, 0});
    // The spot, turned with the floor, is moved back onto the origin.
    object->Transform().SetPosition(-object->Transform().TransformVector({kFloorSpot.x, 0, kFloorSpot.y}));
    object->AddComponent<engine::FloorRenderer>().SetFloor(floorPath);
}

// The detail line of a picture of the whole logical screen.
std::string ScreenDetail() { return fmt::format("{} × {}", engine::kScreenWidth, engine::kScreenHeight); }

// Restarts each effect that plays once and runs it alone to its share of the way through, so
// that blows and warnings show mid-play beside the looping effects.
void ShowMidPlay(const engine::Scene& scene) {
    std::vector<engine::ParticleEffect*> effects;
    for (const auto& root : scene.Roots()) root->GetComponentsInChildren(effects);
    for (engine::ParticleEffect* effect : effects) {
        const engine::EffectDef* def = effect->Definition();
        if (!def || def->loop) continue;
        effect->Play();
        const int steps = int(std::lround(def->duration * kSinglePassShare / engine::kStepSeconds));
        for (int i = 0; i < steps; ++i) effect->Simulate(engine::kStepSeconds);
    }
}

// The whole logical screen at `size`; empty, with an error naming `path`, when it cannot be
// drawn.
Image DrawScreen(OffscreenDrawer& drawer, engine::World& world, int width, int height,
                 const std::string& path) {
    Image picture;
    std::string error;
    if (!drawer.Draw(world, width, height, picture, error)) {
        engine::log::Error("{}: cannot draw it: {}", path, error);
        return {};
    }
    return picture;
}

// Adds a frame captioned with the file's name and `detail`; false, adding nothing, when
// nothing was drawn. Without a `ground` the picture stays transparent around what was drawn
// (the sheet's own backdrop shows there); with one it is drawn over that ground.
bool AddFrame(SheetEntry& entry, const std::string& path, std::string detail, Image drawn,
              Image ground = {}) {
    if (drawn.Empty()) return false;
    SheetCell cell;
    cell.caption = Name(path);
    cell.detail = std::move(detail);
    if (ground.Empty()) {
        cell.picture = std::move(drawn);
    } else {
        cell.picture = std::move(ground);
        BlendOver(cell.picture, drawn, 0, 0);
    }
    entry.frames.push_back(std::move(cell));
    return true;
}

}  // namespace

Image DrawCentre(OffscreenDrawer& drawer, engine::World& world, PreviewCellSize size,
                 const std::string& path) {
    // The screen's shape, wide or tall enough to hold the cell.
    const float aspect = float(engine::kScreenWidth) / float(engine::kScreenHeight);
    int width = size.width, height = int(std::lround(float(size.width) / aspect));
    if (height < size.height) {
        height = size.height;
        width = int(std::lround(float(size.height) * aspect));
    }
    const Image full = DrawScreen(drawer, world, width, height, path);
    if (full.Empty()) return {};
    Image cut(size.width, size.height);
    const int left = (width - size.width) / 2, top = (height - size.height) / 2;
    for (int y = 0; y < size.height; ++y)
        std::copy_n(full.At(left, top + y), size_t(size.width) * 4, cut.At(0, y));
    return cut;
}

std::string ArenaFloorPath(const std::string& floor) {
    constexpr std::string_view kArenas = "Arenas/";
    return floor.starts_with(kArenas) ? floor : std::string(kArenas) + floor;
}

SheetEntry EffectEntry(OffscreenDrawer& drawer, const std::filesystem::path& dataDir, const std::string& path,
                       const std::vector<double>& times, PreviewCellSize size, const std::string& floor) {
    SheetEntry entry;
    engine::World world;
    PrepareLabWorld(world, dataDir);
    const auto* def = world.Get<engine::Resources>().Load<engine::EffectDef>(path);
    if (!def) return entry;
    AddCamera(kEffectViewHalfHeight);
    if (!floor.empty()) AddFloor(ArenaFloorPath(floor));
    auto object = engine::GameObject::Create(Name(path));
    if (!def->beams.empty()) object->Transform().SetLocalScale({1, 1, kBeamLength});
    // Filled in before it wakes, so that it plays this effect from its first step.
    object->SetActive(false);
    auto& effect = object->AddComponent<engine::ParticleEffect>();
    effect.effect = path;
    effect.seed = 1;
    object->SetActive(true);
    const bool carried = !def->trails.empty();

    // Pixels per world unit in the cut: the whole screen's height covers twice the half height.
    const float fullHeight =
        std::max(float(size.height), float(size.width) * engine::kScreenHeight / engine::kScreenWidth);
    const float pixelsPerUnit = fullHeight / (2 * kEffectViewHalfHeight);
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    int step = 0;
    for (double time : sorted) {
        const int target = int(std::lround(time * 60));
        for (; step < target; ++step) {
            if (carried) {
                const float angle = float(step + 1) / 60.0f * kTrailTurnsPerSecond * 2 * 3.14159265f;
                object->Transform().SetPosition(
                    {std::cos(angle) * kTrailRadius, 0, std::sin(angle) * kTrailRadius});
            }
            world.Step();
        }
        // Named first: the order in which a call's arguments are worked out is not fixed.
        std::string detail = fmt::format("{:g} s{}", time, effect.IsAlive() ? "" : " · ended");
        Image drawn = DrawCentre(drawer, world, size, path);
        // The arena's floor is drawn in the world, under the effect; the meadow patch is laid
        // under the picture.
        Image ground = floor.empty() ? MeadowPatch(size.width, size.height, pixelsPerUnit) : Image{};
        if (!AddFrame(entry, path, std::move(detail), std::move(drawn), std::move(ground))) return entry;
    }
    return entry;
}

SheetEntry ModelEntry(OffscreenDrawer& drawer, const std::filesystem::path& dataDir, const std::string& path,
                      PreviewCellSize size) {
    SheetEntry entry;
    engine::World world;
    PrepareLabWorld(world, dataDir);
    const auto* model = world.Get<engine::Resources>().Load<engine::Model>(path);
    if (!model) return entry;
    auto object = engine::GameObject::Create(Name(path));
    auto& renderer = object->AddComponent<engine::ModelRenderer>();
    renderer.SetModelPath(path);

    engine::Camera& camera = AddCamera(1);

    std::vector<std::string> states;
    if (const auto& controller = model->Controller())
        for (const auto& state : controller->states) states.push_back(state.name);
    if (states.empty()) states.emplace_back();
    auto* animator = object->GetComponent<engine::Animator>();
    auto pose = [&](const std::string& state) {
        if (animator && !state.empty()) animator->Play(state);
        world.Run(kStateSteps);
    };
    // One framing for the whole row, so that the states compare: the union of every pose.
    SeenExtent extent;
    for (const std::string& state : states) {
        pose(state);
        AddPosed(renderer, camera.Transform(), extent);
    }
    FrameOn(camera, extent, size);

    for (const std::string& state : states) {
        pose(state);
        // No ground: it stands on the sheet's own backdrop.
        if (!AddFrame(entry, path, state.empty() ? std::string("no motion") : state,
                      DrawCentre(drawer, world, size, path)))
            return entry;
    }
    return entry;
}

SheetEntry SceneEntry(OffscreenDrawer& drawer, const std::filesystem::path& dataDir, const std::string& path,
                      PreviewCellSize size) {
    SheetEntry entry;
    engine::World world;
    PrepareLabWorld(world, dataDir);
    const std::string name = path.substr(path.find('/') + 1);
    // The scene is the whole build: the game lists its scenes, the preview has one.
    world.Scenes().SetBuildList({name});
    world.Scenes().LoadScene(name);
    // The load finishes at the end of the first step; a second lets it settle.
    world.Run(kLayoutSettleSteps);
    const engine::Scene* scene = world.Scenes().SceneByName(name);
    if (!scene) return entry;
    ShowMidPlay(*scene);
    AddFrame(entry, path, ScreenDetail(), DrawScreen(drawer, world, size.width, size.height, path));
    return entry;
}

SheetEntry LayoutEntry(OffscreenDrawer& drawer, const std::filesystem::path& dataDir, const std::string& path,
                       PreviewCellSize size) {
    SheetEntry entry;
    engine::World world;
    PrepareLabWorld(world, dataDir);
    const auto* layout = world.Get<engine::Resources>().Load<engine::Layout>(path);
    if (!layout) return entry;
    // The preview shows, it does not play: clicks do nothing.
    InertBinder binder;
    if (!BuildOnScreen(*layout, binder)) return entry;
    // A camera that clears to nothing, so that the sheet's backdrop shows where no widget is.
    AddCamera(kEffectViewHalfHeight);
    world.Run(kLayoutSettleSteps);

    Image ground(size.width, size.height);
    FillBackdrop(ground);
    AddFrame(entry, path, ScreenDetail(), DrawScreen(drawer, world, size.width, size.height, path),
             std::move(ground));
    return entry;
}

}  // namespace lab
