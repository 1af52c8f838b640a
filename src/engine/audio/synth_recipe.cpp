/*
 * Reads a sound recipe from JSON and renders it to mono float samples. The parsing helpers check
 * types and ranges and throw a `RecipeFault` at the first problem, which `ParseSynthRecipe` turns
 * into an error text; the rendering does not check again and relies on those limits.
 * `RenderSynthRecipe` adds each layer, once per note, into one shared buffer, then applies the
 * echo and last the volume. The sum is not clipped, so samples may lie outside [-1, 1].
 */
#include "engine/audio/synth_recipe.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include <nlohmann/json.hpp>
#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

using Json = nlohmann::json;

// A fault in a recipe: the entry ("layers[1].wave") and what is wrong with it.
struct RecipeFault {
    // The path is built on the way down by `Join` and by index suffixes, so that the message
    // points at the exact place in the recipe.
    std::string entry;
    std::string reason;
};

std::string Join(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "." + key;
}

// Refuses unknown keys, so that a misspelt one is reported instead of silently leaving a default
// in place. An empty `entry` stands for the recipe itself.
void CheckKeys(const Json& object, const std::string& entry, std::initializer_list<std::string_view> known) {
    if (!object.is_object()) throw RecipeFault{entry.empty() ? "recipe" : entry, "must be an object"};
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            throw RecipeFault{Join(entry, key), "unknown entry"};
        }
    }
}

float Number(const Json& value, const std::string& entry, float low, float high) {
    if (!value.is_number()) throw RecipeFault{entry, "must be a number"};
    const double v = value.get<double>();
    // Written as a negated "inside" test so that a NaN, for which both comparisons are false, is
    // refused too.
    if (!(v >= low && v <= high)) {
        throw RecipeFault{entry, fmt::format("must lie between {:g} and {:g}", low, high)};
    }
    return float(v);
}

constexpr float kMaxHertz = 20000;
constexpr float kMaxSeconds = 30;

// Accepts a note name or hertz. Note names need no range check: with a single octave digit they
// run from about 15 Hz (Cb0) to about 16.7 kHz (B#9), inside the limits for numbers.
float Frequency(const Json& value, const std::string& entry) {
    if (value.is_string()) {
        float hertz = 0;
        if (!NoteFrequency(value.get<std::string>(), hertz)) {
            throw RecipeFault{entry,
                              "\"" + value.get<std::string>() + "\" is no note name (such as A4, C#5, Bb3)"};
        }
        return hertz;
    }
    return Number(value, entry, 1, kMaxHertz);
}

// A number or a [from, to] pair.
void Range(const Json& value, const std::string& entry, float& from, float& to,
           float (*read)(const Json&, const std::string&)) {
    if (value.is_array()) {
        if (value.size() != 2) throw RecipeFault{entry, "must be a value or [from, to]"};
        from = read(value[0], entry + "[0]");
        to = read(value[1], entry + "[1]");
    } else {
        // A single value sets both ends, which `Sweep` returns unchanged as a constant.
        from = to = read(value, entry);
    }
}

float Cutoff(const Json& value, const std::string& entry) { return Number(value, entry, 10, kMaxHertz); }

SynthWave Wave(const Json& value, const std::string& entry) {
    static constexpr std::pair<std::string_view, SynthWave> kWaves[] = {{"sine", SynthWave::Sine},
                                                                        {"square", SynthWave::Square},
                                                                        {"saw", SynthWave::Saw},
                                                                        {"triangle", SynthWave::Triangle},
                                                                        {"noise", SynthWave::Noise}};
    if (!value.is_string()) throw RecipeFault{entry, "must be a wave name"};
    const std::string name = value.get<std::string>();
    for (const auto& [text, wave] : kWaves) {
        if (name == text) return wave;
    }
    throw RecipeFault{entry, "unknown wave \"" + name + "\" (sine, square, saw, triangle, noise)"};
}

