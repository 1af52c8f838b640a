// Fighters on the arena: bodies, state rules, buffs from effect entries, the mode's states,
// the registry's spawns and queries, and a resumed run.
#include <gtest/gtest.h>

#include <cmath>

#include "config/level/global_params.h"
#include "config/monster/monster_scaling.h"
#include "config/monster/ref_monster_list.h"
#include "config/role/ref_role_list.h"
#include "engine/core/rounding.h"
#include "engine/model/model_renderer.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "fight/fighter/buff_manager.h"
#include "fight/fighter/hp_item_base.h"
#include "fight/mode/monster_scaling_source.h"
#include "fight/model/model_entity.h"
#include "fight/support/arena.h"
#include "foundation/core/layer_manager.h"
#include "foundation/timers/timer_system.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/pref_kinds.h"
#include "profile/snapshot/game_progress_data.h"
#include "support/log_guard.h"

namespace game {
namespace {

// Spawns fighters on a test arena and checks their bodies, buffs, health and reaction to the
// mode's state, then the mode's own counters and timers, and finally the registry's spawning and
// queries. Most tests change a row, a state or a setting, run a spawn, a refresh or a few world
// steps, and read the result from the fighter or its record. Row returns a copy, so a test can
// alter it without touching the shared monster table; the id must exist there, as the lookup is
// dereferenced unchecked.
MonsterData Row(int id) { return *RefMonsterList::Instance().Get(id); }

TEST(FighterBody, TheBodyRadiusFollowsTheKindAndTheHeroGetsACharacterController) {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero();
    EXPECT_NE(dynamic_cast<engine::CharacterController*>(hero.CtrlController.TryGet()), nullptr);
    EXPECT_FALSE(hero.TheOneOfGodBless);

    struct Case {
        int type;
        float radius;
    };
    for (const Case c : {Case{0, 1.0f}, Case{MonsterData::kBossType, 2.0f}}) {
        MonsterData row = Row(1);
        // Larger than both expected radii, so a body that simply took the row's value would fail
        // for either kind.
        row.Radius = 2.5f;
        row.Type = c.type;
        engine::Ref<PlayerCtrl> monster = arena.Room().CreateMonster(row, {3, 0, 0}, {}, 0, false, {});
        ASSERT_TRUE(monster);
        auto* capsule = dynamic_cast<engine::CapsuleCollider*>(monster->CtrlController.TryGet());
        ASSERT_NE(capsule, nullptr);
        EXPECT_TRUE(capsule->IsTrigger());
        EXPECT_FLOAT_EQ(capsule->Radius(), c.radius) << "type " << c.type;
        EXPECT_EQ(capsule->Center(), (engine::Vec3{0, 1, 0}));
    }
}

// A boss standing on the hero must not hide it: every hero's fight body shows through what
// covers it, and the monsters' bodies do not.
TEST(FighterBody, EveryHerosBodyShowsThroughCoversAndAMonstersDoesNot) {
    auto showsThrough = [](PlayerCtrl& fighter) {
        ModelEntity* model = fighter.modelEntity();
        const auto* renderer = model ? model->GameObject().GetComponent<engine::ModelRenderer>() : nullptr;
        // A fighter without a model or a renderer counts as not showing through, so a hero that
        // failed to get its model fails the check too.
        return renderer && renderer->Material().xray;
    };
    std::vector<RoleData> heroes;
    {
        // This arena lives just long enough to have the role table loaded; the rows are copied out
        // because each hero below gets a fresh arena.
        test::Arena tables;
        for (const RoleData& role : RefRoleList::Instance().Rows()) heroes.push_back(role);
    }
    // An empty table would let the loop below pass without checking a single hero.
    ASSERT_FALSE(heroes.empty());
    for (const RoleData& role : heroes) {
        test::Arena arena;
        // The role has to be set before the spawn, which takes no role of its own.
        GameDataManager::PlayerCurrentRole.Set(role.Id);
        EXPECT_TRUE(showsThrough(arena.SpawnHero())) << role.Model;
        engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(1, {3, 0, 0});
        ASSERT_TRUE(monster);
        EXPECT_FALSE(showsThrough(*monster));
    }
}

TEST(FighterBody, OnlyTheActionId103PutsAMonsterOnTheWallIgnoringLayer) {
    test::Arena arena;
    // A pointer into the shared table this time, not a copy from Row, so the edits below are seen
    // by the spawn code.
    MonsterData* row = RefMonsterList::Instance().Get(1);
    struct Case {
        const char* ids;
        int layer;
    };
    // "1103" contains the digits 103 but is a different id, so a plain text search would wrongly
    // pick the wall-ignoring layer.
    for (const Case c : {Case{"101|103", LayerManager::LAYER_PLAYER_IGNOREWALL},
                         Case{"1103", LayerManager::LAYER_PLAYER_MONSTER}}) {
        row->AIIds = c.ids;
        MonsterData copy = *row;
        // The row passed in carries other ids than the table's, so the layer can come out right
        // only if it is decided by the table's row for that monster.
        copy.AIIds = "1";
        engine::Ref<PlayerCtrl> monster = arena.Room().CreateMonster(copy, {2, 0, 2}, {}, 0, false, {});
        ASSERT_TRUE(monster);
        EXPECT_EQ(monster->GameObject().Layer(), c.layer) << c.ids;
    }
}

TEST(FighterModeState, PauseAndResumeRestoreTheAnimatorSpeedAndMissionEndSetsOne) {
    test::Arena arena;
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(1, {3, 0, 0});
    ModelEntity* model = monster->modelEntity();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->Animator);

