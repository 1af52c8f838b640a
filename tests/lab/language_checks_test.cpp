/*
 * Feeds small JSON scenes and templates to the language checks and reads the fault lines they
 * return. The first test runs a table of files through CanvasesWithoutLanguageFont. The second
 * takes the texts that TranslatedLabels finds in a layout, adds two by hand and passes them to
 * TextsWithoutRows with a small table of rows. The last looks for one known id in what CodeTextIds
 * collects. The tests share no state, and parts of the faults' wording are pinned, so rewording a
 * fault can break them.
 */
#include "lab/language_checks.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace lab {
namespace {

using nlohmann::json;

// The cases with roots are scenes: the canvas needs a collector, a manager that holds it in
// textCollecter, and a MgrUIText among the roots. The cases without roots are templates, where a
// canvas is at fault only if it holds labels and has no collector. Each faulty case breaks just
// one of these rules, so one fault is due.
TEST(LanguageChecks, ACanvasThatNoFontSwitcherReachesIsAFault) {
    // The three braces make an array of one component object; with two, components would be the
    // object itself.
    const json switcher = {{"name", "MgrUIText"}, {"components", {{{"type", "MgrUIText"}}}}};
    const json collected = {{"name", "Canvas2D"},
                            {"components", {{{"type", "Canvas"}}, {{"type", "UITextCollecter"}}}}};
    const json handsOn = {{"name", "GameModeManager"},
                          {"components", {{{"type", "GameModeManager"}, {"textCollecter", "@Canvas2D"}}}}};
    const json handsNothing = {{"name", "GameModeManager"}, {"components", {{{"type", "GameModeManager"}}}}};
    const json bare = {{"name", "Canvas2D"}, {"components", {{{"type", "Canvas"}}}}};
    // Passes with neither a collector nor a switcher in its scene, because its own component names
    // a layout.
    const json buildsItself = {
        {"name", "LoadingCanvas"},
        {"components", {{{"type", "Canvas"}}, {{"type", "LoadingCanvas"}, {"layout", "L"}}}}};
    const json label = {{"name", "Title"}, {"components", {{{"type", "Label"}, {"Text", "BOSS"}}}}};
    const struct {
        const char* name;
        json file;
        const char* fault;  // empty: none
    } cases[] = {
        {"a scene whose canvas is handed on", {{"roots", {switcher, collected, handsOn}}}, ""},
        {"the collector that nobody hands on", {{"roots", {switcher, collected, handsNothing}}}, "hands its"},
        {"a canvas without a collector", {{"roots", {switcher, bare, handsOn}}}, "has no UITextCollecter"},
        {"a scene without a switcher", {{"roots", {collected, handsOn}}}, "no MgrUIText"},
        {"a canvas that builds its own layout", {{"roots", {buildsItself}}}, ""},
        {"a canvas template with labels",
         {{"name", "Canvas_Bar"}, {"components", {{{"type", "Canvas"}}}}, {"children", {label}}},
         "canvas Canvas_Bar: holds labels"},
        {"a canvas template with its collector",
         {{"name", "Canvas_Bar"},
          {"components", {{{"type", "Canvas"}}, {{"type", "UITextCollecter"}}}},
          {"children", {label}}},
         ""},
        {"a canvas template without labels",
         {{"name", "Canvas_Dim"}, {"components", {{{"type", "Canvas"}}}}},
         ""},
        {"a template that is no canvas", {{"name", "Hit"}, {"children", {label}}}, ""},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> faults = CanvasesWithoutLanguageFont(c.file, "data/F.json");
        if (std::string_view(c.fault).empty()) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << ::testing::PrintToString(faults);
            continue;
        }
        // Stops the test on a wrong count, since faults[0] below would not exist in an empty list.
        ASSERT_EQ(faults.size(), 1u) << c.name << ": " << ::testing::PrintToString(faults);
        EXPECT_TRUE(faults[0].starts_with("data/F.json: canvas ")) << faults[0];
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.name << ": " << faults[0];
    }
}

TEST(LanguageChecks, ATextAskedForWithoutARowInALanguageIsAFault) {
    const json layout = {
        {"name", "WndTasks"},
        {"children",
         {{{"name", "txtReward"}, {"components", {{{"type", "TextTranslation"}, {"TransNumber", 2119}}}}},
          {{"name", "txtUnset"}, {"components", {{{"type", "TextTranslation"}}}}},
          {{"name", "txtPlain"}, {"components", {{{"type", "Label"}}}}}}}};
    std::vector<AskedText> asked = TranslatedLabels(layout, "data/UI/Layouts/WndTasks.json");
    // Two of the three children: txtPlain has no TextTranslation, so it asks for no text.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].where, "data/UI/Layouts/WndTasks.json: node txtReward");
    EXPECT_EQ(asked[0].id, 2119);
    EXPECT_EQ(asked[1].id, 1000) << "the component's own default";
    asked.push_back({"src/ui/tasks.h", 2120});
    asked.push_back({"src/ui/tasks.h", 2121});

    // The first flag stands for the Chinese text and the second for the English one. Id 1000 is
    // left out, so the faults come in the order asked: 1000, 2120, 2121, while 2119 has both texts
    // and gives none.
    const std::map<int, TextRow> rows = {{2119, {true, true}}, {2120, {false, true}}, {2121, {true, false}}};
    const std::vector<std::string> faults = TextsWithoutRows(asked, rows);
    ASSERT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0],
              "data/UI/Layouts/WndTasks.json: node txtUnset: text 1000 has no row in the language table, "
              "so no language shows it");
    EXPECT_NE(faults[1].find("text 2120 has no Chinese text"), std::string::npos) << faults[1];
    EXPECT_NE(faults[2].find("text 2121 has no English text"), std::string::npos) << faults[2];
}

TEST(LanguageChecks, TheCodesTextIdsAreCollected) {
    const std::vector<AskedText> code = CodeTextIds();
    // The boss bar's title, named by its window's constant.
    const bool found = std::any_of(code.begin(), code.end(), [](const AskedText& text) {
        return text.id == 2410 && text.where == "src/ui/fight/hp/hp_bar_ctrl.h";
    });
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace lab
