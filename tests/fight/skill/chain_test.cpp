// The chain link in casts by the real hero on real monsters: whom each link reaches and when,
// the line it draws, the hit effects, and that a chain whose fighters die or vanish, or whose
// level ends, at any frame leaves nothing behind.
#include "fight/skill/triggers/chain_triggers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/model/model_entity.h"
#include "fight/skill/cast_builder.h"
#include "fight/skill/sub_skill.h"
#include "fight/skill/trigger_test_support.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/skill_trigger_base.h"
#include "fight/support/arena.h"
#include "foundation/pool/game_pool.h"

namespace game {
namespace {

using engine::Vec3;
using Chain = SkillTrigger::SkillTrigger_FxConnectTarget;

// Stands where it is put: no skills, no AI.
constexpr int kQuietMonster = 67;
constexpr float kFlyTime = 0.25f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFlyFrames = 15;  // kFlyTime in frames

struct ChainCasts : testing::Test {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    GamePool& pool = arena.Pool();
    engine::Ref<engine::GameObject> camera = arena.LookFromAbove();
    RuneSkillData data = Record("20000077");
    std::vector<const engine::Collider*> struck;
    test::SubSkillLog log;

    static RuneSkillData Record(const std::string& id) {
        auto fx = std::make_shared<RuneFxData>();
        fx->skillTarget = static_cast<int>(SkillTargetEnum::Enemy);
        return RuneSkillData(id, nullptr, FunctionType::Damage, DamageType::Fixed, 0.0f, 0.0f,
                             std::make_shared<PointerDt>(), fx, Element::None);
    }

