/*
 * Plays short sounds, placed sounds and background music from a dictionary of clips filled by
 * `AddClip`. One-shots share a single source, while placed sounds each take a source from a pool,
 * limited by a count per clip name. A placed sound starts a timer on its source's `SoundDuration`,
 * which later hands the source back through `RecycleSound`, and that lowers the count. Music has
 * its own object per track, destroyed when the track is stopped.
 */
#include "foundation/audio/mgr_music.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "foundation/core/singleton.h"
#include "foundation/pool/game_pool.h"

namespace game {
namespace {

constexpr const char* kShotSourceName = "SoundClip Shot";
constexpr const char* kLoopSourceName = "LoopSound";
constexpr const char* kPositionalSourceName = "SoundSource";
constexpr float kFlat = 0;
constexpr float kPlaced = 1;

// The saved advertising switches read 1 unless set.
constexpr Pref<int> kIsPlayBGM{MgrMusic::IsPlayBGMKey, 1};
constexpr Pref<int> kIsPlayClip{MgrMusic::IsPlayClipKey, 1};

}  // namespace

MgrMusic* MgrMusic::Instance() { return ComponentInstance<MgrMusic>::Get(); }

// The saved switches are read at each request, so a change applies to the next sound and does not
// silence one already playing.
bool MgrMusic::isPlayBGM() { return SystemBGM.Get() == "1"; }
bool MgrMusic::isPlayClip() { return SystemSoundFx.Get() == "1"; }

void MgrMusic::Awake() {
    // A second manager destroys its own object and returns before it can be marked to outlive
    // scene loads.
    if (!ComponentInstance<MgrMusic>::RegisterFirst(*this)) {
        engine::Destroy(GameObject());
        return;
    }
    if (!Transform().Parent()) GameObject().DontDestroyOnLoad();
}

void MgrMusic::AddClip(const engine::AudioClip& clip) {
    // The first clip registered under a name wins. The map stores a pointer to the caller's clip,
    // so the clip must live as long as it can be looked up.
    if (!_audioClipDic.try_emplace(clip.Name(), &clip).second) return;
    // The main theme starts as soon as its clip is registered, and the early return above keeps a
    // repeated registration from restarting it.
    if (clip.Name() == Bgm_Main) BGMPlay(Bgm_Main, 1);
}

// An unknown name gives null, which the play methods accept and answer with silence.
const engine::AudioClip* MgrMusic::GetAudioClip(std::string_view soundName) const {
    auto it = _audioClipDic.find(std::string(soundName));
    return it == _audioClipDic.end() ? nullptr : it->second;
}

void MgrMusic::SoundPlayShot(std::string_view name, float volume) {
    PlayClipByShot(GetAudioClip(name), volume, 0);
}

void MgrMusic::PlayClipByShot(const engine::AudioClip* audioClip, float volume, float /*delayTime*/) {
    if (!isPlayClip() || !audioClip) return;
    // The shared source is made on first use, as a child of the manager.
    if (!ShotAudioSource2D) {
        engine::Ref<engine::GameObject> shot = engine::GameObject::Create(kShotSourceName, &Transform());
        ShotAudioSource2D = &shot->AddComponent<engine::AudioSource>();
    }
    // `SoundAllPause` holds the shared source (the hero's fall does, just before its death
    // sound): a one-shot started on a held source would be held too, and every shot after it.
    if (ShotAudioSource2D->IsPaused()) ShotAudioSource2D->UnPause();
    ShotAudioSource2D->SetPitch(1);
    ShotAudioSource2D->SetVolume(volume);
    ShotAudioSource2D->SetClip(audioClip);
    ShotAudioSource2D->PlayOneShot(*audioClip);
}

void MgrMusic::PlaySound(engine::Vec3 pos, std::string_view soundName, float volume, SoundType soundType,
                         int audioMax) {
    if (!isPlayClip() || soundName.empty()) return;
    const std::string name(soundName);
    auto counted = _audioActiveCount.find(name);
    const int count = counted == _audioActiveCount.end() ? 0 : counted->second;
    // With a cap of 2, a third request is dropped while two plays of that clip are still counted.
    if (static_cast<float>(count) >= static_cast<float>(audioMax)) return;
    const engine::AudioClip* clip = GetAudioClip(soundName);
    if (!clip) return;
    // Counted only after the clip is found; a missing clip would otherwise use up a place that no
    // play gives back.
    _audioActiveCount[name] = count + 1;

    engine::AudioSource* source = nullptr;
    // Pooled sources may have been destroyed since they were stored. Each entry is popped whether
    // it is usable or not, so dead ones are cleared on the way to the first live one.
    while (!source && !_pools.empty()) {
        source = _pools.front().TryGet();
        _pools.pop_front();
    }
    if (!source) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(kPositionalSourceName);
        source = &object->AddComponent<engine::AudioSource>();
        object->AddComponent<SoundDuration>();
    }
    SoundDuration& duration = source->GameObject().GetOrAddComponent<SoundDuration>();
    // The counted name travels with the source, so the hand-back lowers the right entry whatever
    // clip the source holds by then.
    duration._countedClip = name;

