/*
 * Drives the cheat canvas inside a live arena and checks its delayed monster spawn, its key,
 * sliders and toggles. The console instance, the monster id and the switches are static, so the
 * fixture resets the switches and loads the canvas before each test touches them. Results are read
 * from outside the console: effects are counted by object name in the scene trees, monsters are
 * looked up in the room's player data. The tests move time with arena.Step and look just before
 * and just after the moment at which something is due.
 */
#include "devtools/overlay/cheat_console.h"

#include <gtest/gtest.h>

#include <functional>

#include "dev_fixture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/text_widgets.h"
#include "engine/ui/widgets.h"
#include "fight/support/arena.h"
#include "support/log_guard.h"
#include "ui/framework/view_fixture.h"

namespace game::dev {
namespace {

// Counts matches below `under` but not `under` itself, which is why Effects tests the loaded
// scenes' roots separately. The walk also descends into inactive children; nothing under them is
// active in the hierarchy, so they add nothing.
int CountActive(engine::Transform& under, std::string_view fragment) {
    int count = 0;
    for (engine::Transform* child : under.Children()) {
        if (child->GameObject().ActiveInHierarchy() &&
            child->GameObject().Name().find(fragment) != std::string::npos)
            ++count;
        count += CountActive(*child, fragment);
    }
    return count;
}

class CheatCanvas : public ::testing::Test {
protected:
    // The switches are reset before Load so that the canvas starts from their defaults and not
    // from what an earlier test left. The mission gets exactly one spawn point, which makes 0 the
    // one valid spawn index. The closing step gives the new canvas time to start.
    CheatCanvas() {
        CheatConsole::ResetSwitches();
        CheatConsole::Load();
        console = CheatConsole::Instance.TryGet();
        point = engine::GameObject::Create("SpawnPoint");
        point->Transform().SetPosition({6, 0, 2});
        arena.Mission().SpawnPoints = {engine::Ref<engine::Transform>(&point->Transform())};
        CheatConsole::MonsterId = 1;
        arena.Step(0.1f);
    }

    // Covers every loaded scene and the kept scene. A name that contains the effect's name is
    // enough, so nested parts named alike count as well; the tests therefore ask for at least one
    // and not for an exact number.
    int Effects() {
        int count = 0;
        engine::SceneManager& scenes = arena.World().Scenes();
        for (int i = 0; i < scenes.SceneCount(); ++i)
            for (const auto& root : scenes.SceneAt(i).Roots()) {
                if (root->ActiveInHierarchy() &&
                    root->Name().find(CheatConsole::kSpawnEffect) != std::string::npos)
                    ++count;
                count += CountActive(root->Transform(), CheatConsole::kSpawnEffect);
            }
        for (const auto& root : scenes.KeptScene().Roots())
            count += CountActive(root->Transform(), CheatConsole::kSpawnEffect);
        return count;
    }
    // Test monsters of the table's row 1 that the registry holds.
    std::vector<PlayerPrivateDataPtr> Spawned() {
        std::vector<PlayerPrivateDataPtr> found;
        for (const PlayerPrivateDataPtr& data : arena.Room().GetAllPlayerData())
            if (data && data->MonsterId == 1) found.push_back(data);
        return found;
    }
    void Delay(const std::string& text) { console->InputFieldSpawnDelay->SetText(text); }

