/*
 * Checks how templates and scenes are read from JSON files and turned into trees of game objects.
 * Load merges a file with its chain of bases and reports faults in the result; Instantiate then
 * builds the objects, fills the component fields, resolves "@path" references and only then wakes
 * the components. Two small components record what they saw on waking, in a list shared by all
 * tests. The first tests use the sample content, while BadTemplateTest writes faulty files into a
 * folder of its own.
 */
#include "engine/assets/template.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "asset_test_root.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_file.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "support/log_guard.h"

using namespace engine;

namespace {

// Shared by all tests in the process, so SetUp empties it. Its order is the order in which the
// components woke.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class TestHealth : public Component {
public:
    int32_t Max = 1;
    void Fields(FieldVisitor& v) override { v("Max", Max); }

protected:
    void Awake() override { Calls().push_back("awake health " + GameObject().Name()); }
};

// Has one plain field and two references of different kinds: Muzzle wants the transform of the
// named object, Target a component found on it. Both are written as "@path" in the file.
class TestMover : public Component {
public:
    float Speed = 1;
    // The namespace is needed: inside a component, plain Transform means the inherited method and
    // hides the type.
    Ref<engine::Transform> Muzzle;
    Ref<TestHealth> Target;
    void Fields(FieldVisitor& v) override { v("Speed", Speed)("Muzzle", Muzzle)("Target", Target); }

    // What awake found: the tree must be whole and the fields read before it runs.
    bool awakeSawMuzzle = false;
    float awakeSpeed = 0;

protected:
    void Awake() override {
        Calls().push_back("awake mover " + GameObject().Name());
        // A reference converts to true only when it points at a live object, so this records
        // whether Muzzle had been resolved by the time of waking.
        awakeSawMuzzle = static_cast<bool>(Muzzle);
        awakeSpeed = Speed;
    }
};

// The registry is not tied to a World and lasts from test to test, so the flag keeps each name to
// a single registration per process.
void RegisterTestComponents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterComponent<TestHealth>("TestHealth");
    RegisterComponent<TestMover>("TestMover");
}

class TemplateTest : public ::testing::Test {
protected:
    // Registration comes before any load, because a component type unknown by name makes a
    // template fail to load.
    void SetUp() override {
        RegisterTestComponents();
        Calls().clear();
        resources().SetRoot(test::AssetTestRoot());
    }
    Resources& resources() { return world.Get<Resources>(); }

    World world;
};

// Throws instead of returning null, so a missing child fails the test with its path. An ASSERT
// cannot be used here, since it needs a function that returns void.
engine::Transform& Child(GameObject& object, std::string_view path) {
    engine::Transform* found = object.Transform().Find(path);
    if (!found) throw std::runtime_error("no child " + std::string(path));
    return *found;
}

}  // namespace

TEST_F(TemplateTest, InstantiatesTheTreeWithItsPosesLayersAndFields) {
    const Template* imp = resources().Load<Template>("Templates/Imp");
    ASSERT_NE(imp, nullptr);
    EXPECT_EQ(resources().Load<Template>("Templates/Imp"), imp);

    Ref<GameObject> root = Instantiate(*imp);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "Imp");
    EXPECT_EQ(root->Layer(), 12);
    EXPECT_EQ(root->Tag(), "Enemy");
    EXPECT_TRUE(root->ActiveSelf());
    engine::Transform& muzzle = Child(*root, "Body/Muzzle");
    // Position is in world space, so this also checks that the poses of the parents are applied;
    // the muzzle sits two levels below the root.
    EXPECT_EQ(muzzle.Position(), Vec3(0, 1, 0.5f));
    engine::Transform& shadow = Child(*root, "Shadow");
    EXPECT_FALSE(shadow.GameObject().ActiveSelf());
    EXPECT_EQ(shadow.LocalRotation(), Quat::Euler(90, 0, 0));

    auto* mover = root->GetComponent<TestMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->Speed, 2.0f);
    EXPECT_EQ(root->GetComponent<TestHealth>()->Max, 10);
}

