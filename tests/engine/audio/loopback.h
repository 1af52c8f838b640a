#pragma once
// Measures what the mixer puts out: a world whose audio renders into memory on demand.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"

namespace test {

// A mono sine at `amplitude`, `seconds` long.
inline engine::AudioClip Sine(std::string name, float hertz, float seconds, float amplitude = 0.25f) {
    constexpr int kRate = 44100;
    std::vector<float> samples(size_t(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hertz * float(i) / kRate);
    }
    return engine::AudioClip(std::move(name), 1, kRate, engine::ToPcm16(samples));
}

struct Channels {
    std::vector<float> left, right;
};

inline Channels Split(const std::vector<float>& interleaved) {
    Channels out;
    for (size_t i = 0; i + 1 < interleaved.size(); i += 2) {
        out.left.push_back(interleaved[i]);
        out.right.push_back(interleaved[i + 1]);
    }
    return out;
}

inline float Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float v : samples) sum += double(v) * v;
    return samples.empty() ? 0.0f : float(std::sqrt(sum / double(samples.size())));
}

// Upward zero crossings per second: the frequency of a plain tone.
inline float Frequency(const std::vector<float>& samples, int rate) {
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
    }
    return float(crossings) * float(rate) / float(samples.size());
}

class Loopback {
public:
    Loopback() : audio(engine::Audio::Of(world)) { opened = audio.Open(engine::AudioOutput::Loopback); }

    // The next `seconds` of output, left and right.
    Channels Render(float seconds) {
        return Split(audio.RenderLoopback(int(seconds * engine::Audio::kLoopbackSampleRate)));
    }

    engine::World world;
    engine::Audio& audio;
    bool opened = false;
};

}  // namespace test
