// The delayed work that triggers hand to timers, seen across a pause: what follows game time
// waits, what follows real time goes on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/support/arena.h"
#include "foundation/pool/game_pool.h"

namespace game {
namespace {

constexpr int kQuietMonster = 67;

// A minimal fixed-damage record aimed at enemies, built by hand so the test does not lean on a
// table entry.
RuneSkillData Record(const std::string& id) {
    auto fx = std::make_shared<RuneFxData>();
    fx->skillTarget = static_cast<int>(SkillTargetEnum::Enemy);
    return RuneSkillData(id, nullptr, FunctionType::Damage, DamageType::Fixed, 0.0f, 0.0f,
                         std::make_shared<PointerDt>(), fx, Element::None);
}

TEST(TriggerCallbacks, WhilePausedADelayedEffectWaitsButHitEffectsStillGoBack) {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(kQuietMonster, {0, 0, 3});
    ASSERT_TRUE(monster);
    GamePool& pool = arena.Pool();
    // One idle object of each effect is put into the pool first. Casts name them without
    // "Effect_", and the idle counts below then move between 0 and 1.
    for (const char* name : {"Effect_Slash", "Effect_Spark"}) {
        engine::Ref<engine::GameObject> made = engine::GameObject::Create(name);
        pool.RecycleGO(made->Name(), &made->Transform());
    }
    arena.Step(0.1f);
    const RuneSkillData data = Record("20000078");

    // Stopped before the sub-skill starts, so that none of the 0.2 s delay can run beforehand.
    arena.World().SetTimeScale(0.0f);
    CastBuilder cast(hero, data);
    SubSkillPtr s = cast.Sub("1")
                        .Opening()
                        .Now(cast::PlayFx{.fxName = "Slash", .delayShowTime = 0.2f})
                        .Now(cast::Hit{.hitCount = 999, .hitFxName = "Spark", .damage = 1})
                        .Done();
    s->StartLogic(hero.OwnerID());
    // The hit is announced by hand, as no shot is flying. The spark leaves the pool within the
    // send, hence the idle count of 0.
    FightBus<FightMsg::HitBroadcast>::Send(s->Notify(), *monster->CtrlController,
                                           monster->SelfTrans().Position(), OnTriggerType::Enter);
    EXPECT_EQ(pool.IdleCount("Effect_Spark"), 0);

    // Longer than both the 0.2 s delay and the 300 ms return, so only the kind of clock can
    // explain the different results.
    arena.Step(0.5f);
    EXPECT_EQ(s->Fx(), nullptr) << "the delayed effect follows game time";
    EXPECT_EQ(pool.IdleCount("Effect_Spark"), 1) << "the hit effect went back after 300 ms of real time";

    arena.World().SetTimeScale(1.0f);
    // 0.25 s of running time covers the whole delay, so the effect appears.
    arena.Step(0.25f);
    EXPECT_NE(s->Fx(), nullptr);
    s->FastStop();
    EXPECT_EQ(pool.IdleCount("Effect_Slash"), 1);
}

}  // namespace
}  // namespace game
