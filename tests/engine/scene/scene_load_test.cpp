// Scene loads: the build list, deferred and asynchronous loads, additive loads and unloads.
#include "engine/scene/scene.h"
#include "scene_fixture.h"
#include "support/log_guard.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using test::Journal;

// Authored fields are set after AddComponent by a scene file; awake must see them.
class Authored : public engine::Component {
public:
    int value = 0;

protected:
    void Awake() override {
        Journal::Get().Add(GameObject().Name() + ".awake(" + std::to_string(value) + ")");
    }
    void Start() override { Journal::Get().Add(GameObject().Name() + ".start"); }
    void OnDestroy() override { Journal::Get().Add(GameObject().Name() + ".destroy"); }
};

class SceneLoadTest : public test::SceneTest {
protected:
    SceneLoadTest() {
        scenes.SetBuildList({"Lobby", "Fight", "Level1"});
        scenes.SetBuilder([](Scene& scene) {
            if (scene.Name() == "Broken") return false;
            for (const char* suffix : {"_a", "_b"}) {
                auto object = GameObject::Create(scene.Name() + suffix);
                object->AddComponent<Authored>().value = scene.BuildIndex() + 10;
            }
            return true;
        });
        scenes.sceneLoaded.Add(
            engine::Delegate<void(Scene&, LoadSceneMode)>::From([](Scene& s, LoadSceneMode m) {
                Journal::Get().Add(std::string("loaded ") + s.Name() + "#" + std::to_string(s.BuildIndex()) +
                                   (m == LoadSceneMode::Additive ? "+" : ""));
            }));
        scenes.sceneUnloaded.Add(engine::Delegate<void(Scene&)>::From(
            [](Scene& s) { Journal::Get().Add(std::string("unloaded ") + s.Name()); }));
    }

    SceneManager& scenes = world.Scenes();
};

TEST_F(SceneLoadTest, FirstSceneLoadsAtTheEndOfTheStepAwakeSeesAuthoredFieldsStartsNext) {
    scenes.LoadScene("Lobby");
    EXPECT_EQ(scenes.SceneByName("Lobby"), nullptr) << "deferred";
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "Lobby_a.awake(10) Lobby_b.awake(10) loaded Lobby#0");
    ASSERT_NE(scenes.ActiveScene(), nullptr);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Lobby");
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "Lobby_a.start Lobby_b.start");
}

TEST_F(SceneLoadTest, SingleLoadReplacesScenesButKeepsDontDestroyOnLoadRoots) {
    scenes.LoadScene("Lobby");
    world.Step();
    GameObject::Find("Lobby_a")->DontDestroyOnLoad();
    auto loose = GameObject::Create("created at run time");
    EXPECT_EQ(loose->GetScene(), scenes.ActiveScene()) << "parentless objects join the active scene";
    Journal::Get().Clear();

    scenes.LoadScene("Fight");
    world.Step();
    EXPECT_EQ(Journal::Get().Take(),
              "Lobby_a.start Lobby_b.start Lobby_b.destroy unloaded Lobby Fight_a.awake(11) "
              "Fight_b.awake(11) loaded Fight#1");
    EXPECT_NE(GameObject::Find("Lobby_a"), nullptr);
    EXPECT_FALSE(loose);
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(GameObject::Find("Lobby_a")->GetScene(), &scenes.KeptScene());
}

TEST_F(SceneLoadTest, AsyncAdditiveLoadFinishesInALaterStepAndUnloadRunsDestroyCallbacks) {
    scenes.LoadScene("Fight");
    world.Step();
    Journal::Get().Clear();

    engine::Ref<engine::AsyncOperation> load = scenes.LoadSceneAsync("Level1", LoadSceneMode::Additive);
    ASSERT_TRUE(load);
    EXPECT_FALSE(load->IsDone());
    world.Step();
    EXPECT_FALSE(load->IsDone());
    EXPECT_GT(load->Progress(), 0.0f);
    EXPECT_LT(load->Progress(), 1.0f);
    EXPECT_EQ(Journal::Get().Take(), "Fight_a.start Fight_b.start") << "started in the step after their load";
    world.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Journal::Get().Take(), "Level1_a.awake(12) Level1_b.awake(12) loaded Level1#2+");
    EXPECT_EQ(scenes.SceneCount(), 2);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Fight") << "an additive load leaves the active scene";

    auto spawned = GameObject::Create("monster");
    engine::Ref<engine::AsyncOperation> unload = scenes.UnloadSceneAsync("Level1");
    world.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(Journal::Get().Take(),
              "Level1_a.start Level1_b.start Level1_a.destroy Level1_b.destroy unloaded Level1");
    EXPECT_TRUE(spawned) << "it joined the fight scene, not the level";
}

TEST_F(SceneLoadTest, RoutineAwaitsAnAsyncLoad) {
    struct Launcher : engine::Component {};
    auto& launcher = GameObject::Create("launcher")->AddComponent<Launcher>();
    launcher.GameObject().DontDestroyOnLoad();
    auto load = [](SceneManager& s) -> engine::Routine {
        co_await engine::WaitFor{s.LoadSceneAsync("Fight")};
        Journal::Get().Add("fight ready");
    };
    launcher.StartRoutine(load(scenes));
    world.Run(3);
    EXPECT_EQ(Journal::Get().Take(),
              "unloaded Untitled Fight_a.awake(11) Fight_b.awake(11) loaded Fight#1 Fight_a.start "
              "Fight_b.start fight ready");
}

TEST_F(SceneLoadTest, ErrorsAreReportedAndLeaveTheLoadedScenesAlone) {
    scenes.LoadScene("Lobby");
    world.Run(2);
    {
        test::ExpectError expected("not in the build list");
        scenes.LoadScene("Nowhere");
        EXPECT_FALSE(scenes.LoadSceneAsync("Nowhere"));
    }
    {
        test::ExpectError expected("only loaded scene");
        EXPECT_FALSE(scenes.UnloadSceneAsync("Lobby"));
    }
    scenes.SetBuildList({"Lobby", "Broken"});
    Journal::Get().Clear();
    {
        test::ExpectError expected("\"Broken\" was not loaded");
        scenes.LoadScene("Broken");
        world.Step();
    }
    EXPECT_EQ(Journal::Get().Take(), "") << "the lobby was not unloaded for a failed load";
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Lobby");
}

TEST_F(SceneLoadTest, SetActiveSceneDecidesWhereNewObjectsGo) {
    scenes.LoadScene("Fight");
    scenes.LoadScene("Level1", LoadSceneMode::Additive);
    world.Step();
    Scene* level = scenes.SceneByName("Level1");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(scenes.SetActiveScene(*level));
    EXPECT_EQ(GameObject::Create("x")->GetScene(), level);
    EXPECT_FALSE(scenes.SetActiveScene(scenes.KeptScene()));
}

}  // namespace
