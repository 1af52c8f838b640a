/*
 * Plays sounds through a fixed pool of voices, each tied to one mixer source while a device is
 * open. A play call finds the clip, checks its cap, takes a slot in `StartVoice` and sets gain and
 * place in `Apply`; `Step` then advances fades, refills streams and frees what has ended.
 * `Release` is the one way a slot becomes free, so it also clears the music handle and the
 * stream's buffers. Without a device the same paths run, with `silentTime` standing in for the
 * mixer's clock. Voices must be released and sources deleted before their device goes.
 */
#include "engine/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::string_view kSoundFolder = "Audio/";
constexpr float kMaxGain = 4;  // lets a loud sound (1.5) through before the mix's limiter
constexpr float kMaxDistance = 500;
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8;
// Copies of one clip that start together would add up sample for sample into one far louder
// sound: each copy started within this window of earlier ones is quieter by this factor for
// each of them, so that a burst of any size stays within a few dB of a single copy.
constexpr double kStackSeconds = 0.05;
// With n earlier copies the factor is 0.35 to the power n: 1, 0.35, 0.1225 and so on. The sum
// never passes 1 / (1 - 0.35), about 1.54, which is under 4 dB above a single copy.
constexpr float kStackGain = 0.35f;
// A streamed clip plays from a queue of this many buffers of this length, refilled once a
// step: two seconds ahead, so that a long frame (a level's loading) does not starve it.
constexpr int kStreamBuffers = 4;
constexpr double kStreamBufferSeconds = 0.5;

// Engine axes (x right, y up, z forward) to the mixer's (z towards the listener).
void ToMixer(Vec3 v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    // Only z changes sign: a sound 3 units ahead, (0, 0, 3), becomes (0, 0, -3), since the mixer's
    // listener looks down negative z.
    out[2] = -v.z;
}

// Runs `open` with standard error sent nowhere: the sound system's back ends each print
// several lines when there is no device, and "no device" is worth one line of our own.
template <class F>
auto Quietly(F open) {
    // The saved descriptor is what lets standard error come back, so nothing is redirected unless
    // both calls succeed. The `::` below is needed because the parameter `open` hides the system
    // function of that name.
    const int saved = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    auto result = open();
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    if (nowhere >= 0) close(nowhere);
    return result;
}

}  // namespace

// An output device and its mixing context. Each world has its own; every call makes its
// context current first, since the mixer has one current context per process.
struct Audio::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    std::unordered_map<uint64_t, ALuint> buffers;  // by clip id

    // Buffers can be deleted only while their context is current and no source still uses them, so
    // the owner deletes its sources first. The context is then made not current before it is
    // destroyed, and the device closes last.
    ~Device() {
        if (!context) return;
        Bind();
        for (auto& [id, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    // Mixer calls name no context and act on the current one. Any `al...` call made without this
    // first could touch another world's sources, whose numbers may be the same.
    void Bind() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    static std::unique_ptr<Device> OpenDefault() {
        ALCdevice* device = Quietly([] { return alcOpenDevice(nullptr); });
        if (!device) return nullptr;
        // The mixer's limiter catches what still goes past full scale, whatever the system's
        // own setting, so that a crowded moment is held down rather than clipped.
        const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
        ALCcontext* context = alcCreateContext(device, attributes);
        if (!context) {
            alcCloseDevice(device);
            return nullptr;
        }
        auto out = std::make_unique<Device>();
        out->device = device;
        out->context = context;
        return out;
    }

    static std::unique_ptr<Device> OpenLoopback(std::string& error) {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
            error = "the mixer has no loopback device";
            return nullptr;
        }
        // An extension's functions are not linked directly but looked up by name at run time, and
        // the lookup can give null.
        auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        ALCdevice* device = open ? open(nullptr) : nullptr;
        if (!device) {
            error = "the loopback device cannot be opened";
            return nullptr;
        }
        // Plain stereo panning and no limiter, so that levels measured are the levels set.
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     kLoopbackSampleRate,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     ALC_OUTPUT_LIMITER_SOFT,
                                     ALC_FALSE,
                                     0};
        // A loopback context must be told its output format. Float stereo here is what
        // `RenderLoopback` relies on when it sizes its result as two floats per frame.
        ALCcontext* context = alcCreateContext(device, attributes);
        if (!context) {
            alcCloseDevice(device);
            error = "the loopback device refuses float stereo output";
            return nullptr;
        }
        auto out = std::make_unique<Device>();
        out->device = device;
        out->context = context;
        out->loopback = true;
        return out;
    }

    // Uploads a clip's samples once per device and shares the buffer among all voices playing it.
    // The mixer copies the data, and the buffer stays until the device closes. Streamed clips do
    // not come here when started; they have buffers of their own.
    ALuint BufferOf(const AudioClip& clip) {
        if (auto it = buffers.find(clip.Id()); it != buffers.end()) return it->second;
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        const auto samples = clip.Samples();
        alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     ALsizei(samples.size_bytes()), clip.SampleRate());
        buffers.emplace(clip.Id(), buffer);
        return buffer;
    }
};