    test::Arena arena;
    CheatConsole* console = nullptr;
    engine::Ref<engine::GameObject> point;
};

TEST_F(CheatCanvas, LoadsOnceHiddenAndKeptAcrossScenes) {
    ASSERT_NE(console, nullptr);
    EXPECT_FALSE(console->GameObject().ActiveSelf());
    EXPECT_FALSE(console->goPanelMain->ActiveSelf());
    EXPECT_FALSE(console->goPanelFight->ActiveSelf());
    EXPECT_EQ(console->GameObject().GetScene(), &arena.World().Scenes().KeptScene());
    // A second Load must leave the first canvas in place; a replacement would change the pointer.
    CheatConsole::Load();
    EXPECT_EQ(CheatConsole::Instance.TryGet(), console);

    // In a fight it shows the fight panel.
    CheatConsole::Show();
    EXPECT_TRUE(console->GameObject().ActiveSelf());
    EXPECT_TRUE(console->goPanelFight->ActiveSelf());
    EXPECT_FALSE(console->goPanelMain->ActiveSelf());
}

TEST_F(CheatCanvas, TheEffectComesHalfASecondBeforeTheMonster) {
    Delay("2");
    console->SpawnMonster(0, 0, 0);
    arena.Step(1.4f);
    EXPECT_EQ(Effects(), 0);
    arena.Step(0.15f);
    EXPECT_GE(Effects(), 1);
    EXPECT_TRUE(Spawned().empty());
    arena.Step(0.5f);
    const auto spawned = Spawned();
    ASSERT_EQ(spawned.size(), 1u);
    // Health 0 asks for the test monster's 500.
    EXPECT_EQ(spawned[0]->playerMaxHealth, 500);
}

// A delay of 0.3 is shorter than the half second of lead, so the effect's time, 0.3 - 0.5, is
// already past and one frame is enough to show it. The monster still waits its full 0.3 s.
TEST_F(CheatCanvas, AShortDelayShowsTheEffectAtTheNextTimerUpdate) {
    Delay("0.3");
    console->SpawnMonster(0, 2, 800);
    arena.Step(1.0f / 60.0f);
    EXPECT_GE(Effects(), 1);
    arena.Step(0.4f);
    const auto spawned = Spawned();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->playerMaxHealth, 800);
}

// The effect is due after 0.5 s of wall time and appears in spite of the time scale of 0. The
// monster's second counts in game time, which stands still for the 2 s step and starts to run once
// the scale is 1 again.
TEST_F(CheatCanvas, TheMonsterWaitsWhileTheGameIsPaused) {
    Delay("1");
    console->SpawnMonster(0, 1, 0);
    arena.World().SetTimeScale(0);
    arena.Step(2.0f);
    EXPECT_GE(Effects(), 1);  // the effect keeps the wall clock
    EXPECT_TRUE(Spawned().empty());
    arena.World().SetTimeScale(1);
    arena.Step(1.1f);
    EXPECT_EQ(Spawned().size(), 1u);
}

TEST_F(CheatCanvas, BadInputIsLoggedAndSpawnsNothing) {
    struct Case {
        std::string delay;
        int index;
        int monster;
    };
    // Three delays that are no usable number, two indices outside the list of one spawn point, and
    // a monster id that must not spawn. One field is wrong in each row, so that no row is rejected
    // for another row's reason.
    const Case cases[] = {{"soon", 0, 1}, {"", 0, 1},   {"nan", 0, 1},
                          {"1", 1, 1},    {"1", -1, 1}, {"1", 0, 999999}};
    for (const Case& c : cases) {
        CheatConsole::MonsterId = c.monster;
        Delay(c.delay);
        console->SpawnMonster(c.index, 0, 0);
    }
    // Longer than the longest delay in the table, so a spawn that had been scheduled would show by
    // now. Spawned looks for monster 1 alone; for the id 999999 it is the effect count that would
    // tell.
    arena.Step(2.0f);
    EXPECT_EQ(Effects(), 0);
    EXPECT_TRUE(Spawned().empty());
}

// Here the values come from the panel's text fields and not from arguments: monster 1, delay 0.5,
// index 0 and health 650. The 0.6 s step runs past the delay.
TEST_F(CheatCanvas, TheSpawnButtonReadsTheFightPanel) {
    CheatConsole::Show();
    console->InputFieldMonsterId->SetText("1");
    Delay("0.5");
    console->InputFieldSpawnIndex->SetText("0");
    console->InputFieldHp->SetText("650");
    arena.Step(0.1f);
    view_fixture::Tap(console->btnSpawn.TryGet());
    arena.Step(0.6f);
    const auto spawned = Spawned();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0]->playerMaxHealth, 650);

    // An index that is no number makes the tap do nothing, so the first monster remains the single
    // one.
    console->InputFieldSpawnIndex->SetText("first");
    view_fixture::Tap(console->btnSpawn.TryGet());
    arena.Step(1.0f);
    EXPECT_EQ(Spawned().size(), 1u);
}

TEST_F(CheatCanvas, KeyFRunsTheHookOrLogsThatThereIsNone) {
    CheatConsole::Show();
    arena.Step(0.1f);
    {
        // The guard expects the error while it is in scope; the braces end it before the hook is
        // set, so the second key press runs without it.
        test::ExpectError error("未启用Testing功能");
        dev_test::PressKey(arena.World(), "f");
    }
    int calls = 0;
    console->funOpen = engine::Delegate<void(engine::Object*)>::From([&calls](engine::Object* o) {
        EXPECT_EQ(o, nullptr);
        ++calls;
    });
    dev_test::PressKey(arena.World(), "f");
    EXPECT_EQ(calls, 1);
}

TEST_F(CheatCanvas, SlidersWriteTheirValueAndSetTheirSwitch) {
    CheatConsole::Show();
    arena.Step(0.1f);
    // The label shows the value before the slider is moved, so the canvas fills it in when it
    // starts.
    EXPECT_EQ(console->txtTimeScale->Text(), "1.0");
    console->sliderTimeScale->SetValue(2.5f);
    EXPECT_EQ(console->txtTimeScale->Text(), "2.5");
    EXPECT_FLOAT_EQ(CheatConsole::TimeScale, 2.5f);

    // Any slider and label, with an extra listener of its own.
    float heard = 0;
    engine::Ref<engine::GameObject> slider = engine::GameObject::Create("Slider");
    engine::Ref<engine::GameObject> label = engine::GameObject::Create("Label");
    auto& s = slider->AddComponent<engine::Slider>();
    auto& l = label->AddComponent<engine::Label>();
    s.SetRange(0, 100);
    CheatConsole::BindSliderText(
        &s, &l, [&heard](float v) { heard = v; }, "{:.0f}%");
    s.SetValue(42);
    EXPECT_EQ(l.Text(), "42%");
    EXPECT_FLOAT_EQ(heard, 42);
    // Without a label nothing is bound.
    CheatConsole::BindSliderText(
        &s, nullptr, [&heard](float v) { heard = -v; }, "{}");
    // The first binding is still attached and sets heard to 7. A listener added by the call
    // without a label would have written -7.
    s.SetValue(7);
    EXPECT_FLOAT_EQ(heard, 7);
}

// The two toggles start in opposite states and are both flipped. If they were wired to each
// other's switch, both expectations at the end would fail.
TEST_F(CheatCanvas, TogglesKeepTheirSwitches) {
    CheatConsole::Show();
    arena.Step(0.1f);
    EXPECT_TRUE(console->toggleDeadShake->IsOn());
    EXPECT_FALSE(console->toggleIgnoreDamage->IsOn());
    console->toggleIgnoreDamage->SetIsOn(true);
    console->toggleDeadShake->SetIsOn(false);
    EXPECT_TRUE(CheatConsole::IgnoreDamage);
    EXPECT_FALSE(CheatConsole::DeadShake);
}

}  // namespace
}  // namespace game::dev