    source->SetSpatialBlend(soundType == SoundType::Sound2D ? kFlat : kPlaced);
    // Undoes what `RecycleSound` did: the source leaves the pool's parent and becomes active again
    // before it is placed and played.
    source->Transform().SetParent(nullptr);
    source->GameObject().SetActive(true);
    source->Transform().SetPosition(pos);
    source->SetVolume(volume);
    source->SetClip(clip);
    source->Play();
    // The timer is the clip's length, so a clip of 1.5 s keeps its place under the cap for 1.5 s.
    duration.DestroyDelay(clip->Length());
}

void MgrMusic::RecycleSound(engine::AudioSource* audio) {
    if (!audio || !audio->IsAlive()) return;
    GamePool* pool = GamePool::instance();
    // Without a pool object the source is parked with no parent, and is still reused from
    // `_pools`.
    audio->Transform().SetParent(pool ? pool->PoolObjStay.TryGet() : nullptr);
    audio->GameObject().SetActive(false);
    audio->Transform().SetPosition({});
    _pools.emplace_back(audio);
    if (SoundDuration* duration = audio->GetComponent<SoundDuration>()) {
        // Only the play that counted the source lowers the count, once.
        if (!duration->_countedClip.empty()) Uncount(std::exchange(duration->_countedClip, {}));
        return;
    }
    // A source without a `SoundDuration` carries no counted name, so its current clip name stands
    // in for it.
    if (audio->ClipName().empty()) return;
    Uncount(audio->ClipName());
}

void MgrMusic::Uncount(const std::string& clipName) {
    auto it = _audioActiveCount.find(clipName);
    // The entry stays in the map at 0 and is reused by the next play; a name that was never
    // counted is ignored.
    if (it != _audioActiveCount.end()) --it->second;
}

int MgrMusic::ActiveCount(std::string_view clipName) const {
    auto it = _audioActiveCount.find(std::string(clipName));
    return it == _audioActiveCount.end() ? 0 : it->second;
}

void MgrMusic::SoundAllPause() {
    for (engine::AudioSource* source : engine::Audio::Current().Sources()) {
        // Looping sources are skipped, so looped music plays on; music started with
        // `PlayOnceBGMAudioClip` is held like any other sound.
        if (source->IsActiveAndEnabled() && !source->Loop()) source->Pause();
    }
}

void MgrMusic::BGMPlay(std::string_view clipName, float volume) {
    if (!isPlayBGM()) return;
    // The old track ends before the lookup, so an unknown name leaves no music.
    BGMStop();
    if (const engine::AudioClip* clip = GetAudioClip(clipName))
        PlayBGMAudioClip(clip, volume, true, kLoopSourceName);
}