    void SetUp() override {
        // Plain pooled effects, queued as a preload leaves them.
        for (const char* name : {"Line", "Spark"}) Stock(name, 6);
        arena.Step(0.1f);
    }
    void Stock(const std::string& name, int count) {
        for (int i = 0; i < count; ++i) {
            engine::Ref<engine::GameObject> made = engine::GameObject::Create("Effect_" + name);
            pool.RecycleGO(made->Name(), &made->Transform());
        }
    }
    /// Effects lent and still there.
    int Out() const {
        int out = 0;
        for (const auto& fx : pool.RunningFxs()) out += fx && fx->Name().starts_with("Effect_") ? 1 : 0;
        return out;
    }
    PlayerCtrl& Monster(Vec3 pos) {
        engine::Ref<PlayerCtrl> m = arena.SpawnMonster(kQuietMonster, pos);
        EXPECT_TRUE(m);
        return *m;
    }
    /// A cast of the chain (with a hit trigger beside it when `damage` > 0), watched and started.
    SubSkillPtr Cast(cast::FxConnectTarget chain, float damage = 0.0f, SkillTargetPtr target = nullptr) {
        chain.fxChain = chain.fxChain == "109001" ? "Line" : chain.fxChain;
        CastBuilder cast(hero, data);
        auto sub = cast.Sub("1");
        sub.Opening();
        if (target) sub.Aim(std::move(target));
        sub.Now(chain);
        if (damage > 0.0f) sub.Now(cast::Hit{.hitCount = 999, .damage = damage});
        SubSkillPtr s = sub.Done();
        log.Watch(*s);
        FightBus<FightMsg::HitBroadcast>::Listen(
            s->Notify(), Callback<engine::Collider&, Vec3, OnTriggerType>::From(
                             [this](engine::Collider& c, Vec3, OnTriggerType) { struck.push_back(&c); }));
        s->StartLogic(hero.OwnerID());
        return s;
    }
    static Chain& ChainOf(const SubSkillPtr& s) { return dynamic_cast<Chain&>(*s->Triggers().at(0)); }
    static const engine::Collider* Body(const PlayerCtrl& m) { return m.CtrlController.TryGet(); }
    SkillTargetPtr AimAt(const PlayerCtrl& m, SkillTargetEnum side = SkillTargetEnum::Enemy) const {
        return std::make_shared<SkillTarget>(Vec3{}, Vec3{}, m.OwnerID(), side, false);
    }
};

TEST_F(ChainCasts, EachLinkReachesTheNearestFighterLeftAfterItsFlyTimeUntilTheStrikesAreUsed) {
    const struct {
        const char* name;
        int hitCount;
        std::vector<float> zs;   // monsters along the z axis, the screen's long side
        std::vector<int> order;  // indices of the monsters struck, in order
        bool finishes;           // the chain ran out of fighters
    } cases[] = {
        {"three strikes, four in reach", 3, {2, 4.5f, 7, 9.5f}, {0, 1, 2}, false},
        {"nearest first, whatever the spawn order", 3, {7, 2, 4.5f}, {1, 2, 0}, false},
        {"one strike makes no further link", 1, {2, 4.5f}, {0}, false},
        {"runs out of fighters", 5, {2, 4.5f}, {0, 1}, true},
        {"the next one is out of reach", 3, {2, 10}, {0}, true},
        {"nobody in reach of the caster", 3, {8}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::Ref<PlayerCtrl>> ms;
        for (float z : c.zs) ms.emplace_back(&Monster({0, 0, z}));
        const std::vector<int> before = [&] {
            std::vector<int> hp;
            hp.reserve(ms.size());
            for (const auto& m : ms) hp.push_back(m->Health());
            return hp;
        }();
        struck.clear();
        log = {};
        SubSkillPtr s = Cast({.flyTime = kFlyTime, .hitCount = c.hitCount, .startBySelf = true}, 5.0f);
        // Each link takes its fly time. A link starts moving in the frame it is made, so each
        // one may come a frame early.
        std::vector<int> strikeFrames;
        for (int f = 1; f <= static_cast<int>(c.order.size() + 1) * kFlyFrames; ++f) {
            const size_t was = struck.size();
            arena.Step(kFrame);
            if (struck.size() > was) strikeFrames.push_back(f);
        }
        ASSERT_EQ(struck.size(), c.order.size());
        for (size_t k = 0; k < c.order.size(); ++k) {
            EXPECT_EQ(struck[k], Body(*ms[c.order[k]])) << "strike " << k;
            const int gap = strikeFrames[k] - (k == 0 ? 0 : strikeFrames[k - 1]);
            EXPECT_GE(gap, kFlyFrames - 1) << "strike " << k;
            EXPECT_LE(gap, kFlyFrames) << "strike " << k;
        }
        arena.Step(kFlyTime * 2);
        EXPECT_EQ(struck.size(), c.order.size());
        EXPECT_EQ(ChainOf(s).HitCount(), c.hitCount - static_cast<int>(c.order.size()));
        EXPECT_EQ(log.finishes, c.finishes ? std::vector<bool>{false} : std::vector<bool>{});
        // Every fighter reached is hurt, the last one too when the chain finds nobody after it.
        for (size_t i = 0; i < ms.size(); ++i) {
            const bool hit = std::find(c.order.begin(), c.order.end(), static_cast<int>(i)) != c.order.end();
            EXPECT_EQ(ms[i]->Health() < before[i], hit) << "monster " << i;
        }
        s->FastStop();
        arena.Step(0.6f);
        EXPECT_EQ(Out(), 0);
        for (auto& m : ms) engine::Destroy(m->GameObject());
        arena.Step(0.1f);
    }
}

TEST_F(ChainCasts, StartsAreNeverPickedAgainAndTheHitHistoryIsLeftOut) {
    PlayerCtrl& a = Monster({2, 0, 0});
    PlayerCtrl& b = Monster({4.5f, 0, 0});
    PlayerCtrl& far = Monster({-6, 0, 0});

    // Struck before by this sub-skill: the chain skips `a` and goes straight to `b`, which then
    // joins the left-out; `far` is out of reach of `b`.
    {
        CastBuilder cast(hero, data);
        SubSkillPtr s = cast.Sub("1")
                            .Opening()
                            .Now(cast::FxConnectTarget{
                                .flyTime = kFlyTime, .hitCount = 3, .fxChain = "Line", .startBySelf = true})
                            .Done();
        (*s->HitHistory())[a.OwnerID()] = 0.0f;
        log.Watch(*s);
        s->StartLogic(hero.OwnerID());
        // Within half a second of the finish, before the links are cleared.
        arena.Step(kFlyTime * 2);
        const Chain& chain = ChainOf(s);
        ASSERT_EQ(chain.Links().size(), 2u);
        EXPECT_EQ(chain.Links()[0]->_target.TryGet(), &b);
        EXPECT_EQ(chain.Links()[1]->_target.TryGet(), nullptr);
        ASSERT_EQ(chain.Excluded().size(), 2u);
        EXPECT_EQ(chain.Excluded()[0].TryGet(), &a);
        EXPECT_EQ(chain.Excluded()[1].TryGet(), &b);
        EXPECT_EQ(log.finishes, std::vector<bool>{false});
        s->FastStop();
    }
    // Hero -> a -> b with two strikes: `a` became a start and is left out, `b` was reached
    // last and is not.
    {
        log = {};
        SubSkillPtr s = Cast({.flyTime = kFlyTime, .hitCount = 2, .startBySelf = true});
        arena.Step(kFlyTime * 3);
        const Chain& chain = ChainOf(s);
        ASSERT_EQ(chain.Links().size(), 2u);
        EXPECT_EQ(chain.Links()[1]->_target.TryGet(), &b);
        ASSERT_EQ(chain.Excluded().size(), 1u);
        EXPECT_EQ(chain.Excluded()[0].TryGet(), &a);
        EXPECT_TRUE(log.finishes.empty());
        s->FastStop();
    }
    arena.Step(0.6f);
    EXPECT_EQ(Out(), 0);
    EXPECT_FALSE(far.HasDead);
}

TEST_F(ChainCasts, FromTheAimedFighterTheFirstLinkGoesToItselfThenJumpsOn) {
    PlayerCtrl& a = Monster({3, 0, 0});
    PlayerCtrl& b = Monster({5.5f, 0, 0});
    SubSkillPtr s = Cast({.flyTime = kFlyTime, .hitCount = 2}, 0.0f, AimAt(a));
    const Chain& chain = ChainOf(s);
    ASSERT_EQ(chain.Links().size(), 1u);
    EXPECT_EQ(chain.Links()[0]->_chainStart.TryGet(), &a);
    EXPECT_EQ(chain.Links()[0]->_target.TryGet(), &a);
    arena.Step(kFlyTime - 2 * kFrame);
    EXPECT_TRUE(struck.empty());
    arena.Step(kFlyTime);
    ASSERT_EQ(struck.size(), 2u);
    EXPECT_EQ(struck[0], Body(a));
    EXPECT_EQ(struck[1], Body(b));
    s->FastStop();

    // Without a fighter to start from, the chain finishes at once.
    log = {};
    SubSkillPtr none = Cast({.flyTime = kFlyTime, .hitCount = 2});
    EXPECT_EQ(log.finishes, std::vector<bool>{false});
    EXPECT_TRUE(ChainOf(none).Links().empty());
}

TEST_F(ChainCasts, ALinkToTheCasterCountsAndAnnouncesButHangsNothingAndStops) {
    Monster({2, 0, 0});
    SubSkillPtr s = Cast({.flyTime = kFlyTime, .hitCount = 3, .fxHit = "Spark"}, 0.0f,
                         AimAt(hero, SkillTargetEnum::Self));
    arena.Step(kFlyTime + kFrame);
    ASSERT_EQ(struck.size(), 1u);
    EXPECT_EQ(struck[0], hero.CtrlController.TryGet());
    const Chain& chain = ChainOf(s);
    EXPECT_EQ(chain.HitCount(), 2);
    EXPECT_EQ(chain.Links().size(), 1u);
    EXPECT_EQ(chain.Links()[0]->_fxHit.TryGet(), nullptr);
    arena.Step(kFlyTime * 2);
    EXPECT_EQ(struck.size(), 1u);
    s->FastStop();
}

TEST_F(ChainCasts, TheLineGrowsDuringTheFlyTimeThenSpansTheMovingFighters) {
    PlayerCtrl& m = Monster({0, 0, 6});
    SubSkillPtr s = Cast({.flyTime = 0.5f, .hitCount = 1, .startBySelf = true});
    const Chain& chain = ChainOf(s);
    engine::GameObject* line = chain.Links().at(0)->_fxChain.TryGet();
    ASSERT_NE(line, nullptr);
    const auto length = [&] { return line->Transform().LocalScale().z; };
    const auto distance = [&] {
        const Vec3 a = hero.TranFx()->Position();
        const Vec3 b = m.TranFx()->Position();
        return std::hypot(b.x - a.x, b.z - a.z);
    };
    arena.Step(0.25f);
    // Half way, give or take the frame in which the link began.
    EXPECT_NEAR(length(), 1.0f + (distance() - 1.0f) * 0.5f, 0.2f);
    arena.Step(0.3f);
    EXPECT_NEAR(length(), distance(), 1e-3f);
    EXPECT_NEAR(line->Transform().Position().x, hero.TranFx()->Position().x, 1e-3f);
    // Pointing along the ground towards the fighter.
    EXPECT_NEAR(line->Transform().Forward().y, 0.0f, 1e-3f);
    EXPECT_GT(line->Transform().Forward().z, 0.99f);

    m.SelfTrans().SetPosition({4, 0, 8});
    hero.SelfTrans().SetPosition({1, 0, 0});
    arena.Step(kFrame);
    EXPECT_NEAR(length(), distance(), 1e-3f);
    EXPECT_NEAR(line->Transform().Position().x, hero.TranFx()->Position().x, 1e-3f);

    // Ended: the line stays half a second, then goes back.
    s->FastStop();
    arena.Step(0.4f);
    EXPECT_EQ(Out(), 1);
    arena.Step(0.2f);
    EXPECT_EQ(Out(), 0);
}

TEST_F(ChainCasts, TheHitEffectHangsByBodyAndNeverTwiceOnOneFighter) {
    const struct {
        const char* name;
        BodyBips body;
        engine::Transform* (*point)(PlayerCtrl&);
    } cases[] = {
        {"effect point", BodyBips::BodyEffectRoot, [](PlayerCtrl& m) { return m.TranFx(); }},
        {"surround point", BodyBips::BodySurroundRoot, [](PlayerCtrl& m) { return m.TranSurroundFxStay(); }},
        {"hp bar", BodyBips::Head, [](PlayerCtrl& m) { return m.modelEntity()->Transform_HpBar.TryGet(); }},
        {"any other", BodyBips::Foot, [](PlayerCtrl& m) { return m.TranFx(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCtrl& m = Monster({2, 0, 0});
        SubSkillPtr s =
            Cast({.flyTime = kFlyTime, .hitCount = 1, .fxHit = "Spark", .startBySelf = true, .body = c.body});
        arena.Step(kFlyTime + kFrame);
        engine::GameObject* spark = ChainOf(s).Links().at(0)->_fxHit.TryGet();
        ASSERT_NE(spark, nullptr);
        ASSERT_NE(c.point(m), nullptr);
        EXPECT_EQ(spark->Transform().Parent(), c.point(m));
        EXPECT_NEAR(spark->Transform().LocalPosition().Magnitude(), 0.0f, 1e-4f);
        s->FastStop();
        arena.Step(0.6f);
        EXPECT_EQ(Out(), 0);
        engine::Destroy(m.GameObject());
        arena.Step(0.1f);
    }

    // A fighter that already wears the effect on its effect point gets no second one.
    PlayerCtrl& m = Monster({2, 0, 0});
    SubSkillPtr first = Cast({.flyTime = kFlyTime, .hitCount = 1, .fxHit = "Spark", .startBySelf = true});
    arena.Step(kFlyTime + kFrame);
    ASSERT_NE(ChainOf(first).Links().at(0)->_fxHit.TryGet(), nullptr);
    SubSkillPtr second = Cast({.flyTime = kFlyTime, .hitCount = 1, .fxHit = "Spark", .startBySelf = true});
    arena.Step(kFlyTime + kFrame);
    ASSERT_EQ(ChainOf(second).Links().at(0)->_target.TryGet(), &m);
    EXPECT_TRUE(ChainOf(second).Links().at(0)->_hasHit);
    EXPECT_EQ(ChainOf(second).Links().at(0)->_fxHit.TryGet(), nullptr);
    int sparks = 0;
    for (const engine::Transform* child : m.TranFx()->Children())
        sparks += child->GameObject().Name() == "Effect_Spark" ? 1 : 0;
    EXPECT_EQ(sparks, 1);
    first->FastStop();
    second->FastStop();
    arena.Step(0.6f);
    EXPECT_EQ(Out(), 0);
}

TEST_F(ChainCasts, ATargetDestroyedBeforeTheStrikeEndsTheChainAsIfNobodyWasFound) {
    PlayerCtrl& a = Monster({2, 0, 0});
    Monster({4.5f, 0, 0});
    SubSkillPtr s = Cast({.flyTime = kFlyTime, .hitCount = 3, .startBySelf = true}, 5.0f);
    arena.Step(kFlyTime / 2);
    engine::Destroy(a.GameObject());
    arena.Step(kFlyTime);
    EXPECT_TRUE(struck.empty());
    EXPECT_TRUE(log.damages.empty());
    EXPECT_EQ(log.finishes, std::vector<bool>{false});
    EXPECT_EQ(ChainOf(s).HitCount(), 3);
    EXPECT_TRUE(ChainOf(s).IsEnded());
    arena.Step(1.1f);
    EXPECT_EQ(Out(), 0);
}

// Killing the caster or a target, destroying a target or ending the level at any frame of a
// chain leaves no effect out of the pool, no live trigger and nobody holding the sub-skill
// (and with it the caster); an unexpected logged error fails the test by itself.
TEST(ChainInterruptions, AnInterruptionAtAnyFrameLeavesNothingBehind) {
    enum class Cut { KillCaster, KillTarget, DestroyTarget, EndLevel };
    const struct {
        const char* name;
        Cut cut;
    } cases[] = {{"caster killed", Cut::KillCaster},
                 {"first target killed", Cut::KillTarget},
                 {"first target destroyed", Cut::DestroyTarget},
                 {"level ended", Cut::EndLevel}};
    const RuneSkillData data = ChainCasts::Record("20000077");
    std::mt19937 draw(7);
    std::uniform_int_distribution<int> frames(0, 50);
    for (const auto& c : cases) {
        for (int round = 0; round < 4; ++round) {
            const int at = frames(draw);
            SCOPED_TRACE(std::string(c.name) + " at frame " + std::to_string(at));
            test::Arena arena;
            PlayerCtrl& caster = arena.SpawnHero({0, 0, 0});
            const engine::Ref<engine::GameObject> eye = arena.LookFromAbove();
            GamePool& pool = arena.Pool();
            for (const char* name : {"Effect_Line", "Effect_Spark"}) {
                for (int i = 0; i < 4; ++i) {
                    engine::Ref<engine::GameObject> made = engine::GameObject::Create(name);
                    pool.RecycleGO(made->Name(), &made->Transform());
                }
            }
            arena.Step(0.1f);
            std::vector<engine::Ref<PlayerCtrl>> ms;
            for (float z : {2.0f, 4.5f, 7.0f}) ms.push_back(arena.SpawnMonster(kQuietMonster, {0, 0, z}));
            std::weak_ptr<SubSkillBase> watch;
            {
                CastBuilder cast(caster, data);
                // The third contact finishes the sub-skill.
                SubSkillPtr s = cast.Sub("1")
                                    .Opening()
                                    .Now(cast::FxConnectTarget{.flyTime = kFlyTime,
                                                               .hitCount = 3,
                                                               .fxChain = "Line",
                                                               .fxHit = "Spark",
                                                               .startBySelf = true})
                                    .Now(cast::Hit{.hitCount = 3, .damage = 5})
                                    .Done();
                watch = s;
                s->StartLogic(caster.OwnerID());
            }
            for (int f = 0; f < at; ++f) arena.Step(kFrame);
            switch (c.cut) {
                case Cut::KillCaster:
                    caster.OnDamage(100'000'000, ms[0] ? ms[0]->OwnerID() : "0", {}, 0, nullptr, 0.0f);
                    break;
                case Cut::KillTarget:
                    if (ms[0]) ms[0]->OnDamage(100'000'000, caster.OwnerID(), {}, 0, nullptr, 0.0f);
                    break;
                case Cut::DestroyTarget:
                    if (ms[0]) engine::Destroy(ms[0]->GameObject());
                    break;
                case Cut::EndLevel:
                    engine::Destroy(arena.ModeManager().GameObject());
                    break;
            }
            arena.Step(3.0f);
            // The level's fighters go with it: nothing of the cast may keep the caster then.
            if (c.cut == Cut::EndLevel) {
                engine::Destroy(caster.GameObject());
                arena.Step(0.1f);
            }
            int out = 0;
            for (const auto& fx : pool.RunningFxs()) out += fx && fx->Name().starts_with("Effect_") ? 1 : 0;
            EXPECT_EQ(out, 0);
            EXPECT_TRUE(watch.expired());
        }
    }
}

}  // namespace
}  // namespace game
