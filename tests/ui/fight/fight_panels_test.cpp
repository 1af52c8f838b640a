// The battle flow's connection to the fight interface: which panel an ask reaches, and when
// none is reached.
#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "fight/mode/fight_panels.h"
#include "fight/support/arena.h"
#include "ui/fight/choice/skill_panel2.h"
#include "ui/fight/fight_ui_root.h"
#include "ui/fight/guide/wnd_guide.h"
#include "ui/fight/hud/wnd_game_console.h"
#include "ui/fight/result/result_panel.h"
#include "ui/fight/ui_fight_base.h"

namespace {

using game::FightInterface;
using game::FightPanels;

TEST(FightPanels, WithoutAFightInterfaceNoPanelIsReached) {
    test::Arena arena;
    EXPECT_EQ(FightPanels::Ui(), nullptr);
}

TEST(FightPanels, AnAskReachesThePanelThatTheInterfaceHoldsThen) {
    test::Arena arena;
    game::UIFightBase& ui = test::BuildFightUi(arena);
    FightInterface* panels = FightPanels::Ui();
    ASSERT_EQ(panels, &ui);
    EXPECT_EQ(panels->Guide(), ui.WndGuide.TryGet());
    EXPECT_EQ(panels->Console(), &game::WndGameConsole::Instance()) << "the display is there without a view";

    // The level-up choice is built at its first ask, and only an ask builds it.
    EXPECT_EQ(panels->BuiltLevelUpChoice(), nullptr);
    EXPECT_EQ(ui.SkillPanel2.IfBuilt(), nullptr);
    game::FightLevelUpChoice* choice = panels->LevelUpChoice();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice, ui.SkillPanel2.IfBuilt());
    EXPECT_EQ(panels->BuiltLevelUpChoice(), choice);

    // A panel put in place after the start is the one reached.
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("OtherResult");
    game::ResultPanel& result = other->AddComponent<game::ResultPanel>();
    ui.ResultPanel = &result;
    EXPECT_EQ(panels->ChapterResult(), &result);
    ui.ResultPanel = nullptr;
    EXPECT_EQ(panels->ChapterResult(), nullptr);
}

}  // namespace
