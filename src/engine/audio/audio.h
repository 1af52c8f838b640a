#pragma once
/// The world's sound: the output device, voices, one-shots, music and volumes.
///
///     auto& audio = engine::Audio::Current();
///     audio.PlayOneShot("Effect_Combat_Hit");                 // 2D
///     audio.PlayOneShotAt("201_Death", fighter.Position());   // 3D, heard from the listener
///     audio.PlayMusic("200_Music_Combat", 1.0f);              // crossfades over a second
///
/// - The output opens at first use: the default device, or none, in which case the game runs
///   silent (one info line) and everything else works as before: sounds still start, count
///   against their caps and end after their length.
/// - Sounds are known by their own name: a clip handed to `AddClip`, else the resource
///   "Audio/<name>". A name holding '/' is a resource path. An empty name is silent.
/// - A one-shot may be capped per clip (the recipe's `cap`, or `SetCap`): past the cap a new one
///   is refused. When every voice is busy the oldest one-shot gives way.
/// - Copies of one clip (not looping) that start within 50 ms of each other do not add up
///   sample for sample: each is quieter by a factor of 0.35 for every copy started in that
///   window before it, so ten hits landing at once sound like one hit, a little louder.
/// - 3D sounds are placed relative to the enabled `AudioListener` (the last enabled one), or
///   to the world's origin when there is none. Gains fall off with distance from
///   `kReferenceDistance` on; a source's spatial blend draws it from the listener (0, plain
///   2D) to its true place (1).
/// - Volumes: a sound's own (up to `kMaxVolume`), times the sound or music volume, times master.
/// - Music loops; a new track crossfades with the old. A streamed clip (a tune) is read from its
///   file as it plays, a few seconds ahead, refilled each step. `PauseAll` pauses every voice, music
///   included; `ResumeAll` resumes what it paused.
/// - Voices are updated once a step, in the end-of-frame phase, in real time: fades go on at
///   time scale 0.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/world.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

enum class AudioOutput {
    /// The system's default device; silent when there is none.
    Default,
    /// No device: rendered on demand by `RenderLoopback`, for checks.
    Loopback,
    /// Silent.
    None,
};

class Audio final : public Service {
public:
    static constexpr float kMaxVolume = 1.5f;
    /// Distance (world units) within which a 3D sound is heard at full volume.
    static constexpr float kReferenceDistance = 10.0f;
    static constexpr int kMaxVoices = 32;
    static constexpr int kLoopbackSampleRate = 44100;

    Audio();
    ~Audio() override;

    /// The audio of a world, hooked into its end-of-frame phase on first use.
    static Audio& Of(World& world);
    static Audio& Current() { return Of(World::Current()); }

    /// Opens the output; done with `Default` at first use when not called before. Reopening
    /// stops every voice. Returns false, running silent, when the output cannot be opened.
    bool Open(AudioOutput output = AudioOutput::Default);
    /// True when nothing is heard: no device.
    bool Silent();
    /// Loopback output only: mixes the next `frames` frames, interleaved left and right, in
    /// [-1, 1]. Empty for other outputs.
    std::vector<float> RenderLoopback(int frames);

    /// Makes a clip known by its name. It must outlive its use here.
    void AddClip(const AudioClip& clip);
    /// The clip of a name, or null (logged once per name) when there is none.
    const AudioClip* FindClip(std::string_view name);
    /// How many one-shots of the named clip may sound at once; overrides the clip's own cap.
    void SetCap(std::string_view name, int count);

    /// A 2D one-shot. False when the name is empty or unknown, or the clip is at its cap.
    bool PlayOneShot(std::string_view name, float volume = 1);
    /// A 3D one-shot at a world position.
    bool PlayOneShotAt(std::string_view name, Vec3 position, float volume = 1);
    bool PlayOneShot(const AudioClip& clip, float volume = 1);
    bool PlayOneShotAt(const AudioClip& clip, Vec3 position, float volume = 1);
    /// One-shots of the named clip sounding now (paused ones included).
    int OneShotsPlaying(std::string_view name);

    void PauseAll();
    void ResumeAll();
    bool AllPaused() const { return allPaused_; }

    /// Starts a looping track, fading it in over `fadeSeconds` while the current one fades out.
    /// The track already playing goes on undisturbed.
    void PlayMusic(std::string_view name, float fadeSeconds = 0);
    void StopMusic(float fadeSeconds = 0);
    void SetMusicPaused(bool paused);
    bool MusicPaused() const { return musicPaused_; }
    /// The current track (the one fading in), or null.
    const AudioClip* Music() const;

    /// 0..1 each.
    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);
    float MusicVolume() const { return musicVolume_; }
    void SetMusicVolume(float volume);
    float SoundVolume() const { return soundVolume_; }
    void SetSoundVolume(float volume);

    /// Every audio source that has woken and not ended.
    std::vector<AudioSource*> Sources() const;
    /// Voices taken now (sources', one-shots and music), of `kMaxVoices`.
    int VoicesInUse() const;
    /// Sources and listeners that the service keeps a handle to, ended ones not yet dropped
    /// included.
    int HandleCount() const { return static_cast<int>(sources_.size() + listeners_.size()); }

    /// One update: places and levels every voice, advances fades, frees finished one-shots.
    void Step();

private:
    friend class AudioSource;
    friend class AudioListener;
    struct Device;
    struct Voice;

    enum class VoiceKind { Source, OneShot, Music };
    /// A handle to a voice: slot and generation, so that a stale handle finds nothing.
    using VoiceId = int64_t;
    static constexpr VoiceId kNoVoice = -1;

    void EnsureOpen();
    VoiceId StartVoice(VoiceKind kind, const AudioClip& clip, float volume, bool loop, AudioSource* owner);
    /// A streamed voice: fills a buffer with its next frames and queues it; false at its end.
    bool Queue(Voice& voice, unsigned buffer);
    /// Refills the buffers that a streamed voice has played.
    void Feed(Voice& voice);
    void FeedStreams();
    Voice* Find(VoiceId id);
    void StopVoice(VoiceId id);
    void SetVoicePaused(VoiceId id, bool paused);
    bool VoicePlaying(VoiceId id);
    float VoiceTime(VoiceId id);
    void StopOwnedBy(const AudioSource& owner);
    void SetOwnedPaused(const AudioSource& owner, bool paused);
    void Release(Voice& voice);
    void Apply(Voice& voice);
    void ApplyAll();
    int CapOf(const AudioClip& clip) const;
    bool OneShot(const AudioClip& clip, float volume, bool spatial, Vec3 position);
    void AddSource(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

    World* world_ = nullptr;
    std::unique_ptr<Device> device_;
    bool opened_ = false;
    std::vector<Voice> voices_;
    int64_t voiceCounter_ = 0;
    std::unordered_map<std::string, const AudioClip*> clips_;
    std::unordered_map<std::string, int> caps_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    VoiceId music_ = kNoVoice;
    bool allPaused_ = false;
    bool musicPaused_ = false;
    float masterVolume_ = 1;
    float musicVolume_ = 1;
    float soundVolume_ = 1;
};

}  // namespace engine
