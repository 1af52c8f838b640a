/*
 * Exercises the two windows that choose gear for a slot, one for weapons and one for relics, by
 * pressing the rows they show and reading the saved result. Pieces are given to the player first,
 * ReadLists then brings them into the panel, OnOpen filters and sorts them into chosenList, and
 * Step lets the rows appear before ShownRows collects them. A press on a row writes to the worn
 * gear in GameDataManager, which is the state the checks compare. The order matters: a piece given
 * or worn after ReadLists is not reflected until the lists are read again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/gear/ref_relic_group_list.h"
#include "config/text/ref_language_list.h"
#include "config/text/system_language.h"
#include "engine/ui/canvas.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "profile/common/common_time.h"
#include "ui/framework/common/common_quality.h"
#include "ui/framework/ink_rect.h"
#include "ui/gear/cells/item_look.h"
#include "ui/gear/chooser_world.h"

namespace game {
namespace {

using gear_test::ChooserWorld;
using gear_test::ShownRows;
using gear_test::TextOf;

constexpr int kQ1Sword = 10001;     // weapon, quality 1
constexpr int kQ2Sword = 10017;     // weapon, quality 2
constexpr int kQ1Dirk = 11105;      // sub-weapon, quality 1
constexpr int kQ3Dirk = 11137;      // sub-weapon, quality 3
constexpr int kQ0Hourglass = 1003;  // relic of kind 3, quality 0
constexpr int kQ2Hourglass = 1203;  // relic of kind 3, quality 2
constexpr int kQ0Bloom = 1001;      // relic of kind 1

class SlotChoosers : public ::testing::Test {
protected:
    WndEquipChosenList& Equip() { return *world.Panel().EquipChosenList(); }
    WndRelicChosenList& Relics() { return *world.Panel().RelicChosenList(); }

    // Reduces a list to its UniIDs so that both its pieces and their order can be compared; two
    // copies of the same gear share a table id but not a UniID.
    std::vector<std::string> ListedIds(const std::vector<EquipPtr>& list) {
        std::vector<std::string> ids;
        ids.reserve(list.size());
        for (const EquipPtr& e : list) ids.push_back(e->UniID);
        return ids;
    }

    ChooserWorld world;
};

TEST_F(SlotChoosers, EveryWeaponFitsEveryWeaponSlotAndIsWornByItsRow) {
    // The extra slots are open for the next hour.
    const int inAnHour = CommonFunction::NowIntTime() + 3600;
    GameDataManager::PlayerExtWeapon_OutSide_UseDate.Set(inAnHour);
    GameDataManager::PlayerExtWeapon_Inside_UseDate.Set(inAnHour);
    const struct {
        const char* slot;
        EquipType kind;
        int pick;  // the row pressed
    } cases[] = {
        {"SubWeapon_1", EquipType::SubWeapon, 0},
        {"Weapon_1", EquipType::Weapon, 1},
        {"Weapon_2", EquipType::Weapon, 0},
        {"SubWeapon_2", EquipType::SubWeapon, 1},
    };
    // Six pieces last through the four cases. A piece put on leaves the list, so 6, 5, 4 and then
    // 3 are offered, and the cases that press row 1 still have a second row.
    for (const int id : {kQ1Sword, kQ2Sword, kQ3Dirk, kQ1Dirk, kQ2Sword, kQ3Dirk}) world.GiveEquip(id);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        // Read again in each case, because the piece worn by the previous case has to drop out
        // before the chooser opens.
        world.ReadLists();
        Equip().OnOpen(c.kind, c.slot);
        world.Step();
        ASSERT_TRUE(Equip().IsShown());
        // Weapons and sub-weapons alike, best quality first, whatever the slot's kind.
        const std::vector<EquipPtr>& listed = Equip().chosenList;
        EXPECT_EQ(listed.size(), world.Panel().equipInfos.size());
        // The comparison is strict, so pieces of equal quality, such as the two copies of
        // kQ2Sword, may stand in either order.
        EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(), [](const EquipPtr& a, const EquipPtr& b) {
            return a->Quality > b->Quality;
        }));
        const auto rows = ShownRows<WndEquipChosenListItem>(Equip());
        ASSERT_GT(rows.size(), 1u);
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->EquipInfo, listed[i]) << "row " << i;
        EXPECT_EQ(Equip().itemList.size(), rows.size());
        EXPECT_EQ(TextOf(rows[0]->equipBtnTxt), "Equip");
        // The id is copied before the tap, so the check below does not depend on what the row
        // holds once the window has closed.
        const std::string chosen = rows[c.pick]->EquipInfo->UniID;

        gear_test::Tap(rows[c.pick]->equipBtn.TryGet());

        EXPECT_EQ(ChooserWorld::WornIn(c.slot), chosen);
        EXPECT_FALSE(Equip().IsShown());
    }
}

TEST_F(SlotChoosers, WearingOverAPieceSwapsItAndTakingOffListsItAgain) {
    const EquipPtr first = world.GiveEquip(kQ1Sword);
    const EquipPtr second = world.GiveEquip(kQ1Dirk);
    CommonFunction::UseEquip("Weapon_1", first->UniID);
    world.ReadLists();
    Equip().OnOpen(EquipType::Weapon, "Weapon_1");
    world.Step();
    EXPECT_EQ(ListedIds(Equip().chosenList), (std::vector<std::string>{second->UniID}))
        << "the worn piece is not offered";

    gear_test::Tap(ShownRows<WndEquipChosenListItem>(Equip()).at(0)->equipBtn.TryGet());
    // The whole saved text is compared, so a leftover entry for the first piece would fail too.
    // The raw strings supply everything around the id, giving {"Weapon_1":"<id>"}; the quote that
    // seems to be missing is the last character of the first literal.
    EXPECT_EQ(GameDataManager::PlayerEquips.Get(), R"({"Weapon_1":")" + second->UniID + R"("})");
    EXPECT_FALSE(CommonFunction::HasEquiped(first->UniID));

    world.ReadLists();
    Equip().OnOpen(EquipType::Weapon, "Weapon_1");
    // The swap has turned the offer around: the piece taken off is back and the one put on is
    // gone. No Step is needed here, as chosenList is filled by OnOpen itself and no row is read.
    EXPECT_EQ(ListedIds(Equip().chosenList), (std::vector<std::string>{first->UniID}));

    CommonFunction::TakeOffEquip("Weapon_1");
    world.ReadLists();
    Equip().OnOpen(EquipType::Weapon, "Weapon_1");
    EXPECT_EQ(Equip().chosenList.size(), 2u);
}

TEST_F(SlotChoosers, AnExpiredExtraSlotRefusesWithAToast) {
    // One second in the past is enough to expire the slot. This date is the one that governs
    // Weapon_2, the slot opened below.
    GameDataManager::PlayerExtWeapon_OutSide_UseDate.Set(CommonFunction::NowIntTime() - 1);
    const EquipPtr sword = world.GiveEquip(kQ1Sword);
    world.ReadLists();
    Equip().OnOpen(EquipType::Weapon, "Weapon_2");
    world.Step();
    const std::string wornBefore = GameDataManager::PlayerEquips.Get();

    gear_test::Tap(ShownRows<WndEquipChosenListItem>(Equip()).at(0)->equipBtn.TryGet());

    // A refusal leaves the saved gear untouched, yet still closes the window, with the toast
    // giving the reason.
    EXPECT_EQ(GameDataManager::PlayerEquips.Get(), wornBefore);
    EXPECT_EQ(world.Toast(), "The extra slot has expired");
    EXPECT_FALSE(Equip().IsShown());
}

TEST_F(SlotChoosers, ARowWithoutASlotKeyChangesNothing) {
    world.GiveEquip(kQ1Sword);
    world.ReadLists();
    Equip().OnOpen(EquipType::Weapon, "");
    world.Step();
    const std::string wornBefore = GameDataManager::PlayerEquips.Get();
    gear_test::Tap(ShownRows<WndEquipChosenListItem>(Equip()).at(0)->equipBtn.TryGet());
    EXPECT_EQ(GameDataManager::PlayerEquips.Get(), wornBefore);
    // Unlike the expired slot, which closes the chooser, this press leaves it open.
    EXPECT_TRUE(Equip().IsShown());
}

TEST_F(SlotChoosers, AnEmptyListSaysSo) {
    world.ReadLists();
    Equip().OnOpen(EquipType::Weapon, "Weapon_1");
    world.Step();
    EXPECT_TRUE(gear_test::Shown(Equip().noneText));
    EXPECT_EQ(Equip().noneText->GetComponentInChildren<engine::Label>(true)->Text(), "Nothing to choose");
    EXPECT_TRUE(ShownRows<WndEquipChosenListItem>(Equip()).empty());
    EXPECT_EQ(TextOf(Equip().TitleText), "Equip");
    ASSERT_TRUE(Equip().improveTips);
    EXPECT_FALSE(Equip().improveTips->GameObject().ActiveInHierarchy()) << "a refine's line, in equip mode";

    // The same window is opened again with one piece to offer, so the notice must be taken down by
    // the second OnOpen and not merely left unset.
    world.GiveEquip(kQ1Sword);
    world.ReadLists();
    Equip().OnOpen(EquipType::Weapon, "Weapon_1");
    world.Step();
    EXPECT_FALSE(gear_test::Shown(Equip().noneText));
}

TEST_F(SlotChoosers, ImproveModeListsOtherCopiesByLevelAndItsRowsDoNothing) {
    const EquipPtr held = world.GiveEquip(kQ1Sword, 9);
    const EquipPtr low = world.GiveEquip(kQ1Sword, 2);
    const EquipPtr high = world.GiveEquip(kQ1Sword, 7);
    world.GiveEquip(kQ2Sword, 5);
    world.GiveEquip(kQ1Dirk, 8);
    world.ReadLists();
    // Improve mode leaves out the piece held by the upgrade panel. Without this field the level 9
    // sword would head the list as a spare copy of itself.
    world.Panel().EquipUpgrade()->equipInfo = held;  // the piece the upgrade panel showed

    // Passing a table id instead of an EquipType selects the other overload of OnOpen, which puts
    // the window in improve mode, seen below as typeid_ 1.
    Equip().OnOpen(kQ1Sword, "Weapon_1");
    world.Step();

    EXPECT_EQ(Equip().typeid_, 1);
    // Copies of kQ1Sword remain, highest level first: 7, then 2. The level 5 sword and the level 8
    // dirk have other table ids, and either would show up here if the filter let it through.
    EXPECT_EQ(ListedIds(Equip().chosenList), (std::vector<std::string>{high->UniID, low->UniID}));
    const auto rows = ShownRows<WndEquipChosenListItem>(Equip());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(TextOf(rows[0]->equipBtnTxt), RefLanguageList::Instance().GetNewLanguage(2259));
    const std::string wornBefore = GameDataManager::PlayerEquips.Get();
    gear_test::Tap(rows[0]->equipBtn.TryGet());
    // Pressing a row in this mode neither wears the piece nor closes the window.
    EXPECT_EQ(GameDataManager::PlayerEquips.Get(), wornBefore);
    EXPECT_TRUE(Equip().IsShown());
}

TEST_F(SlotChoosers, ImproveModeSaysWhatARefineTakesEvenWithNothingToChoose) {
    world.ReadLists();
    Equip().OnOpen(kQ1Sword, "Weapon_1");
    world.Step();
    // The empty notice and the refine line are shown together; neither replaces the other.
    EXPECT_TRUE(gear_test::Shown(Equip().noneText));
    ASSERT_TRUE(Equip().improveTips);
    EXPECT_TRUE(Equip().improveTips->GameObject().ActiveInHierarchy());
    EXPECT_EQ(TextOf(Equip().improveTips), "Refining takes a spare copy of this same gear");

    // Back in equip mode on the same window, the line must go away again, so each OnOpen has to
    // set it for its own mode.
    Equip().OnOpen(EquipType::Weapon, "Weapon_1");
    EXPECT_FALSE(Equip().improveTips->GameObject().ActiveInHierarchy());
}

// A row's texts beside its button, for every weapon of the table in every language and at the
// window sizes of a phone and of the full screen: the letters of the name, the description and
// the property line keep a finger's width from the button, and the description does not run
// into the property line under it.
TEST_F(SlotChoosers, EveryRowsTextsKeepClearOfItsButton) {
    constexpr float kClearanceToButton = 24;
    // The mode SetData takes beside the piece; improve mode is 1, as typeid_ shows above.
    constexpr int kEquipMode = 0;
    engine::Ref<engine::GameObject> canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    ASSERT_TRUE(world.panelView);
    world.panelView->Transform().SetParent(&canvas->Transform(), false);
    // One piece is enough to get a row on screen. That single row is then refilled for every
    // weapon and language.
    world.GiveEquip(kQ1Sword);
    world.ReadLists();
    Equip().OnOpen(EquipType::Weapon, "Weapon_1");
    world.Step();
    const std::vector<WndEquipChosenListItem*> rows = ShownRows<WndEquipChosenListItem>(Equip());
    ASSERT_FALSE(rows.empty());
    WndEquipChosenListItem& row = *rows.front();
    ASSERT_TRUE(row.nameTxt && row.mainPropertyDes && row.partPropertyDes && row.equipBtn);
    const std::vector<engine::Label*> texts = {row.nameTxt.TryGet(), row.mainPropertyDes.TryGet(),
                                               row.partPropertyDes.TryGet()};
    std::vector<int> weapons;
    // The ids come from the table itself, so a weapon added there is measured without a change
    // here.
    for (const EquipData& data : RefEquipList::Instance().Rows())
        if (data.IsWeapon()) weapons.push_back(data.Id);
    ASSERT_FALSE(weapons.empty());
    test_windows::AtEachWindowScale([&](const float scale) {
        for (const char* language : {"English", "Chinese", "Chinese2"}) {
            SystemLanguage.Set(language);
            // The font is swapped together with the language, because the letters measured below
            // depend on both.
            for (engine::Label* label : texts) label->SetFont(test_windows::DisplayFont(language));
            for (const int id : weapons) {
                SCOPED_TRACE(std::string(language) + ", weapon " + std::to_string(id) + ", raster scale " +
                             std::to_string(scale));
                // The new piece goes straight into the row. ReadLists is not called, so the
                // chooser's own list stays as it was opened.
                row.SetData(world.GiveEquip(id), kEquipMode);
                // The layout has to be rebuilt before anything is measured: no Step runs in this
                // loop, so the rectangles could still belong to the previous weapon's texts.
                engine::UiSystem::Current().RebuildNow();
                const engine::Rect button = row.equipBtn->GetComponent<engine::RectTransform>()->WorldRect();
                for (const engine::Label* label : texts)
                    EXPECT_GE(test_windows::Clearance(test_windows::InkRect(*label), button),
                              kClearanceToButton)
                        << label->Text();
                // The two texts must merely stay apart, so any gap above zero will do, while the
                // button needs the full 24.
                EXPECT_GT(test_windows::Clearance(test_windows::InkRect(*row.mainPropertyDes),
                                                  test_windows::InkRect(*row.partPropertyDes)),
                          0.0f)
                    << row.mainPropertyDes->Text();
            }
        }
    });
    // The language is a global setting that would carry over into later tests. The loop above uses
    // EXPECT checks, which do not return, so a failed one still reaches this line.
    SystemLanguage.Set("English");
}

TEST_F(SlotChoosers, ARowFillsFrameNameLevelAndDescriptions) {
    // A sub-weapon in a chooser opened for Weapon: the kind passed to OnOpen does not filter the
    // offer.
    const EquipPtr dirk = world.GiveEquip(kQ3Dirk, 4);
    world.ReadLists();
    Equip().OnOpen(EquipType::Weapon, "Weapon_1");
    world.Step();
    const WndEquipChosenListItem& row = *ShownRows<WndEquipChosenListItem>(Equip()).at(0);
    const ItemLook look = LookOf(*dirk);
    // The name carries its quality in brackets and takes the quality's look from LookOf, the same
    // source the checks read.
    EXPECT_EQ(TextOf(row.nameTxt), look.name + "(" + look.qualityName + ")");
    EXPECT_EQ(row.nameTxt->Color(), look.color);
    EXPECT_EQ(TextOf(row.itemLvl), "Lv.4");
    EXPECT_EQ(TextOf(row.mainPropertyDes), dirk->Data->Desc_Local());
    EXPECT_FALSE(TextOf(row.partPropertyDes).empty());
    EXPECT_TRUE(gear_test::Shown(row.equipBtn));
    EXPECT_FALSE(gear_test::Shown(row.equipOverBtn));
}

TEST_F(SlotChoosers, ARowPressedWhileItsListIsRebuiltWearsWhatItShowed) {
    const EquipPtr pressed = world.GiveEquip(kQ2Sword);
    world.GiveEquip(kQ1Sword);
    world.ReadLists();
    Equip().OnOpen(EquipType::Weapon, "Weapon_1");
    world.Step();
    // Like the panel, a listener rebuilds the lists on the press; here it also opens the
    // chooser again for another slot, which refills every row.
    int rebuilt = 0;
    // Kept in a variable because RemoveListener needs the same callback that was added. It refers
    // to locals of this test, so it has to be removed before they go out of scope.
    const Callback<> rebuild = Callback<>::From([&] {
        ++rebuilt;
        world.ReadLists();
        Equip().OnOpen(EquipType::SubWeapon, "SubWeapon_1");
    });
    Messenger::AddListener(MessengerEvent::RefreshEquipWhenUpdate, rebuild);
    WndEquipChosenListItem* row = ShownRows<WndEquipChosenListItem>(Equip()).at(0);
    // Quality 2 sorts before quality 1, so row 0 holds the piece to be pressed.
    ASSERT_EQ(row->EquipInfo->UniID, pressed->UniID);

    gear_test::Tap(row->equipBtn.TryGet());
    Messenger::RemoveListener(MessengerEvent::RefreshEquipWhenUpdate, rebuild);

    // Exactly one message per press; opening the chooser from inside the listener must not send
    // another.
    EXPECT_EQ(rebuilt, 1);
    // The press has to use the piece and slot it had before the rebuild. Taking them from the
    // refilled row or the reopened window would put a piece into SubWeapon_1, which must stay
    // empty.
    EXPECT_EQ(ChooserWorld::WornIn("Weapon_1"), pressed->UniID);
    EXPECT_EQ(ChooserWorld::WornIn("SubWeapon_1"), "");
}

TEST_F(SlotChoosers, WearingCanCloseTheUpgradePanel) {
    if (!world.UpgradePanelsClose()) GTEST_SKIP() << "the equipment upgrade panel does not close yet";
    world.GiveEquip(kQ1Sword);
    world.ReadLists();
    WndEquipUpgrade& upgrade = *world.Panel().EquipUpgrade();
    // The upgrade panel is turned on by hand, so that its being hidden afterwards is the work of
    // the press.
    upgrade.GameObject().SetActive(true);
    Equip().OnOpen(EquipType::SubWeapon, "SubWeapon_1");
    world.Step();
    gear_test::Tap(ShownRows<WndEquipChosenListItem>(Equip()).at(0)->equipBtn.TryGet());
    EXPECT_FALSE(upgrade.IsShown());
}

TEST_F(SlotChoosers, ARelicReplacesTheOneWornForItsKind) {
    const RelicPtr old = world.GiveRelic(kQ0Hourglass);
    const RelicPtr better = world.GiveRelic(kQ2Hourglass);
    world.GiveRelic(kQ0Bloom);
    const TextPref& worn = GameDataManager::PlayerRelicData;
    // Worn relics are saved by kind, with the kind's number as key, so one kind has room for one
    // relic. The text becomes {"3":"<id>"}, and 3 is the kind of both hourglasses.
    worn.Set(R"({"3":")" + old->UniID + R"("})");
    world.ReadLists();

    Relics().OnOpen(RelicType::Time);
    world.Step();

    // Both relics of the kind, worn included, best first; the other kind is left out.
    ASSERT_EQ(Relics().chosenList.size(), 2u);
    // Quality 2 comes before quality 0. Unlike the weapon chooser, this list keeps the worn piece,
    // which is why row 1 below shows a mark in place of its button.
    EXPECT_EQ(Relics().chosenList[0]->UniID, better->UniID);
    EXPECT_EQ(TextOf(Relics().titleText), RefLanguageList::Instance().GetNewLanguage(2222));
    const auto rows = ShownRows<WndRelicChosenListItem>(Relics());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(gear_test::Shown(rows[0]->equipBtn));
    EXPECT_FALSE(gear_test::Shown(rows[1]->equipBtn)) << "the worn relic shows its mark";
    EXPECT_TRUE(gear_test::Shown(rows[1]->equipOverBtn));
    EXPECT_EQ(rows[1]->equipOverBtn->GetComponentInChildren<engine::Label>(true)->Text(), "Worn");
    EXPECT_TRUE(gear_test::Shown(rows[0]->groupNameBtn));
    EXPECT_EQ(TextOf(rows[0]->groupNameTxt),
              RefRelicGroupList::Instance().Get(better->GroupId)->Name_Local());
    EXPECT_EQ(TextOf(rows[0]->nameTxt), better->ItemName);
    EXPECT_EQ(rows[0]->nameTxt->Color(), CommonFunction::GetRelicQualityColor(better->Quality));

    gear_test::Tap(rows[0]->equipBtn.TryGet());

    EXPECT_EQ(ChooserWorld::WornIn("3", worn), better->UniID);
    EXPECT_FALSE(CommonFunction::HasRelicEquiped(old->UniID));
    // The bag is searched as saved text: the id must still occur in it after the swap.
    EXPECT_NE(GameDataManager::PlayerRelicBagData.Get().find(old->UniID), std::string::npos)
        << "the relic taken off stays owned";
    EXPECT_FALSE(Relics().IsShown());
}

TEST_F(SlotChoosers, TheRelicUpgradePanelHidesItsRelicOnlyWhileShown) {
    const RelicPtr viewed = world.GiveRelic(kQ0Hourglass);
    world.GiveRelic(kQ2Hourglass);
    world.ReadLists();
    WndRelicUpgrade& upgrade = *world.Panel().RelicUpgrade();
    // Setting the field alone leaves the upgrade panel hidden, so the relic it refers to must
    // still be offered.
    upgrade.relicInfo = viewed;  // shown once, from the bag, and closed

    Relics().OnOpen(RelicType::Time);
    EXPECT_EQ(Relics().chosenList.size(), 2u) << "a relic viewed earlier can be put on";

    // With the panel shown and the same field set, the viewed relic drops out and the list goes
    // from two to one.
    upgrade.GameObject().SetActive(true);
    Relics().OnOpen(RelicType::Time);
    ASSERT_EQ(Relics().chosenList.size(), 1u);
    EXPECT_NE(Relics().chosenList[0]->UniID, viewed->UniID);
}

}  // namespace
}  // namespace game
