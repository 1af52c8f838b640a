/*
 * Checks how equipment, items, hero fragments, heroes and relics are added, changed and taken away
 * in the saved maps. A test calls a CommonFunction operation and then looks at three things: the
 * saved text behind GameDataManager, the events sent through Messenger, and the season pass deeds
 * that were recorded. InventoryCache stands between the calls and the store, so text written
 * straight to the store is seen only if that map has not been read yet. A recorded lobby,
 * connected where a test needs one, stands in for the main window.
 */
#include "profile/common/common_inventory.h"

#include <gtest/gtest.h>

#include "config/gear/ref_equip_list.h"
#include "config/gear/ref_relic_list.h"
#include "config/gear/ref_relic_random_property_list.h"
#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "foundation/json/json_utility_plus.h"
#include "profile/items/equip_info.h"
#include "profile/items/item_fixtures.h"
#include "profile/items/relic_info.h"
#include "profile/save/game_data_manager.h"
#include "support/game_world.h"
#include "support/log_guard.h"

namespace game {
namespace {

using namespace CommonFunction;
namespace GDM = GameDataManager;

/// Records what the inventory asks of the lobby; flights land at once.
class RecordedLobby final : public engine::Tracked, public InventoryLobby {
public:
    void PlayFx_ItemFlyToBottom(std::string_view icon, std::string_view tab,
                                const Callback<>& landed) override {
        // Icon and tab are joined into one string, so a single comparison checks both along with
        // the order of the flights.
        flights.push_back(std::string(icon) + "->" + std::string(tab));
        // The callback may be empty. Running it inside the call lets a test count the landing
        // event straight afterwards, with no frames to wait for.
        if (landed) landed();
    }
    bool IsMainWindowBound() override { return bound; }
    std::vector<std::string> flights;
    bool bound = true;
};

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Row 101 has a MaxLevel of 3 so that one upgrade from level 2 reaches the cap. Ids 999
        // and 777 are left out on purpose: the tests use them as pieces and items without a row.
        RefEquipList::Instance().Load(R"([
            {"Id": 101, "TypeString": "Weapon", "IconName": "Blade", "Quality": 3, "MaxLevel": 3},
            {"Id": 201, "TypeString": "Armor", "Quality": 4, "MaxLevel": 90},
            {"Id": 301, "TypeString": "Necklace", "Quality": 5, "MaxLevel": 90},
            {"Id": 501, "TypeString": "Item", "IconName": "Chest"},
            {"Id": 102, "TypeString": "Weapon", "Quality": 1, "MaxLevel": 90}
        ])");
        // The int64_t start matters: 1.8 billion seconds times a million does not fit in 32 bits.
        // The cooldown and extra weapon tests reckon from this second.
        clock().SetUtcMicros(int64_t{1'800'000'000} * 1'000'000);
    }
    // The cast is unchecked, so it holds only as long as the test world runs on a ManualClock.
    engine::ManualClock& clock() { return static_cast<engine::ManualClock&>(game.World().Clock()); }

    test::GameWorld game;
};

TEST_F(InventoryTest, SavingANewPieceCountsItsSlotAndQuality) {
    test::DeedRecorder recorder;
    test::EventCounter refresh(MessengerEvent::RefreshEquipWhenUpdate);
    const JsonPtr record = AddNewOrUpdateEquip("1800000000000", "301", 1, 0, 1);
    AddNewOrUpdateEquip("1800000000001", "201", 1, 0, 1);
    AddNewOrUpdateEquip("1800000000002", "101", 1, 0, 1);
    AddNewOrUpdateEquip("1800000000003", "999", 1, 0, 1);  // no row: saved, not counted
    AddNewOrUpdateEquip("7", "101", 2, 0, 1);              // a starting piece: not counted
    // The whole text is compared, so the order of the keys and the kind of each value count: the
    // ids are strings and the levels are numbers.
    EXPECT_EQ(JsonUtilityPlus::ToString(record),
              R"({"Id":"1800000000000","EquipId":"301","EquipLvl":1,"EquipExp":0,"EquipImproveLvl":1})");
    ASSERT_EQ(recorder.deeds.size(), 3u);
    EXPECT_EQ(recorder.deeds[0].type, MgrSeasonPass::TaskType::GetRing);
    EXPECT_EQ(recorder.deeds[0].condition, "5");
    EXPECT_EQ(recorder.deeds[1].type, MgrSeasonPass::TaskType::GetArmor);
    EXPECT_EQ(recorder.deeds[2].type, MgrSeasonPass::TaskType::GetWeapon);
    // Saving and counting are separate: all five calls send the refresh, though only three pieces
    // were recorded as deeds.
    EXPECT_EQ(refresh.count, 5);
    const JsonPtr bag = JsonUtilityPlus::ToObject(GDM::PlayerEquipData.Get());
    EXPECT_EQ(bag->GetLength(), 5);
    EXPECT_TRUE(bag->HasKey("1800000000003"));
}

TEST_F(InventoryTest, AddNewEquipKeepsAnExistingPieceAndMarksNewOnes) {
    AddNewOrUpdateEquip("5", "101", 2, 30, 2);
    // AddNewEquip leaves a known id alone, so level 2 survives the 1 passed here and the request
    // for a new mark is ignored. AddNewOrUpdateEquip would write the new values.
    AddNewEquip("5", "101", 1, true);
    EXPECT_EQ(JsonUtilityPlus::ToObject(GDM::PlayerEquipData.Get())->Get("5")->Get("EquipLvl")->GetInt(), 2);
    EXPECT_FALSE(CheckNewEquipFlag("5"));
    AddNewEquip("6", "102", 1, true);
    EXPECT_TRUE(CheckNewEquipFlag("6"));
    EXPECT_EQ(GDM::NewEquipFlag.Get(), "6");
}

TEST_F(InventoryTest, AddNewEquipCountsOnlyNewlyMadePieces) {
    test::DeedRecorder recorder;
    AddNewEquip("6", "102", 1, false);  // a starting piece's short id: not counted
    AddNewEquip("1800000000004", "201", 1, false);
    ASSERT_EQ(recorder.deeds.size(), 1u);
    EXPECT_EQ(recorder.deeds[0].type, MgrSeasonPass::TaskType::GetArmor);
    EXPECT_EQ(recorder.deeds[0].condition, "4");
}

// Piece 5 starts one level below its row's cap of 3, so the first upgrade succeeds and the second
// is refused. An unknown id and a capped piece both give an empty result, and so does a piece
// without a row, which logs an error as well.
TEST_F(InventoryTest, EquipUpgradeRaisesTheSavedLevelUntilTheCap) {
    AddNewOrUpdateEquip("5", "101", 2, 30, 2);
    AddNewOrUpdateEquip("6", "999", 1, 0, 1);
    EXPECT_FALSE(EquipUpgrade("nothing"));
    const auto upgraded = EquipUpgrade("5");
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(upgraded->Level, 3);
    EXPECT_EQ(upgraded->ImproveLvl, 2);
    EXPECT_EQ(JsonUtilityPlus::ToObject(GDM::PlayerEquipData.Get())->Get("5")->Get("EquipLvl")->GetInt(), 3);
    EXPECT_FALSE(EquipUpgrade("5")) << "at the row's MaxLevel";
    const test::ExpectError expected("no equipment row");
    EXPECT_FALSE(EquipUpgrade("6"));
}

// The map goes from slot name to unique id, and HasEquiped looks among the ids. That is why the
// slot name itself is not found.
TEST_F(InventoryTest, WornSlotsHoldUniqueIds) {
    UseEquip("Weapon_1", "5");
    EXPECT_TRUE(HasEquiped("5"));
    EXPECT_FALSE(HasEquiped("Weapon_1"));
    {
        // The counter lives in its own block so that it sees just these two calls. Taking off an
        // id that no slot holds changes nothing and sends no event.
        test::EventCounter refresh(MessengerEvent::RefreshEquipedWhenUpdate);
        TakeOffEquipFromUniID("8");
        EXPECT_EQ(refresh.count, 0);
        TakeOffEquipFromUniID("5");
        EXPECT_EQ(refresh.count, 1);
    }
    EXPECT_FALSE(HasEquiped("5"));
    UseEquip("SubWeapon_1", "9");
    TakeOffEquip("SubWeapon_1");
    EXPECT_EQ(GDM::PlayerEquips.Get(), "{}");

    EXPECT_TRUE(CanUseExtWeapon("Weapon_1"));
    EXPECT_FALSE(CanUseExtWeapon("Weapon_2"));
    // This lies 100 seconds ahead of the fixture's clock, which opens Weapon_2. SubWeapon_2 stays
    // closed even so.
    GDM::PlayerExtWeapon_OutSide_UseDate.Set(1'800'000'100);
    EXPECT_TRUE(CanUseExtWeapon("Weapon_2"));
    EXPECT_FALSE(CanUseExtWeapon("SubWeapon_2"));
}

TEST_F(InventoryTest, NewMarksUnlockTheEquipmentPageFirst) {
    EXPECT_FALSE(GDM::IsUnLockEquip.Get());
    // Clearing a mark that was never set still unlocks the page, but the list of marks does not
    // change and so is not written.
    SetNewEquipFlag("1", false);
    EXPECT_TRUE(GDM::IsUnLockEquip.Get());
    EXPECT_EQ(GDM::NewEquipFlag.Get(), "");
    EXPECT_FALSE(game.Store().HasKey(GDM::NewEquipFlag.key)) << "no change, nothing saved";

    std::vector<std::string> shown;
    const auto listener =
        Callback<std::string_view>::From([&](std::string_view text) { shown.emplace_back(text); });
    // The listener captures a local vector by reference and is kept in a variable, so that the
    // same callback can be removed again before that vector goes away.
    Messenger::AddListener<std::string_view>(MessengerEvent::RefreshRedDot_Equip, listener);
    SetNewEquipFlag("1", true);
    SetNewEquipFlag("2", true);
    SetNewEquipFlag("1", false);
    SetNewEquipFlag("2", false);
    Messenger::RemoveListener<std::string_view>(MessengerEvent::RefreshRedDot_Equip, listener);
    // One text arrives per change. Clearing piece 1 still shows "New" because piece 2 is marked;
    // the text becomes empty when the last mark goes.
    EXPECT_EQ(shown, (std::vector<std::string>{"New", "New", "New", ""}));
    SetNewEquipFlag("3", true);
    ClearNewEquipFlag();
    EXPECT_FALSE(CheckNewEquipFlag("3"));
    EXPECT_EQ(GDM::NewEquipFlag.Get(), "");
}

TEST_F(InventoryTest, ItemCountsAreCachedAndSpendsBeyondThemRefused) {
    int callbacks = 0;
    const auto count = Callback<>::From([&] { ++callbacks; });
    ProcessingPlayerItem("501", 3, true, count);
    EXPECT_EQ(GDM::PlayerItems.Get(), R"({"501":3})");
    // A spend is all or nothing: asking for 5 of 3 leaves the count at 3 and does not run the
    // callback, so a caller can take the callback as proof of success.
    ProcessingPlayerItem("501", 5, false, count);
    EXPECT_EQ(GetPlayerItemCount("501"), 3);
    EXPECT_EQ(callbacks, 1);
    ProcessingPlayerItem("501", 3, false, count);
    EXPECT_EQ(GetPlayerItemCount("501"), 0);
    EXPECT_EQ(callbacks, 2);

    game.Store().SetString(GDM::PlayerItems.key, R"({"501":40})");
    EXPECT_EQ(GetPlayerItemCount("501"), 0) << "the map is read once per run";

    test::EventCounter fragments(MessengerEvent::RefreshRelicWhenUpdate);
    ProcessingPlayerHeroFragment("11002", 2, true);
    ProcessingPlayerHeroFragment("11002", 5, false);
    EXPECT_EQ(GetHeroFragmentNum("11002"), 2);
    // The refused spend of 5 sends no event; only the gain of 2 does.
    EXPECT_EQ(fragments.count, 1);
}

// What the functions take is kept by name, so that a check tells a spend from a loss; a
// refused spend and a removal of what is not there take nothing.
TEST_F(InventoryTest, WhatTheFunctionsTakeIsRecorded) {
    ProcessingPlayerItem("501", 3, true);
    ProcessingPlayerItem("501", 2, false);
    ProcessingPlayerItem("501", 9, false);
    ProcessingPlayerHeroFragment("11002", 4, true);
    ProcessingPlayerHeroFragment("11002", 4, false);
    AddNewOrUpdateEquip("1800000000000", "101", 1, 0, 1);
    RemoveEquip("1800000000000");
    RemoveEquip("1800000000000");
    RemoveRelic("no-such-relic");
    // Keys are the saved map's key, a slash and the entry's id. Item 501 shows 2, since the later
    // spend of 9 met a count of 1 and was refused. The second RemoveEquip finds nothing, so the
    // piece stays at 1. std::less<> is part of the map's type and has to match that of the
    // recorded map for the comparison to compile.
    const std::map<std::string, int64_t, std::less<>> want = {{"PlayerItems/501", 2},
                                                              {"PrefKey_PlayerHeroFragments/11002", 4},
                                                              {"GameDataPlayerEquipData/1800000000000", 1}};
    EXPECT_EQ(InventoryCache::Current().taken, want);
}

TEST_F(InventoryTest, AFreshWorldStartsWithFreshCaches) {
    ProcessingPlayerItem("501", 3, true);
    game.Store().SetString(GDM::PlayerItems.key, R"({"501":40})");
    // The first world is still alive here and had cached a count of 3. Reading 40 shows that the
    // new world brings its own cache and store.
    test::GameWorld restarted;
    restarted.Store().SetString(GDM::PlayerItems.key, R"({"501":40})");
    EXPECT_EQ(GetPlayerItemCount("501"), 40);
}

TEST_F(InventoryTest, AddedItemsFlyToTheEquipmentTab) {
    RecordedLobby lobby;
    InventoryCache::Current().lobby.Connect(lobby);
    test::EventCounter landed(MessengerEvent::RefreshEquipData);
    // The last argument asks for the flight. It takes effect only for a gain whose item has a row,
    // so the spend below flies nothing although it passes true too.
    ProcessingPlayerItem("501", 1, true, {}, true);
    ProcessingPlayerItem("777", 1, true, {}, true);  // no row: nothing flies
    ProcessingPlayerItem("501", 1, false, {}, true);
    EXPECT_EQ(lobby.flights, (std::vector<std::string>{"Chest->equip"}));
    EXPECT_EQ(landed.count, 1);
}

TEST_F(InventoryTest, MapsThatDoNotParseAreLoggedAndStartAfresh) {
    const struct {
        const TextPref* pref;
    } maps[] = {{&GDM::PlayerEquipData}, {&GDM::PlayerEquips}, {&GDM::PlayerItems}, {&GDM::PlayerRoles}};
    // The text breaks off in the middle of an object, so none of the four maps can be parsed at
    // all.
    for (const auto& map : maps) game.Store().SetString(map.pref->key, "{\"x\":");
    {
        const test::ExpectError expected("damaged");
        AddNewOrUpdateEquip("5", "101", 1, 0, 1);
        EXPECT_FALSE(HasEquiped("5"));
        EXPECT_EQ(GetPlayerItemCount("501"), 0);
        EXPECT_FALSE(GetRoleMsgFromID("1001")) << "a damaged hero map reads as absent: no hero";
        AddOrUpdateRole(RoleMsg{"1002", 3, 1});
    }
    EXPECT_TRUE(JsonUtilityPlus::ToObject(GDM::PlayerEquipData.Get())->HasKey("5"));
    // Only the hero just saved is present. A damaged map does not bring in the starter hero,
    // unlike the empty text in HeroesStartWithTheStarterAndLevelStepsWait.
    EXPECT_EQ(GDM::PlayerRoles.Get(), R"({"1002":{"Level":3,"ImproveLevel":1}})");
}

// Here the maps parse and single entries are wrong. A bad entry reads as no hero or a count of 0,
// while its neighbours keep their values. The guards are scoped to the bad reads, so the good ones
// run outside them.
TEST_F(InventoryTest, ADamagedHeroOrCountIsLoggedWithItsKeyAndTextAndTheRestReads) {
    GDM::PlayerRoles.Set(R"({"1001":{"Level":"x","ImproveLevel":0},"1002":{"Level":4,"ImproveLevel":1}})");
    GDM::PlayerItems.Set(R"({"501":"many","502":3})");
    GDM::PlayerHeroFragments.Set(R"({"1003":{},"1004":2})");
    {
        const test::ExpectError hero(
            R"("PrefKey_PlayerRoles" is damaged, left out: {"Level":"x","ImproveLevel":0})");
        EXPECT_FALSE(GetRoleMsgFromID("1001"));
    }
    ASSERT_TRUE(GetRoleMsgFromID("1002"));
    EXPECT_EQ(GetRoleMsgFromID("1002")->Level, 4);
    {
        const test::ExpectError item(R"("PlayerItems" is damaged, left out: 501:"many")");
        EXPECT_EQ(GetPlayerItemCount("501"), 0);
    }
    EXPECT_EQ(GetPlayerItemCount("502"), 3);
    {
        const test::ExpectError fragment(R"("PrefKey_PlayerHeroFragments" is damaged, left out: 1003:{})");
        EXPECT_EQ(GetHeroFragmentNum("1003"), 0);
    }
    EXPECT_EQ(GetHeroFragmentNum("1004"), 2);
}

TEST_F(InventoryTest, HeroesStartWithTheStarterAndLevelStepsWait) {
    game.Store().SetString(GDM::PlayerRoles.key, "");
    const std::optional<RoleMsg> starter = GetRoleMsgFromID("1001");
    ASSERT_TRUE(starter);
    EXPECT_EQ(starter->Level, 1);
    // Reading is enough to create the starter: the lookup writes hero 1001 into the empty map. Any
    // other missing hero stays missing.
    EXPECT_EQ(GDM::PlayerRoles.Get(), R"({"1001":{"Level":1,"ImproveLevel":0}})");
    EXPECT_FALSE(GetRoleMsgFromID("1002"));

    RecordedLobby lobby;
    InventoryCache::Current().lobby.Connect(lobby);
    test::EventCounter refresh(MessengerEvent::RefreshRoleWhenUpdate);
    // The cooldown key ends in the selected hero's id, not the updated one's. With 1002 selected,
    // the updates of 1001 below store their wait under 1002, and the key has to be built after
    // this line.
    GDM::PlayerCurrentRole.Set(1002);
    const std::string cdKey = GDM::PrefKey_PlayerRolesUpgradeCD();
    EXPECT_EQ(cdKey, "PrefKey_PlayerRolesUpgradeCD_1002");
    const struct {
        int level;
        int wait;
    } steps[] = {{21, 0}, {20, 600}, {40, 3600}};
    for (const auto& step : steps) {
        // Without the delete, the wait stored in one round could be read in the next. Level 21 is
        // no multiple of ten and must leave the key absent, while level 20 stores 1800000000 +
        // 600.
        game.Store().DeleteKey(cdKey);
        AddOrUpdateRole(RoleMsg{"1001", step.level, 0});
        EXPECT_EQ(game.Store().GetInt(cdKey, 0), step.wait ? 1'800'000'000 + step.wait : 0) << step.level;
    }
    EXPECT_EQ(refresh.count, 3);
    lobby.bound = false;
    AddOrUpdateRole(RoleMsg{"1001", 41, 0});
    EXPECT_EQ(refresh.count, 3) << "no event while the main window is not bound";
    EXPECT_EQ(GetRoleMsgFromID("1001")->Level, 41);
}

class RelicBagTest : public InventoryTest {
protected:
    void SetUp() override {
        // The base set-up has to be called by hand, as this override replaces it; it loads the
        // equipment rows and sets the clock.
        InventoryTest::SetUp();
        RefRelicList::Instance().Load(
            R"([{"Id": 1001, "Quality": 0, "Type": 2, "Icon": "RelicPlume", "FirstPropertyRange": "201"}])");
        RefRelicRandomPropertyList::Instance().Load(
            R"([{"Id": 201, "RandomType": "float", "Quality_Main": "4|5"}])");
    }
};

TEST_F(RelicBagTest, ANewRelicFliesInAndUpdatesKeepTheirPlace) {
    RecordedLobby lobby;
    InventoryCache::Current().lobby.Connect(lobby);
    test::EventCounter refresh(MessengerEvent::RefreshRelicWhenUpdate);
    auto relic = RelicInfo::Create(*RefRelicList::Instance().Get(1001));
    auto quiet = RelicInfo::Create(*RefRelicList::Instance().Get(1001));
    AddRelicNewOrUpdate(*relic, false);
    AddRelicNewOrUpdate(*quiet, true);
    relic->Level = 3;
    AddRelicNewOrUpdate(*relic, false);
    // Three calls give one flight: the second passes true, which keeps it quiet, and the third
    // updates a relic already in the bag. The refresh event is sent for all three.
    EXPECT_EQ(lobby.flights, (std::vector<std::string>{"RelicPlume->equip"}));
    EXPECT_EQ(refresh.count, 3);
    const JsonPtr bag = JsonUtilityPlus::ToObject(GDM::PlayerRelicBagData.Get());
    EXPECT_EQ(bag->GetKeys(), (std::vector<std::string>{relic->UniID, quiet->UniID}));
    EXPECT_EQ(bag->Get(relic->UniID)->Get("Level")->GetInt(), 3);

    // The worn map goes from slot number to unique id. It is written by hand here, and
    // RemoveEquipedRelic takes the slot, not the relic's id.
    game.Store().SetString(GDM::PlayerRelicData.key, R"({"2":")" + relic->UniID + R"("})");
    EXPECT_TRUE(HasRelicEquiped(relic->UniID));
    RemoveEquipedRelic(2);
    EXPECT_FALSE(HasRelicEquiped(relic->UniID));
    RemoveBaseItem(*quiet);
    EXPECT_FALSE(JsonUtilityPlus::ToObject(GDM::PlayerRelicBagData.Get())->HasKey(quiet->UniID));
}

// Both sides have to fit: the id must be one of the shared ones and the name must be its own. Id
// 102 therefore matches AtkFixed but not AtkPer.
TEST(InventoryProperties, OnlySharedPropertiesMatchByName) {
    EXPECT_TRUE(IsTheSameProperty(102, "AtkFixed"));
    EXPECT_TRUE(IsTheSameProperty(501, "CriticalDmg"));
    EXPECT_FALSE(IsTheSameProperty(102, "AtkPer"));
    EXPECT_FALSE(IsTheSameProperty(201, "HpPer")) << "not one of the shared ids";
    EXPECT_FALSE(IsTheSameProperty(601, "EleFire"));
}

}  // namespace
}  // namespace game
