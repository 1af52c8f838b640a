/*
 * Checks that a picture the icon atlas has drawn is kept on disk and read back by a later start.
 * Each call of Start replaces the world, so nothing but the files in the test's folder carries a
 * picture over, and the count it leaves in drawn_ tells whether the picture came from a file or
 * had to be drawn. The tests then compare frames and file bytes across several starts: with the
 * same box, with changed inputs, with damaged files and with the cache off.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/gfx/sprite.h"
#include "engine/render/icon_atlas.h"
#include "engine/render/render_fixture.h"
#include "support/temp_folder.h"

namespace engine::test_render {
namespace {

constexpr Color kPink{0.9f, 0.3f, 0.6f, 1};

class IconCacheTest : public RenderTest {
protected:
    // One start: a fresh world whose atlas keeps pictures in `folder_` (or in none), asked for
    // the box's picture, drawn twice (the second frame keeps what the first drew). Its first
    // frame, the picture shown whole.
    Image Start(const Mesh& mesh, MaterialParams material = {}, const std::string& identity = "driver",
                bool cacheOn = true) {
        world = std::make_unique<World>();
        IconAtlas& atlas = world->Get<IconAtlas>();
        Model model;
        model.mesh = &mesh;
        model.material = material;
        // Asked for before the cache is on, as the lobby's first step does.
        const std::shared_ptr<Sprite> icon = atlas.Icon("box", model);
        if (cacheOn) atlas.UseCache(folder_.Path(), identity);
        // Counted after the cache has had its turn and before a frame empties the queue: 0 means
        // that the picture was read from a file, 1 that it still has to be drawn.
        drawn_ = atlas.PendingCount();
        // The canvas outlives the worlds of a test, so its list still names the previous start's
        // texture and has to be emptied first.
        canvas_.list = {};
        canvas_.list.SetState(&icon->SourceTexture(), UiShading::Image, false, {0, 0, 1080, 1920});
        canvas_.list.AddRect({0, 0, 1080, 1920}, icon->Uv(), 0xFFFFFFFFu);
        world->Get<DrawRegistry>().Add(canvas_);
        const Image first = Draw(180, 320);
        Draw(180, 320);
        return first;
    }
    // With no file the path is empty and with several it is the last one listed; the count is a
    // soft check, so the caller goes on either way.
    std::filesystem::path OnlyFile() const {
        std::filesystem::path found;
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            found = entry.path();
            ++count;
        }
        EXPECT_EQ(count, 1);
        return found;
    }

    test::TempFolder folder_;
    Canvas canvas_;
    size_t drawn_ = 0;
    Mesh box_ = MakeBox({0.5f, 0.8f, 0.3f}, kPink);
};

TEST_F(IconCacheTest, APictureReadBackIsTheOneDrawnToTheByte) {
    const Image drawn = Start(box_);
    EXPECT_EQ(drawn_, 1u);
    const std::filesystem::path file = OnlyFile();
    // A 32-byte header and then four bytes for each of 192 by 192 pixels, 147488 bytes together.
    EXPECT_EQ(std::filesystem::file_size(file), 32u + 192u * 192u * 4u);

    const Image kept = Start(box_);
    EXPECT_EQ(drawn_, 0u) << "the next start reads it";
    ASSERT_EQ(kept.pixels.size(), drawn.pixels.size());
    EXPECT_TRUE(kept.pixels == drawn.pixels);
    EXPECT_GT(At(kept, 90, 160).r, 0.7f) << "and it shows the box";
}

TEST_F(IconCacheTest, WhatDecidesThePixelsChangesTheKey) {
    Start(box_);
    MaterialParams tinted;
    tinted.tint = Color(0.5f, 1, 1, 1);
    const Mesh taller = MakeBox({0.5f, 0.9f, 0.3f}, kPink);
    Mesh recoloured = box_;
    recoloured.vertices[0].color ^= 0xFF;
    struct Case {
        const char* what;
        const Mesh* mesh;
        MaterialParams material;
        std::string identity;
    } const cases[] = {
        {"a changed mesh", &taller, {}, "driver"},
        {"a changed vertex colour", &recoloured, {}, "driver"},
        {"a changed material", &box_, tinted, "driver"},
        {"another driver or version", &box_, {}, "another driver"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(*c.mesh, c.material, c.identity);
        EXPECT_EQ(drawn_, 1u);
    }
    Start(box_);
    EXPECT_EQ(drawn_, 0u) << "the first is still kept";
}

TEST_F(IconCacheTest, ABrokenFileIsDrawnAgainAndWrittenWhole) {
    const Image drawn = Start(box_);
    const std::filesystem::path file = OnlyFile();
    const std::string whole = test::ReadBytes(file.string());
    std::string flipped = whole;
    // Byte 1000 lies 968 bytes past the header, in the pixels. One bit changes and the length does
    // not, so a check of the size alone would miss it.
    flipped[1000] = char(flipped[1000] ^ 0x40);
    std::string foreign = whole;
    foreign[8] = char(foreign[8] ^ 1);  // the key it was written under
    struct Case {
        const char* what;
        std::string bytes;
    } const cases[] = {
        {"empty", ""},
        {"truncated", whole.substr(0, whole.size() - 1)},
        {"its header alone", whole.substr(0, 32)},
        {"a pixel changed", flipped},
        {"another picture's", foreign},
        {"longer", whole + "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteBytes(file.string(), c.bytes);
        const Image again = Start(box_);
        EXPECT_EQ(drawn_, 1u) << "not trusted";
        EXPECT_TRUE(again.pixels == drawn.pixels);
        EXPECT_EQ(test::ReadBytes(file.string()), whole) << "written again";
    }
}

TEST_F(IconCacheTest, WithTheCacheOffNothingIsWritten) {
    const char* oldCache = std::getenv("XDG_CACHE_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied because setenv may invalidate the pointers from getenv; afterwards the
    // pointers serve only to tell an unset variable from a set one.
    const std::string savedCache = oldCache ? oldCache : "", savedHome = oldHome ? oldHome : "";
    ::setenv("XDG_CACHE_HOME", folder_.Path().c_str(), 1);
    ::setenv("HOME", folder_.Path().c_str(), 1);
    Start(box_, {}, "driver", false);
    // A second start that still has one picture to draw shows that the first left no file to read.
    Start(box_, {}, "driver", false);
    EXPECT_EQ(drawn_, 1u);
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
    oldCache ? ::setenv("XDG_CACHE_HOME", savedCache.c_str(), 1) : ::unsetenv("XDG_CACHE_HOME");
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
}  // namespace engine::test_render