// One slot of the pool. The slot is reused for many sounds, while `source` stays with it for as
// long as the device is open.
struct Audio::Voice {
    VoiceId id = kNoVoice;  // kNoVoice: the slot is free
    VoiceKind kind = VoiceKind::OneShot;
    const AudioClip* clip = nullptr;
    ALuint source = 0;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float spatialBlend = 0;
    Vec3 position;
    // An audio source whose place, pitch and volume the voice follows.
    Ref<AudioSource> owner;
    // Tells a voice that never had an owner from one whose owner has ended, as `owner` is empty in
    // both cases. `Step` releases only the second kind.
    bool owned = false;
    // Two separate reasons to be held. The voice sounds only when both are false, so lifting one
    // must not start it while the other stands.
    bool ownerPaused = false;
    bool pausedByAll = false;
    // Music fades: the level and where it heads, per second.
    float fade = 1;
    float fadeTarget = 1;
    float fadeRate = 0;
    // Seconds played, kept when there is no device.
    double silentTime = 0;
    int64_t started = 0;   // order of starting, to find the oldest
    double startTime = 0;  // the world's unscaled seconds at the start
    // Below 1 for a copy of a clip that started together with other copies of it.
    float stack = 1;
    // A streamed clip's reader and the buffers queued on the source, and the frames of the
    // buffers already played and taken off the queue.
    std::unique_ptr<AudioStream> stream;
    std::array<ALuint, kStreamBuffers> queue{};
    int64_t playedFrames = 0;

    bool Held() const { return ownerPaused || pausedByAll; }
};

// The pool gets its full size here and is never resized, so pointers to voices stay good and an
// index can be part of a voice's id.
Audio::Audio() : voices_(kMaxVoices) {}

// Voices are released before their sources are deleted, and both happen while `device_` is still
// alive. The device's own destructor runs after this body and can then delete the clip buffers.
Audio::~Audio() {
    if (device_) {
        device_->Bind();
        for (auto& voice : voices_) {
            if (voice.id != kNoVoice) Release(voice);
            if (voice.source) alDeleteSources(1, &voice.source);
        }
    }
}

Audio& Audio::Of(World& world) {
    Audio& audio = world.Get<Audio>();
    // A null `world_` marks the first use, so `Step` is hooked into the phase once, however often
    // this is called.
    if (!audio.world_) {
        audio.world_ = &world;
        world.AddToPhase(StepPhase::EndOfFrame, Delegate<void()>::Bind<&Audio::Step>(audio));
    }
    return audio;
}

