/*
 * Streams a play's rendered sound into a WAV file whose length is known only at the end. Open
 * writes a header for zero steps, Record appends one step's samples at a time, and Close goes back
 * to write the header again with the final sizes. Attach hooks this into a play, so Open must come
 * before the play's first step. The step count is the one source of the header's sizes.
 */
#include "loopback_recorder.h"

#include <fmt/format.h>

#include <bit>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "play_runner.h"

namespace lab {
namespace {

static_assert(LoopbackRecorder::kFramesPerStep * PlayRunner::kStepsPerSecond ==
                  engine::Audio::kLoopbackSampleRate,
              "a step must render a whole number of frames");
static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");

constexpr uint16_t kFormatFloat = 3;  // WAVE_FORMAT_IEEE_FLOAT
constexpr uint16_t kChannels = 2;
constexpr uint16_t kBitsPerSample = 32;
constexpr uint32_t kBytesPerFrame = kChannels * kBitsPerSample / 8;
// RIFF form, "fmt " chunk of 18 bytes (a non-PCM format carries an empty extension), "fact"
// chunk with the frame count, then the "data" chunk's own header.
constexpr uint32_t kHeaderBytes = 12 + 8 + 18 + 8 + 4 + 8;

// Writes exactly the bytes of T, so callers name the type to fix the field's width.
template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

// Finishes a file that was left open, but drops the error; a caller who needs the outcome calls
// Close first.
LoopbackRecorder::~LoopbackRecorder() {
    std::string ignored;
    Close(ignored);
}

bool LoopbackRecorder::Open(const std::filesystem::path& path, std::string& error) {
    path_ = path;
    file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file_) {
        error = fmt::format("{}: cannot be written", path.string());
        return false;
    }
    steps_ = 0;
    WriteHeader();
    return true;
}

void LoopbackRecorder::Attach(PlayEnvironment& environment) {
    environment.worldBuilt = [](engine::World& world) {
        engine::Audio::Of(world).Open(engine::AudioOutput::Loopback);
    };
    environment.afterStep = [this](engine::World& world, std::string& reason) {
        return Record(world, reason);
    };
}

bool LoopbackRecorder::Record(engine::World& world, std::string& error) {
    const std::vector<float> mix = engine::Audio::Of(world).RenderLoopback(kFramesPerStep);
    if (mix.empty()) {
        error = "the sound cannot be recorded: the world's audio is not on the loopback output";
        return false;
    }
    file_.write(reinterpret_cast<const char*>(mix.data()), std::streamsize(mix.size() * sizeof(float)));
    if (!file_) {
        error = fmt::format("{}: the mix cannot be written", path_.string());
        return false;
    }
    // Counted only after the write succeeded, so that the header does not claim a step that
    // failed.
    ++steps_;
    return true;
}

bool LoopbackRecorder::Close(std::string& error) {
    // Closing twice, or without an open file, counts as success, which lets the destructor call
    // this every time.
    if (!file_.is_open()) return true;
    // The header has the same length both times, so rewriting it leaves the samples behind it
    // untouched.
    file_.seekp(0);
    WriteHeader();
    file_.close();
    // Stream errors stick, so this also catches a sample or header write that failed earlier.
    if (file_.fail()) {
        error = fmt::format("{}: the mix cannot be written", path_.string());
        return false;
    }
    return true;
}

void LoopbackRecorder::WriteHeader() {
    // Sixty steps make 44100 frames, and at 8 bytes a frame 352800 bytes of data.
    const uint32_t frames = uint32_t(steps_ * kFramesPerStep);
    const uint32_t dataBytes = frames * kBytesPerFrame;
    file_.write("RIFF", 4);
    // The RIFF size leaves out its own 8 leading bytes: 50 plus the data for this 58-byte header.
    Put<uint32_t>(file_, kHeaderBytes - 8 + dataBytes);
    file_.write("WAVEfmt ", 8);
    Put<uint32_t>(file_, 18);
    Put<uint16_t>(file_, kFormatFloat);
    Put<uint16_t>(file_, kChannels);
    Put<uint32_t>(file_, uint32_t(engine::Audio::kLoopbackSampleRate));
    Put<uint32_t>(file_, uint32_t(engine::Audio::kLoopbackSampleRate) * kBytesPerFrame);
    Put<uint16_t>(file_, uint16_t(kBytesPerFrame));
    Put<uint16_t>(file_, kBitsPerSample);
    Put<uint16_t>(file_, 0);
    file_.write("fact", 4);
    Put<uint32_t>(file_, 4);
    Put<uint32_t>(file_, frames);
    file_.write("data", 4);
    Put<uint32_t>(file_, dataBytes);
}

}  // namespace lab
