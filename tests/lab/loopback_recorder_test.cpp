// `lab play --wav`: the play's mix, rendered through the mixer's loopback output step by step,
// as a float WAV file as long as the play.
#include "lab/loopback_recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/pool/game_pool.h"
#include "lab/cli.h"
#include "lab/game_play_host.h"
#include "lab/options.h"
#include "lab/play.h"
#include "lab/play_runner.h"
#include "lab/play_script.h"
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
    // RMS over both channels of frames [from, to).
    float Rms(size_t from, size_t to) const {
        double sum = 0;
        for (size_t i = from * channels; i < to * channels && i < samples.size(); ++i)
            sum += double(samples[i]) * samples[i];
        return to > from ? float(std::sqrt(sum / double((to - from) * channels))) : 0.0f;
    }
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
// Quieter than this over a second is no music at all.
constexpr float kHeardRms = 0.01f;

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

// The game's own music as a new player meets it: the lobby's track in the lobby, then the
// fight's own track in the fight, both heard in the recording.
TEST(LoopbackRecorder, TheLobbyAndTheFightEachPlayTheirOwnMusic) {
    const fs::path wav = TempPath("wav-music.wav");
    int64_t date = 0;
    ASSERT_TRUE(ParseDate("2027-01-04T10:00", date));
    PlaySession session;
    std::string error;
    std::ostringstream out;
    ASSERT_TRUE(OpenPlaySession("", 3, date, "", session, error, out)) << error;
    LoopbackRecorder recorder;
    ASSERT_TRUE(recorder.Open(wav, error)) << error;
    recorder.Attach(session.environment);
    GamePlayHost host;
    PlayRunner runner(host, session.environment, "music", out, nullptr);
    PlayScript script;
    // A save past the tutorial with a run to resume: the lobby offers it, and the fight goes on
    // in chapter 1's second level.
    ASSERT_TRUE(ParsePlayScript(R"(wait 0.5
set-pref gameDataHandGuideLevel int 11
set-pref GameProgressData text {"GameMode": 12, "LevelId": 2}
restart
until visible WndReturnGame.BtnOk 10
wait 2
)",
                                "music", script, error))
        << error;
    ASSERT_TRUE(runner.Run(script, error)) << error;
    const int64_t lobbyEnd = recorder.Steps();
    const game::MgrMusic* music = game::MgrMusic::Instance();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->BGMAudioSource);
    EXPECT_EQ(music->BGMAudioSource->ClipName(), game::MgrMusic::Bgm_Main);

    PlayScript fight;
    ASSERT_TRUE(ParsePlayScript("tap WndReturnGame.BtnOk\nwait 4\n", "music", fight, error)) << error;
    for (const PlayStep& step : fight.steps) ASSERT_TRUE(runner.Step(step, error)) << error;
    music = game::MgrMusic::Instance();
    ASSERT_TRUE(music && music->BGMAudioSource);
    EXPECT_EQ(music->BGMAudioSource->ClipName(), game::MgrMusic::Bgm_Combat);
    // The lobby's pool went with the lobby; the fight's own serves the fight.
    const game::GamePool* pool = game::GamePool::instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GameObject().GetScene(), host.World().Scenes().SceneByName("Fight"));
    ASSERT_TRUE(recorder.Close(error)) << error;

    const Wav read = ReadWav(wav);
    const size_t framesPerStep = LoopbackRecorder::kFramesPerStep;
    ASSERT_EQ(read.Frames(), size_t(recorder.Steps()) * framesPerStep);
    const size_t lobby = size_t(lobbyEnd) * framesPerStep;
    EXPECT_GT(read.Rms(lobby - kFramesPerSecond, lobby), kHeardRms) << "the lobby's last second";
    EXPECT_GT(read.Rms(read.Frames() - kFramesPerSecond, read.Frames()), kHeardRms)
        << "the fight's last second";
    fs::remove(wav);
}

}  // namespace
}  // namespace lab
