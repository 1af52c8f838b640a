/*
 * Covers merging pieces of one row into a piece of the next quality, first as plain rules and then
 * through the window. The rule tests call the price, slot, candidate and refund functions directly
 * on pieces made in memory. The window tests give pieces to the profile, open the window so that
 * it collects its candidates, fill the slots and tap the button. They then compare diamonds, owned
 * records and the result popup. Window, popup and hero panel are singletons, and the profile is
 * the state they share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/text/ref_language_list.h"
#include "engine/ui/label.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/keys_gear.h"
#include "support/log_guard.h"
#include "ui/framework/rewards/wnd_item_reward_mono.h"
#include "ui/framework/view_fixture.h"
#include "ui/gear/cells/wnd_item_bag_mono.h"
#include "ui/gear/gear_world.h"
#include "ui/gear/merge/combine_rules.h"
#include "ui/gear/merge/wnd_combine_result.h"
#include "ui/gear/merge/wnd_item_equip_effect_mono.h"
#include "ui/gear/merge/wnd_new_equip_combine.h"
#include "ui/gear/panel/wnd_relic_panel.h"

namespace game {
namespace {

using combine_rules::CombineSlots;
using view_fixture::Tap;

// The same weapon is 16 rows further on at the next quality: 10001 grey, 10017 green, and after
// four steps 10065 orange. An axe has its own row next to the sword, so it counts as a different
// piece.
constexpr int kGreySword = 10001;
constexpr int kGreenSword = 10017;
constexpr int kOrangeSword = 10065;
constexpr int kGreyAxe = 10002;
constexpr int kWeaponMaterial = 3001;

// Builds a piece in memory and leaves the profile alone. Slots tell pieces apart by id, so a test
// that puts several into slots has to pass different ids; the default "e" serves where identity
// does not matter.
EquipPtr Equip(int row, int level = 1, const std::string& id = "e") {
    return EquipPtr(EquipInfo::Create(JsonUtilityPlus::ToObject(
        R"({"Id":")" + id + R"(","EquipId":)" + std::to_string(row) + R"(,"EquipLvl":)" +
        std::to_string(level) + R"(,"EquipExp":0,"EquipImproveLvl":1})")));
}

// Gives null for a row that the relic table does not have.
RelicPtr Relic(int row) {
    const RelicData* data = RefRelicList::Instance().Get(row);
    return data ? RelicPtr(RelicInfo::Create(*data)) : nullptr;
}

/// The merge window and its result popup bound to their shipped layouts, over the gear world.
class MergeWindowTest : public ::testing::Test {
protected:
    // Both windows are bound before a test acts, because a merge opens the popup by itself. A
    // failed assertion here keeps the test body from running with null views.
    void SetUp() override {
        view = world.Bind<WndNewEquipCombine, WndNewEquipCombineMono>("UI/Layouts/Lobby/WndNewEquipCombine");
        result = world.Bind<WndCombineResult, WndCombineResultMono>("UI/Layouts/Lobby/WndCombineResult");
        ASSERT_TRUE(view);
        ASSERT_TRUE(result);
    }

    WndNewEquipCombine& Window() { return WndNewEquipCombine::Instance(); }

    /// The relic list as the hero panel keeps it: every relic of the bag.
    void SyncRelics() {
        // The merge window takes its relics from the hero panel's list, and no hero panel is open
        // in these tests to fill it. Call this after giving relics and before OnOpen, and again
        // after a merge to see the bag's new content.
        std::vector<RelicPtr>& relics = WndRelicPanel::Instance().relicInfos;
        relics.clear();
        const JsonPtr bag = JsonUtilityPlus::ToObject(GameDataManager::PlayerRelicBagData.Get());
        for (const std::string& key : bag->GetKeys())
            if (RelicPtr relic{RelicInfo::Create(bag->Get(key))}) relics.push_back(relic);
    }

    /// The grid's candidate with this unique id, as its cell hands it over.
    ItemPtr Candidate(const std::string& uniqueId) {
        // Searches the window's own list, so a piece given to the player after the last opening is
        // not found.
        for (const ItemPtr& item : Window()._equipDatas)
            if (item->UniID == uniqueId) return item;
        return nullptr;
    }

    // The order of the ids matters: the first goes into slot 0, which decides what the others must
    // match. A failed assertion leaves this helper but not the calling test.
    void SelectAll(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) {
            const ItemPtr item = Candidate(id);
            ASSERT_TRUE(item) << id << " is not in the grid";
            Window().Select(item);
        }
    }

    /// Owned equipment records by row id.
    std::vector<std::string> OwnedOfRow(int row) {
        std::vector<std::string> ids;
        const JsonPtr owned = JsonUtilityPlus::ToObject(GameDataManager::PlayerEquipData.Get());
        if (!owned) return ids;
        // The row is compared as text, and the ids returned are the record keys of the save.
        for (const std::string& key : owned->GetKeys())
            if (JsonUtilityPlus::GetString(owned->Get(key), "EquipId") == std::to_string(row))
                ids.push_back(key);
        return ids;
    }

    // A missing label gives a text that matches no expected value, so the check fails with a
    // readable message instead of crashing.
    std::string Text(const engine::Ref<engine::Label>& label) { return label ? label->Text() : "<missing>"; }
    bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

    gear_test::GearWorld world;
    WndNewEquipCombineMono* view = nullptr;
    WndCombineResultMono* result = nullptr;
};

TEST(CombineRules, PriceFollowsTheQualityOfSlotZero) {
    // Built before the cases although its name is not used again, because Equip and Relic look up
    // their rows in the tables it fills.
    gear_test::GearWorld world;
    const struct {
        const char* name;
        ItemPtr item;
        int diamonds;
    } cases[] = {
        {"no piece", nullptr, 999},          {"grey sword", Equip(10001), 10},
        {"green sword", Equip(10017), 30},   {"blue sword", Equip(10033), 100},
        {"purple sword", Equip(10049), 300}, {"orange sword", Equip(10065), 999},
        {"grey relic", Relic(1001), 10},     {"green relic", Relic(1101), 30},
        {"blue relic", Relic(1201), 100},    {"purple relic", Relic(1301), 300},
        {"orange relic", Relic(1401), 999},
    };
    for (const auto& c : cases) EXPECT_EQ(combine_rules::DiamondCost(c.item.get()), c.diamonds) << c.name;
    // Adds one quality step to the row: 10001 becomes 10017 for equipment, while relics step by
    // 100, from 1201 to 1301.
    EXPECT_EQ(combine_rules::ResultRowId(*Equip(kGreySword)), kGreenSword);
    EXPECT_EQ(combine_rules::ResultRowId(*Relic(1201)), 1301);
}

TEST(CombineRules, SlotsFillInOrderAndSlotZeroHoldsTheRest) {
    gear_test::GearWorld world;
    // Three slots, followed through one sequence; each check depends on what the earlier calls
    // left in the slots.
    CombineSlots slots(3);
    const EquipPtr a = Equip(kGreySword, 1, "a"), b = Equip(kGreySword, 1, "b"),
                   c = Equip(kGreySword, 1, "c");
    const EquipPtr d = Equip(kGreySword, 1, "d");
    EXPECT_EQ(slots.Select(a), 0);
    EXPECT_EQ(slots.Select(b), 1);
    EXPECT_EQ(slots.Select(Equip(kGreyAxe, 1, "axe")), -1) << "another row cannot join slot 0";
    EXPECT_EQ(slots.Select(a), -1) << "a piece goes into one slot only";
    EXPECT_EQ(slots.Select(c), 2);
    EXPECT_TRUE(slots.IsFull());
    EXPECT_EQ(slots.Select(d), -1) << "no empty slot";

    // Gives back the number of the slot that was emptied. The others keep their places, so a stays
    // in 0 and c in 2, with a gap between them.
    EXPECT_EQ(slots.Inverse(b), 1);
    EXPECT_FALSE(slots.IsFull());
    EXPECT_TRUE(slots.IsCheck("a"));
    EXPECT_TRUE(slots.IsCheck("c"));
    EXPECT_EQ(slots.Select(d), 1) << "the gap is filled first";

    EXPECT_EQ(slots.Inverse(Equip(kGreySword, 1, "stranger")), -1);
    // Slot 0 sets the row for the rest, so taking its piece out clears the remaining slots as
    // well.
    EXPECT_EQ(slots.Inverse(a), 0);
    for (int i = 0; i < slots.Count(); ++i) EXPECT_FALSE(slots.At(i)) << "slot " << i;

    // The slots are empty at this point, so the refusal comes from the quality and not from a
    // mismatch with slot 0.
    EXPECT_EQ(slots.Select(Equip(kOrangeSword)), -1) << "the top quality never merges";
    // With no slots at all, a plain check that none is empty would be true; the rule is that such
    // a set is not full.
    EXPECT_FALSE(CombineSlots(0).IsFull());
}

TEST(CombineRules, CandidatesAreUnwornMergeablePiecesInOrder) {
    gear_test::GearWorld world;
    // Holds one reason for exclusion per record: worn, top quality, a row that is not in the
    // table, and a null entry. The others are listed out of order on purpose, so that the result
    // shows the sorting.
    const JsonPtr owned = JsonUtilityPlus::ToObject(R"({
        "worn":   {"Id":"worn","EquipId":"10001","EquipLvl":1},
        "orange": {"Id":"orange","EquipId":"10065","EquipLvl":1},
        "ghost":  {"Id":"ghost","EquipId":"99999","EquipLvl":1},
        "green":  {"Id":"green","EquipId":"10017","EquipLvl":1},
        "axe":    {"Id":"axe","EquipId":"10002","EquipLvl":1},
        "high":   {"Id":"high","EquipId":"10001","EquipLvl":5},
        "low":    {"Id":"low","EquipId":"10001","EquipLvl":2},
        "gone":   null})");
    const JsonPtr worn = JsonUtilityPlus::ToObject(R"({"Weapon_1":"worn"})");
    const RelicPtr grey = Relic(1001), blue = Relic(1201), orange = Relic(1401);
    const std::vector<ItemPtr> list = combine_rules::Candidates(owned, worn, {blue, orange, grey});

    std::vector<std::string> ids;
    ids.reserve(list.size());
    for (const ItemPtr& item : list) ids.push_back(item->UniID);
    // Equipment comes before relics. Within equipment the rows run upwards, 10001, 10002, 10017,
    // and two pieces of one row are ordered by level, 2 before 5. The relics went in as blue,
    // orange, grey and come out as grey, blue, with the orange one dropped.
    const std::vector<std::string> expected = {"low", "high", "axe", "green", grey->UniID, blue->UniID};
    EXPECT_EQ(ids, expected);

    // Merge-ready: enough candidates of the piece's row to fill the slots, the piece included.
    EXPECT_FALSE(combine_rules::IsMergeReady(*list[0], list, 3)) << "two grey swords";
    EXPECT_TRUE(combine_rules::IsMergeReady(*list[0], list, 2));
    EXPECT_FALSE(combine_rules::IsMergeReady(*list[2], list, 2)) << "one axe";
}

TEST(CombineRules, MaterialOfTheUsedLevelsComesBackOnSlotZerosKind) {
    gear_test::GearWorld world;
    // Without a piece in slot 0 there is no kind to refund, so the material id is 0.
    EXPECT_EQ(combine_rules::ReturnMats({}).matId, 0);

    const combine_rules::ReturnedMats fresh =
        combine_rules::ReturnMats({Equip(kGreySword), Equip(kGreySword), Equip(kGreySword)});
    // Level 1 means that nothing was ever paid, yet the material's id is still filled in so that
    // the window can show its icon with a count of zero.
    EXPECT_EQ(fresh.mat, 0);
    EXPECT_EQ(fresh.matId, kWeaponMaterial);

    // What the upgrade panel charged for levels 1 and 2 comes back for a piece at level 3.
    const int paid = Equip(kGreySword, 1)->UpgradeMat() + Equip(kGreySword, 2)->UpgradeMat();
    ASSERT_GT(paid, 0);
    // The empty middle entry is skipped, and the two pieces at level 3 bring back the price of two
    // upgrades each.
    const combine_rules::ReturnedMats back =
        combine_rules::ReturnMats({Equip(kGreySword, 3), nullptr, Equip(kGreySword, 3)});
    EXPECT_EQ(back.mat, 2 * paid);

    const RelicPtr chalice = Relic(1004);
    ASSERT_TRUE(chalice);
    EXPECT_EQ(combine_rules::ReturnMats({chalice}).matId, kWeaponMaterial + 4) << "a cup relic's material";
}

// The whole path through the window: 25 diamonds minus the grey price of 10 leaves 15.
TEST_F(MergeWindowTest, ThreeGreySwordsBecomeOneGreenSwordForTenDiamonds) {
    GameDataManager::PlayerCurrencyCT.Set(25);
    const std::vector<std::string> used = {world.GiveEquip(kGreySword)->UniID,
                                           world.GiveEquip(kGreySword)->UniID,
                                           world.GiveEquip(kGreySword)->UniID};
    // Opening collects the candidates from the profile, so the swords have to be given before it.
    Window().OnOpen();
    EXPECT_EQ(Text(view->txtTitle), "Merge");
    EXPECT_FALSE(Shown(view->btnCombine_diamond_root));
    EXPECT_FALSE(Shown(view->goMaterial));
    ASSERT_EQ(Window()._equipDatas.size(), 3u);

    SelectAll({used[0], used[1]});
    EXPECT_FALSE(Shown(view->btnCombine_diamond_root)) << "the price shows once every slot is filled";
    SelectAll({used[2]});
    EXPECT_TRUE(Window().isFull());
    EXPECT_TRUE(Shown(view->btnCombine_diamond_root));
    EXPECT_EQ(Text(view->txtCombine_DiamondCost), "10");
    EXPECT_TRUE(Shown(view->goMaterial));
    EXPECT_EQ(Text(view->txtMaterial), "x0");

    // A double tap: the first merges, the second finds the slots empty.
    Tap(view->btnCombine.TryGet());
    // Sent without a step in between. A second merge would show in the balance or in the number of
    // green swords, both checked below.
    Tap(view->btnCombine.TryGet());

    EXPECT_EQ(GameDataManager::PlayerCurrencyCT.Get(), 15);
    EXPECT_TRUE(OwnedOfRow(kGreySword).empty()) << "the used swords are gone";
    const std::vector<std::string> made = OwnedOfRow(kGreenSword);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(std::all_of(made[0].begin(), made[0].end(), [](char c) { return c >= '0' && c <= '9'; }))
        << "a merged piece's id is the time in milliseconds: " << made[0];
    // Reads the new piece back from the save, where it must start at level 1 without experience,
    // whatever the used pieces had.
    const EquipPtr sword = gear_test::GearWorld::EquipOf(made[0]);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->Level, 1);
    EXPECT_EQ(sword->Exp, 0);
    EXPECT_EQ(sword->ImproveLvl, 1);
    EXPECT_EQ(CommonFunction::GetPlayerItemCount(std::to_string(kWeaponMaterial)), 0);

    EXPECT_TRUE(WndCombineResult::Instance().isOpen);
    const std::string usedName = RefEquipList::Instance().Get(kGreySword)->Name_Local();
    for (auto* cell : {&result->itemUsed1, &result->itemUsed2, &result->itemUsed3, &result->itemOld})
        EXPECT_EQ(Text((*cell)->txtName), usedName);
    EXPECT_EQ(Text(result->itemResult->txtName), RefEquipList::Instance().Get(kGreenSword)->Name_Local());
    EXPECT_EQ(Text(result->txtResult),
              RefLanguageList::Instance().GetNewLanguage(WndCombineResult::kResultText));

    EXPECT_FALSE(Window().isFull());
    EXPECT_FALSE(Shown(view->btnCombine_diamond_root));
    // The grid is rebuilt after the merge. The green sword is below the top quality and not worn,
    // so it is a candidate itself.
    ASSERT_EQ(Window()._equipDatas.size(), 1u) << "the grid holds the new sword alone";
    EXPECT_EQ(Window()._equipDatas[0]->UniID, made[0]);

    Tap(result->goMask.TryGet());
    EXPECT_FALSE(WndCombineResult::Instance().isOpen);
}

TEST_F(MergeWindowTest, AGridCellShowsItsPieceAndItsTapFillsOrEmptiesTheSlots) {
    world.GiveEquip(kGreySword);
    world.GiveEquip(kGreySword);
    Window().OnOpen();
    engine::RecyclingGrid* grid = view->LoopScrollView.TryGet();
    ASSERT_TRUE(grid);
    engine::GameObject* first = grid->ShownCell(0);
    ASSERT_TRUE(first) << "the grid draws its first candidate";
    WndItemBagMono* cell = first->GetComponent<WndItemBagMono>();
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->imgQuality && cell->imgIcon) << "a grid cell finds its own parts";
    EXPECT_EQ(Text(cell->txtLvl), "Lv.1");

    Tap(&cell->imgQuality->GameObject());
    ASSERT_FALSE(Window().combineItems[0]->IsEmpty()) << "a tap on a grid cell puts its piece in a slot";
    EXPECT_EQ(Window().combineItems[0]->BaseInfo()->UniID, cell->Item()->UniID);
    EXPECT_TRUE(Window().isCheck(cell->Item()->UniID));

    // The cell is fetched again, because selecting a piece can redraw the grid and a recycled cell
    // may then belong to another entry.
    cell = grid->ShownCell(0)->GetComponent<WndItemBagMono>();
    ASSERT_TRUE(cell && cell->imgQuality);
    EXPECT_TRUE(cell->isCheck);
    Tap(&cell->imgQuality->GameObject());
    EXPECT_TRUE(Window().combineItems[0]->IsEmpty()) << "a second tap takes the piece out again";
}

TEST_F(MergeWindowTest, TheMaterialOfUsedLevelsIsInTheSaveWhenTheTapReturns) {
    // Exactly the price of a grey merge, so the balance ends at 0 and having just enough is
    // accepted.
    GameDataManager::PlayerCurrencyCT.Set(10);
    const int paid = Equip(kGreySword, 1)->UpgradeMat() + Equip(kGreySword, 2)->UpgradeMat();
    // One sword at level 3 and two at level 1, so the refund is what that single sword's two
    // upgrades cost.
    const std::vector<std::string> used = {world.GiveEquip(kGreySword, 3)->UniID,
                                           world.GiveEquip(kGreySword)->UniID,
                                           world.GiveEquip(kGreySword)->UniID};
    Window().OnOpen();
    SelectAll(used);
    EXPECT_EQ(Text(view->txtMaterial), "x" + std::to_string(paid));

    Tap(view->btnCombine.TryGet());
    // No step has run: nothing of the merge waits for an icon to land, so the step's one save
    // holds the spend, the pieces and the material together.
    EXPECT_EQ(GameDataManager::PlayerCurrencyCT.Get(), 0);
    EXPECT_EQ(OwnedOfRow(kGreenSword).size(), 1u);
    EXPECT_EQ(CommonFunction::GetPlayerItemCount(std::to_string(kWeaponMaterial)), paid);
    EXPECT_FALSE(Shown(view->goMaterial));
}

TEST_F(MergeWindowTest, BlueRelicsBecomeAPurpleRelicAndTheResultShowsNoEquipmentEffects) {
    // An earlier equipment merge whose new piece had special effects left its lines showing.
    EquipPtr withEffects(EquipInfo::Create(JsonUtilityPlus::ToObject(
        R"({"Id":"fx","EquipId":10017,"EquipLvl":1,"EquipExp":0,"EquipImproveLvl":1,"Effect":"1|2"})")));
    ASSERT_TRUE(withEffects);
    ASSERT_FALSE(withEffects->GetEffectData().empty()) << "the shipped effect table should have rows 1 and 2";
    // Called directly to put the popup into the state that an equipment merge leaves behind. The
    // popup is a singleton, so its lines would stay on if the relic result did not switch them
    // off.
    WndCombineResult::Instance().Show(*Equip(kGreySword), *withEffects);
    const auto shownLines = [&] {
        int shown = 0;
        for (const auto& line : WndCombineResult::Instance().equipEffects)
            if (line && line->GameObject().ActiveSelf()) ++shown;
        return shown;
    };
    // The popup has three effect lines, so a piece with more effects shows the first three at
    // most.
    EXPECT_EQ(shownLines(), static_cast<int>(std::min<size_t>(withEffects->GetEffectData().size(), 3)));
    const auto captionShown = [&] { return result->txtDetail->GameObject().ActiveSelf(); };
    EXPECT_TRUE(captionShown()) << "the caption heads the effect lines";
    WndCombineResult::Instance().OnClose();

    GameDataManager::PlayerCurrencyCT.Set(100);
    const std::vector<std::string> used = {world.GiveRelic(1201)->UniID, world.GiveRelic(1201)->UniID,
                                           world.GiveRelic(1201)->UniID};
    // Must come before the opening, or the window would find no relics to offer.
    SyncRelics();
    Window().OnOpen();
    SelectAll(used);
    EXPECT_EQ(Text(view->txtCombine_DiamondCost), "100");
    Tap(view->btnCombine.TryGet());

    EXPECT_EQ(GameDataManager::PlayerCurrencyCT.Get(), 0);
    // Rereads the bag from the profile, so the count below is that of the save and not of a list
    // the window changed in memory.
    SyncRelics();
    const std::vector<RelicPtr>& relics = WndRelicPanel::Instance().relicInfos;
    ASSERT_EQ(relics.size(), 1u) << "the three used relics are gone";
    EXPECT_EQ(relics[0]->RelicID, 1301);
    EXPECT_EQ(relics[0]->Level, 1);
    EXPECT_TRUE(WndCombineResult::Instance().isOpen);
    EXPECT_EQ(Text(result->itemUsed2->txtName), RefRelicList::Instance().Get(1201)->Name_Local());
    EXPECT_EQ(Text(result->txtValueNew), relics[0]->GetMainPropertyDes());
    EXPECT_EQ(shownLines(), 0);
    EXPECT_FALSE(captionShown()) << "no caption over an empty space";
}

TEST_F(MergeWindowTest, OnlyAFullSetThatThePlayerCanPayForMerges) {
    // One short of the green price of 30, so the test meets both refusals in turn: first an empty
    // slot, then too few diamonds.
    GameDataManager::PlayerCurrencyCT.Set(29);
    const std::vector<std::string> used = {world.GiveEquip(kGreenSword)->UniID,
                                           world.GiveEquip(kGreenSword)->UniID,
                                           world.GiveEquip(kGreenSword)->UniID};
    Window().OnOpen();
    SelectAll({used[0], used[1]});
    Tap(view->btnCombine.TryGet());
    EXPECT_EQ(GameDataManager::PlayerCurrencyCT.Get(), 29) << "a free slot makes the button do nothing";

    SelectAll({used[2]});
    EXPECT_EQ(Text(view->txtCombine_DiamondCost), "30");
    Tap(view->btnCombine.TryGet());
    EXPECT_EQ(GameDataManager::PlayerCurrencyCT.Get(), 29);
    EXPECT_EQ(OwnedOfRow(kGreenSword).size(), 3u);
    EXPECT_TRUE(Window().isFull()) << "too few diamonds leave the slots as they were";

    // Taking out slot 0's piece empties every slot; the next opening starts empty too.
    Window().Inverse(Candidate(used[0]));
    EXPECT_FALSE(Window().isCheck(used[1]));
    SelectAll({used[0], used[1]});
    // Opening again must drop the selection made on the line above and hide the material that
    // belonged to it.
    Window().OnOpen();
    EXPECT_FALSE(Window().isCheck(used[0]));
    EXPECT_FALSE(Shown(view->goMaterial));
}

TEST_F(MergeWindowTest, AResultRowThatDoesNotExistCostsNothing) {
    GameDataManager::PlayerCurrencyCT.Set(1000);
    // An item row among the owned pieces merges like gear, but the table has no row 16 on.
    constexpr int kItemRow = 7001;
    const std::vector<std::string> used = {world.GiveEquip(kItemRow)->UniID, world.GiveEquip(kItemRow)->UniID,
                                           world.GiveEquip(kItemRow)->UniID};
    Window().OnOpen();
    SelectAll(used);
    ASSERT_TRUE(Window().isFull());

    // The guard is in place before the tap that logs the error. The number in the text is the row
    // that was looked for, 7001 + 16 = 7017.
    test::ExpectError error("合成出错newEquipID=7017");
    Tap(view->btnCombine.TryGet());
    EXPECT_EQ(error.Count(), 1);
    // The result row is looked up before anything is taken, so a failed merge leaves diamonds and
    // pieces as they were and opens no popup.
    EXPECT_EQ(GameDataManager::PlayerCurrencyCT.Get(), 1000);
    EXPECT_EQ(OwnedOfRow(kItemRow).size(), 3u);
    EXPECT_FALSE(WndCombineResult::Instance().isOpen);
}

}  // namespace
}  // namespace game
