// The interface theme under data/Sprite/UI: layouts name these pieces, so each must load, draw
// something, and carry slice borders that fit it and stretch the way its use needs.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_atlas.h"

using namespace engine;

namespace {

enum class Slice { None, Both, Across };

struct Piece {
    const char* name;
    Slice slice;
};

constexpr Piece kPieces[] = {
    {"Panel", Slice::Both},
    {"Panel_Cream", Slice::Both},
    {"Panel_Dark", Slice::Both},
    {"Button_Main", Slice::Both},
    {"Button_Buy", Slice::Both},
    {"Button_Neutral", Slice::Both},
    {"Button_Danger", Slice::Both},
    {"Button_Panel", Slice::Both},
    {"Button_Round", Slice::None},
    {"Button_Round_Gold", Slice::None},
    {"Card", Slice::Both},
    {"Card_Blue", Slice::Both},
    {"Card_Purple", Slice::Both},
    {"Card_Orange", Slice::Both},
    {"Card_Green", Slice::Both},
    {"Card_Gray", Slice::Both},
    {"Frame_Gray", Slice::Both},
    {"Frame_Green", Slice::Both},
    {"Frame_Blue", Slice::Both},
    {"Frame_Purple", Slice::Both},
    {"Frame_Orange", Slice::Both},
    {"Slot_Empty", Slice::Both},
    {"Bar_Back", Slice::Both},
    {"Bar_Fill_Gold", Slice::Across},
    {"Bar_Fill_Green", Slice::Across},
    {"Bar_Fill_Red", Slice::Across},
    {"Bar_Fill_Blue", Slice::Across},
    {"Hp_Back", Slice::Across},
    {"Hp_Fill", Slice::Across},
    {"Tab", Slice::Both},
    {"Tab_Selected", Slice::Both},
    {"Tab_Bar", Slice::Both},
    {"RedDot", Slice::None},
    {"Badge_New", Slice::Both},
    {"Ribbon", Slice::Both},
    {"Pill", Slice::Both},
    {"Level_Hex", Slice::None},
    {"Plus_Button", Slice::None},
    {"Currency_Bar", Slice::Both},
    {"Joystick_Base", Slice::None},
    {"Joystick_Thumb", Slice::None},
    {"Starburst", Slice::None},
    {"Glow_Soft", Slice::None},
    {"Star_Full", Slice::None},
    {"Star_Empty", Slice::None},
    {"Icon_Lock", Slice::None},
    {"Icon_Pause", Slice::None},
    {"Icon_Close", Slice::None},
    {"Icon_Check", Slice::None},
    {"Icon_Arrow", Slice::None},
};

// Share of the sprite's pixels that show at all; glows and tab grooves are faint or thin.
float CoveredShare(const Sprite& sprite) {
    const Image& image = sprite.SourceTexture().Pixels();
    const Rect area = sprite.PixelRect();
    int covered = 0;
    for (int y = int(area.y); y < int(area.y + area.height); ++y)
        for (int x = int(area.x); x < int(area.x + area.width); ++x) covered += image.At(x, y)[3] >= 16;
    return covered / (area.width * area.height);
}

}  // namespace

TEST(ThemeArt, EveryPieceLoadsDrawsAndSlicesToFit) {
    Resources resources;
    for (const Piece& piece : kPieces) {
        const std::string path = std::string("Sprite/UI/") + piece.name;
        SCOPED_TRACE(path);
        const Sprite* sprite = resources.Load<Sprite>(path);
        ASSERT_NE(sprite, nullptr);
        const Vec2 size = sprite->Size();
        EXPECT_GE(size.x, 40.0f);
        EXPECT_GE(size.y, 14.0f);
        // A piece whose shapes were dropped by the rasteriser comes out (nearly) blank.
        EXPECT_GT(CoveredShare(*sprite), 0.01f);

        const Vec4 border = sprite->Border();  // left, bottom, right, top
        EXPECT_EQ(sprite->Sliced(), piece.slice != Slice::None);
        if (piece.slice == Slice::None) continue;
        EXPECT_GT(border.x, 0.0f);
        EXPECT_GT(border.z, 0.0f);
        EXPECT_LT(border.x + border.z, size.x) << "no middle column to stretch";
        EXPECT_LT(border.y + border.w, size.y) << "no middle row to stretch";
        if (piece.slice == Slice::Across) {
            // Bars grow in length only; their height scales as a whole.
            EXPECT_EQ(border.y, 0.0f);
            EXPECT_EQ(border.w, 0.0f);
        }
    }
}

TEST(ThemeArt, VectorArtIsDrawnAtTheAtlasRasterScaleAndKeepsItsSize) {
    Resources reference;
    const Sprite* plain = reference.Load<Sprite>("Sprite/UI/Button_Buy");
    ASSERT_NE(plain, nullptr);

    Resources dense;
    // A window 1.3 times the reference: rounded up to a quarter.
    dense.Shared<SpriteAtlas>().SetRasterScale(1.3f);
    EXPECT_FLOAT_EQ(dense.Shared<SpriteAtlas>().RasterScale(), 1.5f);
    const Sprite* sharp = dense.Load<Sprite>("Sprite/UI/Button_Buy");
    ASSERT_NE(sharp, nullptr);
    EXPECT_EQ(sharp->Size(), plain->Size()) << "the same size on screen";
    EXPECT_NEAR(sharp->PixelRect().width, plain->PixelRect().width * 1.5f, 1);
    EXPECT_NEAR(sharp->Border().x, plain->Border().x, 0.01f) << "borders stay in reference pixels";

    // A small window keeps the reference's pixels, so that growing it later loses nothing.
    dense.Shared<SpriteAtlas>().SetRasterScale(0.5f);
    EXPECT_FLOAT_EQ(dense.Shared<SpriteAtlas>().RasterScale(), 1.0f);
}

TEST(ThemeArt, OnlyPicturesSlicedAllRoundWithASolidMiddleHideWhatTheyCover) {
    Resources resources;
    const struct {
        const char* name;
        bool opaque;
    } cases[] = {
        {"Panel", true},          {"Panel_Cream", true}, {"Panel_Dark", true},
        {"Glow_Soft", false},      // not sliced: its edges blend with its neighbours on the page
        {"Bar_Fill_Gold", false},  // sliced across only
    };
    for (const auto& c : cases) {
        const Sprite* sprite = resources.Load<Sprite>(std::string("Sprite/UI/") + c.name);
        ASSERT_NE(sprite, nullptr) << c.name;
        EXPECT_EQ(sprite->OpaqueCentre(), c.opaque) << c.name;
    }
}
