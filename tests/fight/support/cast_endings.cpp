#include "fight/support/cast_endings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "fight/ai/ai_component.h"
#include "fight/fighter/player_ctrl.h"
#include "fight/support/arena.h"
#include "foundation/pool/game_pool.h"
#include "support/log_guard.h"

namespace test {

using game::CharacterBaseCtrl;
using game::GamePool;
using game::PlayerCtrl;

namespace {

/// The ending comes within this many frames of the cast's start.
constexpr int kLatestEndingFrame = 120;
/// Seconds stepped after the ending: every cast's flights, buffs and follow-ups are over by then
/// (the longest, the CrossMan's homing orb, flies 70 units at 10 a second).
constexpr float kAfterEndingSeconds = 8.0f;

/// Pooled effects handed out and not given back.
int LentEffects(const GamePool& pool) {
    int lent = 0;
    for (const auto& fx : pool.RunningFxs()) lent += fx && fx->Name().starts_with("Effect_") ? 1 : 0;
    return lent;
}

class EndingFight {
public:
    explicit EndingFight(const EndingRun& run)
        : run_(run), arena_(run.seed, run.activeSkills, run.passives), camera_(arena_.LookFromAbove()) {}

    void Run() {
        PlayerCtrl& hero = arena_.SpawnHero({0, 0, 0});
        const int row = run_.pickMonster ? run_.pickMonster() : run_.monster;
        // A boss's rules would fire at a hero this close on the first frame; this is about one cast.
        engine::Ref<PlayerCtrl> monster = arena_.SpawnMonsterWithoutRules(row, {5, 0, 0});
        ASSERT_TRUE(monster) << "monster " << row << " did not spawn";
        CharacterBaseCtrl& caster =
            run_.by == CastBy::Hero ? static_cast<CharacterBaseCtrl&>(hero) : *monster;
        CharacterBaseCtrl& target =
            run_.by == CastBy::Hero ? static_cast<CharacterBaseCtrl&>(*monster) : hero;
        // A cast may kill a fighter before its ending (an ally it raises turns on the other
        // side): that fighter has had its death, and may be gone.
        const engine::Ref<PlayerCtrl> heroLeft(&hero);
        const auto alive = [&](CharacterBaseCtrl& f) {
            const bool present =
                &f == static_cast<CharacterBaseCtrl*>(&hero) ? bool(heroLeft) : bool(monster);
            return present && !f.HasDead;
        };

        std::optional<AllowError> gap;
        if (run_.contentGap) gap.emplace(run_.contentGap);
        // The hero's own automatic skills would cast alongside; this is about one cast.
        if (game::AIComponent* ai = hero.AiComponent()) ai->SetPause(true);
        arena_.Step(0.1f);
        const int errorsBefore = UnexpectedErrorCount();
        const int lentBefore = LentEffects(arena_.Pool());
        const std::weak_ptr<engine::Component> heroLife = hero.shared_from_this();
        const std::weak_ptr<engine::Component> monsterLife = monster->shared_from_this();

        std::mt19937_64 draw(run_.seed);
        const int endingFrame = std::uniform_int_distribution<int>(0, kLatestEndingFrame)(draw);
        SCOPED_TRACE("seed " + std::to_string(run_.seed) + ", ending at frame " +
                     std::to_string(endingFrame));
        run_.start(caster, target);
        for (int i = 0; i < endingFrame; ++i) Frame();

        switch (run_.ending) {
            case Ending::KillCaster:
                if (alive(caster)) caster.OnDeath("");
                break;
            case Ending::KillTarget:
                if (alive(target)) target.OnDeath("");
                break;
            case Ending::KillBoth:
                if (alive(target)) target.OnDeath("");
                if (alive(caster)) caster.OnDeath("");
                break;
            case Ending::Unload:
                Leave();
                break;
        }
        if (run_.ending != Ending::Unload) {
            Frames(kAfterEndingSeconds);
            EXPECT_EQ(LentEffects(arena_.Pool()), lentBefore) << "effects still out after the cast";
            Leave();
        } else {
            Frames(1.0f);
        }

        int outlived = 0;
        for (const auto& fx : lentSoFar_) outlived += fx ? 1 : 0;
        EXPECT_EQ(outlived, 0) << "pooled effects outlived the fight";
        EXPECT_TRUE(heroLife.expired()) << "the hero is still held after the fight";
        EXPECT_TRUE(monsterLife.expired()) << "the monster is still held after the fight";
        EXPECT_EQ(UnexpectedErrorCount(), errorsBefore) << "errors were logged";
    }

private:
    void Frame() {
        arena_.Step(0.0f);
        if (GamePool* pool = GamePool::instance()) {
            for (const auto& fx : pool->RunningFxs()) {
                if (fx && fx->Name().starts_with("Effect_")) lentSoFar_.push_back(fx);
            }
        }
    }
    void Frames(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0f); i < n; ++i) Frame();
    }
    /// The fight ends as the game leaves it: the mode manager goes and the lobby loads.
    void Leave() {
        engine::SceneManager& scenes = arena_.World().Scenes();
        scenes.SetBuildList({"Scene_Ui_New"});
        scenes.SetBuilder([](engine::Scene&) { return true; });
        engine::Destroy(arena_.ModeManager().GameObject());
        scenes.LoadScene("Scene_Ui_New");
        Frame();
        Frame();
    }

    const EndingRun& run_;
    Arena arena_;
    engine::Ref<engine::GameObject> camera_;
    // Every effect lent while the case runs: none may outlive the fight.
    std::vector<engine::Ref<engine::GameObject>> lentSoFar_;
};

}  // namespace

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

std::string CaseLabel(std::string name) {
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

void RunCastEnding(const EndingRun& run) { EndingFight(run).Run(); }

}  // namespace test
