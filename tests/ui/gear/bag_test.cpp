/*
 * Checks the bag from its sorting and dismantling rules up to its windows on their shipped
 * layouts. Tests give equipment and relics through GearWorld, open the bag or the dismantle
 * dialog, tap bound buttons, and compare labels and cells with what the save holds. The save is
 * the shared state: the helpers at the top read it for each check, and the hero panel's relic list
 * is refilled from it before the bag opens. The Resolve fixture adds the dialog to the Bag
 * fixture, and the last test works on a merge cell put together by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/gear/ref_equip_list.h"
#include "config/text/system_language.h"
#include "engine/platform/input.h"
#include "engine/render/model_image.h"
#include "engine/store/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_setup.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/common/common_inventory.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/saved_json.h"
#include "support/log_guard.h"
#include "ui/framework/common/common_widgets.h"
#include "ui/framework/view_fixture.h"
#include "ui/gear/bag/bag_rules.h"
#include "ui/gear/bag/wnd_bag.h"
#include "ui/gear/bag/wnd_equip_resolve.h"
#include "ui/gear/cells/wnd_item_bag_mono.h"
#include "ui/gear/gear_world.h"
#include "ui/gear/panel/wnd_relic_panel.h"

namespace game {
namespace {

using gear_test::GearWorld;
using view_fixture::Tap;

// Rows of the shipped equipment table: two weapons of quality 2 and 3, and the material that
// weapons are upgraded with.
constexpr int kGreenSword = 10017;
constexpr int kBlueSword = 10033;
constexpr int kWhetstone = 3001;

JsonPtr EquipMap() {
    return ReadSavedJson(GameDataManager::PlayerEquipData.key, GameDataManager::PlayerEquipData.fallback);
}

// A missing map, a missing key and a stored JSON null all count as not held, so it can also be
// asked about a map that could not be read.
bool Holds(const JsonPtr& map, const std::string& id) {
    const JsonPtr record = map ? map->Get(id) : nullptr;
    return record && !record->IsNull();
}

bool InRelicBag(const std::string& id) {
    return Holds(JsonUtilityPlus::ToObject(GameDataManager::PlayerRelicBagData.Get()), id);
}

int Count(int item) { return CommonFunction::GetPlayerItemCount(std::to_string(item)); }

/// The relic list that the hero panel keeps, as it reads it from the relic bag.
void PanelReadsRelics() {
    // Works on the panel's own list and empties it first, so that reading twice does not list a
    // relic twice. With no relic bag to parse the list stays empty, and records for which
    // RelicInfo::Create gives nothing are left out.
    std::vector<RelicPtr>& relics = WndRelicPanel::Instance().relicInfos;
    relics.clear();
    const JsonPtr bag = JsonUtilityPlus::ToObject(GameDataManager::PlayerRelicBagData.Get());
    if (!bag) return;
    for (const std::string& key : bag->GetKeys())
        if (auto relic = RelicInfo::Create(bag->Get(key))) relics.emplace_back(std::move(relic));
}

TEST(BagRules, ListsWeaponsByQualityThenIdThenLevel) {
    GearWorld world;
    const EquipPtr low = world.GiveEquip(kGreenSword, 3);
    const EquipPtr high = world.GiveEquip(kGreenSword, 7);
    const EquipPtr better = world.GiveEquip(kBlueSword, 1);
    ASSERT_TRUE(low && high && better);
    // A material in the equipment map and a record whose row is gone stay out of the bag.
    CommonFunction::AddNewOrUpdateEquip("test_material", std::to_string(kWhetstone), 1, 0, 1);
    CommonFunction::AddNewOrUpdateEquip("test_gone", "999999", 1, 0, 1);
    // A worn piece is listed too.
    CommonFunction::UseEquip("Weapon_1", low->UniID);

    std::vector<std::string> order;
    for (const EquipPtr& piece : bag_rules::BagEquipment(EquipMap())) order.push_back(piece->UniID);
    // The blue sword leads for its quality 3 despite level 1, then come the two green swords of
    // quality 2, level 7 before level 3. Neither the whetstone nor row 999999 appears.
    EXPECT_EQ(order, (std::vector<std::string>{better->UniID, high->UniID, low->UniID}));
}

TEST(BagRules, ADamagedRecordIsLoggedWithItsTextAndTheRestIsListed) {
    GearWorld world;
    const EquipPtr sword = world.GiveEquip(kGreenSword, 3);
    ASSERT_TRUE(sword);
    JsonPtr map = EquipMap();
    // The EquipId is a word where the other records hold a row number, which makes this one
    // unusable. It goes only into the map in hand, which is passed straight to the listing.
    map->Add("broken", JsonUtilityPlus::ToObject(R"({"Id":"broken","EquipId":"sword","EquipLvl":1})"));
    // Set up before the listing, which is what logs the error; the expected text holds both the
    // save key and the whole record.
    const test::ExpectError logged(
        R"("GameDataPlayerEquipData" is damaged, left out: {"Id":"broken","EquipId":"sword","EquipLvl":1})");
    std::vector<std::string> listed;
    for (const EquipPtr& piece : bag_rules::BagEquipment(map)) listed.push_back(piece->UniID);
    EXPECT_EQ(listed, (std::vector<std::string>{sword->UniID}));
}

TEST(BagRules, RelicsSortAsEquipmentDoes) {
    GearWorld world;
    const RelicPtr plain = world.GiveRelic(1002);
    const RelicPtr orange = world.GiveRelic(1401);
    const RelicPtr sameQuality = world.GiveRelic(1001);
    ASSERT_TRUE(plain && orange && sameQuality);
    // Four entries go in and three come out: the null is dropped. Relic 1401 leads by quality, and
    // 1001 comes before 1002 by id although it was passed after it.
    const std::vector<RelicPtr> sorted = bag_rules::BagRelics({plain, nullptr, orange, sameQuality});
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0], orange);
    EXPECT_EQ(sorted[1], sameQuality);
    EXPECT_EQ(sorted[2], plain);
}

TEST(BagRules, DismantlingGivesBackHalfTheMaterialsHalvesToEven) {
    GearWorld world;
    struct Case {
        int row;
        int materialCost;
        int mat;
    };
    // Level 1: half the row's material cost; 1.5 rounds up to 2, 2.5 down to 2, 0.5 down to 0.
    for (const Case& c : {Case{10001, 1, 0}, Case{10033, 3, 2}, Case{10049, 5, 2}, Case{10065, 8, 4}}) {
        // Pins the table's cost first, so a changed row is reported as such and not as a wrong
        // yield.
        ASSERT_EQ(RefEquipList::Instance().Get(c.row)->UpgradeMat, c.materialCost) << "row " << c.row;
        const EquipPtr piece = world.GiveEquip(c.row, 1);
        ASSERT_TRUE(piece);
        const bag_rules::ResolveYield yield = bag_rules::YieldOf(*piece);
        EXPECT_EQ(yield.mat, c.mat) << "row " << c.row;
        EXPECT_EQ(yield.materialId, kWhetstone);
    }
    // A relic's base is 20 at quality 0, 60 at quality 4; its material follows its type.
    struct RelicCase {
        int row;
        int mat;
        int materialId;
    };
    // Half of the base at level 1: 20 gives 10 for relics 1002 and 1001, and 60 gives 30 for 1404.
    // The three rows lead to three different materials.
    for (const RelicCase& c :
         {RelicCase{1002, 10, 3003}, RelicCase{1001, 10, 3002}, RelicCase{1404, 30, 3005}}) {
        const RelicPtr relic = world.GiveRelic(c.row);
        ASSERT_TRUE(relic);
        const bag_rules::ResolveYield yield = bag_rules::YieldOf(*relic);
        EXPECT_EQ(yield.mat, c.mat) << "relic " << c.row;
        EXPECT_EQ(yield.materialId, c.materialId) << "relic " << c.row;
    }
}

TEST(BagRules, AHigherLevelGivesBackPartOfWhatItsLevelsCost) {
    GearWorld world;
    const EquipPtr fresh = world.GiveEquip(10065, 1);
    const EquipPtr trained = world.GiveEquip(10065, 5);
    ASSERT_TRUE(fresh && trained);
    // Both pieces come from the same row, so the base part is equal and the difference can only
    // come from the four levels gained.
    EXPECT_GT(bag_rules::YieldOf(*trained).mat, bag_rules::YieldOf(*fresh).mat);
    EXPECT_GT(bag_rules::YieldOf(*trained).gold, bag_rules::YieldOf(*fresh).gold);
}

/// The bag on its shipped layout under a screen canvas, with the hero panel's relic list kept
/// as the panel keeps it.
class Bag : public ::testing::Test {
protected:
    // Order matters: the canvas is the parent the layout is built under, and the window is bound
    // to the view only once that exists. A failed assertion here keeps the test body from running,
    // so the tests can use the view and its grids without checking them again.
    void SetUp() override {
        auto canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        view = BuildView<WndBagMono>("UI/Layouts/Lobby/WndBag", &canvas->Transform());
        ASSERT_NE(view, nullptr);
        WndBag::Instance().OnInit(view);
        ASSERT_TRUE(view->LoopListView_Equip && view->LoopListView_Relic && view->bagItem);
    }

    // The relic list is refilled before OnOpen, so relics given since the last opening are in it.
    // The two frames let the grids lay out their cells before a test reads them.
    void Open() {
        PanelReadsRelics();
        WndBag::Instance().OnOpen();
        world.lobby.game.World().Run(2);
    }

    /// The shown cells of a grid.
    static std::vector<WndBagItem*> Cells(engine::RecyclingGrid& grid) {
        // Starts at the first shown index, so entry 0 is piece 0 only while the grid is at its
        // top. An entry is null when a cell lacks the component, which is why callers test the
        // pointers first.
        std::vector<WndBagItem*> cells;
        for (int i = grid.FirstShown(); i <= grid.LastShown(); ++i)
            if (engine::GameObject* cell = grid.ShownCell(i))
                cells.push_back(cell->GetComponent<WndBagItem>());
        return cells;
    }

    // Built with the fixture, before SetUp creates any object, and destroyed after the pointers
    // below, which own nothing.
    GearWorld world;
    engine::Canvas* canvas = nullptr;
    WndBagMono* view = nullptr;
};

TEST_F(Bag, ShowsEachTabWithItsCountsAndKeepsTheTabBetweenOpenings) {
    world.GiveEquip(kGreenSword, 3);
    world.GiveEquip(kBlueSword, 1);
    world.GiveRelic(1002);
    Open();
    WndBag& bag = WndBag::Instance();
    // Tab 0 is the equipment and tab 1 the relics.
    EXPECT_EQ(bag.nowTag, 0);
    EXPECT_EQ(view->title->Text(), "Bag");
    EXPECT_EQ(view->combineBtnTxt->Text(), "Merge");
    EXPECT_EQ(view->tagButton_Equip_txt->Text(), "Gear");
    EXPECT_EQ(view->tagButton_Relic_txt->Text(), "Relics");
    EXPECT_TRUE(view->LoopListView_Equip->GameObject().ActiveSelf());
    EXPECT_FALSE(view->LoopListView_Relic->GameObject().ActiveSelf());
    EXPECT_EQ(view->LoopListView_Equip->Count(), 2);
    EXPECT_EQ(view->tagButton_Equip->Color(), WndBag::kTagSelected);
    EXPECT_EQ(view->tagButton_Relic->Color(), WndBag::kTagOther);

    // This Tap calls the click listener on the object directly, without pointer routing, and fails
    // the test if the object is null or has no click bound.
    Tap(&view->tagButton_Relic->GameObject());
    world.lobby.game.World().Run(2);
    EXPECT_EQ(bag.nowTag, 1);
    EXPECT_FALSE(view->LoopListView_Equip->GameObject().ActiveSelf());
    EXPECT_TRUE(view->LoopListView_Relic->GameObject().ActiveSelf());
    EXPECT_EQ(view->LoopListView_Relic->Count(), 1);
    EXPECT_EQ(view->tagButton_Relic->Color(), WndBag::kTagSelected);
    const std::vector<WndBagItem*> relics = Cells(*view->LoopListView_Relic);
    ASSERT_EQ(relics.size(), 1u);
    ASSERT_TRUE(relics[0] && relics[0]->relicInfo);
    EXPECT_FALSE(relics[0]->equipInfo);
    EXPECT_EQ(relics[0]->txtDesc->Text(), "Lv.1");

    Tap(view->closeBtn.TryGet());
    EXPECT_FALSE(bag.isOpen);
    // Changed while the bag is closed, so the texts checked below must be fetched again on
    // opening; the tab number, in contrast, survives the close.
    SystemLanguage.Set("Chinese");
    Open();
    EXPECT_EQ(bag.nowTag, 1);
    EXPECT_TRUE(view->LoopListView_Relic->GameObject().ActiveSelf());
    EXPECT_EQ(view->title->Text(), "背包");
    EXPECT_EQ(view->combineBtnTxt->Text(), "合成");
    EXPECT_FALSE(view->txtEmpty->GameObject().ActiveSelf());
}

TEST_F(Bag, AnEmptyTabSaysSo) {
    Open();
    EXPECT_EQ(view->LoopListView_Equip->Count(), 0);
    ASSERT_TRUE(view->txtEmpty);
    EXPECT_TRUE(view->txtEmpty->GameObject().ActiveSelf());
    EXPECT_EQ(view->txtEmpty->Text(), "Nothing here yet");
    // No frame runs after this call: the add itself must make the open bag list the piece and hide
    // the empty text.
    CommonFunction::AddNewOrUpdateEquip("fresh", std::to_string(kGreenSword), 1, 0, 1);
    EXPECT_FALSE(view->txtEmpty->GameObject().ActiveSelf()) << "a new piece refreshes the open bag";
    EXPECT_EQ(view->LoopListView_Equip->Count(), 1);
}

TEST_F(Bag, MarksWornPiecesAndOrdersTheCells) {
    const EquipPtr worn = world.GiveEquip(kBlueSword, 2);
    const EquipPtr spare = world.GiveEquip(kBlueSword, 9);
    // Wearing the lower-level piece shows that being worn does not move it up: level 9 still comes
    // before level 2.
    CommonFunction::UseEquip("Weapon_2", worn->UniID);
    Open();
    const std::vector<WndBagItem*> cells = Cells(*view->LoopListView_Equip);
    ASSERT_GE(cells.size(), 2u);
    // Same row: the higher level first.
    ASSERT_TRUE(cells[0] && cells[1]);
    EXPECT_EQ(cells[0]->equipInfo->UniID, spare->UniID);
    EXPECT_EQ(cells[0]->txtDesc->Text(), "Lv.9");
    EXPECT_FALSE(cells[0]->hasEquiped);
    EXPECT_FALSE(cells[0]->equipedRoot->ActiveSelf());
    EXPECT_EQ(cells[1]->equipInfo->UniID, worn->UniID);
    EXPECT_TRUE(cells[1]->hasEquiped);
    EXPECT_TRUE(cells[1]->equipedRoot->ActiveSelf());
    EXPECT_EQ(cells[1]->equipedTxt->Text(), "Worn");
    EXPECT_FALSE(cells[1]->improveRoot->ActiveSelf());
    EXPECT_EQ(cells[1]->type_Img->Sprite(), CommonFunction::loadSprite("Type_Weapon"));
    // Item icons are models drawn to the icon atlas.
    const auto* model = cells[1]->icon_Img->GetComponent<engine::ModelImage>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->ModelPath(), "Models/" + RefEquipList::Instance().Get(kBlueSword)->IconName);
}

TEST_F(Bag, AThousandPiecesMakeOnlyTheCellsInView) {
    // Written as one map: a thousand single adds would rewrite it a thousand times.
    JsonPtr map = JsonValue::Object();
    // All pieces share one row of the table, with levels cycling from 1 to 30: i = 29 gives 30 and
    // i = 30 gives 1 again.
    for (int i = 0; i < 1000; ++i) {
        const std::string id = "many_" + std::to_string(i);
        map->Add(id, JsonUtilityPlus::ToObject("{\"Id\":\"" + id + "\",\"EquipId\":\"" +
                                               std::to_string(kGreenSword) +
                                               "\",\"EquipLvl\":" + std::to_string(1 + i % 30) +
                                               ",\"EquipExp\":0,"
                                               "\"EquipImproveLvl\":1}"));
    }
    GameDataManager::PlayerEquipData.Set(JsonUtilityPlus::ToString(map));
    Open();
    engine::RecyclingGrid& grid = *view->LoopListView_Equip;
    EXPECT_EQ(grid.Count(), 1000);
    // Four to a row: the rows in view and a spare row on each side at most.
    const float height = grid.GetComponent<engine::RectTransform>()->Rect().height;
    // For a height of 6.4 pitches the cast gives 6; one row for the cut-off part and two spare
    // rows make 9, or 36 cells.
    const int most = (static_cast<int>(height / grid.Pitch()) + 3) * 4;
    EXPECT_LE(static_cast<int>(grid.Content->Transform().ChildCount()), most);
    // Caps the bound itself at ten rows, since a very tall grid would let the check above pass
    // with far more cells.
    EXPECT_LE(most, 40);

    // A thousand pieces in rows of four make rows 0 to 249, so the last value is the end of the
    // list.
    for (const int row : {100, 180, 249}) {
        grid.SetContentPosition({0, row * grid.Pitch()});
        world.lobby.game.World().Run(2);
        EXPECT_LE(static_cast<int>(grid.Content->Transform().ChildCount()), most)
            << "cells are reused at row " << row;
        engine::GameObject* cell = grid.ShownCell(row * 4);
        ASSERT_TRUE(cell) << "row " << row;
        // Compares pointers: the reused cell must hold the very piece at that index, such as 996
        // for row 249.
        EXPECT_EQ(cell->GetComponent<WndBagItem>()->equipInfo, WndBag::Instance().equipData[row * 4]);
    }
}

TEST_F(Bag, ScrollsWhenDraggedOnACellOrBetweenCells) {
    for (int i = 0; i < 40; ++i) world.GiveEquip(kGreenSword, 1 + i);
    Open();
    engine::World& game = world.lobby.game.World();
    engine::RecyclingGrid& grid = *view->LoopListView_Equip;
    const engine::Rect area = grid.GetComponent<engine::RectTransform>()->WorldRect();
    // With four equal columns, 0.5 of the width is the border between the second and third, and
    // 0.125 is the middle of the first.
    const float middle = area.x + area.width * 0.5f;
    // The middle of the grid falls between two columns; a quarter in lies on a cell.
    for (const float x : {middle, area.x + area.width * 0.125f}) {
        // Back to the top, so the second drag is not credited with the distance of the first.
        grid.SetContentPosition({0, 0});
        game.Run(1);
        engine::Input& input = game.Get<engine::Input>();
        const float y = area.y + area.height * 0.4f;
        input.PushPointerDown(1, {x, y});
        game.Run(1);
        for (int step = 1; step <= 10; ++step) {
            input.PushPointerMove(1, {x, y + 40.0f * step});
            game.Run(1);
        }
        input.PushPointerUp(1, {x, y + 400});
        game.Run(5);
        // Asks for more than 300 of the 400 dragged, so part of the movement may be lost before
        // the drag takes hold.
        EXPECT_GT(grid.ContentPosition().y, 300) << "dragged at x " << x;
        EXPECT_GT(grid.FirstShown(), 0) << "dragged at x " << x;
    }
}

/// The dismantle dialog on its shipped layout, the bag open beside it.
class Resolve : public Bag {
protected:
    void SetUp() override {
        // Runs first because it creates the canvas that the dialog is built under.
        Bag::SetUp();
        resolveView =
            BuildView<WndEquipResolveMono>("UI/Layouts/Lobby/WndEquipResolve", &canvas->Transform());
        ASSERT_NE(resolveView, nullptr);
        WndEquipResolve::Instance().OnInit(resolveView);
    }
    WndEquipResolveMono* resolveView = nullptr;
};

TEST_F(Resolve, DismantlingAWeaponPaysOnceAndEmptiesItsCell) {
    const EquipPtr sword = world.GiveEquip(10065, 1);
    Open();
    const int listed = view->LoopListView_Equip->Count();
    const int before = Count(kWhetstone);
    WndEquipResolve& resolve = WndEquipResolve::Instance();
    resolve.SetData(sword);
    EXPECT_TRUE(resolve.isOpen);
    EXPECT_EQ(resolveView->txtTitle->Text(), "Dismantle");
    // Row 10065 costs 8 material, and half of that at level 1 is 4.
    EXPECT_EQ(resolveView->txtMaterial->Text(), "x4");
    EXPECT_EQ(resolveView->txtLv->Text(), "Lv.1");
    EXPECT_TRUE(resolveView->imgMaterial->Enabled());

    Tap(resolveView->btnResolve.TryGet());
    // Both changes are in the save at once: the icon's flight pays nothing more.
    EXPECT_EQ(Count(kWhetstone), before + 4);
    EXPECT_FALSE(Holds(EquipMap(), sword->UniID));
    EXPECT_FALSE(resolve.isOpen);
    EXPECT_EQ(view->LoopListView_Equip->Count(), listed - 1) << "the open bag follows at once";

    // A second press of a stale dialog, or a late video, finds nothing to pay for.
    resolve.ResolveOnClick(1);
    resolve.ResolveOnClick(2);
    world.lobby.game.World().Run(120);
    EXPECT_EQ(Count(kWhetstone), before + 4);
}

TEST_F(Resolve, AGameEndedRightAfterTheTapHasSavedBothHalves) {
    const EquipPtr sword = world.GiveEquip(10065, 1);
    const RelicPtr plume = world.GiveRelic(1002);
    WndEquipResolve& resolve = WndEquipResolve::Instance();
    resolve.SetData(sword);
    Tap(resolveView->btnResolve.TryGet());
    resolve.SetData(plume);
    Tap(resolveView->btnResolve.TryGet());
    // The game ends before the materials' icons land: the save as the next start reads it.
    engine::PreferenceStore& store = world.lobby.game.Store();
    // The path is copied and the store closed before the file is opened again, so the values below
    // come from what was saved and not from the running game's memory.
    const std::string path = store.Path();
    store.Close();
    engine::StoreOpenResult reopened = engine::PreferenceStore::Open({.path = path});
    ASSERT_TRUE(reopened.store);
    const JsonPtr items =
        JsonUtilityPlus::ToObject(reopened.store->GetString(GameDataManager::PlayerItems.key));
    ASSERT_TRUE(items);
    // The totals equal the two yields, 8 / 2 = 4 and 20 / 2 = 10, so this save started with
    // neither material.
    EXPECT_EQ(JsonUtilityPlus::GetInt(items, "3001"), 4);
    EXPECT_EQ(JsonUtilityPlus::GetInt(items, "3003"), 10);
    const JsonPtr equipment =
        JsonUtilityPlus::ToObject(reopened.store->GetString(GameDataManager::PlayerEquipData.key));
    ASSERT_TRUE(equipment);
    EXPECT_FALSE(Holds(equipment, sword->UniID));
    const JsonPtr relics =
        JsonUtilityPlus::ToObject(reopened.store->GetString(GameDataManager::PlayerRelicBagData.key));
    ASSERT_TRUE(relics);
    EXPECT_FALSE(Holds(relics, plume->UniID));
}

TEST_F(Resolve, DismantlingARelicPaysOnceEvenWhenPressedAgain) {
    const RelicPtr plume = world.GiveRelic(1002);
    ASSERT_TRUE(plume);
    // Picks the relic tab before opening, since the bag opens on the tab number it already holds.
    WndBag::Instance().nowTag = 1;
    Open();
    EXPECT_EQ(view->LoopListView_Relic->Count(), 1);
    const int before = Count(3003);
    WndEquipResolve& resolve = WndEquipResolve::Instance();
    resolve.SetData(plume);
    EXPECT_EQ(resolveView->txtMaterial->Text(), "x10");
    EXPECT_FALSE(resolveView->itemType->GameObject().ActiveSelf()) << "a relic shows no type badge here";

    // The argument multiplies the yield: 10 times 2 is 20. A tap on the plain dismantle button
    // pays the single amount.
    resolve.ResolveOnClick(2);
    EXPECT_EQ(Count(3003), before + 20);
    EXPECT_FALSE(InRelicBag(plume->UniID));
    EXPECT_FALSE(resolve.isOpen);

    // The relic is gone: a repeated call must not pay again.
    resolve.ResolveOnClick(1);
    resolve.ResolveOnClick(2);
    EXPECT_EQ(Count(3003), before + 20);
}

TEST_F(Resolve, ClosingOrAnUnpaidVideoChangesNothing) {
    const EquipPtr sword = world.GiveEquip(kBlueSword, 1);
    const int before = Count(kWhetstone);
    WndEquipResolve& resolve = WndEquipResolve::Instance();
    resolve.SetData(sword);
    Tap(resolveView->btnClose.TryGet());
    EXPECT_FALSE(resolve.isOpen);
    // With no video entry in this world the video button grants nothing.
    resolve.SetData(sword);
    Tap(resolveView->btnAdResolve.TryGet());
    world.lobby.game.World().Run(10);
    EXPECT_EQ(Count(kWhetstone), before);
    EXPECT_TRUE(Holds(EquipMap(), sword->UniID));
    EXPECT_TRUE(resolve.isOpen);
}

/// A merge-window cell as a layout lays it out: its parts are named children.
WndItemBagMono& MakeItemCell() {
    engine::Ref<engine::GameObject> cell = engine::GameObject::Create("WndItemBagMono");
    cell->AddComponent<engine::RectTransform>();
    // The parts have to be there before AttachTo, which is therefore called last. Their names are
    // those of the cell's fields checked below, and txtLvl gets a label instead of an image.
    for (const char* part : {"imgQuality", "imgIcon", "imgLvl", "imgType", "goCheck", "goLock", "goCanUse"})
        engine::GameObject::Create(part, &cell->Transform())->AddComponent<engine::UiImage>();
    engine::GameObject::Create("txtLvl", &cell->Transform())->AddComponent<engine::Label>();
    return WndItemBagMono::AttachTo(*cell);
}

TEST(ItemBagCell, MergeMarksFollowTheChosenPiece) {
    GearWorld world;
    WndItemBagMono& cell = MakeItemCell();
    const EquipPtr chosen = world.GiveEquip(kGreenSword, 1);
    const EquipPtr twin = world.GiveEquip(kGreenSword, 4);
    const EquipPtr other = world.GiveEquip(kBlueSword, 1);
    const RelicPtr relic = world.GiveRelic(1002);

    // The check and canCombine flags go into the cell as given, while locked is a result the cell
    // has to work out for itself.
    struct Case {
        const char* what;
        ItemPtr item;
        ItemPtr chosenItem;
        bool check;
        bool canCombine;
        bool locked;
    };
    for (const Case& c : {Case{"another row", other, chosen, false, false, true},
                          Case{"the same row", twin, chosen, false, true, false},
                          Case{"the chosen one itself", chosen, chosen, true, false, false},
                          Case{"nothing chosen", other, nullptr, false, true, false},
                          Case{"a relic against a sword", relic, chosen, false, false, true}}) {
        // One cell goes through all five cases, so marks left by the case before must be reset. In
        // the table the lock shows exactly when both flags are false: for another row and for the
        // relic.
        cell.SetCombineData(c.item, c.chosenItem, c.check, c.canCombine);
        // Filling for a merge sets this to 1, the plain SetData further down to 0.
        EXPECT_EQ(cell.itemType, 1) << c.what;
        EXPECT_EQ(cell.isCheck, c.check) << c.what;
        EXPECT_EQ(cell.goLock->ActiveSelf(), c.locked) << c.what;
        EXPECT_EQ(cell.goCheck->ActiveSelf(), c.check) << c.what;
        EXPECT_EQ(cell.goCanUse->ActiveSelf(), c.canCombine) << c.what;
        EXPECT_EQ(cell.Item(), c.item) << c.what;
    }
    // The last case was a relic, so the sword data of the cases before it must be gone.
    EXPECT_EQ(cell.relicData, relic);
    EXPECT_FALSE(cell.equipData);
    EXPECT_EQ(cell.imgQuality->Sprite(), CommonFunction::loadSprite("Quality_Gray")) << "a relic one step up";

    // A plain fill leaves the selected and locked marks, and hides the combinable one.
    cell.SetData(twin);
    EXPECT_EQ(cell.itemType, 0);
    EXPECT_EQ(cell.txtLvl->Text(), "Lv.4");
    EXPECT_FALSE(cell.imgLvl->Enabled());
    // Still lit from the relic case, since SetData does not touch it; a cell reused outside a
    // merge keeps the lock until it is cleared.
    EXPECT_TRUE(cell.goLock->ActiveSelf());
    EXPECT_FALSE(cell.goCanUse->ActiveSelf());

    // Clear takes away what SetData leaves alone, the lock included, and switches the icon and
    // quality images off.
    cell.Clear();
    EXPECT_FALSE(cell.Item());
    EXPECT_FALSE(cell.imgIcon->Enabled());
    EXPECT_FALSE(cell.imgQuality->Enabled());
    EXPECT_FALSE(cell.goLock->ActiveSelf());
    EXPECT_EQ(cell.txtLvl->Text(), "");
    // Filled again after a clear, its images come back.
    cell.SetData(other);
    EXPECT_TRUE(cell.imgQuality->Enabled());
    EXPECT_TRUE(cell.imgIcon->Enabled());
    EXPECT_TRUE(cell.imgType->Enabled());
}

}  // namespace
}  // namespace game
