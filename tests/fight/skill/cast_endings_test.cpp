// Casts cut short at a random step: the caster, the target or both die, or the fight is left,
// and afterwards nothing is logged, every pooled effect is back and no fighter is still held.
//
// Each case is one cast tree, one ending and one seed; the seed picks the step of the ending
// and seeds the world, so a case's name is all that is needed to run it again
// (--gtest_filter='*/shot_KillCaster_seed2003').
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/skill/cast_builder.h"
#include "fight/support/arena.h"
#include "fight/support/cast_trees.h"
#include "foundation/pool/game_pool.h"
#include "support/log_guard.h"

namespace game {
namespace {

/// The quiet monster, a target that stands where it is put: no skills, no AI.
constexpr int kQuietMonster = 67;
/// A monster that walks (the quiet one has no speed, so it could never finish a dash).
constexpr int kWalkingMonster = 1;
/// The ending comes within this many frames of the cast's start.
constexpr int kLatestEndingFrame = 120;
/// Frames stepped after the ending: every tree's flights, buffs and follow-ups are over by then.
constexpr float kAfterEndingSeconds = 5.0f;
/// Seeds per tree and ending.
constexpr int kSeedsPerCase = 3;

enum class Ending { KillCaster, KillTarget, KillBoth, Unload };
constexpr Ending kEndings[] = {Ending::KillCaster, Ending::KillTarget, Ending::KillBoth, Ending::Unload};
const char* EndingName(Ending e) {
    switch (e) {
        case Ending::KillCaster:
            return "KillCaster";
        case Ending::KillTarget:
            return "KillTarget";
        case Ending::KillBoth:
            return "KillBoth";
        case Ending::Unload:
            return "Unload";
    }
    return "?";
}

struct EndingCase {
    size_t tree;
    Ending ending;
    uint64_t seed;
};

std::vector<EndingCase> AllCases() {
    std::vector<EndingCase> cases;
    const size_t trees = test::CastTrees().size();
    for (size_t t = 0; t < trees; ++t) {
        for (size_t e = 0; e < std::size(kEndings); ++e) {
            for (int k = 1; k <= kSeedsPerCase; ++k) {
                cases.push_back({t, kEndings[e], 1000 * (t + 1) + 100 * e + static_cast<uint64_t>(k)});
            }
        }
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<EndingCase>& info) {
    std::string name = test::CastTrees()[info.param.tree].name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name + "_" + EndingName(info.param.ending) + "_seed" + std::to_string(info.param.seed);
}

/// Pooled effects handed out and not given back.
int LentEffects(const GamePool& pool) {
    int lent = 0;
    for (const auto& fx : pool.RunningFxs()) lent += fx && fx->Name().starts_with("Effect_") ? 1 : 0;
    return lent;
}

std::weak_ptr<engine::Component> Watch(engine::Component& c) { return c.shared_from_this(); }

struct CastEndings : testing::TestWithParam<EndingCase> {
    const EndingCase& c = GetParam();
    const test::CastTree tree = test::CastTrees()[c.tree];
    test::Arena arena{c.seed};
    engine::Ref<engine::GameObject> camera = arena.LookFromAbove();
    PlayerCtrl& hero = arena.SpawnHero({0, 0, 0});
    engine::Ref<PlayerCtrl> monster =
        arena.SpawnMonster(tree.by == test::CastBy::Monster ? kWalkingMonster : kQuietMonster, {5, 0, 0});
    // Every effect lent while the case runs: none may outlive the fight.
    std::vector<engine::Ref<engine::GameObject>> lentSoFar;

    CharacterBaseCtrl& Caster() {
        return tree.by == test::CastBy::Hero ? static_cast<CharacterBaseCtrl&>(hero) : *monster;
    }
    CharacterBaseCtrl& Target() {
        return tree.by == test::CastBy::Hero ? static_cast<CharacterBaseCtrl&>(*monster) : hero;
    }

    void Frame() {
        arena.Step(0.0f);
        if (GamePool* pool = GamePool::instance()) {
            for (const auto& fx : pool->RunningFxs()) {
                if (fx && fx->Name().starts_with("Effect_")) lentSoFar.push_back(fx);
            }
        }
    }
    void Frames(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0f); i < n; ++i) Frame();
    }
    /// The fight ends as the game leaves it: the mode manager goes and the lobby loads.
    void Leave() {
        engine::SceneManager& scenes = arena.World().Scenes();
        scenes.SetBuildList({"Scene_Ui_New"});
        scenes.SetBuilder([](engine::Scene&) { return true; });
        engine::Destroy(arena.ModeManager().GameObject());
        scenes.LoadScene("Scene_Ui_New");
        Frame();
        Frame();
    }
};

TEST_P(CastEndings, LeaveNothingBehind) {
    ASSERT_TRUE(monster);
    std::optional<test::AllowError> gap;
    if (tree.contentGap) gap.emplace(tree.contentGap);
    // The hero's own automatic skills would cast alongside; this is about one cast.
    if (AIComponent* ai = hero.AiComponent()) ai->SetPause(true);
    arena.Step(0.1f);
    const int errorsBefore = test::UnexpectedErrorCount();
    const int lentBefore = LentEffects(arena.Pool());
    const std::weak_ptr<engine::Component> heroLife = Watch(hero);
    const std::weak_ptr<engine::Component> monsterLife = Watch(*monster);

    std::mt19937_64 draw(c.seed);
    const int endingFrame = std::uniform_int_distribution<int>(0, kLatestEndingFrame)(draw);
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", ending at frame " + std::to_string(endingFrame));
    {
        // The test keeps nothing of the cast: what runs is held by the engine alone.
        CastBuilder cast(Caster(), *test::CastTreeRecord());
        tree.write(cast, {Caster(), Target()});
        for (const auto& s : cast.FirstStep()) s->StartLogic(Caster().OwnerID());
    }
    for (int i = 0; i < endingFrame; ++i) Frame();

    switch (c.ending) {
        case Ending::KillCaster:
            Caster().OnDeath("");
            break;
        case Ending::KillTarget:
            Target().OnDeath("");
            break;
        case Ending::KillBoth:
            Target().OnDeath("");
            Caster().OnDeath("");
            break;
        case Ending::Unload:
            Leave();
            break;
    }
    if (c.ending != Ending::Unload) {
        Frames(kAfterEndingSeconds);
        EXPECT_EQ(LentEffects(arena.Pool()), lentBefore) << "effects still out after the cast";
        Leave();
    } else {
        Frames(1.0f);
    }

    int outlived = 0;
    for (const auto& fx : lentSoFar) outlived += fx ? 1 : 0;
    EXPECT_EQ(outlived, 0) << "pooled effects outlived the fight";
    EXPECT_TRUE(heroLife.expired()) << "the hero is still held after the fight";
    EXPECT_TRUE(monsterLife.expired()) << "the monster is still held after the fight";
    EXPECT_EQ(test::UnexpectedErrorCount(), errorsBefore) << "errors were logged";
}

INSTANTIATE_TEST_SUITE_P(Trees, CastEndings, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace game
