// The standard cast of a property passive, built for a real hero.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "fight/skill/config/skill_config_tools.h"
#include "fight/skill/finish/skill_perf_base.h"
#include "fight/skill/triggers/aim_triggers.h"
#include "fight/skill/triggers/effect_triggers.h"
#include "fight/skill/triggers/hit_triggers.h"
#include "fight/skill/triggers/presentation_triggers.h"
#include "fight/support/arena.h"

namespace game {
namespace {

using namespace SkillTrigger;

// Names the triggers in the order Triggers() holds them, so one comparison with a literal list
// checks kind, number and order together. A type outside the five tested comes back as "other", so
// an unexpected trigger makes the comparison fail instead of being skipped.
std::vector<std::string> Kinds(const SubSkillBase& s) {
    std::vector<std::string> kinds;
    for (const TriggerPtr& trigger : s.Triggers()) {
        const SkillTriggerBase& t = *trigger;
        // The first matching cast wins. If one of these types ever derives from another, the
        // derived one has to be tested first.
        if (dynamic_cast<const SkillTrigger_PlayAnimation*>(&t))
            kinds.emplace_back("animation");
        else if (dynamic_cast<const SkillTrigger_PlaySound*>(&t))
            kinds.emplace_back("sound");
        else if (dynamic_cast<const SkillTrigger_PlayFx*>(&t))
            kinds.emplace_back("fx");
        else if (dynamic_cast<const SkillTrigger_Aim*>(&t))
            kinds.emplace_back("aim");
        else if (dynamic_cast<const SkillTrigger_Hit*>(&t))
            kinds.emplace_back("hit");
        else
            kinds.emplace_back("other");
    }
    return kinds;
}

// The fx, aim and hit triggers are expected in all four rows, even with empty effect names; only
// the animation and the sound depend on being named.
TEST(SkillConfigTools, APropertyPassiveShowsWhatItsPresentationNamesThenAimsAndHitsOnce) {
    test::Arena arena;
    PlayerCtrl& hero = arena.SpawnHero();
    const struct {
        const char* name;
        const char* animation;
        const char* sound;
        std::vector<std::string> kinds;
    } cases[] = {
        {"nothing named", "", "", {"fx", "aim", "hit"}},
        {"an animation", "Skill1", "", {"animation", "fx", "aim", "hit"}},
        {"a sound", "", "Sfx_Heal", {"sound", "fx", "aim", "hit"}},
        {"both", "Skill1", "Sfx_Heal", {"animation", "sound", "fx", "aim", "hit"}},
    };
    for (const auto& c : cases) {
        // A fresh record for each case keeps one row's sound out of the next.
        auto fx = std::make_shared<RuneFxData>("", "", "", 0.0f, 0.2f, c.animation, "0|0|0",
                                               static_cast<int>(SkillTargetEnum::Self), 1.0f);
        fx->fxSound = c.sound;
        // No BuffRuneData is passed, so the cast has to be built without one.
        const RuneSkillData data("100991", nullptr, FunctionType::Function, DamageType::Fixed, 0.0f, 0.0f,
                                 std::make_shared<PointerDt>(), fx, Element::None);
        const SubSkillQueue step = SkillConfigTools::NormalPassiveProperty(data, hero);
        ASSERT_EQ(step.size(), 1u) << c.name;
        const SubSkillBase& s = *step.front();
        EXPECT_EQ(Kinds(s), c.kinds) << c.name;
        // The sub-skill id is the main id with "1" appended: "100991" gives "1009911".
        EXPECT_EQ(s.SubSkillId(), "1009911") << c.name;
        EXPECT_EQ(s.MainSkillId(), "100991") << c.name;
        ASSERT_TRUE(s.SkillTarget()) << c.name;
        EXPECT_EQ(s.SkillTarget()->TargetType, SkillTargetEnum::Self) << c.name;
        EXPECT_EQ(s.SkillTarget()->TargetId, "0") << c.name;
        ASSERT_TRUE(s.SkillPerf()) << c.name;
        // typeid compares the exact dynamic type, so a finish class derived from SkillPerfBase
        // fails here, where a dynamic_cast would accept it.
        EXPECT_EQ(typeid(*s.SkillPerf()), typeid(SkillPerfBase)) << c.name;
    }
}

}  // namespace
}  // namespace game