void MgrMusic::BGMStop() {
    // The whole object goes, not just the source, because `PlayBGMAudioClip` makes a new object
    // for each track.
    if (BGMAudioSource) engine::Destroy(BGMAudioSource->GameObject());
    BGMAudioSource = nullptr;
}

void MgrMusic::BGMPause() {
    if (BGMAudioSource) BGMAudioSource->Pause();
}

void MgrMusic::BGMReplay() {
    if (BGMAudioSource) BGMAudioSource->Play();
}

// Makes the new source the current music without stopping the former one or asking the music
// switch; `BGMPlay` does both before it calls this.
void MgrMusic::PlayBGMAudioClip(const engine::AudioClip* audioClip, float volume, bool isloop,
                                std::string_view name) {
    if (!audioClip) return;
    engine::Ref<engine::GameObject> object = engine::GameObject::Create(std::string(name), &Transform());
    auto& source = object->AddComponent<engine::AudioSource>();
    source.SetClip(audioClip);
    source.SetVolume(volume);
    source.SetLoop(isloop);
    source.SetPitch(1);
    source.Play();
    BGMAudioSource = &source;
}

void MgrMusic::PlayLoopBGMAudioClip(const engine::AudioClip* audioClip, float volume, std::string_view name) {
    PlayBGMAudioClip(audioClip, volume, true, name);
}

void MgrMusic::PlayOnceBGMAudioClip(const engine::AudioClip* audioClip, float volume, std::string_view name) {
    PlayBGMAudioClip(audioClip, volume, false, name);
}

void MgrMusic::StopVoiceForADS() {
    if (kIsPlayClip.Get() == 1) SoundAllPause();
    // A separate step is needed because `SoundAllPause` passes over looping music.
    if (kIsPlayBGM.Get() == 1) BGMPause();
}

void MgrMusic::ReplayForADS() {
    if (kIsPlayBGM.Get() == 1) BGMReplay();
}

void SoundDuration::DestroyDelay(float delay) {
    // A wait left from an earlier play must end first, or it would hand the source back in the
    // middle of the new one. A delay of 0 or less only cancels.
    if (_wait) StopRoutine(_wait);
    _wait = nullptr;
    _destroyTime = delay;
    if (delay > 0) _wait = StartRoutine(HandBack());
}

engine::Routine SoundDuration::HandBack() {
    co_await engine::WaitSeconds{_destroyTime};
    // Looked up after the wait, since the manager may have gone in the meantime.
    MgrMusic* manager = MgrMusic::Instance();
    if (manager) manager->RecycleSound(GetComponent<engine::AudioSource>());
}

void SoundDuration::OnDestroy() {
    // A scene change can end a source that is still sounding: its play must not hold the
    // clip's cap for good.
    if (_countedClip.empty()) return;
    // Lowers the count directly, as a source being destroyed must not enter the pool. One already
    // handed back has an empty name and returned above, so no play is uncounted twice.
    if (MgrMusic* manager = MgrMusic::Instance()) manager->Uncount(_countedClip);
    _countedClip.clear();
}

// Plays each time the component is enabled; an empty name means no sound.
void PlaySound::OnEnable() {
    if (EnableClip.empty()) return;
    if (MgrMusic* manager = MgrMusic::Instance())
        manager->PlayClipByShot(manager->GetAudioClip(EnableClip), 1, 0);
}

void PlaySound::OnPointerClick(engine::PointerEventData& /*data*/) {
    if (ClickClip.empty()) return;
    if (MgrMusic* manager = MgrMusic::Instance())
        manager->PlayClipByShot(manager->GetAudioClip(ClickClip), 1, 0);
}

void PlayClickSound() {
    if (MgrMusic* music = MgrMusic::Instance()) music->SoundPlayShot(MgrMusic::Sound_Click, 1.0f);
}

}  // namespace game
