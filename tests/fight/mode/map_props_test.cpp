// The level props on the arena, with real fighters walking into their volumes: the lava line
// kills whoever touches it, the tower heals a share of the missing health each second, the trap
// knocks a fighter out after its delay, the delayed collider switches on, and the conveyor keeps
// track of the living fighters on it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/mode/props/chest_logic.h"
#include "fight/mode/props/map_props.h"
#include "fight/support/arena.h"
#include "fight/support/hud_interface.h"
#include "profile/save/game_data_manager.h"
#include "ui/fight/hud/wnd_game_console.h"

namespace game {
namespace {

// Each test gets a fresh arena with a hero at the origin, then drops props onto fighters or moves
// fighters into props. Contacts are noticed only while the arena steps, so a step follows each
// move before anything is checked.
class MapProps : public ::testing::Test {
protected:
    void SetUp() override {
        // Past the tutorial, where the hero takes blows.
        HandGuideLevel.Set(6);
        hero = &arena.SpawnHero({0, 0, 0});
        // Level scenes know fighters by this tag.
        hero->GameObject().SetTag("Player");
        // Monsters that stay out of every camera's sight die after a while, which would spoil the
        // checks on who survives.
        arena.LookFromAbove();
        arena.Step(0.1f);
    }

    // A trigger volume of `size` at `pos` carrying the prop `P`.
    template <class P>
    P& Prop(engine::Vec3 pos, engine::Vec3 size = {3, 4, 3}) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Prop");
        object->Transform().SetPosition(pos);
        engine::BoxCollider& box = object->AddComponent<engine::BoxCollider>();
        // The default size reaches 1.5 to each side in x and z, so props at x -8, 0 and 8 do not
        // overlap.
        box.SetSize(size);
        box.SetIsTrigger(true);
        // The prop goes on last because it may need the collider as soon as it is created:
        // DelayActiveCollider is expected to have switched the box off by the time this returns.
        return object->AddComponent<P>();
    }

