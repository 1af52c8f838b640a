// The object pool: keys, reuse, double returns, objects destroyed meanwhile, and the preload.
#include "foundation/pool/game_pool.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "foundation/audio/mgr_music.h"
#include "foundation/audio/sound_preload.h"
#include "foundation/pool/pool_world.h"
#include "support/log_guard.h"

using game::GamePool;
using game::PoolType;

namespace {

// GoogleTest builds a new fixture for each test, so written templates and pooled objects do not
// carry over from one test to the next.
class GamePoolTest : public ::testing::Test {
protected:
    test::PoolWorld game;
};

TEST_F(GamePoolTest, AnEffectGoesBackUnderItsNameAndComesOutAgain) {
    game.WriteTemplate("KQ_Skill/NewEffect/Fx_A");
    GamePool& pool = game.Started();

    engine::Ref<engine::GameObject> fx = pool.GetGO("Fx_A", true, PoolType::Effect);
    ASSERT_TRUE(fx);
    // The object carries its pool key as its name, which is why fx->Name() can be passed straight
    // to RecycleGO.
    EXPECT_EQ(fx->Name(), "Effect_Fx_A");
    EXPECT_TRUE(fx->ActiveSelf());
    ASSERT_EQ(pool.RunningFxs().size(), 1u);
    EXPECT_EQ(pool.RunningFxs()[0].TryGet(), fx.TryGet());

    // Position and scale are changed first so that the reset on return can be seen.
    fx->Transform().SetPosition({3, 4, 5});
    fx->Transform().SetLocalScale({2, 2, 2});
    pool.RecycleGO(fx->Name(), &fx->Transform());
    EXPECT_FALSE(fx->ActiveSelf());
    // Waiting objects hang under the stay object instead of their last parent, so they do not go
    // down with that parent.
    EXPECT_EQ(fx->Transform().Parent(), &game.stay->Transform());
    EXPECT_EQ(fx->Transform().Position(), engine::Vec3{});
    EXPECT_EQ(fx->Transform().LocalScale(), engine::Vec3::One());
    EXPECT_EQ(pool.IdleCount("Effect_Fx_A"), 1);
    EXPECT_TRUE(pool.RunningFxs().empty());

    // The second argument is the active state to hand the object out in: false leaves it switched
    // off.
    engine::Ref<engine::GameObject> again = pool.GetGO("Fx_A", false, PoolType::Effect);
    EXPECT_EQ(again.TryGet(), fx.TryGet());
    EXPECT_FALSE(again->ActiveSelf());
    EXPECT_EQ(pool.IdleCount("Effect_Fx_A"), 0);
}

TEST_F(GamePoolTest, AnObjectGivenBackTwiceWaitsOnce) {
    game.WriteTemplate("KQ_Skill/NewEffect/Fx_A");
    GamePool& pool = game.Started();
    engine::Ref<engine::GameObject> fx = pool.GetGO("Fx_A", true, PoolType::Effect);
    pool.RecycleGO(fx->Name(), &fx->Transform());
    // If this return were queued too, the two takes below would hand one object to two owners.
    pool.RecycleGO(fx->Name(), &fx->Transform());
    EXPECT_EQ(pool.IdleCount("Effect_Fx_A"), 1);
    // A second take must make a new copy, not hand out the same object twice.
    engine::Ref<engine::GameObject> first = pool.GetGO("Fx_A", true, PoolType::Effect);
    // The single waiting copy went to first, so this take has to create another.
    engine::Ref<engine::GameObject> second = pool.GetGO("Fx_A", true, PoolType::Effect);
    EXPECT_NE(first.TryGet(), second.TryGet());
}

TEST_F(GamePoolTest, KindsHaveTheirOwnKeysAndFolders) {
    // Both templates are called Crate; the differing child names show which folder each copy was
    // loaded from.
    game.WriteTemplate("Model/Crate", "ModelBody");
    game.WriteTemplate("Model/Weapon/Crate", "WeaponBody");
    GamePool& pool = game.Started();
    engine::Ref<engine::GameObject> model = pool.GetGO("Crate", true, PoolType::Model);
    engine::Ref<engine::GameObject> weapon = pool.GetGO("Crate", true, PoolType::Weapon);
    ASSERT_TRUE(model && weapon);
    EXPECT_EQ(model->Name(), "Model_Crate");
    EXPECT_EQ(weapon->Name(), "Weapon_Crate");
    EXPECT_TRUE(model->Transform().Find("ModelBody"));
    EXPECT_TRUE(weapon->Transform().Find("WeaponBody"));
}

TEST_F(GamePoolTest, KindNamesAndFolders) {
    // The value 9 lies outside the named kinds. Its number becomes the key prefix and the folder
    // falls back to the one for effects.
    const struct {
        PoolType type;
        const char* key;
        const char* folder;
    } cases[] = {
        {PoolType::Effect, "Effect_X", "KQ_Skill/NewEffect/"},
        {PoolType::Audio, "Audio_X", "Audio/"},
        {PoolType::Model, "Model_X", "Model/"},
        {PoolType::Weapon, "Weapon_X", "Model/Weapon/"},
        {PoolType::Icon, "Icon_X", "Sprite/"},
        {PoolType::Ads, "Ads_X", "Ads/"},
        {static_cast<PoolType>(9), "9_X", "KQ_Skill/NewEffect/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::PoolKey(c.type, "X"), c.key);
        EXPECT_EQ(game::PoolFolder(c.type), c.folder) << c.key;
    }
}

TEST_F(GamePoolTest, NothingForAnEmptyNameBeforeTheFirstFrameOrWithoutATemplate) {
    game.WriteTemplate("KQ_Skill/NewEffect/Fx_A");
    // The template is already written, so the empty result comes from the pool not having started.
    EXPECT_FALSE(game.pool->GetGO("Fx_A", true, PoolType::Effect)) << "before the first frame";
    GamePool& pool = game.Started();
    EXPECT_FALSE(pool.GetGO("", true, PoolType::Effect));
    {
        // The block limits the expected error to this one lookup; the guard ends with it.
        test::ExpectError missing("KQ_Skill/NewEffect/Fx_None");
        EXPECT_FALSE(pool.GetGO("Fx_None", true, PoolType::Effect));
    }
    // A failed take must not leave an entry among the running objects.
    EXPECT_TRUE(pool.RunningFxs().empty());
}

TEST_F(GamePoolTest, ObjectsDestroyedMeanwhileAreNeitherQueuedNorServed) {
    game.WriteTemplate("KQ_Skill/NewEffect/Fx_A");
    GamePool& pool = game.Started();

    // Handed back late, after its fighter took it down with it.
    engine::Ref<engine::GameObject> gone = pool.GetGO("Fx_A", true, PoolType::Effect);
    // The transform is fetched while the handle still leads to the object; after Destroy it may
    // not.
    engine::Transform* goneTransform = &gone->Transform();
    engine::Destroy(*gone);
    pool.RecycleGO("Effect_Fx_A", goneTransform);
    EXPECT_EQ(pool.IdleCount("Effect_Fx_A"), 0);
    // A null transform is accepted and simply ignored.
    pool.RecycleGO("Effect_Fx_A", nullptr);
    game.World().Step();

    // Destroyed while it waited: a new copy takes its place.
    engine::Ref<engine::GameObject> idle = pool.GetGO("Fx_A", true, PoolType::Effect);
    pool.RecycleGO(idle->Name(), &idle->Transform());
    // The object dies while it is queued, so the next take meets a dead entry. It has to pass over
    // that entry and load a new copy instead of giving back an empty handle.
    engine::Destroy(*idle);
    game.World().Step();
    engine::Ref<engine::GameObject> fresh = pool.GetGO("Fx_A", true, PoolType::Effect);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->ActiveSelf());
}

TEST_F(GamePoolTest, RecycleRunningFxsGivesBackWhatIsStillOut) {
    game.WriteTemplate("KQ_Skill/NewEffect/Fx_A");
    game.WriteTemplate("Model/Crate");
    GamePool& pool = game.Started();
    engine::Ref<engine::GameObject> a = pool.GetGO("Fx_A", true, PoolType::Effect);
    engine::Ref<engine::GameObject> b = pool.GetGO("Fx_A", true, PoolType::Effect);
    engine::Ref<engine::GameObject> crate = pool.GetGO("Crate", true, PoolType::Model);
    // b dies while it is out, so a is the one effect left to give back and the idle count becomes
    // 1, not 2.
    engine::Destroy(*b);
    pool.RecycleRunningFxs();
    EXPECT_EQ(pool.IdleCount("Effect_Fx_A"), 1);
    // Despite its name, the running list also tracks models, so the crate goes back with the
    // effects.
    EXPECT_EQ(pool.IdleCount("Model_Crate"), 1);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(crate->ActiveSelf());
    EXPECT_TRUE(pool.RunningFxs().size() <= 1u) << "only the dead entry may stay";
}

TEST_F(GamePoolTest, TheFirstLivePoolIsTheInstance) {
    EXPECT_EQ(GamePool::instance(), game.pool);
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("Other");
    GamePool& second = other->AddComponent<GamePool>();
    // A second pool does not take over while the first one lives.
    EXPECT_EQ(GamePool::instance(), game.pool);
    engine::Destroy(*game.root);
    game.World().Step();
    // The second pool is still alive but does not move up when the first goes. The place stays
    // empty until another pool is added, which then becomes the instance.
    EXPECT_EQ(GamePool::instance(), nullptr);
    engine::Ref<engine::GameObject> third = engine::GameObject::Create("Third");
    GamePool& newest = third->AddComponent<GamePool>();
    EXPECT_EQ(GamePool::instance(), &newest);
    EXPECT_NE(&second, &newest);
}

// Every sound of the preload list, as a short recipe in the test's own content.
void WriteEverySound(const test::PoolWorld& game) {
    // The paths come from the game's own preload list, so a sound added there gets its file here
    // without a change to the tests.
    for (std::string_view path : game::SoundPreloadList()) {
        game.Write(std::string(path) + ".json",
                   R"({"layers": [{"wave": "sine", "freq": 440, "length": 0.05, "env": [0, 0, 1, 0]}]})");
    }
}

// Returns either when the preload is done or when the steps run out, so callers have to check
// LoadFinish themselves. The limit keeps a preload that never finishes from hanging the test.
void RunUntilLoaded(test::PoolWorld& game, int maxSteps = 120) {
    for (int i = 0; i < maxSteps && !game.pool->LoadFinish; ++i) game.World().Step();
}

TEST_F(GamePoolTest, ThePreloadFillsThePoolTheTexturesAndTheMusicManager) {
    WriteEverySound(game);
    game.WriteTemplate("KQ_Skill/NewEffect/Fx_A");
    game.Write(
        "Sprite/Icon_Gold.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#FFCC00"/></svg>)");
    // The list names two effects, but a template exists for Fx_A alone; Fx_Gone is there to be
    // missing.
    game.Write("ScriptableObjectData/MyFxPathScriptableObject.json",
               R"({"Name": "Fx", "FxPaths": ["KQ_Skill/NewEffect/Fx_A", "KQ_Skill/NewEffect/Fx_Gone"],
                   "Textures": ["Sprite/Icon_Gold"]})");
    // The music manager is added before any step runs, so that it is present when the preload
    // delivers the clips.
    game::MgrMusic& music = game.root->AddComponent<game::MgrMusic>();
    // Set without calling Started, so the flag is in place before the first frame.
    game.pool->PreLoad = true;

