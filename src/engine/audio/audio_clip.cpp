/*
 * Turns a resource into a playable clip and hands out its frames in order. `ReadResource` picks
 * the route by extension: a recipe is synthesised, a tune is taken from its ready-made rendering,
 * and the rest is decoded whole through libsndfile. The routes work in floats and convert with
 * `ToPcm16` last, so that mixing a loop's ring into its start may pass full scale before it is
 * clamped. A streamed clip keeps just its first frames in memory, and `AudioStream` joins them to
 * the file's frames at the same positions. Failures while loading are logged and give a null clip.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/audio/synth_recipe.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSynthSampleRate = 44100;

// Ids begin at 1, since the counter is raised before it is returned. Being atomic, it gives clips
// made on different threads different ids.
uint64_t NextClipId() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

// libsndfile reads from a string in memory through these.
struct MemoryFile {
    // A view, not a copy: the bytes must stay alive until the sound is closed.
    std::string_view bytes;
    sf_count_t at = 0;
};

sf_count_t MemoryLength(void* user) { return sf_count_t(static_cast<MemoryFile*>(user)->bytes.size()); }
sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const sf_count_t size = sf_count_t(file.bytes.size());
    sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? file.at + offset : size + offset;
    // Kept within 0..size, so that the bytes left in `MemoryRead` are never negative. With 100
    // bytes, a seek to 120 lands on 100 and the next read gives 0.
    file.at = std::clamp<sf_count_t>(to, 0, size);
    return file.at;
}
sf_count_t MemoryRead(void* out, sf_count_t count, void* user) {
    auto& file = *static_cast<MemoryFile*>(user);
    const sf_count_t n = std::min(count, sf_count_t(file.bytes.size()) - file.at);
    std::memcpy(out, file.bytes.data() + file.at, size_t(n));
    file.at += n;
    return n;
}
sf_count_t MemoryWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t MemoryTell(void* user) { return static_cast<MemoryFile*>(user)->at; }

// Decodes all of `bytes` to interleaved floats. `channels` and `sampleRate` are set only on
// success, but `samples` may already have changed on failure, so a caller must not use it then.
bool DecodeFloat(std::string_view bytes, int& channels, int& sampleRate, std::vector<float>& samples,
                 std::string& error) {
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    MemoryFile file{bytes};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sound) {
        // There is no handle to ask, so null is passed to get the reason of the failed open.
        error = std::string("not a sound file that can be read: ") + sf_strerror(nullptr);
        return false;
    }
    constexpr int kMaxChannels = 2;
    if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate <= 0) {
        error = "has " + std::to_string(info.channels) + " channels; sounds are mono or stereo";
        sf_close(sound);
        return false;
    }
    samples.resize(size_t(info.frames) * size_t(info.channels));
    const sf_count_t read = sf_readf_float(sound, samples.data(), info.frames);
    sf_close(sound);
    // The frame count in the header is only a claim, so the buffer is cut to the frames really
    // read.
    samples.resize(size_t(read) * size_t(info.channels));
    if (read <= 0) {
        error = "holds no samples";
        return false;
    }
    channels = info.channels;
    sampleRate = info.samplerate;
    return true;
}

std::string OwnName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string_view ExtensionOf(std::string_view name) {
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

// The loop length that a tune declares: "% loop: N bars" with its meter (M:) and tempo (Q:).
bool LoopSeconds(const std::string& abc, double& seconds, std::string& error) {
    static const std::regex kLoop(R"(^%\s*loop:\s*(\d+)\s*bars?\s*$)", std::regex::multiline);
    static const std::regex kMeter(R"(^M:\s*(\d+)\s*/\s*(\d+)\s*$)", std::regex::multiline);
    static const std::regex kTempo(R"(^Q:\s*(\d+)\s*/\s*(\d+)\s*=\s*(\d+)\s*$)", std::regex::multiline);
    std::smatch loop, meter, tempo;
    if (!std::regex_search(abc, loop, kLoop)) {
        error = "names no loop length (a line \"% loop: 16 bars\")";
        return false;
    }
    if (!std::regex_search(abc, meter, kMeter)) {
        error = "needs a meter written as M:n/d to time its loop";
        return false;
    }
    if (!std::regex_search(abc, tempo, kTempo)) {
        error = "needs a tempo written as Q:1/4=120 to time its loop";
        return false;
    }
    const double bars = std::stod(loop[1]);
    const double barWhole = std::stod(meter[1]) / std::stod(meter[2]);
    const double beatWhole = std::stod(tempo[1]) / std::stod(tempo[2]);
    const double beatsPerMinute = std::stod(tempo[3]);
    if (bars <= 0 || barWhole <= 0 || beatWhole <= 0 || beatsPerMinute <= 0) {
        error = "has a loop, meter or tempo of zero";
        return false;
    }
    // Bars times whole notes per bar, divided by whole notes per beat, gives beats. 16 bars of
    // M:4/4 at Q:1/4=120 are 16 * 1 / 0.25 = 64 beats, and 64 * 60 / 120 = 32 seconds.
    seconds = bars * barWhole / beatWhole * 60.0 / beatsPerMinute;
    return true;
}

