// `lab play --wav`: the play's mix, rendered through the mixer's loopback output step by step,
// as a float WAV file as long as the play.
#include "lab/loopback_recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/audio/audio.h"
#include "lab/cli.h"
#include "lab_paths.h"

namespace lab {
namespace {

namespace fs = std::filesystem;

fs::path TempPath(const std::string& name) {
    return fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

// What a WAV file holds, as far as the recorder writes it.
struct Wav {
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0, factFrames = 0;
    std::vector<float> samples;  // interleaved

    size_t Frames() const { return channels ? samples.size() / channels : 0; }
};

template <class T>
T Read(const std::string& bytes, size_t at) {
    T value{};
    if (at + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Reads the chunks of a RIFF WAVE file; a fault in its frame fails the calling test.
Wav ReadWav(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    Wav wav;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 4), "WAVE");
    EXPECT_EQ(Read<uint32_t>(bytes, 4), bytes.size() - 8) << "the RIFF size";
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = Read<uint32_t>(bytes, at + 4);
        const size_t body = at + 8;
        if (id == "fmt ") {
            wav.format = Read<uint16_t>(bytes, body);
            wav.channels = Read<uint16_t>(bytes, body + 2);
            wav.rate = Read<uint32_t>(bytes, body + 4);
            wav.bits = Read<uint16_t>(bytes, body + 14);
        } else if (id == "fact") {
            wav.factFrames = Read<uint32_t>(bytes, body);
        } else if (id == "data") {
            EXPECT_EQ(body + size, bytes.size()) << "the data chunk's size";
            wav.samples.resize(std::min<size_t>(size, bytes.size() - body) / sizeof(float));
            std::memcpy(wav.samples.data(), bytes.data() + body, wav.samples.size() * sizeof(float));
        }
        at = body + size + (size & 1);
    }
    return wav;
}

constexpr size_t kFramesPerSecond = engine::Audio::kLoopbackSampleRate;

// Every step of the script is in the file, 1/60 s each, through a restart that opens a new
// world's output; the header says float stereo at the loopback's rate.
TEST(LoopbackRecorder, TheFileLastsAsLongAsThePlay) {
    const fs::path script = TempPath("wav-steps.play"), wav = TempPath("wav-steps.wav");
    std::ofstream(script) << "wait 0.5\nrestart\nwait 1\n";
    std::ostringstream out, err;
    ASSERT_EQ(RunLab({"play", script.string(), "--layout", "UI/Layouts/Covered", "--data",
                      (test_paths::Fixtures() / "data").string(), "--wav", wav.string()},
                     out, err),
              kExitOk)
        << err.str();
    EXPECT_NE(out.str().find("1.50 s of sound"), std::string::npos) << out.str();
    const Wav read = ReadWav(wav);
    EXPECT_EQ(read.format, 3) << "float samples";
    EXPECT_EQ(read.channels, 2);
    EXPECT_EQ(read.bits, 32);
    EXPECT_EQ(read.rate, kFramesPerSecond);
    EXPECT_EQ(read.Frames(), 90u * LoopbackRecorder::kFramesPerStep);
    EXPECT_EQ(read.factFrames, read.Frames());
    fs::remove(script);
    fs::remove(wav);
}

TEST(LoopbackRecorder, AFileThatCannotBeWrittenFailsBeforeThePlay) {
    const fs::path script = TempPath("wav-none.play");
    std::ofstream(script) << "wait 0.1\n";
    std::ostringstream out, err;
    EXPECT_EQ(RunLab({"play", script.string(), "--game", "--wav", "/nonexistent-folder/out.wav"}, out, err),
              kExitFailed);
    EXPECT_NE(err.str().find("/nonexistent-folder/out.wav: cannot be written"), std::string::npos)
        << err.str();
    fs::remove(script);
}

}  // namespace
}  // namespace lab
