// A fighter hands out its parts through their interfaces: the same objects as its typed
// parts, and null once a part is cleared or has ended.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "fight/ai/ai_component.h"
#include "fight/controls/krpd_joy_stick.h"
#include "fight/controls/player_button_event_reg.h"
#include "fight/fighter/fighter_parts.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/hero/equip_component.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/support/arena.h"
#include "support/log_guard.h"

namespace game {
namespace {

// Spawns a hero and a monster on an arena and compares the parts handed out as interfaces with
// those handed out by their concrete types. The first test checks that both getters lead to one
// object; the second removes or destroys parts and checks that both then give null. The hero's
// controls are reached through a static link instead of a fighter.
TEST(FighterParts, TheInterfacesAreTheFightersOwnParts) {
    // The fight models come with the fight scene's content; the hero stands in without one.
    test::AllowError noModel{"Squire"};
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0}, true);
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(1, {6, 0, 0});
    ASSERT_TRUE(monster);

    // Without these checks two null pointers would compare equal below and the test would pass
    // with no parts at all.
    ASSERT_NE(hero.AiComponent(), nullptr);
    ASSERT_NE(hero.SkillComponent(), nullptr);
    ASSERT_NE(hero.WponComponent(), nullptr);
    ASSERT_NE(hero.JoyStick(), nullptr);
    // The cast comes first because an interface base may sit at another address within the object
    // than the object's own start.
    EXPECT_EQ(hero.Ai(), static_cast<FighterAI*>(hero.AiComponent()));
    EXPECT_EQ(hero.Skills(), static_cast<FighterSkills*>(hero.SkillComponent()));
    EXPECT_EQ(hero.Equipment(), static_cast<FighterEquipment*>(hero.WponComponent()));
    EXPECT_EQ(hero.Stick(), static_cast<HeroStick*>(hero.JoyStick()));
    EXPECT_EQ(HeroControlsLink::Current(), static_cast<HeroControls*>(PlayerButtonEventReg::instance()));

    ASSERT_NE(monster->AiComponent(), nullptr);
    EXPECT_EQ(monster->Ai(), static_cast<FighterAI*>(monster->AiComponent()));
    EXPECT_EQ(monster->Equipment(), nullptr);
    EXPECT_EQ(monster->Stick(), nullptr);
}

TEST(FighterParts, AClearedOrEndedPartIsNoLongerHandedOut) {
    test::AllowError noModel{"Squire"};
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0}, true);
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(1, {6, 0, 0});
    ASSERT_TRUE(monster);
    ASSERT_NE(monster->Ai(), nullptr);
    ASSERT_NE(monster->Skills(), nullptr);
    // One call takes away both the AI and the skills, so all four getters have to turn null.
    monster->RemoveAIComponents();
    EXPECT_EQ(monster->AiComponent(), nullptr);
    EXPECT_EQ(monster->Ai(), nullptr);
    EXPECT_EQ(monster->SkillComponent(), nullptr);
    EXPECT_EQ(monster->Skills(), nullptr);

    KRPD_JoyStick* stick = hero.JoyStick();
    ASSERT_NE(stick, nullptr);
    ASSERT_NE(hero.Stick(), nullptr);
    PlayerButtonEventReg* controls = PlayerButtonEventReg::instance();
    ASSERT_NE(controls, nullptr);
    // Destroyed at once, with no world step in between; the hero is not told, yet its getters must
    // notice that the stick has ended.
    engine::DestroyImmediate(stick->GameObject());
    EXPECT_EQ(hero.JoyStick(), nullptr);
    EXPECT_EQ(hero.Stick(), nullptr);
    engine::DestroyImmediate(controls->GameObject());
    EXPECT_EQ(HeroControlsLink::Current(), nullptr);
}

}  // namespace
}  // namespace game
