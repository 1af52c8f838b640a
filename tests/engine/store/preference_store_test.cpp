/*
 * Runs the preference store against real files in temporary folders, and checks the default save
 * path against a changed environment. Most tests open a store, write keys, let it close, and open
 * the same path again to see what lasted. Closing commits pending changes, so many of them never
 * call Commit. A store has to be closed before the next one opens on its path. Where the store's
 * memory could hide what was written, the file is read directly instead.
 */
#include "engine/store/preference_store.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/store/save_file.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

// A notice counts as a test failure but does not stop the test. The store is handed to the caller,
// who closes it by letting it go.
std::unique_ptr<PreferenceStore> OpenAt(const std::string& path) {
    StoreOpenResult opened = PreferenceStore::Open({.path = path});
    EXPECT_EQ(opened.notice.kind, StoreNoticeKind::None) << opened.notice.message;
    return std::move(opened.store);
}

// What the file on disk holds under `key`, read past the store and its cache.
std::optional<StoreValue> OnDisk(const std::string& path, std::string_view key) {
    // Also called while a store has the same path open, so this way in must work beside the
    // store's own hold on the file.
    SaveFile::Opened opened = SaveFile::Open(path, true);
    EXPECT_EQ(opened.status, SaveFile::Status::Ok) << opened.error;
    for (auto& [k, value] : opened.values) {
        if (k == key) return value;
    }
    return std::nullopt;
}

}  // namespace

TEST(PreferenceStore, ReadsEachTypeOnlyAsItself) {
    test::TempFolder folder;
    auto store = OpenAt(folder.File("save.db"));
    store->SetInt("int", 5);
    store->SetFloat("float", 2.5f);
    store->SetString("text", "7");
    // The defaults passed below, -1 and "-", differ from the stored values, so a result shows
    // whether the key was read or refused. The text "7" looks like a number and still reads as -1:
    // nothing is converted.
    const struct {
        const char* key;
        int32_t asInt;
        float asFloat;
        const char* asText;
        bool has;
    } cases[] = {
        {"int", 5, -1.0f, "-", true},
        {"float", -1, 2.5f, "-", true},
        // Remote flags rely on this: a text key read as a number gives the default.
        {"text", -1, -1.0f, "7", true},
        {"absent", -1, -1.0f, "-", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store->GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(store->GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(store->GetString(c.key, "-"), c.asText) << c.key;
        EXPECT_EQ(store->HasKey(c.key), c.has) << c.key;
    }
    store->SetString("int", "now text");
    EXPECT_EQ(store->GetInt("int", -1), -1) << "a write changes the type";
    EXPECT_EQ(store->GetString("int"), "now text");
}

// Only a damaged save holds a key in a type that its reader does not expect: say so, with
// the value, but once, since the game polls keys every step.
TEST(PreferenceStore, AKeyReadAsAnotherTypeIsLoggedOnceWithItsValue) {
    test::TempFolder folder;
    auto store = OpenAt(folder.File("save.db"));
    store->SetString("Gold", "~rubbish");
    store->SetInt("Name", 12);
    std::vector<std::string> warnings;
    // The sink keeps a reference to the local vector, so it has to be removed while the vector
    // still exists.
    const int sink = log::AddSink([&warnings](log::Level level, std::string_view message) {
        if (level == log::Level::Warning) warnings.emplace_back(message);
    });
    // Three rounds make six reads of the wrong type but must give two warnings, one per key.
    // Reading "Name" as the number it is adds none.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(store->GetInt("Gold", 7), 7);
        EXPECT_EQ(store->GetString("Name", "-"), "-");
        EXPECT_EQ(store->GetInt("Name", 0), 12);
    }
    EXPECT_EQ(store->Find("Gold") ? std::get<std::string>(*store->Find("Gold")) : "", "~rubbish")
        << "Find reads any type and says nothing";
    // Removed ahead of the ASSERT, which returns from the test when it fails and would leave the
    // sink pointing at a dead vector.
    log::RemoveSink(sink);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("key \"Gold\" holds a text, read as absent: ~rubbish"), std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[1].find("key \"Name\" holds a whole number, read as absent: 12"), std::string::npos)
        << warnings[1];
}

TEST(PreferenceStore, KeepsKeysAndValuesExactlyAcrossLaunches) {
    test::TempFolder folder;
    const std::string path = folder.File("save.db");
    // The length is given because a plain literal would stop at the zero byte: 4 characters, the
    // zero and 3 more make 8.
    const std::string nul("with\0nul", 8);
    const std::string longText(100'000, 'x');
    const float nan = std::numeric_limits<float>::quiet_NaN();
    {
        auto store = OpenAt(path);
        store->SetInt(" leading blank", 1);
        store->SetInt("leading blank", 2);
        store->SetInt("", 3);
        // Quotes and comment marks must be stored as data. If they were pasted into a statement,
        // they would end it early.
        store->SetString("a'); DROP TABLE prefs; --", "'; DELETE FROM prefs; --");
        store->SetString("名字", "玩家 ↑");
        store->SetString(nul, nul);
        store->SetString("long", longText);
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetInt("max", std::numeric_limits<int32_t>::max());
        store->SetFloat("tenth", 0.1f);
        store->SetFloat("negative zero", -0.0f);
        store->SetFloat("nan", nan);
        store->SetFloat("infinity", std::numeric_limits<float>::infinity());
    }
    // The first store closed at the brace above, which committed its values, so everything read
    // from here on comes from the file.
    auto store = OpenAt(path);
    EXPECT_EQ(store->GetInt(" leading blank"), 1);
    EXPECT_EQ(store->GetInt("leading blank"), 2);
    EXPECT_EQ(store->GetInt(""), 3);
    EXPECT_EQ(store->GetString("a'); DROP TABLE prefs; --"), "'; DELETE FROM prefs; --");
    EXPECT_EQ(store->GetString("名字"), "玩家 ↑");
    EXPECT_EQ(store->GetString(nul), nul);
    EXPECT_FALSE(store->HasKey("with")) << "a key ends at its length, not at a zero byte";
    EXPECT_EQ(store->GetString("long"), longText);
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
    // -0.0f == 0.0f is true, so the sign is checked by itself. NaN equals nothing, not even
    // itself, and needs isnan for the same reason.
    EXPECT_TRUE(std::signbit(store->GetFloat("negative zero", 1.0f)));
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->GetFloat("infinity"), std::numeric_limits<float>::infinity());
}

