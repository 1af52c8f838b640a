// Music from notation: the build renders it, the loader makes it a seamless loop of the length
// the tune declares.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"
#include "loopback.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

// A 16-bit mono WAV file.
void WriteWav(const std::filesystem::path& path, int rate, const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(uint32_t(rate));
    u32(uint32_t(rate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(bytes));
}

// Every frame of a clip, as a voice reads it.
std::vector<int16_t> AllSamples(const AudioClip& clip) {
    std::vector<int16_t> out(size_t(clip.Frames()) * size_t(clip.Channels()));
    AudioStream stream(clip);
    EXPECT_EQ(stream.Read(out, false), clip.Frames()) << clip.Name();
    return out;
}

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("music-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder / "data/Audio");
        std::filesystem::create_directories(folder / "rendered/Audio");
        Resources::Current().SetRoot(folder / "data");
        previousRendered = Resources::Current().BuiltRoot();
        Resources::Current().SetBuiltRoot(folder / "rendered");
    }
    void TearDown() override {
        Resources::Current().SetBuiltRoot(previousRendered);
        std::filesystem::remove_all(folder);
    }

    void WriteTune(const std::string& name, const std::string& abc) {
        std::ofstream(folder / "data/Audio" / (name + ".abc")) << abc;
    }

    World world;
    std::filesystem::path folder, previousRendered;
};

// One 4/4 bar at 60 quarter notes a minute lasts 4 s; at 1 Hz of "rendering" a sample a second.
constexpr const char* kOneBar = "X:1\nT:Test\n% loop: 1 bar\nM:4/4\nL:1/8\nQ:1/4=60\nK:C\nc8|z8|\n";

TEST_F(MusicTest, WhatRingsPastTheLoopIsFoldedIntoItsStart) {
    WriteTune("Tune", kOneBar);
    constexpr int kRate = 100;
    std::vector<int16_t> rendered(6 * kRate, 1000);  // 6 s: 2 s ring past the 4 s loop
    for (int i = 4 * kRate; i < 6 * kRate; ++i) rendered[size_t(i)] = 500;
    WriteWav(folder / "rendered/Audio/Tune.wav", kRate, rendered);

    const AudioClip* clip = Resources::Current().Load<AudioClip>("Audio/Tune");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Tune");
    EXPECT_EQ(clip->Frames(), 4 * kRate);
    EXPECT_TRUE(clip->Streamed());
    EXPECT_EQ(clip->Samples().size(), size_t(2 * kRate)) << "only the start is held";
    const std::vector<int16_t> samples = AllSamples(*clip);
    EXPECT_NEAR(samples[0], 1500, 2);  // the ring, added to the start
    EXPECT_NEAR(samples[2 * kRate - 1], 1500, 2);
    EXPECT_NEAR(samples[2 * kRate], 1000, 2);  // past the ring: as rendered
    EXPECT_NEAR(samples[4 * kRate - 1], 1000, 2);

    // A reader that loops comes round to the folded start.
    AudioStream stream(*clip);
    std::vector<int16_t> round(size_t(5 * kRate));
    EXPECT_EQ(stream.Read(round, true), 5 * kRate);
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), round.begin()));
    EXPECT_NEAR(round[4 * kRate], 1500, 2);
    EXPECT_EQ(stream.Position(), kRate);
}

// A streamed tune is heard as the same tune decoded whole would be: past its two seconds of
// buffers, across its loop's seam and into its folded start again.
TEST_F(MusicTest, AStreamedTuneSoundsAsTheWholeTuneAndLoops) {
    WriteTune("Tune", kOneBar);
    constexpr int kRate = Audio::kLoopbackSampleRate;
    std::vector<int16_t> rendered(5 * kRate);  // 4 s loop, 1 s ring; louder as it goes
    for (size_t i = 0; i < rendered.size(); ++i) {
        const float t = float(i) / kRate;
        rendered[i] = int16_t(std::lrint(3000 * (1 + t) * std::sin(2 * 3.14159265f * 441 * t)));
    }
    WriteWav(folder / "rendered/Audio/Tune.wav", kRate, rendered);
    const AudioClip* clip = Resources::Current().Load<AudioClip>("Audio/Tune");
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->Streamed());
    const AudioClip whole("Whole", 1, kRate, AllSamples(*clip));

    test::Loopback streamed, decoded;
    ASSERT_TRUE(streamed.opened && decoded.opened);
    streamed.audio.AddClip(*clip);
    decoded.audio.AddClip(whole);
    streamed.audio.PlayMusic("Tune");
    decoded.audio.PlayMusic("Whole");
    for (int piece = 0; piece < 3; ++piece) {
        const auto heard = streamed.Render(3).left, expected = decoded.Render(3).left;
        ASSERT_EQ(heard.size(), expected.size());
        float worst = 0;
        for (size_t i = 0; i < heard.size(); ++i) worst = std::max(worst, std::abs(heard[i] - expected[i]));
        EXPECT_LT(worst, 1e-4f) << "seconds " << 3 * piece << " to " << 3 * (piece + 1);
        EXPECT_GT(test::Rms(heard), 0.05f);
        streamed.world.Step();
        decoded.world.Step();
    }
}

