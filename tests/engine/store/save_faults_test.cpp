// What the save does when the process dies, the file is spoilt, the disk refuses
// writes, or a second game opens it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/core/clock.h"
#include "engine/store/preference_store.h"
#include "support/log_guard.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

// 2027-01-04 10:00:00 UTC, in a zone one hour east.
constexpr int64_t kNowMicros = 1'799'056'800'000'000;
constexpr int32_t kZoneSeconds = 3600;
// The local time of the clock above: 10:00 UTC plus 3600 seconds is 11:00, hence 110000. The store
// puts this stamp into the name of a damaged file that it moves aside.
constexpr const char* kNowStamp = "20270104-110000";

// The clock stands still, so the name of a moved file can be foretold, and two opens fall within
// the same second.
StoreOpenResult OpenWithClock(const std::string& path) {
    return PreferenceStore::Open(
        {.path = path, .clock = std::make_shared<ManualClock>(kNowMicros, kZoneSeconds)});
}

// The text follows from the step number alone, so a reader can tell whether it belongs to the step
// that the other keys name. Step 2999 gives its four digits and 2999 tildes; step 3000 gives just
// "3000".
std::string StepText(int step) {
    // Grows and shrinks so that steps split and merge pages and fill the log.
    return std::to_string(step) + std::string(static_cast<size_t>(step % 3000), '~');
}

// One game that plays step after step until it is killed.
[[noreturn]] void PlaySteps(const std::string& path) {
    StoreOpenResult opened = PreferenceStore::Open({.path = path});
    // Exit codes 3 and 4 tell the parent which part failed. _exit ends the forked child at once,
    // without running the exit handlers it inherited from the test program.
    if (!opened.store || opened.notice.kind != StoreNoticeKind::None) _exit(3);
    PreferenceStore& store = *opened.store;
    // Goes on from the step found in the save, so the numbers keep rising from one killed writer
    // to the next. The parent relies on this to notice a lost step.
    for (int step = store.GetInt("a") + 1;; ++step) {
        // The same number is written before and after the text. A commit that was only partly kept
        // would show as "a" and "b" differing.
        store.SetInt("a", step);
        store.SetString("text", StepText(step));
        store.SetInt("b", step);
        if (!store.Commit()) _exit(4);
    }
}

// Call it twice to get a copy beside the save. The second start copies what it finds, so after
// WriteSave(path, 5) and WriteSave(path, 9) the save holds 9 and the copy holds 5. The closing
// store commits the values on return.
void WriteSave(const std::string& path, int gold) {
    StoreOpenResult opened = PreferenceStore::Open({.path = path});
    ASSERT_TRUE(opened.store) << opened.notice.message;
    opened.store->SetInt("gold", gold);
    // Enough rows for several pages, so that a cut file loses some of them.
    for (int i = 0; i < 300; ++i) opened.store->SetString("row" + std::to_string(i), std::string(100, 'r'));
}

void MakeForeignDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The result is a sound SQLite file, but one without the store's own table. It has to be
    // refused for its content, not for broken bytes.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// Makes the kernel refuse every write past the first byte of any file, as a full disk
// would, until it goes out of scope.
class RefuseFileWrites {
public:
    RefuseFileWrites() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Past the limit a write fails with EFBIG, after this signal, which would kill us.
        previous_ = signal(SIGXFSZ, SIG_IGN);
        // Lowers just the soft limit. The hard limit stays as it was, which is what lets the
        // destructor raise the soft one again without privileges.
        rlimit limited = saved_;
        limited.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~RefuseFileWrites() {
        // The limit goes back before the signal handler does. In the other order, a write between
        // the two calls could still meet the limit and kill the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }
    // A copy would restore the limit and the handler a second time, perhaps in the middle of
    // another object's scope.
    RefuseFileWrites(const RefuseFileWrites&) = delete;
    RefuseFileWrites& operator=(const RefuseFileWrites&) = delete;

private:
    rlimit saved_{};
    sighandler_t previous_;
};

}  // namespace