TEST(PreferenceStore, WritesEachStepAsOneCommit) {
    test::TempFolder folder;
    const std::string path = folder.File("save.db");
    auto store = OpenAt(path);
    store->SetInt("gold", 10);
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_FALSE(OnDisk(path, "gold")) << "nothing reaches the disk before the step commits";
    EXPECT_TRUE(store->Commit());
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_TRUE(SameStoreValue(*OnDisk(path, "gold"), StoreValue(10)));

    // The game rewrites some keys every step with the same value.
    store->SetInt("gold", 10);
    store->SetFloat("f", 0.0f);
    EXPECT_TRUE(store->Commit());
    store->SetFloat("f", 0.0f);
    EXPECT_FALSE(store->HasUnsavedChanges()) << "an unchanged value is no change";
    // Float comparison calls the two zeros equal, so the store's test for a change has to be finer
    // than ==.
    store->SetFloat("f", -0.0f);
    EXPECT_TRUE(store->HasUnsavedChanges()) << "but -0 is not 0";

    // A key set and deleted within one step leaves nothing behind.
    store->SetInt("brief", 1);
    store->DeleteKey("brief");
    store->SetInt("last", 2);
    // Has to come before the reads below, since "last" reaches the disk through this closing
    // commit.
    store.reset();  // closing commits
    EXPECT_FALSE(OnDisk(path, "brief"));
    EXPECT_TRUE(SameStoreValue(*OnDisk(path, "last"), StoreValue(2)));
}

TEST(PreferenceStore, DeletesKeysAndEverything) {
    test::TempFolder folder;
    const std::string path = folder.File("save.db");
    {
        auto store = OpenAt(path);
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetString("c", "3");
        // Puts the three keys on disk, so that the deletes after it have to remove stored rows and
        // not just cancel unsaved writes.
        store->Commit();
        store->DeleteKey("a");
        store->DeleteKey("never there");
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("a", 9), 9);
    }
    {
        auto store = OpenAt(path);
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 2);
        // Login wipes the save once and writes the first keys in the same step.
        store->DeleteAll();
        // The wipe and this write land in the same commit, and the wipe must take effect first or
        // the new key would go with the old ones. The value 0 still counts as a key that is
        // present.
        store->SetInt("GameData_RetryInitData_5", 0);
        EXPECT_FALSE(store->HasKey("b"));
    }
    auto store = OpenAt(path);
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_TRUE(store->HasKey("GameData_RetryInitData_5"));
}

TEST(PreferenceStore, CreatesTheMissingFoldersOfItsPath) {
    test::TempFolder folder;
    const std::string path = folder.File("a/b/save.db");
    // The store is a temporary that ends with this statement. That commits the key and frees the
    // file for the open on the next line.
    OpenAt(path)->SetInt("k", 1);
    EXPECT_EQ(OpenAt(path)->GetInt("k"), 1);
    EXPECT_TRUE(std::filesystem::exists(path + ".bak")) << "each good start leaves a copy";
}

TEST(DefaultSavePath, FollowsTheDataFolderOfTheUser) {
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied now, because the setenv calls below may invalidate the pointers that getenv returned.
    const std::string keepData = savedData ? savedData : "";
    const std::string keepHome = savedHome ? savedHome : "";
    const struct {
        const char* name;
        const char* data;  // null: unset
        const char* expected;
    } cases[] = {
        {"data folder set", "/data", "/data/whirlsteel/save.db"},
        {"data folder unset", nullptr, "/home/kai/.local/share/whirlsteel/save.db"},
        {"data folder empty", "", "/home/kai/.local/share/whirlsteel/save.db"},
        {"relative data folder is ignored", "rel/data", "/home/kai/.local/share/whirlsteel/save.db"},
    };
    ::setenv("HOME", "/home/kai", 1);
    for (const auto& c : cases) {
        // Null and empty are separate cases: null removes the variable, while "" leaves it set
        // with no text. Both must lead to the folder under HOME.
        if (c.data) {
            ::setenv("XDG_DATA_HOME", c.data, 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(DefaultSavePath(), c.expected) << c.name;
    }
    // The old pointer serves here just to tell whether the variable was set; the text comes from
    // the copy. A variable that was unset is removed again and not left empty.
    savedData ? ::setenv("XDG_DATA_HOME", keepData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    savedHome ? ::setenv("HOME", keepHome.c_str(), 1) : ::unsetenv("HOME");
}