    test::Arena arena;
    /// The chest sends its rewards to the head-up display through it.
    test::HudInterface hud;
    PlayerCtrl* hero = nullptr;
};

TEST_F(MapProps, TheLavaLineKillsTheFightersInsideAndNobodyElse) {
    // One monster stands in a lava volume and one at x -8 in neither; the hero gets a volume too,
    // which shows that the line kills on both sides.
    engine::Ref<PlayerCtrl> inside = arena.SpawnMonster(1, {8, 0, 0});
    engine::Ref<PlayerCtrl> outside = arena.SpawnMonster(1, {-8, 0, 0});
    ASSERT_TRUE(inside && outside);
    arena.Step(0.1f);
    Prop<LavaDeadLine>({8, 0, 0});
    Prop<LavaDeadLine>({0, 0, 0});
    arena.Step(0.1f);
    EXPECT_TRUE(inside->HasDead);
    EXPECT_TRUE(hero->HasDead);
    EXPECT_FALSE(outside->HasDead);
}

TEST_F(MapProps, TheTowerHealsTwoPercentOfTheMissingHealthEachSecondInside) {
    hero->health = 50;
    SingleRecoverTowerSystem& tower = Prop<SingleRecoverTowerSystem>({0, 0, 0});
    // The value is a percentage: with 3 and 150 health missing, a tick gives ceil(4.5) = 5.
    tower.treatNum = 3;
    arena.Step(0.5f);
    EXPECT_EQ(hero->health, 50) << "nothing before a second inside";
    ASSERT_EQ(tower.stayTimeDict.size(), 1u);
    // This makes 1.05 s inside in total, enough for one tick and well short of the second.
    arena.Step(0.55f);
    const int missing = hero->ppData->playerMaxHealth - 50;
    EXPECT_EQ(hero->health, 50 + static_cast<int>(std::ceil(0.03 * missing)))
        << "3% of the missing, rounded up, once";

    // Out of the volume it stops.
    hero->SelfTrans().SetPosition({8, 0, 0});
    arena.Step(0.2f);
    EXPECT_TRUE(tower.stayTimeDict.empty());
    // Taken after the exit has been noticed. The 1.5 s that follow would hold at least one more
    // tick if the timer were still running.
    const int left = hero->health;
    arena.Step(1.5f);
    EXPECT_EQ(hero->health, left);
}

TEST_F(MapProps, TheTrapKnocksTheFighterOutAfterItsDelayOnlyWhenOpen) {
    engine::Ref<PlayerCtrl> caught = arena.SpawnMonster(1, {8, 0, 0});
    engine::Ref<PlayerCtrl> spared = arena.SpawnMonster(1, {-8, 0, 0});
    ASSERT_TRUE(caught && spared);
    arena.Step(0.1f);
    // Both traps get the same delay and differ only in OpenCollider, which the second leaves at
    // its default. The checks at 0.2 s and 0.8 s lie on either side of the 0.5 s delay.
    ColliderHit& open = Prop<ColliderHit>({8, 0, 0});
    open.OpenCollider = true;
    open.DelayDie = 0.5f;
    ColliderHit& shut = Prop<ColliderHit>({-8, 0, 0});
    shut.DelayDie = 0.5f;
    arena.Step(0.2f);
    EXPECT_TRUE(caught->GameObject().ActiveSelf()) << "it falls first";
    arena.Step(0.6f);
    EXPECT_FALSE(caught->GameObject().ActiveSelf()) << "then it is gone";
    EXPECT_TRUE(spared->GameObject().ActiveSelf()) << "a shut trap catches nobody";
}

TEST_F(MapProps, TheDelayedColliderSwitchesOnAfterItsDelay) {
    DelayActiveCollider& delayed = Prop<DelayActiveCollider>({20, 0, 20});
    engine::BoxCollider* box = delayed.GameObject().GetComponent<engine::BoxCollider>();
    EXPECT_FALSE(box->Enabled()) << "off from the creation";
    // The delay is set after the prop exists but before the first step, so the prop must read it
    // while running and not on creation. The checks fall at 0.15 s and 0.45 s.
    delayed.delaySeconds = 0.3f;
    arena.Step(0.15f);
    EXPECT_FALSE(box->Enabled());
    arena.Step(0.3f);
    EXPECT_TRUE(box->Enabled());
}

TEST_F(MapProps, TheConveyorRecordsTheLivingFightersOnItOnlyWithBothEnds) {
    // Two belts on one spot, one without its ends.
    SingleConveyorSystem& endless = Prop<SingleConveyorSystem>({8, 0, 0});
    engine::Ref<engine::GameObject> head = engine::GameObject::Create("Head");
    engine::Ref<engine::GameObject> tail = engine::GameObject::Create("Tail");
    tail->Transform().SetPosition({0, 0, 10});
    hero->SelfTrans().SetPosition({8, 0, 0});
    // The hero is already standing on the spot when the second belt is created, and the belt
    // without ends has had its chance to record him.
    arena.Step(0.1f);
    SingleConveyorSystem& belt = Prop<SingleConveyorSystem>({8, 0, 0});
    belt.Head_Trans = &head->Transform();
    belt.Tail_Trans = &tail->Transform();
    arena.Step(0.2f);
    EXPECT_TRUE(endless.stayPlayerDict.empty());
    EXPECT_FALSE(endless.initDown);
    EXPECT_TRUE(belt.initDown);
    // The direction runs from head to tail at unit length: (0, 0, 10) becomes (0, 0, 1).
    EXPECT_FLOAT_EQ(belt.dirV3.z, 1.0f);
    // The hero was there before the belt started and walks back in.
    hero->SelfTrans().SetPosition({-8, 0, 0});
    // This step lets the belt see the hero leave. Without it the two moves would cancel out and
    // there would be no new entry to record.
    arena.Step(0.1f);
    hero->SelfTrans().SetPosition({8, 0, 0});
    arena.Step(0.1f);
    EXPECT_EQ(belt.stayPlayerDict.size(), 1u);
    hero->OnDamage(999999999, "", {}, 0, nullptr, 0);
    // The hero is not moved off the belt, so his death alone has to remove the entry.
    arena.Step(0.1f);
    EXPECT_TRUE(belt.stayPlayerDict.empty()) << "the dead are dropped";
}

TEST_F(MapProps, TheChestFallsBurstsOpenThrowsItsRewardsAroundAndSendsTheGoldToTheDisplay) {
    constexpr int kNoRow = 999999;  // shows the gold icon
    constexpr int kWhetstone = 3001;
    constexpr int kGold = 50;
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Chest");
    ChestLogic& chest = object->AddComponent<ChestLogic>();
    chest.Fx = engine::GameObject::Create("Fx", &object->Transform());
    chest.Smoke = engine::GameObject::Create("Smoke", &object->Transform());
    // The console is shared by the whole process and may already hold gold, so the test compares
    // against this value and not against zero.
    const int goldBefore = WndGameConsole::Instance().gold();
    const engine::Vec3 at{3, 0, 3};
    // The steps after this reach 0.1, 0.3 and 0.6 s, which puts a check before the landing at 0.25
    // s, one between landing and burst, and one after the burst at 0.55 s.
    chest.Init(at, {kNoRow, kWhetstone}, {}, kGold);
    EXPECT_FALSE(chest.Fx->ActiveSelf());
    EXPECT_NEAR(object->Transform().Position().y, ChestLogic::kDropHeight, 0.01f);

    arena.Step(0.1f);
    EXPECT_GT(object->Transform().Position().y, 1.0f) << "still falling";
    EXPECT_FALSE(chest.Smoke->ActiveSelf());
    arena.Step(0.2f);
    EXPECT_NEAR(object->Transform().Position().y, 0.0f, 0.01f) << "on the ground after 0.25 s";
    EXPECT_TRUE(chest.Smoke->ActiveSelf());
    EXPECT_FALSE(chest.Opened());
    arena.Step(0.3f);
    ASSERT_TRUE(chest.Opened()) << "it bursts 0.55 s after the drop began";
    EXPECT_TRUE(chest.Fx->ActiveSelf());
    ASSERT_EQ(chest.Items().size(), 2u);
    EXPECT_EQ(chest.Items()[0].AddGold, kGold) << "the first reward carries the gold";
    EXPECT_EQ(chest.Items()[0].RewardId, 0) << "an id without a row is shown as gold";
    EXPECT_EQ(chest.Items()[1].RewardId, kWhetstone);

    // Waiting for the longest flight plus a margin makes sure that both rewards have landed,
    // whatever time each one takes.
    arena.Step(ChestLogic::kFlyLongest + 0.05f);
    for (const ChestLogic::ChestItem& item : chest.Items()) {
        ASSERT_TRUE(item.Trans);
        const engine::Vec3 lies = item.Trans->Position();
        const float distance = std::hypot(lies.x - at.x, lies.z - at.z);
        // Measured in the ground plane only, as the rewards lie one unit up. A distance of 5.004
        // passes, while 4.5 is half a unit from the nearest whole number and fails.
        EXPECT_NEAR(distance, std::round(distance), 0.01f) << "whole units away";
        EXPECT_GE(distance, 4.0f - 0.01f);
        EXPECT_LE(distance, 6.0f + 0.01f);
        EXPECT_NEAR(lies.y, 1.0f, 0.01f) << "landed, one unit up";
    }
    EXPECT_EQ(WndGameConsole::Instance().gold(), goldBefore) << "the gold waits on the ground";
    arena.Step(chest.TotalTime);
    EXPECT_FALSE(chest.Fx->ActiveSelf());
    EXPECT_EQ(WndGameConsole::Instance().gold(), goldBefore + kGold);
    // The entries stay in the list after collection and their objects are switched off, not
    // destroyed, so they can still be read here.
    for (const ChestLogic::ChestItem& item : chest.Items())
        EXPECT_FALSE(item.Chest->ActiveSelf()) << "pooled";
}

}  // namespace
}  // namespace game
