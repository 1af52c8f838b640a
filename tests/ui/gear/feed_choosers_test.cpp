/*
 * Drives the lists from which a player picks spare items to feed into an upgrade. Items are given
 * first, ReadLists then takes them in, an upgrade panel is opened and shown, and a chooser is
 * opened with the index of the slot to fill. After a Step the chooser's rows can be read and
 * tapped, and the picked item lands in that slot of the shown panel. Two tests do without the
 * fixture, since one needs a bare row and the other a panel that cannot upgrade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/text/system_language.h"
#include "engine/render/model_image.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/gear/chooser_world.h"

namespace game {
namespace {

using gear_test::ChooserWorld;
using gear_test::ShownRows;
using gear_test::TextOf;

constexpr int kQ1Sword = 10001;
constexpr int kQ2Sword = 10017;
constexpr int kQ3Dirk = 11137;
constexpr int kQ0Hourglass = 1003;
constexpr int kQ2Hourglass = 1203;
constexpr int kQ4Hourglass = 1403;

/// The feed choosers with the equipment upgrade panel shown on a fresh weapon, and the relic
/// upgrade panel on a fresh relic, each able to take feed.
class FeedChoosers : public ::testing::Test {
protected:
    void SetUp() override {
        target = world.GiveEquip(kQ1Sword);
        targetRelic = world.GiveRelic(kQ0Hourglass);
        // Takes in what has been given so far; a test that gives more items for a chooser to offer
        // must call it again.
        world.ReadLists();
        WndEquipUpgrade& equipPanel = *world.Panel().EquipUpgrade();
        equipPanel.OnOpen(target, EquipType::Weapon, "Weapon_1");
        ShowOnly(equipPanel.GameObject());
        // A chooser does not open for a panel that cannot upgrade. A fatal failure here makes
        // gtest skip the test body, so that cause is not mistaken for a chooser error.
        ASSERT_TRUE(equipPanel.CanUpgrade());
    }

    // The argument is one of the two panels switched off first, so it has to be activated last.
    void ShowOnly(engine::GameObject& panel) {
        world.Panel().EquipUpgrade()->GameObject().SetActive(false);
        world.Panel().RelicUpgrade()->GameObject().SetActive(false);
        panel.SetActive(true);
    }

    // Works for lists of any pointer type whose target has a UniID, so the equipment, relic and
    // combined lists share it. No item may be null.
    template <class P>
    static std::vector<std::string> Ids(const std::vector<P>& list) {
        std::vector<std::string> ids;
        ids.reserve(list.size());
        for (const P& item : list) ids.push_back(item->UniID);
        return ids;
    }

    // An empty slot reads as "", which equals no given item's id, instead of dereferencing null.
    static std::string IdIn(const WndAllUpgradeItem& slot) {
        return slot.baseInfo ? slot.baseInfo->UniID : "";
    }

    WndAllChosenList_Upgrade& All() { return *world.Panel().AllChosenList_Upgrade(); }
    // Reaches the equipment panel's slots only; the relic test reads its own panel's. A wrong
    // index throws through at().
    WndAllUpgradeItem& Slot(int i) { return *world.Panel().EquipUpgrade()->upgradeItems.at(i); }

    // Declared before the two items, so it is destroyed after they are released.
    ChooserWorld world;
    EquipPtr target;
    RelicPtr targetRelic;
};

TEST_F(FeedChoosers, TheCombinedChooserOffersNeitherTargetNorWornNorSlottedItems) {
    const EquipPtr sword = world.GiveEquip(kQ2Sword);
    const EquipPtr dirk = world.GiveEquip(kQ3Dirk);
    const RelicPtr worn = world.GiveRelic(kQ4Hourglass);
    // Marks the relic as worn by storing its id in the save; this comes before ReadLists.
    GameDataManager::PlayerRelicData.Set(R"({"3":")" + worn->UniID + R"("})");
    world.ReadLists();
    // The dirk sits in slot 1 while the chooser is opened for slot 0: an item in another slot must
    // be left out too.
    Slot(1).SetData(dirk);

    All().OnOpenEquip(0);
    world.Step();

    ASSERT_TRUE(All().IsShown());
    // The target sword, the worn relic and the slotted dirk are missing. The other panel's target
    // relic is offered, because only the shown panel's target is held back.
    EXPECT_EQ(Ids(All().chosenList), (std::vector<std::string>{targetRelic->UniID, sword->UniID}));
    const auto rows = ShownRows<WndAllChosenListItem>(All());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextOf(rows[0]->equipBtnTxt), "Select");

    // Rows follow the order of chosenList, so row 1 is the sword. It goes to slot 0, the index
    // given on opening.
    gear_test::Tap(rows[1]->equipBtn.TryGet());

    EXPECT_EQ(IdIn(Slot(0)), sword->UniID);
    EXPECT_FALSE(All().IsShown()) << "the combined chooser closes after a choice";

    // Taken out again, the piece is offered again.
    Slot(0).ClickReduceBtn(nullptr);
    All().OnOpenEquip(0);
    // The sword is back, while the dirk, still in slot 1, stays out.
    EXPECT_EQ(Ids(All().chosenList), (std::vector<std::string>{targetRelic->UniID, sword->UniID}));
}

TEST_F(FeedChoosers, TheEquipmentFeedChooserStaysOpenAndFillsItsSlot) {
    const EquipPtr sword = world.GiveEquip(kQ2Sword);
    world.ReadLists();
    WndEquipChosenList_Upgrade& chooser = *world.Panel().EquipChosenList_Upgrade();

    chooser.OnOpen(2);
    world.Step();

    // The target is held back, and the fixture's relic does not appear because this chooser lists
    // equipment only.
    EXPECT_EQ(Ids(chooser.chosenList), (std::vector<std::string>{sword->UniID}));
    const auto rows = ShownRows<WndEquipChosenListItem>(chooser);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(TextOf(rows[0]->equipBtnTxt), "Select");
    gear_test::Tap(rows[0]->equipBtn.TryGet());
    EXPECT_EQ(IdIn(Slot(2)), sword->UniID);
    // Unlike the combined chooser, this one does not close after a choice.
    EXPECT_TRUE(chooser.IsShown());
}

TEST_F(FeedChoosers, TheRelicFeedChooserFillsTheRelicPanelsSlot) {
    const RelicPtr feed = world.GiveRelic(kQ4Hourglass);
    world.ReadLists();
    WndRelicUpgrade& relicPanel = *world.Panel().RelicUpgrade();
    relicPanel.OnOpen(targetRelic, false, false);
    // SetUp left the equipment panel showing; the relic panel has to replace it before its chooser
    // is used.
    ShowOnly(relicPanel.GameObject());
    ASSERT_TRUE(relicPanel.CanUpgrade());
    WndRelicChosenList_Upgrade& chooser = *world.Panel().RelicChosenList_Upgrade();

    chooser.OnOpen(1);
    world.Step();

    // The target relic is held back here, since the relic panel is now the one being fed.
    EXPECT_EQ(Ids(chooser.chosenList), (std::vector<std::string>{feed->UniID}));
    gear_test::Tap(ShownRows<WndRelicChosenListItem>(chooser).at(0)->equipBtn.TryGet());
    EXPECT_EQ(IdIn(*relicPanel.upgradeItems.at(1)), feed->UniID);
}

TEST_F(FeedChoosers, TheRibbonTitlesFollowTheLanguage) {
    // Set before any chooser opens, so the test does not rely on titles changing while shown.
    SystemLanguage.Set("Chinese");
    All().OnOpenEquip(0);
    world.Panel().EquipChosenList_Upgrade()->OnOpen(0);
    world.Panel().RelicUpgrade()->OnOpen(targetRelic, false, false);
    // The first two choosers are opened while the equipment panel is showing, the relic one only
    // after its own panel has taken over.
    ShowOnly(world.Panel().RelicUpgrade()->GameObject());
    world.Panel().RelicChosenList_Upgrade()->OnOpen(0);
    world.Step();
    // The casts give all three pointers the common base type; the loop's braced list could not be
    // deduced from differing types.
    for (const ChooserList* chooser :
         {static_cast<const ChooserList*>(&All()),
          static_cast<const ChooserList*>(world.Panel().EquipChosenList_Upgrade()),
          static_cast<const ChooserList*>(world.Panel().RelicChosenList_Upgrade())}) {
        ASSERT_TRUE(chooser->IsShown());
        const engine::Transform* title = chooser->GameObject().Transform().Find("Panel/Title");
        ASSERT_NE(title, nullptr);
        const auto* label = title->GameObject().GetComponentInChildren<engine::Label>(true);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text(), "选择材料") << chooser->GameObject().Name();
    }
}

TEST_F(FeedChoosers, ARowPressedWithNeitherPanelShownOnlyCloses) {
    const EquipPtr sword = world.GiveEquip(kQ2Sword);
    world.ReadLists();
    All().OnOpenEquip(0);
    world.Step();
    // Hidden only after the chooser has its rows. The relic panel has been inactive since SetUp,
    // so the tap finds no panel to fill and just closes the list.
    world.Panel().EquipUpgrade()->GameObject().SetActive(false);
    gear_test::Tap(ShownRows<WndAllChosenListItem>(All()).at(0)->equipBtn.TryGet());
    EXPECT_FALSE(Slot(0).baseInfo);
    EXPECT_FALSE(All().IsShown());
}

TEST(FeedRows, ARelicAboutToBeFedLooksAsItsOwnQuality) {
    ChooserWorld world;
    const RelicPtr relic = world.GiveRelic(kQ2Hourglass);
    // A row made as the combined chooser makes them, from its template.
    const engine::GameObject* prototype = world.Panel().AllChosenList_Upgrade()->rowTemplate.TryGet();
    ASSERT_TRUE(prototype);
    engine::Ref<engine::GameObject> cell = engine::Instantiate(*prototype, &world.panelView->Transform());
    WndAllChosenListItem& row = cell->AddComponent<WndAllChosenListItem>();
    // Looks up the row's parts before SetData writes the relic into them.
    row.FindParts();

    row.SetData(relic, 0);

    // A relic of quality 2 is blue, as equipment of quality 3 is, not green.
    EXPECT_EQ(TextOf(row.nameTxt), relic->ItemName + "(" + CommonFunction::GetQualityStr(3) + ")");
    EXPECT_EQ(row.nameTxt->Color(), CommonFunction::GetQualityColor(3));
    EXPECT_EQ(row.quality_Img->Sprite(), CommonFunction::loadSprite("Quality_Blue"));
    EXPECT_EQ(TextOf(row.mainPropertyDes), relic->GetMainPropertyDes());
    EXPECT_EQ(TextOf(row.equipBtnTxt), "Select");
    // The template's icon node has no picture of its own: the row still shows the relic's model.
    ASSERT_TRUE(row.icon_Img);
    EXPECT_TRUE(row.icon_Img->Enabled());
    const auto* model = row.icon_Img->GameObject().GetComponent<engine::ModelImage>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->ModelPath(), "Models/" + relic->ItemIcon);
}

TEST(FeedChoosersRefuse, NothingOpensWhileThePanelCannotTakeMore) {
    ChooserWorld world;
    // A piece at the end of its experience table takes no more feed.
    const EquipPtr full = world.GiveEquip(kQ1Sword, 200);
    // A spare sword is owned, so an empty list cannot be why the choosers stay shut.
    world.GiveEquip(kQ2Sword);
    world.ReadLists();
    WndEquipUpgrade& panel = *world.Panel().EquipUpgrade();
    panel.OnOpen(full, EquipType::Weapon, "Weapon_1");
    // Makes the full piece the panel's target whatever OnOpen did with it.
    panel.equipInfo = full;
    // The panel is active, so the refusal comes from the full piece and not from a hidden panel.
    panel.GameObject().SetActive(true);

    world.Panel().AllChosenList_Upgrade()->OnOpenEquip(0);
    world.Panel().EquipChosenList_Upgrade()->OnOpen(0);

    EXPECT_FALSE(world.Panel().AllChosenList_Upgrade()->IsShown());
    EXPECT_FALSE(world.Panel().EquipChosenList_Upgrade()->IsShown());
}

}  // namespace
}  // namespace game
