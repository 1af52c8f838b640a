// The shape atlas, and the sample effects as they would be seen over a meadow floor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/fx/particle_effect.h"
#include "engine/fx/shape_atlas.h"
#include "engine/gfx/fx_batch.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "fx_splat.h"

using namespace engine;

namespace {

// What Measure finds in one cell. Coverage is alpha as a fraction from 0 to 1, and the mean is
// taken over the whole cell.
struct Coverage {
    float mean = 0;
    // Coverage at the cell's centre and mid-edge.
    float centre = 0;
    float edge = 0;
    bool gold = false;
};

// Cells are laid out row by row in enum order: the remainder by the cells per row gives the column
// and the quotient gives the row.
Coverage Measure(const Image& atlas, FxCell cell) {
    const int n = ShapeAtlas::kCellPixels;
    const int left = (int(cell) % ShapeAtlas::kCellsPerRow) * n,
              top = (int(cell) / ShapeAtlas::kCellsPerRow) * n;
    Coverage c;
    double sum = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const uint8_t* p = atlas.At(left + x, top + y);
            sum += p[3];
            // In premultiplied pixels no colour can exceed the alpha; red stands for the three
            // here.
            EXPECT_LE(p[0], p[3]) << FxCellName(cell) << " is not premultiplied at " << x << "," << y;
            // Gold has much more red than blue, while white and grey have them equal. Faint pixels
            // are left out by the alpha limit.
            if (p[3] > 100 && p[0] > p[2] + 60) c.gold = true;
        }
    c.mean = float(sum / (n * n * 255.0));
    const int half = n / 2;
    c.centre = atlas.At(left + half, top + half)[3] / 255.0f;
    // One pixel in from the left side at half height, where a shape that fills its cell too far
    // would show.
    c.edge = atlas.At(left + 1, top + half)[3] / 255.0f;
    return c;
}

TEST(ShapeAtlas, HasEveryCellInItsOwnSquare) {
    World world;
    const ShapeAtlas& atlas = world.Get<ShapeAtlas>();
    const Image& pixels = atlas.Texture().Pixels();
    ASSERT_EQ(pixels.width, ShapeAtlas::kCellPixels * ShapeAtlas::kCellsPerRow);
    const struct {
        FxCell cell;
        float leastMean, mostMean;
        bool solidCentre;
        bool gold;
    } cells[] = {
        {FxCell::Disc, 0.6f, 0.8f, true, false},   {FxCell::Glow, 0.1f, 0.4f, true, false},
        {FxCell::Ring, 0.1f, 0.3f, false, false},  {FxCell::Star, 0.1f, 0.5f, true, true},
        {FxCell::Streak, 0.1f, 0.5f, true, false}, {FxCell::Spark, 0.02f, 0.3f, true, false},
        {FxCell::Smoke, 0.2f, 0.7f, true, false},  {FxCell::Slash, 0.05f, 0.4f, false, false},
        {FxCell::Hex, 0.2f, 0.6f, false, false},   {FxCell::Square, 0.85f, 1.0f, true, false},
        {FxCell::Band, 0.7f, 0.95f, true, false},  {FxCell::Beam, 0.3f, 0.8f, true, false},
    };
    // A new cell breaks the build here until it gets a row of its own in the table.
    static_assert(std::size(cells) == size_t(FxCell::Count));
    for (const auto& row : cells) {
        const Coverage c = Measure(pixels, row.cell);
        const std::string name(FxCellName(row.cell));
        EXPECT_GE(c.mean, row.leastMean) << name;
        EXPECT_LE(c.mean, row.mostMean) << name;
        EXPECT_EQ(c.centre > 0.5f, row.solidCentre) << name;
        EXPECT_EQ(c.gold, row.gold) << name;
        // These three are meant to reach the sides of their cells, so the empty-edge check does
        // not apply to them.
        if (row.cell != FxCell::Band && row.cell != FxCell::Beam && row.cell != FxCell::Square) {
            EXPECT_LT(c.edge, 0.1f) << name << " bleeds into its neighbour";
        }
        // The name has to lead back to the same cell, which also catches two cells sharing a name.
        EXPECT_EQ(FindFxCell(name), row.cell);
        const Vec4 uv = atlas.Uv(row.cell);
        EXPECT_LT(uv.x, uv.z);
        EXPECT_LT(uv.y, uv.w);
    }
    EXPECT_FALSE(FindFxCell("cube"));
    // Pictures are written only on request; without the variable the test touches no files.
    if (const char* out = std::getenv("WS_FX_LOOK")) {
        // Over the floor's green, as the cells would be seen.
        Image sheet(pixels.width, pixels.height);
        sheet.Fill(Color::Rgb(0x66B84E));
        // Premultiplied blend in whole numbers. It needs no clamp while colour stays at or below
        // alpha: the sum is then at most alpha + (255 - alpha) = 255.
        for (size_t i = 0; i < sheet.pixels.size(); i += 4)
            for (int c = 0; c < 3; ++c)
                sheet.pixels[i + c] =
                    uint8_t(pixels.pixels[i + c] + sheet.pixels[i + c] * (255 - pixels.pixels[i + 3]) / 255);
        std::string error;
        EXPECT_TRUE(SavePng(sheet, std::filesystem::path(out) / "Atlas.png", error)) << error;
    }
}

