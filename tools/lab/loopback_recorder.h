#pragma once
/// Writes what a play sounds like: each step's share of the mix, rendered through the mixer's
/// loopback output, appended to a WAV file.
///
/// The file holds 32-bit float stereo at `engine::Audio::kLoopbackSampleRate`, exactly 1/60 s
/// per step, so it lasts as long as the play. Floats keep what goes past full scale, so that a
/// clipping mix shows as peaks above 1 instead of being cut where it was written. The loopback
/// output has no limiter: the levels written are the levels the mix sets.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "play_host.h"

namespace engine {
class World;
}  // namespace engine

namespace lab {

class LoopbackRecorder {
public:
    /// Frames the mixer renders for one step of 1/60 s.
    static constexpr int kFramesPerStep = 735;

    LoopbackRecorder() = default;
    LoopbackRecorder(const LoopbackRecorder&) = delete;
    LoopbackRecorder& operator=(const LoopbackRecorder&) = delete;
    ~LoopbackRecorder();

    /// Starts the file at `path`; false with the reason when it cannot be written.
    bool Open(const std::filesystem::path& path, std::string& error);
    /// Records the play that runs on `environment`: each new world's sound goes to the
    /// loopback output before anything plays in it, and every step is recorded. The recorder
    /// must outlive the play.
    void Attach(PlayEnvironment& environment);
    /// Renders the next step of the world's mix and appends it; false with the reason when the
    /// world's sound is not on the loopback output or the file cannot take it.
    bool Record(engine::World& world, std::string& error);
    /// Writes the header's sizes and closes the file; false when it could not be completed.
    bool Close(std::string& error);

    /// Steps recorded so far.
    int64_t Steps() const { return steps_; }

private:
    void WriteHeader();

    std::filesystem::path path_;
    std::ofstream file_;
    int64_t steps_ = 0;
};

}  // namespace lab
