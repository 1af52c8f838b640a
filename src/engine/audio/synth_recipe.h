#pragma once
/// Sound effects written as short synthesis recipes (JSON with comments), rendered to PCM when
/// they load.
///
///     {
///         "layers": [
///             {"wave": "square", "freq": [1800, 900], "length": 0.03, "env": [0.001, 0.02, 0.3, 0.04],
///              "lowpass": 5000, "gain": 0.4},
///             {"wave": "noise", "length": 0.01, "env": [0, 0.01, 0, 0.02], "highpass": 3000, "gain": 0.2}
///         ],
///         "echo": {"delay": 0.09, "feedback": 0.3, "mix": 0.4},
///         "volume": 0.8,
///         "cap": 10
///     }
///
/// A layer is one oscillator through one envelope and optional filters:
/// - `wave`: sine, square, saw, triangle or noise.
/// - `freq`: Hz or a note name ("A4", "C#5", "Bb3"); `[from, to]` sweeps exponentially over the
///   layer's sounding time. Ignored by noise.
/// - `notes` and `step`: plays the layer once per note (Hz or name), each `step` seconds after the
///   last; a sweep keeps its ratio. For arpeggios and fanfares.
/// - `bend`: pitch bend, `[[seconds, semitones], ...]` from the layer's start, linear between
///   points and held after the last.
/// - `start` (seconds of silence first), `length` (held time, before the release), `env` as
///   `[attack, decay, sustain level, release]` (seconds, seconds, 0..1, seconds).
/// - `lowpass`, `highpass`: cutoff in Hz, or `[from, to]` to sweep; `q` their resonance (0.707).
/// - `drive`: distortion, a soft clip after this much gain (1 = none).
/// - `gain`: the layer's level.
/// The whole: `echo` (delay in seconds, feedback 0..0.95, wet `mix`), `volume`, and `cap`, the
/// number of one-shots of this sound that may play at once (0 = no limit of its own).
///
/// An unknown entry is an error, so that a misspelt one is not silently ignored.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SynthWave { Sine, Square, Saw, Triangle, Noise };

struct SynthLayer {
    SynthWave wave = SynthWave::Sine;
    float freqFrom = 440;
    float freqTo = 440;
    /// Start frequencies of the repeats; empty for one pass at `freqFrom`.
    std::vector<float> notes;
    float step = 0;
    /// (seconds, semitones) points.
    std::vector<std::pair<float, float>> bend;
    float start = 0;
    float length = 0.1f;
    float attack = 0.005f;
    float decay = 0;
    float sustain = 1;
    float release = 0.05f;
    float lowpassFrom = 0, lowpassTo = 0;    // 0: off
    float highpassFrom = 0, highpassTo = 0;  // 0: off
    float q = 0.7071f;
    float drive = 1;
    float gain = 1;
};

struct SynthRecipe {
    std::vector<SynthLayer> layers;
    float echoDelay = 0;
    float echoFeedback = 0;
    float echoMix = 0;
    float volume = 1;
    int cap = 0;
};

/// Reads a recipe. On failure, false with the entry and the reason in `error`
/// ("layers[1].wave: unknown wave \"sqare\" (sine, square, saw, triangle, noise)").
bool ParseSynthRecipe(std::string_view text, SynthRecipe& recipe, std::string& error);

/// Renders a recipe to mono float samples at `sampleRate`. Peaks are not normalised: the
/// recipe's levels are the sound's levels.
std::vector<float> RenderSynthRecipe(const SynthRecipe& recipe, int sampleRate);

/// A note name ("A4", "C#5", "Bb3") in Hz (A4 = 440); false when it is no note name.
bool NoteFrequency(std::string_view name, float& hertz);

}  // namespace engine