bool Audio::Open(AudioOutput output) {
    // Voices and sources belong to the old device's context, so they are cleared while it still
    // exists. Clips, caps, volumes and pause flags are kept across a reopening.
    for (auto& voice : voices_) {
        if (voice.id != kNoVoice) Release(voice);
    }
    if (device_) {
        device_->Bind();
        for (auto& voice : voices_) {
            if (voice.source) alDeleteSources(1, &voice.source);
            voice.source = 0;
        }
    }
    device_.reset();
    // Set before the attempt, so a failed or silent opening also counts as done and `EnsureOpen`
    // does not try again at every sound.
    opened_ = true;
    std::string error;
    switch (output) {
        case AudioOutput::None:
            log::Info("audio: silent, as asked");
            return false;
        case AudioOutput::Default:
            device_ = Device::OpenDefault();
            if (!device_) {
                log::Info("audio: no sound device; the game runs silent");
                return false;
            }
            break;
        case AudioOutput::Loopback:
            device_ = Device::OpenLoopback(error);
            if (!device_) {
                log::Warning("audio: {}; running silent", error);
                return false;
            }
            break;
    }
    device_->Bind();
    // Gain is 10 / distance beyond the reference distance of 10, with the mixer's default rolloff
    // of 1: full at 10, 0.5 at 20, 0.02 at 500. From there on it falls no further.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    for (auto& voice : voices_) {
        alGenSources(1, &voice.source);
        alSourcef(voice.source, AL_MAX_GAIN, kMaxGain);
        alSourcef(voice.source, AL_REFERENCE_DISTANCE, kReferenceDistance);
        alSourcef(voice.source, AL_MAX_DISTANCE, kMaxDistance);
        // Positions are taken as relative to the listener. `Apply` does that conversion itself, so
        // the mixer's own listener is never moved.
        alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    // The mixer keeps the first error until it is read, so this one check covers every call above.
    // The source numbers are zeroed because they die with the context.
    if (alGetError() != AL_NO_ERROR) {
        log::Warning("audio: the mixer refused its voices; running silent");
        for (auto& voice : voices_) voice.source = 0;
        device_.reset();
        return false;
    }
    return true;
}

void Audio::EnsureOpen() {
    if (!opened_) Open(AudioOutput::Default);
}

bool Audio::Silent() {
    EnsureOpen();
    return !device_;
}

std::vector<float> Audio::RenderLoopback(int frames) {
    if (!device_ || !device_->loopback || frames <= 0) return {};
    static auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    std::vector<float> out(size_t(frames) * 2);
    // In pieces shorter than a stream's buffer, the streams fed between them, as each step would.
    const int piece = int(kStreamBufferSeconds * kLoopbackSampleRate) / 2;
    for (int at = 0; at < frames; at += piece) {
        FeedStreams();
        device_->Bind();
        render(device_->device, out.data() + size_t(at) * 2, std::min(piece, frames - at));
    }
    return out;
}

// Replaces whatever the name stood for, including a null that `FindClip` remembered after a failed
// load.
void Audio::AddClip(const AudioClip& clip) { clips_[clip.Name()] = &clip; }

const AudioClip* Audio::FindClip(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto it = clips_.find(std::string(name)); it != clips_.end()) return it->second;
    // "Effect_Combat_Hit" is looked up as "Audio/Effect_Combat_Hit", while a name such as
    // "Ui/Click" is used as it stands. The result is remembered under the name asked for, not
    // under the path.
    const std::string path = name.find('/') != std::string_view::npos
                                 ? std::string(name)
                                 : std::string(kSoundFolder) + std::string(name);
    // Remembered even when missing, so that a missing sound is reported once, not every time.
    const AudioClip* clip = Resources::Current().Load<AudioClip>(path);
    clips_.emplace(std::string(name), clip);
    return clip;
}

// Zero means no cap, since `OneShot` checks only caps above 0. Setting 0, or a negative count,
// therefore lifts the clip's own cap rather than muting the clip.
void Audio::SetCap(std::string_view name, int count) { caps_[std::string(name)] = std::max(0, count); }

int Audio::CapOf(const AudioClip& clip) const {
    if (auto it = caps_.find(clip.Name()); it != caps_.end()) return it->second;
    return clip.MaxVoices();
}

