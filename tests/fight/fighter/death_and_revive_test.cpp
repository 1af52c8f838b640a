// Death, revive and healing on real fighters: the mode messages, the registry, drops and
// death effects, the revive buff, the revive panel's revive of the hero, and healing bounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/damage_links.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/messages/fight_msg.h"
#include "fight/records/skill_effect.h"
#include "fight/support/arena.h"
#include "foundation/pool/game_pool.h"
#include "profile/save/keys_progress.h"
#include "support/log_guard.h"

using game::FightBus;
using game::ModeMsg;
using game::PlayerCtrl;
using game::PlayerState;
using game::SkillEffectType;

namespace {

/// The level's drop rolls and the result lists, as a recorder.
class DropRecorder : public engine::Tracked, public game::FightDropRolls, public game::FightResultDrops {
public:
    // Both draws return what the test has set. They start as false, so a death drops nothing
    // unless a test asks for it.
    bool GetMatDropBool() override { return mat; }
    bool GetEquipDropBool() override { return equip; }
    void AddMats(const std::string& m) override { mats.push_back(m); }
    void AddEquipDrop(int id) override { equips.push_back(id); }

    bool mat = false;
    bool equip = false;
    std::vector<std::string> mats;
    std::vector<int> equips;
};

// Kills and heals fighters in a running arena and watches the outcome from outside: the `ModeMsg`
// listeners collect the ids of the dead and count monster deaths, and one recorder serves both
// drop links. Bodies, effects and revives run their course only as `arena.Step` moves time on.
class DeathTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::GameDataManager::HandGuideLevel.Set(10);
        hero = &arena.SpawnHero({0.0f, 0.0f, 0.0f});
        arena.Step(0.1f);
        auto& links = game::FightDamageLinks::Current();
        links.drops.Connect(recorder);
        links.result.Connect(recorder);
        FightBus<ModeMsg::PlayerDie>::Listen(arena.Mode().Notify(), onPlayerDie);
        FightBus<ModeMsg::MonsterDie>::Listen(arena.Mode().Notify(), onMonsterDie);
    }
    // The callbacks capture this fixture, so they must leave the bus while it still exists;
    // `Release` gets the same callback objects that `Listen` got.
    void TearDown() override {
        FightBus<ModeMsg::PlayerDie>::Release(arena.Mode().Notify(), onPlayerDie);
        FightBus<ModeMsg::MonsterDie>::Release(arena.Mode().Notify(), onMonsterDie);
    }

    // The returned reference turns empty once the body is destroyed, which lets a test see it go.
    // The check is an `EXPECT` because the `ASSERT` macros of gtest cannot stand in a function
    // that returns a value.
    engine::Ref<PlayerCtrl> Monster(engine::Vec3 pos = {5.0f, 0.0f, 0.0f}) {
        engine::Ref<PlayerCtrl> m = arena.SpawnMonster(1, pos);
        EXPECT_TRUE(m);
        return m;
    }

    bool Out(const std::string& objectName) const {
        for (const auto& obj : arena.Pool().RunningFxs()) {
            if (obj && obj->Name() == objectName) return true;
        }
        return false;
    }

    static game::SkillEffectPtr Endless(SkillEffectType type) { return SelfEffect(type, -1.0f, "100099"); }

    test::Arena arena;
    PlayerCtrl* hero = nullptr;
    DropRecorder recorder;
    std::vector<std::string> deaths;
    int monsterDeaths = 0;
    game::Callback<const std::string&> onPlayerDie =
        game::Callback<const std::string&>::From([this](const std::string& id) { deaths.push_back(id); });
    game::Callback<engine::Vec3, int> onMonsterDie =
        game::Callback<engine::Vec3, int>::From([this](engine::Vec3, int) { ++monsterDeaths; });
};