    test::ExpectError missing("Fx_Gone");
    RunUntilLoaded(game);
    ASSERT_TRUE(game.pool->LoadFinish);
    // The count covers both listed effects, the missing one included. One of two loaded gives 1 /
    // 2 = 0.5, so LoadFinish, not a percentage of 1, tells that the preload is over.
    EXPECT_EQ(game.pool->_allObjCount, 2);
    EXPECT_FLOAT_EQ(game.pool->LoadPercent, 0.5f) << "the missing effect is skipped";
    // Textures are stored under their file name, without folder or extension.
    EXPECT_EQ(game.pool->TextureDic().count("Icon_Gold"), 1u);

    // The preloaded copy waits under the key that GetGO asks for.
    EXPECT_EQ(game.pool->IdleCount("Effect_Fx_A"), 1);
    engine::Ref<engine::GameObject> fx = game.pool->GetGO("Fx_A", true, PoolType::Effect);
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->Transform().Parent(), &game.stay->Transform());

    for (std::string_view name :
         {game::MgrMusic::Bgm_Main, game::MgrMusic::Sound_Click, game::MgrMusic::Bgm_Combat})
        EXPECT_TRUE(music.GetAudioClip(name)) << name;
    ASSERT_TRUE(music.BGMAudioSource) << "the lobby music starts as its clip arrives";
    EXPECT_EQ(music.BGMAudioSource->ClipName(), game::MgrMusic::Bgm_Main);
}

