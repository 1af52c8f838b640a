/*
 * Turns the paths of a `lab preview` command into a list of drawable items, draws each one and
 * writes the pictures to a single sheet. Paths are resolved first, against the content folder of
 * the world made for the run, and a bad path or floor name ends the command before anything is
 * drawn. Sprites are cut straight from their textures here, while the other kinds go to the scene
 * drawings, which share one offscreen drawer. Drawings without frames are dropped, and the errors
 * captured in the log decide the exit code.
 */
#include "preview.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <system_error>

#include "contact_sheet.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "engine/model/floor.h"
#include "engine/ui/text/text_engine.h"
#include "lab_world.h"
#include "log_capture.h"
#include "offscreen.h"
#include "preview_scenes.h"

namespace lab {
namespace {

namespace fs = std::filesystem;

// One kind of content: the prefix its resource paths start with and the file extensions, dot
// included, that count as drawable. A kind with one extension leaves the second slot empty.
struct PreviewFolder {
    PreviewKind kind;
    std::string_view folder;
    std::array<std::string_view, 2> extensions;
};

// Sizes of a drawing in sheet pixels, unless the command asks for one.
constexpr PreviewCellSize kModelCell{256, 256};
constexpr PreviewCellSize kEffectCell{256, 256};
// Layouts and scenes are drawn as the whole screen at exactly this size, so both defaults keep a
// 9:16 shape; effects and models are cut from the middle of a larger picture instead.
constexpr PreviewCellSize kLayoutCell{360, 640};
constexpr PreviewCellSize kSceneCell{540, 960};
// Sprites are shown at their own size up to this; larger ones are shrunk.
constexpr int kSpriteCell = 320;
// Nothing is shown larger than the screen's width.
constexpr int kMaxCell = 1080;
// Seconds from the effect's start. They are rounded to steps of 1/60 s, so these fall on steps 3,
// 9, 18, 36 and 60.
const std::vector<double> kDefaultEffectTimes = {0.05, 0.15, 0.3, 0.6, 1.0};

// The closing slash is part of each prefix, so that a folder whose name merely begins with
// "Sprite" does not match.
constexpr PreviewFolder kPreviewFolders[] = {
    {PreviewKind::Sprite, "Sprite/", {".svg", ".png"}}, {PreviewKind::Model, "Models/", {".json", ""}},
    {PreviewKind::Effect, "Effects/", {".json", ""}},   {PreviewKind::Layout, "UI/Layouts/", {".json", ""}},
    {PreviewKind::Scene, "Scenes/", {".json", ""}},
};

// Null when the path lies under none of the known folders. The pointer leads into the constant
// table, so it stays valid.
const PreviewFolder* FolderOf(std::string_view relative) {
    for (const PreviewFolder& folder : kPreviewFolders)
        if (relative.starts_with(folder.folder)) return &folder;
    return nullptr;
}

// The empty check matters: without it, a file with no extension would match the unused second slot
// of the one-extension kinds.
bool Drawable(const PreviewFolder& folder, std::string_view extension) {
    return !extension.empty() && std::find(folder.extensions.begin(), folder.extensions.end(), extension) !=
                                     folder.extensions.end();
}

// The path relative to the content folder, when it lies inside it.
bool InsideRoot(const fs::path& path, const fs::path& root, std::string& relative) {
    std::error_code fault;
    // Links and `..` are resolved on both sides before comparing, so a path is judged by where it
    // really leads and not by how it is spelt.
    const fs::path full = fs::weakly_canonical(fs::absolute(path), fault);
    const fs::path base = fs::weakly_canonical(fs::absolute(root), fault);
    if (fault) return false;
    const fs::path inside = full.lexically_relative(base);
    if (inside.empty() || *inside.begin() == "..") return false;
    // The content folder itself becomes an empty string, which joins back onto the root and so
    // stands for everything under it.
    relative = inside == "." ? std::string() : inside.generic_string();
    return true;
}

// Files of other kinds are passed over silently, so a folder may hold anything. Items are told
// apart without their extension: `Sprite/UI/Panel.svg` and `Sprite/UI/Panel.png` both become
// `Sprite/UI/Panel` and are drawn once.
void AddFile(std::string_view relative, std::vector<PreviewItem>& out, std::set<std::string>& seen) {
    const PreviewFolder* folder = FolderOf(relative);
    const fs::path file(relative);
    if (!folder || !Drawable(*folder, file.extension().string())) return;
    std::string path = (file.parent_path() / file.stem()).generic_string();
    if (seen.insert(path).second) out.push_back({folder->kind, std::move(path)});
}

std::string SizeText(engine::Vec2 size) { return fmt::format("{:g} × {:g}", size.x, size.y); }

// Shown at its own size, shrunk to `most` when larger.
SheetEntry SpriteEntry(engine::Resources& resources, const std::string& path, int most) {
    SheetEntry entry;
    const engine::Sprite* sprite = resources.Load<engine::Sprite>(path);
    // An entry without frames tells the caller to leave this sprite off the sheet.
    if (!sprite) return entry;
    SheetCell cell;
    cell.caption = fs::path(path).filename().string();
    const engine::Image& pixels = sprite->SourceTexture().Pixels();
    const engine::Rect area = sprite->PixelRect();
    // Only the sprite's own rectangle is copied, four bytes a pixel, since its texture may hold
    // more than this sprite.
    engine::Image picture(int(area.width), int(area.height));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            std::copy_n(pixels.At(int(area.x) + x, int(area.y) + y), 4, picture.At(x, y));
    // Drawn at one texture pixel per reference pixel, so that sizes read true on the sheet.
    const engine::Vec2 size = sprite->Size();
    cell.picture = ScaledToFit(ScaledToFit(picture, int(size.x), int(size.y)), most, most);
    // The sprite's real size, even when the picture above it was shrunk to fit.
    cell.detail = SizeText(size);
    if (sprite->Sliced()) {
        const engine::Vec4 b = sprite->Border();
        cell.detail += fmt::format(" · slice {:g} {:g} {:g} {:g}", b.x, b.y, b.z, b.w);
    }
    entry.frames.push_back(std::move(cell));
    return entry;
}

}  // namespace

bool ResolvePreviewPaths(const std::vector<std::string>& paths, const fs::path& root,
                         std::vector<PreviewItem>& out, std::string& error) {
    std::set<std::string> seen;
    for (const std::string& given : paths) {
        std::error_code fault;
        std::string relative;
        // A path that exists as given, seen from the working directory, wins; otherwise it is
        // taken as relative to the content folder.
        if (fs::exists(given, fault)) {
            if (!InsideRoot(given, root, relative)) {
                error = fmt::format("{}: not inside the content folder {}", given, root.string());
                return false;
            }
        } else {
            relative = given;
        }
        const fs::path inRoot = root / relative;
        const size_t before = out.size();
        if (fs::is_directory(inRoot, fault)) {
            // Directory iteration has no fixed order; the sorted set gives name order, the same on
            // every run.
            std::set<std::string> files;
            for (auto it = fs::recursive_directory_iterator(inRoot, fault); !fault && it != fs::end(it);
                 it.increment(fault))
                if (it->is_regular_file()) files.insert(it->path().lexically_relative(root).generic_string());
            for (const std::string& file : files) AddFile(file, out, seen);
        } else if (fs::is_regular_file(inRoot, fault)) {
            AddFile(relative, out, seen);
        } else if (const PreviewFolder* folder = FolderOf(relative)) {
            // A resource path: the first extension of its kind that has a file.
            for (std::string_view extension : folder->extensions)
                if (!extension.empty() &&
                    fs::is_regular_file(inRoot.string() + std::string(extension), fault)) {
                    AddFile(relative + std::string(extension), out, seen);
                    break;
                }
        }
        // `seen` holds paths without extension, so a resource path that an earlier folder already
        // brought in adds nothing here and is still accepted.
        if (out.size() == before && seen.count(relative) == 0) {
            error = fmt::format(
                "{}: nothing to draw there (sprites under Sprite/, models under Models/, "
                "effects under Effects/, layouts under UI/Layouts/, scenes under Scenes/)",
                given);
            return false;
        }
    }
    return true;
}

int RunPreview(const PreviewOptions& options, std::ostream& out, std::ostream& err) {
    // Set up before any loading, because what it has captured by the end decides between exit
    // codes 0 and 1. Code 2 is kept for paths and floors that cannot be resolved.
    LogCapture capture(false);
    engine::World world;
    PrepareLabWorld(world, options.dataDir);
    engine::Resources& resources = world.Get<engine::Resources>();

    std::vector<PreviewItem> items;
    std::string error;
    if (!ResolvePreviewPaths(options.paths, resources.Root(), items, error)) {
        err << "lab preview: " << error << "\n";
        return 2;
    }

    // Checked once up front, even when no effect is among the items, so a mistyped floor stops the
    // command at once.
    if (!options.floor.empty() && !resources.Load<engine::Floor>(ArenaFloorPath(options.floor))) {
        err << "lab preview: --floor " << options.floor << ": no such arena floor ("
            << ArenaFloorPath(options.floor) << ")\n";
        return 2;
    }

    // The width alone tells whether a size was asked for; zero keeps each kind's default.
    const bool sized = options.cellWidth > 0;
    auto sizeFor = [&](PreviewCellSize fallback) {
        return sized ? PreviewCellSize{options.cellWidth, options.cellHeight} : fallback;
    };
    const std::vector<double>& times = options.times.empty() ? kDefaultEffectTimes : options.times;
    OffscreenDrawer drawer;
    std::vector<SheetEntry> entries;
    for (const PreviewItem& item : items) {
        SheetEntry entry;
        switch (item.kind) {
            case PreviewKind::Sprite:
                entry = SpriteEntry(resources, item.path,
                                    sized ? std::max(options.cellWidth, options.cellHeight) : kSpriteCell);
                break;
            case PreviewKind::Model:
                entry = ModelEntry(drawer, options.dataDir, item.path, sizeFor(kModelCell));
                break;
            case PreviewKind::Effect:
                entry = EffectEntry(drawer, options.dataDir, item.path, times, sizeFor(kEffectCell),
                                    options.floor);
                break;
            case PreviewKind::Layout:
                entry = LayoutEntry(drawer, options.dataDir, item.path, sizeFor(kLayoutCell));
                break;
            case PreviewKind::Scene:
                entry = SceneEntry(drawer, options.dataDir, item.path, sizeFor(kSceneCell));
                break;
        }
        // What failed to load or draw was logged; the sheet shows the rest.
        if (!entry.frames.empty()) entries.push_back(std::move(entry));
    }
    // With a size asked for, its longer side replaces the usual limit: 1200 by 800 allows 1200,
    // not 1080.
    const int maxCell = sized ? std::max(options.cellWidth, options.cellHeight) : kMaxCell;

    const engine::Image sheet = ComposeSheet(entries, world.Get<engine::TextEngine>(), maxCell);
    if (!engine::SavePng(sheet, options.output, error)) {
        err << "lab preview: " << options.output << ": " << error << "\n";
        return 1;
    }
    // Counts the drawings that reached the sheet, which can be fewer than the items found.
    out << fmt::format("lab preview: {} drawing{} on {} ({} × {})\n", entries.size(),
                       entries.size() == 1 ? "" : "s", options.output, sheet.width, sheet.height);
    // A logged error fails the command even though the sheet with the remaining drawings has been
    // written.
    return capture.Errors().empty() ? 0 : 1;
}

}  // namespace lab
