// A resumed run: the saved passives come back, and the saved health with them (full health
// when the snapshot has none).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fight/fighter/player_ctrl.h"
#include "fight/records/skill_effect.h"
#include "fight/skill/config/skill_config_base.h"
#include "fight/skill/config/skill_config_tools.h"
#include "fight/skill/triggers/trigger_conditions.h"
#include "fight/support/arena.h"
#include "profile/snapshot/game_progress_data.h"

namespace game {
namespace {

using SkillTrigger::SkillConfigBase_Abs;

/// A property passive of maximum health +20 % a copy, two copies at most: it fires when owned
/// and its whole effect is its start buff.
class MaxHealthPassive : public SkillConfigBase_Abs {
public:
    static constexpr const char* kId = "100990";

    void InitConfig() override {
        _id = kId;
        const SkillEffectPtr buff = SelfEffect(SkillEffectType::MaxHealthUp, -1.0f);
        buff->effectValue = 0.2f;
        auto columns = std::make_shared<BuffRuneData>();
        columns->SetFunctionBuff({buff});
        auto fx = std::make_shared<RuneFxData>("", "", "", 0.0f, 0.0f, "", "0|0|0",
                                               static_cast<int>(SkillTargetEnum::Self), 1.0f);
        _dt = std::make_shared<RuneSkillData>(_id, columns, FunctionType::Function, DamageType::Fixed, 0.0f,
                                              0.0f, std::make_shared<PointerDt>(), fx, Element::None);
        Register();
        RegisterPassive(ConditionType::Reborn,
                        std::make_unique<SkillTrigger::SkillTriggerCondition_NoParam>(100), true);
    }
    SubSkillQueue GetFirstSkillBase(CharacterBaseCtrl& ctrl) override {
        return SkillTrigger::SkillConfigTools::NormalPassiveProperty(*_dt, ctrl);
    }
};

// The passives re-added by a resume change the maximum health, and with it the health; the
// saved health holds again afterwards, within the new maximum.
TEST(ResumedRun, TheSavedHealthHoldsAfterTheMaximumHealthPassivesReturn) {
    const struct {
        const char* name;
        const char* passives;
        int saved;
        int savedMax;
        int max;
        int health;
    } cases[] = {
        {"two stacks on 100", "100990|100990", 50, 140, 140, 50},
        {"one stack, saved above the new maximum", "100990", 130, 140, 120, 120},
        {"no passives", "", 50, 100, 100, 50},
        // A snapshot without "Health" and "MaxHealth" brings the hero back whole.
        {"no health saved", "", 0, 0, 100, 100},
        {"no health saved, one stack", "100990", 0, 0, 120, 120},
        {"only the maximum saved", "", 0, 140, 140, 140},
    };
    for (const auto& c : cases) {
        test::Arena arena;
        const auto config = SkillConfigBase_Abs::Make<MaxHealthPassive>();
        PlayerCtrl& hero = arena.SpawnHero();
        arena.Step(0.1f);
        ASSERT_EQ(hero.MaxHealth, 100) << c.name;
        GameProgressData data;
        data.Health = c.saved;
        data.MaxHealth = c.savedMax;
        data.PassiveSkill = c.passives;
        hero.ResumeOfflineData(data, RoomType::BlateSolo);
        EXPECT_EQ(hero.MaxHealth, c.max) << c.name;
        EXPECT_EQ(hero.Health(), c.health) << c.name;
        // The passives' casts run out without touching the health again.
        arena.Step(0.5f);
        EXPECT_EQ(hero.MaxHealth, c.max) << c.name;
        EXPECT_EQ(hero.Health(), c.health) << c.name;
    }
}

}  // namespace
}  // namespace game