TEST_F(GamePoolTest, APreloadWithoutItsPathsAssetNeverFinishes) {
    game.pool->PreLoad = true;
    test::ExpectError missing("MyFxPathScriptableObject");
    // LoadFinish stays false here, so the loop uses all 60 steps.
    RunUntilLoaded(game, 60);
    EXPECT_FALSE(game.pool->LoadFinish);
}

TEST_F(GamePoolTest, ATextureNameListedTwiceStopsThePreload) {
    WriteEverySound(game);
    const char* square =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
    // The paths differ, but both shorten to the key Icon, and a second texture under a used key
    // stops the preload.
    game.Write("Sprite/A/Icon.svg", square);
    game.Write("Sprite/B/Icon.svg", square);
    game.Write("ScriptableObjectData/MyFxPathScriptableObject.json",
               R"({"Textures": ["Sprite/A/Icon", "Sprite/B/Icon"]})");
    game.pool->PreLoad = true;
    test::ExpectError twice("\"Icon\" is listed twice");
    RunUntilLoaded(game, 120);
    EXPECT_FALSE(game.pool->LoadFinish);
}

}  // namespace

namespace {

// A plain test without PoolWorld, so the load reads the shipped content and not files written by a
// test.
TEST(MyFxPathAsset, TheShippedAssetLoadsAndLeavesTheSoundsToTheGeneratedList) {
    engine::World world;
    const auto* paths = engine::Resources::Current().Load<game::MyFxPath>(game::kMyFxPathResource);
    ASSERT_TRUE(paths);
    // The sounds come from SoundPreloadList, so the asset has to leave its own list empty.
    EXPECT_TRUE(paths->SoundPaths.empty());
}

}  // namespace