// Reads one layer; only `wave` is required, and an absent entry keeps the default of `SynthLayer`.
// Each key is tested with `contains` before it is read, because `[]` on a constant JSON object
// must not be given a missing key.
SynthLayer Layer(const Json& json, const std::string& entry) {
    CheckKeys(json, entry,
              {"wave", "freq", "notes", "step", "bend", "start", "length", "env", "lowpass", "highpass", "q",
               "drive", "gain"});
    SynthLayer layer;
    if (!json.contains("wave")) throw RecipeFault{Join(entry, "wave"), "is missing"};
    layer.wave = Wave(json["wave"], Join(entry, "wave"));
    if (json.contains("freq"))
        Range(json["freq"], Join(entry, "freq"), layer.freqFrom, layer.freqTo, Frequency);
    if (json.contains("notes")) {
        const auto& notes = json["notes"];
        if (!notes.is_array() || notes.empty())
            throw RecipeFault{Join(entry, "notes"), "must be a list of notes"};
        for (size_t i = 0; i < notes.size(); ++i) {
            layer.notes.push_back(Frequency(notes[i], Join(entry, "notes") + "[" + std::to_string(i) + "]"));
        }
    }
    if (json.contains("step")) layer.step = Number(json["step"], Join(entry, "step"), 0, kMaxSeconds);
    if (json.contains("bend")) {
        const auto& bend = json["bend"];
        const std::string name = Join(entry, "bend");
        if (!bend.is_array()) throw RecipeFault{name, "must be a list of [seconds, semitones]"};
        for (size_t i = 0; i < bend.size(); ++i) {
            const std::string point = name + "[" + std::to_string(i) + "]";
            if (!bend[i].is_array() || bend[i].size() != 2)
                throw RecipeFault{point, "must be [seconds, semitones]"};
            const float at = Number(bend[i][0], point + "[0]", 0, kMaxSeconds);
            // `Bend` searches the points in order and needs times that never fall. Equal times are
            // allowed and make a jump: after [0.1, 0] and [0.1, 12] the pitch is an octave up from
            // 0.1 seconds on.
            if (!layer.bend.empty() && at < layer.bend.back().first)
                throw RecipeFault{point, "goes back in time"};
            layer.bend.emplace_back(at, Number(bend[i][1], point + "[1]", -48, 48));
        }
    }
    if (json.contains("start")) layer.start = Number(json["start"], Join(entry, "start"), 0, kMaxSeconds);
    if (json.contains("length")) layer.length = Number(json["length"], Join(entry, "length"), 0, kMaxSeconds);
    if (json.contains("env")) {
        const auto& env = json["env"];
        const std::string name = Join(entry, "env");
        if (!env.is_array() || env.size() != 4)
            throw RecipeFault{name, "must be [attack, decay, sustain, release]"};
        layer.attack = Number(env[0], name + "[0]", 0, kMaxSeconds);
        layer.decay = Number(env[1], name + "[1]", 0, kMaxSeconds);
        layer.sustain = Number(env[2], name + "[2]", 0, 1);
        layer.release = Number(env[3], name + "[3]", 0, kMaxSeconds);
    }
    // The lowest cutoff accepted is above 0, so a filter named in the recipe is always on:
    // `RenderLayerPass` takes a `from` above 0 as the switch.
    if (json.contains("lowpass"))
        Range(json["lowpass"], Join(entry, "lowpass"), layer.lowpassFrom, layer.lowpassTo, Cutoff);
    if (json.contains("highpass")) {
        Range(json["highpass"], Join(entry, "highpass"), layer.highpassFrom, layer.highpassTo, Cutoff);
    }
    if (json.contains("q")) layer.q = Number(json["q"], Join(entry, "q"), 0.1f, 20);
    if (json.contains("drive")) layer.drive = Number(json["drive"], Join(entry, "drive"), 1, 100);
    if (json.contains("gain")) layer.gain = Number(json["gain"], Join(entry, "gain"), 0, 4);
    return layer;
}

// ---- rendering ----

// A deterministic white-noise source, so that a recipe always renders the same samples.
class Noise {
public:
    // The added 1 keeps a seed of 0 from giving a state of 0, which the shifts and xors in `Next`
    // could never leave.
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_) / float(UINT32_MAX) * 2.0f - 1.0f;
    }

private:
    uint32_t state_;
};

// Band-limits a discontinuity of the naive saw and square waves (polynomial step).
float PolyBlep(float phase, float increment) {
    if (phase < increment) {
        const float t = phase / increment;
        return t + t - t * t - 1;
    }
    if (phase > 1 - increment) {
        const float t = (phase - 1) / increment;
        return t * t + t + t + 1;
    }
    return 0;
}

