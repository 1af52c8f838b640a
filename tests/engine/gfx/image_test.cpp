#include "engine/gfx/image.h"

#include <gtest/gtest.h>

#include "engine/gfx/draw_list.h"

namespace engine {
namespace {

constexpr const char* kHalfRedSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)"
    R"(<rect x="0" y="0" width="4" height="4" fill="#ff0000" fill-opacity="0.5"/></svg>)";

TEST(Image, SvgIsDrawnAtScaleAndPremultiplied) {
    Image image;
    std::string error;
    ASSERT_TRUE(RasterizeSvg(kHalfRedSquare, 2.0f, image, error)) << error;
    EXPECT_EQ(image.width, 16);
    EXPECT_EQ(image.height, 8);
    const uint8_t* inside = image.At(2, 2);
    EXPECT_NEAR(inside[0], 128, 2);
    EXPECT_EQ(inside[1], 0);
    EXPECT_NEAR(inside[3], 128, 2);
    EXPECT_EQ(image.At(14, 2)[3], 0) << "right half is empty";
    EXPECT_NEAR(image.ColorAt(2, 2).r, 1.0f, 0.02f) << "straight colour reads back";
}

TEST(Image, UnknownBytesAreAnErrorNotAPicture) {
    Image image;
    std::string error;
    EXPECT_FALSE(DecodeImage("GIF89 is not drawn here", 1.0f, image, error));
    EXPECT_FALSE(error.empty());
}

TEST(DrawList, QuadsOfOneStateShareACommand) {
    DrawList list;
    const Rect clip{0, 0, 100, 100};
    list.SetState(nullptr, UiShading::Image, false, clip);
    list.AddRect({0, 0, 10, 10}, {0, 0, 1, 1}, 0xFFFFFFFF);
    list.SetState(nullptr, UiShading::Image, false, clip);
    list.AddRect({10, 0, 10, 10}, {0, 0, 1, 1}, 0xFFFFFFFF);
    list.SetState(nullptr, UiShading::Text, false, clip);
    list.AddRect({20, 0, 10, 10}, {0, 0, 1, 1}, 0xFFFFFFFF);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].indexCount, 12u);
    EXPECT_EQ(list.commands[1].firstIndex, 12u);
}

}  // namespace
}  // namespace engine