TEST_F(TemplateTest, ResolvesReferencesToTheSameInstance) {
    const Template* imp = resources().Load<Template>("Templates/Imp");
    ASSERT_NE(imp, nullptr);
    Ref<GameObject> first = Instantiate(*imp);
    // The second copy is the telling one: its references must lead into its own tree, not to the
    // template or the first copy. The pose given here replaces the root's position, as the check
    // on (10, 0, 0) shows.
    Ref<GameObject> second = Instantiate(*imp, Vec3(10, 0, 0), Quat::Identity());
    ASSERT_TRUE(first && second);

    auto* mover = second->GetComponent<TestMover>();
    EXPECT_EQ(mover->Muzzle.TryGet(), &Child(*second, "Body/Muzzle")) << "the copy's own muzzle";
    EXPECT_EQ(mover->Target.TryGet(), second->GetComponent<TestHealth>()) << "\"@\" is the root";
    EXPECT_EQ(second->Transform().Position(), Vec3(10, 0, 0));
    EXPECT_EQ(first->GetComponent<TestMover>()->Muzzle.TryGet(), &Child(*first, "Body/Muzzle"));
}

TEST_F(TemplateTest, WakesInsideInstantiateOnceTheTreeIsWhole) {
    const Template* imp = resources().Load<Template>("Templates/Imp");
    ASSERT_NE(imp, nullptr);
    Ref<GameObject> root = Instantiate(*imp);
    ASSERT_TRUE(root);
    // The root's components wake in their listed order, then those of its descendants. Three
    // entries for four components: the one on Shadow is missing because that object is inactive.
    const std::vector<std::string> expected = {"awake mover Imp", "awake health Imp", "awake health Muzzle"};
    EXPECT_EQ(Calls(), expected) << "file order; the inactive shadow stays asleep";
    auto* mover = root->GetComponent<TestMover>();
    EXPECT_TRUE(mover->awakeSawMuzzle) << "references resolve before awake";
    EXPECT_EQ(mover->awakeSpeed, 2.0f) << "fields are read before awake";

    // Activating the object wakes its component inside this call, without a step of the world.
    Child(*root, "Shadow").GameObject().SetActive(true);
    EXPECT_EQ(Calls().back(), "awake health Shadow");
}

// ImpFastRed builds on a variant of Imp, and each level changes only some members. Speed shows all
// the layers at work: 2 in Imp, 5 from the middle level, untouched by the last.
TEST_F(TemplateTest, InheritsBasesThreeLevelsDeep) {
    const Template* red = resources().Load<Template>("Templates/ImpFastRed");
    ASSERT_NE(red, nullptr);
    Ref<GameObject> root = Instantiate(*red);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "RedImp") << "set by the last level";
    EXPECT_EQ(root->Layer(), 12) << "from the first";
    auto* mover = root->GetComponent<TestMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->Speed, 5.0f) << "from the middle";
    EXPECT_TRUE(mover->Muzzle) << "fields not overridden are kept";
    // Plain Imp has 10 here, so the value was overridden, while the muzzle's own TestHealth below
    // keeps 1: a change to the root's component does not spread to others of the same type.
    EXPECT_EQ(root->GetComponent<TestHealth>()->Max, 30);

    engine::Transform& body = Child(*root, "Body");
    EXPECT_EQ(body.LocalScale(), Vec3(2, 2, 2));
    EXPECT_EQ(body.LocalPosition(), Vec3(0, 1, 0)) << "a matched child merges member by member";
    EXPECT_EQ(Child(*root, "Body/Muzzle").GetComponent<TestHealth>()->Max, 1);
    // The count must hold before children are taken by index. Matched children keep the base's
    // order, whatever order the variant lists them in.
    ASSERT_EQ(root->Transform().ChildCount(), 3);
    EXPECT_EQ(root->Transform().Child(0).GameObject().Name(), "Body");
    EXPECT_EQ(root->Transform().Child(1).GameObject().Name(), "Shadow");
    EXPECT_EQ(root->Transform().Child(2).GameObject().Name(), "Horn") << "a new child is appended";
    std::vector<TestMover*> movers;
    root->GetComponents(movers);
    // Were the entries of base and variant simply joined, the root would carry two movers, and
    // GetComponent alone would not reveal it.
    EXPECT_EQ(movers.size(), 1u) << "a component is matched by type, not added twice";
}

