/*
 * Renders small pictures through the fixture's world and renderer and compares pixels, GL object
 * names or counters with expected values. The sprite tests share one path: a camera or the icon
 * atlas fills a texture, a Sprite names an area of it, ShowSprite puts that area on a Canvas, and
 * Draw renders the world with that canvas into an Image. The SampledBall tests also draw into the
 * window and read it back, so the framebuffer bound at that moment matters to them. The render
 * target tests drive one target by hand, and the governor tests feed in frame times without the
 * fixture.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/gfx/sprite.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/icon_atlas.h"
#include "engine/render/msaa_governor.h"
#include "engine/render/render_fixture.h"
#include "engine/scene/transform.h"

namespace engine::test_render {
namespace {

const Color kPink = Color::Rgb(0xFF86D0);

// Draws a sprite's texture area over the whole screen.
void ShowSprite(Canvas& canvas, const Sprite& sprite) {
    // The rectangle is in canvas units, not pixels of the picture: 1080 x 1920 covers the screen
    // whether a test draws 18 x 32 or 180 x 320. The state comes first because the rectangle added
    // next is drawn with it.
    canvas.list.SetState(&sprite.SourceTexture(), UiShading::Image, false, {0, 0, 1080, 1920});
    canvas.list.AddRect({0, 0, 1080, 1920}, sprite.Uv(), 0xFFFFFFFFu);
}

TEST_F(RenderTest, ModelPreviewDrawsIntoATransparentTargetTheRightWayUp) {
    // With 1.5 as the view's half height, the ball's centre at 0.6 lies 0.6 / 1.5 = 0.4 of the way
    // up from the middle, which is 30% down from the top. Its lowest point is at 0.6 - 0.5 = 0.1,
    // so the lower half stays clear.
    Camera& preview = AddCamera({0, 0, -10}, {0, 0, 0}, 1.5f, Color::Clear());
    preview.targetTexture = std::make_shared<Texture>(Texture::RenderTarget(512, 384));
    // A ball above the middle, so that upside down would show.
    Mesh ball = MakeBall(0.5f, kPink, 12, 16, {0, 0.6f, 0});
    Model model;
    model.mesh = &ball;
    world->Get<DrawRegistry>().Add(model);
    const Sprite sprite(preview.targetTexture, {0, 0, 512, 384}, {}, 1);
    Canvas canvas;
    ShowSprite(canvas, sprite);
    world->Get<DrawRegistry>().Add(canvas);

    // The height is worked out in integers from left to right: 72 * 16 / 9 is 128, times 96 is
    // 12288, divided by 128 is 96. Another order of the factors could round differently.
    const Image image = Draw(96, 72 * 16 / 9 * 96 / 128);
    Keep(image, "model_preview");
    // The sprite fills the screen: the ball in its upper half, black (letterbox) where the
    // preview is clear.
    const int x = image.width / 2;
    // Row 0 is the top of the image. With 96 rows the samples are at rows 28 and 76, so a preview
    // drawn upside down would swap the two colours and fail both checks.
    const Color top = At(image, x, image.height * 3 / 10), bottom = At(image, x, image.height * 8 / 10);
    EXPECT_GT(top.r, 0.8f) << "the ball is above the middle";
    EXPECT_LT(bottom.r + bottom.g + bottom.b, 0.05f) << "the preview's clear is transparent";
}

TEST_F(RenderTest, AGradedTargetShowsItsColoursGraded) {
    // The preview clears to one colour; the grade acts on what it drew.
    const Color clear{0.4f, 0.3f, 0.2f, 1};
    // The Rec. 709 luminance of the clear colour: 0.085 + 0.215 + 0.014 is about 0.314. Taking out
    // the saturation must leave this value in all three channels.
    const float grey = 0.2126f * 0.4f + 0.7152f * 0.3f + 0.0722f * 0.2f;
    // The expected colours follow from 0.4, 0.3, 0.2. Brightness adds 0.2 to each channel.
    // Contrast 1 doubles the distance from 0.5, so 0.4 becomes 0.3 and 0.2 would become -0.1,
    // which is cut to 0. One stop of exposure doubles the values. Gamma 1 takes the square root,
    // so 0.4 becomes 0.632. The "off" row shows that a default grade leaves the colour alone.
    const struct {
        const char* name = nullptr;
        ColorGrade grade;
        Color expected;
    } cases[] = {
        {"off", {}, clear},
        {"brightness", {.enabled = true, .brightness = 0.2f}, {0.6f, 0.5f, 0.4f, 1}},
        {"contrast", {.enabled = true, .contrast = 1}, {0.3f, 0.1f, 0, 1}},
        {"no saturation", {.enabled = true, .saturation = -1}, {grey, grey, grey, 1}},
        {"one stop up", {.enabled = true, .exposure = 1}, {0.8f, 0.6f, 0.4f, 1}},
        {"gamma", {.enabled = true, .gamma = 1}, {0.632f, 0.548f, 0.447f, 1}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh world, so the camera and canvas of the case before take no part
        // in its frame.
        world = std::make_unique<World>();
        Camera& preview = AddCamera({0, 0, -10}, {0, 0, 0}, 1, clear);
        preview.targetTexture = std::make_shared<Texture>(Texture::RenderTarget(32, 32));
        preview.colorGrade = c.grade;
        const Sprite sprite(preview.targetTexture, {0, 0, 32, 32}, {}, 1);
        Canvas canvas;
        ShowSprite(canvas, sprite);
        world->Get<DrawRegistry>().Add(canvas);
        // The middle of an 18 x 32 picture, well away from its edges. The tolerance of 0.02 is
        // about five steps of an 8-bit channel, which leaves room for rounding in the target and
        // again in the picture.
        const Color seen = At(Draw(18, 32), 9, 16);
        EXPECT_NEAR(seen.r, c.expected.r, 0.02f) << c.name;
        EXPECT_NEAR(seen.g, c.expected.g, 0.02f) << c.name;
        EXPECT_NEAR(seen.b, c.expected.b, 0.02f) << c.name;
    }
}

// A blue ball before a pink background, drawn with four samples a pixel, into the offscreen
// window or into a picture of its size.
class SampledBall : public RenderTest {
protected:
    // The offscreen window is 16 x 16.
    static constexpr int kSize = 16;

    // The base set-up goes first, since the lines after it already use the fixture's world and
    // renderer. Four samples are set here so that both ways of drawing, into a picture and into
    // the window, start from the same setting.
    void SetUp() override {
        RenderTest::SetUp();
        AddCamera({0, 0, -10}, {0, 0, 0}, 1.0f, kPink);
        model.mesh = &ball;
        world->Get<DrawRegistry>().Add(model);
        renderer->Settings().msaaSamples = 4;
    }
    /// Draws a frame into the window.
    void DrawWindow() {
        // Framebuffer 0 is the window's own. It has to be bound before DrawFrame, because a
        // picture drawn earlier may have left another one bound.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        renderer->DrawFrame(*world, kSize, kSize, {0, 0, kSize, kSize});
    }
    /// The window's pixels as GL reads them: the bottom row first.
    static std::vector<uint8_t> ReadWindow() {
        // Four bytes a pixel make 1024 bytes. A row is 64 bytes, a multiple of GL's default pack
        // alignment of 4, so no padding comes between rows. Nothing is bound here: the pixels come
        // from the framebuffer bound for reading at the time, so call this while that is the
        // window.
        std::vector<uint8_t> pixels(size_t(kSize) * kSize * 4);
        glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // Both are members and not locals of SetUp, because the model points at the ball and the
    // frames are drawn after SetUp has returned.
    Mesh ball = MakeBall(0.6f, Color::Rgb(0x3050E0));
    Model model;
};

// The window's buffer may differ in format from the renderer's own; the multisampled world
// must still reach it whole, the same as an offscreen picture of the frame.
TEST_F(SampledBall, MultisampledWorldResolvesIntoTheWindowsOwnBuffer) {
    const Image expected = Draw(kSize, kSize);
    DrawWindow();
    EXPECT_TRUE(renderer->LastFrame().msaaOn);
    const std::vector<uint8_t> window = ReadWindow();
    // glReadPixels returns no status, so a failed read would show only as an error here. Stopping
    // at this point keeps the loop below from comparing a buffer that was not filled.
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    int differing = 0;
    // The rows are flipped while comparing: the picture's pixel (2, 0) in the top row is the
    // window's row 15, so its red is at byte (15 * 16 + 2) * 4 = 968. Alpha is left out, as the
    // loop stops at three channels.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            for (int c = 0; c < 3; ++c) {
                // GL reads the bottom row first.
                const int seen = window[(size_t(kSize - 1 - y) * kSize + size_t(x)) * 4 + size_t(c)];
                // One step of difference is allowed, since two buffers of different format may
                // round the same colour differently.
                if (std::abs(seen - int(expected.At(x, y)[c])) > 1) ++differing;
            }
    EXPECT_EQ(differing, 0);
    // Two empty pictures would be equal as well, so these checks make sure that the ball and the
    // background were really drawn.
    EXPECT_GT(At(expected, kSize / 2, kSize / 2).b, 0.7f) << "the ball is in the middle";
    EXPECT_GT(At(expected, 0, 0).r, 0.9f) << "the background round it";
}

TEST_F(RenderTest, IconsAreDrawnIntoTheirAtlasSlotOnTheNextFrame) {
    IconAtlas& atlas = world->Get<IconAtlas>();
    Mesh box = MakeBox({0.5f, 0.8f, 0.3f}, kPink);
    Model model;
    model.mesh = &box;
    // This icon takes the slot at the origin, so that "box" lands in another one. A picture drawn
    // at the wrong offset would then show.
    const std::shared_ptr<Sprite> first = atlas.Icon("first", model);
    const std::shared_ptr<Sprite> icon = atlas.Icon("box", model);
    EXPECT_EQ(atlas.Icon("box", model), icon) << "one picture per key";
    // Three calls but two keys: asking for "box" again gives the same sprite and queues no second
    // drawing.
    EXPECT_EQ(atlas.PendingCount(), 2u);
    EXPECT_EQ(icon->PixelRect().x, float(IconAtlas::kSlotPixels)) << "the second slot";

    Canvas canvas;
    ShowSprite(canvas, *icon);
    world->Get<DrawRegistry>().Add(canvas);
    // One frame both draws the waiting icons and shows one of them, so the atlas must be filled
    // before the canvas samples it. In the other order this picture would show an empty slot.
    const Image image = Draw(180, 320);
    Keep(image, "icon");
    EXPECT_EQ(atlas.PendingCount(), 0u);
    // The box fills most of its slot's height, its top lit towards the light, the corners
    // of the slot clear.
    const Color middle = At(image, 90, 160), corner = At(image, 3, 3);
    EXPECT_GT(middle.r, 0.7f);
    EXPECT_GT(middle.b, 0.4f);
    EXPECT_LT(corner.r + corner.g + corner.b, 0.05f);
    int inked = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Color c = At(image, x, y);
            // Counts pixels that are dark but not black: too dark for the lit pink, whose red is
            // over 0.7 in the middle, and too bright for the clear corners. The comparison adds 1
            // or 0 for each of the 57600 pixels.
            inked += c.r > 0.15f && c.r < 0.4f && c.b > 0.1f && c.g < 0.2f;
        }
    EXPECT_GT(inked, 40) << "icons are outlined too";
}

TEST_F(RenderTest, IconsAskedForAfterTheFirstAreDrawnIntoTheirSlotsToo) {
    IconAtlas& atlas = world->Get<IconAtlas>();
    Mesh box = MakeBox({0.5f, 0.8f, 0.3f}, kPink);
    Model model;
    model.mesh = &box;
    Canvas canvas;
    // The canvas is registered once and stays so for the three frames; what it shows is changed
    // through its list.
    world->Get<DrawRegistry>().Add(canvas);
    ShowSprite(canvas, *atlas.Icon("early", model));
    const Image early = Draw(180, 320);
    // A later frame asks for one more, once the first pictures are long drawn.
    Draw(180, 320);
    // Emptied first, or the late icon would be laid over the early one, and the early one could
    // show through where the late one is clear.
    canvas.list = {};
    ShowSprite(canvas, *atlas.Icon("late", model));
    const Image late = Draw(180, 320);
    EXPECT_EQ(atlas.PendingCount(), 0u);
    EXPECT_GT(At(late, 90, 160).r, 0.7f) << "the late picture is drawn";
    // Both icons come from the same model, so their pictures should match although they lie in
    // different slots. Leftovers from the first drawing, or a wrong slot, would raise the mean.
    EXPECT_LT(MeanDifference(early, late), 0.01) << "as the early one was";
}

// A target drawn into seldom and read every frame keeps its colour alone in between.
TEST_F(RenderTest, ATargetLetsGoOfItsDrawingBuffersAndMakesThemAgainWhenDrawnInto) {
    for (const int samples : {0, 4}) {
        SCOPED_TRACE(samples);
        RenderTarget target;
        target.Ensure(64, 32, samples);
        const unsigned color = target.color;
        // Where the depth lives depends on the sample count: with 0 it belongs to the plain
        // framebuffer, with 4 to the multisampled one.
        EXPECT_NE(samples > 1 ? target.sampledDepthStencil : target.depthStencil, 0u);
        target.ReleaseDrawing();
        EXPECT_EQ(target.depthStencil, 0u);
        EXPECT_EQ(target.sampledFramebuffer, 0u);
        EXPECT_EQ(target.sampledColor, 0u);
        EXPECT_EQ(target.sampledDepthStencil, 0u);
        EXPECT_EQ(target.color, color) << "the colour stays";
        // With four samples the draw buffer is the multisampled framebuffer, which is gone, so the
        // name is 0. To GL that is the window, so drawing without calling Ensure first would land
        // there. With one sample the plain framebuffer remains, but has lost its depth.
        EXPECT_EQ(target.DrawBuffer(), samples > 1 ? 0u : target.framebuffer);

        // The same size and sample count as before: Ensure makes just what is lacking, so the
        // texture that sprites may be reading keeps its name.
        target.Ensure(64, 32, samples);
        EXPECT_EQ(target.color, color) << "and is not made again";
        EXPECT_NE(samples > 1 ? target.sampledDepthStencil : target.depthStencil, 0u);
        glBindFramebuffer(GL_FRAMEBUFFER, target.DrawBuffer());
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
        GLint depthBits = 0;
        // The query answers for the bound framebuffer, hence the binding above. Nonzero bits show
        // that the new depth buffer is really attached, which its name alone does not.
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT,
                                              GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
        EXPECT_GT(depthBits, 0) << "drawn into with a depth again";
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        target.Release();
    }
}

// Letting its buffers go leaves bound what was bound, unless that was its own multisampled
// framebuffer, which goes: then its plain one.
TEST_F(RenderTest, ATargetLettingGoOfItsDrawingBuffersLeavesBoundWhatWasBound) {
    const struct {
        const char* name;
        int samples;
        bool ownSampledBound;
    } cases[] = {
        {"one sample, the window bound", 0, false},
        {"four samples, the window bound", 4, false},
        {"four samples, its own multisampled framebuffer bound", 4, true},
    };
    for (const auto& c : cases) {
        RenderTarget target;
        target.Ensure(64, 32, c.samples);
        glBindFramebuffer(GL_FRAMEBUFFER, c.ownSampledBound ? target.sampledFramebuffer : 0);
        target.ReleaseDrawing();
        // Starts at -1, a value that matches neither expected result, so a query that writes
        // nothing cannot pass as "the window is bound".
        GLint bound = -1;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(GLuint(bound), c.ownSampledBound ? target.framebuffer : 0u) << c.name;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        target.Release();
    }
}

// Drawn into again within `kDrawingKeptFrames` frames, a target keeps its drawing buffers, so
// that a burst of redraws makes them once; left alone one frame longer, it lets them go.
TEST_F(RenderTest, ATargetKeepsItsDrawingBuffersThroughABurstOfRedrawsAndLetsThemGoWhenLeftAlone) {
    constexpr int kKept = RenderTarget::kDrawingKeptFrames;
    for (const int samples : {0, 4}) {
        SCOPED_TRACE(samples);
        RenderTarget target;
        // Captures by reference, so each call looks at the buffers the target has at that moment.
        const auto holdsDrawing = [&] {
            return (samples > 1 ? target.sampledDepthStencil : target.depthStencil) != 0;
        };
        // Each Ensure must start the count again. If kKept were 3, three rounds would make 9 quiet
        // frames in all but at most 3 in a row, so no EndFrame may report a release. A count that
        // ran on would fail in the second round.
        for (int redraw = 0; redraw < 3; ++redraw) {
            target.Ensure(64, 32, samples);
            for (int frame = 0; frame < kKept; ++frame) EXPECT_FALSE(target.EndFrame());
            EXPECT_TRUE(holdsDrawing()) << "still held before redraw " << redraw + 1;
        }
        const unsigned color = target.color;
        // The last round has already used up the kKept frames, so this is the first frame beyond
        // them. EndFrame returns true just for the frame that lets the buffers go.
        EXPECT_TRUE(target.EndFrame()) << "left alone one frame longer";
        EXPECT_FALSE(holdsDrawing());
        EXPECT_EQ(target.color, color) << "the colour stays";
        EXPECT_FALSE(target.EndFrame()) << "they go once";
        target.Release();
    }
}

TEST(MsaaGovernor, DropsWhenLateAndComesBackWhenQuick) {
    MsaaGovernorLimits limits;
    // Short windows keep the rows short: 4 frames decide while multisampling is on, 8 while it is
    // off. The slow-frame row averages 11.25 ms and stays on, while four frames of 20 ms turn it
    // off. The row of 16 frames fills two windows of 8.
    limits.lateFrames = 4;
    limits.quickFrames = 8;
    // Each row's frames fill whole windows of the state it starts in.
    const struct {
        const char* name;
        std::vector<double> frames;
        bool on;
    } steps[] = {
        {"quick enough with multisampling", {0.010, 0.010, 0.010, 0.010}, true},
        {"one slow frame among quick ones", {0.030, 0.005, 0.005, 0.005}, true},
        {"steadily late", {0.020, 0.020, 0.020, 0.020}, false},
        {"quick, but not quick enough to double", std::vector<double>(16, 0.008), false},
        {"quick for long enough", std::vector<double>(8, 0.004), true},
    };
    // One governor runs through all the rows, so their order matters: the third row leaves it off,
    // and the last two start from there. A new row must fit the state left by the one before it.
    MsaaGovernor governor(limits);
    for (const auto& step : steps) {
        for (double seconds : step.frames) governor.Update(seconds);
        EXPECT_EQ(governor.On(), step.on) << step.name;
    }
}

TEST(MsaaGovernor, StartedOffItKeepsTheSameRuleAndResetsToOff) {
    MsaaGovernorLimits limits;
    limits.lateFrames = 4;
    limits.quickFrames = 8;
    MsaaGovernor governor(limits, false);
    EXPECT_FALSE(governor.On());
    // Sixteen frames fill two windows of 8, so the answer is not just that of an unfinished
    // window.
    for (int i = 0; i < 16; ++i) governor.Update(0.008);
    EXPECT_FALSE(governor.On()) << "not quick enough to double";
    for (int i = 0; i < 8; ++i) governor.Update(0.004);
    EXPECT_TRUE(governor.On()) << "quick for long enough";
    // The governor is on at this point, so ending up off shows that Reset returns to the state
    // given to the constructor.
    governor.Reset();
    EXPECT_FALSE(governor.On()) << "a reset goes back to the first state";
}

TEST(MsaaGovernor, TellsSoftwareRasterisersByTheirRendererName) {
    // One hardware name contains "LLVM" too, so a search for those letters alone would give the
    // wrong answer. An empty name counts as hardware.
    const struct {
        const char* name;
        bool software;
    } drivers[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
    };
    for (const auto& driver : drivers)
        EXPECT_EQ(IsSoftwareRasteriser(driver.name), driver.software) << driver.name;
}

TEST_F(RenderTest, AdaptiveMultisamplingReportsItsState) {
    renderer->Settings().adaptiveMsaa = true;
    AddCamera({0, 0, -10}, {0, 0, 0}, 2.0f, Color::Black());
    Draw(64, 64);
    EXPECT_TRUE(renderer->LastFrame().msaaOn) << "starts on";
    EXPECT_GT(renderer->LastFrame().cpuSeconds, 0.0);
    // The adaptive setting stays on here: a sample count of 0 wins over it.
    renderer->Settings().msaaSamples = 0;
    Draw(64, 64);
    EXPECT_FALSE(renderer->LastFrame().msaaOn) << "settings turn it off";
}

// Runs alone in a child process: SDL's video may start only once per process.
TEST(GlContextDeathTest, NoDisplayIsOneClearLine) {
    // In this style the child starts the test program anew and runs this test alone, instead of
    // going on from a fork, so SDL has not been started in it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child, so the changed environment does not reach the other tests. The
    // brackets printed round the message let the pattern check its ends: between them it accepts
    // neither a closing bracket nor a line break, so a message of two lines fails.
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "none-such", 1);
            std::string error;
            const bool made = GlContext::Offscreen(error) != nullptr;
            std::fprintf(stderr, "[%s]\n", error.c_str());
            std::exit(made ? 0 : 1);
        },
        ::testing::ExitedWithCode(1), "\\[No display for OpenGL ES 3: [^]\n]+\\]");
    // Either message will do, since the failure may come at the display or later, at the context.
    EXPECT_EXIT(
        {
            // The dummy driver has windows but no OpenGL.
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            std::string error;
            const bool made = GlContext::Offscreen(error) != nullptr;
            std::fprintf(stderr, "[%s]\n", error.c_str());
            std::exit(made ? 0 : 1);
        },
        ::testing::ExitedWithCode(1), "\\[(No display for|OpenGL ES 3 is not available)[^]\n]+\\]");
}

TEST_F(SampledBall, PreparingTheDriverChangesNoPixelAndNoLaterFrame) {
    // The picture comes first and the window second, so that the window is the last thing drawn
    // into when ReadWindow reads it.
    const Image before = Draw(kSize, kSize);
    DrawWindow();
    const std::vector<uint8_t> shown = ReadWindow();

    int asked = 0;
    // The callback counts how often it is asked, answering false 1000 times and true from then on.
    renderer->PrepareDriver([&asked] { return ++asked > 1000; });
    EXPECT_GT(asked, 1) << "it asks between its draws";
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // The window is read again without being redrawn, so a draw of the preparation that touched it
    // would show. No tolerance is needed, as both reads are of the same buffer.
    EXPECT_EQ(ReadWindow(), shown) << "its draws cover no pixel of the window";
    // State left behind by the preparation, such as a changed blend mode, would show in this later
    // frame.
    const Image after = Draw(kSize, kSize);
    EXPECT_EQ(after.pixels, before.pixels);
}

}  // namespace
}  // namespace engine::test_render