// The remainder gives the slot, and the full id must still match it. Id 101 points to slot 5 (101
// = 3 * 32 + 5); once that slot is taken again its id differs, and the old handle finds nothing.
Audio::Voice* Audio::Find(VoiceId id) {
    if (id == kNoVoice) return nullptr;
    Voice& voice = voices_[size_t(id % kMaxVoices)];
    return voice.id == id ? &voice : nullptr;
}

Audio::VoiceId Audio::StartVoice(VoiceKind kind, const AudioClip& clip, float volume, bool loop,
                                 AudioSource* owner) {
    EnsureOpen();
    Voice* slot = nullptr;
    for (auto& voice : voices_) {
        if (voice.id == kNoVoice) {
            slot = &voice;
            break;
        }
    }
    if (!slot) {
        // Every voice is busy: the oldest one-shot gives way.
        for (auto& voice : voices_) {
            // Only one-shots can be displaced, so music and sources' own voices are never cut off
            // by a new sound. The lowest `started` is the oldest.
            if (voice.kind == VoiceKind::OneShot && (!slot || voice.started < slot->started)) slot = &voice;
        }
        if (!slot) {
            log::Warning("audio: every voice is busy; \"{}\" is not played", clip.Name());
            return kNoVoice;
        }
        Release(*slot);
    }
    const double now = world_ ? world_->Time().unscaledTime : 0.0;
    int together = 0;
    // Loops and music neither count nor are made quieter. Three copies started in the same step
    // get factors 1, 0.35 and 0.1225.
    if (!loop && kind != VoiceKind::Music) {
        for (const auto& voice : voices_) {
            if (&voice != slot && voice.id != kNoVoice && voice.clip == &clip && !voice.loop &&
                now - voice.startTime < kStackSeconds)
                ++together;
        }
    }
    const size_t index = size_t(slot - voices_.data());
    // The slot is about to be reset to defaults, which would lose the mixer source made for it in
    // `Open`.
    const ALuint source = slot->source;
    *slot = Voice{};
    slot->startTime = now;
    slot->stack = std::pow(kStackGain, float(together));
    slot->source = source;
    // The counter rises before use, so ids start at 32 and can never equal `kNoVoice`. Multiplying
    // by the pool size leaves the remainder free to hold the slot's index.
    slot->id = VoiceId(++voiceCounter_) * kMaxVoices + VoiceId(index);
    slot->started = voiceCounter_;
    slot->kind = kind;
    slot->clip = &clip;
    slot->volume = volume;
    slot->loop = loop;
    if (owner) {
        slot->owner = Ref<AudioSource>(owner);
        slot->owned = true;
    }
    // A sound started during a pause takes its slot but stays held, and begins when the pause is
    // lifted. Music also heeds its own pause.
    slot->pausedByAll = allPaused_;
    if (kind == VoiceKind::Music) slot->pausedByAll = allPaused_ || musicPaused_;
    if (device_ && clip.Streamed()) {
        device_->Bind();
        // A source that holds an ordinary buffer refuses a queue, so it is emptied first. Looping
        // stays off even for a looping clip: the mixer would repeat only what is queued, so the
        // reader wraps around instead.
        alSourcei(source, AL_BUFFER, 0);
        alSourcei(source, AL_LOOPING, AL_FALSE);
        slot->stream = std::make_unique<AudioStream>(clip);
        alGenBuffers(kStreamBuffers, slot->queue.data());
        // A short clip may end before all the buffers are filled. The unused ones stay out of the
        // queue but remain in the array, so `Release` still deletes them.
        for (ALuint buffer : slot->queue) Queue(*slot, buffer);
    } else if (device_) {
        device_->Bind();
        alSourcei(source, AL_BUFFER, ALint(device_->BufferOf(clip)));
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    Apply(*slot);
    if (device_ && !slot->Held()) alSourcePlay(source);
    return slot->id;
}

void Audio::Release(Voice& voice) {
    if (device_ && voice.source) {
        device_->Bind();
        alSourceStop(voice.source);
        // Detaching empties the source's queue as well. This has to follow the stop and come
        // before the deletion, because the mixer will not delete a buffer that is in use.
        alSourcei(voice.source, AL_BUFFER, 0);
        if (voice.stream) alDeleteBuffers(kStreamBuffers, voice.queue.data());
    }
    voice.stream.reset();
    voice.queue = {};
    // If the current track is ended by any path, `Music` must report none. A track already fading
    // out no longer matches and leaves the newer one alone.
    if (voice.id == music_) music_ = kNoVoice;
    voice.id = kNoVoice;
    voice.clip = nullptr;
    voice.owner = nullptr;
}

void Audio::StopVoice(VoiceId id) {
    if (Voice* voice = Find(id)) Release(*voice);
}

void Audio::SetVoicePaused(VoiceId id, bool paused) {
    Voice* voice = Find(id);
    if (!voice || voice->ownerPaused == paused) return;
    const bool wasHeld = voice->Held();
    voice->ownerPaused = paused;
    // The mixer is told only when the combined state changes. If an owner resumes its sound during
    // `PauseAll`, the flag is cleared here but the sound waits for `ResumeAll`.
    if (!device_ || wasHeld == voice->Held()) return;
    device_->Bind();
    if (voice->Held()) {
        alSourcePause(voice->source);
    } else {
        alSourcePlay(voice->source);
    }
}

// More than a query: it refills a stream and releases a voice that has ended, so the voice must
// not be used after a false result. Paused voices, and held ones not yet begun, are not in the
// stopped state and count as playing.
bool Audio::VoicePlaying(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return false;
    if (!device_) return true;  // silent voices end in Step
    // Must come before the state is read. A stream whose queue drained during a long frame looks
    // stopped, and would be released halfway through its clip.
    if (voice->stream) Feed(*voice);
    ALint state = AL_STOPPED;
    device_->Bind();
    alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) {
        Release(*voice);
        return false;
    }
    return true;
}

