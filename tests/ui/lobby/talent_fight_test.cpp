// What the talents trained in the lobby do to the hero of the next fight.
#include <gtest/gtest.h>

#include "config/role/ref_talent_effect_list.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/support/arena.h"
#include "profile/items/talent_data.h"
#include "support/log_guard.h"

namespace game {
namespace {

struct HeroStats {
    float critical = 0;
    float criticalDmg = 0;
    float bladeSpeed = 0;
};

/// The stats of a hero spawned after training the talents `trained` times each from level 1.
HeroStats FightAfterTraining(int trained) {
    // The fight models and the heroes' passives come with content that this build lacks.
    test::AllowError noModel{"Squire"};
    test::AllowError noPassives[3] = {test::AllowError{"100062"}, test::AllowError{"100064"},
                                      test::AllowError{"100047"}};
    test::Arena arena;
    TalentData& talents = TalentData::Instance();
    for (const TalentEffectType type :
         {TalentEffectType::Critical, TalentEffectType::CriticalDmg, TalentEffectType::Speed}) {
        const int id = static_cast<int>(type);
        talents.Unlock(id);
        for (int i = 0; i < trained; ++i) talents.Upgrade(id);
    }
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    return {hero.ppData->Critical, hero.ppData->CriticalDmg, hero.TotalAddition().Add().KnifeSpeed_1};
}

TEST(TalentsInTheFight, ATrainedTalentRaisesTheNextFightsStatsByItsValue) {
    const HeroStats base = FightAfterTraining(0);
    const HeroStats trained = FightAfterTraining(8);
    // At level 9: Insight 1 + 0.1 × 8 = 1.8 %, Lethality 2 + 0.5 × 8 = 6 %, Swiftness 2 + 8 = 10 %,
    // against 1 %, 2 % and 2 % at level 1.
    EXPECT_NEAR(trained.critical - base.critical, 0.008f, 1e-5f);
    EXPECT_NEAR(trained.criticalDmg - base.criticalDmg, 0.04f, 1e-5f);
    EXPECT_NEAR(trained.bladeSpeed - base.bladeSpeed, 0.08f, 1e-5f);
}

}  // namespace
}  // namespace game