TEST(SaveFaults, AKillAtAnyMomentLeavesTheStateOfSomeCompletedStep) {
    test::TempFolder folder;
    const std::string path = folder.File("save.db");
    // The fixed seed gives the same delays on each run, though where in a step the kill lands
    // still depends on the machine.
    std::mt19937 random(20270104);
    std::uniform_int_distribution<int> killAfterMicros(0, 12'000);
    int reached = 0;
    for (int round = 0; round < 200; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // PlaySteps does not return, so the child never reaches the code below, which belongs to
        // the parent.
        if (writer == 0) PlaySteps(path);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(random)));
        kill(writer, SIGKILL);
        int status = 0;
        // Waits until the writer is really gone. Until then it could still hold the save, and the
        // open below would be refused.
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        // The writer has no normal way to end, so an exit that was not by signal means it gave up
        // by itself with one of its codes.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed with code " << WEXITSTATUS(status);

        // Any damage would be reported here, and any logged error fails the test.
        StoreOpenResult opened = PreferenceStore::Open({.path = path});
        ASSERT_TRUE(opened.store);
        ASSERT_EQ(opened.notice.kind, StoreNoticeKind::None)
            << "round " << round << ": " << opened.notice.message;
        const int a = opened.store->GetInt("a");
        ASSERT_EQ(opened.store->GetInt("b"), a) << "round " << round;
        // At 0 no step has been committed yet and there is no text to compare; StepText(0) would
        // be "0", not an absent key.
        if (a > 0) {
            ASSERT_EQ(opened.store->GetString("text"), StepText(a)) << "round " << round;
        }
        // The save may be ahead of the last round but not behind it. If one round found step 40,
        // the next writer started at 41, and finding 39 now would mean that a finished commit had
        // vanished.
        ASSERT_GE(a, reached) << "round " << round << ": a committed step was lost";
        reached = a;
    }
    // How far the writer gets depends on how busy the machine is; it must get somewhere.
    EXPECT_GT(reached, 0) << "the writer should have completed steps between kills";
}