TEST_F(MusicTest, ARenderingShorterThanItsLoopIsPaddedWithSilence) {
    WriteTune("Short", kOneBar);
    constexpr int kRate = 100;
    WriteWav(folder / "rendered/Audio/Short.wav", kRate, std::vector<int16_t>(3 * kRate, 1000));
    const AudioClip* clip = Resources::Current().Load<AudioClip>("Audio/Short");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->Streamed());
    EXPECT_EQ(clip->Frames(), 4 * kRate);
    const std::vector<int16_t> samples = AllSamples(*clip);
    EXPECT_NEAR(samples[3 * kRate - 1], 1000, 2);
    EXPECT_EQ(samples[3 * kRate], 0);
}

TEST_F(MusicTest, ATuneThatCannotBeTimedOrWasNotRenderedIsReported) {
    const struct {
        const char* name;
        std::string abc;
        const char* message;
    } cases[] = {
        {"NoLoop", "X:1\nM:4/4\nQ:1/4=60\nK:C\nc8|\n", "data/Audio/NoLoop.abc: names no loop length"},
        {"NoTempo", "X:1\n% loop: 2 bars\nM:4/4\nK:C\nc8|\n", "data/Audio/NoTempo.abc: needs a tempo"},
        {"NotRendered", kOneBar, "data/Audio/NotRendered.abc: has not been rendered"},
    };
    for (const auto& c : cases) {
        WriteTune(c.name, c.abc);
        test::ExpectError expected(c.message);
        EXPECT_EQ(Resources::Current().Load<AudioClip>(std::string("Audio/") + c.name), nullptr) << c.name;
    }
}

// The game's two tracks, as the build rendered them: each plays over a minute before it comes
// round again.
TEST(ShippedMusicTest, LoopsSeamlesslyAtTheirDeclaredLength) {
    const struct {
        const char* name;
        float seconds;  // bars of 4/4 at the tune's tempo
    } tracks[] = {{"100_Music_Main", 32 * 4 * 60.0f / 96}, {"200_Music_Combat", 40 * 4 * 60.0f / 144}};
    World world;
    for (const auto& track : tracks) {
        const AudioClip* clip = Resources::Current().Load<AudioClip>(std::string("Audio/") + track.name);
        ASSERT_NE(clip, nullptr) << track.name;
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_NEAR(clip->Length(), track.seconds, 0.001f) << track.name;
        EXPECT_GE(clip->Length(), 60.0f) << track.name;
        EXPECT_TRUE(clip->Streamed()) << track.name;
        const std::vector<int16_t> samples = AllSamples(*clip);
        int peak = 0;
        double step = 0;  // mean change from one frame to the next
        for (size_t i = 0; i < samples.size(); ++i) {
            peak = std::max(peak, std::abs(int(samples[i])));
            if (i >= 2) step += std::abs(int(samples[i]) - int(samples[i - 2]));
        }
        step /= double(samples.size());
        EXPECT_LT(peak, 32000) << track.name << " clips";
        EXPECT_GT(peak, 8000) << track.name << " is too quiet";
        // The seam (last frame to first) is no bigger a step than the music makes anyway.
        for (int channel = 0; channel < 2; ++channel) {
            const int seam =
                std::abs(int(samples[size_t(channel)]) - int(samples[samples.size() - 2 + size_t(channel)]));
            EXPECT_LT(seam, 8 * step + 200) << track.name << " channel " << channel;
        }
    }
}

}  // namespace