// Cuts a rendering to the loop's length and mixes what rings on past the end (release, reverb)
// back into the start, so that the loop's seam is not heard.
void FoldIntoLoop(std::vector<float>& samples, int channels, int64_t loopFrames) {
    const size_t loopSamples = size_t(loopFrames) * size_t(channels);
    // With a mono loop of 4 frames and 6 samples, samples 4 and 5 are added to 0 and 1. The modulo
    // lets a ring longer than the loop wrap round several times.
    for (size_t i = loopSamples; i < samples.size(); ++i) samples[i % loopSamples] += samples[i];
    // A rendering shorter than its loop is filled up with silence, which keeps the declared
    // timing.
    samples.resize(loopSamples, 0.0f);
}

std::unique_ptr<AudioClip> ReadRecipe(const ResourceFile& file) {
    SynthRecipe recipe;
    std::string error;
    if (!ParseSynthRecipe(file.text, recipe, error)) {
        log::Error("{}: {}", file.name, error);
        return nullptr;
    }
    const std::vector<float> mono = RenderSynthRecipe(recipe, kSynthSampleRate);
    auto clip = std::make_unique<AudioClip>(OwnName(file.path), 1, kSynthSampleRate, ToPcm16(mono));
    clip->SetMaxVoices(recipe.cap);
    return clip;
}

// The frames [from, from + count) of an open file as floats; fewer at its end.
std::vector<float> ReadFloats(SNDFILE* sound, int channels, sf_count_t from, sf_count_t count) {
    // A negative count asks for nothing here, instead of turning into a huge unsigned size.
    std::vector<float> out(size_t(std::max<sf_count_t>(count, 0)) * size_t(channels));
    if (out.empty() || sf_seek(sound, from, SEEK_SET) < 0) return {};
    const sf_count_t read = sf_readf_float(sound, out.data(), count);
    out.resize(size_t(std::max<sf_count_t>(read, 0)) * size_t(channels));
    return out;
}

