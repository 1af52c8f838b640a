#pragma once
/// The developer tools: the overlay with its cheat page, the cheat canvas, the log and
/// frame-rate displays, the skill test panel and the recording tool with its level. The
/// program puts them into its scenes only when started with `--dev`; without it none of them
/// can be reached. docs/devtools.md says how to use them.
namespace engine {
class World;
}

namespace game::dev {

/// Names the tools' components for scene and layout files. Safe to call more than once; it
/// puts nothing into a scene.
void RegisterDevToolComponents();

/// Puts the developer tools into every scene that `world` loads from now on.
void InstallDevTools(engine::World& world);

// Each family of tools installs its own part (devtools/overlay/, devtools/recording/).
void RegisterOverlayComponents();
void InstallOverlayTools(engine::World& world);
void RegisterRecordingComponents();
void InstallRecordingTools(engine::World& world);

}  // namespace game::dev