    // Neither 0 nor 1, so a restored speed can be told from a paused one and from the 1 that the
    // mission's end sets.
    model->SetAnimatorSpeed(0.6f);
    monster->SetModeState(ModeState::MissionStart);
    EXPECT_FLOAT_EQ(model->AnimatorSpeed(), 0.6f) << "a resume without a pause changes nothing";
    // Sent through the mode, which has to pass it on to the monster; the calls before and after go
    // to the monster directly.
    arena.Mode().SetModeState(ModeState::MissionPause);
    EXPECT_FLOAT_EQ(model->AnimatorSpeed(), 0.0f);
    arena.Mode().SetModeState(ModeState::MissionStart);
    EXPECT_FLOAT_EQ(model->AnimatorSpeed(), 0.6f);
    monster->SetModeState(ModeState::MissionEnd);
    EXPECT_FLOAT_EQ(model->AnimatorSpeed(), 1.0f);
}

TEST(FighterBuffs, EffectEntriesAimedAtTheAttackerBecomeBuffsUnderSkillAndType) {
    test::Arena arena;
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(1, {3, 0, 0});
    auto entry = [](SkillEffectType type, SkillEffect::BuffTargetType target) {
        auto effect = std::make_shared<SkillEffect>();
        effect->effectType = type;
        effect->buffTarget = target;
        effect->effectValue = 0.5f;
        effect->effectTime = 5.0f;
        effect->effectInterval = -1.0f;
        // Set to 100 so that the result does not hang on chance.
        effect->buffProbability = 100.0f;
        effect->SuperpositionMax = 1;
        effect->skillId = "20000013";
        return effect;
    };
    // Of the two entries only the speed-up is aimed at the attacker, so exactly one buff is
    // expected; the freeze is meant for the one being hit.
    monster->SkillEffectSelfCheck({entry(SkillEffectType::SpeedUp, SkillEffect::BuffTargetType::Atker),
                                   entry(SkillEffectType::Freeze, SkillEffect::BuffTargetType::Beattacker)});
    const auto& buffs = monster->buffManager().List();
    ASSERT_EQ(buffs.size(), 1u);
    // The buff's id joins the skill id and the number of the effect type with an underscore, so
    // two effects of one skill get separate ids.
    EXPECT_EQ(buffs.front()->Id(), "20000013_" + TypeNumber(SkillEffectType::SpeedUp));

    monster->playerStateNum()[PlayerState::Invincible] = 1;
    // Aimed at the attacker and added directly, so the target rule checked above cannot be what
    // keeps this freeze out.
    monster->RPC_BuffAdd("20000013_4", entry(SkillEffectType::Freeze, SkillEffect::BuffTargetType::Atker));
    EXPECT_FALSE(monster->buffManager().HaveBuff(SkillEffectType::Freeze)) << "no debuff while invincible";
}

TEST(FighterController, AMonsterPushedBelowTheWorldDies) {
    test::Arena arena;
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(1, {3, 0, 0});
    monster->IsGround = true;
    monster->Transform().SetPosition({3, -250, 0});
    arena.Step(1.0f / 60.0f);
    // The object may already be gone after the step, so an ended reference counts as dead and
    // HasDead is read only while the monster exists.
    EXPECT_TRUE(!monster || monster->HasDead);
}

TEST(FighterController, AMaximumHealthChangeHealsByTheRiseAndCutsToTheNewMaximum) {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero();
    ASSERT_EQ(hero.MaxHealth, 100);
    auto buffer = std::make_shared<BufferAddition>();
    buffer->PlayerHpPer = 0.2f;
    hero.TotalAddition().AddProperty(buffer);
    // The tests call this after each change to the additions, and read the maximum and the health
    // only afterwards. Here 100 * 1.2 = 120, and the health rises by the same 20.
    hero.RefreshPPData();
    EXPECT_EQ(hero.MaxHealth, 120);
    EXPECT_EQ(hero.Health(), 120);

    // Lies between the two maximums: cutting to the new one gives 100, while taking off the lost
    // 20 would give 90.
    hero.health = 110;
    hero.TotalAddition().RemoveProperty(buffer, true);
    hero.RefreshPPData();
    EXPECT_EQ(hero.MaxHealth, 100);
    EXPECT_EQ(hero.Health(), 100);
}

TEST(FighterController, HiddenSkinLeavesBodyAndBarAsTheyWere) {
    test::Arena arena;
    engine::Ref<PlayerCtrl> monster = arena.SpawnMonster(1, {3, 0, 0});
    monster->PlayerBodyActive(false, false);
    ASSERT_FALSE(monster->modelEntity()->IsActive());
    // Set after the body is hidden, so the next call asks for body and bar to be shown and must
    // change neither.
    monster->playerStateNum()[PlayerState::HideSkin] = 1;
    monster->PlayerBodyActive(true, true);
    EXPECT_FALSE(monster->modelEntity()->IsActive());
    EXPECT_FALSE(monster->Hp()->GameObject().ActiveSelf());
}

// A resumed run keeps its saved health, within the maximum that the re-added passives leave.
TEST(FighterController, AResumedRunKeepsTheSavedHealthWithinTheMaximum) {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero();
    struct Case {
        int saved;
        int max;
        int expected;
    };
    // Both cases use the same hero, so the maximum goes from 100 to 140 and back to 100. A saved
    // 50 fits and stays; a saved 140 is cut to 100.
    for (const Case c : {Case{50, 140, 50}, Case{140, 100, 100}}) {
        GameProgressData data;
        data.Health = c.saved;
        data.MaxHealth = c.max;
        hero.ResumeOfflineData(data, RoomType::BlateSolo);
        EXPECT_EQ(hero.Health(), c.expected);
        EXPECT_EQ(hero.MaxHealth, c.max);
    }
}

// --- The mode -----------------------------------------------------------------------

TEST(GameMode, RenderQueueNumbersWrapAndFighterIdsCount) {
    GameModeBasic mode;
    EXPECT_EQ(mode.GetRenderQ(), 2501);
    // The first call gave 2501, so these 398 run from 2502 to 2899 and the next gives 2900. After
    // that the count wraps to 2500, one below where it began.
    for (int i = 0; i < 398; ++i) mode.GetRenderQ();
    EXPECT_EQ(mode.GetRenderQ(), 2900);
    EXPECT_EQ(mode.GetRenderQ(), 2500);
    EXPECT_EQ(mode.GetRenderQ(), 2501);
    // Fighter ids have a counter of their own, which the 402 render queue calls above have not
    // moved.
    EXPECT_EQ(mode.GetPlayerIndex(), 1);
    EXPECT_EQ(mode.GetPlayerIndex(), 2);
}

TEST(GameMode, TheHeroHearsTheStateOnceOnTheFirstFrameAfterItsInit) {
    test::Arena arena;
    // A cast to a reference throws if the arena's mode is of another type, so the test stops here
    // instead of going on with a bad object.
    auto& mode = dynamic_cast<GameModeBasic&>(arena.Mode());
    // Cleared before the hero exists, so that the init runs again in the steps below, with the
    // listener already attached.
    mode.HasInit = false;
    PlayerCtrl& hero = arena.SpawnHero();
    int heard = 0;
    auto listener = Callback<ModeState>::From([&](ModeState) { ++heard; });
    FightBus<ModeMsg::GameModeStateChange>::Listen(hero.Notify(), listener);
    // Three frames rather than one, so that a state sent again on each frame would be counted more
    // than once.
    arena.Step(3.0f / 60.0f);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(mode.HasInit);
}

TEST(GameMode, DestroyingTheModeManagerCancelsTheRunsTimersOnly) {
    test::Arena arena;
    bool modeFired = false;
    bool lobbyFired = false;
    // Both timers get the same delay and differ only in the call that adds them. The plain one
    // firing shows that enough time has passed, so the other's silence means it was cancelled.
    TimerSystem::Inst().AddModeTimer(100, Callback<>::From([&] { modeFired = true; }), true);
    TimerSystem::Inst().AddTimer(100, Callback<>::From([&] { lobbyFired = true; }), true);
    engine::Destroy(arena.ModeManager().GameObject());
    arena.Step(0.5f);
    EXPECT_FALSE(modeFired) << "a revive or result timer must not fire after the run";
    EXPECT_TRUE(lobbyFired);
}

// --- The registry -------------------------------------------------------------------

TEST(RoomData, SpawnedMonstersScaleWithTheLevelAndTakeAScaledPick) {
    test::Arena arena;
    const LevelData& level = arena.Mission().LevelDt();
    MonsterData row = Row(1);
    row.Scale = "1";
    row.Radius = 2.0f;
    row.Shield = 50;
    row.Hp = 100;
    row.Attack = 7;
    struct Case {
        int hp;
        int base;
    };
    // A health of 0 means that the row's TopHp is used; any other value replaces it.
    for (const Case c : {Case{0, row.TopHp}, Case{300, 300}}) {
        engine::Ref<PlayerCtrl> monster = arena.Room().CreateMonster(row, {3, 0, 0}, {}, c.hp, true, {});
        ASSERT_TRUE(monster);
        // 1.5 belongs to the scaled pick asked for with true. Each level past the first adds 0.1
        // to the level's increase, so level 3 adds 0.2.
        const float factor =
            1.5f * (level.LevelDifficultyIncrease + 0.1f * static_cast<float>(level.Level - 1));
        const int expected = engine::CeilToInt(factor * static_cast<float>(c.base));
        EXPECT_EQ(monster->ppData->playerMaxHealth, expected);
        // The shield is a whole multiple of the final health: 50 / 100 = 0.5 rounds up to 1, so it
        // equals the maximum.
        EXPECT_EQ(monster->ppData->Shield, expected) << "a shield of half the health rounds up to one";
        // Damage has its own increase, takes neither the 1.5 nor the step per level, and is
        // rounded to the nearest number, not up.
        EXPECT_EQ(monster->ppData->Attack, engine::RoundToInt(level.LevelDifficultyIncreaseDmg * 7.0f));
        EXPECT_FLOAT_EQ(monster->Transform().LocalScale().x, 0.85f);
        // The shrink applies to the recorded radius as well as to the model: 0.85 * 2 = 1.7.
        EXPECT_FLOAT_EQ(monster->ppData->ModelRadius, 0.85f * 2.0f);
        EXPECT_TRUE(monster->TheOneOfGodBless);
    }
    row.Shield = 150;
    // Not a scaled pick, so the 100 asked for is not raised by half: 150 / 100 = 1.5 rounds up to
    // 2, and 2 * 100 gives 200.
    engine::Ref<PlayerCtrl> shielded = arena.Room().CreateMonster(row, {3, 0, 0}, {}, 100, false, {});
    EXPECT_EQ(shielded->ppData->Shield, 200) << "a shield of one and a half times rounds up to two";
}

TEST(RoomData, TheGameSettingsScaleSpawnedMonstersAndTheBossesTotalHealth) {
    test::Arena arena;
    ConnectMonsterScaling();
    GlobalParams params;
    // With the settings connected, these two take the place of the 0.1 per level and the 1.5 of a
    // scaled pick in the test above.
    params.LevelDifficulty = 0.5f;
    params.LevelDifficultyPercent = 3.0f;
    // The lobby controller that holds the settings; its first-start work is not this test's.
    MgrNewMain& lobby = engine::GameObject::Create("MgrNewMain")->AddComponent<MgrNewMain>();
    lobby.hasStart = true;
    lobby.SetParams(&params);

    const LevelData& level = arena.Mission().LevelDt();
    const float increase = level.LevelDifficultyIncrease + 0.5f * static_cast<float>(level.Level - 1);
    const MonsterData row = Row(1);
    // The total below is worked out from this row's own health alone, which holds only while the
    // row names nothing in Extend.
    ASSERT_TRUE(row.Extend.empty());
    engine::Ref<PlayerCtrl> monster = arena.Room().CreateMonster(row, {3, 0, 0}, {}, 0, true, {});
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->ppData->playerMaxHealth,
              engine::CeilToInt(3.0f * increase * static_cast<float>(row.TopHp)));
    // The brackets differ from the check above on purpose: grouping floats differently can change
    // the last digit, and rounding up turns a tiny excess into a whole point.
    EXPECT_EQ(RefMonsterList::Instance().GetSubHpTotal(row.ID),
              engine::CeilToInt(3.0f * (increase * static_cast<float>(row.TopHp))));
}