// A rendering that rings past its loop by less than the loop, and is at least as long as the
// loop, streams: only the start, with the ring folded in, is decoded now.
std::unique_ptr<AudioClip> StreamMusic(const std::string& name, const std::filesystem::path& rendered,
                                       double seconds, std::string& error) {
    SF_INFO info{};
    SNDFILE* sound = sf_open(rendered.c_str(), SFM_READ, &info);
    if (!sound) {
        error = std::string("not a sound file that can be read: ") + sf_strerror(nullptr);
        return nullptr;
    }
    // At 44100 Hz a loop of 32 seconds is 1411200 frames; a rendering of 34 seconds then leaves a
    // ring of 88200 frames.
    const int64_t loopFrames = std::llround(seconds * info.samplerate);
    const int64_t ring = int64_t(info.frames) - loopFrames;
    // Leaves `error` empty: null without an error tells `ReadMusic` to decode the rendering whole
    // instead. A ring of 0 passes and gives a clip with nothing held in memory.
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || ring < 0 || ring >= loopFrames) {
        sf_close(sound);
        return nullptr;
    }
    std::vector<float> start = ReadFloats(sound, info.channels, 0, ring);
    const std::vector<float> rings = ReadFloats(sound, info.channels, loopFrames, ring);
    sf_close(sound);
    if (start.size() != rings.size() || start.size() != size_t(ring) * size_t(info.channels)) {
        error = "holds fewer samples than it says";
        return nullptr;
    }
    for (size_t i = 0; i < start.size(); ++i) start[i] += rings[i];
    // The clip's length is the loop's, not the file's, so that playing never runs on into the ring
    // that is already mixed into the start.
    return std::make_unique<AudioClip>(name, info.channels, info.samplerate, loopFrames, ToPcm16(start),
                                       rendered);
}

// The rendering is "<path>.wav" beside the tune or, as the build makes it, in the built root.
std::unique_ptr<AudioClip> ReadMusic(const ResourceFile& file, const Resources& resources) {
    double seconds = 0;
    std::string error;
    if (!LoopSeconds(file.text, seconds, error)) {
        log::Error("{}: {}", file.name, error);
        return nullptr;
    }
    const std::string wav = file.path + ".wav";
    const std::filesystem::path rendered = resources.Locate(wav);
    std::ifstream in(rendered, std::ios::binary);
    if (rendered.empty() || !in) {
        log::Error("{}: has not been rendered (no {} in {}); build the music target", file.name, wav,
                   resources.BuiltRoot().string());
        return nullptr;
    }
    if (auto streamed = StreamMusic(OwnName(file.path), rendered, seconds, error)) return streamed;
    if (!error.empty()) {
        log::Error("{}: its rendering {}: {}", file.name, rendered.string(), error);
        return nullptr;
    }
    // Read whole: a tune's rendering is megabytes, too many to take a character at a time.
    std::string bytes;
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(rendered, sizeError);
    // If the size cannot be had, `bytes` stays empty and the decoding below reports the failure.
    if (!sizeError) {
        bytes.resize(size_t(size));
        in.read(bytes.data(), std::streamsize(bytes.size()));
        bytes.resize(size_t(in.gcount()));
    }
    int channels = 0, rate = 0;
    std::vector<float> samples;
    if (!DecodeFloat(bytes, channels, rate, samples, error)) {
        log::Error("{}: its rendering {}: {}", file.name, rendered.string(), error);
        return nullptr;
    }
    FoldIntoLoop(samples, channels, int64_t(std::llround(seconds * rate)));
    return std::make_unique<AudioClip>(OwnName(file.path), channels, rate, ToPcm16(samples));
}

std::unique_ptr<AudioClip> ReadSoundFile(const ResourceFile& file) {
    int channels = 0, rate = 0;
    std::vector<int16_t> samples;
    std::string error;
    if (!DecodeSoundFile(file.text, channels, rate, samples, error)) {
        log::Error("{}: {}", file.name, error);
        return nullptr;
    }
    return std::make_unique<AudioClip>(OwnName(file.path), channels, rate, std::move(samples));
}

}  // namespace

// `frames_` is counted before `samples` is moved away because the class declares it before
// `samples_`; with the two members swapped it would come out as 0. `channels` must not be 0.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)),
      id_(NextClipId()),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(int64_t(samples.size()) / channels),
      samples_(std::move(samples)) {}

// `frames` is passed in because `start` covers only part of them. It is the non-empty path that
// makes `Streamed()` true.
AudioClip::AudioClip(std::string name, int channels, int sampleRate, int64_t frames,
                     std::vector<int16_t> start, std::filesystem::path file)
    : name_(std::move(name)),
      id_(NextClipId()),
      channels_(channels),
      sampleRate_(sampleRate),
      frames_(frames),
      samples_(std::move(start)),
      file_(std::move(file)) {}

