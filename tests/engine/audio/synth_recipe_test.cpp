// Synthesis recipes: what they render, how a bad one is reported, and the sounds the game ships.
#include "engine/audio/synth_recipe.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "loopback.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

// Samples per second, used both to render and by Slice to turn seconds into indexes, so the two
// have to agree: 0.5 s is index 22050.
constexpr int kRate = 44100;

// Parses a recipe and renders it at kRate. A recipe that does not parse is recorded as a failure
// with the parser's own message, but the test goes on, since EXPECT_TRUE does not return.
std::vector<float> Render(const std::string& json) {
    SynthRecipe recipe;
    std::string error;
    EXPECT_TRUE(ParseSynthRecipe(json, recipe, error)) << error;
    return RenderSynthRecipe(recipe, kRate);
}

std::vector<float> Slice(const std::vector<float>& samples, float from, float to) {
    return {samples.begin() + ptrdiff_t(from * kRate), samples.begin() + ptrdiff_t(to * kRate)};
}

// The largest distance from zero, so troughs count as much as crests. No samples give 0.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::abs(v));
    return peak;
}

TEST(SynthRecipeTest, AToneHasItsPitchLengthAndEnvelope) {
    // Held 0.5 s at A4 after a 0.1 s attack and 0.1 s decay to half, then 0.2 s of release.
    const auto out = Render(R"({"layers": [{"wave": "sine", "freq": "A4", "length": 0.5,
                                            "env": [0.1, 0.1, 0.5, 0.2], "gain": 0.8}]})");
    // The attack and decay run inside the held 0.5 s and only the release adds to it, hence 0.7 s.
    // This is an ASSERT because the slices below would run past the end of a shorter sound.
    ASSERT_NEAR(float(out.size()) / kRate, 0.7f, 0.001f);
    // Measured after the decay has ended at 0.2 s and before the release, where the level is
    // steady.
    EXPECT_NEAR(test::Frequency(Slice(out, 0.2f, 0.5f), kRate), 440, 5);
    // The window of 0.02 s holds almost nine cycles of 440 Hz, so a crest falls close to the
    // envelope's top.
    EXPECT_NEAR(Peak(Slice(out, 0.09f, 0.11f)), 0.8f, 0.02f);  // top of the attack
    EXPECT_NEAR(Peak(Slice(out, 0.3f, 0.5f)), 0.4f, 0.02f);    // sustained at half
    // The release starts at 0.5 s from 0.8 * 0.5 = 0.4, so at 0.6 s half of that is left.
    EXPECT_NEAR(Peak(Slice(out, 0.59f, 0.61f)), 0.2f, 0.02f);  // half way through the release
    EXPECT_LT(Peak(Slice(out, 0.695f, 0.7f)), 0.01f);          // ends at rest: no click
}

TEST(SynthRecipeTest, SweepsBendsAndNotesMoveThePitch) {
    // The windows below average a moving pitch over 50 ms, so the sweep's targets lie a little
    // inside its ends: 780 for 800 and 210 for 200. A bend is in semitones, so 12 doubles 300 Hz
    // to 600.
    const struct {
        const char* name;
        const char* layer;
        float early, late;  // Hz near the start and near the end
    } cases[] = {
        {"sweep down", R"("freq": [800, 200])", 780, 210},
        {"bend up an octave", R"("freq": 300, "bend": [[0, 0], [0.2, 12]])", 300, 600},
        {"second of two notes", R"("notes": ["A3", "A4"], "step": 0.5)", 220, 440},
    };
    for (const auto& c : cases) {
        // The envelope [0, 0, 1, 0] holds full level with no attack or release, so both end
        // windows have a strong signal to measure.
        const auto out =
            Render(std::string(R"({"layers": [{"wave": "sine", "length": 0.5, "env": [0, 0, 1, 0], )") +
                   c.layer + "}]}");
        EXPECT_NEAR(test::Frequency(Slice(out, 0.0f, 0.05f), kRate), c.early, c.early * 0.1f) << c.name;
        // The end is taken from the samples because the case with two notes need not last as long
        // as the others.
        const float end = float(out.size()) / kRate;
        EXPECT_NEAR(test::Frequency(Slice(out, end - 0.05f, end), kRate), c.late, c.late * 0.1f) << c.name;
    }
}