TEST_F(DeathTest, AMonstersDeathMessagesDependOnItsShooter) {
    struct Case {
        const char* shooter;
        int monsterDie;
    };
    // A shooter "0" is a scripted kill: no gold; the empty id is a fall below the world.
    for (const Case& c : {Case{"0", 0}, Case{"", 1}, Case{"Arena_Hero", 1}}) {
        SCOPED_TRACE(c.shooter);
        deaths.clear();
        monsterDeaths = 0;
        engine::Ref<PlayerCtrl> m = Monster();
        const std::string id = m->OwnerID();
        m->OnDeath(c.shooter);
        EXPECT_EQ(deaths, std::vector<std::string>{id});
        EXPECT_EQ(monsterDeaths, c.monsterDie);
        // The registry lets go of a monster at once, while the object itself stays until its death
        // animation has run.
        EXPECT_EQ(arena.Room().GetPlayerCtrl(id), nullptr);
        EXPECT_TRUE(m->HasDead);
        arena.Step(2.0f);
        EXPECT_FALSE(m) << "the body is gone after its death animation";
    }
}

// Unlike a monster that dies for good, a dead hero keeps its place in the room and its bar, and
// `Reborn` can later work on the same fighter.
TEST_F(DeathTest, TheHerosDeathTellsTheModeAndKeepsItRegistered) {
    hero->OnDeath("someone");
    EXPECT_EQ(deaths, std::vector<std::string>{hero->OwnerID()});
    EXPECT_EQ(monsterDeaths, 0);
    EXPECT_EQ(arena.Room().GetPlayerCtrl(hero->OwnerID()), hero);
    EXPECT_NE(arena.Bars().Find(hero->OwnerID()), nullptr);
    EXPECT_EQ(hero->health, 0);
}

TEST_F(DeathTest, TheDeathEffectIsTheRecordsOrTheElementsOfTheRow) {
    struct Case {
        const char* deadFx;
        const char* shown;
    };
    // An empty `DeadFx` and the value 1 lead to the same effect, while 109023 names one itself.
    // Since the first two rows look for the same object, it has to be gone before the next row
    // starts, or that row could pass on a leftover.
    for (const Case& c :
         {Case{"", "Effect_109022"}, Case{"1", "Effect_109022"}, Case{"109023", "Effect_109023"}}) {
        SCOPED_TRACE(c.deadFx);
        engine::Ref<PlayerCtrl> m = Monster();
        m->ppData->DeadFx = c.deadFx;
        m->OnDeath("");
        EXPECT_TRUE(Out(c.shown));
        arena.Step(2.1f);
        EXPECT_FALSE(Out(c.shown)) << "back in the pool after 2000 ms";
    }
}

TEST_F(DeathTest, DropsAreRecordedAndShownAndAFailedDrawIsNoDrop) {
    recorder.mat = true;
    Monster()->OnDeath("");
    ASSERT_EQ(recorder.mats.size(), 1u);
    // `stoi` stops at the underscore, so a record such as 3004_1 yields 3004.
    const int mat = std::stoi(recorder.mats[0]);
    EXPECT_GE(mat, 3001);
    EXPECT_LE(mat, 3005);
    EXPECT_EQ(recorder.mats[0], std::to_string(mat) + "_1");

    // A chapter that the level table lacks draws (0, 0): nothing is recorded or shown.
    recorder.mat = false;
    recorder.equip = true;
    game::LevelData level = arena.Mission().LevelDt();
    level.Chapter = 999;
    arena.Mission().SetLevel(level);
    // The first drop's icon is still on its way to the hero.
    const auto runningIcons = [&] {
        size_t icons = 0;
        for (const auto& obj : arena.Pool().RunningFxs()) {
            // `rfind` with position 0 can match only at the start of the name, so this is a prefix
            // test.
            if (obj && obj->Name().rfind("Icon_", 0) == 0) ++icons;
        }
        return icons;
    };
    const size_t before = runningIcons();
    {
        test::ExpectError expected("普通掉落配置出错请检查！");
        Monster()->OnDeath("");
    }
    EXPECT_TRUE(recorder.equips.empty());
    EXPECT_EQ(runningIcons(), before);
}