float Audio::VoiceTime(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return 0;
    if (!device_) return float(voice->silentTime);
    ALfloat seconds = 0;
    device_->Bind();
    if (voice->stream) {
        // The offset counts from the first buffer still queued.
        ALint frame = 0;
        alGetSourcei(voice->source, AL_SAMPLE_OFFSET, &frame);
        // The remainder brings a looped position back into the clip. With 100000 frames at 44100
        // Hz, 88200 played plus an offset of 22050 gives 10250, about 0.23 seconds. The minimum of
        // 1 avoids dividing by zero for an empty clip.
        const int64_t frames = std::max<int64_t>(voice->clip->Frames(), 1);
        return float(double((voice->playedFrames + frame) % frames) / voice->clip->SampleRate());
    }
    alGetSourcef(voice->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

bool Audio::Queue(Voice& voice, ALuint buffer) {
    const AudioClip& clip = *voice.clip;
    // Half a second of stereo at 44100 Hz is 22050 * 2 = 44100 samples. The last read may give
    // fewer frames, so the upload below is sized by what was read.
    std::vector<int16_t> samples(size_t(kStreamBufferSeconds * clip.SampleRate()) * size_t(clip.Channels()));
    const int64_t frames = voice.stream->Read(samples, voice.loop);
    if (frames <= 0) return false;
    alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 ALsizei(frames * clip.Channels() * ALsizei(sizeof(int16_t))), clip.SampleRate());
    alSourceQueueBuffers(voice.source, 1, &buffer);
    return true;
}

// Needs an open device, which holds for any voice with a stream, since `StartVoice` makes streams
// only then and `Release` drops them.
void Audio::Feed(Voice& voice) {
    device_->Bind();
    ALint processed = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice.source, 1, &buffer);
        ALint bytes = 0;
        alGetBufferi(buffer, AL_SIZE, &bytes);
        // Counted before the buffer is refilled, which would change its size. For 16-bit stereo,
        // 88200 bytes / (2 * 2) = 22050 frames.
        voice.playedFrames += bytes / (voice.clip->Channels() * ALint(sizeof(int16_t)));
        Queue(voice, buffer);
    }
    // A queue that ran dry (the game held up for longer than it lasts) plays on where it was.
    ALint state = AL_STOPPED, queued = 0;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
    // An empty queue here means the reader has nothing left, so the source stays stopped and
    // `VoicePlaying` can end the voice.
    if (state == AL_STOPPED && queued > 0 && !voice.Held()) alSourcePlay(voice.source);
}

