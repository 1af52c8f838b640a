/*
 * Drives the equipment page, its detail window and the windows they open against a test save, by
 * tapping bound buttons or calling page methods, then reads the outcome back. Pieces and worn
 * slots go into the save first, since the page builds its list from there when it opens or
 * refreshes. Results are checked in three places: the save's worn map, the page's sorted list, and
 * the state of labels, buttons and cells. The page and the detail are singletons, reached through
 * Page() and Info(). Tests of slot moves also open the hero panel and refresh it after changing
 * what is worn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/table_keys.h"
#include "config/text/ref_language_list.h"
#include "foundation/decor/flock_entity.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_event.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/common/common_time.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_gear.h"
#include "profile/save/keys_profile.h"
#include "support/log_guard.h"
#include "ui/framework/dialogs/wnd_new_hint.h"
#include "ui/framework/view_fixture.h"
#include "ui/gear/bag/wnd_equip_resolve.h"
#include "ui/gear/cells/wnd_item_bag_mono.h"
#include "ui/gear/dormant/equip/wnd_new_equip.h"
#include "ui/gear/dormant/equip/wnd_new_equip_info.h"
#include "ui/gear/gear_world.h"
#include "ui/gear/merge/wnd_item_equip_effect_mono.h"
#include "ui/gear/merge/wnd_new_equip_combine.h"

namespace game {
namespace {

using view_fixture::Tap;

// The expected orders rest on quality: 10001 has 1 and 10017 has 2, while the green dirk sorts
// between the grey sword and the armour, whose added row has 3.
constexpr int kGreySword = 10001;
constexpr int kGreenSword = 10017;
constexpr int kGreenDirk = 11121;
constexpr int kGuideDirk = 20001;
constexpr int kArmor = 90001;
constexpr int kRing = 90002;

/// The equipment page and its detail bound to their layouts, over the shipped tables with an
/// armour and a ring row added (the shipped table has none).
class EquipPageTest : public ::testing::Test {
protected:
    // The two rows go in before any window is bound or any piece is given. A fatal assertion here
    // keeps the test body from running, so the tests use view and info without checking them
    // again.
    void SetUp() override {
        AddRow(kArmor, "Armor", 3, "Shield");
        AddRow(kRing, "Ring", 4, "Ring");
        view = world.Bind<WndNewEquip, WndNewEquipMono>("UI/Layouts/Lobby/Dormant/WndNewEquip");
        info = world.Bind<WndNewEquipInfo, WndNewEquipInfoMono>("UI/Layouts/Lobby/Dormant/WndNewEquipInfo");
        ASSERT_TRUE(view);
        ASSERT_TRUE(info);
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's argument in two.
        ASSERT_TRUE(
            (world.Bind<WndNewEquipCombine, WndNewEquipCombineMono>("UI/Layouts/Lobby/WndNewEquipCombine")));
        ASSERT_TRUE((world.Bind<WndEquipResolve, WndEquipResolveMono>("UI/Layouts/Lobby/WndEquipResolve")));
        ASSERT_TRUE((world.Bind<WndNewHint, WneNewHintMono>("UI/Layouts/WndNewHint")));
    }

    // Adds to the shared RefEquipList table, not to a copy, so the windows look these rows up like
    // shipped ones. The type decides the part and the slots, and the quality decides the place in
    // the sort.
    static void AddRow(int id, const std::string& type, int quality, const std::string& icon) {
        EquipData row;
        row.Id = id;
        row.TypeString = type;
        row.IconName = icon;
        row.Quality = quality;
        row.MaxLevel = 20;
        row.UpgradeGD = 100;
        row.UpgradeMat = 2;
        row.KeyName = "HpFixed";
        // With these two values a piece of level L carries 1000 + (L - 1) × 100, so level 1 gives
        // 1000 and level 20 gives 2900. The stats line shows a hundredth of that.
        row.KeyNameBase = 1000;
        row.KeyNameLevelAdd = 100;
        row.Name_enUS = type == "Ring" ? "Band of Dusk" : "Oak Plate";
        RefEquipList::Instance().Rows().Add(row);
    }

    WndNewEquip& Page() { return WndNewEquip::Instance(); }
    WndNewEquipInfo& Info() { return WndNewEquipInfo::Instance(); }
    void Frames(int n) { world.lobby.game.World().Run(n); }

    EquipPtr Give(int row, int level = 1) { return world.GiveEquip(row, level); }
    // Gives the piece first, because the slot stores the id of an owned piece. The returned handle
    // lets a test compare that id later.
    EquipPtr Wear(const std::string& slot, int row, int level = 1) {
        EquipPtr piece = Give(row, level);
        CommonFunction::UseEquip(slot, piece->UniID);
        return piece;
    }
    // Reads the worn map from the save, not from the page, so a test sees what was really stored.
    // The tests expect "" for an empty slot.
    static std::string WornIn(const std::string& slot) {
        return JsonUtilityPlus::GetString(JsonUtilityPlus::ToObject(GameDataManager::PlayerEquips.Get()),
                                          slot);
    }
    // Ids in the order of the page's sorted list. This is the data behind the grid, so it is
    // complete even while cells are still being filled in.
    std::vector<std::string> GridIds() {
        std::vector<std::string> ids;
        for (const EquipPtr& piece : Page().EquipData) ids.push_back(piece->UniID);
        return ids;
    }
    // Looks at the object's own active flag, not at its parents. A button can therefore count as
    // shown while the window around it is closed.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object.TryGet() && object.TryGet()->ActiveSelf();
    }
    // A missing label gives "(none)", so a comparison fails with a readable text instead of a null
    // access.
    static std::string Text(const engine::Ref<engine::Label>& label) {
        return label ? label->Text() : "(none)";
    }
    static std::string Lang(int id) { return RefLanguageList::Instance().GetNewLanguage(id); }
    // Searches the page's slot cells by key, such as "Ring_1". It gives null for an unknown key,
    // and the tests dereference the result at once, so the key must exist.
    WndNewEquipItemMono* Slot(const std::string& key) {
        for (const WndNewEquip::SlotCell& slot : Page().m_dic)
            if (slot.key == key) return slot.item->mono.TryGet();
        return nullptr;
    }
    /// As the pager shows a page: not a full-screen window of the stack.
    void ShowAsPage() {
        view->isALLWnd = false;
        view->OpenAsMdiWnd();
    }
    // Counts active cells, with a null one adding 0. The count can be below lstItem.size(),
    // because cells past the end of the list stay in lstItem but are hidden.
    int ShownCells() {
        int shown = 0;
        for (const auto& cell : view->lstItem) shown += cell && cell->GameObject().ActiveSelf();
        return shown;
    }

    // The world is built with the fixture, before SetUp runs. The two pointers below refer to
    // views bound through it and own nothing, and they are null until SetUp has bound them.
    gear_test::GearWorld world;
    WndNewEquipMono* view = nullptr;
    WndNewEquipInfoMono* info = nullptr;
};

// Sort type 2 is the order by part, 1 the order by quality. The four pieces give a different
// sequence in each, so a wrong order can't pass by chance.
TEST_F(EquipPageTest, OpensByPartAndTheSortButtonsSwitchTheOrder) {
    const EquipPtr ring = Give(kRing);
    const EquipPtr armor = Give(kArmor);
    const EquipPtr sword = Give(kGreySword, 5);
    const EquipPtr dirk = Give(kGreenDirk);
    ASSERT_EQ(view->equipItem.size(), 8u);
    // Starts from the other order, so the 2 after opening shows that OnOpen itself sets it.
    Page()._sortType = 1;
    Page().OnOpen();
    EXPECT_EQ(Page()._sortType, 2);
    EXPECT_EQ(Text(view->txtEquip), Lang(2055));
    EXPECT_EQ(Text(view->txtCollect), Lang(2057));
    // Two weapons of different kinds still go by quality in the order by part.
    EXPECT_EQ(GridIds(), (std::vector<std::string>{dirk->UniID, sword->UniID, armor->UniID, ring->UniID}));
    // The visible button belongs to the order in force: btnPosition shows in the order by part,
    // and tapping it switches to quality.
    EXPECT_TRUE(Shown(view->btnPosition));
    EXPECT_FALSE(Shown(view->btnQuality));

    Tap(view->btnPosition.TryGet());
    EXPECT_EQ(Page()._sortType, 1);
    EXPECT_EQ(GridIds(), (std::vector<std::string>{ring->UniID, armor->UniID, dirk->UniID, sword->UniID}));
    EXPECT_TRUE(Shown(view->btnQuality));
    Tap(view->btnQuality.TryGet());
    EXPECT_EQ(Page()._sortType, 2);

    Page().OnClose();
    Page().OnOpen();
    EXPECT_EQ(Page()._sortType, 2) << "every opening sorts by part";

    Tap(view->btnCombine.TryGet());
    EXPECT_TRUE(WndNewEquipCombine::Instance().isOpen);
    Tap(view->btnClose.TryGet());
    EXPECT_FALSE(Page().isOpen);
}

TEST_F(EquipPageTest, TheTutorialsLastStepPutsItsDirkFirstAndEmptiesTheTabDot) {
    Give(kGreenSword);
    const std::string guide = "guide_1";
    // The last argument marks the piece as new, which the "New" text on the tab relies on further
    // down.
    CommonFunction::AddNewEquip(guide, std::to_string(kGuideDirk), 1, true);
    std::vector<std::string> dots;
    // Gathers each dot text sent from here on, so dots.back() is the latest state of the tab's
    // dot.
    const auto listener =
        Callback<std::string_view>::From([&](std::string_view text) { dots.emplace_back(text); });
    Messenger::AddListener(MessengerEvent::RefreshRedDot_Equip, listener);

    // At step 6 the guide dirk comes first in spite of its lower quality, and the dot is emptied
    // although a piece is marked new. Step 5 brings back the usual order and dot.
    HandGuideLevel.Set(6);
    Page().OnOpen();
    EXPECT_EQ(GridIds().front(), guide);
    ASSERT_FALSE(dots.empty());
    EXPECT_EQ(dots.back(), "");

    HandGuideLevel.Set(5);
    // Refreshing the grid is enough to sort again and send the dot; the page need not be reopened.
    Page().RefreshEquipGrid();
    EXPECT_NE(GridIds().front(), guide) << "the green sword outranks the grey dirk";
    EXPECT_EQ(dots.back(), "New") << "a piece is marked new";
    // The callback holds dots by reference, and dots ends with this test, so the messenger must
    // not keep the callback.
    Messenger::RemoveListener(MessengerEvent::RefreshRedDot_Equip, listener);
}

// A part with one slot has no choice to offer: the new ring goes straight into Ring_1, and the
// exchange overlay stays hidden.
TEST_F(EquipPageTest, ARingWithItsOnlySlotFilledReplacesTheWornOne) {
    const EquipPtr worn = Wear("Ring_1", kRing);
    const EquipPtr spare = Give(kRing, 3);
    Page().OnOpen();
    Info().SetData(spare);
    EXPECT_TRUE(Info().isOpen);
    EXPECT_TRUE(Shown(info->btnEquip));
    EXPECT_FALSE(Shown(info->btnUnequip));
    Tap(info->btnEquip.TryGet());
    EXPECT_EQ(WornIn("Ring_1"), spare->UniID);
    EXPECT_EQ(GridIds(), std::vector<std::string>{worn->UniID}) << "the old ring is back in the bag";
    EXPECT_FALSE(Info().isOpen);
    EXPECT_FALSE(Shown(view->maskButton));

    // Worn now: the detail offers to take it off.
    Info().SetData(EquipPtr(gear_test::GearWorld::EquipOf(spare->UniID)));
    // A worn ring can still be dismantled, unlike a worn weapon, whose resolve button is hidden.
    EXPECT_TRUE(Shown(info->btnUnequip));
    EXPECT_TRUE(Shown(info->btnResolve));
    Tap(info->btnUnequip.TryGet());
    EXPECT_EQ(WornIn("Ring_1"), "");
    EXPECT_EQ(GridIds().size(), 2u);
}

// With both main slots full, the slot button can't tell which weapon should go. The detail closes
// and the page waits, holding the new piece in exEquipInfo, until a marked slot or the overlay is
// tapped.
TEST_F(EquipPageTest, TwoFilledSlotsOfThePartStartTheExchange) {
    Wear("Weapon_1", kGreySword);
    const EquipPtr second = Wear("Weapon_2", kGreySword);
    const EquipPtr fresh = Give(kGreenSword);
    Page().OnOpen();
    Info().SetData(fresh);
    EXPECT_FALSE(Shown(info->btnEquip)) << "weapons go by their slot buttons";
    ASSERT_TRUE(Shown(info->btnEquipWeapon1));
    Tap(info->btnEquipWeapon1.TryGet());
    EXPECT_FALSE(Info().isOpen);
    EXPECT_TRUE(Shown(view->maskButton));
    EXPECT_EQ(Page().exEquipInfo, fresh);
    for (const char* key : {"Weapon_1", "Weapon_2"}) EXPECT_TRUE(Shown(Slot(key)->objEquipFull)) << key;
    // Slots of the other parts stay unmarked, so the new piece can't be sent to a slot of the
    // wrong kind.
    for (const char* key : {"SubWeapon_1", "Armor_1", "Ring_1"})
        EXPECT_FALSE(Shown(Slot(key)->objEquipFull)) << key;

    // The overlay ends the mode without a change; a marked slot completes it.
    Tap(view->maskButton.TryGet());
    EXPECT_FALSE(Shown(view->maskButton));
    EXPECT_EQ(WornIn("Weapon_2"), second->UniID);
    // Starts the mode directly, without going through the detail again.
    Page().StartExchange(fresh);
    Tap(Slot("Weapon_2")->objEquipFull.TryGet());
    EXPECT_EQ(WornIn("Weapon_2"), fresh->UniID);
    EXPECT_FALSE(Shown(view->maskButton));
    // The piece in Weapon_1 is still worn, so the one put out of Weapon_2 is alone in the bag.
    EXPECT_EQ(GridIds(), std::vector<std::string>{second->UniID});
}

TEST_F(EquipPageTest, TheStatsLineSumsOnlyWornPiecesOverTheBaseHealth) {
    Wear("Armor_1", kArmor, 3);  // (1000 + 2 × 100) / 100 = 12 health
    Wear("Weapon_1", kGreySword);
    Give(kArmor, 20);
    Page().OnOpen();
    // 100 base health + 12 from the worn armour. Had the spare armour of level 20 counted, it
    // would have added 2900 / 100 = 29 and made 141.
    EXPECT_EQ(Page().Hp, 112);
    EXPECT_EQ(Text(view->txtATK), "Attack 0  Health 112  Damage cut 0");
    // The spare armour is the sole unworn piece, so front() is that armour and its material need
    // is the maximum for the part.
    EXPECT_EQ(Page().GetMaxMat(EquipType::Armor),
              gear_test::GearWorld::EquipOf(GridIds().front())->UpgradeMat());
}

TEST_F(EquipPageTest, FortyPiecesFillOneCellAFrameFirstAndAllAtOnceAfter) {
    std::vector<EquipPtr> pieces;
    pieces.reserve(40);
    // Levels run from 1 to 20 twice, so there are equal pieces among the forty.
    for (int i = 0; i < 40; ++i) pieces.push_back(Give(kGreySword, 1 + i % 20));
    ShowAsPage();
    EXPECT_TRUE(view->lstItem.empty()) << "nothing is made before the page is selected";
    view->OnMdiSelected(true);
    Frames(1);
    const int afterOne = ShownCells();
    Frames(9);
    const int afterTen = ShownCells();
    // Up to two cells are allowed here, so the test does not depend on whether selecting the page
    // already draws one. The exact pace is measured over the next nine frames.
    EXPECT_LE(afterOne, 2);
    EXPECT_EQ(afterTen - afterOne, 9) << "one cell a frame";
    EXPECT_FALSE(Page().hasItemLoaded);
    // With the ten frames before, this makes 50, more than forty cells need at one a frame.
    Frames(40);
    EXPECT_TRUE(Page().hasItemLoaded);
    EXPECT_EQ(ShownCells(), 40);

    // Takes the pieces out of the save only; the page's list follows with the refresh below.
    for (int i = 0; i < 5; ++i) CommonFunction::RemoveEquip(pieces[i]->UniID);
    Page().RefreshEquipGrid();
    EXPECT_EQ(view->lstItem.size(), 40u);
    EXPECT_EQ(ShownCells(), 35) << "drawn at once, the cells past the list hidden";
    // Cell i shows entry i of the page's list, which the tap on cell 3 below relies on too.
    EXPECT_EQ(view->lstItem[0]->equipData->UniID, Page().EquipData[0]->UniID);

    // A cell's tap opens its piece's detail.
    Tap(&view->lstItem[3]->imgQuality->GameObject());
    ASSERT_TRUE(Info().isOpen);
    EXPECT_EQ(Info().nowInfo->UniID, Page().EquipData[3]->UniID);
}

TEST_F(EquipPageTest, LeavingTheSelectedPageEmptiesTheNewMarks) {
    CommonFunction::AddNewEquip("fresh_1", std::to_string(kGreySword), 1, true);
    CommonFunction::AddNewEquip("fresh_2", std::to_string(kGreenSword), 1, true);
    ASSERT_FALSE(GameDataManager::NewEquipFlag.Get().empty());
    ShowAsPage();
    view->OnMdiSelected(true);
    // Two cells at one a frame need fewer than five frames. The assertion on the count then guards
    // the access to lstItem[0].
    Frames(5);
    ASSERT_EQ(ShownCells(), 2);
    EXPECT_TRUE(Shown(view->lstItem[0]->goCanUse));
    view->OnMdiSelected(false);
    // Leaving clears the marks of both pieces at once and also hides the mark on cells already
    // drawn, without a rebuild of the grid.
    EXPECT_EQ(GameDataManager::NewEquipFlag.Get(), "");
    EXPECT_FALSE(Shown(view->lstItem[0]->goCanUse));
    EXPECT_FALSE(view->isSelected);
}

TEST_F(EquipPageTest, TakingOffAPieceThatIsNotWornLogsAndChangesNothing) {
    // A worn ring gives the map some content, so an accidental removal would show in the
    // comparison with before.
    Wear("Ring_1", kRing);
    const EquipPtr loose = Give(kArmor);
    const std::string before = GameDataManager::PlayerEquips.Get();
    Page().OnOpen();
    Info().SetData(loose);
    // Must exist before the call, since the error is logged during it.
    test::ExpectError expected("错误：卸下未装备的武器");
    // Called directly because the detail hides the take-off button for a piece that is not worn.
    Info().UnUseEquip();
    EXPECT_EQ(GameDataManager::PlayerEquips.Get(), before);
    EXPECT_FALSE(Info().isOpen);
}

TEST_F(EquipPageTest, TheDetailShowsThePieceAndUpgradesItForGoldAndMaterial) {
    const EquipPtr sword = Give(kGreySword, 3);
    CommonFunction::AddNewEquip("marked", std::to_string(kGreySword), 1, true);
    // Both prices are read at level 3, before any upgrade, as the next level may have others.
    const int need = sword->UpgradeMat();
    const int cost = sword->CostGD();
    Page().OnOpen();

    // Too little material: the button is grey and does nothing.
    GameDataManager::PlayerCurrencyGD.Set(cost);
    Info().SetData(sword);
    EXPECT_EQ(Text(info->txtTitle), Lang(2061));
    EXPECT_EQ(Text(info->txtName), "Gale Sword\n(" + Lang(2050) + ")");
    EXPECT_EQ(Text(info->txtLvl), "Lv.3");
    EXPECT_EQ(Text(info->txtEquipWeapon1_Language), RefLanguageList::ClearSpace(Lang(2069)));
    EXPECT_TRUE(Shown(info->goUpgrade));
    EXPECT_EQ(Text(info->txtMaterial), "<color=#EC2F2FFF>0/" + std::to_string(need) + "</color>");
    Tap(info->btnupgrade.TryGet());
    EXPECT_EQ(gear_test::GearWorld::EquipOf(sword->UniID)->Level, 3);

    // Too little gold: the toast, and nothing taken.
    CommonFunction::ProcessingPlayerItem(std::to_string(kWeaponMaterialId), need, true);
    // One coin short with the material complete, so this time gold alone is the reason.
    GameDataManager::PlayerCurrencyGD.Set(cost - 1);
    // The test changed the save behind the window's back, so the window is told to read the
    // amounts again.
    Info().RefreshData();
    Tap(info->btnupgrade.TryGet());
    EXPECT_TRUE(WndNewHint::Instance().isOpen);
    EXPECT_EQ(Text(WndNewHint::Instance().mono->txtMessage), Lang(1010));
    EXPECT_EQ(CommonFunction::GetPlayerItemCount(std::to_string(kWeaponMaterialId)), need);
    EXPECT_EQ(gear_test::GearWorld::EquipOf(sword->UniID)->Level, 3);

    // Enough of both: one level, both paid.
    GameDataManager::PlayerCurrencyGD.Set(cost + 7);
    Info().RefreshData();
    Tap(info->btnupgrade.TryGet());
    EXPECT_EQ(gear_test::GearWorld::EquipOf(sword->UniID)->Level, 4);
    // The window must hold the upgraded piece too, or it would go on showing level 3.
    EXPECT_EQ(Info().nowInfo->Level, 4);
    EXPECT_EQ(Text(info->txtLvl), "Lv.4");
    EXPECT_EQ(CommonFunction::GetPlayerItemCount(std::to_string(kWeaponMaterialId)), 0);
    EXPECT_EQ(GameDataManager::PlayerCurrencyGD.Get(), 7);

    // Showing a piece takes its new mark away; a capped piece offers no upgrade.
    Info().SetData(gear_test::GearWorld::EquipOf("marked"));
    EXPECT_FALSE(CommonFunction::CheckNewEquipFlag("marked"));
    Info().SetData(Give(kGreySword, 20));
    EXPECT_FALSE(Shown(info->goUpgrade));
    EXPECT_FALSE(Shown(info->btnupgrade));

    Tap(info->btnResolve.TryGet());
    EXPECT_TRUE(WndEquipResolve::Instance().isOpen);
    Tap(info->objClose.TryGet());
    EXPECT_FALSE(Info().isOpen);
}

TEST_F(EquipPageTest, TheDetailPutsTheSpecialEffectsOnItsLinesInOrder) {
    // Built from a record because Give takes just a row and a level, and this piece needs effects.
    // It is not in the save, and the detail shows it all the same.
    const EquipPtr piece(EquipInfo::Create(JsonUtilityPlus::ToObject(
        R"({"Id":"fx","EquipId":10001,"EquipLvl":1,"EquipExp":0,"EquipImproveLvl":1,"Effect":"1|2"})")));
    ASSERT_TRUE(piece);
    const std::vector<EquipEffectData*> effects = piece->GetEffectData();
    ASSERT_EQ(effects.size(), 2u);
    Info().SetData(piece);
    ASSERT_EQ(Info().equipEffects.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        WndItemEquipEffectMono* line = Info().equipEffects[i].TryGet();
        ASSERT_TRUE(line);
        EXPECT_TRUE(line->GameObject().ActiveSelf()) << i;
        EXPECT_FALSE(line->Text->Text().empty()) << i;
    }
    // Two effects on three lines leave the last one hidden.
    EXPECT_FALSE(Info().equipEffects[2]->GameObject().ActiveSelf());
    EXPECT_EQ(Text(info->txtAttrDetail), piece->GetAttrStr());

    // A piece without effects must hide the lines that the previous piece filled, or they would
    // stay on screen.
    Info().SetData(Give(kGreySword));
    for (const auto& line : Info().equipEffects) EXPECT_FALSE(line->GameObject().ActiveSelf());
}

TEST_F(EquipPageTest, TheWeaponSlotButtonsMoveAWornWeaponToTheOtherKind) {
    ASSERT_TRUE(world.OpenRelicPanel());
    const EquipPtr sword = Wear("Weapon_1", kGreySword);
    // Wear changes the save, so the panel reads the worn pieces again before the detail window is
    // used for a move.
    WndRelicPanel::Instance().RefreshEquipData();
    Page().OnOpen();
    Info().SetData(sword);
    EXPECT_FALSE(Shown(info->btnResolve)) << "a worn weapon is not dismantled";
    // Despite its name this button aims at the sub-weapon slots, not at Weapon_2. The sword leaves
    // Weapon_1 for SubWeapon_1, and since that was empty nothing comes back.
    Tap(info->btnEquipWeapon2.TryGet());
    EXPECT_EQ(WornIn("SubWeapon_1"), sword->UniID);
    EXPECT_EQ(WornIn("Weapon_1"), "");
    EXPECT_FALSE(Info().isOpen);

    // Back, trading places with the piece that filled the main slots meanwhile.
    const EquipPtr other = Wear("Weapon_1", kGreenSword);
    // With Weapon_2 filled as well, no main slot is free, so the sword has to trade places instead
    // of just moving.
    Wear("Weapon_2", kGreenSword);
    WndRelicPanel::Instance().RefreshEquipData();
    Info().SetData(sword);
    Tap(info->btnEquipWeapon1.TryGet());
    EXPECT_EQ(WornIn("Weapon_1"), sword->UniID);
    EXPECT_EQ(WornIn("SubWeapon_1"), other->UniID);

    // Already in a main slot: weapon slot 1 only closes the window.
    Info().SetData(sword);
    Tap(info->btnEquipWeapon1.TryGet());
    EXPECT_EQ(WornIn("Weapon_1"), sword->UniID);
    EXPECT_FALSE(Info().isOpen);
}

// With the first inner slot full, the move used to put the piece into the extra inner slot
// while it was locked, and the panel's next tick took it off again.
TEST_F(EquipPageTest, AWeaponMovesIntoAnExtraSlotOnlyWhileItIsOpen) {
    ASSERT_TRUE(world.OpenRelicPanel());
    // The extra slot must exist in the panel; otherwise it would stay empty for that reason and
    // the check on the lock would prove nothing.
    ASSERT_NE(WndRelicPanel::Instance().GetEquipItem("SubWeapon_2"), nullptr);
    const EquipPtr sword = Wear("Weapon_1", kGreySword);
    const EquipPtr dirk = Wear("SubWeapon_1", kGreenDirk);
    WndRelicPanel::Instance().RefreshEquipData();
    Page().OnOpen();
    Info().SetData(sword);
    Tap(info->btnEquipWeapon2.TryGet());
    EXPECT_EQ(WornIn("SubWeapon_2"), "") << "a locked slot takes nothing";
    EXPECT_EQ(WornIn("SubWeapon_1"), sword->UniID) << "it trades places with the first inner piece";
    EXPECT_EQ(WornIn("Weapon_1"), dirk->UniID);

    // Undoes the trade, so the second half starts from the same slots as the first and differs in
    // the lock alone.
    CommonFunction::UseEquip("Weapon_1", sword->UniID);
    CommonFunction::UseEquip("SubWeapon_1", dirk->UniID);
    // A time ahead of now opens the extra inner slot. The panel is refreshed afterwards, before
    // the move is tried.
    GameDataManager::PlayerExtWeapon_Inside_UseDate.Set(CommonFunction::NowIntTime() + 3600);
    WndRelicPanel::Instance().RefreshEquipData();
    Info().SetData(sword);
    Tap(info->btnEquipWeapon2.TryGet());
    EXPECT_EQ(WornIn("SubWeapon_2"), sword->UniID) << "an open extra slot takes it";
    // With a free slot open nothing is traded: the dirk stays where it is and Weapon_1 is left
    // empty.
    EXPECT_EQ(WornIn("SubWeapon_1"), dirk->UniID);
    EXPECT_EQ(WornIn("Weapon_1"), "");
}

TEST_F(EquipPageTest, SellingDeletesThePieceWithoutPay) {
    const EquipPtr sword = Give(kGreySword);
    // Starting from 50 and not 0 lets the check catch a charge as well as a payment.
    GameDataManager::PlayerCurrencyGD.Set(50);
    Page().OnOpen();
    Info().SetData(sword);
    Info().SellEquip();
    // Looks in the table of owned pieces, so the piece is gone from the save and not merely from
    // the page's list.
    EXPECT_FALSE(JsonUtilityPlus::ToObject(GameDataManager::PlayerEquipData.Get())->HasKey(sword->UniID));
    EXPECT_EQ(GameDataManager::PlayerCurrencyGD.Get(), 50);
    EXPECT_TRUE(Page().EquipData.empty());
    EXPECT_FALSE(Info().isOpen);
}

TEST_F(EquipPageTest, TheHeroStandsWithItsWornWeaponsBeside) {
    Wear("Weapon_1", kGreySword);
    Wear("SubWeapon_1", kGreenDirk);
    Page().OnOpen();
    Frames(2);
    UIModelRenderer* renderer = Page().modelRenderer.TryGet();
    ASSERT_TRUE(renderer);
    engine::GameObject* hero = renderer->Model();
    ASSERT_TRUE(hero) << "no hero model";
    EXPECT_EQ(Page().curModel, GameDataManager::GetRoleModeName(true));
    // Weapon models are kept by slot key. The count is asserted first, so the two lookups below
    // find existing entries.
    ASSERT_EQ(Page().m_dicWeapons.size(), 2u);
    engine::GameObject* main = Page().m_dicWeapons["Weapon_1"].TryGet();
    engine::GameObject* sub = Page().m_dicWeapons["SubWeapon_1"].TryGet();
    ASSERT_TRUE(main && sub);
    EXPECT_EQ(main->Name(), RefEquipList::Instance().Get(kGreySword)->ModeName);
    // The main weapon stands on the positive side of x and the sub-weapon on the negative side,
    // and the main one follows the hero's transform through its FlockEntity.
    EXPECT_GT(main->Transform().LocalPosition().x, 0);
    EXPECT_LT(sub->Transform().LocalPosition().x, 0);
    EXPECT_EQ(main->GetComponent<FlockEntity>()->target.TryGet(), &hero->Transform());

    // Hidden and shown again: the holders are made anew.
    Page().ShowModel(false, 512);
    EXPECT_EQ(renderer->Model(), nullptr);
    // The hero model is gone right after the call, while the weapon holder is checked one frame
    // later.
    Frames(1);
    EXPECT_FALSE(Page().m_dicWeapons["Weapon_1"].TryGet());
}

}  // namespace
}  // namespace game
