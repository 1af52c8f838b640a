// What the player hears, measured through the mixer's loopback output: levels, pitch, pause,
// placement, one-shots and their caps, music and its fades, and the silent game without a device.
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "loopback.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

constexpr float kTone = 441;  // a whole number of periods in every 1/100 s

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(out.opened) << "no loopback device"; }

    AudioSource& Source(const AudioClip& clip, Vec3 position = {}) {
        GameObject& object = *GameObject::Create("Speaker");
        object.Transform().SetPosition(position);
        auto& source = object.AddComponent<AudioSource>();
        source.SetClip(&clip);
        return source;
    }

    test::Loopback out;
    AudioClip tone = test::Sine("Tone", kTone, 2.0f);
};

TEST_F(AudioTest, OneShotLevelFollowsItsVolumeAndTheVolumeSettings) {
    const struct {
        const char* name;
        float volume, sound, master, level;
    } cases[] = {
        {"full", 1, 1, 1, 1},
        {"half volume", 0.5f, 1, 1, 0.5f},
        {"louder than full", 1.5f, 1, 1, 1.5f},
        {"above the most is the most", 3, 1, 1, 1.5f},
        {"sound volume", 1, 0.5f, 1, 0.5f},
        {"master volume", 1, 1, 0.25f, 0.25f},
    };
    float reference = 0;
    for (const auto& c : cases) {
        test::Loopback fresh;
        fresh.audio.SetSoundVolume(c.sound);
        fresh.audio.SetMasterVolume(c.master);
        ASSERT_TRUE(fresh.audio.PlayOneShot(tone, c.volume)) << c.name;
        const float rms = test::Rms(fresh.Render(0.2f).left);
        if (reference == 0) reference = rms;
        ASSERT_GT(reference, 0.05f);
        EXPECT_NEAR(rms / reference, c.level, 0.02f) << c.name;
    }
}

TEST_F(AudioTest, PitchTwoPlaysAnOctaveHigherAndTwiceAsFast) {
    AudioClip shortTone = test::Sine("Short", kTone, 0.5f);
    auto& source = Source(shortTone);
    source.SetPitch(2);
    source.Play();
    const auto first = out.Render(0.2f);
    EXPECT_NEAR(test::Frequency(first.left, Audio::kLoopbackSampleRate), 2 * kTone, 10);
    // Half a second of clip is over after a quarter of a second.
    out.Render(0.1f);
    out.world.Step();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(test::Rms(out.Render(0.1f).left), 1e-4f);
}