// One load gives three errors, from the inside out: the chain comes back to LoopA and is refused,
// so LoopB lacks its base, and so LoopA lacks its own. All three guards must therefore be alive
// together.
TEST_F(TemplateTest, RefusesABaseChainThatLoops) {
    test::ExpectError loop("needs itself (Templates/LoopA -> Templates/LoopB -> Templates/LoopA)");
    test::ExpectError base("base: \"Templates/LoopA\" could not be loaded");
    test::ExpectError outer("base: \"Templates/LoopB\" could not be loaded");
    EXPECT_EQ(resources().Load<Template>("Templates/LoopA"), nullptr);
}

TEST_F(TemplateTest, LoadsScenesFromTheirFiles) {
    // Both the list of known scenes and the builder that turns a name into a file have to be set
    // before LoadScene.
    world.Scenes().SetBuildList({"Arena", "ArenaNight"});
    world.Scenes().SetBuilder(SceneFileBuilder(resources()));
    world.Scenes().LoadScene("ArenaNight");
    // LoadScene only asks for the scene; the test looks for its objects after a step has carried
    // the load out.
    world.Step();

    Scene* scene = world.Scenes().SceneByName("ArenaNight");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->Roots().size(), 3u);
    GameObject* spawner = GameObject::Find("Spawner");
    ASSERT_NE(spawner, nullptr);
    auto* mover = spawner->GetComponent<TestMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->Speed, 9.0f);
    GameObject* lock = GameObject::Find("Gate/Lock");
    ASSERT_NE(lock, nullptr);
    // Spawner and Gate are separate roots, so a scene's references are resolved over the whole
    // file and not within one root's tree.
    EXPECT_EQ(mover->Target.TryGet(), lock->GetComponent<TestHealth>()) << "a reference across roots";
    EXPECT_NE(GameObject::Find("Moon"), nullptr);

    test::ExpectError missing("data/Scenes/Nowhere: no such scene file");
    Scene nowhere("Nowhere", 2);
    // Calls the builder directly, without the scene list. A missing file gives false along with
    // the error, so the caller learns that nothing was built.
    EXPECT_FALSE(SceneFileBuilder(resources())(nowhere));
}

TEST_F(TemplateTest, FinishesADeferredLoadInTheNextStep) {
    auto request = resources().LoadAsync<Template>("Templates/ImpFast");
    // Nothing is finished inside LoadAsync itself, which leaves the caller time to add a handler
    // to completed before it fires.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Asset(), nullptr);
    int completed = 0;
    // The handler holds a reference to the local counter, which has to live until the step that
    // runs it.
    request->completed.Add(Delegate<void(AsyncOperation&)>::From([&](AsyncOperation&) { ++completed; }));
    world.Step();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(completed, 1);
    // Deferred and direct loads share the same kept asset, so both give one address.
    EXPECT_EQ(request->Asset(), resources().Load<Template>("Templates/ImpFast"));

    test::ExpectError missing("no such template");
    auto failed = resources().LoadAsync<Template>("Templates/Nobody");
    world.Step();
    // A failed request also counts as done. Whoever waits for it has to check Asset for null as
    // well.
    EXPECT_TRUE(failed->IsDone());
    EXPECT_EQ(failed->Asset(), nullptr);
}

namespace {

// Writes each case's file into a folder of its own and loads it from there.
class BadTemplateTest : public TemplateTest {
protected:
    // The base SetUp runs first and points at the sample content; the root is then moved to the
    // new folder. The process id keeps parallel test runs apart, the counter the tests within one
    // process.
    void SetUp() override {
        TemplateTest::SetUp();
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("templates-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder / "data/Fx");
        resources().SetRoot(folder / "data");
    }
    // Runs after a failed ASSERT as well, so the folder does not stay behind.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Takes the path without extension, just as Load does. The stream is a temporary, so the file
    // is flushed and closed when the statement ends and the next load sees all of it.
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(folder / "data" / (path + ".json")) << text;
    }

    std::filesystem::path folder;
};

}  // namespace

