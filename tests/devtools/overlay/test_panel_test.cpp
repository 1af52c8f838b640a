/*
 * Taps the test panel's buttons in an arena with one hero and checks the skills that the hero
 * carries afterwards. The hero is spawned before the panel is built, and the buttons are looked up
 * by object name in the panel's own list of equip entries.
 */
#include "devtools/overlay/test_panel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/skills/active_skills.h"
#include "fight/skill/component/skill_component_base.h"
#include "fight/skill/entity/skill_entity.h"
#include "fight/support/arena.h"
#include "ui/fight/choice/skill_panel2.h"
#include "ui/fight/fight_ui_root.h"
#include "ui/framework/view_builder.h"
#include "ui/framework/view_fixture.h"

namespace game::dev {
namespace {

class SkillTest : public ::testing::Test {
protected:
    SkillTest() {
        hero = &arena.SpawnHero({0, 0, 0});
        panel = BuildView<TestPanel>(TestPanel::kLayout, nullptr);
        arena.Step(0.1f);
    }
    bool Has(const std::string& id) {
        const auto& skills = hero->SkillComponent()->Skills();
        // Entries of the skill list are tested for null before their id is read.
        return std::any_of(skills.begin(), skills.end(),
                           [&id](const auto& s) { return s && s->SkillId() == id; });
    }
    engine::GameObject* Button(std::string_view name) {
        for (const TestPanel::EquipBtnParam& entry : panel->EquipBtns)
            if (entry.Btn && entry.Btn->Name() == name) return entry.Btn.TryGet();
        return nullptr;
    }

    test::Arena arena{1, content::RegisterActiveSkills};
    PlayerCtrl* hero = nullptr;
    TestPanel* panel = nullptr;
};

// Both sets are equipped in turn, because the second button has to take away what the first one
// gave. The panel's id list and its text must name the new set alone, in the same order.
TEST_F(SkillTest, TheSecondButtonLeavesOnlyItsOwnSkills) {
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->EquipBtns.size(), 2u);
    view_fixture::Tap(Button("btnSetBlades"));
    EXPECT_TRUE(Has("20000028"));
    EXPECT_TRUE(Has("20000057"));
    view_fixture::Tap(Button("btnSetField"));
    EXPECT_FALSE(Has("20000028"));
    EXPECT_FALSE(Has("20000057"));
    EXPECT_TRUE(Has("20000035"));
    EXPECT_TRUE(Has("20000036"));
    EXPECT_EQ(panel->EquippedIds(), (std::vector<std::string>{"20000035", "20000036"}));
    EXPECT_EQ(panel->SkillText->Text(), "20000035 20000036");
    arena.Step(1.0f);  // the hero fights on with them
    EXPECT_NE(arena.Hero(), nullptr);
}

TEST_F(SkillTest, TheTestButtonOpensTheLevelUpChoiceInItsTestForm) {
    // The fight interface has to exist before the tap, as the choice panel that the button opens
    // is part of it.
    UIFightBase& ui = test::BuildFightUi(arena);
    arena.Step(0.1f);
    view_fixture::Tap(panel->TestBtn.TryGet());
    ASSERT_TRUE(ui.SkillPanel2.TryGet());
    EXPECT_TRUE(ui.SkillPanel2->GameObject().ActiveSelf());
    EXPECT_TRUE(ui.SkillPanel2->isTest);
}

}  // namespace
}  // namespace game::dev