void Audio::FeedStreams() {
    for (auto& voice : voices_)
        if (voice.id != kNoVoice && voice.stream) Feed(voice);
}

void Audio::StopOwnedBy(const AudioSource& owner) {
    for (auto& voice : voices_) {
        if (voice.id != kNoVoice && voice.owner.TryGet() == &owner) Release(voice);
    }
}

void Audio::SetOwnedPaused(const AudioSource& owner, bool paused) {
    for (auto& voice : voices_) {
        if (voice.id != kNoVoice && voice.owner.TryGet() == &owner) SetVoicePaused(voice.id, paused);
    }
}

// Places and levels one voice from its owner (if any), the listener and the volumes.
void Audio::Apply(Voice& voice) {
    float volume = voice.volume;
    float pitch = voice.pitch;
    float blend = voice.spatialBlend;
    Vec3 position = voice.position;
    if (AudioSource* owner = voice.owner.TryGet()) {
        // A source's own voice follows its volume directly, while a one-shot played through a
        // source keeps its own level as a factor: 0.5 on a source at 0.8 gives 0.4.
        if (voice.kind == VoiceKind::Source) {
            volume = owner->Volume();
        } else {
            volume = voice.volume * owner->Volume();
        }
        pitch = owner->Pitch();
        blend = owner->SpatialBlend();
        position = owner->Transform().Position();
    }
    const float category = voice.kind == VoiceKind::Music ? musicVolume_ : soundVolume_;
    // Only the sound's own volume is clamped here. A volume of 2 becomes 1.5, and with sound
    // volume 0.5 and master 0.8 the gain is 0.6 before fade and stacking.
    const float gain =
        std::clamp(volume, 0.0f, kMaxVolume) * category * masterVolume_ * voice.fade * voice.stack;
    // Stored before the return for silent running, because `Step` uses this pitch to work out when
    // a voice without a device ends.
    voice.pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    if (!device_) return;

    Vec3 relative;
    if (blend > 0) {
        relative = position;
        // Searched from the back, so the listener enabled last wins and handles to ended ones are
        // passed over. If none is found, `relative` stays the world position, as if heard from the
        // origin.
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (AudioListener* listener = it->TryGet()) {
                const engine::Transform& at = listener->Transform();
                relative = at.InverseTransformDirection(position - at.Position());
                break;
            }
        }
        // Blending shortens the offset rather than mixing two sounds. At 0.25, a sound 40 units
        // away is placed at 10, still within full volume.
        relative = relative * std::clamp(blend, 0.0f, 1.0f);
    }
    ALfloat place[3];
    ToMixer(relative, place);
    device_->Bind();
    alSourcef(voice.source, AL_GAIN, gain);
    alSourcef(voice.source, AL_PITCH, voice.pitch);
    alSourcefv(voice.source, AL_POSITION, place);
}

void Audio::ApplyAll() {
    for (auto& voice : voices_) {
        if (voice.id != kNoVoice) Apply(voice);
    }
}

