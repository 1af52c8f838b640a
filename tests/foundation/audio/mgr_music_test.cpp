// The music manager, heard through the mixer's loopback output: caps of positional sounds,
// their hand-back, the music switch and track changes, pausing, and the preload list.
#include "foundation/audio/mgr_music.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/loopback.h"
#include "engine/scene/transform.h"
#include "foundation/audio/sound_preload.h"
#include "foundation/foundation_components.h"
#include "support/game_world.h"

using game::MgrMusic;
using game::SoundType;

namespace {

// A 0.1 s clip makes Run(kHitSeconds) take int(6) + 1 = 7 world steps, just past the end of the
// hit.
constexpr float kHitSeconds = 0.1f;

// Each test gets its own world, a loopback output and one manager that already holds a hit effect
// and a fight track. Two clocks are driven by hand: Level renders sound from the mixer, Run steps
// the world. A test that needs both has to ask for both.
class MgrMusicTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes the framework skip the test body, so no test goes on without the
    // loopback output or with a null manager.
    void SetUp() override {
        ASSERT_TRUE(audio.Open(engine::AudioOutput::Loopback)) << "no loopback device";
        root = engine::GameObject::Create("Music");
        music = &root->AddComponent<MgrMusic>();
        // GetAudioClip later returns the address of the very clip object that was added, so a clip
        // has to outlive its use by the manager. That is why these two are fixture members.
        music->AddClip(hit);
        music->AddClip(tune);
    }

    // Gives the loudness of the next stretch of output as the root mean square of the left
    // channel. The rendered audio is consumed, so a second call hears what follows, not the same
    // stretch again. Tests take more than 0.05 as heard and less than 0.001 as silence.
    float Level(float seconds) {
        return test::Rms(
            test::Split(audio.RenderLoopback(int(seconds * engine::Audio::kLoopbackSampleRate))).left);
    }
    // The extra step carries the world past the end of the span, so what falls due exactly then
    // has happened: 0.5 s gives 31 steps.
    void Run(float seconds) { game.World().Run(int(seconds * 60) + 1); }

    // Declared first because the initializer of audio asks this world for its mixer, and members
    // are built in declaration order.
    test::GameWorld game;
    engine::Audio& audio = engine::Audio::Of(game.World());
    engine::AudioClip hit = test::Sine("Effect_Combat_Hit", 441, kHitSeconds);
    // 331 Hz sets the fight's track apart from the 441 Hz lobby clip, so a test can tell by
    // frequency which of them is heard.
    engine::AudioClip tune = test::Sine("200_Music_Combat", 331, 2.0f);
    engine::Ref<engine::GameObject> root;
    // Not owned: the component belongs to the object that root refers to.
    MgrMusic* music = nullptr;
};

TEST_F(MgrMusicTest, ACappedSoundPlaysAgainOnlyAfterItsSourceIsHandedBack) {
    music->PlaySound({}, "Effect_Combat_Hit", 1, SoundType::Sound3D, 1);
    EXPECT_GT(Level(0.05f), 0.05f);
    // The first hit still holds the only place under cap 1, so this call is dropped and not
    // queued.
    music->PlaySound({}, "Effect_Combat_Hit", 1, SoundType::Sound3D, 1);
    EXPECT_EQ(music->ActiveCount("Effect_Combat_Hit"), 1);

    // The hand-back comes with the world's steps; Level had asked for only half of the clip. The
    // source then waits in the idle store, which the counts of 0 active and 1 idle show.
    Run(kHitSeconds);
    EXPECT_EQ(music->ActiveCount("Effect_Combat_Hit"), 0);
    EXPECT_EQ(music->IdleSources(), 1);

    music->PlaySound({1, 0, 0}, "Effect_Combat_Hit", 1, SoundType::Sound3D, 1);
    EXPECT_EQ(music->ActiveCount("Effect_Combat_Hit"), 1);
    EXPECT_EQ(music->IdleSources(), 0) << "the idle source is used again";
}

