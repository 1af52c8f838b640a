/*
 * Starts the whole game on saves with one damaged key and checks that the lobby still opens and
 * the other rows keep their values. StartAndRead is the shared path: open the store, write the
 * damage, open the lobby, read the rows back. Its result is compared with that of a restart on the
 * undamaged save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "config/mgr_ref_data.h"
#include "config/ref_base.h"
#include "engine/store/preference_store.h"
#include "profile/lobby/mgr_new_main.h"
#include "profile/lobby/program_start.h"
#include "profile/login/mgr_game_data_login.h"
#include "profile/save/game_data_manager.h"
#include "profile/save/save_rubbish.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using test_lobby::ProgramStart;

/// Starts the game on `save` as the program does, with `damage` written into the save as it is
/// opened, and reads every row afterwards; fails the test when the lobby's first frame, the
/// tables or the login did not run.
std::map<std::string, std::string> StartAndRead(const std::string& save,
                                                const std::function<void(engine::PreferenceStore&)>& damage) {
    // The store is open from here on but the lobby is not, so damage written now is in place
    // before the login reads the rows.
    ProgramStart start(save);
    if (damage) damage(start.Store());
    // EXPECT checks throughout, because the fatal ASSERT forms of GoogleTest need a function that
    // returns void.
    EXPECT_NO_THROW(start.OpenLobby());
    MgrNewMain* lobby = MgrNewMain::instance();
    EXPECT_TRUE(lobby != nullptr && lobby->hasStart) << "the lobby's first frame ran";
    EXPECT_NE(MgrGameDataLogin::Instance(), nullptr) << "the login ran";
    for (const RefBase* table : MgrRefData::RecordTables()) EXPECT_TRUE(table->IsLoaded());
    std::map<std::string, std::string> values;
    EXPECT_NO_THROW(values = test_rubbish::ReadEveryRow());
    return values;
}

TEST(DamagedSaveStart, RubbishUnderOneKeyStillStartsTheGameAndLeavesEveryOtherKey) {
    test::TempFolder folder;
    const std::string played = folder.File("played.db");
    {
        // The first run writes the first-run profile.
        ProgramStart first(played);
        // The braces end this program before its file is copied, so the copy is taken from a
        // closed save.
        first.OpenLobby();
        ASSERT_NE(MgrNewMain::instance(), nullptr);
    }
    // What a restart of the undamaged save reads, with what every start writes.
    const std::string save = folder.File("save.db");
    std::filesystem::copy_file(played, save, std::filesystem::copy_options::overwrite_existing);
    const std::map<std::string, std::string> restarted = StartAndRead(save, {});
    ASSERT_FALSE(restarted.empty());

    int cases = 0;
    for (const auto& rows : GameDataManager::AllSavedRows) {
        for (const SavedRow& row : rows) {
            for (const test_rubbish::Rubbish* rubbish : test_rubbish::RubbishFor(row.kind)) {
                SCOPED_TRACE(std::string(row.key) + " holding " + rubbish->what);
                // Loading may log an error that names the damaged key. The allowance lasts for
                // this one case.
                const test::AllowError allowed{std::string(row.key)};
                // Each case starts from a new copy, so damage does not pile up from one key to the
                // next.
                std::filesystem::copy_file(played, save, std::filesystem::copy_options::overwrite_existing);
                const std::map<std::string, std::string> after = StartAndRead(
                    save, [&](engine::PreferenceStore& store) { rubbish->write(store, row.key); });
                for (const auto& [key, value] : restarted) {
                    // The damaged key may read back as something else. A row missing altogether
                    // makes at() throw.
                    if (key != row.key) {
                        EXPECT_EQ(after.at(key), value) << key;
                    }
                }
                ++cases;
            }
        }
    }
    // Guards against empty row or rubbish lists, with which the loops would pass without testing
    // anything.
    EXPECT_GE(cases, 140);
}

TEST(DamagedSaveStart, AWipeFlagHoldingATextIsLoggedAndWipesNothing) {
    test::TempFolder folder;
    const std::string save = folder.File("save.db");
    std::string playerId;
    {
        ProgramStart first(save);
        first.OpenLobby();
        playerId = GameDataManager::PlayerID.Get();
        GameDataManager::PlayerCurrencyGD.Set(1234);
    }
    const test::ExpectError logged("\"GameData_RetryInitData_5\" is damaged");
    ProgramStart second(save);
    // The flag is normally a number. Had the text been taken for a missing flag, the login would
    // wipe the save, and the id and the 1234 coins would be lost.
    second.Store().SetString(GameDataManager::RetryInitData.key, "rubbish");
    second.OpenLobby();
    EXPECT_EQ(GameDataManager::PlayerID.Get(), playerId);
    EXPECT_EQ(GameDataManager::PlayerCurrencyGD.Get(), 1234);
}

}  // namespace
}  // namespace game