void Audio::Step() {
    const float seconds = world_ ? world_->Time().unscaledDeltaTime : 0.0f;
    for (auto& voice : voices_) {
        if (voice.id == kNoVoice) continue;
        if (voice.owned && !voice.owner) {
            Release(voice);
            continue;
        }
        if (!voice.Held() && voice.fadeRate > 0) {
            const float step = voice.fadeRate * seconds;
            // Clamping to the target makes the equality test below exact. With a rate of 0.5, a
            // step of 0.1 seconds moves the level by 0.05, and the last step lands on the target
            // instead of passing it.
            voice.fade = voice.fade < voice.fadeTarget ? std::min(voice.fadeTarget, voice.fade + step)
                                                       : std::max(voice.fadeTarget, voice.fade - step);
            if (voice.fade == voice.fadeTarget) {
                voice.fadeRate = 0;
                // A fade to nothing ends the voice, which is how replaced and stopped tracks free
                // their slots.
                if (voice.fadeTarget <= 0) {
                    Release(voice);
                    continue;
                }
            }
        }
        if (!device_) {
            // Pitch scales the time played, so a 3 second clip at pitch 2 ends after 1.5 real
            // seconds, as it would when heard.
            if (!voice.Held()) voice.silentTime += double(seconds) * voice.pitch;
            const double length = voice.clip->Length();
            // A looping clip of zero length skips the remainder, which would have no value, and
            // ends at once in the next branch.
            if (voice.loop && length > 0) {
                voice.silentTime = std::fmod(voice.silentTime, length);
            } else if (voice.silentTime >= length) {
                Release(voice);
                continue;
            }
        } else if (!VoicePlaying(voice.id)) {
            // The voice was already released by `VoicePlaying`, so it must not reach `Apply`.
            continue;
        }
        Apply(voice);
    }
    sources_.erase(
        std::remove_if(sources_.begin(), sources_.end(), [](const Ref<AudioSource>& s) { return !s; }),
        sources_.end());
}

bool Audio::OneShot(const AudioClip& clip, float volume, bool spatial, Vec3 position) {
    const int cap = CapOf(clip);
    if (cap > 0 && OneShotsPlaying(clip.Name()) >= cap) return false;
    // Placed before it starts, so that its first samples come from the right side.
    const VoiceId id =
        StartVoice(VoiceKind::OneShot, clip, std::clamp(volume, 0.0f, kMaxVolume), false, nullptr);
    Voice* voice = Find(id);
    if (!voice) return false;
    voice->spatialBlend = spatial ? 1.0f : 0.0f;
    voice->position = position;
    Apply(*voice);
    return true;
}

bool Audio::PlayOneShot(std::string_view name, float volume) {
    const AudioClip* clip = FindClip(name);
    return clip && OneShot(*clip, volume, false, {});
}

bool Audio::PlayOneShotAt(std::string_view name, Vec3 position, float volume) {
    const AudioClip* clip = FindClip(name);
    return clip && OneShot(*clip, volume, true, position);
}

bool Audio::PlayOneShot(const AudioClip& clip, float volume) { return OneShot(clip, volume, false, {}); }

bool Audio::PlayOneShotAt(const AudioClip& clip, Vec3 position, float volume) {
    return OneShot(clip, volume, true, position);
}

int Audio::OneShotsPlaying(std::string_view name) {
    int count = 0;
    for (auto& voice : voices_) {
        // Free slots have a null clip, so the id is tested before the name is read. Matching is by
        // name: different clips sharing a name share a count.
        if (voice.id == kNoVoice || voice.kind == VoiceKind::Music || voice.clip->Name() != name) continue;
        if (voice.kind == VoiceKind::Source) continue;
        // Asking the mixer now frees copies that ended since the last step, so they do not use up
        // the cap.
        if (VoicePlaying(voice.id)) ++count;
    }
    return count;
}

void Audio::PauseAll() {
    if (allPaused_) return;
    allPaused_ = true;
    for (auto& voice : voices_) {
        if (voice.id == kNoVoice || voice.pausedByAll) continue;
        voice.pausedByAll = true;
        if (device_) {
            device_->Bind();
            alSourcePause(voice.source);
        }
    }
}

void Audio::ResumeAll() {
    if (!allPaused_) return;
    allPaused_ = false;
    for (auto& voice : voices_) {
        if (voice.id == kNoVoice || !voice.pausedByAll) continue;
        // Its flag stays set, so that `SetMusicPaused(false)` later sees a change and starts it
        // again.
        if (voice.kind == VoiceKind::Music && musicPaused_) continue;  // held by its own pause
        voice.pausedByAll = false;
        if (device_ && !voice.Held()) {
            device_->Bind();
            alSourcePlay(voice.source);
        }
    }
}

