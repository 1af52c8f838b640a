#pragma once
/// The drawings of `lab preview` that need the renderer: effects over time, models in each
/// state, layouts as the whole screen. Each is drawn in a small world of its own, seen as the
/// game sees its arena (pitched 60 degrees, orthographic), and read back as pictures.
#include <filesystem>
#include <string>
#include <vector>

#include "contact_sheet.h"

namespace lab {

class OffscreenDrawer;
}  // namespace lab

namespace engine {
class World;
}  // namespace engine

namespace lab {

struct PreviewCellSize {
    int width = 0, height = 0;
};

/// The resource path of an arena floor named either way: "Crypt" or "Arenas/Crypt".
std::string ArenaFloorPath(const std::string& floor);

/// The effect at each of `times` (seconds from its start), over a patch of meadow floor, or,
/// with a `floor` (a resource path under `Arenas/`), over that arena's own floor as the game
/// builds it, where the paved ring round the start meets the tiles. Effects with trails are
/// carried round a circle, as a blade is.
SheetEntry EffectEntry(OffscreenDrawer& drawer, const std::filesystem::path& dataDir, const std::string& path,
                       const std::vector<double>& times, PreviewCellSize size, const std::string& floor = {});

/// The model in each state of its animator, a few frames into it, on the panel gradient.
SheetEntry ModelEntry(OffscreenDrawer& drawer, const std::filesystem::path& dataDir, const std::string& path,
                      PreviewCellSize size);

/// The layout on a screen canvas, drawn as the whole screen.
SheetEntry LayoutEntry(OffscreenDrawer& drawer, const std::filesystem::path& dataDir, const std::string& path,
                       PreviewCellSize size);

/// The scene file (`Scenes/Arena_Meadow`) loaded as the game loads it, drawn as the whole
/// screen by its own cameras and canvases once its first second has run. Its effects that play
/// once are drawn part-way through, as if they had just begun.
SheetEntry SceneEntry(OffscreenDrawer& drawer, const std::filesystem::path& dataDir, const std::string& path,
                      PreviewCellSize size);

/// A picture of the logical screen's middle: drawn at the screen's shape, then cut to `size`.
/// Empty, with an error naming `path`, when it cannot be drawn.
engine::Image DrawCentre(OffscreenDrawer& drawer, engine::World& world, PreviewCellSize size,
                         const std::string& path);

}  // namespace lab
