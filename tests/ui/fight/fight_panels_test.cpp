// The battle flow's connection to the fight interface: which panel an ask reaches, and when
// none is reached; the mode manager's field that refers to the interface.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "engine/core/fields.h"
#include "engine/scene/game_object.h"
#include "fight/mode/fight_panels.h"
#include "fight/mode/game_mode_manager.h"
#include "fight/support/arena.h"
#include "support/log_guard.h"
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
    // BuildFightUi is the step that puts an interface into the mode manager. It is left out here,
    // so the lookup has nothing to find and must answer with null.
    test::Arena arena;
    EXPECT_EQ(FightPanels::Ui(), nullptr);
}

TEST(FightPanels, AnAskReachesThePanelThatTheInterfaceHoldsThen) {
    test::Arena arena;
    game::UIFightBase& ui = test::BuildFightUi(arena);
    FightInterface* panels = FightPanels::Ui();
    // A fatal check, because the pointer is dereferenced from here on.
    ASSERT_EQ(panels, &ui);
    EXPECT_EQ(panels->Guide(), ui.WndGuide.TryGet());
    EXPECT_EQ(panels->Console(), &game::WndGameConsole::Instance()) << "the display is there without a view";

    // The level-up choice is built at its first ask, and only an ask builds it.
    EXPECT_EQ(panels->BuiltLevelUpChoice(), nullptr);
    // IfBuilt looks without building. These null checks have to stand before the LevelUpChoice()
    // call, which creates the panel and would make them fail.
    EXPECT_EQ(ui.SkillPanel2.IfBuilt(), nullptr);
    game::FightLevelUpChoice* choice = panels->LevelUpChoice();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice, ui.SkillPanel2.IfBuilt());
    EXPECT_EQ(panels->BuiltLevelUpChoice(), choice);

    // A panel put in place after the start is the one reached.
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("OtherResult");
    game::ResultPanel& result = other->AddComponent<game::ResultPanel>();
    // `panels` was fetched before this assignment and is not fetched again. The new panel can be
    // reached through it because the interface's reference is read at the time of the ask.
    ui.ResultPanel = &result;
    EXPECT_EQ(panels->ChapterResult(), &result);
    ui.ResultPanel = nullptr;
    EXPECT_EQ(panels->ChapterResult(), nullptr);
}

// Points the references of a visit at `target`, as a scene's reader does, and notes what each
// reference takes.
struct PointingVisitor final : engine::FieldVisitor {
    explicit PointingVisitor(engine::Object* target) : target(target) {}
    void Value(std::string_view, engine::FieldSlot) override {}
    void Enum(std::string_view, engine::EnumSlot) override {}
    void List(std::string_view, engine::ListSlot&) override {}
    void Record(std::string_view, engine::RecordSlot&) override {}
    void Reference(std::string_view name, engine::RefSlot& slot) override {
        // Other references of the visited object are passed over and keep their values. If the
        // name is not met at all, `type` stays null, which tells "not visited" apart from "visited
        // and refused".
        if (name != "UIFightBase") return;
        // A type_info lives until the program ends, so its address can be kept after the visit.
        type = &slot.Type();
        taken = slot.Set(target);
    }

    engine::Object* target;
    const std::type_info* type = nullptr;
    bool taken = false;
};

TEST(FightInterfaceField, TheManagersFieldTakesTheInterfaceAndNothingElse) {
    test::Arena arena;
    // The interface is not initialised here: the field needs an object of the right type, not
    // built panels.
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("UIFightBase");
    game::UIFightBase& ui = root->AddComponent<game::UIFightBase>();
    game::GameModeManager& manager = arena.ModeManager();

    PointingVisitor toUi(&ui);
    manager.Fields(toUi);
    ASSERT_NE(toUi.type, nullptr) << "the field is visited under the scenes' name";
    EXPECT_EQ(*toUi.type, typeid(game::UIFightBase));
    EXPECT_TRUE(toUi.taken);
    EXPECT_EQ(manager.uiFightBase.TryGet(), &ui);

    // This is the very object that carries the UIFightBase component. The refusal shows that the
    // slot judges the object it is given and does not search its components.
    PointingVisitor toObject(root.TryGet());
    manager.Fields(toObject);
    EXPECT_FALSE(toObject.taken) << "an object of another type is refused";
    EXPECT_EQ(manager.uiFightBase.TryGet(), &ui);
}

TEST(FightInterfaceField, AnEmptySlotIsLoggedAndLeavesTheField) {
    test::Arena arena;
    // Slots() hands out shared state by reference. The copy is taken when `restore` is
    // constructed, before the slots are emptied below, and its destructor puts them back even when
    // a check fails, so tests that run later find them filled.
    struct Restore {
        const game::FightInterfaceField filled = game::FightInterfaceField::Slots();
        ~Restore() { game::FightInterfaceField::Slots() = filled; }
    } restore;
    game::FightInterfaceField::Slots() = game::FightInterfaceField{};
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("UIFightBase");
    game::UIFightBase& ui = root->AddComponent<game::UIFightBase>();
    PointingVisitor toUi(&ui);
    {
        test::ExpectError expected("the slot visit is empty (field UIFightBase)");
        arena.ModeManager().Fields(toUi);
    }
    // The visitor was not offered the reference at all, so the field had no chance to change.
    EXPECT_EQ(toUi.type, nullptr);
    EXPECT_FALSE(arena.ModeManager().uiFightBase);
}

}  // namespace