TEST_F(MgrMusicTest, TheEleventhHitOfCapTenIsDropped) {
    for (int i = 0; i < 11; ++i) music->PlaySound({}, "Effect_Combat_Hit", 1, SoundType::Sound2D, 10);
    EXPECT_EQ(music->ActiveCount("Effect_Combat_Hit"), 10);
    std::vector<engine::AudioSource*> sources = audio.Sources();
    // Counts at the mixer, independently of the manager's own tally. Sound2D shows as a spatial
    // blend of 0, and no music has been started, so only the hits can match.
    const auto flat = std::count_if(sources.begin(), sources.end(), [](engine::AudioSource* s) {
        return s->IsPlaying() && s->SpatialBlend() == 0;
    });
    EXPECT_EQ(flat, 10);
}

TEST_F(MgrMusicTest, UnknownNamesEmptyNamesAndTheSwitchPlayNothing) {
    music->PlaySound({}, "Nope", 1, SoundType::Sound3D, 1);
    music->PlaySound({}, "", 1, SoundType::Sound3D, 1);
    EXPECT_EQ(music->ActiveCount("Nope"), 0);
    // From here the effects switch is off, and it has to silence both the capped sounds and the
    // one-shots.
    game::SystemSoundFx.Set("0");
    music->PlaySound({}, "Effect_Combat_Hit", 1, SoundType::Sound3D, 1);
    music->SoundPlayShot("Effect_Combat_Hit", 1);
    EXPECT_EQ(music->ActiveCount("Effect_Combat_Hit"), 0);
    // Rendered after all the calls above, so it also covers the one-shot and the two names without
    // a clip.
    EXPECT_LT(Level(0.05f), 0.001f);
}

// The count must go 1, 0 and stay 0. If the hand-back due at the end of the clip lowered it again,
// it would stand at -1 and the cap would let one sound too many through.
TEST_F(MgrMusicTest, ASourceEndedBeforeItsHandBackFreesItsCapOnce) {
    music->PlaySound({}, "Effect_Combat_Hit", 1, SoundType::Sound3D, 1);
    std::vector<engine::AudioSource*> sources = audio.Sources();
    auto playing =
        std::find_if(sources.begin(), sources.end(), [](engine::AudioSource* s) { return s->IsPlaying(); });
    ASSERT_NE(playing, sources.end());
    // A scene change takes the source down with the scene.
    engine::Destroy((*playing)->GameObject());
    game.World().Step();
    EXPECT_EQ(music->ActiveCount("Effect_Combat_Hit"), 0);
    Run(kHitSeconds);
    EXPECT_EQ(music->ActiveCount("Effect_Combat_Hit"), 0) << "lowered once, not again";

    music->PlaySound({}, "Effect_Combat_Hit", 1, SoundType::Sound3D, 1);
    EXPECT_EQ(music->ActiveCount("Effect_Combat_Hit"), 1) << "the cap-1 sound is heard again";
}

TEST_F(MgrMusicTest, TheLobbyMusicStartsWhenItsClipArrivesAndAClipNameIsTakenOnce) {
    engine::AudioClip lobby = test::Sine("100_Music_Main", 441, 1.0f);
    engine::AudioClip other = test::Sine("100_Music_Main", 882, 1.0f);
    // Adding this clip is enough to start the music; there is no call to BGMPlay.
    music->AddClip(lobby);
    ASSERT_TRUE(music->BGMAudioSource);
    EXPECT_TRUE(music->BGMAudioSource->Loop());
    EXPECT_EQ(music->BGMAudioSource->GameObject().Name(), "LoopSound");
    EXPECT_EQ(music->BGMAudioSource->Transform().Parent(), &root->Transform());
    music->AddClip(other);
    // Compares addresses: the first clip under a name stays, and the later one is ignored although
    // its sound differs.
    EXPECT_EQ(music->GetAudioClip("100_Music_Main"), &lobby);
    game.World().Step();
    EXPECT_GT(Level(0.1f), 0.05f);
}