TEST(RoomData, AFailedSpawnLeavesNoEnemyRecordBehind) {
    test::Arena arena;
    MonsterData row = Row(1);
    // The second id is not a number, which makes the spawn fail partway.
    row.AIIds = "1|x";
    const size_t before = arena.Room().GetAllPlayerData().size();
    engine::Ref<PlayerCtrl> monster;
    {
        test::ExpectError expected("");
        monster = arena.Room().CreateMonster(row, {3, 0, 0}, {}, 0, true, {});
    }
    EXPECT_FALSE(monster);
    EXPECT_EQ(arena.Room().GetAllPlayerData().size(), before);
    EXPECT_TRUE(arena.Room().GetEnemiesByTeamID(1).empty()) << "the level must still be able to clear";
}

TEST(RoomData, QueriesSkipOneCharacterIdsTheAllSideAndDrops) {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero();
    engine::Ref<PlayerCtrl> a = arena.SpawnMonster(1, {3, 0, 0});
    engine::Ref<PlayerCtrl> b = arena.SpawnMonster(1, {5, 0, 0});
    // The arena's ids start at 101, as in the playable modes; the plain mode's first is "1".
    EXPECT_EQ(a->OwnerID(), "101");
    // Gives the monster a one-character id and lists it again under that id, so that the two
    // lookups below can be compared on it.
    a->ppData->PlayerID = "1";
    arena.Room().AddGamePlayer(*a);
    EXPECT_EQ(arena.Room().GetPlayerCtrl("1"), nullptr) << "one-character ids never match";
    EXPECT_EQ(arena.Room().GetGamePlayer("1"), a.TryGet());
    // Asking for the All side returns nobody, not everybody, so a caller that wants both sides
    // cannot use it here.
    EXPECT_TRUE(arena.Room().GetPlayersBySkillTarget(1, hero.OwnerID(), SkillTargetEnum::All, true).empty());
    EXPECT_EQ(arena.Room().GetPlayersBySkillTarget(1, hero.OwnerID(), SkillTargetEnum::Enemy, true).size(),
              2u);
    // Only the kind changes; b stays alive and on its team, yet the side query and the enemy list
    // both drop it.
    b->characterType = CharacterType::Drop;
    const auto enemies =
        arena.Room().GetPlayersBySkillTarget(1, hero.OwnerID(), SkillTargetEnum::Enemy, true);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies.front()->PlayerID, a->OwnerID());
    EXPECT_EQ(arena.Room().GetEnemiesByTeamID(1).size(), 1u);
    // Self is matched by owner id, so the hero comes back alone.
    const auto self = arena.Room().GetPlayersBySkillTarget(1, hero.OwnerID(), SkillTargetEnum::Self, true);
    ASSERT_EQ(self.size(), 1u);
    EXPECT_EQ(self.front()->PlayerID, hero.OwnerID());
}

}  // namespace
}  // namespace game
