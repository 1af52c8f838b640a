#pragma once
/// A sound in memory: 16-bit PCM, mono or stereo, and its own name.
///
/// A clip is a resource: `Resources::Load<AudioClip>("Audio/101_Click")` reads, in this order,
/// - `Audio/101_Click.json`, a synthesis recipe (`synth_recipe.h`), rendered at load time;
/// - `.wav`, `.ogg` or `.flac`, decoded whole;
/// - `.abc`, music in notation. The build renders it into the build tree's copy of the content
///   folder (the resources' `BuiltRoot()`), and the clip is read from there
///   (`Resources::Locate`) and made a seamless loop:
///   the notation names its loop length with a comment line `% loop: 16 bars`, and what rings
///   past the loop's end is mixed back into its start.
///   A tune is streamed: only its start, where the ring is mixed in, is held decoded, and the
///   rest is read from the rendering as it plays (`AudioStream`), a minute of music being
///   megabytes. A rendering that rings longer than its loop, or ends before it, is decoded whole.
/// Sound effects are mono, so that they can be placed in the world; music may be stereo.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;
struct ResourceFile;

class AudioClip {
public:
    /// Interleaved samples, `channels` per frame.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<int16_t> samples);
    /// A clip of `frames` frames streamed from a sound file: `start` holds its first frames,
    /// which are played in place of the file's; the file gives the rest.
    AudioClip(std::string name, int channels, int sampleRate, int64_t frames, std::vector<int16_t> start,
              std::filesystem::path file);

    /// The clip's own name: the last part of its resource path ("101_Click").
    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    /// Frames per second.
    int SampleRate() const { return sampleRate_; }
    int64_t Frames() const { return frames_; }
    /// Seconds.
    float Length() const { return float(double(Frames()) / sampleRate_); }
    /// The samples held in memory: all of them, or the start of a streamed clip.
    std::span<const int16_t> Samples() const { return samples_; }
    /// True when the clip is read from its file as it plays (`StreamFile`).
    bool Streamed() const { return !file_.empty(); }
    const std::filesystem::path& StreamFile() const { return file_; }

    /// Unique within the process, never reused: tells clips apart after one has ended.
    uint64_t Id() const { return id_; }

    /// How many one-shots of this clip may sound at once; 0 for no limit of its own.
    int MaxVoices() const { return maxVoices_; }
    void SetMaxVoices(int count) { maxVoices_ = count; }

    static constexpr std::string_view kResourceKind = "sound";
    static constexpr std::array<std::string_view, 5> kResourceExtensions = {".json", ".wav", ".ogg", ".flac",
                                                                            ".abc"};
    static std::unique_ptr<AudioClip> ReadResource(const ResourceFile& file, Resources& resources);

private:
    std::string name_;
    uint64_t id_;
    int channels_;
    int sampleRate_;
    int64_t frames_;
    std::vector<int16_t> samples_;
    std::filesystem::path file_;
    int maxVoices_ = 0;
};

/// Reads a clip's frames in order, from memory or, for a streamed clip, from its file; one
/// reader for each voice that plays it. The clip must outlive it.
class AudioStream {
public:
    explicit AudioStream(const AudioClip& clip);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// Fills `out` (interleaved, whole frames) from the current frame on, coming round to the
    /// start past the end when `loop`. The frames given: fewer than asked only at the end of a
    /// clip that does not loop, or when its file can no longer be read (logged once).
    int64_t Read(std::span<int16_t> out, bool loop);
    /// The next frame to be read.
    int64_t Position() const { return at_; }

private:
    int64_t ReadFile(int16_t* out, int64_t frames);

    const AudioClip& clip_;
    struct File;
    std::unique_ptr<File> file_;
    int64_t at_ = 0;
    bool failed_ = false;
};

/// Float samples in [-1, 1] to 16 bits, saturating.
std::vector<int16_t> ToPcm16(std::span<const float> samples);

/// Decodes a whole sound file (any type libsndfile reads) from memory. False with the reason
/// when it cannot.
bool DecodeSoundFile(std::string_view bytes, int& channels, int& sampleRate, std::vector<int16_t>& samples,
                     std::string& error);

}  // namespace engine
