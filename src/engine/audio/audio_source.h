#pragma once
/// Sound on an object: `AudioSource` plays a clip from where its object is; `AudioListener`
/// hears the world from where its object is.
///
///     auto& source = object.AddComponent<engine::AudioSource>();
///     source.SetClip("OpenDoor");
///     source.SetSpatialBlend(1);   // placed in the world
///     source.Play();
///     source.PlayOneShot(*hit);    // overlaps what plays
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource final : public Component {
public:
    /// The clip, by name (or resource path); looked up when it is next played.
    const std::string& ClipName() const { return clipName_; }
    void SetClip(std::string_view name);
    void SetClip(const AudioClip* clip);
    /// The clip, looked up now; null (logged) when the name finds none, or no clip was set.
    const AudioClip* Clip();

    /// 0..`Audio::kMaxVolume`.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    /// Playback rate: 2 plays twice as fast and an octave higher. Above 0.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    /// 0: heard as 2D, the same from everywhere; 1: placed at the object, relative to the listener.
    float SpatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);

    /// Starts the clip from its start; a paused source resumes instead.
    void Play();
    /// Holds the clip and this source's one-shots where they are.
    void Pause();
    void UnPause();
    /// Ends the clip and this source's one-shots.
    void Stop();
    /// True while the clip sounds (not while paused).
    bool IsPlaying();
    bool IsPaused() const { return paused_; }
    /// Seconds into the clip.
    float Time();

    /// Plays a clip once over whatever this source plays, at this source's place, pitch and
    /// volume times `volumeScale`. Several overlap; the clip's cap applies.
    bool PlayOneShot(const AudioClip& clip, float volumeScale = 1);

    void Fields(FieldVisitor& v) override {
        v("clip", clipName_)("volume", volume_)("pitch", pitch_)("loop", loop_)("spatialBlend",
                                                                                spatialBlend_);
    }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Audio& Service();

    std::string clipName_;
    const AudioClip* clip_ = nullptr;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    float spatialBlend_ = 0;
    bool paused_ = false;
    int64_t voice_ = -1;
    Ref<engine::Audio> audio_;
};

/// Where sound is heard from: the last enabled listener places every 3D sound.
class AudioListener final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Registers `AudioSource` and `AudioListener` by name, for scenes, templates and clones.
void RegisterAudioComponents();

}  // namespace engine