TEST(SynthRecipeTest, EchoRepeatsAndNoiseIsTheSameEachTime) {
    // The burst of 0.02 s is much shorter than the delay of 0.1 s, so the repeats do not overlap
    // and each can be measured alone.
    const auto out = Render(R"({"layers": [{"wave": "noise", "length": 0.02, "env": [0, 0, 1, 0]}],
                               "echo": {"delay": 0.1, "feedback": 0.5, "mix": 1}})");
    EXPECT_GT(Peak(Slice(out, 0.1f, 0.12f)), 0.5f);  // first repeat
    // The second repeat is compared with the first, not with a fixed level, since the peak of
    // noise is not known beforehand. One more pass through a feedback of 0.5 halves it.
    EXPECT_NEAR(Peak(Slice(out, 0.2f, 0.22f)) / Peak(Slice(out, 0.1f, 0.12f)), 0.5f, 0.05f);
    EXPECT_LT(Peak(Slice(out, 0.05f, 0.09f)), 1e-6f);  // silence between
    // Compares sample by sample, so noise seeded differently for each render would fail here.
    EXPECT_EQ(out, Render(R"({"layers": [{"wave": "noise", "length": 0.02, "env": [0, 0, 1, 0]}],
                              "echo": {"delay": 0.1, "feedback": 0.5, "mix": 1}})"));
}

TEST(SynthRecipeTest, FiltersTakeOutTheirSide) {
    // Loudness of a 4 kHz tone whose layer has the given entry added. The text before it ends in a
    // comma, so an entry is always needed.
    const auto tone = [](const char* filter) {
        return test::Rms(Render(std::string(R"({"layers": [{"wave": "sine", "freq": 4000, "length": 0.3, )") +
                                filter + "}]}"));
    };
    // The reference level, from an entry that does no filtering.
    const float plain = tone(R"("gain": 1)");
    // The tone lies three octaves above this cutoff. A first-order filter would still let about an
    // eighth through and fail the limit of a twentieth.
    EXPECT_LT(tone(R"("lowpass": 500)"), 0.05f * plain);
    EXPECT_GT(tone(R"("highpass": 500)"), 0.9f * plain);
    EXPECT_GT(tone(R"("lowpass": 12000)"), 0.9f * plain);
    EXPECT_LT(tone(R"("highpass": 16000)"), 0.2f * plain);
}

TEST(SynthRecipeTest, NoteNames) {
    // Equal temperament around A4 = 440: C4 is nine semitones below, 440 * 2^(-9/12) = 261.63, and
    // Bb3 is eleven below, 233.08.
    const struct {
        const char* name;
        float hertz;
    } cases[] = {{"A4", 440}, {"A5", 880}, {"C4", 261.63f}, {"C#5", 554.37f}, {"Bb3", 233.08f}};
    for (const auto& c : cases) {
        float hertz = 0;
        ASSERT_TRUE(NoteFrequency(c.name, hertz)) << c.name;
        EXPECT_NEAR(hertz, c.hertz, 0.05f) << c.name;
    }
    // In order: no text, a letter past G, no octave, an accidental without an octave, an octave of
    // two digits, and a small letter.
    for (const char* bad : {"", "H4", "A", "A#", "A44", "a4"}) {
        float hertz = 0;
        EXPECT_FALSE(NoteFrequency(bad, hertz)) << bad;
    }
}

// Each bad recipe is written as a file and loaded, so the message names the file and the entry.
class BadRecipeTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for tests within one process.
        folder = std::filesystem::temp_directory_path() /
                 ("recipes-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder / "data/Audio");
        // The root is the folder called data, which is why the expected messages start with
        // "data/Audio/".
        Resources::Current().SetRoot(folder / "data");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // As a member it is built before SetUp first calls Resources::Current() and lives until after
    // TearDown.
    World world;
    std::filesystem::path folder;
};

TEST_F(BadRecipeTest, NamesTheFileAndTheEntry) {
    // Positions in the messages count from 0, so layers[1] is the second layer. The last recipe
    // breaks off inside a list, so its message is given only as far as the file's name.
    const struct {
        const char* name;
        const char* json;
        const char* message;
    } cases[] = {
        {"Wave", R"({"layers": [{"wave": "sine"}, {"wave": "sqare"}]})",
         "data/Audio/Wave.json: layers[1].wave: unknown wave \"sqare\""},
        {"Typo", R"({"layers": [{"wave": "sine", "frq": 440}]})",
         "data/Audio/Typo.json: layers[0].frq: unknown entry"},
        {"Note", R"({"layers": [{"wave": "saw", "notes": ["C4", "X9"]}]})",
         "data/Audio/Note.json: layers[0].notes[1]: \"X9\" is no note name"},
        {"Envelope", R"({"layers": [{"wave": "sine", "env": [0, 0, 2, 0]}]})",
         "data/Audio/Envelope.json: layers[0].env[2]: must lie between 0 and 1"},
        {"Empty", R"({"volume": 1})", "data/Audio/Empty.json: layers: must be a list of at least one layer"},
        {"Echo", R"({"layers": [{"wave": "sine"}], "echo": {"feedback": 0.5}})",
         "data/Audio/Echo.json: echo.delay: is missing"},
        {"Broken", R"({"layers": [)", "data/Audio/Broken.json: "},
    };
    for (const auto& c : cases) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Load reads the file.
        std::ofstream(folder / "data/Audio" / (std::string(c.name) + ".json")) << c.json;
        // Has to exist before the load so that it sees the error being logged.
        test::ExpectError expected(c.message);
        EXPECT_EQ(Resources::Current().Load<AudioClip>(std::string("Audio/") + c.name), nullptr) << c.name;
        // One bad entry gives exactly one error, besides the null clip.
        EXPECT_EQ(expected.Count(), 1) << c.name;
    }
}