std::unique_ptr<AudioClip> AudioClip::ReadResource(const ResourceFile& file, Resources& resources) {
    const std::string_view extension = ExtensionOf(file.name);
    if (extension == ".json") return ReadRecipe(file);
    if (extension == ".abc") return ReadMusic(file, resources);
    return ReadSoundFile(file);
}

// Owns the libsndfile handle, so that a stream dropped in the middle of its clip still closes its
// file. Defining it here keeps libsndfile out of the header.
struct AudioStream::File {
    SNDFILE* sound = nullptr;
    ~File() {
        if (sound) sf_close(sound);
    }
};

AudioStream::AudioStream(const AudioClip& clip) : clip_(clip) {}

// Defaulted here, where `File` is a complete type, since the `unique_ptr` has to delete one.
AudioStream::~AudioStream() = default;

// Works in runs that stop at the end of the held start, of the clip or of `out`. Take 10 frames
// with 3 held, a position of 8 and 6 wanted with `loop`: 2 frames come from the file, 3 from
// memory after coming round, and 1 from the file at frame 3. In a clip held whole, `held` equals
// `frames` and the file is never asked.
int64_t AudioStream::Read(std::span<int16_t> out, bool loop) {
    const int channels = clip_.Channels();
    const int64_t wanted = int64_t(out.size()) / channels;
    const int64_t frames = clip_.Frames();
    const int64_t held = int64_t(clip_.Samples().size()) / channels;
    int64_t done = 0;
    while (done < wanted) {
        if (at_ >= frames) {
            if (!loop || frames == 0) break;
            at_ = 0;
        }
        int16_t* to = out.data() + done * channels;
        int64_t count = std::min(wanted - done, (at_ < held ? held : frames) - at_);
        if (at_ < held) {
            std::copy_n(clip_.Samples().begin() + at_ * channels, count * channels, to);
        } else {
            // Fewer frames than asked are no failure: the next turn asks again from the new
            // position. Only 0 ends the reading.
            count = ReadFile(to, count);
            if (count <= 0) break;
        }
        at_ += count;
        done += count;
    }
    return done;
}

// Opens the file at the first read past the held start and keeps it open for the stream's life.
// Each read seeks to `at_`, so coming round needs no rewind. A failed open and a failed read end
// alike in `failed_`, which stops further tries and repeated log lines.
int64_t AudioStream::ReadFile(int16_t* out, int64_t frames) {
    if (failed_ || !clip_.Streamed()) return 0;
    if (!file_) {
        file_ = std::make_unique<File>();
        SF_INFO info{};
        file_->sound = sf_open(clip_.StreamFile().c_str(), SFM_READ, &info);
    }
    std::vector<float> floats;
    if (file_->sound) floats = ReadFloats(file_->sound, clip_.Channels(), at_, frames);
    if (floats.empty()) {
        failed_ = true;
        log::Error("audio: {} can no longer be read at frame {}", clip_.StreamFile().string(), at_);
        return 0;
    }
    const std::vector<int16_t> pcm = ToPcm16(floats);
    std::copy(pcm.begin(), pcm.end(), out);
    return int64_t(pcm.size()) / clip_.Channels();
}

// NaN becomes silence, because `clamp` would let it through and its conversion to an integer has
// no defined value. Scaling by 32767 keeps both signs symmetric: -1 gives -32767, and anything
// beyond 1 gives 32767.
std::vector<int16_t> ToPcm16(std::span<const float> samples) {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const float v = std::isnan(samples[i]) ? 0.0f : std::clamp(samples[i], -1.0f, 1.0f);
        out[i] = int16_t(std::lrint(v * 32767.0f));
    }
    return out;
}

bool DecodeSoundFile(std::string_view bytes, int& channels, int& sampleRate, std::vector<int16_t>& samples,
                     std::string& error) {
    std::vector<float> floats;
    if (!DecodeFloat(bytes, channels, sampleRate, floats, error)) return false;
    samples = ToPcm16(floats);
    return true;
}

}  // namespace engine