// Every fight's pool preloads the sounds again, the lobby's music first: the fight's own track,
// started as the fight began, goes on.
TEST_F(MgrMusicTest, TheLobbyMusicHandedOverAgainLeavesTheFightsTrackPlaying) {
    engine::AudioClip lobby = test::Sine("100_Music_Main", 441, 1.0f);
    music->AddClip(lobby);
    music->BGMPlay("200_Music_Combat", 1);
    // If a clip handed over again started the lobby music as its first arrival does, it would
    // replace the fight's track here.
    music->AddClip(lobby);
    ASSERT_TRUE(music->BGMAudioSource);
    EXPECT_EQ(music->BGMAudioSource->ClipName(), "200_Music_Combat");
    game.World().Step();
    const auto heard = test::Split(audio.RenderLoopback(engine::Audio::kLoopbackSampleRate / 2)).left;
    EXPECT_GT(test::Rms(heard), 0.05f);
    // The clip name only tells what the source was given; the measured pitch proves what is heard.
    // The lobby's 441 Hz lies far outside 331 ± 10.
    EXPECT_NEAR(test::Frequency(heard, engine::Audio::kLoopbackSampleRate), 331, 10) << "the fight's track";
}

TEST_F(MgrMusicTest, MusicOffLeavesTheTrackThatPlaysAlone) {
    music->BGMPlay("200_Music_Combat", 1);
    engine::AudioSource* playing = music->BGMAudioSource.TryGet();
    ASSERT_TRUE(playing);
    game::SystemBGM.Set("0");
    // With the music switch off, this neither restarts nor ends the track, so the same source must
    // still be there. BGMStop works regardless of the switch.
    music->BGMPlay("200_Music_Combat", 1);
    EXPECT_EQ(music->BGMAudioSource.TryGet(), playing);
    music->BGMStop();
    EXPECT_FALSE(music->BGMAudioSource);
}

TEST_F(MgrMusicTest, AnUnknownTrackStopsTheMusicAndLeavesSilence) {
    music->BGMPlay("200_Music_Combat", 1);
    game.World().Step();
    EXPECT_GT(Level(0.1f), 0.05f);
    // The old track is stopped even though there is nothing to put in its place, and the reference
    // to the music source becomes empty.
    music->BGMPlay("Nope", 1);
    EXPECT_FALSE(music->BGMAudioSource);
    game.World().Step();
    EXPECT_LT(Level(0.1f), 0.001f);
}

TEST_F(MgrMusicTest, PausingEverySoundLeavesTheLoopingMusicPlaying) {
    music->BGMPlay("200_Music_Combat", 1);
    // Gives the pause a sound that does not loop; with the music alone the loop below would check
    // nothing.
    music->PlaySound({}, "Effect_Combat_Hit", 1, SoundType::Sound2D, 1);
    music->SoundAllPause();
    EXPECT_FALSE(music->BGMAudioSource->IsPaused());
    std::vector<engine::AudioSource*> sources = audio.Sources();
    for (engine::AudioSource* source : sources) {
        if (!source->Loop()) {
            EXPECT_TRUE(source->IsPaused()) << source->GameObject().Name();
        }
    }
    // The music has its own pause, and BGMReplay takes it up again on the same manager.
    music->BGMPause();
    EXPECT_TRUE(music->BGMAudioSource->IsPaused());
    music->BGMReplay();
    EXPECT_TRUE(music->BGMAudioSource->IsPlaying());
}

// The hero falls: every sound is paused, then the death sound plays over them on the shared
// source, and so do the shots after it.
TEST_F(MgrMusicTest, AShotAfterEverySoundIsPausedIsHeard) {
    engine::AudioClip death = test::Sine("201_Death", 331, 0.5f);
    music->AddClip(death);
    // Brings the shared shot source into use before the pause, so that the pause catches it. If it
    // stayed paused, both levels below would be near zero.
    music->SoundPlayShot("Effect_Combat_Hit", 1);
    Run(2 * kHitSeconds);
    music->SoundAllPause();
    music->SoundPlayShot("201_Death", 1);
    game.World().Step();
    EXPECT_GT(Level(0.1f), 0.05f) << "the death sound";
    Run(0.5f);
    music->SoundPlayShot("Effect_Combat_Hit", 1);
    game.World().Step();
    EXPECT_GT(Level(0.05f), 0.05f) << "a shot after it";
}

