// The fighter makes its buffs and the hero's parts through the assembly's slots, which the
// fight's setup fills; a slot left empty is logged and makes nothing.
#include "fight/fighter/fighter_assembly.h"

#include <gtest/gtest.h>

#include <memory>

#include "fight/fighter/buff_manager.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/records/skill_effect.h"
#include "fight/support/arena.h"
#include "support/log_guard.h"

namespace game {
namespace {

SkillEffectPtr SlowEntry() {
    auto info = std::make_shared<SkillEffect>();
    info->effectType = SkillEffectType::SpeedDown;
    info->effectValue = -0.3f;
    info->effectTime = 10.0f;
    return info;
}

class FighterAssemblyTest : public ::testing::Test {
protected:
    ~FighterAssemblyTest() override { FighterAssembly::Slots() = filled; }

    // The arena's hero passive has no skill record yet.
    test::AllowError unregistered{"100003"};
    test::Arena arena;
    const FighterAssembly filled = FighterAssembly::Slots();
};

TEST_F(FighterAssemblyTest, TheSetupFillsTheSlotsThatMakeTheHerosParts) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0}, true);
    EXPECT_NE(hero.WponComponent(), nullptr);
    EXPECT_NE(hero.SkillComponent(), nullptr);
    EXPECT_NE(hero.AiComponent(), nullptr);
    EXPECT_NE(hero.moveComponent(), nullptr);
    EXPECT_NE(hero.JoyStick(), nullptr);

    hero.RPC_BuffAdd("s_1", SlowEntry());
    EXPECT_TRUE(hero.buffManager().HaveBuff(SkillEffectType::SpeedDown));
}

TEST_F(FighterAssemblyTest, AnEmptySlotIsLoggedAndMakesNothing) {
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    FighterAssembly::Slots() = FighterAssembly{};
    {
        test::ExpectError expected("the slot makeBuff is empty");
        hero.RPC_BuffAdd("s_1", SlowEntry());
    }
    EXPECT_FALSE(hero.buffManager().HaveBuff(SkillEffectType::SpeedDown));
    {
        test::ExpectError expected("the slot bindJoyStick is empty");
        hero.BindJoyStick();
    }
    EXPECT_EQ(hero.JoyStick(), nullptr);
}

}  // namespace
}  // namespace game