// Where the effect's picture puts a world point.
struct SheetCell {
    const char* effect;
    std::vector<float> times;
    // Sets the effect's pose before each picture (moving effects move through the steps).
    void (*pose)(engine::Transform&, float time) = nullptr;
};

// Beams take their length from the z scale, so this makes them 8 units long; the time does not
// matter.
void Stretch(engine::Transform& t, float) { t.SetLocalScale({1, 1, 8}); }
void Flight(engine::Transform& t, float time) { t.SetPosition({-3 + 4 * time, 1, 0}); }
// Falls 10 units a second from a height of 6, so the last picture, at 0.5 seconds, still finds it
// one unit above the floor.
void Fall(engine::Transform& t, float time) {
    t.SetPosition({0, 6 - 10 * time, 0});
    t.SetRotation(Quat::Euler(90, 0, 0));
}
void Orbit(engine::Transform& t, float time) {
    // A blade orbiting at 4.5 units, once a second, lying along its radius.
    const float angle = time * 360;
    // Only a helper for the next line, which reads the rotation back to place the blade on its
    // circle and 0.75 units back along the tangent. The lasting rotation, a quarter turn further,
    // must therefore be set after the position.
    t.SetRotation(Quat::Euler(0, angle, 0));
    t.SetPosition(t.Rotation() * Vec3(0, 0.8f, 4.5f) - t.Rotation() * Vec3(0.75f, 0, 0));
    t.SetRotation(Quat::Euler(0, angle + 90, 0));
}