TEST_F(MgrMusicTest, OneShotsShareOneSourceAndPlaySoundComponentsUseIt) {
    engine::AudioClip click = test::Sine("101_Click", 441, 0.2f);
    music->AddClip(click);
    music->SoundPlayShot("101_Click", 1);
    ASSERT_TRUE(music->ShotAudioSource2D);
    EXPECT_EQ(music->ShotAudioSource2D->GameObject().Name(), "SoundClip Shot");
    EXPECT_EQ(audio.OneShotsPlaying("101_Click"), 1);

    engine::Ref<engine::GameObject> button = engine::GameObject::Create("Button");
    // Kept inactive until its clips are set, because activation is what plays EnableClip.
    // Activating it raises the count from 1 to 2, on the same mixer tally as the manager's own
    // shot.
    button->SetActive(false);
    auto& player = button->AddComponent<game::PlaySound>();
    player.EnableClip = "101_Click";
    player.ClickClip = "Nope";
    button->SetActive(true);
    EXPECT_EQ(audio.OneShotsPlaying("101_Click"), 2);
    engine::PointerEventData click_data{};
    player.OnPointerClick(click_data);
    EXPECT_EQ(audio.OneShotsPlaying("101_Click"), 2) << "an unlisted clip is silent";
}

TEST_F(MgrMusicTest, ASecondManagerEndsItself) {
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("Music2");
    other->AddComponent<MgrMusic>();
    // The second manager removes its whole object, not just itself, and the reference reads as
    // empty after one step. The first remains the instance.
    game.World().Step();
    EXPECT_FALSE(other);
    EXPECT_EQ(MgrMusic::Instance(), music);
}

TEST(SoundPreloadList, HoldsEverySoundTheCodeNamesMusicFirst) {
    for (std::string_view name : {MgrMusic::Bgm_Main, MgrMusic::Bgm_Combat, MgrMusic::Sound_Click,
                                  MgrMusic::Sound_Death, std::string_view("Effect_Combat_Hit")})
        EXPECT_TRUE(game::InSoundPreloadList(name)) << name;
    // List entries carry the "Audio/" folder, while the lookup above takes bare clip names. The
    // lobby track leads, so its clip can arrive and start before the others.
    const auto list = game::SoundPreloadList();
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0], "Audio/100_Music_Main");
    EXPECT_EQ(list[1], "Audio/200_Music_Combat");
    EXPECT_FALSE(game::InSoundPreloadList("Nope"));
}

TEST(SoundPreloadList, NamesTheClipsAContentTreeAsksForAndTheListLacks) {
    test::GameWorld game;
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Template");
    // An inactive tree plays nothing while it is built, and the search must still look into it.
    root->SetActive(false);
    engine::Ref<engine::GameObject> speaker = engine::GameObject::Create("Speaker", &root->Transform());
    speaker->AddComponent<engine::AudioSource>().SetClip("Audio/Unlisted_Roar");
    auto& button = speaker->AddComponent<game::PlaySound>();
    button.EnableClip = "101_Click";
    button.ClickClip = "Unlisted_Beep";
    engine::Ref<engine::GameObject> again = engine::GameObject::Create("Again", &root->Transform());
    // The same clip as the speaker's, this time without the folder. The result names it once, so
    // the folder is dropped before names are compared.
    again->AddComponent<engine::AudioSource>().SetClip("Unlisted_Roar");
    EXPECT_EQ(game::MissingPreloadSounds(*root),
              (std::vector<std::string>{"Unlisted_Roar", "Unlisted_Beep"}));
}

TEST(SoundPreloadList, EveryListedSoundOfTheShippedContentLoads) {
    engine::World world;
    for (std::string_view path : game::SoundPreloadList()) {
        const auto* clip = engine::Resources::Current().Load<engine::AudioClip>(path);
        // Stops at the first path that does not load, since the length below is read through this
        // pointer.
        ASSERT_TRUE(clip) << path;
        EXPECT_GT(clip->Length(), 0) << path;
    }
}

}  // namespace