void Audio::PlayMusic(std::string_view name, float fadeSeconds) {
    const AudioClip* clip = FindClip(name);
    if (!clip) return;
    Voice* current = Find(music_);
    // Asking again for the current track changes nothing, not even a fade-in under way. An unknown
    // name has returned above, leaving the old track playing.
    if (current && current->clip == clip && current->fadeTarget > 0) return;
    const float rate = fadeSeconds > 0 ? 1.0f / fadeSeconds : 0.0f;
    if (current) {
        if (rate > 0) {
            // The fade starts from the present level. A track at 0.4 faded over 2 seconds falls by
            // 0.5 a second and is gone in 0.8.
            current->fadeTarget = 0;
            current->fadeRate = rate;
        } else {
            Release(*current);
        }
    }
    // Voices fading out stay music, but are no longer "the" track.
    music_ = kNoVoice;
    music_ = StartVoice(VoiceKind::Music, *clip, 1, true, nullptr);
    // The start can fail when no slot can be freed; the handle is then `kNoVoice` and `Find` gives
    // null.
    if (Voice* voice = Find(music_); voice && rate > 0) {
        voice->fade = 0;
        voice->fadeTarget = 1;
        voice->fadeRate = rate;
        Apply(*voice);
    }
}

void Audio::StopMusic(float fadeSeconds) {
    for (auto& voice : voices_) {
        if (voice.id == kNoVoice || voice.kind != VoiceKind::Music) continue;
        if (fadeSeconds > 0) {
            voice.fadeTarget = 0;
            // Takes the faster of the two rates, so a track already fading out quickly is not
            // slowed by a longer stop.
            voice.fadeRate = std::max(voice.fadeRate, 1.0f / fadeSeconds);
        } else {
            Release(voice);
        }
    }
    music_ = kNoVoice;
}

void Audio::SetMusicPaused(bool paused) {
    if (musicPaused_ == paused) return;
    musicPaused_ = paused;
    for (auto& voice : voices_) {
        if (voice.id == kNoVoice || voice.kind != VoiceKind::Music) continue;
        // Music stays held while either pause stands. Lifting the music pause during `PauseAll`
        // starts nothing; `ResumeAll` does so later.
        const bool held = paused || allPaused_;
        if (voice.pausedByAll == held) continue;
        voice.pausedByAll = held;
        if (!device_) continue;
        device_->Bind();
        if (held) {
            alSourcePause(voice.source);
        } else {
            alSourcePlay(voice.source);
        }
    }
}

const AudioClip* Audio::Music() const {
    if (music_ == kNoVoice) return nullptr;
    const Voice& voice = voices_[size_t(music_ % kMaxVoices)];
    return voice.id == music_ ? voice.clip : nullptr;
}

void Audio::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyAll();
}

void Audio::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyAll();
}

void Audio::SetSoundVolume(float volume) {
    soundVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyAll();
}

std::vector<AudioSource*> Audio::Sources() const {
    std::vector<AudioSource*> out;
    for (const auto& source : sources_) {
        if (AudioSource* s = source.TryGet()) out.push_back(s);
    }
    return out;
}

int Audio::VoicesInUse() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& voice) { return voice.id != kNoVoice; }));
}

void Audio::AddSource(AudioSource& source) { sources_.emplace_back(&source); }

void Audio::AddListener(AudioListener& listener) {
    // Removing first avoids a second entry and moves a listener enabled again to the back, where
    // `Apply` looks first.
    RemoveListener(listener);
    listeners_.emplace_back(&listener);
    ApplyAll();
}

void Audio::RemoveListener(AudioListener& listener) {
    // Also drops handles to listeners that have ended, so the list does not grow with them.
    std::erase_if(listeners_, [&](const Ref<AudioListener>& l) { return !l || l.TryGet() == &listener; });
}

}  // namespace engine