TEST_F(DeathTest, AMonsterWithAReviveBuffDiesQuietlyAndComesBackAtItsCurrentMaximum) {
    engine::Ref<PlayerCtrl> m = Monster();
    auto reborn = Endless(SkillEffectType::Reborn);
    m->RPC_BuffAdd("100099_70", reborn);
    ASSERT_TRUE(m->buffManager().HaveBuff(SkillEffectType::Reborn));
    // Changed after spawning, so that 321 on revival shows that the current `MaxHealth` is read
    // and not the value the monster came with.
    m->MaxHealth = 321;
    m->OnDeath("");
    // With the buff on, a death shows its effect but sends neither message and leaves the monster
    // registered. The steps below follow the timeline: about 2 s until the revive starts, 1 s
    // until the monster reappears, then 3 s of invincibility.
    EXPECT_TRUE(deaths.empty());
    EXPECT_EQ(monsterDeaths, 0);
    EXPECT_EQ(arena.Room().GetPlayerCtrl(m->OwnerID()), m.TryGet());
    EXPECT_TRUE(Out("Effect_109022"));
    arena.Step(2.1f);  // the revive starts
    arena.Step(1.1f);  // it reappears
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->HasDead);
    EXPECT_EQ(m->health, 321);
    EXPECT_FALSE(m->buffManager().HaveBuff(SkillEffectType::Reborn));
    EXPECT_TRUE(m->playerStateNum().IsOn(PlayerState::Invincible)) << "three seconds of invincibility";
    arena.Step(3.1f);
    EXPECT_FALSE(m->playerStateNum().IsOn(PlayerState::Invincible));
}

TEST_F(DeathTest, ARevivePanelReviveRestoresTheCountersOfTheHerosEndlessBuffs) {
    for (SkillEffectType type :
         {SkillEffectType::FastKill, SkillEffectType::AddRoleExp, SkillEffectType::AddDropRate}) {
        hero->RPC_BuffAdd("100099_" + game::TypeNumber(type), Endless(type));
    }
    ASSERT_TRUE(hero->playerStateNum().IsOn(PlayerState::FastKill));
    // The address is kept for a comparison after the revive. The death zeroes the counters but
    // leaves the endless buffs in the manager, so the two disagree until `Reborn` sets each
    // counter back to 1.
    const auto* fastKill = hero->buffManager().GetBuff(SkillEffectType::FastKill);
    hero->OnDeath("someone");
    EXPECT_FALSE(hero->playerStateNum().IsOn(PlayerState::FastKill)) << "the death resets every counter";
    hero->Reborn();
    for (PlayerState state : {PlayerState::FastKill, PlayerState::AddRoleExp, PlayerState::AddDropRate}) {
        EXPECT_EQ(hero->playerStateNum()[state], 1) << static_cast<int>(state);
    }
    EXPECT_EQ(hero->buffManager().GetBuff(SkillEffectType::FastKill), fastKill)
        << "the buff is not started anew";
    arena.Step(1.1f);
    EXPECT_FALSE(hero->HasDead);
    EXPECT_EQ(hero->health, hero->MaxHealth);
    // Still 1 once the revive has finished: the count was restored once and not added a second
    // time.
    EXPECT_EQ(hero->playerStateNum()[PlayerState::FastKill], 1);
}

// The lower bound depends on the fighter: a negative amount stops at 1 for the hero, so 50 - 1000
// gives 1, but it takes a monster down to 0.
TEST_F(DeathTest, HealingStaysWithinItsBoundsAndNeverKills) {
    hero->health = 50;
    hero->Base_AddBlood(-1000, true);
    EXPECT_EQ(hero->health, 1);
    hero->Base_AddBlood(100000, false);
    EXPECT_EQ(hero->health, hero->MaxHealth);
    EXPECT_TRUE(hero->isTreat);

    engine::Ref<PlayerCtrl> m = Monster();
    m->Base_AddBlood(-100000, true);
    EXPECT_EQ(m->health, 0);
    EXPECT_FALSE(m->HasDead) << "as written: healing does not start a death";
    m->Base_AddBlood(10, true);
    EXPECT_EQ(m->health, 0) << "nothing heals a fighter at 0";
}

}  // namespace
