/*
 * Pins the CommonFunction helpers that choose frames, colours, badges, costs and texts, set up
 * widgets, grow a list of cells and compute headings. Plain lookups are called directly; tests
 * that touch texts or scene objects construct a test::GameWorld first. The text tests keep one
 * order: write Language.json, load it through RefLanguageList, choose the language, and only then
 * read a text.
 */
#include <gtest/gtest.h>

#include "config/text/system_language.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/label.h"
#include "support/game_world.h"
#include "ui/framework/common/common_geometry.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"

namespace game {
namespace {

using namespace CommonFunction;

// A relic wears the frame of the next quality up: at quality 4 an item gets Quality_Purple and a
// relic Quality_Orange. Both scales meet gray at an end: item quality 0 shares the frame of 1, and
// relic quality 5 runs past orange back to gray.
TEST(QualityLook, FramesAndColoursFollowTheRarityScale) {
    const struct {
        int quality;
        const char* frame;
        const char* relicFrame;
    } cases[] = {
        {0, "Quality_Gray", "Quality_Gray"},     {1, "Quality_Gray", "Quality_Green"},
        {2, "Quality_Green", "Quality_Blue"},    {3, "Quality_Blue", "Quality_Purple"},
        {4, "Quality_Purple", "Quality_Orange"}, {5, "Quality_Orange", "Quality_Gray"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetQualityImgName(c.quality, false), c.frame) << c.quality;
        EXPECT_EQ(GetRelicQualityImgName(c.quality), c.relicFrame) << c.quality;
    }
    // Relics read the palette one quality lower.
    for (int q = 0; q <= 6; ++q) EXPECT_EQ(GetRelicQualityColor(q), GetQualityColor(q + 1)) << q;
    // The expected channels are whole steps of 255, here 137, 191 and 53. Quality 9 lies beyond
    // the frame scale and still has to give a colour.
    EXPECT_EQ(GetQualityColor(2), engine::Color(0.5372549f, 0.7490196f, 0.20784314f));
    EXPECT_EQ(GetQualityColor(9), engine::Color(0.7137255f, 0.76862746f, 0.8784314f));
    EXPECT_EQ(GetRoleQualityColor(5), engine::Color(1, 0.92156863f, 0.015686275f));
    EXPECT_EQ(GetRoleQualityColor(0), engine::Color::White());
}

TEST(QualityLook, BadgesNameTheWearableKindsOnly) {
    EXPECT_EQ(GetEquipTypeIcon(EquipType::SubWeapon), "Type_SubWeapon");
    EXPECT_EQ(GetEquipTypeIcon(EquipType::Bracelet), "Type_Bracelet");
    EXPECT_EQ(GetEquipTypeIcon(EquipType::Material), "");
    EXPECT_EQ(GetEquipTypeIcon(EquipType::HeroFragment), "");
    // Relic kinds borrow equipment badges, so a plume shows the bracelet and a cup the ring. A
    // kind without a badge gives an empty name.
    EXPECT_EQ(GetEquipTypeIcon(RelicType::Plume), "Type_Bracelet");
    EXPECT_EQ(GetEquipTypeIcon(RelicType::Cup), "Type_Ring");
    EXPECT_EQ(GetEquipTypeIcon(RelicType::Crown), "");
    EXPECT_EQ(GetMainRelicTypeIcon(RelicType::Time), "Icon_Necklace1");
    EXPECT_EQ(GetMainRelicTypeIcon(RelicType::Crown), "");
    EXPECT_EQ(GetRelicQualityCost(3), 270);
    EXPECT_EQ(GetRelicQualityCost(0), 10);
}

// Quality 4 reads row 2053 and quality 1 row 2050. Quality 7 falls back to the common row instead
// of reading a missing id.
TEST(QualityLook, QualityNamesComeFromTheTextTable) {
    test::GameWorld game;
    game.Write("RefData/Language.json", R"([{"ItemId": 2050, "Name": "普通", "English": "Common"},
                                            {"ItemId": 2053, "Name": "史诗", "English": "Epic"}])");
    RefLanguageList::Instance().Init();
    SystemLanguage.Set("English");
    EXPECT_EQ(GetQualityStr(4), "Epic");
    EXPECT_EQ(GetQualityStr(1), "Common");
    EXPECT_EQ(GetQualityStr(7), "Common");
}

TEST(Setters, SkipMissingWidgetsAndClearForIdZero) {
    test::GameWorld game;
    game.Write("RefData/Language.json", R"([{"ItemId": 7, "Name": "第{0}章", "English": "Chapter {0}"}])");
    RefLanguageList::Instance().Init();
    SystemLanguage.Set("English");
    // The casts give the null pointers a widget type for overload resolution. These three calls
    // have no expectation: they pass by returning.
    SetText(static_cast<engine::Label*>(nullptr), "ignored");
    SetText(static_cast<engine::Label*>(nullptr), 7, 3);
    SetObjActive(nullptr, false);

    engine::Ref<engine::GameObject> object = engine::GameObject::Create("label");
    engine::Label& label = object->AddComponent<engine::Label>();
    SetText(&label, 7, 3);
    EXPECT_EQ(label.Text(), "Chapter 3");
    // The label still holds "Chapter 3" here, so an empty text proves that id 0 writes to the
    // label and is not merely skipped.
    SetText(&label, 0);
    EXPECT_EQ(label.Text(), "");
    SetText(&label, 99);
    EXPECT_EQ(label.Text(), "") << "an id without a row reads empty";
}

// Empty text and whole numbers up to zero hide the object. "0%" and "01:30" also begin with a zero
// but are shown unchanged, so a check of the leading digits alone would be wrong.
TEST(Setters, ABuffTimeShowsUntilItReadsZero) {
    test::GameWorld game;
    engine::Ref<engine::GameObject> shown = engine::GameObject::Create("buff");
    engine::Label& label =
        engine::GameObject::Create("time", &shown->Transform())->AddComponent<engine::Label>();
    const struct {
        const char* remain;
        bool visible;
    } cases[] = {{"", false},  {"0", false},    {"-3", false}, {"12", true},
                 {"0%", true}, {"01:30", true}, {"2.5", true}};
    for (const auto& c : cases) {
        // The marker text is reset for each case; finding it afterwards shows that a hidden time
        // leaves the label untouched.
        label.SetText("before");
        SetBuffTimeTxt(shown.Get(), &label, c.remain);
        EXPECT_EQ(shown->ActiveSelf(), c.visible) << '"' << c.remain << '"';
        EXPECT_EQ(label.Text(), c.visible ? c.remain : "before") << '"' << c.remain << '"';
    }
    SetBuffTimeTxt(nullptr, nullptr, "5");
}

struct Cell final : engine::Component {};

// Indexes 0 to 2 must return the components already under the parent, in child order. Index 3 has
// no child left, so a new one is made there: four children and four list entries.
TEST(ListPool, TakesTheAuthoredCellsFirstThenClonesTheFirst) {
    test::GameWorld game;
    engine::RegisterComponent<Cell>("ListPoolTestCell");
    engine::Ref<engine::GameObject> parent = engine::GameObject::Create("grid");
    for (int i = 0; i < 3; ++i) {
        engine::Ref<engine::GameObject> cell = engine::GameObject::Create("cell", &parent->Transform());
        cell->AddComponent<Cell>();
        // The inactive third cell makes sure that a hidden authored cell is reused too, not passed
        // over for a clone.
        if (i == 2) cell->SetActive(false);
    }
    std::vector<Cell*> cells;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GetNewItem(cells, i, parent->Transform()),
                  parent->Transform().Child(i).GameObject().GetComponent<Cell>());
    Cell* fourth = GetNewItem(cells, 3, parent->Transform());
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(cells.size(), 4u);
    EXPECT_EQ(parent->Transform().ChildCount(), 4);
    EXPECT_EQ(&fourth->Transform().Parent()->GameObject(), parent.Get());
}

// The Vec3 form measures in the x-z plane from +z towards +x: (1, 0, 1) is 45 and (1, 0, 0) is 90.
// Left is negative, straight back is +180, and two equal points give 0.
TEST(Headings, MeasureFromForwardTowardsRight) {
    const engine::Vec3 o{0, 0, 0};
    const struct {
        engine::Vec3 to;
        float degrees;
    } cases[] = {
        {{1, 0, -1}, 135}, {{-1, 0, -1}, -135}, {{0, 0, -1}, 180}, {{1, 0, 0}, 90},
        {{-1, 0, 0}, -90}, {{1, 0, 1}, 45},     {{0, 0, 0}, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GetAngle_360(o, c.to), c.degrees, 1e-3f) << c.to.x << "," << c.to.z;
    // The Vec2 form counts differently. Its values match the direction from the second point back
    // to the first, measured from +x: for (1, 1) that is (-1, -1), hence -135.
    EXPECT_NEAR(GetAngle_360(engine::Vec2{0, 0}, engine::Vec2{1, 1}), -135, 1e-3f);
    EXPECT_NEAR(GetAngle_360(engine::Vec2{0, 0}, engine::Vec2{1, 0}), 180, 1e-3f);
}

}  // namespace
}  // namespace game
