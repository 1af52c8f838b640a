#pragma once
/// The game's one audio manager: every clip by name, one piece of music at a time, interface
/// sounds as one-shots on a shared source, and positional effect sounds on pooled sources with
/// a cap on how many copies of one clip sound at once.
///
///     MgrMusic::Instance()->BGMPlay(MgrMusic::Bgm_Main, 1);
///     MgrMusic::Instance()->SoundPlayShot(MgrMusic::Sound_Click, 1);
///     MgrMusic::Instance()->PlaySound(pos, "Effect_Combat_Hit", 1, SoundType::Sound2D, 10);
///
/// - The manager knows only the clips handed to `AddClip`: the object pool's preload hands it
///   every clip of the generated preload list (`sound_preload.h`). Any other name is silent.
/// - The switches are the save store's: music plays while `SystemBGM` is "1", sounds while
///   `SystemSoundFx` is "1". With a switch off the play operations do nothing.
/// - The first manager created registers as `Instance` and survives scene loads; a later one
///   destroys its own object.
/// - A positional sound counts against its clip's cap from its start until its source is handed
///   back after the clip's length, or until the source is destroyed (a scene change), whichever
///   comes first.
/// Main thread only.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "foundation/core/prefs.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

enum class SoundType : int32_t {
    Sound2D = 1,
    Sound3D = 2,
};

/// The music switch, "1" on.
inline constexpr TextPref SystemBGM{"GameData_SystemMusicBg", "1"};
/// The sound-effect switch, "1" on.
inline constexpr TextPref SystemSoundFx{"GameData_SystemMusic", "1"};

class MgrMusic final : public engine::Component {
public:
    static constexpr std::string_view Bgm_Main = "100_Music_Main";
    static constexpr std::string_view Bgm_Combat = "200_Music_Combat";
    static constexpr std::string_view Sound_Click = "101_Click";
    static constexpr std::string_view Sound_Death = "201_Death";
    static constexpr std::string_view BattleOpTypeKey = "BattleOpTypeKey";
    static constexpr std::string_view IsPlayBGMKey = "IsPlayBGMKey";
    static constexpr std::string_view IsPlayClipKey = "IsPlayClipKey";

    /// The registered manager, or null.
    static MgrMusic* Instance();

    static bool isPlayBGM();
    static bool isPlayClip();

    /// Registers a clip under its own name unless the name is taken; the lobby music starts as
    /// soon as its clip is registered. A clip of a taken name changes nothing: each fight's pool
    /// hands every sound over again, and the fight's own music plays on. The clip must outlive
    /// the manager (resources do).
    void AddClip(const engine::AudioClip& clip);
    /// The clip registered under the name, or null.
    const engine::AudioClip* GetAudioClip(std::string_view soundName) const;

    void SoundPlayShot(std::string_view name, float volume);
    /// Plays the clip once over whatever the shared one-shot source plays; a source that
    /// `SoundAllPause` holds lets go first, so the clip is heard. `delayTime` is not used.
    void PlayClipByShot(const engine::AudioClip* audioClip, float volume, float delayTime = 0);
    /// A positional sound at `pos`, unless `audioMax` copies of the clip already sound.
    void PlaySound(engine::Vec3 pos, std::string_view soundName, float volume, SoundType soundType,
                   int audioMax);
    /// Takes a positional source back into the idle queue and lowers its clip's count.
    void RecycleSound(engine::AudioSource* audio);
    /// Pauses every active source that does not loop; the music plays on.
    void SoundAllPause();

    /// Stops the music and plays the named clip looping, when music is on. An unknown name
    /// leaves silence.
    void BGMPlay(std::string_view clipName, float volume);
    void BGMStop();
    void BGMPause();
    void BGMReplay();
    void PlayBGMAudioClip(const engine::AudioClip* audioClip, float volume, bool isloop,
                          std::string_view name);
    void PlayLoopBGMAudioClip(const engine::AudioClip* audioClip, float volume, std::string_view name);
    void PlayOnceBGMAudioClip(const engine::AudioClip* audioClip, float volume, std::string_view name);

    void StopVoiceForADS();
    void ReplayForADS();

    /// Positional sounds of a clip sounding now.
    int ActiveCount(std::string_view clipName) const;
    /// Idle positional sources.
    int IdleSources() const { return static_cast<int>(_pools.size()); }

    /// The music now playing, or null.
    engine::Ref<engine::AudioSource> BGMAudioSource;
    /// The shared source of one-shots, made on first use.
    engine::Ref<engine::AudioSource> ShotAudioSource2D;
    /// The fight control mode of the in-fight settings; the manager does not use it.
    bool BattleOpType = false;

protected:
    void Awake() override;

private:
    friend class SoundDuration;
    void Uncount(const std::string& clipName);

    std::unordered_map<std::string, const engine::AudioClip*> _audioClipDic;
    std::unordered_map<std::string, int> _audioActiveCount;
    std::deque<engine::Ref<engine::AudioSource>> _pools;
};

/// On each positional source: hands it back to the manager once its clip has run.
class SoundDuration final : public engine::Component {
public:
    /// Cancels a pending hand-back, stores `delay` (seconds) and, when it is above 0, hands the
    /// source back after that much game time (it stands still while the game is paused).
    void DestroyDelay(float delay);

    float _destroyTime = 0;

protected:
    void OnDestroy() override;

private:
    friend class MgrMusic;
    engine::Routine HandBack();

    engine::Ref<engine::RoutineState> _wait;
    // The clip whose count this source holds while it plays; empty when it holds none.
    std::string _countedClip;
};

/// An interface node that plays a clip when it is shown (`EnableClip`) and when it is clicked
/// (`ClickClip`), by clip name; an empty name plays nothing.
class PlaySound final : public engine::Component, public engine::PointerClickHandler {
public:
    std::string EnableClip;
    std::string ClickClip;

    void OnPointerClick(engine::PointerEventData& data) override;

    void Fields(engine::FieldVisitor& v) override { v("EnableClip", EnableClip)("ClickClip", ClickClip); }

protected:
    void OnEnable() override;
};

/// The interface's click, `Sound_Click` once at full volume; nothing without the music manager.
void PlayClickSound();

}  // namespace game
