#include "engine/ui/text/text_engine.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/gfx/draw_list.h"
#include "engine/ui/text/line_breaking.h"
#include "engine/ui/text/markup.h"
#include "support/log_guard.h"

namespace engine {
namespace {

class TextEngineTest : public ::testing::Test {
protected:
    World world;
    TextEngine& text = TextEngine::Current();
};

TEST_F(TextEngineTest, Smoke) {
    TextStyle style;
    TextLayout layout = text.Layout("Hello", style, {400, 100});
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_EQ(layout.glyphs.size(), 5u);
}

}  // namespace
}  // namespace engine