float Oscillator(SynthWave wave, float phase, float increment, Noise& noise) {
    switch (wave) {
        case SynthWave::Sine:
            return std::sin(2 * std::numbers::pi_v<float> * phase);
        case SynthWave::Square: {
            float v = phase < 0.5f ? 1.0f : -1.0f;
            // The square rises at phase 0 and falls at 0.5. The second edge is corrected with the
            // phase moved on by half a cycle, so that the fall lies at that phase's wrap. At phase
            // 0 the result is 1 - 1 = 0, midway through the jump.
            v += PolyBlep(phase, increment);
            float shifted = phase + 0.5f;
            if (shifted >= 1) shifted -= 1;
            return v - PolyBlep(shifted, increment);
        }
        case SynthWave::Saw:
            // The saw falls from 1 to -1 at the wrap, hence the subtraction: at phase 0 it gives
            // -1 + 1 = 0.
            return 2 * phase - 1 - PolyBlep(phase, increment);
        case SynthWave::Triangle:
            // Runs from -1 at phase 0 to 1 at 0.5 and back; it has corners but no jumps, so it
            // needs no correction.
            return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
        case SynthWave::Noise:
            return noise.Next();
    }
    return 0;
}

// Two-pole filter (the usual audio cookbook form), coefficients refreshed as its cutoff sweeps.
class Biquad {
public:
    void SetLowpass(float cutoff, float q, float rate) { Set(cutoff, q, rate, false); }
    void SetHighpass(float cutoff, float q, float rate) { Set(cutoff, q, rate, true); }
    float Process(float x) {
        // The two last inputs and outputs survive a change of coefficients, so a sweeping cutoff
        // carries on without starting the filter afresh.
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    void Set(float cutoff, float q, float rate, bool high) {
        // Keeps the cutoff below half the sample rate, where the formulas would break down. At
        // 44100 Hz the limit is 19845 Hz, a little under the highest cutoff a recipe may ask for.
        cutoff = std::min(cutoff, rate * 0.45f);
        const float w = 2 * std::numbers::pi_v<float> * cutoff / rate;
        const float alpha = std::sin(w) / (2 * q);
        const float cosw = std::cos(w);
        // All coefficients are divided by `a0`, so that `Process` needs no division per sample.
        const float a0 = 1 + alpha;
        const float side = high ? (1 + cosw) / 2 : (1 - cosw) / 2;
        b0_ = side / a0;
        b1_ = (high ? -(1 + cosw) : 1 - cosw) / a0;
        b2_ = side / a0;
        a1_ = -2 * cosw / a0;
        a2_ = (1 - alpha) / a0;
    }
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The gain at `t` seconds into a pass. With attack 0.1, decay 0.1, sustain 0.5, length 0.5 and
// release 0.2, it is 0.5 at 0.05, 0.75 at 0.15, 0.5 until 0.5 and 0.25 at 0.6. An attack or decay
// of 0 is skipped, since no time is below it, so nothing is divided by 0.
float Envelope(const SynthLayer& layer, float t) {
    const float held = layer.length;
    auto level = [&](float at) {
        if (at < layer.attack) return layer.attack > 0 ? at / layer.attack : 1.0f;
        at -= layer.attack;
        if (at < layer.decay) return 1 - (1 - layer.sustain) * at / layer.decay;
        return layer.sustain;
    };
    if (t < held) return level(t);
    if (layer.release <= 0) return 0.0f;
    // The release falls from the level reached at `length`, not from `sustain`, so a layer that
    // ends during its attack or decay does not jump.
    const float fromLevel = level(held);
    const float r = (t - held) / layer.release;
    return r >= 1 ? 0.0f : fromLevel * (1 - r);
}

// Semitones at time `t`, linear between points and held flat before the first and after the last.
// With [0, 0] and [0.2, 12], 0.05 seconds gives 3 semitones, a frequency factor of about 1.19.
float Bend(const SynthLayer& layer, float t) {
    if (layer.bend.empty()) return 0;
    if (t <= layer.bend.front().first) return layer.bend.front().second;
    for (size_t i = 1; i < layer.bend.size(); ++i) {
        const auto& [t1, s1] = layer.bend[i];
        if (t < t1) {
            const auto& [t0, s0] = layer.bend[i - 1];
            return t1 > t0 ? s0 + (s1 - s0) * (t - t0) / (t1 - t0) : s1;
        }
    }
    return layer.bend.back().second;
}

// Interpolates exponentially, as pitch and cutoff are heard.
float Sweep(float from, float to, float fraction) {
    if (from == to) return from;
    return from * std::pow(to / from, std::clamp(fraction, 0.0f, 1.0f));
}

constexpr int kFilterRefreshSamples = 32;

// Adds one sounding of a layer to `out`, growing the buffer when it reaches past the end. Earlier
// content is kept, so layers and notes may overlap in any order.
void RenderLayerPass(const SynthLayer& layer, float startFreq, float offsetSeconds, uint32_t seed, int rate,
                     std::vector<float>& out) {
    const float sounding = layer.length + layer.release;
    const int64_t first = int64_t(std::llround((layer.start + offsetSeconds) * rate));
    const int64_t count = int64_t(std::ceil(sounding * rate));
    if (first + count > int64_t(out.size())) out.resize(size_t(first + count), 0.0f);
    // The glide is kept as a ratio so that it also applies to notes: with `freq` [400, 200], a
    // note of 440 Hz glides to 220.
    const float ratio = layer.freqTo / layer.freqFrom;
    Noise noise(seed);
    Biquad low, high;
    float phase = 0;
    for (int64_t i = 0; i < count; ++i) {
        const float t = float(i) / float(rate);
        // Sweeps run over length and release together, so they reach their end value only when the
        // release is over.
        const float fraction = sounding > 0 ? t / sounding : 0;
        // Computing the coefficients takes a sine, a cosine and a power, so it is done once in 32
        // samples, about 0.7 ms at 44100 Hz. Sample 0 is included, which sets the filters before
        // their first use.
        if (i % kFilterRefreshSamples == 0) {
            if (layer.lowpassFrom > 0)
                low.SetLowpass(Sweep(layer.lowpassFrom, layer.lowpassTo, fraction), layer.q, float(rate));
            if (layer.highpassFrom > 0) {
                high.SetHighpass(Sweep(layer.highpassFrom, layer.highpassTo, fraction), layer.q, float(rate));
            }
        }
        const float freq = Sweep(startFreq, startFreq * ratio, fraction) * std::exp2(Bend(layer, t) / 12);
        // At most half a cycle per sample, so the single subtraction below is enough to keep
        // `phase` under 1.
        const float increment = std::min(freq / float(rate), 0.5f);
        float v = Oscillator(layer.wave, phase, increment, noise);
        // The phase is summed up step by step, not computed from `t`, so that a changing frequency
        // bends the wave without breaks.
        phase += increment;
        if (phase >= 1) phase -= 1;
        if (layer.lowpassFrom > 0) v = low.Process(v);
        if (layer.highpassFrom > 0) v = high.Process(v);
        // Dividing by `tanh(drive)` keeps an input of 1 at 1. The envelope comes after this, so a
        // fade changes the loudness and not the amount of distortion.
        if (layer.drive > 1) v = std::tanh(v * layer.drive) / std::tanh(layer.drive);
        out[size_t(first + i)] += v * Envelope(layer, t) * layer.gain;
    }
}

constexpr float kEchoSilence = 0.001f;  // -60 dB: the echo's tail ends there
constexpr float kMaxEchoTailSeconds = 2;

void ApplyEcho(const SynthRecipe& recipe, int rate, std::vector<float>& out) {
    if (recipe.echoDelay <= 0 || recipe.echoMix <= 0) return;
    // At least one sample, as `line[i - delay]` must refer to an element already computed.
    const size_t delay = std::max<size_t>(1, size_t(std::llround(recipe.echoDelay * rate)));
    float tail = recipe.echoDelay;
    if (recipe.echoFeedback > 0) {
        // Counts the repeats until the feedback's power falls to the silence level. A feedback of
        // 0.5 needs 10, so a delay of 0.1 seconds gives a tail of 1 second; 0.95 needs 135, and
        // the cap cuts the tail to 2 seconds. The feedback must stay below 1 for the logarithm to
        // be negative. Without feedback there is one repeat, and the tail is one delay.
        tail = recipe.echoDelay * std::ceil(std::log(kEchoSilence) / std::log(recipe.echoFeedback));
    }
    tail = std::min(tail, kMaxEchoTailSeconds);
    const size_t dry = out.size();
    out.resize(dry + size_t(tail * rate), 0.0f);
    std::vector<float> line(out.size(), 0.0f);  // the delay line's output
    for (size_t i = delay; i < out.size(); ++i) {
        const float input = i - delay < dry ? out[i - delay] : 0.0f;
        // With a mix and a feedback of 0.5, a click comes back at 0.5, 0.25, 0.125 and so on.
        line[i] = input + recipe.echoFeedback * line[i - delay];
    }
    // Mixed in a second pass, because the first one must read the dry sound from `out`.
    for (size_t i = 0; i < out.size(); ++i) out[i] += recipe.echoMix * line[i];
}

}  // namespace

// Accepts a capital letter, an optional # or b, and one octave digit; on anything else it returns
// false and leaves `hertz` alone.
bool NoteFrequency(std::string_view name, float& hertz) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2) return false;
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return false;
    int semitone = kSemitoneOfLetter[letter - 'A'];
    size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    // The length is compared first, so a name such as "A#" is refused before the missing digit is
    // read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return false;
    const int octave = name[at] - '0';
    // Semitones from A4. Bb3 is (3 - 4) * 12 + 10 - 9 = -11, about 233 Hz. A semitone of -1 (Cb)
    // or 12 (B#) needs no wrapping, as the sum carries it into the next octave.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    hertz = 440.0f * std::exp2(float(fromA4) / 12.0f);
    return true;
}