TEST_F(AudioTest, PausedSourcesAreSilentAndGoOnWherePaused) {
    auto& source = Source(tone);
    source.Play();
    out.Render(0.1f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(test::Rms(out.Render(0.1f).left), 1e-4f);
    const float pausedAt = source.Time();
    EXPECT_NEAR(pausedAt, 0.1f, 0.02f);
    source.Play();  // resumes
    EXPECT_GT(test::Rms(out.Render(0.1f).left), 0.05f);
    EXPECT_NEAR(source.Time(), pausedAt + 0.1f, 0.02f);

    // Pausing everything holds the source, and resuming lets it go on.
    out.audio.PauseAll();
    EXPECT_LT(test::Rms(out.Render(0.1f).left), 1e-4f);
    out.audio.ResumeAll();
    EXPECT_GT(test::Rms(out.Render(0.1f).left), 0.05f);

    source.Stop();
    EXPECT_LT(test::Rms(out.Render(0.1f).left), 1e-4f);
}

TEST_F(AudioTest, A3DSoundIsHeardFromItsSideOfTheListener) {
    GameObject& hero = *GameObject::Create("Hero");
    hero.AddComponent<AudioListener>();
    const struct {
        const char* name;
        float listenerYaw;
        Vec3 at;
        bool louderLeft;
    } cases[] = {
        {"to the left", 0, {-5, 0, 0}, true},
        {"to the right", 0, {5, 0, 0}, false},
        {"behind a listener turned round", 180, {-5, 0, 0}, false},
    };
    for (const auto& c : cases) {
        hero.Transform().SetEulerAngles({0, c.listenerYaw, 0});
        auto& source = Source(tone, c.at);
        source.SetSpatialBlend(1);
        source.Play();
        out.world.Step();
        const auto heard = out.Render(0.1f);
        const float left = test::Rms(heard.left), right = test::Rms(heard.right);
        if (c.louderLeft) {
            EXPECT_GT(left, 2 * right) << c.name;
        } else {
            EXPECT_GT(right, 2 * left) << c.name;
        }
        source.Stop();
    }

    // A 2D source is the same on both sides wherever it is.
    auto& flat = Source(tone, {-5, 0, 0});
    flat.Play();
    out.world.Step();
    const auto heard = out.Render(0.1f);
    EXPECT_NEAR(test::Rms(heard.left), test::Rms(heard.right), 0.01f);
}

TEST_F(AudioTest, A3DOneShotFallsOffWithDistance) {
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    ASSERT_TRUE(out.audio.PlayOneShotAt(tone, {0, 0, Audio::kReferenceDistance}));
    const float near = test::Rms(out.Render(0.1f).left);
    test::Loopback far;
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    ASSERT_TRUE(far.audio.PlayOneShotAt(tone, {0, 0, 4 * Audio::kReferenceDistance}));
    EXPECT_NEAR(test::Rms(far.Render(0.1f).left) / near, 0.25f, 0.03f);
}

TEST_F(AudioTest, OneShotsOverlapEndAndFreeTheirVoices) {
    AudioClip blip = test::Sine("Blip", kTone, 0.1f);
    auto& source = Source(tone);
    source.SetLoop(true);
    source.Play();
    const float alone = test::Rms(out.Render(0.05f).left);
    ASSERT_TRUE(source.PlayOneShot(blip));
    EXPECT_GT(test::Rms(out.Render(0.05f).left), 1.5f * alone);  // in phase: both are heard
    EXPECT_EQ(out.audio.OneShotsPlaying("Blip"), 1);
    out.Render(0.1f);
    out.world.Step();
    EXPECT_EQ(out.audio.OneShotsPlaying("Blip"), 0);
    EXPECT_TRUE(source.IsPlaying());

    // Ended voices are reused: many more one-shots than voices, one after another.
    for (int i = 0; i < 3 * Audio::kMaxVoices; ++i) {
        ASSERT_TRUE(out.audio.PlayOneShot(blip)) << i;
        out.Render(0.11f);
        out.world.Step();
    }
    // And with every voice busy, the oldest one-shot gives way to the newest.
    for (int i = 0; i < 2 * Audio::kMaxVoices; ++i) EXPECT_TRUE(out.audio.PlayOneShot(blip)) << i;
    EXPECT_EQ(out.audio.OneShotsPlaying("Blip"), Audio::kMaxVoices - 1);  // one voice is the source's
    EXPECT_TRUE(source.IsPlaying());
}

// Copies of one clip that start in one moment would add up into one sound ten times as loud;
// copies that start apart are heard whole.
TEST_F(AudioTest, CopiesOfAClipStartedTogetherDoNotAddUp) {
    constexpr float kInStep = 480;  // eight whole periods in each step of the world
    constexpr int kStepFrames = Audio::kLoopbackSampleRate / 60;
    AudioClip hit = test::Sine("Hit", kInStep, 0.5f);
    auto level = [&](int copies, int stepsApart) {
        test::Loopback fresh;
        for (int i = 0; i < copies; ++i) {
            if (i > 0) {
                for (int step = 0; step < stepsApart; ++step) {
                    fresh.audio.RenderLoopback(kStepFrames);
                    fresh.world.Step();
                }
            }
            EXPECT_TRUE(fresh.audio.PlayOneShot(hit));
        }
        return test::Rms(test::Split(fresh.audio.RenderLoopback(kStepFrames * 3)).left);
    };
    const float one = level(1, 0);
    ASSERT_GT(one, 0.05f);
    EXPECT_NEAR(level(2, 0) / one, 1.35f, 0.03f);
    const float ten = level(10, 0) / one;
    EXPECT_GT(ten, 1.5f);
    EXPECT_LT(ten, 1.6f) << "a burst stays near one copy";
    EXPECT_NEAR(level(2, 4) / one, 2.0f, 0.05f) << "a copy started later is heard whole";
}

TEST_F(AudioTest, OneShotsOfAClipStopAtItsCap) {
    AudioClip hit = test::Sine("Hit", kTone, 0.1f);
    hit.SetMaxVoices(10);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(out.audio.PlayOneShot(hit)) << i;
    EXPECT_FALSE(out.audio.PlayOneShot(hit));
    EXPECT_EQ(out.audio.OneShotsPlaying("Hit"), 10);
    out.Render(0.15f);
    out.world.Step();
    EXPECT_TRUE(out.audio.PlayOneShot(hit));

    // A cap set by name overrides the clip's.
    out.audio.SetCap("Hit", 2);
    EXPECT_TRUE(out.audio.PlayOneShot(hit));
    EXPECT_FALSE(out.audio.PlayOneShot(hit));
}

TEST_F(AudioTest, SoundsAreFoundByNameAndAnEmptyNameIsSilent) {
    out.audio.AddClip(tone);
    EXPECT_EQ(out.audio.FindClip("Tone"), &tone);
    EXPECT_TRUE(out.audio.PlayOneShot("Tone"));
    EXPECT_FALSE(out.audio.PlayOneShot(""));
    {
        test::ExpectError missing("Audio/NoSuchSound");
        EXPECT_FALSE(out.audio.PlayOneShot("NoSuchSound"));
        EXPECT_FALSE(out.audio.PlayOneShot("NoSuchSound"));
        EXPECT_EQ(missing.Count(), 1);  // reported once
    }
}

TEST_F(AudioTest, MusicLoopsCrossfadesAndPauses) {
    AudioClip lobby = test::Sine("Lobby", 441, 0.5f);
    AudioClip fight = test::Sine("Fight", 882, 0.5f);
    out.audio.AddClip(lobby);
    out.audio.AddClip(fight);
    out.audio.PlayMusic("Lobby");
    EXPECT_EQ(out.audio.Music(), &lobby);
    // Still there after three lengths of the clip: it loops.
    out.Render(1.5f);
    out.world.Step();
    const auto looping = out.Render(0.1f).left;
    EXPECT_NEAR(test::Frequency(looping, Audio::kLoopbackSampleRate), 441, 10);
    const float full = test::Rms(looping);

    // Playing the same track again changes nothing.
    out.audio.PlayMusic("Lobby", 1);
    out.world.Step();
    EXPECT_NEAR(test::Rms(out.Render(0.1f).left), full, 0.01f);

    // Half way through a one-second crossfade both are heard at half level; then only the new.
    out.audio.PlayMusic("Fight", 1);
    EXPECT_EQ(out.audio.Music(), &fight);
    out.world.Run(30);
    const float mixed = test::Rms(out.Render(0.1f).left);
    EXPECT_GT(mixed, 0.5f * full);
    EXPECT_LT(mixed, 0.9f * full);
    out.world.Run(31);
    const auto after = out.Render(0.1f).left;
    EXPECT_NEAR(test::Frequency(after, Audio::kLoopbackSampleRate), 882, 10);
    EXPECT_NEAR(test::Rms(after), full, 0.02f);

    // Pausing music is apart from pausing all: resuming all leaves paused music paused.
    out.audio.SetMusicPaused(true);
    out.audio.PauseAll();
    out.audio.ResumeAll();
    EXPECT_LT(test::Rms(out.Render(0.1f).left), 1e-4f);
    out.audio.SetMusicPaused(false);
    EXPECT_GT(test::Rms(out.Render(0.1f).left), 0.5f * full);

    out.audio.SetMusicVolume(0.5f);
    EXPECT_NEAR(test::Rms(out.Render(0.1f).left), 0.5f * full, 0.02f);

    // Fades go on while the game is paused (time scale 0).
    out.world.SetTimeScale(0);
    out.audio.StopMusic(0.5f);
    out.world.Run(31);
    EXPECT_EQ(out.audio.Music(), nullptr);
    EXPECT_LT(test::Rms(out.Render(0.1f).left), 1e-4f);
}

TEST_F(AudioTest, ASourceFollowsItsObjectAndEndsWithIt) {
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    auto& source = Source(tone, {-5, 0, 0});
    source.SetSpatialBlend(1);
    source.SetLoop(true);
    source.Play();
    source.Transform().SetPosition({5, 0, 0});
    out.world.Step();
    auto heard = out.Render(0.1f);
    EXPECT_GT(test::Rms(heard.right), 2 * test::Rms(heard.left));

    EXPECT_EQ(out.audio.Sources().size(), 1u);
    Destroy(source.GameObject());
    out.world.Step();
    EXPECT_TRUE(out.audio.Sources().empty());
    EXPECT_LT(test::Rms(out.Render(0.1f).left), 1e-4f);
}

TEST(AudioComponentsTest, AreCreatedByNameWithTheirFields) {
    RegisterAudioComponents();
    World world;
    auto created = CreateComponent("AudioSource");
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<AudioSource*>(created.get()), nullptr);
    EXPECT_NE(CreateComponent("AudioListener"), nullptr);
}

// Without a device the game runs as before: sounds start, hold their voices and caps for their
// length, and end.
TEST(SilentAudioTest, RunsWithoutADevice) {
    World world;
    Audio& audio = Audio::Of(world);
    EXPECT_FALSE(audio.Open(AudioOutput::None));
    EXPECT_TRUE(audio.Silent());
    EXPECT_TRUE(audio.RenderLoopback(100).empty());

    AudioClip hit = test::Sine("Hit", kTone, 0.5f);
    hit.SetMaxVoices(1);
    EXPECT_TRUE(audio.PlayOneShotAt(hit, {1, 2, 3}));
    EXPECT_FALSE(audio.PlayOneShot(hit));

    auto& source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source.SetClip(&hit);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    world.Run(15);
    EXPECT_NEAR(source.Time(), 0.25f, 0.02f);
    source.Pause();
    world.Run(60);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    world.Run(16);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio.OneShotsPlaying("Hit"), 0);
    EXPECT_TRUE(audio.PlayOneShot(hit));

    audio.AddClip(hit);
    audio.PlayMusic("Hit");
    EXPECT_EQ(audio.Music(), &hit);
    world.Run(120);
    EXPECT_EQ(audio.Music(), &hit);  // music loops
}

}  // namespace
