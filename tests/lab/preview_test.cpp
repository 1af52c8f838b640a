#include "lab/preview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/gfx/image.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text_engine.h"
#include "lab/cli.h"
#include "lab/contact_sheet.h"
#include "lab/offscreen.h"
#include "lab/preview_scenes.h"
#include "lab_paths.h"
#include "support/log_guard.h"

namespace lab {
namespace {

namespace fs = std::filesystem;

SheetEntry Frames(int count, int width, int height) {
    SheetEntry entry;
    for (int i = 0; i < count; ++i) entry.frames.push_back({engine::Image(width, height), "x", ""});
    return entry;
}

TEST(ContactSheet, SinglesFlowAndSeveralFramesTakeARow) {
    // Twelve squares: a portrait grid, three or four across.
    std::vector<SheetEntry> squares(12, Frames(1, 100, 100));
    const SheetLayout grid = PlanSheet(squares, std::vector<engine::Vec2>(12, {100, 100}));
    EXPECT_GE(grid.columns, 3);
    EXPECT_LE(grid.columns, 4);
    EXPECT_LT(grid.width, grid.height) << "near the screen's shape";

    // A model in five states between two props, then a prop: the props share rows of five.
    std::vector<SheetEntry> mixed = {Frames(1, 100, 50), Frames(5, 100, 200), Frames(1, 100, 50),
                                     Frames(1, 100, 80)};
    const SheetLayout rows = PlanSheet(mixed, {{100, 50}, {100, 200}, {100, 50}, {100, 80}});
    EXPECT_EQ(rows.columns, 5);
    ASSERT_EQ(rows.rows, 3);
    EXPECT_EQ(rows.places[0].row, 0);
    EXPECT_EQ(rows.places[1].row, 1);
    EXPECT_EQ(rows.places[1].column, 0);
    EXPECT_EQ(rows.places[2].row, 2);
    EXPECT_EQ(rows.places[3].row, 2);
    EXPECT_EQ(rows.places[3].column, 1);
    EXPECT_EQ(rows.rowHeights, (std::vector<int>{50, 200, 80})) << "each row as tall as its tallest";
}

TEST(ContactSheet, DrawingsStandOnTheirCaptions) {
    engine::World world;
    engine::Image red(40, 30);
    red.Fill(engine::Color::Rgb(0xFF0000));
    const std::vector<SheetEntry> entries = {{{{red, "Crate", "40 × 30"}}}};
    const engine::Image sheet = ComposeSheet(entries, world.Get<engine::TextEngine>());
    ASSERT_FALSE(sheet.Empty());

    // The backdrop is the panel gradient; the drawing sits centred at the bottom of its cell.
    const engine::Color corner = sheet.ColorAt(2, 2);
    EXPECT_NEAR(corner.b, float(0xB8) / 255, 0.02f);
    const int cellWidth = sheet.width - 2 * kSheetMargin;
    const engine::Color middle = sheet.ColorAt(kSheetMargin + cellWidth / 2, kSheetMargin + 15);
    EXPECT_GT(middle.r, 0.95f);
    EXPECT_LT(middle.g, 0.05f);

    // Below it, the caption: cream letters with ink around them.
    int cream = 0, ink = 0;
    for (int y = kSheetMargin + 30; y < sheet.height - kSheetMargin; ++y)
        for (int x = kSheetMargin; x < sheet.width - kSheetMargin; ++x) {
            const engine::Color c = sheet.ColorAt(x, y);
            cream += c.r > 0.9f && c.g > 0.9f;
            ink += c.r < 0.2f && c.b < 0.35f;
        }
    EXPECT_GT(cream, 50);
    EXPECT_GT(ink, 50);
}

TEST(Preview, PathsAreResourcePathsFilesOrFolders) {
    const fs::path root = test_paths::Fixtures() / "data";
    const struct {
        const char* name;
        std::string path;
        std::vector<std::string> wanted;
    } cases[] = {
        {"resource path", "UI/Layouts/Covered", {"UI/Layouts/Covered"}},
        {"file", (root / "UI/Layouts/Cramped.json").string(), {"UI/Layouts/Cramped"}},
        {"folder", (root / "UI").string(), {"UI/Layouts/Covered", "UI/Layouts/Cramped"}},
        {"sprites", "Sprite", {"Sprite/Torn"}},
    };
    for (const auto& c : cases) {
        std::vector<PreviewItem> items;
        std::string error;
        ASSERT_TRUE(ResolvePreviewPaths({c.path}, root, items, error)) << c.name << ": " << error;
        std::vector<std::string> paths;
        paths.reserve(items.size());
        for (const PreviewItem& item : items) paths.push_back(item.path);
        EXPECT_EQ(paths, c.wanted) << c.name;
    }

    const std::string outside = fs::temp_directory_path().string();
    for (const std::string& bad : {std::string("Models/Nobody"), std::string("Notes"), outside}) {
        std::vector<PreviewItem> items;
        std::string error;
        EXPECT_FALSE(ResolvePreviewPaths({bad}, root, items, error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

TEST(Preview, DrawsEveryKindOnOneSheet) {
    const fs::path sheet = fs::temp_directory_path() / ("lab-preview-" + std::to_string(::getpid()) + ".png");
    std::ostringstream out, err;
    const int code = RunLab({"preview", "Sprite/UI/RedDot", "Effects/Samples/HitSpark", "Models/Gourdo",
                             "UI/Layouts/Sample", "-o", sheet.string(), "--times", "0.05,0.2"},
                            out, err);
    ASSERT_EQ(code, kExitOk) << err.str();
    EXPECT_NE(out.str().find("4 drawings"), std::string::npos) << out.str();
    engine::Image image;
    std::string error;
    ASSERT_TRUE(engine::LoadImageFile(sheet, 1, image, error)) << error;
    // The model's states make the widest row; the sheet is a few cells across, not one.
    EXPECT_GT(image.width, 1000);
    fs::remove(sheet);

    // What cannot be loaded is logged and fails the command; the rest is still drawn.
    test::ExpectError torn("Torn.png");
    std::ostringstream badOut, badErr;
    EXPECT_EQ(RunLab({"preview", "Sprite/Torn", "UI/Layouts/Covered", "-o", sheet.string(), "--data",
                      (test_paths::Fixtures() / "data").string()},
                     badOut, badErr),
              kExitFailed);
    EXPECT_NE(badOut.str().find("1 drawing"), std::string::npos) << badOut.str();
    fs::remove(sheet);
}

// A scene is drawn a second in, with its one-pass effects caught mid-play and the layouts that
// it lays over itself on top.
TEST(Preview, ASceneShowsItsScreenLayoutAndItsEffectsMidPlay) {
    OffscreenDrawer drawer;
    const SheetEntry entry = SceneEntry(drawer, test_paths::Fixtures() / "scene", "Scenes/Flash", {108, 192});
    ASSERT_EQ(entry.frames.size(), 1u);
    const engine::Image& picture = entry.frames[0].picture;
    ASSERT_EQ(picture.width, 108);
    auto channel = [&](int x, int y, int c) { return int(picture.At(x, y)[c]); };
    // The flash, long over by then, is white at the middle; the clear colour is round it.
    EXPECT_GT(channel(54, 96, 0), 240);
    EXPECT_LT(channel(54, 180, 0), 16);
    // The layout's box (#5560B8) covers the top left corner.
    EXPECT_NEAR(channel(10, 10, 0), 0x55, 4);
    EXPECT_NEAR(channel(10, 10, 2), 0xB8, 4);
}

// Effects drawn over an arena's floor stand on that floor as the game builds it: its own tiles,
// stones and joints, in their own colours, not the meadow patch nor another arena's.
TEST(Preview, EffectsStandOnTheArenaFloorAsked) {
    // Tiles, paving and joints of each arena's floor file.
    const struct {
        const char* floor;
        std::vector<uint32_t> palette;
    } floors[] = {
        {"Meadow", {0x72C452, 0x66B84E, 0x7C8CB4, 0x56648F}},
        {"Crypt", {0x605888, 0x564E7E, 0x78709E, 0x3C3660}},
        {"Desert", {0xE2B86C, 0xD8AB60, 0xB8805C, 0x8A5844}},
        {"Forge", {0x6A4450, 0x603C4A, 0x4C3A52, 0xE8581C}},
        {"Frost", {0xA4CDEC, 0x96C0E6, 0x6888C4, 0x4A62A0}},
    };
    auto distance = [](const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    OffscreenDrawer drawer;
    for (const auto& asked : floors) {
        // Long after the spark is over, so that only the floor is left.
        const std::string floor = std::string("Arenas/") + asked.floor;
        const SheetEntry entry = EffectEntry(drawer, {}, "Effects/Samples/HitSpark", {1.0}, {64, 64}, floor);
        ASSERT_EQ(entry.frames.size(), 1u) << asked.floor;
        const engine::Image& picture = entry.frames[0].picture;
        // Each pixel is put with the floor whose colour lies nearest.
        int own = 0, total = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x, ++total) {
                const engine::Color seen = picture.ColorAt(x, y);
                ASSERT_GT(seen.a, 0.99f) << asked.floor << ": the floor covers the picture";
                const char* nearest = nullptr;
                float best = 1e9f;
                for (const auto& other : floors)
                    for (uint32_t rgb : other.palette)
                        if (const float d = distance(seen, engine::Color::Rgb(rgb)); d < best)
                            best = d, nearest = other.floor;
                own += nearest == asked.floor;
            }
        EXPECT_GT(own, total * 9 / 10) << asked.floor;
    }

    // Both ways of naming a floor reach the same file; a floor that is not there fails the
    // command before anything is drawn.
    EXPECT_EQ(ArenaFloorPath("Crypt"), "Arenas/Crypt");
    EXPECT_EQ(ArenaFloorPath("Arenas/Crypt"), "Arenas/Crypt");
    const fs::path sheet = fs::temp_directory_path() / ("lab-floor-" + std::to_string(::getpid()) + ".png");
    test::ExpectError missing("Arenas/Nowhere");
    std::ostringstream out, err;
    EXPECT_EQ(
        RunLab({"preview", "Effects/Samples/HitSpark", "-o", sheet.string(), "--floor", "Nowhere"}, out, err),
        2);
    EXPECT_NE(err.str().find("Arenas/Nowhere"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(sheet));
}

}  // namespace
}  // namespace lab