// Draws every sample effect at a few moments over the floor. With WS_FX_LOOK set to a folder,
// the pictures are written there to be looked at; either way each must show something that
// stands out from the floor.
TEST(SampleEffects, ShowOverTheFloor) {
    World world;
    const SheetCell sheet[] = {
        {"HitSpark", {0.02f, 0.08f, 0.16f}},
        {"HitSparkCyan", {0.02f, 0.08f, 0.16f}},
        {"Missile", {0.3f, 0.6f, 0.9f}, &Flight},
        {"Lob", {0.3f, 0.6f, 0.9f}, &Flight},
        {"Meteor", {0.1f, 0.3f, 0.5f}, &Fall},
        {"Nova", {0.1f, 0.25f, 0.45f}},
        {"Slash", {0.04f, 0.1f, 0.18f}},
        {"Beam", {0.1f, 0.4f, 0.8f}, &Stretch},
        {"Link", {0.1f, 0.2f, 0.3f}, &Stretch},
        {"Warning", {0.1f, 0.6f, 1.1f}},
        {"Puff", {0.05f, 0.2f, 0.45f}},
        {"StunStars", {0.2f, 0.5f, 0.9f}},
        {"BladeTrail", {0.3f, 0.5f, 0.7f}, &Orbit},
    };
    const char* out = std::getenv("WS_FX_LOOK");
    const FxView view = test::GameView();
    for (const auto& entry : sheet) {
        const std::string path = std::string("Effects/Samples/") + entry.effect;
        auto object = GameObject::Create(entry.effect);
        auto& fx = object->AddComponent<ParticleEffect>();
        fx.seed = 11;
        fx.SetDefinition(Resources::Current().Load<EffectDef>(path));
        ASSERT_TRUE(fx.Definition()) << path;
        // Posed before it plays, so the effect starts in its place and not at the origin.
        if (entry.pose) entry.pose(fx.Transform(), 0);
        fx.Play();
        float now = 0;
        constexpr int kSide = 320;
        Image strip(kSide * int(entry.times.size()), kSide);
        for (size_t i = 0; i < entry.times.size(); ++i) {
            // Runs to the step nearest the wanted time. The half step absorbs rounding in the
            // running sum: for 0.02 with steps of a sixtieth, one step reaches 0.0167 and the loop
            // ends, as 0.025 is already past. The clock carries over from one picture to the next.
            while (now + kStepSeconds * 0.5f < entry.times[i]) {
                now += kStepSeconds;
                if (entry.pose) entry.pose(fx.Transform(), now);
                world.Step();
            }
            FxBatch batch;
            fx.AppendQuads(batch, view);
            EXPECT_GT(batch.QuadCount(), 0) << entry.effect << " at " << entry.times[i];
            test::SplatFrame frame;
            // Stretched effects run from z = 0 to 8, so they are centred on 4. A moving effect is
            // followed, and one that stays put is centred a little above the floor.
            frame.centre = entry.pose == &Stretch
                               ? Vec3(0, 0, 4)
                               : (entry.pose ? fx.Transform().Position() : Vec3(0, 0.6f, 0));
            // Following the blade would hide its path, so the picture is centred on the orbit
            // instead.
            if (entry.pose == &Orbit) frame.centre = {0, 0.8f, 0};
            // At 28 pixels a unit the 320 pixels show 11.4 units, enough for an orbit 9 across; 48
            // shows 6.7 units and more detail.
            frame.scale = entry.pose == &Stretch || entry.pose == &Orbit ? 28.0f : 48.0f;
            Image picture(kSide, kSide);
            test::DrawMeadow(picture, view, frame);
            // The copy has to be taken before Splat draws into the picture, as it is what the
            // changes are measured against.
            const Image floor = picture;
            test::Splat(batch, world.Get<ShapeAtlas>().Texture(), view, frame, picture);
            int changed = 0;
            // Counts pixels whose red and blue together moved by more than 60 levels, so a faint
            // haze does not count. The 200 needed are about 0.2 percent of the 102400 pixels.
            for (size_t p = 0; p < picture.pixels.size(); p += 4)
                if (std::abs(int(picture.pixels[p]) - floor.pixels[p]) +
                        std::abs(int(picture.pixels[p + 2]) - floor.pixels[p + 2]) >
                    60)
                    ++changed;
            EXPECT_GT(changed, 200) << entry.effect << " at " << entry.times[i] << " barely shows";
            strip.Blit(picture, int(i) * kSide, 0);
        }
        if (out) {
            std::string error;
            EXPECT_TRUE(
                SavePng(strip, std::filesystem::path(out) / (std::string(entry.effect) + ".png"), error))
                << error;
        }
        // Removed before the next row, so effects do not pile up in the shared world.
        Destroy(*object);
    }
}

}  // namespace