// On false, `recipe` may be partly filled and must not be used; `error` names the entry and the
// reason.
bool ParseSynthRecipe(std::string_view text, SynthRecipe& recipe, std::string& error) {
    Json json;
    try {
        // The last argument lets recipes contain comments; the one before it makes bad syntax
        // throw, which is caught below.
        json = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        error = e.what();
        return false;
    }
    try {
        CheckKeys(json, "", {"layers", "echo", "volume", "cap"});
        recipe = SynthRecipe{};
        if (!json.contains("layers") || !json["layers"].is_array() || json["layers"].empty()) {
            throw RecipeFault{"layers", "must be a list of at least one layer"};
        }
        const auto& layers = json["layers"];
        for (size_t i = 0; i < layers.size(); ++i) {
            recipe.layers.push_back(Layer(layers[i], "layers[" + std::to_string(i) + "]"));
        }
        if (json.contains("echo")) {
            const auto& echo = json["echo"];
            CheckKeys(echo, "echo", {"delay", "feedback", "mix"});
            if (echo.contains("delay")) recipe.echoDelay = Number(echo["delay"], "echo.delay", 0.001f, 2);
            if (echo.contains("feedback"))
                recipe.echoFeedback = Number(echo["feedback"], "echo.feedback", 0, 0.95f);
            // The mix falls back to 0.5 only when the recipe has an `echo` entry. An echo needs
            // its delay: one that was read is above 0, so the check below catches its absence.
            recipe.echoMix = echo.contains("mix") ? Number(echo["mix"], "echo.mix", 0, 1) : 0.5f;
            if (recipe.echoDelay <= 0) throw RecipeFault{"echo.delay", "is missing"};
        }
        if (json.contains("volume")) recipe.volume = Number(json["volume"], "volume", 0, 4);
        if (json.contains("cap")) {
            // The type and range are checked at 64 bits before the value is narrowed to `int`.
            if (!json["cap"].is_number_integer() || json["cap"].get<int64_t>() < 0 ||
                json["cap"].get<int64_t>() > 64) {
                throw RecipeFault{"cap", "must be a whole number from 0 to 64"};
            }
            recipe.cap = json["cap"].get<int>();
        }
    } catch (const RecipeFault& fault) {
        error = fault.entry + ": " + fault.reason;
        return false;
    }
    return true;
}

std::vector<float> RenderSynthRecipe(const SynthRecipe& recipe, int sampleRate) {
    std::vector<float> out;
    uint32_t seed = 1;
    for (const auto& layer : recipe.layers) {
        if (layer.notes.empty()) {
            // Each pass gets its own seed, so that layered noise does not repeat the same samples,
            // while the fixed order of passes keeps a recipe's output the same every time.
            RenderLayerPass(layer, layer.freqFrom, 0, seed++, sampleRate, out);
            continue;
        }
        for (size_t i = 0; i < layer.notes.size(); ++i) {
            // Notes are spaced by `step` from the layer's start: with a start of 0.5 and a step of
            // 0.1, the third begins at 0.7 seconds. They overlap when the step is shorter than
            // length plus release.
            RenderLayerPass(layer, layer.notes[i], layer.step * float(i), seed++, sampleRate, out);
        }
    }
    ApplyEcho(recipe, sampleRate, out);
    for (float& v : out) v *= recipe.volume;
    return out;
}

}  // namespace engine
