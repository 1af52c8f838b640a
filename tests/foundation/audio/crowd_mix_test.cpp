// The mix of a crowded fight, heard through the mixer's loopback output (no limiter there): the
// shipped sounds of sixty monsters struck, striking back and dying, over the fight music, as
// the game plays them through the music manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/loopback.h"
#include "foundation/audio/mgr_music.h"
#include "support/game_world.h"

using game::MgrMusic;
using game::SoundType;

namespace {

constexpr int kMonsters = 60;
constexpr int kWeaponHitCap = 10;  // the hero's weapon hits; every other sound of a fight has cap 1
constexpr float kStep = 1.0f / 60;

class CrowdMixTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.UseShippedContent();
        ASSERT_TRUE(audio.Open(engine::AudioOutput::Loopback)) << "no loopback device";
        root = engine::GameObject::Create("Music");
        music = &root->AddComponent<MgrMusic>();
        for (const char* name : {"200_Music_Combat", "Effect_Combat_Hit", "1", "1001", "201_Death",
                                 "OpenDoor", "Effect_Combat_Warning", "Effect_Combat_Victory"}) {
            const auto* clip =
                engine::Resources::Current().Load<engine::AudioClip>(std::string("Audio/") + name);
            ASSERT_NE(clip, nullptr) << name;
            music->AddClip(*clip);
        }
    }

    // One frame of the game: the mixer renders it, the world steps (sources are handed back).
    void Frame() {
        const auto out = audio.RenderLoopback(int(kStep * engine::Audio::kLoopbackSampleRate));
        for (float v : out) peak = std::max(peak, std::abs(v));
        game.World().Step();
    }

    // Every monster struck by the hero's blades in one frame, each striking back, all dying.
    void Crowd(std::mt19937& random, float share) {
        std::bernoulli_distribution hit(share);
        for (int m = 0; m < kMonsters; ++m) {
            if (!hit(random)) continue;
            music->PlaySound({}, "Effect_Combat_Hit", 1, SoundType::Sound2D, kWeaponHitCap);
            music->PlaySound({float(m), 0, 0}, "1", 1, SoundType::Sound3D, 1);
            music->PlaySound({}, "1001", 1, SoundType::Sound2D, 1);
        }
    }

    test::GameWorld game;
    engine::Audio& audio = engine::Audio::Of(game.World());
    engine::Ref<engine::GameObject> root;
    MgrMusic* music = nullptr;
    float peak = 0;
};

TEST_F(CrowdMixTest, SixtyMonstersAtOnceStayUnderFullScale) {
    music->BGMPlay(MgrMusic::Bgm_Combat, 1);
    std::mt19937 random(7);
    // All sixty in one frame, then the hero falls and the rest of the fight goes on for three
    // seconds with a sixth of the crowd struck every frame.
    Crowd(random, 1);
    music->SoundPlayShot(MgrMusic::Sound_Death, 1);
    music->PlaySound({}, "Effect_Combat_Warning", 1, SoundType::Sound2D, 1);
    Frame();
    for (int frame = 0; frame < 180; ++frame) {
        Crowd(random, 1.0f / 6);
        if (frame == 90) {
            music->PlaySound({}, "OpenDoor", 1, SoundType::Sound2D, 1);
            music->SoundPlayShot("Effect_Combat_Victory", 1);
        }
        Frame();
    }
    EXPECT_LE(music->ActiveCount("Effect_Combat_Hit"), kWeaponHitCap);
    EXPECT_LT(peak, 0.98f) << "the mix clips";
}

}  // namespace