// The sounds the game names: sane peaks (no clipping, not too quiet) and lengths.
TEST(ShippedSoundsTest, AreLoudEnoughWithoutClippingAndShort) {
    // The length is an upper limit, while cap has to equal the clip's MaxVoices exactly.
    const struct {
        const char* name;
        float maxSeconds;
        int cap;
    } sounds[] = {
        {"101_Click", 0.2f, 0},
        {"201_Death", 2, 0},
        {"OpenDoor", 2, 0},
        {"1", 1, 0},
        {"1001", 1, 0},
        {"Effect_Combat_Hit", 0.5f, 10},
        {"Effect_Combat_Start", 2, 0},
        {"Effect_Combat_Warning", 2, 0},
        {"Effect_Combat_Victory", 3, 0},  // fanfares may run longer
        {"Effect_Combat_Result", 3, 0},
        {"Coin_Pickup", 0.5f, 3},  // three coins fly per pickup
        {"Card_Flip", 0.5f, 2},
        {"Level_Up", 2, 1},
        {"Skill_Pick", 0.6f, 1},
        {"Chest_Open", 3, 1},  // timed to the chest's shaking and burst
        {"Blade_Whirl", 1, 2},
        {"Blade_Heavy", 1, 1},
        {"Skill_Frost", 1.5f, 1},
        {"Skill_Poison", 1, 1},
        {"Skill_Slash", 0.5f, 2},
    };
    World world;
    for (const auto& sound : sounds) {
        const AudioClip* clip = Resources::Current().Load<AudioClip>(std::string("Audio/") + sound.name);
        // Stops the test here, as the lines below use the clip.
        ASSERT_NE(clip, nullptr) << sound.name;
        // The clip's name leaves out the "Audio/" it was loaded with.
        EXPECT_EQ(clip->Name(), sound.name);
        EXPECT_EQ(clip->Channels(), 1) << sound.name << " must be mono to be placed in the world";
        EXPECT_GT(clip->Length(), 0.02f) << sound.name;
        EXPECT_LE(clip->Length(), sound.maxSeconds) << sound.name;
        EXPECT_EQ(clip->MaxVoices(), sound.cap) << sound.name;
        int peak = 0;
        // Widened to int first, as the magnitude of -32768 does not fit in 16 bits.
        for (int16_t v : clip->Samples()) peak = std::max(peak, std::abs(int(v)));
        // Full scale is 32767, so this leaves a small margin below it; the lower limit of 8000 is
        // about a quarter of full scale.
        EXPECT_LT(peak, 32000) << sound.name << " clips";
        EXPECT_GT(peak, 8000) << sound.name << " is too quiet";
        // A last sample far from zero would drop to silence in one step, which is heard as a
        // click.
        EXPECT_LT(std::abs(int(clip->Samples().back())), 100) << sound.name << " ends with a click";
    }
}

}  // namespace

namespace {

// Every recipe that ships, named by code or not yet: a sound that is placed in the world, loud
// enough to be heard in a fight, short of full scale, and with no click at its end.
TEST(ShippedSoundsTest, EveryRecipeIsAMonoSoundWithoutClipsOrClicks) {
    World world;
    // The folder itself is listed, so a newly added recipe is tested without a change here.
    const std::filesystem::path folder = Resources::Current().Root() / "Audio";
    int recipes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // Load takes the name without its extension.
        const std::string name = entry.path().stem().string();
        const AudioClip* clip = Resources::Current().Load<AudioClip>("Audio/" + name);
        ASSERT_NE(clip, nullptr) << name;
        ++recipes;
        EXPECT_EQ(clip->Channels(), 1) << name;
        EXPECT_LE(clip->Length(), 3.0f) << name;
        int peak = 0;
        for (int16_t v : clip->Samples()) peak = std::max(peak, std::abs(int(v)));
        EXPECT_LT(peak, 32000) << name << " clips";
        // Lower than the 8000 asked of the sounds listed by name in the test above.
        EXPECT_GT(peak, 6000) << name << " is too quiet";
        EXPECT_LT(std::abs(int(clip->Samples().back())), 100) << name << " ends with a click";
    }
    // Without this, a folder with no recipes in it would pass, since the loop would check nothing.
    EXPECT_GT(recipes, 10);
}

}  // namespace
