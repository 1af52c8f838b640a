/*
 * Checks the passive popups and the fight's passive cell against the shipped tables and layouts.
 * The set-up loads the content, builds both popup views from their layouts and hands them to the
 * popup instances, so a test can fill a popup and read the same view. Cells are built by hand,
 * part by part, then filled through SetData or RefreshData. A press on a cell leads to one of the
 * two popups, and the tests read the outcome from labels, sprite paths and active flags.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/passive/passive_links.h"
#include "config/passive/ref_combine_passive_list.h"
#include "config/passive/ref_passive_list.h"
#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "engine/render/model_image.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_setup.h"
#include "profile/save/keys_gear.h"
#include "support/game_world.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/passives/wnd_ability_detail.h"
#include "ui/framework/passives/wnd_ability_sub_item.h"
#include "ui/framework/passives/wnd_passive_detail.h"
#include "ui/framework/ui_framework_components.h"
#include "ui/framework/view_builder.h"
#include "ui/framework/view_fixture.h"

namespace game {
namespace {

using view_fixture::Tap;

/// The shipped passive tables and popups, in English.
class Passives : public ::testing::Test {
protected:
    // The order matters: component kinds are registered before the layouts that use them are
    // built, and the tables and language are set before anything is filled. A failed ASSERT here
    // leaves SetUp and skips the test body, so OnInit is not reached with a null view.
    void SetUp() override {
        game.UseShippedContent();
        engine::RegisterUiComponents();
        engine::RegisterRenderComponents();
        RegisterUiFrameworkComponents();
        RefLanguageList::Instance().Init();
        RefPassiveList::Instance().Init();
        RefCombinePassiveList::Instance().Init();
        SystemLanguage.Set("English");
        passiveView = BuildView<WndPassiveDetailMono>("UI/Layouts/WndPassiveDetail", nullptr);
        abilityView = BuildView<WndAbilityDetailMono>("UI/Layouts/WndAbilityDetail", nullptr);
        ASSERT_NE(passiveView, nullptr);
        ASSERT_NE(abilityView, nullptr);
        WndPassiveDetail::Instance().OnInit(passiveView);
        WndAbilityDetail::Instance().OnInit(abilityView);
    }

    // Returns the table's own row, not a copy. A test that needs another quality must copy the row
    // first, or the change would reach every later reader of the table.
    static const PassiveData& Row(const char* id) {
        const PassiveData* row = RefPassiveList::Instance().Get(id);
        EXPECT_NE(row, nullptr) << id;
        return *row;
    }

    /// A fight cell with every part, the icon inside its frame.
    static WndAbilitySubItem_Fight& MakeCell() {
        // The children carry the names of the cell's fields that the tests read after AttachTo.
        // Renaming one here without the field would leave the two out of step.
        engine::Ref<engine::GameObject> cell = engine::GameObject::Create("cell");
        engine::Transform& root = cell->Transform();
        for (const char* image : {"Quality_Icon", "QualityBG_Icon", "IconBg"})
            engine::GameObject::Create(image, &root)->AddComponent<engine::UiImage>();
        // Icon sits one level deeper than the other parts, so that its parent is the frame.
        // FrameShown depends on this nesting.
        engine::Ref<engine::GameObject> frame = engine::GameObject::Create("IconFrame", &root);
        engine::GameObject::Create("Icon", &frame->Transform())->AddComponent<engine::UiImage>();
        for (const char* label : {"SkillName", "LevelTxt"})
            engine::GameObject::Create(label, &root)->AddComponent<engine::Label>();
        engine::GameObject::Create("Empty", &root);
        engine::GameObject::Create("IconMask", &root);
        return WndAbilitySubItem_Fight::AttachTo(*cell);
    }

    static std::string Path(const engine::Ref<engine::UiImage>& image) { return image->SpritePath(); }
    static std::string Text(const engine::Ref<engine::Label>& label) { return label->Text(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->ActiveSelf(); }
    // Reads the active flag of the icon's parent. The icon's own flag says nothing about whether
    // the frame around it was switched off.
    static bool FrameShown(const engine::Ref<engine::UiImage>& icon) {
        return icon->Transform().Parent()->GameObject().ActiveSelf();
    }

    /// The ingredient row as it reads: "+" for a plus sign, else the cell's name.
    std::vector<std::string> Row() const {
        // This overload without an argument reads the popup, unlike the table lookup above. It
        // does not look at active flags, so a leftover cell that was merely hidden under the grid
        // would still appear in the result.
        std::vector<std::string> row;
        engine::Transform& grid = abilityView->GridTrans->Transform();
        for (engine::Transform* child : grid.Children()) {
            auto* item = child->GameObject().GetComponent<WndAbilityDetailItem>();
            row.push_back(item ? item->SkillName->Text() : "+");
        }
        return row;
    }

    test::GameWorld game;
    WndPassiveDetailMono* passiveView = nullptr;
    WndAbilityDetailMono* abilityView = nullptr;
};

TEST_F(Passives, ACellShowsItsPassiveOrTheLockedPlaceholder) {
    // Copies, so that the qualities 4 and 0 stay out of the shared table.
    PassiveData rare = Row("100015");
    rare.Quality = 4;
    PassiveData plain = Row("100004");
    plain.Quality = 0;
    // The background number is held between 1 and 3: quality 4 gives 3 and quality 0 gives 1. A
    // locked cell takes 1 even though the same row gives 3 when learned. An empty frame means that
    // the frame's path is not compared.
    const struct {
        const char* name;
        const PassiveData& passive;
        bool locked;
        const char* frame;
        const char* background;
    } cases[] = {
        {"learned, quality 3", Row("100015"), false, "Sprite/Quality_3", "Sprite/nine_skill_item_bg_3"},
        {"locked", Row("100015"), true, "Sprite/Quality_1", "Sprite/nine_skill_item_bg_1"},
        {"quality above 3 keeps the background of 3", rare, false, "", "Sprite/nine_skill_item_bg_3"},
        {"quality 0 takes the background of 1", plain, false, "", "Sprite/nine_skill_item_bg_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new cell for each case, so no sprite or flag can be left from the case before.
        WndAbilitySubItem_Fight& cell = MakeCell();
        cell.SetData(c.passive, "", c.locked);
        EXPECT_EQ(cell._isLock, c.locked);
        // A frame sprite that does not exist leaves the frame off.
        if (*c.frame) {
            EXPECT_EQ(Path(cell.Quality_Icon), c.frame);
        }
        EXPECT_EQ(Path(cell.QualityBG_Icon), c.background);
        // The placeholder and the icon's frame are opposites: locking shows Empty and hides the
        // frame, and a learned passive does the reverse.
        EXPECT_EQ(Shown(cell.Empty), c.locked);
        EXPECT_EQ(FrameShown(cell.Icon), !c.locked);
        if (c.locked) {
            EXPECT_EQ(Text(cell.SkillName), "? ? ?");
        } else {
            EXPECT_EQ(Text(cell.SkillName), RefPassiveList::Instance().GetName(c.passive));
            EXPECT_EQ(Path(cell.Icon), "Sprite/" + c.passive.Icon_Id);
            EXPECT_TRUE(cell.Icon->Enabled());
        }
    }
}

TEST_F(Passives, TheFightCellShowsTheLevelInTheQualityColourOrTheCover) {
    const PassiveData& blue = Row("100004");
    // Names take the shared colour two steps above the passive's quality, so a passive of quality
    // 1 would use colour 3.
    const engine::Color colour = CommonFunction::GetQualityColor(blue.Quality + 2);
    // The last two rows differ only in hasLearn, which shows that the cover follows that flag and
    // not the level. The level label is hidden at level 0 in both.
    const struct {
        const char* name;
        int level;
        bool hasLearn;
        bool levelShown;
        bool covered;
    } cases[] = {
        {"learned three times", 3, true, true, false},
        {"a combination not taken yet", 0, false, false, true},
        {"a combination taken", 0, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WndAbilitySubItem_Fight& cell = MakeCell();
        cell.RefreshData(blue, c.level, c.hasLearn);
        EXPECT_EQ(cell.LevelTxt->GameObject().ActiveSelf(), c.levelShown);
        if (c.levelShown) {
            EXPECT_EQ(Text(cell.LevelTxt), "Lv.3");
            EXPECT_EQ(cell.LevelTxt->Color(), colour);
        }
        EXPECT_EQ(Shown(cell.IconMask), c.covered);
        EXPECT_EQ(cell.SkillName->Color(), colour);
        EXPECT_EQ(Path(cell.IconBg), "Sprite/Quality_" + std::to_string(blue.Quality));
    }
}

// The cell is filled twice before it is pressed. If a fill added its press handler without
// dropping the earlier one, the press would open both popups. The ingredient string picks the
// popup: empty leads to the passive's detail, a list of ids to the combination's.
TEST_F(Passives, APressOpensThePopupOfTheLastFillOnly) {
    WndAbilitySubItem_Fight& cell = MakeCell();
    cell.SetData(Row("100015"), "100014|100026", false);
    cell.SetData(Row("100004"), "", true);
    Tap(&cell.GameObject());
    EXPECT_TRUE(WndPassiveDetail::Instance().isOpen);
    EXPECT_FALSE(WndAbilityDetail::Instance().isOpen);
    EXPECT_EQ(Text(passiveView->CombineSkillName), "? ? ?");
    EXPECT_EQ(Text(passiveView->CombineSkillDesc), "");
    EXPECT_TRUE(Shown(passiveView->Empty));
    EXPECT_FALSE(FrameShown(passiveView->Icon));

    cell.SetData(Row("100015"), "100014|100026", false);
    Tap(&cell.GameObject());
    EXPECT_TRUE(WndAbilityDetail::Instance().isOpen);
    EXPECT_EQ(Text(abilityView->CombineSkillName), RefPassiveList::Instance().GetName(Row("100015")));
    // Two ingredients with one plus sign between them make three entries.
    EXPECT_EQ(Row().size(), 3u);
}

/// The fight's hero, as the passive texts read it.
class Hero final : public engine::Tracked, public LocalFighterStats {
public:
    int Attack() const override { return 100; }
    int Defense() const override { return 10; }
    int playerMaxHealth() const override { return 500; }
    int PlayerHpFixed() const override { return 0; }
};

TEST_F(Passives, TheDescriptionHasValuesOnlyWhileAFightsHeroExists) {
    const PassiveData& whetstone = Row("100004");
    WndPassiveDetail::Instance().RefreshData(whetstone, false);
    const std::string lobby = Text(passiveView->CombineSkillDesc);
    // Without a hero the two values go into the text as empty strings, so the expected text is
    // built the same way.
    EXPECT_EQ(lobby, RefPassiveList::Instance().GetDesc(whetstone, std::vector<std::string>{"", ""}));

    Hero hero;
    // The passive and the locked flag stay the same for both fills, so only the connected hero can
    // account for a different text.
    PassiveLinks::Current().localFighter.Connect(hero);
    WndPassiveDetail::Instance().RefreshData(whetstone, false);
    EXPECT_NE(Text(passiveView->CombineSkillDesc), lobby);
    // Looks for a single digit, which leaves the rest of the wording free to change in the table.
    EXPECT_NE(Text(passiveView->CombineSkillDesc).find('5'), std::string::npos);
    EXPECT_EQ(passiveView->CombineSkillName->Color(), CommonFunction::GetQualityColor(whetstone.Quality + 2));
}

TEST_F(Passives, TheCombinationRowMarksWhatWasLearnedAndNeverKeepsAnEarlierRow) {
    // Only 100014 counts as learned from here on, so any other ingredient has to read as a
    // placeholder.
    HasLearnSkill.Set(R"({"array":[{"IsCombineSkill":false,"SkillId":"100014"}]})");
    WndAbilityDetail& popup = WndAbilityDetail::Instance();
    const std::string first = RefPassiveList::Instance().GetName(Row("100014"));

    popup.OnOpen();
    popup.RefreshData(Row("100015"), "100014|100026|100017", false);
    EXPECT_EQ(Row(), (std::vector<std::string>{first, "+", "? ? ?", "+", "? ? ?"}));

    // Locked: every ingredient is a placeholder, whatever was learned.
    popup.RefreshData(Row("100015"), "100014|100026", true);
    // The popup was refilled without closing. Three entries instead of the earlier five show that
    // a refill clears the old row first.
    EXPECT_EQ(Row(), (std::vector<std::string>{"? ? ?", "+", "? ? ?"}));
    EXPECT_EQ(Text(abilityView->CombineSkillName), "? ? ?");
    // The popup's own tile, not the ingredient template's parts of the same names.
    EXPECT_EQ(abilityView->Icon->Transform().Parent()->GameObject().Name(), "IconFrame");
    EXPECT_FALSE(FrameShown(abilityView->Icon));
    EXPECT_TRUE(Shown(abilityView->Empty));

    // Closed some other way than its button, then filled again: no cells of the earlier one.
    popup.OnClose();
    popup.OnOpen();
    popup.RefreshData(Row("100015"), "100014", false);
    // A single ingredient has no plus sign before or after it.
    EXPECT_EQ(Row(), (std::vector<std::string>{first}));

    // An id that the passive table lacks is a passive not learned yet.
    popup.RefreshData(Row("100015"), "999999|100014", false);
    EXPECT_EQ(Row(), (std::vector<std::string>{"? ? ?", "+", first}));

    // The close button empties the row into the pools, which the next filling reuses.
    Tap(abilityView->CloseBtn.TryGet());
    EXPECT_FALSE(popup.isOpen);
    EXPECT_TRUE(Row().empty());
    // Three cells and two plus signs were ever made, for the first, longest row.
    EXPECT_EQ(popup._queue.size(), 3u);
    EXPECT_EQ(popup._plusQueue.size(), 2u);
    popup.OnOpen();
    popup.RefreshData(Row("100015"), "100014|100026", false);
    // The new row takes two cells and one plus sign from the pools, which leaves 3 - 2 = 1 cell
    // and 2 - 1 = 1 plus sign. Other numbers would mean that parts were created anew or not taken
    // out.
    EXPECT_EQ(popup._queue.size(), 1u);
    EXPECT_EQ(popup._plusQueue.size(), 1u);
}

}  // namespace
}  // namespace game
