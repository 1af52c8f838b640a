// Effect files: the short format, its inheritance, and faults that name the file and entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/resources.h"
#include "engine/fx/effect_def.h"
#include "engine/scene/world.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

TEST(EffectDef, CurvesAndGradientsAreEvenlySpacedKeys) {
    // A curve without keys reads as 1, so it leaves whatever it multiplies unchanged.
    const FxCurve none;
    // Three keys lie at 0, 0.5 and 1. At 0.25 the curve is halfway from 0 to 1 and gives 0.5; at 1
    // it reaches the last key.
    const FxCurve rise{{0, 1, 0.5f}};
    EXPECT_FLOAT_EQ(none.At(0.3f), 1);
    EXPECT_FLOAT_EQ(rise.At(0), 0);
    EXPECT_FLOAT_EQ(rise.At(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(rise.At(0.5f), 1);
    EXPECT_FLOAT_EQ(rise.At(1), 0.5f);
    EXPECT_FLOAT_EQ(rise.At(7), 0.5f) << "past the end holds the last key";
    // Two keys lie at 0 and 1, so the middle is the mean of both in every channel, alpha included.
    const FxGradient fade{{Color(1, 0.5f, 0, 1), Color(0, 0, 0, 0)}};
    EXPECT_FLOAT_EQ(fade.At(0.5f).r, 0.5f);
    EXPECT_FLOAT_EQ(fade.At(0.5f).a, 0.5f);
}

TEST(EffectDef, ReadsTheShortForm) {
    const auto effect = ReadEffectDef(R"({
        "duration": 0.5,
        // Ranges, curves and colours may each be written as one value.
        "emitters": [{"name": "a", "cell": "star", "bursts": [[0.2, 3], [0, 2]], "rate": 10, "lifetime": [0.4, 0.2],
                      "shape": "ring", "facing": "stretched", "space": "world", "color": "#ff800000"}],
        "decals": [{"name": "d", "size": 3}],
    })",
                                      "test");
    // An assertion and not an expectation, because the lines below follow the result.
    ASSERT_TRUE(effect);
    const EmitterDef& e = effect->emitters.at(0);
    EXPECT_EQ(e.cell, FxCell::Star);
    ASSERT_EQ(e.bursts.size(), 2u);
    EXPECT_EQ(e.bursts[0].count, 2) << "bursts are put in order of time";
    // The file gives [0.4, 0.2]; the reader puts the ends in order, so min <= max holds whichever
    // way round they are written.
    EXPECT_FLOAT_EQ(e.lifetime.min, 0.2f);
    EXPECT_FLOAT_EQ(e.lifetime.max, 0.4f);
    EXPECT_EQ(e.shape, FxShape::Ring);
    EXPECT_EQ(e.facing, FxFacing::Stretched);
    EXPECT_EQ(e.space, FxSpace::World);
    // In "#ff800000" the pairs are red ff, green 80, blue 00 and alpha 00, and 0x80 is 128.
    EXPECT_FLOAT_EQ(e.color.At(0).g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(e.color.At(0).a, 0) << "colours are taken as premultiplied, alpha 0 adds";
    // The bursts give 3 + 2 = 5, the rate gives 10 * 0.4 = 4 and the margin is 2, so 11 in all.
    EXPECT_EQ(e.capacity, 5 + 4 + 2) << "both bursts, the rate over the longest life, and a margin";
    // A single number for size fills both axes.
    EXPECT_FLOAT_EQ(effect->decals.at(0).size.y, 3);
}

TEST(EffectDef, FaultsNameTheEntry) {
    // Each message is a fragment of the logged text, chosen to include the path down to the faulty
    // entry. In the colour case only the first of the two is wrong, as four digits are not an
    // accepted length, so the path must end in [0].
    const struct {
        const char* name;
        const char* text;
        const char* message;
    } cases[] = {
        {"malformed", R"({"duration": })", "bad.json: line 1"},
        {"unknown member", R"({"emitters": [{"sise": 2}]})", "bad.json: emitters[0].sise: not a member"},
        {"unknown cell", R"({"emitters": [{"cell": "cube"}]})", "emitters[0].cell: text \"cube\" is none of"},
        {"unknown shape", R"({"emitters": [{"shape": "cone"}]})",
         "emitters[0].shape: text \"cone\" is none of"},
        {"bad colour", R"({"trails": [{"color": ["#ffff", "#ffffff"]}]})",
         "trails[0].color[0]: expected a colour"},
        {"wrong kind", R"({"beams": [{"width": "wide"}]})", "beams[0].width: expected a number"},
        {"negative life", R"({"emitters": [{"lifetime": [-1, 1]}]})",
         "emitters[0].lifetime: must not be below"},
        {"bad burst", R"({"emitters": [{"bursts": [[0]]}]})",
         "emitters[0].bursts[0]: expected [time, count]"},
        {"endless without length", R"({"loop": true, "duration": 0})", "duration: a looping effect"},
        {"zero direction", R"({"emitters": [{"direction": [0, 0, 0]}]})", "emitters[0].direction: must not"},
        {"straight reach without a length", R"({"trails": [{"straightLength": 2}]})",
         "trails[0].straightLength: needs a length"},
        {"a copy more than opaque", R"({"decals": [{"through": 1.5}]})",
         "decals[0].through: must not be above 1"},
    };
    for (const auto& c : cases) {
        // Set up before the read so that it is in place when the fault is logged, and made anew
        // for each case so that one case's error cannot count for the next.
        test::ExpectError expected(c.message);
        EXPECT_FALSE(ReadEffectDef(c.text, "bad.json")) << c.name;
        EXPECT_GE(expected.Count(), 1) << c.name;
    }
}

TEST(EffectDef, AVariantMergesOverItsBaseByName) {
    World world;
    const EffectDef* base = Resources::Current().Load<EffectDef>("Effects/Samples/HitSpark");
    const EffectDef* variant = Resources::Current().Load<EffectDef>("Effects/Samples/HitSparkCyan");
    ASSERT_TRUE(base && variant);
    // Appending would have made the list longer. The assertion also stops the test before the
    // indexing below if the lists differ.
    ASSERT_EQ(variant->emitters.size(), base->emitters.size()) << "matched by name, not appended";
    EXPECT_EQ(variant->emitters[2].name, "streaks");
    EXPECT_EQ(variant->emitters[2].bursts.at(0).count, 7) << "what the variant leaves alone is the base's";
    // The variant's streaks are more blue than red and the base's more red than blue, so the merge
    // changed the variant and left the loaded base as it was.
    EXPECT_LT(variant->emitters[2].color.At(0.5f).r, variant->emitters[2].color.At(0.5f).b);
    EXPECT_GT(base->emitters[2].color.At(0.5f).r, base->emitters[2].color.At(0.5f).b);
}

TEST(EffectDef, EveryEffectFileLoads) {
    World world;
    const auto root = Resources::Current().Root() / "Effects";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // Load takes a name relative to the root and without extension, as in
        // "Effects/Samples/HitSpark"; generic_string keeps the slashes forward on Windows too.
        const auto relative =
            std::filesystem::relative(entry.path(), Resources::Current().Root()).replace_extension();
        EXPECT_TRUE(Resources::Current().Load<EffectDef>(relative.generic_string())) << relative;
        ++files;
    }
    // Without a lower bound, an empty folder would pass with nothing checked.
    EXPECT_GE(files, 12);
}

}  // namespace
