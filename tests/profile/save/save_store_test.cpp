/*
 * Checks that saved rows survive damage, restarts, day changes and the version repair. Values pass
 * from the accessors in GameDataManager to a PreferenceStore, and tests often write raw text to
 * the store to see how an accessor copes with it. Damaged text is expected to be logged and read
 * as if the key were absent, without disturbing other keys. Time comes from a clock set by hand,
 * because daily counters, stamps and the gold report depend on it. The later tests cover shared
 * JSON records and the repair that runs when VersionDataManager is added to an object.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "config/vip/ref_vip_list.h"
#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/store/preference_store.h"
#include "profile/common/common_inventory.h"
#include "profile/save/base_pref_data.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/save_rubbish.h"
#include "profile/save/saved_json.h"
#include "profile/save/version_data_manager.h"
#include "services/report/event_report_manager.h"
#include "support/game_world.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using namespace GameDataManager;

// The cast is unchecked, so it relies on test::GameWorld running on a ManualClock.
engine::ManualClock& ClockOf(test::GameWorld& game) {
    return static_cast<engine::ManualClock&>(game.World().Clock());
}

// A good value of each kind, distinct from every default.
void WriteGood(engine::PreferenceStore& store, const SavedRow& row) {
    switch (row.kind) {
        case SavedKind::Int:
            store.SetInt(row.key, 7);
            break;
        case SavedKind::Float:
            store.SetFloat(row.key, 7.5f);
            break;
        case SavedKind::Text:
            store.SetString(row.key, "kept");
            break;
        case SavedKind::Long:
            // Twelve digits exceed 32 bits, so a row that was narrowed to int on the way would not
            // read back the same.
            store.SetString(row.key, "123456789012");
            break;
        case SavedKind::Json:
            store.SetString(row.key, R"({"Level":3})");
            break;
    }
}

TEST(SaveStore, RubbishUnderOneKeyLeavesEveryOtherKeyAndReadsAsAbsent) {
    test::GameWorld game;
    // The clock is fixed so that no date changes and no stamp moves between the reads that are
    // compared below.
    ClockOf(game).SetUtcMicros(int64_t{1'800'000'000} * 1'000'000);
    engine::PreferenceStore& store = game.Store();
    int rowCount = 0;
    for (const auto& rows : AllSavedRows)
        for (const SavedRow& row : rows) {
            WriteGood(store, row);
            ++rowCount;
        }
    // Without this floor an empty table would let every loop below pass without checking anything.
    EXPECT_GE(rowCount, 140);
    // The first reads of a day refill the daily counts; write the good values again after.
    test_rubbish::ReadEveryRow();
    for (const auto& rows : AllSavedRows)
        for (const SavedRow& row : rows) WriteGood(store, row);
    const std::map<std::string, std::string> good = test_rubbish::ReadEveryRow();

    const test::ExpectError logged("is damaged");
    for (const auto& rows : AllSavedRows) {
        for (const SavedRow& row : rows) {
            for (const test_rubbish::Rubbish* rubbish : test_rubbish::RubbishFor(row.kind)) {
                SCOPED_TRACE(std::string(row.key) + " holding " + rubbish->what);
                // With the key deleted, the row's own accessor tells what absent means for it; the
                // rubbish written next must read as exactly that value.
                store.DeleteKey(row.key);
                const std::string absent = row.read();
                rubbish->write(store, row.key);
                std::map<std::string, std::string> after;
                // All rows are read, not just the damaged one, so a reader that throws or spills
                // over into another key is caught here.
                ASSERT_NO_THROW(after = test_rubbish::ReadEveryRow());
                for (const auto& [key, value] : good) {
                    if (key == row.key) {
                        EXPECT_EQ(after[key], absent);
                    } else {
                        EXPECT_EQ(after[key], value) << key;
                    }
                }
                // Puts the good value back, so that the next kind of rubbish again meets a store
                // with one damaged key.
                WriteGood(store, row);
            }
        }
    }
}

TEST(SaveStore, AValueSetInOneRunIsReadByTheNext) {
    test::TempFolder folder;
    const std::string path = folder.File("save.db");
    {
        engine::World world({.clock = nullptr, .seed = 1});
        auto opened = engine::PreferenceStore::Open({.path = path});
        engine::PreferenceStore& store = *opened.store;
        world.AddToPhase(engine::StepPhase::Commit,
                         engine::Delegate<void()>::Owned(store, [&store] { store.Commit(); }));
        // The accessors take no store argument; attaching is what points them at this one, so it
        // comes before the first Set.
        PlayerPrefs::Attach(store);
        PlayerCurrencyGD.Set(1234);
        world.Step();
        EXPECT_FALSE(store.HasUnsavedChanges()) << "the step committed the write";
        // No step follows this write, so the Commit phase never sees it; only closing the store
        // can bring it to the file.
        PlayerNickname.Set("Rook");
        // Closing (as on quit) commits what the last step left.
    }
    engine::World world({.clock = nullptr, .seed = 1});
    auto opened = engine::PreferenceStore::Open({.path = path});
    PlayerPrefs::Attach(*opened.store);
    EXPECT_EQ(PlayerCurrencyGD.Get(), 1234);
    EXPECT_EQ(PlayerNickname.Get(), "Rook");
}

TEST(SaveStore, SpecialRows) {
    test::GameWorld game;
    auto& clock = ClockOf(game);
    clock.SetUtcMicros(int64_t{1'800'000'000} * 1'000'000);
    EXPECT_EQ(SystemRegisterDate.key, " GameData_SystemRegisterDate");
    // This key lacks the leading space, so it is a different key and its 99 must not show up in
    // the accessor.
    game.Store().SetString("GameData_SystemRegisterDate", "99");
    EXPECT_EQ(SystemRegisterDate.Get(), 0) << "the key keeps its leading space";

    const int64_t first = PlayerLastIncomeTimeStamp.Get();
    clock.Jump(1);
    // The result moves with the clock, so the first read did not fix the stamp by storing it.
    EXPECT_EQ(PlayerLastIncomeTimeStamp.Get(), first + 1) << "an absent stamp reads now";

    EXPECT_EQ(PlayerLevel(), 0);
    PlayerLevelUpData.Set(R"({"Level":1,"Exp":0})");
    EXPECT_EQ(PlayerLevel(), 1);

    // An absent array reads as one zero, not as an empty list.
    EXPECT_EQ(GetIntArray("Hits"), std::vector<int>{0});
    SetIntArray("Hits", {4, 5});
    EXPECT_EQ(GetIntArray("Hits"), (std::vector<int>{4, 5}));
    SetBool("Seen", true);
    EXPECT_TRUE(GetBool("Seen"));
    EXPECT_FALSE(GetBool("Never"));

    EXPECT_TRUE(IsUnLockChest.Get());
    IsUnLockChest.Set(false);
    // The row reads true even after false was set.
    EXPECT_TRUE(IsUnLockChest.Get());
}

TEST(SaveStore, ABooleanTextIsReadWithOnlyItsSurroundingBlanksIgnored) {
    test::GameWorld game;
    const struct {
        const char* stored;
        bool read;
    } cases[] = {
        {"True", true}, {" true\t", true}, {"FALSE", false}, {"tr ue", false}, {"1", false},
    };
    for (const auto& c : cases) {
        // GetBool("Seen") looks under "SeenBool": the suffix belongs to the stored key, not to the
        // name that callers pass. Letter case is ignored, but "1" does not count as true.
        game.Store().SetString("SeenBool", c.stored);
        EXPECT_EQ(GetBool("Seen"), c.read) << '"' << c.stored << '"';
    }
}

TEST(SaveStore, AnAccountLevelOfTheWrongKindIsLoggedAndReadsAsAbsent) {
    test::GameWorld game;
    // This is valid JSON whose Level has the wrong type, so the failure comes from reading the
    // member, not from parsing the text.
    PlayerLevelUpData.Set(R"({"Level":"high","Exp":0})");
    const test::ExpectError expected("GameDataPlayerLevelUpData");
    // Starts at -1 so that the 0 checked below can only have come from PlayerLevel().
    int level = -1;
    EXPECT_NO_THROW(level = PlayerLevel());
    EXPECT_EQ(level, 0);
    EXPECT_EQ(PlayerLevelUpData.Get(), R"({"Level":"high","Exp":0})") << "the text stays";
}

// The lenient JSON reader takes a word that it does not know for null, so a record of
// garbage once read as an empty one and never reached the log.
TEST(SaveStore, AJsonRecordOfGarbageIsLoggedWithItsText) {
    test::GameWorld game;
    const struct {
        const char* stored;
        bool damaged;
    } cases[] = {
        {"~x#:{", true}, {"@", true}, {"null", false}, {" null ", false}, {R"({"Level":3})", false},
    };
    for (const auto& c : cases) {
        PlayerLevelUpData.Set(c.stored);
        // The expectation is created only for damaged cases, since a log line is wanted for those
        // and not for the others.
        std::optional<test::ExpectError> expected;
        if (c.damaged)
            expected.emplace(std::string("GameDataPlayerLevelUpData\" is damaged (not JSON), read as "
                                         "absent: ") +
                             c.stored);
        const JsonPtr record = ReadSavedJson(PlayerLevelUpData.key, "{}");
        // A damaged text gives the "{}" passed as the default, hence an object. A stored object is
        // one as well, while a saved null is accepted quietly and is not an object.
        EXPECT_EQ(record && record->IsObject(), c.damaged || c.stored[0] == '{') << c.stored;
    }
}

TEST(SaveStore, CountsOfVipLevelsFollowTheLevelUntilWritten) {
    test::GameWorld game;
    game.Write("RefData/VIP.json", R"([{"Id":0,"DailyGiftDiamond":2,"ShopBigChest":1},
                                        {"Id":1,"DailyGiftDiamond":4,"ShopBigChest":3}])");
    // The table is loaded after the file is written, so that levels 0 and 1 have their rows.
    RefVIPList::Instance().Init();
    EXPECT_EQ(DiamondChestCount.Get(), 2);
    VIP_Level.Set(1);
    EXPECT_EQ(DiamondChestCount.Get(), 4);
    // Once written, the row's own value wins: back at level 0 it reads 1, not the 2 from the
    // table.
    DiamondChestCount.Set(1);
    VIP_Level.Set(0);
    EXPECT_EQ(DiamondChestCount.Get(), 1);
    VIP_Level.Set(9);
    EXPECT_EQ(ItemChestMaxCount(), 2) << "a level without a row gives the fixed value";
}

TEST(SaveStore, DailyCountersRollOverOnceAndNotBackwards) {
    test::GameWorld game;
    auto& clock = ClockOf(game);
    clock.SetUtcMicros(int64_t{1'800'000'000} * 1'000'000);
    EXPECT_EQ(FreeBigChestCount.Get(), 5);
    FreeBigChestCount.Set(0);
    EXPECT_EQ(FreeBigChestCount.Get(), 0);
    clock.Jump(-86400);
    EXPECT_EQ(FreeBigChestCount.Get(), 0) << "a date gone back refills nothing";
    // One day back and two forward lands one day after the start, which is a new date, so the
    // count refills to 5.
    clock.Jump(2 * 86400);
    EXPECT_EQ(FreeBigChestCount.Get(), 5);
    for (int day = 1; day <= 3; ++day) {
        EXPECT_EQ(VIP_DailyLogin.Get(), day);
        // The second read on the same day must not count another login.
        EXPECT_EQ(VIP_DailyLogin.Get(), day);
        clock.Jump(86400);
    }
}

TEST(SaveStore, GoldIsReportedAtMostOncePer300Seconds) {
    test::GameWorld game;
    auto& clock = ClockOf(game);
    clock.SetUtcMicros(int64_t{1'800'000'000} * 1'000'000);
    engine::GameObject::Create("Reports")->AddComponent<EventReportManager>();
    // The time of the last report is what the throttle keeps.
    const auto lastReport = [&] { return game.Store().GetInt("PlayerCurrencyGD_RecordTime", 0); };
    PlayerCurrencyGD.Set(100);
    EXPECT_EQ(lastReport(), 1'800'000'000);
    clock.Jump(100);
    PlayerCurrencyGD.Set(200);
    EXPECT_EQ(lastReport(), 1'800'000'000) << "no report 100 s later";
    clock.Jump(201);
    // This is 301 s after the last report. The write at 100 s left the recorded time alone, so the
    // wait is measured from the report that went out and not from the last change of gold.
    PlayerCurrencyGD.Set(300);
    EXPECT_EQ(lastReport(), 1'800'000'301);
}

// A record with only two saved members: Fields names level and picks, so loads stays out of the
// JSON and merely counts the calls of OnLoad. kTypeName is also the key in the store.
struct Talents : BasePrefData<Talents> {
    static constexpr std::string_view kTypeName = "TalentData";
    int level = 1;
    std::vector<int> picks;
    int loads = 0;
    void Fields(engine::FieldVisitor& v) { v("level", level)("picks", picks); }
    void OnLoad() override { ++loads; }
};

TEST(BasePrefData, LoadsOnceSavesTheSharedRecordAndStartsAfreshFromDamage) {
    test::GameWorld game;
    Talents& shared = Talents::Instance();
    EXPECT_EQ(&shared, &Talents::Instance());
    // OnLoad ran once although the store held nothing under the key.
    EXPECT_EQ(shared.loads, 1);
    EXPECT_EQ(shared.level, 1);
    shared.level = 4;
    shared.picks = {2, 3};
    Talents other;
    other.level = 9;
    // Save writes the shared record whichever object it is called on, so the text has level 4 and
    // not the 9 of this copy.
    other.Save();
    EXPECT_EQ(game.Store().GetString("TalentData"), R"({"level":4,"picks":[2,3]})");

    // Dropping the shared record makes the next Instance() build it from the store, which is how a
    // restart is imitated here.
    Talents::SetInstance(nullptr);
    EXPECT_EQ(Talents::Instance().picks, (std::vector<int>{2, 3})) << "round trip";

    Talents::Instance().Clear();
    EXPECT_FALSE(game.Store().HasKey("TalentData"));
    EXPECT_EQ(Talents::Instance().level, 1);
    EXPECT_EQ(Talents::Instance().loads, 0) << "a cleared record is not loaded";

    // The three texts are cut off, of the wrong member type and not an object; each must be logged
    // and give the default level 1.
    for (const char* damaged : {R"({"level":)", R"({"level":"high"})", "[]"}) {
        SCOPED_TRACE(damaged);
        game.Store().SetString("TalentData", damaged);
        Talents::SetInstance(nullptr);
        const test::ExpectError expected("TalentData");
        EXPECT_NO_THROW(EXPECT_EQ(Talents::Instance().level, 1));
    }
}

TEST(VersionDataManager, RepairsRelicsOfType5AndDropsTheSavedRun) {
    test::GameWorld game;
    PlayerRelicData.Set(R"({"5":"a","3":"b"})");
    // Entries a and b are to go. Entry c has another relic, and d has no RelicID at all, which
    // must neither stop the repair nor cost d its place.
    PlayerRelicBagData.Set(R"({"a":{"RelicID":1005},"b":{"RelicID":1015},"c":{"RelicID":1004},"d":{}})");
    GameProgressData.Set(R"({"Level":3})");
    EndlessChoosen.Set("x");
    HasLottery.Set(0);
    auto object = engine::GameObject::Create("Version");
    // Adding the component is what runs the repair; no step of the world is needed.
    object->AddComponent<VersionDataManager>();
    EXPECT_EQ(PlayerRelicData.Get(), R"({"3":"b"})");
    EXPECT_EQ(PlayerRelicBagData.Get(), R"({"c":{"RelicID":1004},"d":{}})");
    EXPECT_EQ(GameProgressData.Get(), "");
    EXPECT_EQ(EndlessChoosen.Get(), "");
    EXPECT_EQ(HasLottery.Get(), 1);
    EXPECT_EQ(VersionDataManager::RepairDone.Get(), 1);

    // Never again while the flag holds.
    PlayerRelicBagData.Set(R"({"a":{"RelicID":1005}})");
    // The bag again holds a relic that the first repair removed, and it stays because RepairDone
    // is already 1.
    engine::GameObject::Create("Again")->AddComponent<VersionDataManager>();
    EXPECT_EQ(PlayerRelicBagData.Get(), R"({"a":{"RelicID":1005}})");
}

TEST(VersionDataManager, WithoutASavedRunTheRunKeysStay) {
    test::GameWorld game;
    EndlessChoosen.Set("kept");
    // Called directly, so RepairDone plays no part; the run keys stay because GameProgressData is
    // empty.
    VersionDataManager::DataFixed_Ver_1_0_8();
    EXPECT_EQ(EndlessChoosen.Get(), "kept");
}

TEST(VersionDataManager, AnEmptyBagGoesBackAsTheInventoryWritesAnEmptyBag) {
    test::GameWorld game;
    PlayerRelicBagData.Set("");
    VersionDataManager::DataFixed_Ver_1_0_8();
    EXPECT_EQ(PlayerRelicBagData.Get(), "{}");
    // The inventory's own write of a bag that it emptied.
    PlayerRelicBagData.Set(R"({"a":{"RelicID":1004}})");
    CommonFunction::RemoveRelic("a");
    EXPECT_EQ(PlayerRelicBagData.Get(), "{}");
}

TEST(VersionDataManager, AfterTheWipeTheRepairStaysDoneAndTheShopIsToldOnce) {
    test::GameWorld game;
    VersionDataManager::RepairDone.Set(1);
    CleanAllKey();
    // Comes after the wipe so that what it writes survives; the component added below then finds
    // the repair done and leaves the new run alone.
    VersionDataManager::RunOnceAfterWipe();
    GameProgressData.Set(R"({"Level":3})");
    engine::GameObject::Create("Version")->AddComponent<VersionDataManager>();
    EXPECT_EQ(GameProgressData.Get(), R"({"Level":3})") << "the new profile's run is kept";
    EXPECT_TRUE(VersionDataManager::NewVersionMiniShopRefresh());
    // The first call uses up the notice, so a caller must act on the true it gets.
    EXPECT_FALSE(VersionDataManager::NewVersionMiniShopRefresh());
}

}  // namespace
}  // namespace game
