// The world: step phases, time, services, application notices and posted messages.
#include <memory>
#include <thread>

#include "engine/core/clock.h"
#include "engine/scene/message_receiver.h"
#include "scene_fixture.h"
#include "support/log_guard.h"

namespace {

using engine::GameObject;
using engine::StepPhase;
using engine::World;
using test::Journal;

class WorldTest : public test::SceneTest {};

// Commit is registered first but expected last, so the journal shows the order of the phases and
// not the order in which the hooks were added.
TEST_F(WorldTest, PhasesRunInTheDocumentedOrder) {
    const struct {
        StepPhase phase;
        const char* name;
    } phases[] = {
        {StepPhase::Commit, "commit"},
        {StepPhase::Input, "input"},
        {StepPhase::FixedUpdate, "fixed"},
        {StepPhase::Contacts, "contacts"},
        {StepPhase::Start, "start"},
        {StepPhase::Update, "update"},
        {StepPhase::Routines, "routines"},
        {StepPhase::Animation, "animation"},
        {StepPhase::Tweens, "tweens"},
        {StepPhase::LateUpdate, "late"},
        {StepPhase::Layout, "layout"},
        {StepPhase::EndOfFrame, "endofframe"},
        {StepPhase::Destruction, "destruction"},
    };
    for (const auto& p : phases) {
        // The delegate runs inside Step, after this loop has ended, so it holds its own copy of
        // the name.
        std::string name = p.name;
        world.AddToPhase(p.phase, engine::Delegate<void()>::From([name] { Journal::Get().Add(name); }));
    }
    world.Step();
    EXPECT_EQ(
        Journal::Get().Take(),
        "input fixed contacts start update routines animation tweens late layout endofframe destruction "
        "commit");
}

TEST_F(WorldTest, PhaseHookWithADeadOwnerIsDropped) {
    struct Physics : engine::Service {
        int contacts = 0;
        void Contacts() { ++contacts; }
    };
    auto physics = std::make_unique<Physics>();
    world.AddToPhase(StepPhase::Contacts, engine::Delegate<void()>::Bind<&Physics::Contacts>(*physics));
    world.Step();
    EXPECT_EQ(physics->contacts, 1);
    // The delegate passed here is a new one bound to the same method and object. Removal therefore
    // has to match by what is bound, not by the identity of the delegate object.
    world.RemoveFromPhase(StepPhase::Contacts, engine::Delegate<void()>::Bind<&Physics::Contacts>(*physics));
    world.Step();
    EXPECT_EQ(physics->contacts, 1);
    // The hook is put back so that the service dies while still registered. Without this line the
    // last step would have nothing to drop.
    world.AddToPhase(StepPhase::Contacts, engine::Delegate<void()>::Bind<&Physics::Contacts>(*physics));
    physics.reset();
    world.Step();  // must not call into the freed service
}

TEST_F(WorldTest, TimeAdvancesOncePerStepAndFixedStepsFollowScaledTime) {
    struct FixedCounter : engine::Component {
        int fixed = 0, updates = 0;
        // Starts at -1 because 0 is a real result here: it is what the paused case expects.
        float lastDelta = -1;
        void FixedUpdate() override { ++fixed; }
        void Update() override {
            ++updates;
            lastDelta = engine::World::Current().Time().deltaTime;
        }
    };
    auto& counter = GameObject::Create("c")->AddComponent<FixedCounter>();
    world.Step();  // starts it
    counter.fixed = counter.updates = 0;

    // A fixed step uses up one kStepSeconds of scaled time, while an update comes with every world
    // step. Sixty steps at 0.5 make 30 steps' worth of scaled time and so 30 fixed updates; at 2.0
    // they make 120, two per step.
    const struct {
        const char* name;
        float scale;
        int steps;
        int fixed;
    } cases[] = {
        {"normal", 1.0f, 60, 60},
        {"half speed", 0.5f, 60, 30},
        {"double speed", 2.0f, 60, 120},
        {"paused", 0.0f, 60, 0},
    };
    for (const auto& c : cases) {
        world.SetTimeScale(c.scale);
        counter.fixed = counter.updates = 0;
        // World time runs on from case to case, so each case measures the difference from its own
        // start. The sum of many small steps gathers rounding error, hence the tolerance below.
        const double before = world.Time().time;
        world.Run(c.steps);
        EXPECT_EQ(counter.fixed, c.fixed) << c.name;
        EXPECT_EQ(counter.updates, c.steps) << c.name << ": updates go on at any scale";
        EXPECT_FLOAT_EQ(counter.lastDelta, engine::kStepSeconds * c.scale) << c.name;
        EXPECT_NEAR(world.Time().time - before, c.steps * engine::kStepSeconds * c.scale, 1e-4) << c.name;
    }
    // One step to start the component and four cases of 60 make 1 + 4 * 60 = 241. The paused and
    // scaled cases count in full, since neither the frame count nor unscaled time follows the
    // scale.
    EXPECT_EQ(world.Time().frameCount, 241);
    EXPECT_NEAR(world.Time().unscaledTime, 241 * engine::kStepSeconds, 1e-4);
    EXPECT_FLOAT_EQ(world.Time().unscaledDeltaTime, engine::kStepSeconds);
}

TEST_F(WorldTest, BadTimeScaleIsRefused) {
    // Must be in place before the bad call, so that the error it logs is expected and does not
    // fail the test.
    test::ExpectError expected("time scale");
    world.SetTimeScale(-1);
    EXPECT_EQ(world.Time().timeScale, 1.0f);
}

TEST(WorldClockTest, RealTimeComesFromTheInjectedClock) {
    auto clock = std::make_shared<engine::ManualClock>();
    // The clock already stands at 100 when the world is made. The 0.0 expected below shows that
    // real time counts from the world's start and not from the clock's own zero.
    clock->Advance(100);
    World world({clock});
    world.Step();
    EXPECT_EQ(world.Time().realtimeSinceStartup, 0.0) << "the clock does not move by itself";
    clock->Advance(2.5);
    world.Step();
    EXPECT_DOUBLE_EQ(world.Time().realtimeSinceStartup, 2.5);
    EXPECT_EQ(&world.Clock(), clock.get());
}

// Uses no fixture, since a fixture's world would already be current and the first check needs none
// to exist.
TEST(WorldStackTest, CurrentIsTheNewestWorldAndRestartWorks) {
    EXPECT_FALSE(World::Exists());
    EXPECT_THROW(World::Current(), std::logic_error);
    {
        World first;
        EXPECT_EQ(&World::Current(), &first);
        GameObject::Create("old");
        {
            World second;
            EXPECT_EQ(&World::Current(), &second);
            // Find looks in the current world, so an object of the outer world is out of reach
            // until the inner one ends.
            EXPECT_EQ(GameObject::Find("old"), nullptr);
        }
        EXPECT_EQ(&World::Current(), &first);
        EXPECT_NE(GameObject::Find("old"), nullptr);
    }
    EXPECT_FALSE(World::Exists());
    World again;
    EXPECT_EQ(GameObject::Find("old"), nullptr);
}

TEST(WorldStackTest, WorldsMayEndInAnyOrder) {
    // A restart makes the new game before the old one ends.
    auto old = std::make_unique<World>();
    auto restarted = std::make_unique<World>();
    // Ending the older world must leave the newer one current, and must also take the older one
    // out of the running for later.
    old.reset();
    EXPECT_EQ(&World::Current(), restarted.get());
    restarted.reset();
    EXPECT_FALSE(World::Exists()) << "the ended first world must not come back as current";

    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    second.reset();
    EXPECT_EQ(&World::Current(), first.get());
}

TEST(WorldServiceTest, ServicesAreMadeOnFirstUseAndEndInReverseOrderAfterTheObjects) {
    // Static because the member functions of the local types below cannot use automatic variables
    // of this function. It outlives the test body, so it is cleared first.
    static std::vector<std::string> ended;
    ended.clear();
    struct First : engine::Service {
        ~First() override { ended.emplace_back("first"); }
    };
    struct Second : engine::Service {
        ~Second() override { ended.emplace_back("second"); }
    };
    struct UsesFirst : engine::Component {
        void OnDestroy() override {
            // Find returns null for a service that does not exist, whereas Get would make one and
            // so hide that First was gone.
            ended.emplace_back(World::Current().Find<First>() ? "object (first alive)"
                                                              : "object (first gone)");
        }
    };
    {
        World world;
        // Looking with Find must not make the service; the Get after it does. First is thus made
        // before Second and ends after it.
        EXPECT_EQ(world.Find<First>(), nullptr);
        First& first = world.Get<First>();
        EXPECT_EQ(&world.Get<First>(), &first);
        world.Get<Second>();
        GameObject::Create("o")->AddComponent<UsesFirst>();
    }
    EXPECT_EQ(ended, (std::vector<std::string>{"object (first alive)", "second", "first"}));
}

class PauseWatcher : public engine::Component {
protected:
    void OnApplicationPause(bool paused) override { Journal::Get().Add(paused ? "paused" : "resumed"); }
    void OnApplicationFocus(bool focused) override { Journal::Get().Add(focused ? "focused" : "unfocused"); }
    void OnApplicationQuit() override { Journal::Get().Add("quit"); }
};

TEST_F(WorldTest, ApplicationNoticesReachEnabledComponentsOncePerChange) {
    GameObject::Create("a")->AddComponent<PauseWatcher>();
    auto hidden = GameObject::Create("hidden");
    hidden->AddComponent<PauseWatcher>();
    // The hidden object's watcher must stay silent. If it were reached too, the words in the
    // journal would appear twice.
    hidden->SetActive(false);
    world.SetPaused(true);
    world.SetPaused(true);
    world.SetPaused(false);
    world.SetFocused(false);
    EXPECT_EQ(Journal::Get().Take(), "paused resumed unfocused");
    // The world was resumed above, so quitting has a pause to announce. The second call must add
    // nothing.
    world.Quit();
    world.Quit();
    EXPECT_TRUE(world.QuitRequested());
    EXPECT_EQ(Journal::Get().Take(), "paused quit") << "quitting pauses first, once";
}

class Bridge : public engine::Component, public engine::MessageReceiver {
public:
    void OnMessage(const std::string& text) override {
        // The frame count is added to the text so that the journal shows in which step the message
        // arrived.
        Journal::Get().Add(text + "@" + std::to_string(engine::World::Current().Time().frameCount));
    }
};

TEST_F(WorldTest, PostedMessagesArriveInALaterStepAlsoWhenPaused) {
    auto bridge = GameObject::Create("TolvaneADS");
    bridge->AddComponent<Bridge>();
    world.SetTimeScale(0);
    std::thread worker([&] { world.PostMessage("TolvaneADS", "reward"); });
    // Joining before the next post fixes the order of the two messages, so "reward" must come out
    // ahead of "closed".
    worker.join();
    world.PostMessage("TolvaneADS", "closed");
    // Posting from either thread delivers nothing by itself; the receiver runs inside the next
    // step.
    EXPECT_EQ(Journal::Get().Take(), "");
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "reward@1 closed@1");
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "");
}

TEST_F(WorldTest, MessageForAMissingObjectIsDroppedWithAWarning) {
    world.PostMessage("Nobody", "hello");
    world.Step();
    EXPECT_EQ(Journal::Get().Take(), "");
}

}  // namespace

TEST(World, SharedGeneratorFollowsTheSeed) {
    // Each call builds its own world and ends it on return, so two calls share no generator state.
    // Eight draws make a chance match between two seeds very unlikely.
    auto draws = [](uint64_t seed) {
        engine::World world({.clock = nullptr, .seed = seed});
        std::vector<int> out;
        out.reserve(8);
        for (int i = 0; i < 8; ++i) out.push_back(world.Random().Range(0, 1000));
        return out;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}