TEST(SaveFaults, ASpoiltSaveIsMovedAsideAndTheLastGoodCopyUsed) {
    const struct {
        const char* name;
        void (*spoil)(const std::string& path);
    } cases[] = {
        {"garbage bytes",
         [](const std::string& path) {
             // Seeded afresh on each call, so spoiling the file a second time writes the same
             // bytes again.
             std::mt19937 random(5);
             std::string bytes(8192, '\0');
             for (char& byte : bytes) byte = static_cast<char>(random());
             test::WriteBytes(path, bytes);
         }},
        {"a text file", [](const std::string& path) { test::WriteBytes(path, "gold = 1000\nname = kai\n"); }},
        {"a cut-off save", [](const std::string& path) { std::filesystem::resize_file(path, 8192); }},
        {"a database of another program",
         [](const std::string& path) {
             // Removed first, because sqlite3_open would otherwise open the existing save and
             // merely add a table to it.
             std::filesystem::remove(path);
             MakeForeignDatabase(path);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const std::string path = folder.File("save.db");
        WriteSave(path, 5);  // the start that the copy is made at
        WriteSave(path, 9);  // progress after it, lost with the file
        c.spoil(path);
        // Read after the spoiling and before the open, as the reference for the file that gets
        // moved aside.
        const std::string spoilt = test::ReadBytes(path);

        test::ExpectError expected("the save is damaged");
        StoreOpenResult opened = OpenWithClock(path);
        ASSERT_TRUE(opened.store);
        EXPECT_EQ(opened.notice.kind, StoreNoticeKind::Restored) << opened.notice.message;
        EXPECT_EQ(opened.store->GetInt("gold"), 5);
        // The last row that WriteSave adds, so finding it shows that the copy is whole and not
        // just readable at its start.
        EXPECT_EQ(opened.store->GetString("row299"), std::string(100, 'r'));
        const std::string moved = path + ".damaged-" + kNowStamp;
        EXPECT_NE(opened.notice.message.find(moved), std::string::npos) << opened.notice.message;
        EXPECT_TRUE(test::ReadBytes(moved) == spoilt) << "the damaged file is kept as it was";

        // The game goes on and saves as usual.
        opened.store->SetInt("gold", 6);
        // Closing commits the 6 and lets go of the file. The open on the next line then makes a
        // new copy, which is why the second repair below gives 6 and not 5.
        opened.store.reset();
        EXPECT_EQ(PreferenceStore::Open({.path = path}).store->GetInt("gold"), 6);

        // Spoilt again within the same second: a new name, nothing overwritten.
        c.spoil(path);
        StoreOpenResult again = OpenWithClock(path);
        EXPECT_EQ(again.notice.kind, StoreNoticeKind::Restored) << again.notice.message;
        EXPECT_EQ(again.store->GetInt("gold"), 6);
        EXPECT_TRUE(test::ReadBytes(moved) == spoilt);
        EXPECT_TRUE(std::filesystem::exists(moved + "-2"));
    }
}

TEST(SaveFaults, ASpoiltSaveTakesItsUnfoldedLogAlong) {
    test::TempFolder folder;
    const std::string path = folder.File("save.db");
    WriteSave(path, 5);
    WriteSave(path, 9);
    // A commit still in the log, as a killed game leaves it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // SQLite normally folds the log into the file and deletes it when the last connection closes.
    // This switch leaves the log in place, as a kill would.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 42 WHERE key = 'gold'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string log = test::ReadBytes(path + "-wal");
    ASSERT_FALSE(log.empty());
    // Garble the last page of the file, which the log does not hold.
    std::string bytes = test::ReadBytes(path);
    // Overwrites 1000 bytes near the end and keeps the file's length. The damage is thus in the
    // content and cannot be noticed by size.
    for (size_t i = bytes.size() - 4000; i < bytes.size() - 3000; ++i) bytes[i] = static_cast<char>(i * 7);
    test::WriteBytes(path, bytes);

    test::ExpectError expected("the save is damaged");
    StoreOpenResult opened = OpenWithClock(path);
    ASSERT_TRUE(opened.store);
    EXPECT_EQ(opened.notice.kind, StoreNoticeKind::Restored) << opened.notice.message;
    // SQLite finds a log by the name of its database. A log left at the old path would be paired
    // with the restored copy and could bring its 42 into it.
    EXPECT_EQ(opened.store->GetInt("gold"), 5) << "the old log must not be replayed into the new save";
    const std::string moved = path + ".damaged-" + kNowStamp;
    // Both files are compared byte by byte with what was there before the open, so neither may
    // change while the save is checked and moved.
    EXPECT_TRUE(test::ReadBytes(moved) == bytes) << "checking the file must not fold its log into it";
    EXPECT_TRUE(test::ReadBytes(moved + "-wal") == log);
}

TEST(SaveFaults, ASpoiltSaveWithoutAGoodCopyStartsAfresh) {
    const struct {
        const char* name;
        bool spoilCopyToo;
    } cases[] = {{"no copy", false}, {"a spoilt copy", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const std::string path = folder.File("save.db");
        // The two starts are there to make a copy, which is then overwritten, leaving neither file
        // usable. In the other case the folder holds no copy to begin with.
        if (c.spoilCopyToo) {
            WriteSave(path, 5);
            WriteSave(path, 9);
            test::WriteBytes(path + ".bak", "not a save either");
        }
        test::WriteBytes(path, "not a save");

        test::ExpectError expected("the save is damaged");
        StoreOpenResult opened = OpenWithClock(path);
        ASSERT_TRUE(opened.store);
        EXPECT_EQ(opened.notice.kind, StoreNoticeKind::StartedAfresh) << opened.notice.message;
        EXPECT_FALSE(opened.store->HasKey("gold"));
        EXPECT_EQ(test::ReadBytes(path + ".damaged-" + kNowStamp), "not a save");
        opened.store->SetInt("gold", 1);
        // Closing first commits the value and releases the file, so the next open can show that
        // the fresh save works like any other.
        opened.store.reset();
        EXPECT_EQ(PreferenceStore::Open({.path = path}).store->GetInt("gold"), 1);
    }
}

TEST(SaveFaults, ADiskThatRefusesWritesKeepsValuesInMemoryAndRetries) {
    test::TempFolder folder;
    const std::string path = folder.File("save.db");
    StoreOpenResult opened = PreferenceStore::Open({.path = path});
    PreferenceStore& store = *opened.store;
    std::vector<StoreNoticeKind> notices;
    store.NoticeRaised.Add(Delegate<void(const StoreNotice&)>::From(
        [&](const StoreNotice& notice) { notices.push_back(notice.kind); }));
    // One commit goes through before the trouble starts, so the save file exists and the failures
    // below are failures to write, not to open.
    store.SetInt("gold", 1);
    ASSERT_TRUE(store.Commit());

    {
        test::ExpectError expected("cannot save");
        // Declared after the expected error and so destroyed before it: writes work again by the
        // time the error guard ends.
        RefuseFileWrites full;
        store.SetInt("gold", 2);
        store.SetString("name", std::string(20'000, 'n'));
        EXPECT_FALSE(store.Commit());
        // These changes come after a failed commit and have to merge with what it left pending.
        // The end state is gold 3, no name and a title, whatever the failed commits tried to
        // write.
        store.SetInt("gold", 3);
        store.DeleteKey("name");
        store.SetString("title", "kept");
        EXPECT_FALSE(store.Commit());
        // Nothing changed since the last attempt, yet the commit must try again and report
        // failure, since the earlier changes are still unsaved.
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(expected.Count(), 1) << "the player is told once, not every step";
        EXPECT_TRUE(store.IsFailing());
    }
    EXPECT_EQ(store.GetInt("gold"), 3) << "the game goes on from memory";
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.Commit()) << "the next step saves what the failed ones could not";
    EXPECT_FALSE(store.IsFailing());
    // Three failed commits and one good one give exactly one notice for each change of state.
    EXPECT_EQ(notices, (std::vector{StoreNoticeKind::NotSaving, StoreNoticeKind::SavingAgain}));
    opened.store.reset();

    auto reopened = PreferenceStore::Open({.path = path});
    EXPECT_EQ(reopened.notice.kind, StoreNoticeKind::None) << reopened.notice.message;
    EXPECT_EQ(reopened.store->GetInt("gold"), 3);
    // The name was set in one failed step and deleted in the next, so the retry must not bring it
    // back.
    EXPECT_FALSE(reopened.store->HasKey("name"));
    EXPECT_EQ(reopened.store->GetString("title"), "kept");
}

TEST(SaveFaults, ASaveThatCannotBeCreatedYetIsCreatedOnceItCan) {
    test::TempFolder folder;
    // A file where the save's folder should be: nothing can be made under it.
    const std::string blocker = folder.File("saves");
    test::WriteBytes(blocker, "in the way");
    const std::string path = blocker + "/save.db";

    test::ExpectError expected("cannot open the save");
    StoreOpenResult opened = PreferenceStore::Open({.path = path});
    ASSERT_TRUE(opened.store) << "the game goes on without a file";
    // The caller still gets a working store along with this notice, unlike a locked save, where it
    // gets none.
    EXPECT_EQ(opened.notice.kind, StoreNoticeKind::NotSaving);
    EXPECT_NE(opened.notice.message.find(path), std::string::npos) << opened.notice.message;
    PreferenceStore& store = *opened.store;
    store.SetInt("gold", 7);
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.GetInt("gold"), 7);

    // With the file out of the way the folder can be made, and the next commit has to create the
    // folder and the save by itself.
    std::filesystem::remove(blocker);
    store.SetString("name", "kai");
    EXPECT_TRUE(store.Commit());
    opened.store.reset();
    auto reopened = PreferenceStore::Open({.path = path});
    // This value was set before the save could be created, so it had to be kept in memory through
    // the failed commit.
    EXPECT_EQ(reopened.store->GetInt("gold"), 7);
    EXPECT_EQ(reopened.store->GetString("name"), "kai");
}

TEST(SaveFaults, ASaveThatCannotBeWrittenIsReadButNeverWrittenOver) {
    test::TempFolder folder;
    const std::string path = folder.File("save.db");
    {
        // A save that still has to be switched to write-ahead logging, which writes to it.
        const std::string made = folder.File("made.db");
        WriteSave(made, 5);
        WriteSave(made, 9);
        // The copy becomes the save under test. It holds 5, the state that the second start found,
        // and not the 9 written after it.
        std::filesystem::rename(made + ".bak", path);
    }
    const std::string before = test::ReadBytes(path);

    test::ExpectError expected("cannot open the save");
    // Kept outside the block so that the store outlives the write limit and can be tried again
    // once writes work.
    std::unique_ptr<PreferenceStore> store;
    StoreNotice notice;
    {
        RefuseFileWrites full;
        StoreOpenResult opened = PreferenceStore::Open({.path = path});
        store = std::move(opened.store);
        notice = opened.notice;
    }
    ASSERT_TRUE(store);
    EXPECT_EQ(notice.kind, StoreNoticeKind::NotSaving);
    EXPECT_NE(notice.message.find("cannot be written"), std::string::npos) << notice.message;
    EXPECT_EQ(store->GetInt("gold"), 5) << "the player's progress is there";
    store->SetInt("gold", 6);
    EXPECT_FALSE(store->Commit())
        << "even once writes work again: this run did not read the file for writing";
    // Closing commits pending changes too, so the file is compared after it: the unsaved 6 must
    // not slip in at the end.
    store.reset();
    EXPECT_TRUE(test::ReadBytes(path) == before);
}

TEST(SaveFaults, ASecondGameOnTheSameSaveIsRefused) {
    test::TempFolder folder;
    const std::string path = folder.File("save.db");
    StoreOpenResult first = PreferenceStore::Open({.path = path});
    ASSERT_TRUE(first.store);
    first.store->SetInt("gold", 1);

    // Opened within the same process, so the lock has to hold between two stores of one program as
    // well as between programs.
    StoreOpenResult second = PreferenceStore::Open({.path = path});
    EXPECT_FALSE(second.store);
    EXPECT_EQ(second.notice.kind, StoreNoticeKind::Locked);
    EXPECT_NE(second.notice.message.find(path), std::string::npos) << second.notice.message;

    // A game in another process is refused the same way.
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        StoreOpenResult child = PreferenceStore::Open({.path = path});
        // The child's verdict travels in its exit code: 0 if it was refused as locked, 1 for
        // anything else.
        _exit(!child.store && child.notice.kind == StoreNoticeKind::Locked ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Gold was never committed explicitly. Closing must both write it and end the lock, in time
    // for the open that follows.
    first.store.reset();
    StoreOpenResult third = PreferenceStore::Open({.path = path});
    ASSERT_TRUE(third.store) << "the lock ends with the game that held it";
    EXPECT_EQ(third.store->GetInt("gold"), 1);
}
