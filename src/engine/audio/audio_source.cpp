/*
 * Drives voices of the audio service on behalf of an object. A source keeps its settings and the
 * id of one main voice; `Play` replaces that voice, while one-shots start beside it and are
 * reached later only as voices owned by the source. `Pause` and `Stop` therefore act through
 * ownership, not through the id.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component_registry.h"

namespace engine {

engine::Audio& AudioSource::Service() {
    if (!audio_) audio_ = Ref<engine::Audio>(&Audio::Current());
    return *audio_;
}

void AudioSource::SetClip(std::string_view name) {
    clipName_ = std::string(name);
    // Dropped so that `Clip` looks up the new name; a voice already playing is not touched.
    clip_ = nullptr;
}

void AudioSource::SetClip(const AudioClip* clip) {
    clip_ = clip;
    clipName_ = clip ? clip->Name() : std::string();
}

const AudioClip* AudioSource::Clip() {
    if (!clip_ && !clipName_.empty()) clip_ = Service().FindClip(clipName_);
    return clip_;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, Audio::kMaxVolume); }

void AudioSource::SetPitch(float pitch) { pitch_ = std::max(pitch, 0.01f); }

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::Play() {
    // Resumes only while the paused voice still exists; otherwise the clip starts anew.
    if (paused_ && Service().Find(voice_)) {
        UnPause();
        return;
    }
    paused_ = false;
    Service().StopVoice(voice_);
    // Cleared before the lookup, so that a clip not found leaves no stale id.
    voice_ = Audio::kNoVoice;
    const AudioClip* clip = Clip();
    if (!clip) return;
    voice_ = Service().StartVoice(Audio::VoiceKind::Source, *clip, volume_, loop_, this);
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    Service().SetOwnedPaused(*this, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Service().SetOwnedPaused(*this, false);
}

void AudioSource::Stop() {
    paused_ = false;
    if (!audio_) return;
    audio_->StopOwnedBy(*this);
    voice_ = Audio::kNoVoice;
}

bool AudioSource::IsPlaying() { return !paused_ && audio_ && audio_->VoicePlaying(voice_); }

float AudioSource::Time() { return audio_ ? audio_->VoiceTime(voice_) : 0.0f; }

bool AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    engine::Audio& audio = Service();
    const int cap = audio.CapOf(clip);
    // Counted by name: with a cap of 2 and two playing, a third is refused.
    if (cap > 0 && audio.OneShotsPlaying(clip.Name()) >= cap) return false;
    const auto id = audio.StartVoice(Audio::VoiceKind::OneShot, clip,
                                     std::clamp(volumeScale, 0.0f, Audio::kMaxVolume), false, this);
    if (id == Audio::kNoVoice) return false;
    // A one-shot started during a pause waits for `UnPause` like the others.
    if (paused_) audio.SetVoicePaused(id, true);
    return true;
}

void AudioSource::Awake() { Service().AddSource(*this); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioListener::OnEnable() { Audio::Current().AddListener(*this); }

void AudioListener::OnDisable() {
    // The world may have no audio service at this point; then there is no list to leave.
    if (auto* audio = World::Current().Find<Audio>()) audio->RemoveListener(*this);
}

void RegisterAudioComponents() {
    RegisterComponent<AudioSource>("AudioSource");
    RegisterComponent<AudioListener>("AudioListener");
}

}  // namespace engine