// A node is named by its path from the root, as in Hit/Ring/Spark, and a root without a name goes
// by the file's, hence "Case". The syntax case can be counted out: in its second line, the space,
// "layer", the colon and another space fill ten columns, so the brace that stands where a value is
// due is at column 11.
TEST_F(BadTemplateTest, ReportsFaultsWithFileAndEntry) {
    const struct {
        const char* name;
        const char* text;
        const char* message;
        // A second message, for the one case that logs two: the base that is not found, then the
        // template that needed it. It stays null elsewhere.
        const char* also = nullptr;
    } cases[] = {
        {"field of the wrong type", R"({"components": [{"type": "TestMover", "Speed": "fast"}]})",
         "data/Fx/Case.json: Case: TestMover.Speed: expected a number, found text \"fast\""},
        {"deep field", R"({"name": "Hit", "children": [{"name": "Ring", "children": [{"name": "Spark",
            "components": [{"type": "TestHealth", "Max": 1.5}]}]}]})",
         "data/Fx/Case.json: Hit/Ring/Spark: TestHealth.Max: expected an integer, found 1.5"},
        {"unknown component", R"({"children": [{"name": "Glow", "components": [{"type": "Sparkle"}]}]})",
         "data/Fx/Case.json: Case/Glow: Sparkle: no component type of this name is registered"},
        {"component without a type", R"({"components": [{"Speed": 1}]})",
         "Case: components[0]: expected a component {\"type\": name, fields...}, found an object"},
        {"reference to nothing", R"({"components": [{"type": "TestMover", "Muzzle": "@Body/Nose"}]})",
         "data/Fx/Case.json: Case: TestMover.Muzzle: \"@Body/Nose\" names no object in this file"},
        {"reference of the wrong type",
         R"({"components": [{"type": "TestMover", "Target": "@Body"}], "children": [{"name": "Body"}]})",
         "Case: TestMover.Target: \"@Body\" has no TestHealth"},
        {"reference without @", R"({"components": [{"type": "TestMover", "Target": "Body"}]})",
         "Case: TestMover.Target: expected a reference \"@path\" or null, found text \"Body\""},
        {"misspelt node member", R"({"children": [{"name": "Body", "posiiton": [0, 1, 0]}]})",
         "data/Fx/Case.json: Case/Body: unknown member \"posiiton\""},
        {"bad pose", R"({"scale": [1, 1]})", "data/Fx/Case.json: Case: scale: expected 3 numbers, found 2"},
        {"layer out of range", R"({"layer": 40})", "Case: layer: 40 is out of range (0 to 31)"},
        {"unnamed child", R"({"children": [{"active": false}]})",
         "data/Fx/Case.json: Case: a node needs a name"},
        {"syntax", "{\"name\": \"Case\",\n \"layer\": }",
         "data/Fx/Case.json: line 2, column 11: syntax error"},
        {"a scene", R"({"roots": []})",
         "data/Fx/Case.json: is a scene file (it has \"roots\"), not a template"},
        {"a table", R"([{"Id": 1}])", "data/Fx/Case.json: expected an object, found a list"},
        {"missing base", R"({"base": "Fx/Nothing"})", "data/Fx/Nothing: no such template",
         "data/Fx/Case.json: base: \"Fx/Nothing\" could not be loaded"},
    };
    for (const auto& c : cases) {
        Write("Fx/Case", c.text);
        resources().SetRoot(folder / "data");  // forget the previous case
        test::ExpectError expected(c.message);
        // Empty unless the case has a second message, as a guard without one would wait for an
        // error that never comes. Both guards end with the pass.
        std::optional<test::ExpectError> also;
        if (c.also) also.emplace(c.also);
        EXPECT_EQ(resources().Load<Template>("Fx/Case"), nullptr) << c.name;
    }
}

// The fault appears only in the merged tree, since the base loads well by itself. The message
// names the variant's file, where the bad value stands, but the object is called "Base", a name
// the variant inherits.
TEST_F(BadTemplateTest, ReportsAFaultThatAVariantBrings) {
    Write("Fx/Base", R"({"name": "Base", "components": [{"type": "TestMover"}]})");
    Write("Fx/Variant", R"({"base": "Fx/Base", "components": [{"type": "TestMover", "Speed": true}]})");
    ASSERT_NE(resources().Load<Template>("Fx/Base"), nullptr);
    test::ExpectError expected("data/Fx/Variant.json: Base: TestMover.Speed: expected a number, found true");
    EXPECT_EQ(resources().Load<Template>("Fx/Variant"), nullptr);
}
