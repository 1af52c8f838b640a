/*
 * Checks how BuffManager keeps its list: merging by id, lookups and removals, and passes that go
 * on while buffs end or join in the middle of them. Callbacks inside ProbeBuff let a test act on
 * the manager from within a start, a tick or a finish. Probe goes around the factory, so the rules
 * for refusal and replacement play no part there, while Add uses it where the type matters. The
 * classification test at the end calls static functions and needs no fighter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "buff_support.h"
#include "fight/buff/buff_just_timer.h"
#include "fight/buff/stat_buffs.h"
#include "support/log_guard.h"

namespace game {
namespace {

using namespace buff_test;
using T = SkillEffectType;

/// A plain buff that counts its interval ticks, and may run a step inside its start or tick.
class ProbeBuff : public BuffBase {
public:
    // Unset callbacks are skipped, so a test fills in just the moment it wants to step into.
    std::function<void(ProbeBuff&)> onStart;
    std::function<void(ProbeBuff&)> onTick;
    std::function<void(ProbeBuff&)> onFinish;
    int ticks = 0;
    int finishes = 0;

    void StartLogic() override {
        // The base start runs first, so a callback that calls Finish ends a buff that has really
        // started.
        BuffBase::StartLogic();
        if (onStart) onStart(*this);
    }
    void IntervalTrigger() override {
        ++ticks;
        if (onTick) onTick(*this);
    }
    void Finish() override {
        // A repeated call returns before the count goes up, so finishes counts real ends. The base
        // class ends the buff before the callback runs, which lets the callback end other buffs or
        // come back here without looping.
        if (IsOver()) return;
        ++finishes;
        BuffBase::Finish();
        if (onFinish) onFinish(*this);
    }
};

std::shared_ptr<ProbeBuff> Probe(CharacterBaseCtrl& c, const std::string& id, const Entry& entry) {
    auto buff = std::make_shared<ProbeBuff>();
    // Init ties the buff to its owner and entry but does not list it; the caller still has to pass
    // it to AddBuff.
    buff->Init(c, id, Make(entry));
    return buff;
}

class BuffManagerTest : public ::testing::Test {
protected:
    // The arena's hero passive has no skill record yet.
    test::AllowError unregistered{"100003"};
    // Members are initialised in the order they are declared: the arena must stand before the
    // fighter is spawned in it, and the fighter before its manager is bound. There is no camera in
    // this fixture, so runs have to stay well below the 8 s after which an unseen monster dies;
    // the longest here is 1 s.
    test::Arena arena;
    CharacterBaseCtrl& fighter = *arena.SpawnMonster(1, {0, 0, 0});
    BuffManager& buffs = fighter.buffManager();
};

TEST_F(BuffManagerTest, ARestackNeverStartsTheNewBuffAndKeepsTheOldEntry) {
    auto first = Probe(fighter, "s_1", {.value = 10, .time = 2, .superpositionMax = 2});
    int starts = 0;
    first->onStart = [&](ProbeBuff&) { ++starts; };
    buffs.AddBuff(first);
    arena.Step(1.0f);
    for (int i = 0; i < 3; ++i) {
        // Value, time and limit all differ from the first entry, so anything taken over from the
        // new one would show in the checks. Four applications against the old limit of 2 give two
        // stacks and 2 * 10 = 20.
        auto again = Probe(fighter, "s_1", {.value = 99, .time = 9, .superpositionMax = 9});
        again->onStart = [&](ProbeBuff&) { ++starts; };
        buffs.AddBuff(again);
        EXPECT_FALSE(again->IsOver());
    }
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(buffs.List().size(), 1u);
    EXPECT_EQ(buffs.List()[0], first);
    // Capped at the old entry's limit, value scaled by the old value, time renewed by its time.
    EXPECT_EQ(first->CurSuperpositionCount(), 2);
    EXPECT_FLOAT_EQ(first->BuffValue(), 20.0f);
    // The end is measured from the last application: now + 2 s, neither the original end, which is
    // 1 s away, nor the 9 s of the new entry.
    EXPECT_NEAR(first->EndTime(), Now() + 2.0, 1e-4);
}

TEST_F(BuffManagerTest, QueriesByType) {
    EXPECT_EQ(buffs.GetBuffSuperposition(T::Reflect), 0);
    EXPECT_EQ(buffs.GetBuff(T::Reflect), nullptr);
    Add(fighter, "a_8", {.type = T::Reflect});
    Add(fighter, "b_8", {.type = T::Reflect});
    Add(fighter, "a_5", {.type = T::Invincible});
    EXPECT_TRUE(buffs.HaveBuff(T::Reflect));
    EXPECT_TRUE(buffs.IsBuffExistByType(T::Invincible));
    EXPECT_EQ(buffs.GetBuffs(T::Reflect).size(), 2u);
    EXPECT_EQ(buffs.GetBuff(T::Reflect)->Id(), "a_8");
    // Two Reflect buffs are listed, yet the answer is 1: it is the stack count of a buff, not the
    // number of buffs of the type.
    EXPECT_EQ(buffs.GetBuffSuperposition(T::Reflect), 1);
}

TEST_F(BuffManagerTest, RemovalPasses) {
    struct Case {
        const char* name;
        void (*remove)(BuffManager&);
        std::vector<std::string> left;
    } cases[] = {
        {"all but endless", [](BuffManager& b) { b.RemoveAllBuff(false); }, {"endless_5"}},
        {"all by force", [](BuffManager& b) { b.RemoveAllBuff(true); }, {}},
        {"several types, first listed matches",
         [](BuffManager& b) {
             b.RemoveBuffByTypes({T::Reflect, T::Invincible});
         },
         {"x_13"}},
        {"by id", [](BuffManager& b) { b.RemoveBuffById("x_8"); }, {"endless_5", "x_13"}},
        {"by type but one id",
         [](BuffManager& b) { b.RemoveBuffByType(T::Invincible, "endless_5"); },
         {"endless_5", "x_8", "x_13"}},
        {"debuffs", [](BuffManager& b) { b.RemoveAllDebuff(); }, {"endless_5", "x_8"}},
    };
    // Three buffs are set up alike for each way of removal. In the row that spares one id, the
    // spared buff is the only Invincible, so nothing leaves. The debuff row takes out just the
    // Silent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buffs.RemoveAllBuff(true);
        Add(fighter, "x_8", {.type = T::Reflect});
        Add(fighter, "endless_5", {.type = T::Invincible, .time = -1});
        Add(fighter, "x_13", {.type = T::Silent});
        c.remove(buffs);
        std::vector<std::string> left;
        for (const BuffPtr& b : buffs.List()) left.push_back(b->Id());
        // Both sides are sorted because the rows state which buffs remain, not their order.
        std::sort(left.begin(), left.end());
        std::vector<std::string> expected = c.left;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(left, expected);
    }
}

TEST_F(BuffManagerTest, APassSurvivesFinishesThatEndOrAddOtherBuffs) {
    auto first = Probe(fighter, "p1", {.time = 5});
    auto second = Probe(fighter, "p2", {.time = 5});
    auto third = Probe(fighter, "p3", {.time = 5});
    // Ending the first ends the second too; the pass still reaches the third once.
    first->onFinish = [&](ProbeBuff&) { second->Finish(); };
    buffs.AddBuff(first);
    buffs.AddBuff(second);
    buffs.AddBuff(third);
    buffs.RemoveAllBuff(true);
    EXPECT_TRUE(buffs.List().empty());
    // The second buff is finished from inside the first one's finish while the pass is still
    // running. A total of 3 means that nothing was finished twice.
    EXPECT_EQ(first->finishes + second->finishes + third->finishes, 3);
    // A buff that ends inside its own start leaves the list again.
    auto quick = Probe(fighter, "quick", {.time = 5});
    quick->onStart = [](ProbeBuff& b) { b.Finish(); };
    buffs.AddBuff(quick);
    EXPECT_TRUE(buffs.List().empty());
}

TEST_F(BuffManagerTest, TheFrameTickReachesEveryBuffOnceAlsoThoseEndingOrAddedOnTheWay) {
    auto killer = Probe(fighter, "k", {.time = 5, .interval = 0.0f});
    auto victim = Probe(fighter, "v", {.time = 5, .interval = 0.0f});
    auto after = Probe(fighter, "a", {.time = 5, .interval = 0.0f});
    std::shared_ptr<ProbeBuff> spawned;
    killer->onTick = [&](ProbeBuff& self) {
        // The killer acts on its first tick alone; a later one would replace the spawned buff.
        if (spawned) return;
        self.Finish();
        spawned = Probe(fighter, "n", {.time = 5, .interval = 0.0f});
        buffs.AddBuff(spawned);
    };
    buffs.AddBuff(killer);
    buffs.AddBuff(victim);
    buffs.AddBuff(after);
    // Called directly instead of stepping the world, so exactly one pass runs. An interval of 0
    // makes a buff tick on each pass.
    buffs.OnUpdate();
    EXPECT_EQ(killer->ticks, 1);
    // Nothing ends this buff in spite of its name. It follows the killer in the list, the place a
    // pass would skip if the removal shifted the entries under it.
    EXPECT_EQ(victim->ticks, 1);
    EXPECT_EQ(after->ticks, 1);
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->ticks, 1);
}

TEST_F(BuffManagerTest, TwoBuffsThatExpireInOneFrameBothLeave) {
    Add(fighter, "a_8", {.type = T::Reflect, .time = 0.5f});
    Add(fighter, "b_8", {.type = T::Reflect, .time = 0.5f});
    Add(fighter, "c_8", {.type = T::Reflect, .time = 3});
    // The two that expire are neighbours, so removing the first must not make the pass miss the
    // second.
    arena.Step(0.6f);
    ASSERT_EQ(buffs.List().size(), 1u);
    EXPECT_EQ(buffs.List()[0]->Id(), "c_8");
}

TEST(BuffClassification, DebuffsMovementAndSelfHarm) {
    // Made-up addresses that serve as two distinct identities. They point at no object, so
    // CanAttackSelf may compare them but must not read through them.
    const CharacterBaseCtrl* a = reinterpret_cast<const CharacterBaseCtrl*>(0x10);
    const CharacterBaseCtrl* b = reinterpret_cast<const CharacterBaseCtrl*>(0x20);
    EXPECT_FALSE(BuffManager::CanAttackSelf(T::Dot, a, a));
    EXPECT_FALSE(BuffManager::CanAttackSelf(T::PoisonDot_SSS, a, a));
    EXPECT_TRUE(BuffManager::CanAttackSelf(T::Dot, a, b));
    EXPECT_TRUE(BuffManager::CanAttackSelf(T::Stun, a, a));
    EXPECT_TRUE(BuffManager::IsLimitMoveBuff(T::BecomeChicken));
    EXPECT_FALSE(BuffManager::IsLimitMoveBuffWithoutChicken(T::BecomeChicken));
    int debuffs = 0;
    int limits = 0;
    // Walks the raw type numbers from 0 to 114 and demands that whatever limits movement is also a
    // debuff. The totals below have to change together with either set.
    for (int t = 0; t < 115; ++t) {
        debuffs += BuffManager::IsDeBuff(static_cast<T>(t)) ? 1 : 0;
        limits += BuffManager::IsLimitMoveBuffWithoutChicken(static_cast<T>(t)) ? 1 : 0;
        if (BuffManager::IsLimitMoveBuffWithoutChicken(static_cast<T>(t))) {
            EXPECT_TRUE(BuffManager::IsDeBuff(static_cast<T>(t))) << t;
        }
    }
    EXPECT_EQ(debuffs, 21);
    EXPECT_EQ(limits, 13);
}

}  // namespace
}  // namespace game
